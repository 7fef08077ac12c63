#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Tapsy developers
#
# The lock-down's GNOME parts, against the real services GNOME Shell uses, each private to the
# test: the permission store (xdg-permission-store on a session bus of our own) and GSettings with
# mutter's schema (the keyfile backend in $work). The game runs on headless sway, which offers the
# inhibition as GNOME does; GNOME Shell itself is not started here.
#   lockdown_gnome.sh <tapsy executable>
# - --allow-lockdown says what it does and stores GRANTED; without a session bus it stores nothing.
# - A DENIED that GNOME stored is said in the trace with the command that changes it.
# - The window is known as the desktop file "tapsy" whatever the program's file is called.
# - restore-shortcuts is empty while the game runs and back after Ctrl+Alt+Q, after SIGKILL (by
#   the guardian) and after SIGKILL of both (by the next run).
# - When the compositor turns the inhibition off, the game asks again at once.
# Exit code 77 (skipped) only when sway cannot start here.
set -u
tapsy=$(realpath "$1")
work=$(mktemp -d)
chmod 755 "$work"
game_pid=
bus_pid=
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
  # Guardians left by a test that failed half way.
  [ -n "$XDG_RUNTIME_DIR" ] && kill_guardians "$XDG_RUNTIME_DIR"
  [ -n "$compositor_pid" ] && kill "$compositor_pid" 2>/dev/null && wait "$compositor_pid" 2>/dev/null
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/wayland.sh"
on_failure() { for trace in "$work"/*.trace; do [ -f "$trace" ] && { echo "--- $trace"; tail -15 "$trace"; }; done; }

for tool in dbus-daemon gdbus gsettings wtype swaymsg; do
  command -v $tool >/dev/null || { echo "not ok - $tool is not installed (scripts/install-packages.sh)"; exit 1; }
done
[ -x /usr/libexec/xdg-permission-store ] || { echo "not ok - xdg-permission-store is not installed (xdg-desktop-portal)"; exit 1; }

use_test_content
# GNOME's side of the lock-down is taken where the desktop says it is GNOME.
export QT_QPA_PLATFORM=wayland GSETTINGS_BACKEND=keyfile XDG_DATA_HOME="$work/data" XDG_CURRENT_DESKTOP=GNOME
unset DISPLAY WAYLAND_SOCKET
mkdir -p "$XDG_DATA_HOME"

# The game under another file name, beside its own libraries: the desktop file name must come
# from the program, not from the file.
mkdir -p "$work/prefix/bin" "$work/prefix/lib"
cp "$tapsy" "$work/prefix/bin/kidsgame"
ln -s "$(dirname "$tapsy")/../lib/tapsy" "$work/prefix/lib/tapsy"
game="$work/prefix/bin/kidsgame"

store() { # store <method> <arguments...>: a call to the permission store
  gdbus call --session --dest org.freedesktop.impl.portal.PermissionStore \
    --object-path /org/freedesktop/impl/portal/PermissionStore \
    --method "org.freedesktop.impl.portal.PermissionStore.$1" "${@:2}" 2>&1
}
stored() { store Lookup gnome shortcuts-inhibitor; }
binding() { gsettings get org.gnome.mutter.wayland.keybindings restore-shortcuts; }
is_binding() { [ "$(binding)" = "$1" ]; }

# Without a session bus nothing is stored, and the program says so.
env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/nowhere" "$game" --allow-lockdown >"$work/nobus.out" 2>&1
code=$?
check "--allow-lockdown without a session bus ends with code 1 (got $code)" [ $code = 1 ]
check "--allow-lockdown without a session bus says nothing was stored" grep -q "^Nothing was stored: there is no session bus" "$work/nobus.out"

# A session bus of our own; the permission store is started on it by activation.
{ read -r DBUS_SESSION_BUS_ADDRESS; read -r bus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS

"$game" --allow-lockdown >"$work/allow.out" 2>&1
code=$?
check "--allow-lockdown ends with code 0 (got $code)" [ $code = 0 ]
check "--allow-lockdown says first what it does" grep -q "^This gives GNOME the answer Allow for Tapsy (tapsy.desktop)" "$work/allow.out"
check "--allow-lockdown says that it is done" grep -q "^Done: GNOME lets Tapsy hold its keyboard shortcuts" "$work/allow.out"
check "the store holds GRANTED for tapsy.desktop ($(stored))" grep -qF "'tapsy.desktop': ['GRANTED']" <(stored)

if ! start_sway >"$work/sway.start"; then
  echo "skip - sway does not start headless here:"
  cat "$work/sway.start"
  exit 77
fi

# Starts the game; its trace is $work/$1.trace. Waits until the compositor inhibits its shortcuts.
start_game() {
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$game" /s >"$work/$1.trace" 2>&1 &
  game_pid=$!
  wait_for_text "$work/$1.trace" "compositor inhibits its keyboard shortcuts" 20
}
# Presses Ctrl+Alt+Q and waits for the end of the game; code is its exit code. Every wtype is a
# new virtual keyboard, and sway sometimes loses the first key of a new one (measured: about one
# run in three; on a busy machine three tries in a row): wtype waits before its first key, and
# the chord is pressed again, at most three times, while the game still runs.
leave_game() {
  local try
  for try in 1 2 3; do
    wtype -s 300 -M ctrl -M alt -s 50 -k q -s 50 -m alt -m ctrl
    timeout 5 tail -s 0.1 --pid="$game_pid" -f /dev/null && break
  done
  exit_code_of "$game_pid" 10 KILL
  game_pid=
}

# GNOME's own answer Deny, stored the way GNOME Shell stores it.
store Set gnome true shortcuts-inhibitor "{'tapsy.desktop': ['DENIED'], 'org.example.other.desktop': ['GRANTED']}" "<@av []>" >/dev/null
gsettings set org.gnome.mutter.wayland.keybindings restore-shortcuts "['<Control><Super>r']"
start_game denied
check "a stored DENIED is said in the trace" eventually 10 grep -q "The lock-down is denied: GNOME's permission store holds DENIED for tapsy.desktop" "$work/denied.trace"
check "... with the command that changes it" grep -qF "allows them once with: $game --allow-lockdown" "$work/denied.trace"
check "restore-shortcuts is empty while the game runs ($(binding))" eventually 10 is_binding "@as []"
check "the window is the desktop file tapsy's" grep -q '"app_id": "tapsy"' <(swaymsg -t get_tree)
check "a guardian watches the game" eventually_prints 5 watching guardian $game_pid state

# The compositor turns the inhibition off (GNOME does so on restore-shortcuts): asked again at once.
swaymsg 'seat - shortcuts_inhibitor deactivate' >/dev/null
check "turned off, the game asks again at once" eventually 10 grep -q "turned its keyboard shortcuts on again; the game asks again at once" "$work/denied.trace"
two_inhibitions() { [ "$(grep -c 'compositor inhibits its keyboard shortcuts' "$work/denied.trace")" = 2 ]; }
check "... and the compositor inhibits its shortcuts again" eventually 10 two_inhibitions
leave_game
check "Ctrl+Alt+Q ends the game with code 0 (got $code)" [ "$code" = 0 ]
check "restore-shortcuts is back after Ctrl+Alt+Q ($(binding))" is_binding "['<Control><Super>r']"

"$game" --allow-lockdown >/dev/null 2>&1
check "--allow-lockdown turns DENIED into GRANTED ($(stored))" grep -qF "'tapsy.desktop': ['GRANTED']" <(stored)
check "... and leaves the other application's answer alone" grep -qF "'org.example.other.desktop': ['GRANTED']" <(stored)

# SIGKILL: the guardian puts the binding back.
start_game killed
check "with GRANTED stored the trace says so" eventually 10 grep -q "permission store lets the game hold the shortcuts (GRANTED" "$work/killed.trace"
check "restore-shortcuts is empty while the game runs" eventually 10 is_binding "@as []"
killed=$game_pid
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=
check "after SIGKILL the guardian puts restore-shortcuts back ($(binding))" eventually 10 is_binding "['<Control><Super>r']"
check "... and reports it" eventually 5 gave_back $killed restoreshortcuts

# SIGKILL of the game and its guardian: the next run puts it back before it empties it again.
start_game orphan
check "restore-shortcuts is empty while the game runs" eventually 10 is_binding "@as []"
guardian=$(guardian $game_pid pid)
[ -n "$guardian" ] && kill -9 "$guardian"
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=
check "after SIGKILL of both, restore-shortcuts stays empty ($(binding))" is_binding "@as []"
start_game next
check "the next run says it put the value back" grep -q "restore-shortcuts is back: \['<Control><Super>r'\]. (A run that could not end well" "$work/next.trace"
check "... and saved the real value before emptying it" grep -q "restore-shortcuts (\['<Control><Super>r'\], which turns" "$work/next.trace"
leave_game
check "after the next run's Ctrl+Alt+Q restore-shortcuts is the real value ($(binding))" is_binding "['<Control><Super>r']"
parts_left() { ls "$XDG_RUNTIME_DIR" | grep tapsy- | grep -v "^tapsy-guardian-"; }
check "no state file of a part is left ($(parts_left | tr '\n' ' '))" [ -z "$(parts_left)" ]

stop_compositor
summary
