// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// For the tests only: GNOME Shell answers org.gnome.Shell.Eval in unsafe mode, so that a test can
// ask it what it shows (the overview, the workspace, the focus, which window is on which
// monitor) instead of guessing from the game's side.
'use strict';

function init() {
    return {
        enable() { global.context.unsafe_mode = true; },
        disable() { global.context.unsafe_mode = false; },
    };
}
