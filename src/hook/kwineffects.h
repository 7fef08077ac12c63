// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// KWin's effects that take over the whole screen (the overview, the window view, the desktop
// grid, the cube) show every window and desktop and let a tap or click pick one: a toddler's
// gesture or a corner of the screen would lead out of the game. While locked, those that are
// loaded are unloaded through KWin's D-Bus interface (org.kde.KWin, /Effects), and loaded again
// at the end.
//
// Their names are the state: the guardian loads them again when the game dies without doing so,
// and the next run does it for a run whose game and guardian both died.
#pragma once

#include "hook/lockpart.h"

#include <string>
#include <vector>

class TKWinEffects : public TLockPart {
public:
    TKWinEffects();
    const char* Name() const override { return "kwineffects"; }
    // The effects unloaded while locked, by KWin's names (KWin 5.27 and 6).
    static const std::vector<std::string>& ScreenEffects();

protected:
    bool Capture(std::string& State) override;
    bool Change(const std::string& State) override;
    TGiveBack Restore(const std::string& State, bool Saved) override;
    std::string NothingSaved() const override { return "No KWin effects of an earlier run are left unloaded."; }
};
