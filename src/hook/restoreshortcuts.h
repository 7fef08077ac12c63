// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// GNOME's own way out of an inhibition: the key binding restore-shortcuts of the settings schema
// org.gnome.mutter.wayland.keybindings (Super+Escape) turns the desktop's shortcuts on again for
// any window. While locked it is emptied, and afterwards put back, through GSettings (GIO, the
// same library and backend GNOME Shell reads them with). A value that someone changed meanwhile
// (no longer empty) is left as it is.
#pragma once

#include "hook/lockpart.h"

class TRestoreShortcutsKey : public TLockPart {
public:
    TRestoreShortcutsKey();
    const char* Name() const override { return "restoreshortcuts"; }

protected:
    bool Capture(std::string& State) override;
    bool Change(const std::string& State) override;
    TGiveBack Restore(const std::string& State, bool Saved) override;
    std::string NothingSaved() const override { return "No key binding of an earlier run is left empty."; }
};
