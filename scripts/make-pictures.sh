#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates every picture under pictures/res, and the desktop icons under pictures/icons, from
# Twemoji artwork (CC-BY 4.0, npm package @twemoji/svg) and from drawing commands. The results are
# committed, so a build needs none of these tools: rsvg-convert (librsvg2-bin), ImageMagick 6,
# python3 and npm.
#
#   scripts/make-pictures.sh              fetches the artwork with npm into a temporary folder
#   TWEMOJI_SVG=/path/to/svg scripts/...  uses an unpacked copy of the package's SVG files
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
res=$root/pictures/res
im=/usr/bin/convert # the real ImageMagick, even where another "convert" comes first on PATH
[ -x "$im" ] || im=convert
identify=${im%convert}identify
for tool in rsvg-convert python3; do
    command -v "$tool" >/dev/null || { echo "make-pictures: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

twemoji_version=15.0.0
if [ -n "${TWEMOJI_SVG:-}" ]; then
    svg=$TWEMOJI_SVG
else
    (cd "$work" && npm pack --silent "@twemoji/svg@$twemoji_version" >/dev/null &&
        tar xzf twemoji-svg-"$twemoji_version".tgz)
    svg=$work/package
fi

# The colour that fills the corners of cards without transparency: the tile's mean colour, so
# that every card looks rounded on the background.
corner='#FBE1C3'

# A darker shade of a #RRGGBB colour, for a card's edge.
darken() {
    local c=${1#\#}
    printf '#%02X%02X%02X' $((16#${c:0:2} * 62 / 100)) $((16#${c:2:2} * 62 / 100)) \
        $((16#${c:4:2} * 62 / 100))
}

# emoji_svg CODE X Y SIZE [EXTRA-ATTRIBUTES]: one Twemoji picture as a nested SVG element.
emoji_svg() {
    local file=$svg/$1.svg
    [ -f "$file" ] || { echo "make-pictures: no artwork $1" >&2; exit 1; }
    sed -e "0,/<svg /s//<svg x=\"$2\" y=\"$3\" width=\"$4\" height=\"$4\" ${5:-}/" "$file"
}

# card_svg CODE BACKGROUND [mirror]: a card of 360 x 480 design units with the emoji centred on
# a light background. Rendered at any size with the aspect ignored, it is drawn squeezed, so that
# stretched to the card's 45 x 60 it shows the emoji round again.
card_svg() {
    local code=$1 bg=$2 inner
    inner=$(emoji_svg "$code" 0 0 36)
    if [ "${3:-}" = mirror ]; then
        inner="<g transform=\"translate(36 0) scale(-1 1)\">$inner</g>"
    fi
    cat <<EOF
<svg xmlns="http://www.w3.org/2000/svg" width="360" height="480" viewBox="0 0 360 480"
     preserveAspectRatio="none">
  <rect x="6" y="6" width="348" height="468" rx="44" ry="44" fill="$bg"
        stroke="$(darken "$bg")" stroke-width="12"/>
  <rect x="26" y="26" width="308" height="428" rx="30" ry="30" fill="#FFFFFF"
        fill-opacity="0.35"/>
  <svg x="28" y="88" width="304" height="304" viewBox="0 0 36 36">$inner</svg>
</svg>
EOF
}

# render SVG-FILE W H PNG: rasterises at exactly W x H pixels.
render() { rsvg-convert -w "$2" -h "$3" "$1" -o "$4"; }

# Transparency in a GIF is a single colour: half-covered edge pixels become opaque.
gif_transparent() {
    "$im" "$1" -channel A -threshold 50% +channel +dither -colors 255 "$2"
}
gif_opaque() {
    "$im" "$1" -background "$corner" -alpha remove -alpha off +dither -colors 256 "$2"
}
# jpeg PNG OUT None|Plane: baseline or progressive, full chroma so colour edges stay sharp.
jpeg() {
    "$im" "$1" -background "$corner" -alpha remove -alpha off -strip -quality 92 \
        -sampling-factor 1x1 -interlace "$3" "$2"
}
# ico BPP OUT PNG...: each PNG becomes one image of the icon.
ico() {
    local bpp=$1 out=$2 specs=() png size
    shift 2
    for png in "$@"; do
        size=$("$identify" -format '%wx%h' "$png")
        "$im" "$png" -depth 8 rgba:"$png.rgba"
        specs+=("$size:$png.rgba")
    done
    python3 "$root/scripts/make-ico.py" "$out" "$bpp" "${specs[@]}"
}
# Reduces a picture to 15 flat colours (plus transparency) for a 16-colour icon.
sixteen_colours() {
    "$im" "$1" -channel A -threshold 50% +channel \
        \( +clone -alpha extract \) \
        \( -clone 0 -background "$corner" -alpha remove -alpha off +dither -colors 15 \) \
        -delete 0 +swap -alpha off -compose CopyOpacity -composite "$2"
}

rm -rf "$res"
mkdir -p "$res/faces"

# --- The 42 faces -------------------------------------------------------------------------------
# index subject artwork background format size flags
#   format: gif, jpg or ico; flags: t = transparent corners (GIF), a = a second frame (GIF, never
#   shown), p = progressive (JPEG)
faces='
00 elephant   1f418 #FFF1A8 gif 90x120  t
01 apple      1f34e #D3F3C6 jpg 90x120  -
02 giraffe    1f992 #C9E4FF gif 216x238 t
03 frog       1f438 #FFD3DE gif 90x120  a
04 rocket     1f680 #E2D8FF jpg 90x120  p
05 penguin    1f427 #BFEFEA gif 90x120  t
06 banana     1f34c #DCCBF6 gif 60x80   -
07 octopus    1f419 #E8F6BC jpg 120x160 p
08 ladybug    1f41e #CDEFC2 gif 90x120  t
09 sailboat   26f5  #FFE0C2 jpg 90x120  -
10 grapes     1f347 #FFF0B8 gif 90x120  -
11 pig        1f437 #C6ECE0 gif 45x60   t
12 rainbow    1f308 #DDEEFF ico 48x48   -
13 bee        1f41d #C8DEFF gif 90x120  ta
14 watermelon 1f349 #FFEBD0 jpg 150x200 -
15 firetruck  1f692 #CDEFF6 gif 90x120  -
16 panda      1f43c #FFD8E4 jpg 90x120  p
17 orange     1f34a #D3F0FF ico 32x32   -
18 whale      1f433 #FFF3B8 gif 178x238 t
19 carrot     1f955 #D6ECFF gif 90x120  -
20 butterfly  1f98b #FFF2C4 jpg 90x120  -
21 owl        1f989 #D2F1D6 gif 75x100  t
22 airplane   2708  #FFE3D0 gif 90x120  t
23 zebra      1f993 #FFE8A8 jpg 105x140 p
24 pear       1f350 #F8D4EC gif 90x120  -
25 sunflower  1f33b #CCE2FF ico 64x64   -
26 snail      1f40c #E0F4C8 gif 100x100 t
27 icecream   1f366 #D9D2FF jpg 90x120  p
28 train      1f682 #FFE9C0 gif 135x180 -
29 dog        1f436 #D0F0E8 gif 90x120  t
30 chicken    1f414 #BFE3B0 jpg 64x85   -
31 cake       1f382 #E4F3C2 gif 90x120  -
32 helicopter 1f681 #E7D6FF jpg 90x120  -
33 cat        1f431 #C8E8D0 gif 165x220 t
34 dinosaur   1f995 #FFE0EA gif 40x54   -
35 clock      23f0  #E2F0FF jpg 200x200 p
36 gift       1f381 #F0E0FF gif 90x120  t
37 house      1f3e0 #D4F0FA gif 128x171 -
38 teddy      1f9f8 #DDF2C8 jpg 90x120  -
39 umbrella   2602  #FFF0C8 gif 81x108  t
40 snowflake  2744  #FFE4D6 ico 96x96   -
41 pineapple  1f34d #D8DEFF gif 90x120  -
'
while read -r idx name code bg format size flags; do
    [ -n "$idx" ] || continue
    w=${size%x*} h=${size#*x}
    card_svg "$code" "$bg" >"$work/card.svg"
    render "$work/card.svg" "$w" "$h" "$work/card.png"
    out=$res/faces/$idx-$name.$format
    case $format in
    gif)
        if [[ $flags == *t* ]]; then gif_transparent "$work/card.png" "$work/f1.gif"
        else gif_opaque "$work/card.png" "$work/f1.gif"; fi
        if [[ $flags == *a* ]]; then
            # The second frame shows the emoji mirrored on a white card: easy to tell apart.
            card_svg "$code" '#FFFFFF' mirror >"$work/card2.svg"
            render "$work/card2.svg" "$w" "$h" "$work/card2.png"
            gif_opaque "$work/card2.png" "$work/f2.gif"
            "$im" -delay 80 "$work/f1.gif" -delay 80 "$work/f2.gif" -loop 0 "$out"
        else
            cp "$work/f1.gif" "$out"
        fi
        ;;
    jpg) jpeg "$work/card.png" "$out" "$([[ $flags == *p* ]] && echo Plane || echo None)" ;;
    ico) ico 32 "$out" "$work/card.png" ;;
    esac
done <<<"$faces"

# --- Card back: 45 x 60, drawn pixel by pixel so the lattice stays crisp ------------------------
python3 - "$work/back.rgba" <<'EOF'
import sys
W, H, R = 45, 60, 5.5
navy, white, blue, light, gold = (26, 38, 92), (255, 255, 255), (44, 86, 196), (104, 146, 236), (255, 200, 40)
def inside(x, y, inset):
    # Is the pixel centre inside the rounded rectangle shrunk by inset pixels? The corner radius
    # shrinks with the inset, so the frame lines keep their width around the corners.
    r = max(R - inset, 1.5)
    qx = abs(x + 0.5 - W / 2) - (W / 2 - inset - r)
    qy = abs(y + 0.5 - H / 2) - (H / 2 - inset - r)
    return (max(qx, 0) ** 2 + max(qy, 0) ** 2) ** 0.5 - r <= 0 and max(qx, qy) <= r
out = bytearray()
for y in range(H):
    for x in range(W):
        if not inside(x, y, 0):
            out += bytes((0, 0, 0, 0)); continue
        if not inside(x, y, 1):
            c = navy
        elif not inside(x, y, 3):
            c = white
        elif not inside(x, y, 4):
            c = navy
        else:
            dx, dy = x - (W - 1) / 2, y - (H - 1) / 2
            ring = (dx / 10.5) ** 2 + (dy / 13.5) ** 2
            if ring <= 1.0:
                # Centre medallion: a white oval with a gold diamond.
                c = gold if abs(dx) / 5 + abs(dy) / 8 <= 1 else white
            elif ring <= 1.45:
                c = navy
            else:
                # Diamond lattice: lines of a lighter blue every 6 pixels in both diagonals.
                c = light if (x + y) % 6 == 0 or (x - y) % 6 == 0 else blue
        out += bytes(c) + b"\xff"
open(sys.argv[1], "wb").write(out)
EOF
"$im" -size 45x60 -depth 8 rgba:"$work/back.rgba" "$work/back.png"
gif_transparent "$work/back.png" "$res/back.gif"

# --- Background tile: 272 x 359, seamless ---------------------------------------------------------
# Blurring random noise with the picture wrapped around itself (virtual pixels "tile") leaves no
# seam at the borders. Two scales, soft clouds and a faint grain, mapped to light warm tones.
"$im" -seed 7 -size 272x359 xc: +noise Random -colorspace Gray -virtual-pixel tile \
    -blur 0x22 -auto-level "$work/clouds.png"
"$im" -seed 11 -size 272x359 xc: +noise Random -colorspace Gray -virtual-pixel tile \
    -blur 0x1.2 -auto-level "$work/grain.png"
"$im" "$work/clouds.png" "$work/grain.png" -compose blend -define compose:args=88,12 -composite \
    -auto-level -colorspace sRGB -type TrueColor +level-colors '#F6D2AC,#FFF0DE' -strip -quality 90 -sampling-factor 1x1 \
    -interlace None "$res/tile.jpg"

# --- Icons ----------------------------------------------------------------------------------------
# icon_svg OUT ELEMENTS...: a 36 x 36 design unit canvas holding the given SVG elements.
icon_svg() {
    local out=$1
    shift
    { echo '<svg xmlns="http://www.w3.org/2000/svg" width="36" height="36" viewBox="0 0 36 36">'
      printf '%s\n' "$@"
      echo '</svg>'; } >"$out"
}
# fit_icon SVG SIZE PNG: the drawing trimmed to what it covers and centred with a pixel to spare,
# so no part of it is cut off at the icon's edge.
fit_icon() {
    render "$1" 512 512 "$work/fit.png"
    "$im" "$work/fit.png" -trim +repage -resize "$(($2 - 2))x$(($2 - 2))" -background none \
        -gravity center -extent "$2x$2" "$3"
}
sixteen_icon() { # sixteen_icon OUT.ico SVG
    fit_icon "$2" 32 "$work/icon.png"
    sixteen_colours "$work/icon.png" "$work/icon16.png"
    ico 4 "$1" "$work/icon16.png"
}

icon_svg "$work/on.svg" "$(emoji_svg 1f50a 0 0 36)"
sixteen_icon "$res/sound-on.ico" "$work/on.svg"
icon_svg "$work/off.svg" "$(emoji_svg 1f507 0 0 36)"
sixteen_icon "$res/sound-off.ico" "$work/off.svg"
icon_svg "$work/smiley.svg" "$(emoji_svg 1f60a 0 0 36)"
sixteen_icon "$res/smiley.ico" "$work/smiley.svg"
# A red car under a chequered flag.
icon_svg "$work/dialog.svg" "$(emoji_svg 1f3c1 9 -1 21)" "$(emoji_svg 1f697 0 5 36)"
sixteen_icon "$res/dialog.ico" "$work/dialog.svg"

# Application icon: a pair of cards on a green card table, one face down behind, one face up in
# front. It fills its square: Qt ignores the transparency mask of a 24-bit icon.
small_card() { # small_card X Y ANGLE CONTENT
    echo "<g transform=\"translate($1 $2) rotate($3 7 9.5)\">$4</g>"
}
back_face='<rect x="0" y="0" width="14" height="19" rx="2" fill="#2C56C4" stroke="#1A265C" stroke-width="1"/>
<rect x="2" y="2" width="10" height="15" rx="1" fill="none" stroke="#FFFFFF" stroke-width="0.8"/>
<path d="M7 6 L9.5 9.5 L7 13 L4.5 9.5 Z" fill="#FFC828"/>'
front_face="<rect x=\"0\" y=\"0\" width=\"14\" height=\"19\" rx=\"2\" fill=\"#FFF1A8\" stroke=\"#9E9568\" stroke-width=\"1\"/>
$(emoji_svg 1f418 1 4 12)"
icon_svg "$work/app.svg" \
    "<g transform=\"scale(1.5)\">$(small_card 1.4 2.2 -12 "$back_face")$(small_card 8.6 2.2 10 "$front_face")</g>"
for s in 32 64; do
    fit_icon "$work/app.svg" $((s * 7 / 8)) "$work/cards.png"
    "$im" -size "${s}x$s" radial-gradient:'#4DB07A-#1E6A42' "$work/cards.png" -gravity center \
        -composite -alpha off "$work/app$s.png"
done
ico 24 "$res/app.ico" "$work/app32.png"
"$im" "$work/app64.png" -strip -define png:exclude-chunks=date,time "$res/app-64.png"

# Desktop icons: the same pair of cards without the table, on a transparent background, at every
# hicolor size and as one self-contained SVG for the scalable folder.
icons=$root/pictures/icons
rm -rf "$icons"
mkdir -p "$icons"
# The cards reach past the 36-unit square at its corners: the icon's view box is the square around
# the whole drawing, found by rendering it on a wider canvas at 10 pixels a unit.
sed -e 's/width="36" height="36" viewBox="0 0 36 36"/width="480" height="480" viewBox="-6 -6 48 48"/' \
    "$work/app.svg" >"$work/wide.svg"
render "$work/wide.svg" 480 480 "$work/wide.png"
view_box=$("$im" "$work/wide.png" -format '%@' info: | tr 'x+' '  ' | awk '{
    side = ($1 > $2 ? $1 : $2) / 10 + 0.2
    printf "%.2f %.2f %.2f %.2f", $3 / 10 - 6 + $1 / 20 - side / 2, $4 / 10 - 6 + $2 / 20 - side / 2,
        side, side }')
{ echo '<?xml version="1.0" encoding="UTF-8"?>'
  sed -e "s/width=\"36\" height=\"36\" viewBox=\"0 0 36 36\"/width=\"256\" height=\"256\" viewBox=\"$view_box\"/" \
      "$work/app.svg"; } >"$icons/parilo.svg"
for s in 16 22 24 32 48 64 128 256; do
    fit_icon "$icons/parilo.svg" "$s" "$work/icon$s.png"
    "$im" "$work/icon$s.png" -strip -define png:exclude-chunks=date,time \
        "PNG32:$icons/parilo-$s.png"
done

# About picture: 90 x 118, two matching cards face up and one face down on the warm background.
cat >"$work/about.svg" <<EOF
<svg xmlns="http://www.w3.org/2000/svg" width="360" height="472" viewBox="0 0 36 47.2">
  <rect width="36" height="47.2" fill="#FFE0C0"/>
  <circle cx="18" cy="22" r="16" fill="#FFF0DC"/>
  <g transform="translate(3 21) rotate(-14 7 9.5)">$back_face</g>
  <g transform="translate(19 20) rotate(12 7 9.5)">$front_face</g>
  <g transform="translate(11 5) rotate(-2 7 9.5)">$front_face</g>
</svg>
EOF
render "$work/about.svg" 90 118 "$work/about.png"
jpeg "$work/about.png" "$res/about.jpg" None

echo "make-pictures: wrote $(find "$res" -type f | wc -l) files to ${res#"$root"/}" \
    "and $(find "$icons" -type f | wc -l) to ${icons#"$root"/}"
