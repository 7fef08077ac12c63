#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Tapsy developers
#
# The game on GNOME Shell, headless, with two virtual monitors and the grown-up's consent (which
# also switches on the game's GNOME Shell extension), tried as a child would with a mouse and a
# touchscreen: every button on both monitors, a right click and a long press on the second,
# three- and four-finger swipes up and sideways, all through mutter's remote-desktop interface
# (absolute positions and touches need a screen cast of each monitor, so PipeWire runs too).
# After each, GNOME itself is asked (through Eval, which a test-only extension allows) whether
# the overview opened, the workspace changed, another window took the focus, the game left full
# screen or the second monitor lost its cover. Then Ctrl+Alt+Q ends the game.
#   gnome_monitors.sh <tapsy executable> <remotekeys>
# Exit code 77 (skipped) when GNOME Shell or PipeWire is not installed or does not start here.
set -u
tapsy=$(realpath "$1")
remotekeys=$(realpath "$2")
work=$(mktemp -d)
chmod 755 "$work"
game_pid=
shell_pid=
bus_pids=
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
  [ -n "${keys_PID:-}" ] && kill "$keys_PID" 2>/dev/null
  [ -n "$shell_pid" ] && kill -9 "$shell_pid" 2>/dev/null
  local pid
  for pid in $bus_pids $(pgrep -f "$work" 2>/dev/null); do
    [ "$pid" != $$ ] && kill "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/wayland.sh"

for tool in gnome-shell pipewire jq; do
  command -v "$tool" >/dev/null || { echo "skip - $tool is not installed"; exit 77; }
done

use_test_content
mkdir -p "$work/runtime" "$work/data/applications" "$work/data/gnome-shell/extensions" "$work/bin"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data" HOME="$work" GSETTINGS_BACKEND=keyfile
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XDG_CURRENT_DESKTOP
# GNOME Shell matches the window to the menu entry only when the entry's program is on its PATH.
ln -s "$tapsy" "$work/bin/tapsy"
export PATH="$work/bin:$PATH"
cp "$(dirname "${BASH_SOURCE[0]}")/../../data/tapsy.desktop" "$work/data/applications/"
# The game's extension where the build put it (as a system one), the tests' own as the user's.
export XDG_DATA_DIRS="$(dirname "$tapsy")/../share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
# The tests' own in the form this GNOME Shell loads: a script up to GNOME 44, an ES module since.
shell_major=$(gnome-shell --version | grep -o '[0-9]\+' | head -n 1)
form=imports
[ "${shell_major:-0}" -ge 45 ] && form=modules
test_extension=$work/data/gnome-shell/extensions/tapsy-test-unsafe@tapsy.example.org
mkdir -p "$test_extension"
cp "$(dirname "${BASH_SOURCE[0]}")/gnome-test-extension/extension-$form.js" "$test_extension/extension.js"
sed "s/@SHELL_VERSION@/$shell_major/" "$(dirname "${BASH_SOURCE[0]}")/gnome-test-extension/metadata.json.in" \
  > "$test_extension/metadata.json"
gsettings set org.gnome.shell enabled-extensions "['tapsy-test-unsafe@tapsy.example.org']"

start_bus() { dbus-daemon --session --fork --print-address=1 --print-pid=1; }
{ read -r DBUS_SESSION_BUS_ADDRESS; read -r pid; } < <(start_bus)
bus_pids="$pid"
{ read -r DBUS_SYSTEM_BUS_ADDRESS; read -r pid; } < <(start_bus)
bus_pids="$bus_pids $pid"
export DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS

pipewire >"$work/pipewire.log" 2>&1 &
bus_pids="$bus_pids $!"

gnome-shell --headless --wayland --no-x11 --virtual-monitor 1024x768 --virtual-monitor 1024x768 \
  >"$work/shell.log" 2>&1 &
shell_pid=$!
shell_ready() { [ -S "$XDG_RUNTIME_DIR/wayland-0" ] && gdbus introspect --session --dest org.gnome.Mutter.RemoteDesktop --object-path /org/gnome/Mutter/RemoteDesktop >/dev/null 2>&1; }
if ! eventually 30 shell_ready || ! kill -0 "$shell_pid" 2>/dev/null; then
  echo "skip - GNOME Shell does not start headless here:"
  tail -5 "$work/shell.log"
  exit 77
fi
export WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland

# What GNOME Shell answers to the script $1, as text (a string without its quotes).
shell_eval() {
  gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.gnome.Shell.Eval "$1" 2>/dev/null | sed -n "s/^(true, '\(.*\)')$/\1/p" | sed 's/^"\(.*\)"$/\1/'
}
eval_answers() { [ -n "$(shell_eval 1)" ]; }
if ! eventually 20 eval_answers; then
  echo "not ok - GNOME Shell answers Eval (the tests' extension is loaded)"
  tail -20 "$work/shell.log"
  exit 1
fi
monitors=$(shell_eval 'global.display.get_n_monitors()')
check "GNOME Shell has two monitors ($monitors)" test "$monitors" = 2
# The monitors' connectors, which name their screen casts, in GNOME's order (left to right).
mapfile -t names < <(gdbus call --session --dest org.gnome.Mutter.DisplayConfig \
  --object-path /org/gnome/Mutter/DisplayConfig --method org.gnome.Mutter.DisplayConfig.GetCurrentState |
  grep -o "(('[^']*'" | sed "s/^(('//; s/'$//" | sort -u)
