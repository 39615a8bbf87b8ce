#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the TOP TEN files: builds the libFuzzer target (clang, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs it for SECONDS (default 60) on the seed corpus. Inputs that
# reach new code are kept in build/fuzz/corpus; an input that breaks a rule or crashes is saved as
# build/fuzz/crash-* and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

bash scripts/install-deps.sh --fuzz
cmake -S tests/fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER="$(bash scripts/clang.sh)" >/dev/null
cmake --build build/fuzz
mkdir -p build/fuzz/corpus

# Every save is flushed to the disk; a folder in memory keeps the disk's speed out of the run.
scratch=/dev/shm
[ -d "$scratch" ] && [ -w "$scratch" ] || scratch=${TMPDIR:-/tmp}
# AddressSanitizer's defaults (a 256 MB quarantine of freed memory, 30 frames kept of every
# allocation) let memory grow by about 1.4 MB per thousand inputs, so that libFuzzer's 2 GB limit
# would end a long run; with these a minute stays near 150 MB and a million inputs under 600 MB,
# and a use after free within recent inputs is still caught.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=32:malloc_context_size=8}
TMPDIR=$scratch build/fuzz/hsc_fuzz -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/ build/fuzz/corpus tests/fuzz/corpus
