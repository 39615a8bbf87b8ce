#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on an #include "dir/..." of the game's own that reaches up a layer, and prints each such
# line as FILE:LINE: TEXT. The layers, from the bottom:
#   platform, pictures, sounds  nothing of ours (the thin layer over the system, the compiled-in
#                               pictures, the cues)
#   game                        the rules; the platform's interfaces (random source, sound player)
#   highscore                   the records; the game's values (level, player name) and platform
#   ui                          the windows; everything above
#   app                         the program; everything
# tests/ and bench/ may include anything.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
    [platform]="platform"
    [pictures]="pictures"
    [sounds]="sounds"
    [game]="game platform"
    [highscore]="highscore game platform"
    [ui]="ui highscore game platform pictures sounds"
    [app]="app ui highscore game platform pictures sounds"
)

status=0
while IFS= read -r -d '' file; do
    layer=${file%%/*}
    [[ -v "allowed[$layer]" ]] || continue
    while IFS= read -r hit; do
        target=$(sed -E 's/^[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$hit")
        [[ -v "allowed[$target]" ]] || continue # not one of the layers: a generated or outside file
        if [[ " ${allowed[$layer]} " != *" $target "* ]]; then
            echo "$file:$hit  ($layer may not include $target)"
            status=1
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$file" || true)
done < <(git ls-files -z -- '*.cpp' '*.h' '*.h.in' '*.c')
exit $status
