// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// KWin's effects that take over the whole screen (the overview, the window view, the desktop
// grid, the cube) show every window and desktop and let a tap or click pick one: a toddler's
// gesture or a corner of the screen would lead out of the game. While locked, those that are
// loaded are unloaded through KWin's D-Bus interface (org.kde.KWin, /Effects), and loaded again
// at the end.
//
// Their names are written to a state file (StateFile) before they are unloaded: the guardian
// loads them again when the game dies without doing so, and the next run does it for a run whose
// game and guardian both died.
#pragma once

#include <string>
#include <vector>

class TKWinEffects {
public:
    // The effects unloaded while locked, by KWin's names (KWin 5.27 and 6).
    static const std::vector<std::string>& ScreenEffects();

    // Unloads those of them that are loaded. False, with Message, when none was loaded or KWin
    // could not be reached.
    bool Unload();
    // Loads again what Unload unloaded (and removes the state file).
    void Restore();
    bool Unloaded() const { return !m_unloaded.empty(); }

    std::string Message;

    // In $XDG_RUNTIME_DIR (else the temporary folder), one per user.
    static std::string StateFile();
    // Loads again the effects a state file names, and removes the file. False (with Message)
    // when there is no such file.
    bool RestoreFromStateFile();

private:
    std::vector<std::string> m_unloaded;
};