check "mutter names two connectors (${names[*]})" test "${#names[@]}" = 2
start_key_presser "$remotekeys" "no remote-desktop session with screen casts on GNOME Shell" "${names[@]}"
SUPER=125 ESC=1 CTRL=29 ALT=56 Q=16 BTN_LEFT=272 BTN_RIGHT=273 BTN_MIDDLE=274
send() { echo "$*" >&"${keys[1]}" && read -r -t 10 answer <&"${keys[0]}" && [ "$answer" = ok ]; }
# GNOME Shell starts in its overview, which keeps the keyboard until it is left.
press $ESC
press $ESC

"$tapsy" --allow-lockdown >"$work/consent.out" 2>&1
check "consent switches the game's extension on" grep -q "GNOME Shell runs Tapsy's extension" "$work/consent.out"
extension_state() { shell_eval "Main.extensionManager.lookup('tapsy-lockdown@tapsy.example.org')?.state ?? -1"; }
check "GNOME Shell runs the game's extension (state $(extension_state))" eventually_prints 10 1 extension_state

ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$tapsy" /s >"$work/game.trace" 2>&1 &
game_pid=$!
check "GNOME inhibits its shortcuts for the game" \
  eventually 20 grep -q "compositor inhibits its keyboard shortcuts for the game window" "$work/game.trace"

# What GNOME shows: "overview workspace focus|monitor:fullscreen of the game's windows by title".
state() {
  shell_eval '(() => {
    const f = global.display.focus_window;
    const own = global.get_window_actors().map(a => a.meta_window).filter(w => w.get_wm_class() === "tapsy");
    return [Main.overview.visible, global.workspace_manager.get_active_workspace_index(),
      f ? f.get_wm_class() : "none",
      own.map(w => `${w.get_title()}@${w.get_monitor()}:${w.is_fullscreen()}`).sort().join(",")].join(" ");
  })()'
}
calm="false 0 tapsy Tapsy screen cover@1:true,Tapsy@0:true"
is_calm() { [ "$(state)" = "$calm" ]; }
check "the game is full screen on monitor 1, its cover on monitor 2, the game has the focus ($(state))" \
  eventually 10 is_calm

# What GNOME composes is opaque: its own screenshot of monitor 1 (the game) has no pixel that
# lets what lies behind show through, before the first key and in the middle of a transition.
opaque_on_screen() { # name of the moment
  local shot=$work/$1.png
  gdbus call --session --dest org.gnome.Shell.Screenshot --object-path /org/gnome/Shell/Screenshot \
    --method org.gnome.Shell.Screenshot.ScreenshotArea 0 0 1024 768 false "$shot" >/dev/null 2>&1 \
    && all_opaque "$shot"
}
check "GNOME's screenshot of the game before any key is opaque" opaque_on_screen before-key
press 30
sleep 0.4
check "GNOME's screenshot of the game in a transition is opaque" opaque_on_screen in-transition

# After each try GNOME gets a moment, then must show what it showed before.
after() {
  sleep 1.5
  check "$1: no overview, workspace 1, the focus on the game, both monitors covered ($(state))" eventually 3 is_calm
}

for monitor in 0 1; do
  for button in $BTN_LEFT $BTN_MIDDLE $BTN_RIGHT; do
    send move "$monitor" 500 400 && send button "$button" down && send button "$button" up
    after "button $button on monitor $((monitor + 1))"
  done
done
send touch 1 0 down 500 400 && sleep 1.6 && send touch 1 0 up
after "a long press on monitor 2"

# A swipe of $2 fingers on monitor $1 from ($3, $4) by ($5, $6) in 14 steps.
swipe() {
  local monitor=$1 fingers=$2 x=$3 y=$4 dx=$5 dy=$6 step finger
  for ((finger = 0; finger < fingers; finger++)); do
    send touch "$monitor" "$finger" down $((x + finger * 60)) "$y"
  done
  for ((step = 1; step <= 14; step++)); do
    for ((finger = 0; finger < fingers; finger++)); do
      send touch "$monitor" "$finger" motion $((x + finger * 60 + dx * step / 14)) $((y + dy * step / 14))
    done
    sleep 0.02
  done
  for ((finger = 0; finger < fingers; finger++)); do send touch "$monitor" "$finger" up; done
}
for monitor in 0 1; do
  for fingers in 3 4; do
    swipe "$monitor" "$fingers" 300 740 0 -700
    after "$fingers fingers up on monitor $((monitor + 1))"
    swipe "$monitor" "$fingers" 800 400 -700 0
    after "$fingers fingers from right to left on monitor $((monitor + 1))"
  done
done
check "the game still runs" kill -0 "$game_pid"
check "the trace speaks of GNOME's own parts" grep -q "GNOME's permission store lets the game hold the shortcuts" "$work/game.trace"

press $CTRL $ALT $Q
exit_code_of "$game_pid" 10 KILL
game_pid=
check "Ctrl+Alt+Q ends the game with code 0 (got $code)" [ "$code" = 0 ]
swipe 0 3 300 740 0 -700
sleep 1.5
check "after the game, GNOME's own swipe opens the overview again" \
  eventually_prints 3 true shell_eval 'Main.overview.visible'
[ "$failed" -gt 0 ] && { echo "--- game trace:"; tail -30 "$work/game.trace"; echo "--- shell log:"; tail -30 "$work/shell.log"; }
summary
