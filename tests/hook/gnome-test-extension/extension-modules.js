// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// For the tests only, in the form of GNOME 45 and later (an ES module): GNOME Shell answers
// org.gnome.Shell.Eval in unsafe mode, so that a test can ask it what it shows.
import { Extension } from 'resource:///org/gnome/shell/extensions/extension.js';

export default class TapsyTestUnsafe extends Extension {
    enable() { global.context.unsafe_mode = true; }
    disable() { global.context.unsafe_mode = false; }
}
