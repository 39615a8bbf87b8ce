#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a Windows icon (.ico) from raw RGBA pixels, at a chosen colour depth.

ImageMagick picks the depth of an icon by itself (32-bit whenever there is alpha), so the
16-colour and 24-bit icons are written here instead, with the classic AND mask for transparency.

usage: make-ico.py OUT.ico BPP WIDTHxHEIGHT:FILE.rgba [WIDTHxHEIGHT:FILE.rgba ...]

BPP is 4 (16 colours; the input must hold at most 15 opaque colours, index 0 stays black for the
transparent pixels), 24 or 32. A pixel with alpha below 128 is transparent.
"""
import struct
import sys


def row_pad(n):
    return (4 - n % 4) % 4


def and_mask(width, height, px):
    out = bytearray()
    for y in range(height - 1, -1, -1):
        bits = bytearray((width + 7) // 8)
        for x in range(width):
            if px[y * width + x][3] < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        out += bits + bytes(row_pad(len(bits)))
    return bytes(out)


def image_entry(bpp, width, height, raw):
    px = [tuple(raw[i:i + 4]) for i in range(0, len(raw), 4)]
    if len(px) != width * height:
        sys.exit(f"make-ico: {width}x{height} needs {width * height * 4} bytes, got {len(raw)}")
    palette = []
    if bpp == 4:
        palette = [(0, 0, 0)]
        for r, g, b, a in px:
            if a >= 128 and (r, g, b) not in palette:
                palette.append((r, g, b))
        if len(palette) > 16:
            sys.exit(f"make-ico: {len(palette) - 1} opaque colours, at most 15 fit beside black")
        palette += [(0, 0, 0)] * (16 - len(palette))
    xor = bytearray()
    for y in range(height - 1, -1, -1):  # bottom-up, as in a BMP
        row = bytearray()
        line = px[y * width:(y + 1) * width]
        if bpp == 4:
            idx = [palette.index(p[:3]) if p[3] >= 128 else 0 for p in line]
            idx += [0] * (len(idx) % 2)
            row += bytes((idx[i] << 4) | idx[i + 1] for i in range(0, len(idx), 2))
        elif bpp == 24:
            for r, g, b, a in line:
                row += bytes((b, g, r) if a >= 128 else (0, 0, 0))
        else:
            for r, g, b, a in line:
                row += bytes((b, g, r, a))
        xor += row + bytes(row_pad(len(row)))
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, bpp, 0,
                         len(xor) + len(and_mask(width, height, px)), 0, 0,
                         16 if bpp == 4 else 0, 0)
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    return header + pal + bytes(xor) + and_mask(width, height, px)


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    out, bpp, images = argv[1], int(argv[2]), argv[3:]
    if bpp not in (4, 24, 32):
        sys.exit("make-ico: BPP must be 4, 24 or 32")
    entries = []
    for image in images:
        size, path = image.split(":", 1)
        width, height = (int(v) for v in size.split("x"))
        with open(path, "rb") as f:
            entries.append((width, height, image_entry(bpp, width, height, f.read())))
    data = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for width, height, blob in entries:
        data += struct.pack("<BBBBHHII", width % 256, height % 256, 16 if bpp == 4 else 0, 0,
                            1, bpp, len(blob), offset)
        offset += len(blob)
    for _, _, blob in entries:
        data += blob
    with open(out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main(sys.argv)
