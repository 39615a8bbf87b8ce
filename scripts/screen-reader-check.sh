#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a single-player game to its TOP TEN entry and a two-player game to its result window with
# the screen reader Orca, by keys alone, and checks from what Orca says that every turned card,
# pair, miss turned back, change of turn and end of game is heard (scripts/screen-reader-check.py).
# Installs what it needs, builds the game and runs the desktop as an ordinary user on a virtual
# screen of its own. The optional argument is a build folder that already holds the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --screen-reader
# Orca speaks German in a German locale.
if ! locale -a | grep -qx 'de_DE.utf8'; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
build=${1:-}
if [ -z "$build" ]; then
    cmake --preset dev >/dev/null
    cmake --build --preset dev --target parilo parilo_sound parilo_sounds
    build=build/dev
fi

# One check at a time on a machine: Orca does not start while another Orca of its user runs.
lock=/tmp/parilo-screen-reader-check.lock
[ -e "$lock" ] || : >"$lock"
exec 9<"$lock"
flock 9

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game from the build folder keeps its TOP TEN lists beside itself: a copy starts with none.
mkdir "$work/game" "$work/home" "$work/run"
cp "$build"/bin/{parilo,parilo_sound.so,*.WAV} "$work/game/"
cp scripts/screen-reader-check.py "$work/"
chmod 700 "$work/run"
# Orca and its sound server are meant for a user's session, not for root.
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$work"
    as_user=(runuser -u nobody --)
else
    as_user=()
fi
status=0
"${as_user[@]}" env HOME="$work/home" XDG_RUNTIME_DIR="$work/run" \
    dbus-run-session -- python3 "$work/screen-reader-check.py" "$work/game" "$work" || status=$?
# KEEP_ORCA_LOG=FILE keeps Orca's debug file.
if [ -n "${KEEP_ORCA_LOG:-}" ]; then
    cp "$work/orca.log" "$KEEP_ORCA_LOG"
fi
exit "$status"
