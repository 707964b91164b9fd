#!/usr/bin/env python3
"""Draws the program's skin bitmaps and icon from skin_table.txt into the build folder.

Writes, into the output folder: one .bmp (24 bits, bottom-up) per bitmap block, one .ico per
icon block, SkinResources.rc (the resource statements for them, by the ids of resource.h) and
SkinProbes.h (the probe colours, for the tests). Fails, naming the line, when the table is
malformed, a probe does not find its colour, or two probes share one.
"""
import os
import struct
import sys


class TableError(Exception):
    pass


def colour(text, where):
    if len(text) != 7 or text[0] != '#':
        raise TableError(f"{where}: colour '{text}' is not #RRGGBB")
    try:
        value = int(text[1:], 16)
    except ValueError:
        raise TableError(f"{where}: colour '{text}' is not #RRGGBB") from None
    return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)


def coordinate(text, extent, where):
    """A pixel coordinate, or a percentage of the picture's extent ('25%')."""
    try:
        if text.endswith('%'):
            return int(extent * int(text[:-1]) / 100)
        return int(text)
    except ValueError:
        raise TableError(f"{where}: '{text}' is not a coordinate") from None


class Picture:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [[(0, 0, 0)] * width for _ in range(height)]

    def rect(self, rgb, x0, y0, x1, y1):
        for y in range(max(0, y0), min(self.height, y1)):
            row = self.pixels[y]
            for x in range(max(0, x0), min(self.width, x1)):
                row[x] = rgb

    def vgradient(self, top, bottom, x0, y0, x1, y1):
        span = max(1, y1 - y0 - 1)
        for y in range(max(0, y0), min(self.height, y1)):
            t = (y - y0) / span
            rgb = tuple(int(round(a + (b - a) * t)) for a, b in zip(top, bottom))
            self.rect(rgb, x0, y, x1, y + 1)

    def border(self, rgb, width):
        w, h = self.width, self.height
        self.rect(rgb, 0, 0, w, width)
        self.rect(rgb, 0, h - width, w, h)
        self.rect(rgb, 0, 0, width, h)
        self.rect(rgb, w - width, 0, w, h)

    def glyph(self, name, rgb, x0, y0, x1, y1, where):
        w, h = x1 - x0, y1 - y0
        if name == 'cross':  # two diagonals, two pixels thick
            for i in range(min(w, h)):
                for dx in (0, 1):
                    self.rect(rgb, x0 + i + dx, y0 + i, x0 + i + dx + 1, y0 + i + 1)
                    self.rect(rgb, x1 - 1 - i - dx, y0 + i, x1 - i - dx, y0 + i + 1)
        elif name == 'bar':
            self.rect(rgb, x0, y0, x1, y1)
        elif name == 'arrow':  # a triangle pointing down, filling the box's width at the top
            for i in range(h):
                inset = int(i * w / (2 * h))
                self.rect(rgb, x0 + inset, y0 + i, x1 - inset, y0 + i + 1)
        elif name == 'letter-t':
            stem = max(1, w // 4)
            self.rect(rgb, x0, y0, x1, y0 + max(1, h // 5))
            self.rect(rgb, x0 + (w - stem) // 2, y0, x0 + (w - stem) // 2 + stem, y1)
        else:
            raise TableError(f"{where}: unknown glyph '{name}'")

    def at(self, x, y):
        return self.pixels[y][x]


def paint(picture, steps):
    """Applies the block's steps; returns its probes as (name, x, y, rgb, where)."""
    probes = []
    for where, words in steps:
        kind, args = words[0], words[1:]
        w, h = picture.width, picture.height

        def box(values):
            if len(values) != 4:
                raise TableError(f"{where}: '{kind}' wants x0 y0 x1 y1")
            return (coordinate(values[0], w, where), coordinate(values[1], h, where),
                    coordinate(values[2], w, where), coordinate(values[3], h, where))

        if kind == 'fill' and len(args) == 1:
            picture.rect(colour(args[0], where), 0, 0, w, h)
        elif kind == 'vgradient' and len(args) in (2, 6):
            area = box(args[2:]) if len(args) == 6 else (0, 0, w, h)
            picture.vgradient(colour(args[0], where), colour(args[1], where), *area)
        elif kind == 'rect' and len(args) == 5:
            picture.rect(colour(args[0], where), *box(args[1:]))
        elif kind == 'border' and len(args) in (1, 2):
            picture.border(colour(args[0], where), int(args[1]) if len(args) == 2 else 1)
        elif kind == 'glyph' and len(args) == 6:
            picture.glyph(args[0], colour(args[1], where), *box(args[2:]), where)
        elif kind == 'probe' and len(args) == 4:
            x, y = coordinate(args[1], w, where), coordinate(args[2], h, where)
            if not (0 <= x < w and 0 <= y < h):
                raise TableError(f"{where}: probe ({x}, {y}) lies outside the picture")
            probes.append((args[0], x, y, colour(args[3], where), where))
        else:
            raise TableError(f"{where}: can't read step '{' '.join(words)}'")
    for name, x, y, rgb, where in probes:
        if picture.at(x, y) != rgb:
            found = '#%02X%02X%02X' % picture.at(x, y)
            raise TableError(f"{where}: probe {name} finds {found} at ({x}, {y})")
    return probes


def read_table(path):
    """The blocks of the table: dicts with kind, id, file, sizes, steps and the line."""
    blocks = []
    with open(path, encoding='utf-8') as table:
        for number, line in enumerate(table, 1):
            where = f"{os.path.basename(path)}:{number}"
            # '#' also starts colours: only a line that begins with it is a comment.
            if line.lstrip().startswith('#') or not line.strip():
                continue
            words = line.split()
            if words[0] in ('bitmap', 'icon'):
                if len(words) != 4:
                    raise TableError(f"{where}: '{words[0]}' wants an id, a file and a size")
                if words[0] == 'bitmap':
                    try:
                        width, height = (int(v) for v in words[3].split('x'))
                    except ValueError:
                        raise TableError(f"{where}: size '{words[3]}' is not WxH") from None
                    sizes = [(width, height)]
                else:
                    sizes = [(int(v), int(v)) for v in words[3].split(',')]
                blocks.append({'kind': words[0], 'id': words[1], 'file': words[2],
                               'sizes': sizes, 'steps': [], 'where': where})
            elif not blocks:
                raise TableError(f"{where}: a step before the first bitmap")
            else:
                blocks[-1]['steps'].append((where, words))
    return blocks


def bmp_bytes(picture):
    """A 24-bit bottom-up Windows bitmap file."""
    stride = (picture.width * 3 + 3) & ~3
    rows = []
    for y in reversed(range(picture.height)):
        row = bytearray()
        for r, g, b in picture.pixels[y]:
            row += bytes((b, g, r))
        row += bytes(stride - len(row))
        rows.append(bytes(row))
    data = b''.join(rows)
    header = struct.pack('<IiiHHIIiiII', 40, picture.width, picture.height, 1, 24, 0,
                         len(data), 2835, 2835, 0, 0)
    return struct.pack('<2sIHHI', b'BM', 14 + len(header) + len(data), 0, 0, 14 + 40) + header + data


def ico_bytes(pictures):
    """An icon file with one 32-bit image per picture, every pixel opaque."""
    images = []
    for picture in pictures:
        w, h = picture.width, picture.height
        xor = b''.join(bytes((b, g, r, 255)) for y in reversed(range(h))
                       for r, g, b in picture.pixels[y])
        mask_stride = ((w + 31) // 32) * 4
        header = struct.pack('<IiiHHIIiiII', 40, w, 2 * h, 1, 32, 0, len(xor), 0, 0, 0, 0)
        images.append((w, h, header + xor + bytes(mask_stride * h)))
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for w, h, data in images:
        out += struct.pack('<BBBBHHII', w % 256, h % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b''.join(data for _, _, data in images)


def write(path, data):
    mode = 'wb' if isinstance(data, bytes) else 'w'
    with open(path, mode) as f:
        f.write(data)


def main(argv):
    if len(argv) != 3:
        print("usage: make_skin.py <table> <output folder>", file=sys.stderr)
        return 2
    table, out = argv[1], argv[2]
    os.makedirs(out, exist_ok=True)
    try:
        blocks = read_table(table)
        rc_lines = ['// Generated by make_skin.py from skin_table.txt: do not edit.',
                    '#include "resource.h"', '']
        probe_lines = []
        seen = {}
        for block in blocks:
            pictures = []
            for width, height in block['sizes']:
                picture = Picture(width, height)
                probes = paint(picture, block['steps'])
                pictures.append(picture)
            path = os.path.join(out, block['file'])
            if block['kind'] == 'bitmap':
                write(path, bmp_bytes(pictures[0]))
                rc_lines.append(f'{block["id"]} BITMAP "{path}"')
            else:
                write(path, ico_bytes(pictures))
                rc_lines.append(f'{block["id"]} ICON "{path}"')
            for name, x, y, rgb, where in probes:
                if rgb in seen:
                    raise TableError(f"{where}: probe {name} has the colour of {seen[rgb]}")
                seen[rgb] = name
                probe_lines.append(f'    {{"{name}", {block["id"]}, {x}, {y}, '
                                   f'RGB(0x{rgb[0]:02X}, 0x{rgb[1]:02X}, 0x{rgb[2]:02X})}},')
    except (TableError, OSError) as error:
        print(f"make_skin.py: {error}", file=sys.stderr)
        return 1

    write(os.path.join(out, 'SkinResources.rc'), '\n'.join(rc_lines) + '\n')
    header = [
        '// Generated by make_skin.py from skin_table.txt: do not edit.',
        '// The colour each skin picture shows at a known point, for the tests.',
        '#pragma once', '', '#include <windows.h>', '', '#include "resource.h"', '',
        'struct SkinProbe', '{',
        '    const char* name;', '    int resourceId;', '    int x, y;  // in the picture',
        '    COLORREF colour;', '};', '',
        'inline const SkinProbe kSkinProbes[] = {', *probe_lines, '};', '',
        '// The probe of the name; null when there is none.',
        'inline const SkinProbe* FindSkinProbe(const char* name)', '{',
        '    for (const SkinProbe& probe : kSkinProbes) {',
        '        if (lstrcmpA(probe.name, name) == 0)', '            return &probe;', '    }',
        '    return nullptr;', '}', '']
    write(os.path.join(out, 'SkinProbes.h'), '\n'.join(header))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
