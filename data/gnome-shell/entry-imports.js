// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// GNOME 43 and 44: the extension is a script with the Shell's imports; its init() gives the
// object that is enabled and disabled.
'use strict';

const { GLib } = imports.gi;
const Main = imports.ui.main;

// @LOCKDOWN@

function init() {
    return new TapsyLockdown();
}
