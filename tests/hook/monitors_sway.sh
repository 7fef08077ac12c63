#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Tapsy developers
#
# The game on headless sway with two outputs, as a child at the second monitor would try it: the
# output the game is not on is covered by a full-screen window of the game's (as sway itself sees
# it), a click there and then sway's own shortcuts (Super+Return opens a terminal here) open
# nothing, typed keys reach the game, the trace speaks of no GNOME, and Ctrl+Alt+Q still ends the
# game.
#   monitors_sway.sh <tapsy executable>
# Exit code 77 (skipped) when sway or wtype is missing or sway cannot start here.
set -u
tapsy=$(realpath "$1")
work=$(mktemp -d)
chmod 755 "$work"
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
  [ -n "$compositor_pid" ] && kill "$compositor_pid" 2>/dev/null && wait "$compositor_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/wayland.sh"

for tool in sway swaymsg wtype jq; do
  command -v "$tool" >/dev/null || { echo "skip - $tool is not installed"; exit 77; }
done
use_test_content
export QT_QPA_PLATFORM=wayland GSETTINGS_BACKEND=keyfile
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_SOCKET XDG_CURRENT_DESKTOP

# Super+Return is where a sway user starts a terminal; here it leaves a mark instead.
sway_config='bindsym Mod4+Return exec touch "$XDG_RUNTIME_DIR/terminal-opened"'
if ! start_sway 2 >"$work/sway.start"; then
  echo "skip - sway does not start headless here:"
  cat "$work/sway.start"
  exit 77
fi

ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$tapsy" /s >"$work/game.trace" 2>&1 &
game_pid=$!

# "<name> <output> <fullscreen mode>" of every window of the game, as sway has them.
windows() {
  swaymsg -t get_tree 2>/dev/null | jq -r --argjson pid "$game_pid" '
    .nodes[] | select(.type == "output") | .name as $output
    | (.. | objects | select(.pid? == $pid) | "\(.name)|\($output)|\(.fullscreen_mode)")'
}
# Which output the game takes is sway's and Qt's choice (sway 1.7 lists HEADLESS-1 first, 1.10
# HEADLESS-2): the game full screen on one, its cover full screen on the other.
output_of() { sed -n "s/^$1|\(HEADLESS-[12]\)|1\$/\1/p" "$work/windows"; }
placed() {
  windows >"$work/windows"
  game_output=$(output_of Tapsy)
  cover_output=$(output_of "Tapsy screen cover")
  [ -n "$game_output" ] && [ -n "$cover_output" ] && [ "$game_output" != "$cover_output" ]
}
check "the game is full screen on one output, its cover full screen on the other" eventually 20 placed
cat "$work/windows"
check "the cover's shortcuts are held too" \
  eventually 10 grep -q "compositor inhibits its keyboard shortcuts for a screen cover" "$work/game.trace"

# A click in the middle of the covered output.
swaymsg seat - cursor set $((${cover_output#HEADLESS-} * 1024 - 512)) 384 >/dev/null
swaymsg seat - cursor press button1 >/dev/null
swaymsg seat - cursor release button1 >/dev/null
sleep 1
check "after the click, the cover is still full screen on $cover_output" placed
focused=$(swaymsg -t get_tree | jq -r '.. | objects | select(.focused? == true) | .name')
check "the focus is on a window of the game (\"$focused\")" bash -c "[[ '$focused' == Tapsy* ]]"

# Every wtype is a new virtual keyboard, of which sway sometimes loses the first key: wtype waits
# before its first key, and the keys go again until the game has seen them (Return is 0X0D, A is
# 0X41; the idle demo's own letters may also come within the 400 ms that the game drops a key in).
type_until_seen() { # <code the game sees> <wtype arguments...>
  local try
  for try in 1 2 3 4 5; do
    wtype -s 300 "${@:2}" || echo "# wtype failed"
    eventually 2 grep -q "Virtual CODE=$1," "$work/game.trace" && return 0
    sleep 0.5
  done
  return 1
}
check "Super+Return reaches the game" type_until_seen 0X0D -M logo -s 50 -k Return -s 50 -m logo
sleep 1
check "Super+Return opened no terminal" test ! -e "$XDG_RUNTIME_DIR/terminal-opened"
check "a typed letter reaches the game" type_until_seen 0X41 -s 50 -k a
check "the trace speaks of no GNOME on sway" bash -c "! grep -q GNOME '$work/game.trace'"

code=running
for try in 1 2 3; do
  wtype -s 300 -M ctrl -M alt -s 50 -k q -s 50 -m alt -m ctrl || echo "# wtype failed"
  if timeout 5 tail -s 0.1 --pid="$game_pid" -f /dev/null; then
    wait "$game_pid"
    code=$?
    break
  fi
done
[ "$code" = running ] || game_pid=
check "Ctrl+Alt+Q ends the game with code 0 (got $code)" test "$code" = 0
# The same keys without the game: sway's binding runs (so the keys above were what they seem).
terminal_opened() { test -e "$XDG_RUNTIME_DIR/terminal-opened"; }
for try in 1 2 3; do
  wtype -s 300 -M logo -s 50 -k Return -s 50 -m logo || echo "# wtype failed"
  eventually 2 terminal_opened && break
done
check "without the game, Super+Return runs sway's binding" terminal_opened
[ "$failed" -gt 0 ] && { echo "--- game trace:"; cat "$work/game.trace"; echo "--- sway:"; tail -20 "$work/sway.log"; }
summary
