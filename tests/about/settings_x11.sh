#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Tapsy developers
#
# A parent sets the game up on the settings page of the real program and the game does exactly
# that: on a private X server (scripts/with-xvfb.sh) with its own accessibility bus, the page's
# controls are found by their accessible names in English and German, sound off, Deutsch,
# 5 minutes and small letters are set and saved; then the game is silent, shows the German set
# with small letters, ends in the goodbye after its (shortened) time limit with the keyboard
# still held, and Ctrl+Alt+Q still ends it. A faulty own folder is refused by the page with its
# reason and by the game with a trace line.
#   settings_x11.sh <tapsy executable> <settings_atspi.py> <keyboard probe>
set -u
tapsy=$(realpath "$1")
atspi=$(realpath "$2")
probe=$(realpath "$3")
work=$(mktemp -d)
trap 'kill $bus_pid 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"
on_failure() { [ -f "$work/err" ] && tail -5 "$work/err"; }

# Two sets, "de" and "en", each with every letter and digit key, a picture and a loud sound.
/usr/bin/python3 - "$work/sets" "$work/faulty" <<'PY'
import math, os, struct, sys
def bmp(path):
    w, h = 8, 8
    rows = b"".join(b"\x00\x00\xff" * w for _ in range(h))
    open(path, "wb").write(b"BM" + struct.pack("<IHHI", 54 + len(rows), 0, 0, 54)
        + struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(rows), 0, 0, 0, 0) + rows)
