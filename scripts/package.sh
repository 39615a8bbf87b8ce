#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package build/package/parilo_<version>_<arch>.deb with CPack and checks it:
# lintian, desktop-file-validate and appstreamcli on what it installs.
#
#   scripts/package.sh                       builds and checks the package of this working copy
#   scripts/package.sh --check-reproducible  builds the last commit in two fresh clones and
#                                            compares the two packages byte for byte
#
# The build is reproducible: SOURCE_DATE_EPOCH is the time of the last commit unless it is set,
# Debian's build flags map the source folder away, and the manual pages and the changelog are
# compressed without names or times.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh --package
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}

if [ "${1:-}" = "--check-reproducible" ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    for n in 1 2; do
        git clone -q "$root" "$work/clone$n"
        (cd "$work/clone$n" && bash scripts/package.sh >"$work/log$n" 2>&1) ||
            { cat "$work/log$n"; exit 1; }
    done
    first=$(ls "$work"/clone1/build/package/parilo_*.deb)
    second=$(ls "$work"/clone2/build/package/parilo_*.deb)
    if cmp "$first" "$second"; then
        echo "package.sh: both clones built the same bytes: $(sha256sum "$first" | cut -c1-64)"
        exit 0
    fi
    for n in 1 2; do
        dpkg-deb -R "$work/clone$n"/build/package/parilo_*.deb "$work/tree$n"
    done
    diff -r "$work/tree1" "$work/tree2" || true
    echo "package.sh: the two packages differ" >&2
    exit 1
fi

# Debian's own hardening and reproducibility flags; the symbols are stripped in the package.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
build=build/package
rm -rf "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build"
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/parilo_*.deb)

# What the package installs, checked by the tools that desktops and software centres use.
tree=$build/deb-tree
dpkg-deb -x "$deb" "$tree"
desktop-file-validate "$tree"/usr/share/applications/*.desktop
appstreamcli validate-tree --no-net "$tree"

echo "lintian:"
lintian --fail-on error --display-level '>=warning' "$deb" && status=0 || status=$?
echo "package.sh: built $deb"
exit "$status"
