#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every check that CI makes, on this machine (Debian 12 or 13): every file states its licence and
# keeps the code's layout (.clang-format, judged by clang-format 19 on both releases) and its
# layers; the README's
# test command; the game on real desktops; two whole games with the screen reader Orca, checked from
# what it says; the package; the whole suite again under the sanitizers; a minute of fuzzing the
# TOP TEN files. --quick leaves out the sanitizers and the fuzzing; --setup-only installs what
# the checks need and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
quick=no
case "${1:-}" in
    --setup-only)
        bash scripts/install-deps.sh --lint --desktop --screen-reader --package --fuzz
        exit 0 ;;
    --quick) quick=yes ;;
esac
bash scripts/install-deps.sh --lint
reuse lint
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-19 --dry-run -Werror
bash scripts/check-layers.sh   # no #include reaches up a layer (see the script for the layers)
bash scripts/test.sh
bash scripts/desktop-test.sh
bash scripts/screen-reader-check.sh
bash scripts/package.sh
[ "$quick" = yes ] && exit 0
bash scripts/sanitize.sh
bash scripts/fuzz.sh 60
