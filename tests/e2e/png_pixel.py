#!/usr/bin/env python3
"""Prints the mean colour "r g b" of a small square of a screenshot.

usage: png_pixel.py <file.png> <x> <y> [half size, default 3]
       png_pixel.py --ink <file.png> <x0> <y0> <x1> <y1>
The second form prints the first and last column of the rectangle that
holds dark ink (text on a light note), or "none": how wide a line of text
came out.

Reads 8-bit RGB or RGBA PNGs without interlacing, as the game's F2
screenshots are, with the standard library only.
"""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG: " + path)
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError("only 8-bit RGB(A) PNGs without interlacing")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def ink_columns(path, x0, y0, x1, y1):
    width, height, channels, rows = read_png(path)
    columns = []
    for xx in range(max(0, x0), min(width, x1 + 1)):
        for yy in range(max(0, y0), min(height, y1 + 1)):
            r, g, b = rows[yy][xx * channels:xx * channels + 3]
            if 299 * r + 587 * g + 114 * b < 90 * 1000:
                columns.append(xx)
                break
    print(f"{columns[0]} {columns[-1]}" if columns else "none")


def main():
    if sys.argv[1] == "--ink":
        ink_columns(sys.argv[2], *(int(v) for v in sys.argv[3:7]))
        return
    path, x, y = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    half = int(sys.argv[4]) if len(sys.argv) > 4 else 3
    width, height, channels, rows = read_png(path)
    total, count = [0, 0, 0], 0
    for yy in range(max(0, y - half), min(height, y + half + 1)):
        for xx in range(max(0, x - half), min(width, x + half + 1)):
            for k in range(3):
                total[k] += rows[yy][xx * channels + k]
            count += 1
    print(" ".join(str(t // max(count, 1)) for t in total))


if __name__ == "__main__":
    main()
