#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Tapsy developers
#
# The Debian packages on a fresh Debian 12 (or 13): a minimal system is bootstrapped once into
# a folder and copied afresh for every check; apt installs tapsy and tapsy-data there with
# whatever they depend on and nothing else of ours; the packages' fields, the content sets and
# the menu entry are checked; then "tapsy /s" runs under Xvfb inside it, a key is pressed, the
# screen is photographed, the sound is caught by SDL's disk driver, and Ctrl+Alt+Q must end the
# game with exit code 0; without its hook library it must still play and say so.
#   scripts/check-deb.sh [FOLDER] [SHOT.png]
#     FOLDER    where tapsy_*.deb and tapsy-data_*.deb are; default: build-deb/
#               (scripts/make-deb.sh makes them there)
#     SHOT.png  default: FOLDER/deb-check.png
#   TAPSY_DEBIAN=13 checks on Debian 13 (the packages scripts/debian13.sh makes there).
# Needs root (chroot and mounts) and debootstrap; the bootstrapped system is kept in
# build-deb/debRELEASE-pristine (TAPSY_DEB_ROOT overrides), and the check's own copy is removed
# after it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
folder=${1:-$root/build-deb}
deb=$(ls "$folder"/tapsy_*.deb 2>/dev/null | tail -n 1)
data_deb=$(ls "$folder"/tapsy-data_*_all.deb 2>/dev/null | tail -n 1)
shot=${2:-$folder/deb-check.png}
release=${TAPSY_DEBIAN:-12}
source "$root/scripts/debian-tree.sh"
suite=$(debian_suite "$release") || exit 2
pristine=${TAPSY_DEB_ROOT:-$root/build-deb/deb$release-pristine}

[ "$(id -u)" = 0 ] || { echo "$0: needs root for chroot and mounts" >&2; exit 2; }
[ -f "$deb" ] && [ -f "$data_deb" ] ||
  { echo "$0: tapsy_*.deb and tapsy-data_*_all.deb are not both in $folder; make them: scripts/make-deb.sh" >&2; exit 2; }

bootstrap_tree "$suite" "$pristine" || exit $?
trap close_tree EXIT
open_tree "$pristine" "deb$release-check"
cp "$deb" "$sys/tmp/tapsy.deb"
cp "$data_deb" "$sys/tmp/tapsy-data.deb"

echo "== installing $(basename "$deb") and $(basename "$data_deb") with apt"
in_sys apt-get update -q > "$sys/tmp/apt.log" 2>&1 || { cat "$sys/tmp/apt.log" >&2; exit 1; }
in_sys env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends /tmp/tapsy.deb /tmp/tapsy-data.deb \
  >> "$sys/tmp/apt.log" 2>&1 || { tail -n 30 "$sys/tmp/apt.log" >&2; exit 1; }
missing=$(in_sys sh -c 'ldd /usr/games/tapsy /usr/lib/tapsy/Tapsy.dll /usr/lib/tapsy/tapsy-guardian | grep "not found" || true')
[ -z "$missing" ] || { echo "$0: libraries missing after the install:" >&2; echo "$missing" >&2; exit 1; }
in_sys dpkg -s tapsy tapsy-data | grep -E '^(Package|Version|Architecture|Status|Depends):'

# What a maintainer looks at: the content in a package of its own for every architecture, which
# the game's package depends on at its own version; every set made; the menu entry translated.
failed=0
expect() {
  local what=$1
  shift
  if "$@"; then echo "ok - $what"; else echo "not ok - $what"; failed=1; fi
}
field() { in_sys dpkg-query -W -f="\${$2}" "$1"; }
expect "tapsy-data is for every architecture" test "$(field tapsy-data Architecture)" = all
expect "tapsy depends on tapsy-data of its own version" \
  grep -qF "tapsy-data (= $(field tapsy Version))" <<<"$(field tapsy Depends)"
expect "no package is named twice in tapsy's Depends" \
  test -z "$(field tapsy Depends | tr ',' '\n' | sed -E 's/^ +//; s/[ (|].*//' | sort | uniq -d)"
made=$(cd "$root/tools/make-content/lang" && ls *.sh | sed 's/\.sh$//' | sort | tr '\n' ' ')
installed=$(in_sys sh -c 'cd /usr/share/tapsy && for set in */; do [ -f "$set/TapsyV.ini" ] && echo "${set%/}"; done' |
  sort | tr '\n' ' ')
expect "every content set is installed ($installed)" test "$installed" = "$made"
expect "the menu entry has a German name and comment" \
  in_sys sh -c "grep -q '^GenericName\[de\]=Tastaturspiel' /usr/share/applications/tapsy.desktop &&
    grep -q '^Comment\[de\]=Jede Taste' /usr/share/applications/tapsy.desktop"
expect "the manual page lists every set" \
  sh -c "zcat '$sys/usr/share/man/man6/tapsy.6.gz' | grep -c '^\.I [a-z][a-z]\$' | grep -qx $(wc -w <<<"$made")"
