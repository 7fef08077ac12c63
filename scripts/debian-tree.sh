# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Tapsy developers
#
# Sourced by the scripts that work in a fresh Debian system in a folder (check-deb.sh,
# debian13.sh): the release's code name, the mirror this machine's own apt uses, a minimal system
# bootstrapped once and kept, and a throw-away copy of it with /proc, /sys and /dev mounted.
# Needs root (chroot and mounts) and debootstrap.

# debian_suite RELEASE: the code name of Debian RELEASE (12 or 13).
debian_suite() {
  case $1 in
    12) echo bookworm ;;
    13) echo trixie ;;
    *) echo "Debian $1 is not one of the releases Tapsy is built for (12, 13)" >&2; return 2 ;;
  esac
}

# apt_mirror: the Debian mirror this machine's own apt uses (a one-line or a deb822 sources
# file), taken from the entry of its main archive; the same mirror serves every release.
apt_mirror() {
  local suites='(bookworm|trixie|stable|testing|sid|unstable)'
  {
    sed -n -E "s/^deb(\s+\[[^]]*\])?\s+(\S+)\s+$suites\s.*/\2/p" /etc/apt/sources.list \
      /etc/apt/sources.list.d/*.list 2>/dev/null
    awk -v suites="$suites" 'BEGIN { RS = "" }
      /(^|\n)Types:[^\n]*deb( |\n|$)/ && match($0, "(^|\n)Suites:[^\n]*" suites "( |\n|$)") &&
        match($0, /(^|\n)URIs:[ \t]*[^ \t\n]+/) {
        uri = substr($0, RSTART, RLENGTH); sub(/^\n?URIs:[ \t]*/, "", uri); print uri
      }' /etc/apt/sources.list.d/*.sources 2>/dev/null
  } | grep -v -- '-security' | head -n 1
}

# bootstrap_tree SUITE PRISTINE: a minimal system of SUITE in PRISTINE, made once and kept
# (a PRISTINE/.bootstrapped stamp says it is whole).
bootstrap_tree() {
  local suite=$1 pristine=$2 mirror
  [ -f "$pristine/.bootstrapped" ] && return 0
  command -v debootstrap > /dev/null ||
    { echo "debootstrap is not installed (apt-get install debootstrap)" >&2; return 2; }
  mirror=$(apt_mirror)
  [ -n "$mirror" ] || { echo "this machine's apt sources name no Debian mirror" >&2; return 2; }
  echo "== bootstrapping Debian $suite (minbase) into $pristine from $mirror"
  rm -rf "$pristine"
  mkdir -p "${pristine%/*}"
  debootstrap --variant=minbase "$suite" "$pristine" "$mirror" > "$pristine.log" 2>&1 ||
    { tail -n 20 "$pristine.log" >&2; return 1; }
  touch "$pristine/.bootstrapped"
}

# open_tree PRISTINE NAME: copies PRISTINE into a new folder beside it (NAME.XXXXXX) and enters
# it (enter_tree). close_tree (left in an EXIT trap by the caller) unmounts and removes it.
tree_mounts=()
open_tree() {
  local copy
  copy=$(mktemp -d "${1%/*}/$2.XXXXXX")
  cp -a "$1/." "$copy/"
  enter_tree "$copy"
}
# enter_tree FOLDER: sets $sys to the tree in FOLDER and makes it ready to run programs: /proc,
# /sys, /dev, /dev/pts and /dev/shm mounted, this machine's resolver and certificate authorities.
# close_tree_mounts leaves it as it was but for those two files.
enter_tree() {
  sys=$1
  tree_mount proc -t proc proc
  tree_mount sys -t sysfs sysfs
  tree_mount dev --bind /dev
  tree_mount dev/pts -t devpts devpts
  tree_mount dev/shm -t tmpfs tmpfs
  cp /etc/resolv.conf "$sys/etc/resolv.conf"
  tree_trusts_this_machine
}
# tree_trusts_this_machine: the certificate authorities this machine adds to its own (those of a
# proxy that inspects TLS, say) are added to the tree's, so that downloads there (npm) work as
# they do here. Node reads them from the bundle given in NODE_EXTRA_CA_CERTS (in_sys sets it).
tree_trusts_this_machine() {
  compgen -G "/usr/local/share/ca-certificates/*.crt" > /dev/null || return 0
  mkdir -p "$sys/usr/local/share/ca-certificates"
  cp /usr/local/share/ca-certificates/*.crt "$sys/usr/local/share/ca-certificates/"
  if [ -x "$sys/usr/sbin/update-ca-certificates" ]; then in_sys update-ca-certificates > /dev/null 2>&1 || true; fi
}
# tree_mount FOLDER MOUNT-ARGUMENTS...: mounts inside the tree and remembers it for close_tree.
tree_mount() {
  local target=$sys/$1
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  tree_mounts+=("$target")
}
close_tree() {
  close_tree_mounts
  if [ -n "${sys:-}" ]; then rm -rf --one-file-system "$sys"; fi
}

# close_tree_mounts: unmounts what tree_mount mounted, newest first, and keeps the tree.
close_tree_mounts() {
  local i
  for ((i = ${#tree_mounts[@]} - 1; i >= 0; i--)); do umount -l "${tree_mounts[i]}" 2>/dev/null || true; done
  tree_mounts=()
}

# in_sys COMMAND...: runs in the tree with a clean environment; a user's PATH on Debian holds
# /usr/games, where the game is.
in_sys() {
  chroot "$sys" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games HOME=/root LANG=C.UTF-8 \
    NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt "$@"
}
