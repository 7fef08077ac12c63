// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// For the tests only: GNOME Shell answers org.gnome.Shell.Eval in unsafe mode, so that a test can
// ask it what it shows (the overview, the workspace, the focus, which window is on which
// monitor) instead of guessing from the game's side.
// This is the form of GNOME 43 and 44; extension-modules.js that of GNOME 45 and later.
'use strict';

function init() {
    return {
        enable() { global.context.unsafe_mode = true; },
        disable() { global.context.unsafe_mode = false; },
    };
}
