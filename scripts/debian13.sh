#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Tapsy developers
#
# Tapsy on Debian 13 from this clone, in a fresh Debian 13 system in a folder: the project's
# package lists are installed there, the clone's files are built there (GCC 14, Qt 6.8) and must
# build without a warning, the tests that need no compositor run there, the tapsy package is made
# there (its Depends name Debian 13's libraries) and lintian checks it there; then
# scripts/check-deb.sh installs it with tapsy-data (the same for every release, made on this
# machine by scripts/make-deb.sh when build-deb/ has none) on a fresh Debian 13 and plays.
#   scripts/debian13.sh [--desktops | --package-only] [CTEST-ARGUMENT...]
#                                                       -> build-deb13/tapsy_VERSION_ARCH.deb
# --desktops: GNOME Shell and KWin are installed there too, and after the other tests the
# desktops' lock-down tests run (GNOME Shell, KWin, sway, cage, weston); none may be skipped.
# --package-only (what CI runs): only the game is built (still without a warning), no test runs;
# the package is made, checked by lintian, installed and played as above.
# Extra arguments go to ctest in the tree for the tests without a compositor, for example
# -R hook_ to run fewer.
# Needs root (chroot and mounts) and debootstrap. Kept between runs, in build-deb/: the
# bootstrapped system (deb13-pristine) and that system with the packages installed
# (deb13-builder, to which a package list's new packages are added); the build's own copy is
# removed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/debian-tree.sh"
out=$root/build-deb13
pristine=$root/build-deb/deb13-pristine
builder=$root/build-deb/deb13-builder
started=$SECONDS
step() { printf '== %s (%d s)\n' "$1" $((SECONDS - started)); }

desktops=no
tests=yes
case ${1:-} in
  --desktops) desktops=yes; shift ;;
  --package-only) tests=no; shift ;;
esac
[ "$(id -u)" = 0 ] || { echo "$0: needs root for chroot and mounts" >&2; exit 2; }
bootstrap_tree trixie "$pristine" || exit $?

# What building, testing and packaging need; with --desktops also the CI list's desktops (GNOME
# Shell, KWin), whose tests then run as well.
lists=("$root/scripts/packages-game.txt" "$root/scripts/packages-deb.txt")
[ "$tests" = yes ] && lists+=("$root/scripts/packages.txt")
[ "$desktops" = yes ] && lists+=("$root/scripts/packages-ci.txt")
wanted=$( ("$root/scripts/install-packages.sh" --names "${lists[@]}"; echo lintian) | sort -u)
# Installed into the kept system only what it lacks; a system that broke off is made afresh.
[ -f "$builder/.packages" ] || rm -rf "$builder"
missing=$(comm -13 <(cat "$builder/.packages" 2>/dev/null) <(echo "$wanted"))
if [ -n "$missing" ]; then
  step "Installing $(wc -w <<<"$missing") packages into $builder"
  if [ ! -d "$builder" ]; then
    cp -a "$pristine" "$builder.new"
    mv "$builder.new" "$builder"
  fi
  rm -f "$builder/.packages.new"
  trap close_tree_mounts EXIT
  enter_tree "$builder"
  in_sys apt-get update -q > "$builder.log" 2>&1 || { cat "$builder.log" >&2; exit 1; }
  # shellcheck disable=SC2086 # one package per word
  in_sys env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing \
    >> "$builder.log" 2>&1 || { tail -n 30 "$builder.log" >&2; exit 1; }
  in_sys apt-get clean
  close_tree_mounts
  sort -u <(cat "$builder/.packages" 2>/dev/null) <(echo "$wanted") > "$builder/.packages.new"
  mv "$builder/.packages.new" "$builder/.packages"
  sys=
fi

