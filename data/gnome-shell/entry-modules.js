// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// GNOME 45 and later: the extension is an ES module whose default export is an Extension.
import GLib from 'gi://GLib';
import * as Main from 'resource:///org/gnome/shell/ui/main.js';
import { Extension } from 'resource:///org/gnome/shell/extensions/extension.js';

// @LOCKDOWN@

export default class TapsyLockdownExtension extends Extension {
    enable() {
        this._lockdown = new TapsyLockdown();
        this._lockdown.enable();
    }

    disable() {
        this._lockdown?.disable();
        this._lockdown = null;
    }
}
