// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// The keys the X server acts on by itself, before any client sees them: Ctrl+Alt+F1..F12
// (switch the virtual terminal), Ctrl+Alt+Backspace (end the X session) and the grab-breaking
// keys some keyboard maps have. A keyboard grab cannot stop those, so while locked their actions
// are taken out of the server's keyboard map (XKB) and afterwards put back, key by key, where
// the map still has the same symbols and no action: a map loaded meanwhile is left as it came.
// The state file is one per display.
#pragma once

#include "hook/lockpart.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// One action of the map: where it is and what it does.
struct TKeyAction {
    int Key = 0;
    int Index = 0;
    unsigned long Symbol = 0;
    std::array<unsigned char, 8> Bytes {}; // the XKB action as the server keeps it
    bool operator==(const TKeyAction&) const = default;
};

// The X server's keyboard map, as the lock-down needs it. The X one works over a connection of
// its own, so that the map can be put back after the toolkit closed its connection.
class TKeyMap {
public:
    virtual ~TKeyMap() = default;
    // Reaches the map. False (with Why) when there is no such display or it has no XKB.
    virtual bool Open(std::string& Why) = 0;
    // The actions of the map that the server acts on by itself.
    virtual std::vector<TKeyAction> ServerActions() = 0;
    // Takes those actions out. False (with Why) when the server refused.
    virtual bool TakeOut(const std::vector<TKeyAction>& Actions, std::string& Why) = 0;
    // Puts them back where the key still has the same symbol and no action. False (with Why)
    // when the server refused.
    virtual bool PutBack(const std::vector<TKeyAction>& Actions, std::string& Why) = 0;
};

// The map of X display DisplayName, through XKB.
std::unique_ptr<TKeyMap> MakeXkbKeyMap(const std::string& DisplayName);

class TServerKeys : public TLockPart {
public:
    // Map null: the X server's own map of DisplayName.
    explicit TServerKeys(const std::string& DisplayName, std::unique_ptr<TKeyMap> Map = nullptr);
    const char* Name() const override { return "serverkeys"; }
    // How many actions the last Take took out.
    int TakenCount() const { return m_count; }

    static TStateFile StateFileOf(const std::string& DisplayName);

protected:
    bool Capture(std::string& State) override;
    bool Change(const std::string& State) override;
    TGiveBack Restore(const std::string& State, bool Saved) override;
    std::string NothingSaved() const override { return "No keys of an earlier run are left out."; }

private:
    std::string m_displayName;
    std::unique_ptr<TKeyMap> m_map;
    bool m_open = false;
    int m_count = 0;
};

// One line per action: key, index, symbol, and the action's bytes in hexadecimal.
std::string KeyActionsText(const std::vector<TKeyAction>& Actions);
std::vector<TKeyAction> KeyActionsOf(const std::string& Text);
