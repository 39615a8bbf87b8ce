#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Names the clang that builds the fuzzer: the newest one on this machine that has its libFuzzer
# runtime, otherwise the release's default clang (Debian 12: 14, Debian 13: 19). --version prints its major version, without it the compiler's path.
set -euo pipefail

installed=$(find /usr/lib -maxdepth 8 -path '/usr/lib/llvm-*/lib/clang/*' -name 'libclang_rt.fuzzer*.a' \
                2>/dev/null | sed -n 's|^/usr/lib/llvm-\([0-9]*\)/.*|\1|p' | sort -n | tail -1)
version=$installed
if [ -n "$version" ] && [ ! -x "/usr/bin/clang++-$version" ]; then
    version=
fi
if [ -z "$version" ]; then
    offered() { apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9]*\)$/\1/p' | head -1 || true; }
    version=$(offered)
    if [ -z "$version" ]; then   # a new system has no package lists yet
        if [ "$(id -u)" -eq 0 ]; then apt-get update -qq; else sudo apt-get update -qq; fi
        version=$(offered)
    fi
fi
[ -n "$version" ] || { echo "clang.sh: no clang with libFuzzer found or offered" >&2; exit 1; }
if [ "${1:-}" = "--version" ]; then
    echo "$version"
else
    echo "/usr/bin/clang++-$version"
fi
