#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on real desktops (tests/desktop/tst_desktop.cpp): its windows under a window manager on
# a private virtual X server, its start in headless Wayland sessions with and without XWayland, and
# its stream on a private sound server. Installs what is missing, builds, and runs the test under
# metacity, or under the window manager named in WM (WM=openbox); arguments go to the test (names
# of test functions, QtTest options). Ends only what it started.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --desktop
cmake --preset dev >/dev/null
cmake --build --preset dev --target tst_desktop

work=$(mktemp -d)
started=()
finish() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# Polls for up to ten seconds until the command succeeds.
await() {
    for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    echo "desktop-test: gave up waiting for: $*" >&2
    return 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
started+=($!)
await test -s "$work/display"
export DISPLAY=":$(head -n 1 "$work/display")"
"${WM:-metacity}" >"$work/wm.log" 2>&1 &
started+=($!)
await sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb build/dev/bin/tst_desktop "$@"
