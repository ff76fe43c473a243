#!/usr/bin/env python3
"""Draws the plug-in's toolbar pictures and writes them as toolbar.bmp.

Ten 16 x 16 pictures side by side (160 x 16), 16 colours, in the toolbar's button
order. Silver is the background: the toolbar shows it in the button face colour.
Run it after changing a picture and commit the .bmp with it.
"""
import struct
import sys

# The 16 standard colours (R, G, B) and the letters the pictures use for them.
PALETTE = [
    ('k', (0, 0, 0)), ('R', (128, 0, 0)), ('d', (0, 128, 0)), ('o', (128, 128, 0)),
    ('n', (0, 0, 128)), ('p', (128, 0, 128)), ('t', (0, 128, 128)), ('.', (192, 192, 192)),
    ('g', (128, 128, 128)), ('r', (255, 0, 0)), ('G', (0, 255, 0)), ('y', (255, 255, 0)),
    ('b', (0, 0, 255)), ('m', (255, 0, 255)), ('c', (0, 255, 255)), ('w', (255, 255, 255)),
]
INDEX = {letter: i for i, (letter, _) in enumerate(PALETTE)}

BOX_PLUS = [
    "kkkkkkkkk",
    "kwwwwwwwk",
    "kwwwkwwwk",
    "kwwwkwwwk",
    "kwkkkkkwk",
    "kwwwkwwwk",
    "kwwwkwwwk",
    "kwwwwwwwk",
    "kkkkkkkkk",
]
BOX_MINUS = [row if i != 2 and i != 3 and i != 5 and i != 6 else "kwwwwwwwk"
             for i, row in enumerate(BOX_PLUS)]
SMALL_MINUS = [
    "kkkkkkk",
    "kwwwwwk",
    "kwwwwwk",
    "kwkkkwk",
    "kwwwwwk",
    "kwwwwwk",
    "kkkkkkk",
]
ARROW_UP = [".......n........", "......nnn.......", ".....nnnnn......"]
ARROW_DOWN = list(reversed(ARROW_UP))


class Picture:
    def __init__(self):
        self.rows = [['.'] * 16 for _ in range(16)]

    def put(self, x, y, c):
        if 0 <= x < 16 and 0 <= y < 16:
            self.rows[y][x] = c

    def stamp(self, x, y, art):
        for dy, line in enumerate(art):
            for dx, c in enumerate(line):
                if c != '.':
                    self.put(x + dx, y + dy, c)

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, border, inside):
        self.fill(x0, y0, x1, y1, border)
        self.fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, inside)


def expand_all():
    # A plus box with arrows pointing away from it: everything opens.
    p = Picture()
    p.stamp(0, 0, ARROW_UP)
    p.stamp(3, 3, BOX_PLUS)
    p.stamp(0, 13, ARROW_DOWN)
    return p


def collapse_all():
    # A minus box with arrows pointing at it: everything closes.
    p = Picture()
    p.stamp(0, 0, ARROW_DOWN)
    p.stamp(3, 3, BOX_MINUS)
    p.stamp(0, 13, ARROW_UP)
    return p


def toggle_with_inner():
    # A block and the block inside it, both toggled.
    p = Picture()
    p.stamp(0, 0, SMALL_MINUS)
    p.fill(8, 3, 15, 3, 'g')
    p.fill(3, 7, 3, 15, 'g')
    p.fill(4, 11, 5, 11, 'g')
    p.stamp(6, 8, SMALL_MINUS)
    p.fill(14, 11, 15, 11, 'g')
    p.fill(9, 15, 15, 15, 'g')
    return p


def modified_band(p, y):
    # A line changed since opening: the light yellow line marker.
    p.frame(0, y, 15, y + 4, 'o', 'y')
    p.fill(3, y + 2, 11, y + 2, 'k')


