#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every check of CI (scripts/check-all.sh) in a Debian 13 system that it makes from Debian's
# archive with mmdebstrap: a bare system of apt alone, into which the project's own scripts
# install what they need, exactly as on a new machine. Needs root (or sudo) for mmdebstrap and
# chroot. The system is kept in PARILO_CI_CACHE (/var/cache/parilo-ci) and used again by a later
# run while it is current: made by this same version of the scripts that set it up, less than a
# week ago; each run first brings its packages up to date. It checks what is committed, plus the
# changes that are not committed yet (new files must be added to git first).
# Arguments go to check-all.sh: --quick leaves out the sanitizers and the fuzzing, --setup-only
# only makes the system ready.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=PARILO_CI_CACHE,CI bash "$0" "$@"
fi

release=trixie
cache=${PARILO_CI_CACHE:-/var/cache/parilo-ci}
root=$cache/debian13
stamp=$cache/debian13.stamp
# Debian's own mirror as this machine's apt names it, or Debian's default one.
mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/* 2>/dev/null | grep -v '^ *#' |
    grep -oE 'https?://[^ ]*/debian/?( |$)' | head -1 | tr -d ' ' || true)
mirror=${mirror:-http://deb.debian.org/debian}
want="$release $mirror $(cat "$repo/scripts/install-deps.sh" "$repo/scripts/clang.sh" "$0" | sha256sum | cut -c1-16)"

mounted() { grep -qs " $root/" /proc/mounts; }
unmount_all() {
    # Innermost first; lazily, since a process of a check may still hold a file open.
    { grep -s " $root/" /proc/mounts || true; } | cut -d' ' -f2 | sort -r | while read -r m; do
        umount -l "$m" 2>/dev/null || true
    done
}
remove_root() {
    unmount_all
    if mounted; then
        echo "debian13-check: $root still has mounts; not removing it" >&2
        exit 1
    fi
    rm -rf --one-file-system "$root"
}
trap unmount_all EXIT

if [ -f "$stamp" ] && [ -d "$root/usr" ] && [ "$(head -1 "$stamp")" = "$want" ] &&
    [ -n "$(find "$stamp" -mtime -7)" ]; then
    echo "debian13-check: using the Debian 13 system made $(date -r "$stamp" '+%F %R') in $root"
    fresh=no
else
    command -v mmdebstrap >/dev/null || {
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap >/dev/null
    }
    rm -f "$stamp"
    remove_root
    mkdir -p "$cache"
    echo "debian13-check: making a bare Debian 13 system from $mirror in $root"
    mmdebstrap --quiet --variant=apt "$release" "$root" \
        "deb $mirror $release main" "deb $mirror $release-updates main" \
        "deb ${mirror%/debian*}/debian-security $release-security main"
    fresh=yes
fi

mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys"
mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# The checkout goes in fresh every time; what an earlier run built there is of no use.
rm -rf --one-file-system "$root/root/parilo"
git clone -q --no-hardlinks "$repo" "$root/root/parilo"
git -C "$repo" diff --binary HEAD | git -C "$root/root/parilo" apply --index --allow-empty

inside() {
    chroot "$root" env -i HOME=/root LANG=C.UTF-8 CI="${CI:-}" TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}
if [ "$fresh" = no ]; then
    inside sh -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get -y -qq dist-upgrade >/dev/null'
fi
# What the system is, for the log: the versions every figure below depends on.
inside sh -c '. /etc/os-release; echo "debian13-check: $PRETTY_NAME, kernel $(uname -r)"'
inside bash /root/parilo/scripts/check-all.sh --setup-only
[ "$fresh" = yes ] && echo "$want" >"$stamp"
inside sh -c 'dpkg-query -W -f="\${Package} \${Version}\n" qt6-base-dev g++ orca clang-format-19 2>/dev/null |
    sed "s/^/debian13-check: /"'
[ "${1:-}" = --setup-only ] && exit 0
inside bash -c 'cd /root/parilo && bash scripts/check-all.sh "$@"' check-all "$@"
echo "debian13-check: every check passed on Debian 13"
