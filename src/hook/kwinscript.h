// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// KWin on Wayland holds its shortcuts for the game, but any window that opens later takes the
// focus, and no Wayland client may take it back by itself. KWin lets a script of the session do
// it: while locked, a small KWin script (KeepInFrontScript) re-activates the game's window
// whenever another one becomes active, and keeps it above the others. It is loaded through
// KWin's D-Bus interface (org.kde.KWin, /Scripting) and unloaded at the end.
//
// The script's file is its state file: KWin loads it from there, and while it is there the script
// may be loaded, so that the guardian or the next run unloads what a game that could not end
// well left, and no script is left fighting the windows of a grown-up.
// GIO's D-Bus client, so that the guardian, which has no Qt, shares it.
#pragma once

#include "hook/lockpart.h"

#include <string>
#include <sys/types.h>

// KWin's name on the session bus.
inline constexpr char KWinService[] = "org.kde.KWin";

class TKWinScript : public TLockPart {
public:
    // The name the script is loaded under; one per session bus.
    static constexpr char PluginName[] = "tapsy-keep-game-in-front";

    explicit TKWinScript(pid_t GamePid);
    const char* Name() const override { return "kwinscript"; }

    // The script's text for the game of process GamePid.
    static std::string KeepInFrontScript(pid_t GamePid);

protected:
    bool Capture(std::string& State) override;
    bool Change(const std::string& State) override;
    TGiveBack Restore(const std::string& State, bool Saved) override;
    std::string NothingSaved() const override { return "No KWin script of an earlier run is left."; }

private:
    pid_t m_gamePid;
};
