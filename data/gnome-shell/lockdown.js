// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// Tapsy's part of GNOME Shell, switched on by a grown-up's consent (tapsy --allow-lockdown). It
// does nothing until the game's window is there; while it is, GNOME's swipe gestures, which no
// protocol lets a client hold (three or four fingers on a touchscreen or a touchpad open the
// overview or switch workspaces), are off, and whatever takes the focus gives it back to the
// game. The keys are the game's own business (it asks GNOME to inhibit its shortcuts).
//
// The build puts the extension's extension.js together from this file and the entry of the
// Shell it is for: entry-imports.js (GNOME 43 and 44, imports) or entry-modules.js (GNOME 45
// and later, which load extensions only as ES modules). Both give it GLib and Main.

// The game's windows carry its desktop file's name as their application id; its covers of
// further monitors are told apart by their title.
const GameAppId = 'tapsy';
const CoverTitle = 'Tapsy screen cover';

function isOfGame(window) {
    return window !== null && window.get_wm_class() === GameAppId;
}

function isGame(window) {
    return isOfGame(window) && !(window.get_title() ?? '').startsWith(CoverTitle);
}

// The trackers of GNOME 43's swipe gestures: the overview, the workspace switch, and in the
// overview its workspaces and the app grid. Any of them may be missing in another version.
function swipeTrackers() {
    const controls = Main.overview._overview?._controls;
    return [
        Main.overview._swipeTracker,
        Main.wm._workspaceAnimation?._swipeTracker,
        controls?._workspacesDisplay?._swipeTracker,
        controls?._appDisplay?._swipeTracker,
    ].filter(tracker => tracker);
}

class TapsyLockdown {
    enable() {
        this._held = [];
        this._windowSignals = new Map();
        this._focusLater = 0;
        this._displaySignals = [
            global.display.connect('window-created', (_display, window) => this._watch(window)),
            global.display.connect('notify::focus-window', () => this._focusChanged()),
        ];
        for (const actor of global.get_window_actors())
            this._watch(actor.meta_window);
        this._update();
    }

    disable() {
        for (const id of this._displaySignals)
            global.display.disconnect(id);
        this._displaySignals = [];
        for (const [window, ids] of this._windowSignals)
            ids.forEach(id => window.disconnect(id));
        this._windowSignals.clear();
        if (this._focusLater)
            GLib.source_remove(this._focusLater);
        this._focusLater = 0;
        this._release();
    }

    _watch(window) {
        if (this._windowSignals.has(window))
            return;
        // A Wayland window may learn its application id and title after it is made.
        this._windowSignals.set(window, [
            window.connect('notify::wm-class', () => this._update()),
            window.connect('notify::title', () => this._update()),
            window.connect('unmanaged', () => {
                this._windowSignals.get(window)?.forEach(id => window.disconnect(id));
                this._windowSignals.delete(window);
                this._update();
            }),
        ]);
        this._update();
    }

    _game() {
        for (const window of this._windowSignals.keys()) {
            if (isGame(window))
                return window;
        }
        return null;
    }

    _update() {
        if (this._game())
            this._hold();
        else
            this._release();
    }

    _hold() {
        if (this._held.length > 0)
            return;
        for (const tracker of swipeTrackers()) {
            const entry = { tracker, enabled: tracker.enabled };
            tracker.enabled = false;
            // GNOME turns some of them on again by itself (the workspace switch, when the
            // overview hides): off again at once while the game is there.
            entry.signal = tracker.connect('notify::enabled', () => {
                if (tracker.enabled)
                    tracker.enabled = false;
            });
            this._held.push(entry);
        }
        log(`Tapsy lock-down: ${this._held.length} swipe gestures are off while the game runs.`);
        this._focusChanged();
    }

    _release() {
        if (this._held.length === 0)
            return;
        for (const entry of this._held) {
            entry.tracker.disconnect(entry.signal);
            entry.tracker.enabled = entry.enabled;
        }
        this._held = [];
        log('Tapsy lock-down: the swipe gestures are back.');
    }

    _focusChanged() {
        if (this._held.length === 0 || this._focusLater)
            return;
        // Not inside GNOME's own change of focus: a moment later, as a user would.
        this._focusLater = GLib.idle_add(GLib.PRIORITY_DEFAULT, () => {
            this._focusLater = 0;
            const game = this._game();
            const focus = global.display.focus_window;
            if (game && !game.is_on_all_workspaces())
                game.stick(); // a workspace switch that gets through still shows the game
            if (game && !isOfGame(focus))
                Main.activateWindow(game); // which also closes the overview
            return GLib.SOURCE_REMOVE;
        });
    }
}
