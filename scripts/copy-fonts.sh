#!/usr/bin/env bash
# Copies the embedded type faces from Debian's font packages into ui/fonts/, with their licences.
# DejaVu Sans stands in for Verdana, Liberation Sans for MS Sans Serif.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! dpkg -s fonts-dejavu-core fonts-liberation2 >/dev/null 2>&1; then
    apt-get install -y -qq fonts-dejavu-core fonts-liberation2 >/dev/null
fi
dest=ui/fonts
mkdir -p "$dest"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$dest/"
for face in Regular Bold BoldItalic; do
    cp "/usr/share/fonts/truetype/liberation2/LiberationSans-$face.ttf" "$dest/"
done
cp /usr/share/doc/fonts-dejavu-core/copyright "$dest/LICENSE-DejaVu.txt"
cp /usr/share/doc/fonts-liberation2/copyright "$dest/LICENSE-Liberation.txt"
