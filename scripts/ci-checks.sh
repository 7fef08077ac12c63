#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Tapsy developers
#
# What continuous integration runs, step by step:
#   tests  the README's test command (scripts/run-tests.sh)
#   deb    the Debian packages tapsy and tapsy-data (scripts/make-deb.sh): lintian finds nothing,
#          and they install and play on a freshly bootstrapped Debian 12
#   deb13  the game built in a Debian 13 tree without a warning, its package made there, lintian
#          finds nothing, and it installs and plays with deb's tapsy-data on a fresh Debian 13
#          (scripts/debian13.sh --package-only)
#   asan   the whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer
#   tsan   the transition engine's, the timer's, the bounded file reads' and the game's tests
#          under ThreadSanitizer
#   fuzz   every fuzz target for 60 s on its corpus
#   scripts/ci-checks.sh [STEP...]     (deb deb13 asan tsan fuzz when none is named)
# A step that fails does not stop the ones after it: every step runs, a line per step tells its
# result and time at the end, and the exit code is 1 when any step failed.
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(deb deb13 asan tsan fuzz)
jobs=$(nproc)
for step in "${steps[@]}"; do
  case $step in
    tests | deb | deb13 | asan | tsan | fuzz) ;;
    *)
      echo "$0: unknown step '$step' (tests, deb, deb13, asan, tsan or fuzz)" >&2
      exit 2
      ;;
  esac
done

step_tests() {
  scripts/run-tests.sh
}

# The checks in a Debian tree need chroot and mounts; a container without them cannot run them.
can_mount() {
  local probe
  probe=$(mktemp -d)
  if mount -t tmpfs tmpfs "$probe" 2> /dev/null; then
    umount "$probe"
    rmdir "$probe"
    return 0
  fi
  rmdir "$probe"
  return 1
}

step_deb() {
  scripts/make-deb.sh
  # What a Debian maintainer checks first: no error and no warning from lintian, on both packages.
  lintian --fail-on error,warning --display-info build-deb/tapsy_*.deb build-deb/tapsy-data_*_all.deb
  if can_mount; then
    scripts/check-deb.sh
  else
    echo "$0: SKIPPED the package check: this machine does not allow mounts" >&2
    note="skipped: no mounts here"
  fi
}

step_deb13() {
  if can_mount; then
    scripts/debian13.sh --package-only
  else
    echo "$0: SKIPPED Debian 13: this machine does not allow mounts" >&2
    note="skipped: no mounts here"
  fi
}

step_asan() {
  cmake --preset asan
  cmake --build --preset asan -j"$jobs"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --preset asan -j"$jobs"
}

step_tsan() {
  cmake --preset tsan
  local tests=(transition_view transition_render transition_engine system_mmtimer system_regularfile game_keyhandling game_keycontent) test
  cmake --build build-tsan -j"$jobs" --target "${tests[@]}"
  for test in "${tests[@]}"; do
    TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/tsan.supp" \
      QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "build-tsan/bin/$test"
  done
}

step_fuzz() {
  cmake --preset fuzz
  cmake --build --preset fuzz -j"$jobs"
  local corpus name work
  for corpus in fuzz/corpus/*/; do
    name=$(basename "$corpus")
    work=$(mktemp -d)
    cp -r "$corpus". "$work/"
    echo "--- $name"
    if ! "build-fuzz/bin/$name" -max_total_time=60 -print_final_stats=1 "$work" > "$work.log" 2>&1; then
      cat "$work.log"
      echo "$0: $name found a fault (its input is in the log above)" >&2
      return 1
    fi
    grep -E '^stat::number_of_executed_units|^Done' "$work.log" || true
    rm -rf "$work" "$work.log"
  done
}

# Everything every step needs, once; without it no step can run.
scripts/install-packages.sh scripts/packages-game.txt scripts/packages-deb.txt scripts/packages.txt \
  scripts/packages-ci.txt || exit 1

summary=()
failed=0
notes=$(mktemp)
trap 'rm -f "$notes"' EXIT
for step in "${steps[@]}"; do
  echo "=== $step ($(date +%T))"
  started=$SECONDS
  # errexit inside the step's own subshell: its first failing command ends the step, not CI.
  # What the step notes for the summary leaves the subshell through a file, however it ends.
  (
    note=
    trap 'echo "$note" > "$notes"' EXIT
    set -e
    "step_$step"
  )
  code=$?
  note=$(cat "$notes")
  took=$((SECONDS - started))
  if [ "$code" = 0 ]; then result=passed; else result="FAILED (exit code $code)"; failed=1; fi
  summary+=("$(printf '%-6s %-26s %3d min %02d s%s' "$step" "$result" $((took / 60)) $((took % 60)) \
    "${note:+  ($note)}")")
done

echo "=== summary ($(date +%T))"
printf '%s\n' "${summary[@]}"
exit "$failed"
