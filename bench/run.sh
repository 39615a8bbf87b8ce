#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every benchmark: the rules, the computer's strengths and a card click (headless),
# then start-up of the game against a bare Qt window on a virtual screen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --bench
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
bin=build/bench/bin
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
echo "== rules"
QT_QPA_PLATFORM=offscreen "$bin/bench_rules" | grep -E "^(RESULT|PASS|FAIL)|msecs|per iteration" 
echo "== the computer's strengths against simulated persons"
"$bin/computer_strength"
echo "== card click and repaint"
QT_QPA_PLATFORM=offscreen "$bin/bench_window" 2>/dev/null | grep -E "^(RESULT|PASS|FAIL)|msecs|per iteration"
echo "== start-up (Xvfb)"
xvfb-run -a -s "-screen 0 1280x1024x24" "$bin/startup_runner" "$bin/startup_game" "$bin/startup_bare" "${RUNS:-15}"
echo "== as a player sees it, from outside: start-up, CPU while the clock runs, card clicks (Xvfb)"
python3 bench/outside.py "$bin" "${RUNS:-20}" "${CLOCK_SECONDS:-30}"
