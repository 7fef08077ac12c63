#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Tapsy developers
#
# Makes the two Debian packages from a clone, built or not: tapsy (the programs, the hook library
# and its guardian, the toddler session, the manual and the menu entry) and tapsy-data (the
# content sets). Installs what it needs (scripts/packages-game.txt and packages-deb.txt), builds
# into build-deb/ without tests and benchmarks, makes every content set that is not made yet
# or whose table changed, and runs cpack there.
#   scripts/make-deb.sh      -> build-deb/tapsy_VERSION_ARCH.deb, build-deb/tapsy-data_VERSION_all.deb
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-deb
started=$SECONDS
step() { printf '== %s (%d s)\n' "$1" $((SECONDS - started)); }

step "Installing the Debian packages that building needs"
"$root/scripts/install-packages.sh" "$root/scripts/packages-game.txt" "$root/scripts/packages-deb.txt"

step "Configuring $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAPSY_BUILD_TESTS=OFF -DTAPSY_BUILD_BENCH=OFF -DTAPSY_BUILD_FUZZ=OFF -DTAPSY_SANITIZE= > /dev/null

# Everything the packages hold is built by the build's default target (the manual pages and the
# changelog too); the content sets by their own target.
step "Building the programs, the manual pages and the changelog"
cmake --build "$build"
step "Making the content sets"
cmake --build "$build" --target tapsy_content

step "Making the packages"
rm -f "$build"/tapsy_*.deb "$build"/tapsy-data_*.deb
(cd "$build" && cpack -G DEB > cpack.log) || { cat "$build/cpack.log" >&2; exit 1; }
step "Done"
ls -l "$build"/tapsy_*.deb "$build"/tapsy-data_*.deb
