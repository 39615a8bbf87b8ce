#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the embedded type faces in ui/fonts/ from Debian's font packages.
# DejaVu Sans Bold stands in for Verdana, Liberation Sans for MS Sans Serif. Each is cut down to
# the characters of Windows-1252, the only ones the game's texts and stored names use (other
# characters fall back to the system's fonts), which makes them quick to load at start-up. The
# cut-down faces are renamed, as the fonts' licences ask of modified versions.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --fonts

dest=ui/fonts
rm -f "$dest"/*.ttf
mkdir -p "$dest"
# Printable ASCII, Latin-1, and the extra characters of Windows-1252.
unicodes="U+0020-007E,U+00A0-00FF,U+20AC,U+201A,U+0192,U+201E,U+2026,U+2020,U+2021,U+02C6,\
U+2030,U+0160,U+2039,U+0152,U+017D,U+2018,U+2019,U+201C,U+201D,U+2022,U+2013,U+2014,U+02DC,\
U+2122,U+0161,U+203A,U+0153,U+017E,U+0178"

subset() { # source target family
    pyftsubset "$1" --unicodes="$unicodes" --layout-features='*' --output-file="$2"
    /usr/bin/python3 - "$2" "$3" <<'PY'
import sys
from fontTools.ttLib import TTFont
path, family = sys.argv[1], sys.argv[2]
font = TTFont(path, recalcTimestamp=False)
names = font["name"]
style = names.getDebugName(2)
full = family if style in ("Regular", "Book") else f"{family} {style}"
for record in list(names.names):
    if record.nameID in (16, 17, 21, 22):
        names.removeNames(nameID=record.nameID)
for name_id, text in ((1, family), (3, f"{full}; subset"), (4, full),
                      (6, full.replace(" ", ""))):
    names.setName(text, name_id, 3, 1, 0x409)
    names.setName(text, name_id, 1, 0, 0)
font.save(path)
PY
}

subset /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$dest/PariloWide-Bold.ttf" "Parilo Wide"
for face in Regular Bold BoldItalic; do
    subset "/usr/share/fonts/truetype/liberation2/LiberationSans-$face.ttf" \
        "$dest/PariloSans-$face.ttf" "Parilo Sans"
done
cp /usr/share/doc/fonts-dejavu-core/copyright "$dest/LICENSE-DejaVu.txt"
cp /usr/share/doc/fonts-liberation2/copyright "$dest/LICENSE-Liberation.txt"