def wav(path):
    rate, n = 22050, 22050 * 3
    data = b"".join(struct.pack("<h", 8000 if (i // 25) % 2 else -8000) for i in range(n))
    open(path, "wb").write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt "
        + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16) + b"data" + struct.pack("<I", len(data)) + data)
def content(folder, word, picture="red.bmp"):
    os.makedirs(folder + "/TapsyData", exist_ok=True)
    bmp(folder + "/TapsyData/red.bmp")
    wav(folder + "/TapsyData/tone.wav")
    with open(folder + "/TapsyV.ini", "w") as ini:
        ini.write(f"[VK_A]\r\nDisplay=A\r\nDesc={word}\r\nPicture={picture}\r\nMusic=tone.wav\r\n")
        for c in "BCDEFGHIJKLMNOPQRSTUVWXYZ0123456789":
            ini.write(f"[VK_{c}]\r\nDisplay={c}\r\n")
content(sys.argv[1] + "/de", "Apfel")
content(sys.argv[1] + "/en", "Apple")
content(sys.argv[2], "Broken", "missing.bmp")
PY
export TAPSY_SYSTEM_DIR="$work/sets"
export XDG_CONFIG_HOME="$work/config"
conf=$XDG_CONFIG_HOME/Tapsy/Tapsy.conf
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus_pid=$!
sleep 1

# The page in English and in German: every control is found by its name.
for language in en de; do
  LANGUAGE=$language "$tapsy" /c >/dev/null 2>"$work/err" &
  pid=$!
  window_of $pid >/dev/null
  out=$(timeout 60 "$atspi" names $language 2>&1)
  check "$language: every control of the settings page is found by its accessible name ($out)" \
    test "$out" = "found 14"
  kill $pid 2>/dev/null
  wait $pid 2>/dev/null
done

# The faulty folder: the page refuses it and says why.
LANGUAGE=en "$tapsy" /c >/dev/null 2>"$work/err" &
pid=$!
window_of $pid >/dev/null
out=$(timeout 60 "$atspi" folder en "$work/faulty" 2>&1)
check "the page refuses a faulty folder ($out)" grep -q "This folder cannot be used" <<<"$out"
check "the page says which picture is missing" grep -q "missing.bmp of \[VK_A\] is not in the folder TapsyData" <<<"$out"
kill $pid 2>/dev/null
wait $pid 2>/dev/null
check "a refused folder is not stored" bash -c "! grep -q ContentFolder '$conf' 2>/dev/null"

# The parent's choices, in German, saved.
LANGUAGE=de "$tapsy" /c >/dev/null 2>"$work/err" &
pid=$!
window_of $pid >/dev/null
out=$(timeout 60 "$atspi" set de 2>&1)
check "the German page saves ($out)" test "$out" = saved
kill $pid 2>/dev/null
wait $pid 2>/dev/null
for value in EnableMusic=0 Language=de TimeLimit=5 SmallLetters=1; do
  check "the settings file holds $value" grep -q "Tapsy\\\\$value\$" "$conf"
done

# The game as set: silent, the German set, small letters, the goodbye after its time limit.
TAPSY_TIME_LIMIT_SECONDS=6 LANGUAGE=en "$tapsy" /s >/dev/null 2>"$work/err" &
pid=$!
wid=$(window_of $pid)
sleep 1
xdotool key a
check "the key shows the German set's word" wait_for_text "$work/err" "Desc=Apfel" 10
label() { timeout 20 /usr/bin/python3 -c '
import sys, time, pyatspi
for _ in range(50):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name in ("tapsy", "Tapsy"):
            if pyatspi.findDescendant(app, lambda a: a is not None and a.getRole() == pyatspi.ROLE_LABEL and a.name == sys.argv[1]):
                sys.exit(0)
    time.sleep(0.2)
sys.exit(1)' "$1"; }
check "the letter's name is shown small" label "a"
check "the time limit ends in the goodbye" wait_for_text "$work/err" "The time limit is over" 15
check "the goodbye says Tschüss!" label "Tschüss!"
lines=$(grep -c "Virtual CODE" "$work/err")
xdotool key b
xdotool key c
sleep 1
check "no key is answered after the goodbye" test "$(grep -c "Virtual CODE" "$work/err")" = "$lines"
check "the game still holds the screen" kill -0 $pid
check "the game's window is still there" xdotool search --onlyvisible --pid $pid
check "the keyboard is still held: no other client can grab it" \
  test "$(timeout 10 "$probe" grab)" = "held by another client"
loud=$(/usr/bin/python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read() if __import__("os").path.exists(sys.argv[1]) else b""
print(max((abs(s) for (s,) in struct.iter_unpack("<h", data[: len(data) // 2 * 2])), default=0))' "$work/audio.raw")
check "sound off: the game played nothing (loudest sample $loud)" test "$loud" = 0
xdotool key ctrl+alt+q
exit_code_of $pid 20
check "Ctrl+Alt+Q still ends the game (exit code $code)" test "$code" = 0
check "... and gives the keyboard back" eventually 10 bash -c "timeout 10 '$probe' grab >/dev/null"

# With sound on, the same key is heard: the check above can fail.
sed -i 's/EnableMusic=0/EnableMusic=1/' "$conf"
rm -f "$work/audio.raw"
LANGUAGE=en "$tapsy" /s >/dev/null 2>"$work/err" &
pid=$!
window_of $pid >/dev/null
sleep 1
xdotool key a
sleep 1.5
loud=$(/usr/bin/python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read()
print(max((abs(s) for (s,) in struct.iter_unpack("<h", data[: len(data) // 2 * 2])), default=0))' "$work/audio.raw" 2>/dev/null || echo 0)
check "sound on: the key is heard (loudest sample $loud)" test "$loud" -gt 4000
xdotool key ctrl+alt+q
exit_code_of $pid 20

# A faulty own folder written by hand: the game says so and shows the default content.
sed -i "/TimeLimit/a Screen%20Saver.Tapsy\\\\ContentFolder=$work/faulty" "$conf"
LANGUAGE=en "$tapsy" /s >/dev/null 2>"$work/err" &
pid=$!
window_of $pid >/dev/null
sleep 1
xdotool key a
check "the game refuses the faulty folder with a trace line" wait_for_text "$work/err" "own content folder .* is not used" 5
check "... and shows the chosen set instead" wait_for_text "$work/err" "Desc=Apfel" 10
xdotool key ctrl+alt+q
exit_code_of $pid 20
summary