# The logs of the build, the tests and the package outlive the tree, in build-deb13/logs.
keep_logs() {
  if [ -n "${sys:-}" ] && [ -d "$sys/tmp" ]; then
    mkdir -p "$out/logs"
    cp "$sys"/tmp/*.log "$out/logs/" 2>/dev/null || true
  fi
  close_tree
}
trap keep_logs EXIT
step "Copying the clone's files into a copy of $builder"
open_tree "$builder" deb13-build
mkdir -p "$sys/src"
(cd "$root" && git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf -) | tar -C "$sys/src" -xf -
in_sys sh -c 'gcc --version | head -n 1; dpkg-query -W -f="Qt \${Version}\n" qt6-base-dev'

step "Building"
in_sys cmake -S /src -B /src/build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAPSY_BUILD_TESTS=$([ "$tests" = yes ] && echo ON || echo OFF) \
  -DTAPSY_BUILD_BENCH=OFF > "$sys/tmp/configure.log" 2>&1 || { cat "$sys/tmp/configure.log" >&2; exit 1; }
# Every error at once (-k 0): a build that fails here fails for a difference of the releases.
in_sys cmake --build /src/build -j"$(nproc)" -- -k 0 > "$sys/tmp/build.log" 2>&1 ||
  { grep -A 12 'error:' "$sys/tmp/build.log" | head -n 80 >&2; echo "$0: the build on Debian 13 failed (all of it: $out/logs/build.log)" >&2; exit 1; }
if grep -q 'warning:' "$sys/tmp/build.log"; then
  grep -A 6 'warning:' "$sys/tmp/build.log" | head -n 60 >&2
  echo "$0: the build on Debian 13 has warnings" >&2
  exit 1
fi
echo "built without a warning"

# The desktops' tests (GNOME Shell, KWin, sway, cage, weston and the window managers' monitor
# tests), the content sets' builds and the packages' tests stay on the Debian 12 machine.
if [ "$tests" = yes ]; then
  step "Running the tests that need no compositor"
  in_sys sh -c "cd /src/build && SDL_AUDIODRIVER=dummy ctest --output-on-failure -j$(nproc) \
    -E '(wayland|gnome|kwin|sway|monitors|session_|tools_content_|package_)' $*" 2>&1 |
    tee "$sys/tmp/ctest.log" | grep -E '^(ctest|[0-9]+% tests|Total Test time|The following tests|\s+[0-9]+ - )|Failed|\*\*\*' || true
  grep -q '100% tests passed' "$sys/tmp/ctest.log" || { echo "$0: tests failed on Debian 13" >&2; exit 1; }
fi

if [ "$desktops" = yes ]; then
  step "Running the desktops' lock-down tests"
  in_sys sh -c "cd /src/build && SDL_AUDIODRIVER=dummy ctest --output-on-failure -j1 \
    -R '(wayland|gnome|kwin|sway)'" 2>&1 | tee "$sys/tmp/ctest-desktops.log" |
    grep -E '^(ctest|[0-9]+% tests|Total Test time|The following tests|\s+[0-9]+ - )|Failed|Skipped|\*\*\*' || true
  # The package is still made and checked; the script fails at its end.
  if ! grep -q '100% tests passed' "$sys/tmp/ctest-desktops.log" || grep -q 'did not run' "$sys/tmp/ctest-desktops.log"; then
    echo "$0: a desktop's test failed or did not run on Debian 13 ($out/logs/ctest-desktops.log)" >&2
    desktops=failed
  fi
fi

# The game's package only: the content is tapsy-data, the same file for every release.
step "Making the tapsy package"
in_sys sh -c 'cd /src/build && cpack -G DEB -D CPACK_COMPONENTS_ALL="game;session;manual"' > "$sys/tmp/cpack.log" 2>&1 ||
  { cat "$sys/tmp/cpack.log" >&2; exit 1; }
mkdir -p "$out"
rm -f "$out"/tapsy_*.deb "$out"/tapsy-data_*.deb
cp "$sys"/src/build/tapsy_*.deb "$out/"
deb=$(ls "$out"/tapsy_*.deb)
in_sys dpkg-deb -f "/src/build/$(basename "$deb")" Package Version Architecture Depends
cp "$deb" "$sys/tmp/"
in_sys lintian --fail-on error,warning --display-info "/tmp/$(basename "$deb")"
keep_logs

data_deb=$(ls "$root"/build-deb/tapsy-data_*_all.deb 2>/dev/null | tail -n 1)
if [ -z "$data_deb" ]; then
  step "Making tapsy-data on this machine"
  "$root/scripts/make-deb.sh"
  data_deb=$(ls "$root"/build-deb/tapsy-data_*_all.deb | tail -n 1)
fi
cp "$data_deb" "$out/"
step "Installing and playing on a fresh Debian 13"
TAPSY_DEBIAN=13 "$root/scripts/check-deb.sh" "$out"
step "Done"
ls -l "$out"/*.deb
[ "$desktops" != failed ]
