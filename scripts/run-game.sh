#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Tapsy developers
#
# Installs what playing needs (scripts/packages-game.txt, no test tools), builds the game, makes
# the default content of the desktop's language and of English, and starts the game on the
# current display. Leave the game with Ctrl+Alt+Q.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
started=$SECONDS
# step NAME: says which step comes, with the time since the start.
step() { printf '== %s (%d s)\n' "$1" $((SECONDS - started)); }

# Without a display nothing of the rest is of use: said before anything is installed or built.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "$0: no display: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set." >&2
  echo "Run it in a terminal of your desktop session; over ssh, use ssh -X or set DISPLAY to" >&2
  echo "the desktop's display (for example DISPLAY=:0 $0)." >&2
  exit 1
fi

step "Installing the Debian packages the game needs"
"$root/scripts/install-packages.sh" "$root/scripts/packages-game.txt"

step "Building the game"
# The tests and benchmarks need packages that playing does not: they stay out of this build
# (scripts/run-tests.sh turns them on again).
log=$(mktemp)
trap 'rm -f "$log"' EXIT
(cd "$root" && cmake --preset default -DTAPSY_BUILD_TESTS=OFF -DTAPSY_BUILD_BENCH=OFF) > "$log" 2>&1 ||
  { cat "$log" >&2; exit 1; }
(cd "$root" && cmake --build --preset default --target tapsy)

# The default content of the desktop's language (LANGUAGE first, as the game chooses) and of
# English, each made once into the folder the game reads (build/share/tapsy/LL); a content file
# of your own there is left alone.
languages=()
for variable in "${LANGUAGE:-}" "${LC_ALL:-}" "${LC_MESSAGES:-}" "${LANG:-}"; do
  for locale in ${variable//:/ }; do
    language=${locale%%[_.@]*}
    [ -f "$root/tools/make-content/lang/$language.sh" ] && languages+=("$language")
  done
done
mapfile -t languages < <(printf '%s\n' "${languages[@]}" en | awk 'NF && !seen[$0]++')
step "Making the default content: ${languages[*]}"
for language in "${languages[@]}"; do
  set_started=$SECONDS
  "$root/tools/make-content/make-content.sh" --lang "$language" "$root/build/share/tapsy/$language" \
    > "$log" 2>&1 || { cat "$log" >&2; exit 1; }
  printf '   %-3s %s (%d s)\n' "$language" "$(tail -n 1 "$log")" $((SECONDS - set_started))
done

rm -f "$log"
step "Starting the game. Ctrl+Alt+Q leaves it"
exec "$root/build/bin/tapsy" /s