def next_modified():
    p = Picture()
    for y, length in ((1, 8), (3, 6), (5, 9)):
        p.fill(6, y, 5 + length, y, 'g')
    p.fill(2, 0, 2, 5, 'n')
    p.fill(0, 6, 4, 6, 'n')
    p.fill(1, 7, 3, 7, 'n')
    p.put(2, 8, 'n')
    modified_band(p, 10)
    return p


def previous_modified():
    p = next_modified()
    p.rows.reverse()
    return p


def reset_modified():
    # The markers of changed and of saved lines, struck out.
    p = Picture()
    p.frame(0, 1, 15, 5, 'o', 'y')
    p.frame(0, 9, 15, 13, 'd', 'G')
    for i in range(11):
        for x, y in ((2 + i, 2 + i), (3 + i, 2 + i), (13 - i, 2 + i), (12 - i, 2 + i)):
            p.put(x, y, 'r')
    return p


def list_window(markers):
    # A list dialog: title bar, white list, a marker in front of some lines.
    p = Picture()
    p.frame(0, 0, 15, 15, 'k', 'w')
    p.fill(1, 1, 14, 2, 'n')
    for n, y in enumerate((5, 8, 11)):
        p.fill(6, y, 13 - 2 * (n % 2), y, 'g')
        colour = markers[n]
        if colour:
            p.fill(2, y - 1, 4, y + 1, colour)
    return p


def bookmark_list():
    return list_window(['R', None, 'R'])


def modified_list():
    return list_window(['y', 'G', 'y'])


def colour_block():
    # Lines between two colour markers shown in the chosen colour, and the brush.
    p = Picture()
    p.fill(0, 0, 5, 0, 'g')
    p.fill(0, 2, 9, 10, 'm')
    for y, length in ((4, 7), (6, 5), (8, 6)):
        p.fill(1, y, length, y, 'k')
    p.fill(0, 12, 5, 12, 'g')
    for i in range(4):
        p.put(15 - i, 3 + i, 'o')
        p.put(15 - i, 4 + i, 'o')
    p.fill(11, 7, 12, 8, 'g')
    p.stamp(7, 9, [
        "..kkk",
        ".kmmk",
        "kmmmk",
        "kmmk.",
        "kkk..",
    ])
    return p


def procedure_list():
    # A list of procedures, one marked, under a filter field with a magnifier.
    p = Picture()
    p.frame(0, 0, 15, 15, 'k', 'w')
    p.fill(1, 1, 14, 2, 'n')
    p.frame(2, 4, 10, 6, 'g', 'w')
    p.stamp(11, 3, ["kk.", "k.k", ".kk"])
    for n, y in enumerate((9, 12)):
        p.fill(2, y, 3, y, 'R')
        p.fill(5, y, 13 - 2 * n, y, 'b')
    return p


# The toolbar's button order: expand all, collapse all, toggle with inner blocks,
# next and previous modified line, reset markers, bookmark list, modified-line list,
# colour highlighting, procedure list.
PICTURES = [expand_all, collapse_all, toggle_with_inner, next_modified, previous_modified,
            reset_modified, bookmark_list, modified_list, colour_block, procedure_list]


def write_bmp(path, pictures):
    width, height = 16 * len(pictures), 16
    row_bytes = (width * 4 + 31) // 32 * 4
    pixels = bytearray()
    for y in reversed(range(height)):  # bottom-up
        row = []
        for picture in pictures:
            row.extend(INDEX[c] for c in picture.rows[y])
        packed = bytearray((row[i] << 4) | row[i + 1] for i in range(0, width, 2))
        packed.extend(b'\0' * (row_bytes - len(packed)))
        pixels.extend(packed)
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for _, (r, g, b) in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 4, 0, len(pixels), 2835, 2835,
                       16, 0)
    with open(path, 'wb') as f:
        f.write(header + info + palette + pixels)


if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else 'toolbar.bmp'
    write_bmp(out, [make() for make in PICTURES])