[ "$failed" = 0 ] || { echo "$0: the installed packages are not as they should be" >&2; exit 1; }

# What the check itself needs, installed only after the package's own libraries were checked.
echo "== installing the check's tools (Xvfb, xdotool, ImageMagick)"
in_sys env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  xvfb xauth xdotool imagemagick x11-utils >> "$sys/tmp/apt.log" 2>&1 ||
  { tail -n 30 "$sys/tmp/apt.log" >&2; exit 1; }

cat > "$sys/tmp/play.sh" << 'EOF'
#!/bin/sh
# Inside the fresh system: the game as a parent starts it from the menu entry's command.
set -u
Xvfb :7 -screen 0 1280x1024x24 -nolisten tcp > /tmp/xvfb.log 2>&1 &
xvfb=$!
export DISPLAY=:7
for _ in $(seq 50); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.2; done
command=$(sed -n "s/^Exec=//p" /usr/share/applications/tapsy.desktop | head -n 1)
echo "menu entry runs: $command"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/tmp/sound.raw $command > /tmp/game.log 2>&1 &
game=$!
# eventually SECONDS COMMAND...: the command, every tenth of a second, until it succeeds.
eventually() {
  tenths=$(($1 * 10))
  shift
  until "$@"; do
    tenths=$((tenths - 1))
    [ "$tenths" -gt 0 ] || return 1
    sleep 0.1
  done
}
failed=0
# Keys reach the game once it holds the keyboard: the hook library was found in /usr/lib/tapsy.
eventually 30 grep -q "The keyboard is grabbed for the game window" /tmp/game.log ||
  { echo "the game never said that it holds the keyboard"; failed=1; }
grep -q "A guardian (process" /tmp/game.log || { echo "the hook library started no guardian"; failed=1; }
xdotool key a
# The trace says which set the game took: the English one, LANG being C.UTF-8 here.
eventually 10 grep -q "Content: the set en in /usr/share/tapsy" /tmp/game.log ||
  { echo "the game did not say which content set it took"; failed=1; }
# A black or blank screen has a handful of colours; the game with a key's picture has thousands.
shows_picture() {
  import -window root /tmp/shot.png 2> /dev/null && [ "$(identify -format %k /tmp/shot.png)" -ge 500 ]
}
eventually 30 shows_picture || echo "the key's picture never showed"
# The sound reached SDL's disk driver: some byte of its file is not silence.
sounds() { [ -n "$(tr -d '\000' < /tmp/sound.raw 2> /dev/null | head -c 1)" ]; }
eventually 30 sounds || echo "the key's sound never reached the sound output"
# leave PID: Ctrl+Alt+Q, then the game's exit code (or "timeout").
leave() {
  xdotool key ctrl+alt+q
  code=timeout
  for _ in $(seq 100); do
    if ! kill -0 "$1" 2>/dev/null; then wait "$1"; code=$?; break; fi
    sleep 0.1
  done
  [ "$code" = timeout ] && kill "$1"
}
leave "$game"
echo "exit code after Ctrl+Alt+Q: $code"
[ "$code" = 0 ] || failed=1
colours=$(identify -format %k /tmp/shot.png)
echo "colours on the screen: $colours"
[ "$colours" -ge 500 ] || failed=1

# Without its hook library the game still plays, unlocked, and says why.
mv /usr/lib/tapsy/Tapsy.dll /tmp/Tapsy.dll
SDL_AUDIODRIVER=dummy $command > /tmp/game-nohook.log 2>&1 &
game=$!
eventually 30 grep -q "Tapsy.dll or its _DisableTaskKeys is missing" /tmp/game-nohook.log ||
  { echo "without its hook library the game did not say so"; failed=1; }
wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game" 2>/dev/null | head -n 1)
[ -n "$wid" ] && xdotool windowactivate "$wid" 2>/dev/null
sleep 0.5 # a key within 400 ms of the start is dropped
leave "$game"
echo "without its hook library, exit code after Ctrl+Alt+Q: $code"
[ "$code" = 0 ] || failed=1
mv /tmp/Tapsy.dll /usr/lib/tapsy/Tapsy.dll
kill "$xvfb"
[ "$failed" = 0 ]
EOF
chmod +x "$sys/tmp/play.sh"

echo "== playing"
status=0
in_sys /tmp/play.sh || status=$?
cp "$sys/tmp/shot.png" "$shot" 2>/dev/null && echo "screenshot: $shot"
sound=$(stat -c %s "$sys/tmp/sound.raw" 2>/dev/null || echo 0)
audible=$(od -An -v -tx1 -w1 "$sys/tmp/sound.raw" 2>/dev/null | grep -cv ' 00$' || true)
echo "sound written through SDL's disk driver: $sound bytes, $audible of them not silence"
if [ "$status" != 0 ] || [ "$audible" = 0 ]; then
  echo "$0: FAILED; the game printed:" >&2
  tail -n 20 "$sys/tmp/game.log" >&2
  exit 1
fi
echo "$0: the packages install and play on a fresh Debian $release"
