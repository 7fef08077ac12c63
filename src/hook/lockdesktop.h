// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// What the lock-down does on each desktop, as one table: how the keyboard is held there and
// which parts (see lockpart.h) are taken. The game takes the parts of its desktop's row and gives
// back what a run that could not end well left of every other part; its exit handler gives its
// row back; the guardian gives back every part that has a state file. A new desktop is a new row,
// a new part a class of its own put into the rows it belongs to. No Qt: the guardian shares it.
#pragma once

#include "hook/lockpart.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class TDesktop {
    None, // no display the lock-down knows (Qt's offscreen platform, say)
    X11, // any window manager on an X server
    GnomeWayland, // GNOME Shell
    KWinWayland, // KWin (Plasma)
    Wlroots, // sway and other compositors on wlroots
    ToddlerSession, // the game's own session: cage with nothing behind the game
    OtherWayland,
};

// How the game's window holds the keyboard.
enum class TKeyboardHold {
    None,
    Grab, // an X keyboard and pointer grab
    Inhibit, // the compositor's keyboard-shortcuts inhibition, for the game and each cover
};

using TPartMaker = std::unique_ptr<TLockPart> (*)(const TLockContext& Context);

struct TDesktopRow {
    TDesktop Desktop;
    const char* Name; // for the trace
    TKeyboardHold Keyboard;
    bool SayPermission; // GNOME's remembered answer to its shortcuts dialog is said in the trace
    std::vector<TPartMaker> Parts; // taken in this order, given back in the reverse one
};

const std::vector<TDesktopRow>& DesktopTable();
const TDesktopRow& RowOf(TDesktop Desktop);
// Every part of the table, each once, in the table's order.
std::vector<TPartMaker> EveryPart();

// What the desktop is told by: read once at the lock-down's start.
struct TDesktopSigns {
    std::string Platform; // Qt's platform name: "xcb", "wayland", "wayland-egl", "offscreen", ...
    std::string CurrentDesktop; // XDG_CURRENT_DESKTOP
    bool ToddlerSession = false; // TAPSY_SESSION=wayland
    bool GnomeShellOnBus = false;
    bool KWinOnBus = false;
    bool SwaySocket = false; // SWAYSOCK
};
TDesktopSigns ReadDesktopSigns(const std::string& Platform);
TDesktop DetectDesktop(const TDesktopSigns& Signs);

using TSay = std::function<void(const std::string& Line)>;

// The parts of one desktop's row, taken and given back.
class TLockDown {
public:
    TLockDown(TDesktop Desktop, TLockContext Context);
    const TDesktopRow& Row() const { return m_row; }
    // Gives back what earlier runs left of the parts that are not in the row, then takes the
    // row's parts. Each says what it did through Say.
    void Take(const TSay& Say);
    // Gives back, in reverse order, what Take took; nothing when it took nothing.
    void GiveBack(const TSay& Say);
    // Whether something was taken that a guardian must give back if the game dies.
    bool AnyTaken() const;

private:
    const TDesktopRow& m_row;
    TLockContext m_context;
    std::vector<std::unique_ptr<TLockPart>> m_parts;
};

// For the guardian: gives back every part that has a state file. The names of those given back.
std::vector<std::string> GiveBackEverySaved(const TLockContext& Context, const TSay& Say);
