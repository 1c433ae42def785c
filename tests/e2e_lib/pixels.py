#!/usr/bin/env python3
"""Reads the game's screen off a capture (a binary PPM of its client area,
737 x 586) for the end-to-end scripts:

  pixels.py pixel <capture> <x> <y>          "r g b" of one pixel
  pixels.py gaps <capture>                   pixels of the double frame around the field not white
  pixels.py field <tile> <capture>           the field, nine rows of '.' (empty cell) or 'o'
  pixels.py colours <empty> <ball2>..<ball7> <capture>
                                             the field, nine rows of '.', '2' to '7' or '?'
  pixels.py shows <capture> <picture> <x> <y>
                                             status 0 if the picture stands there
  pixels.py digest <capture> <x0> <y0> <x1> <y1>
                                             a checksum of the area [x0, x1) x [y0, y1)

Pictures are PPM files too. A cell is told by the middle of its picture
(16 x 16 pixels from (20, 20)), the empty cell's two-pixel mark left out.
"""
import hashlib
import sys


class Image:
    def __init__(self, path):
        with open(path, 'rb') as file:
            data = file.read()
        fields, at = [], 0
        while len(fields) < 4:  # magic, width, height, maximum
            while data[at:at + 1].isspace():
                at += 1
            if data[at:at + 1] == b'#':
                at = data.index(b'\n', at)
                continue
            start = at
            while not data[at:at + 1].isspace():
                at += 1
            fields.append(data[start:at])
        if fields[0] != b'P6' or fields[3] != b'255':
            raise SystemExit(f'pixels.py: {path} is not an 8-bit binary PPM')
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = data[at + 1:at + 1 + 3 * self.width * self.height]
        if len(self.data) != 3 * self.width * self.height:
            raise SystemExit(f'pixels.py: {path} is cut short')

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return self.data[i:i + 3]

    def row(self, x, y, length):
        i = 3 * (y * self.width + x)
        return self.data[i:i + 3 * length]


White = b'\xff\xff\xff'
CellSize = 56


def cell_corner(r, c):  # board indices 2 to 10
    return CellSize * c - 80, CellSize * r - 85


def shows_cell_middle(screen, picture, x, y, without_mark):
    for dy in range(20, 36):
        if without_mark and dy in (27, 28):
            if screen.row(x + 20, y + dy, 7) != picture.row(20, dy, 7) or \
                    screen.row(x + 28, y + dy, 8) != picture.row(28, dy, 8):
                return False
        elif screen.row(x + 20, y + dy, 16) != picture.row(20, dy, 16):
            return False
    return True


def field_rows(screen, pictures, names):
    rows = []
    for r in range(2, 11):
        row = ''
        for c in range(2, 11):
            x, y = cell_corner(r, c)
            found = '?'
            for k, picture in enumerate(pictures):
                if shows_cell_middle(screen, picture, x, y, k == 0):
                    found = names[k]
                    break
            row += found
        rows.append(row)
    return rows


def frame_gaps(screen):
    gaps = 0

    def outline(x1, y1, x2, y2):
        nonlocal gaps
        for x in range(x1, x2 + 1):
            gaps += (screen.at(x, y1) != White) + (screen.at(x, y2) != White)
        for y in range(y1, y2 + 1):
            gaps += (screen.at(x1, y) != White) + (screen.at(x2, y) != White)

    outline(20, 15, 547, 543)
    outline(19, 14, 548, 544)
    return gaps


def shows(screen, picture, x, y):
    if x + picture.width > screen.width or y + picture.height > screen.height:
        return False
    return all(screen.row(x, y + dy, picture.width) == picture.row(0, dy, picture.width)
               for dy in range(picture.height))


def main(args):
    command = args[0] if args else ''
    if command == 'pixel' and len(args) == 4:
        print(*Image(args[1]).at(int(args[2]), int(args[3])))
    elif command == 'gaps' and len(args) == 2:
        print(frame_gaps(Image(args[1])))
    elif command == 'field' and len(args) == 3:
        tile, screen = Image(args[1]), Image(args[2])
        print('\n'.join(field_rows(screen, [tile], '.')).replace('?', 'o'))
    elif command == 'colours' and len(args) == 9:
        pictures = [Image(path) for path in args[1:8]]
        print('\n'.join(field_rows(Image(args[8]), pictures, '.234567')))
    elif command == 'shows' and len(args) == 5:
        return 0 if shows(Image(args[1]), Image(args[2]), int(args[3]), int(args[4])) else 1
    elif command == 'digest' and len(args) == 6:
        screen = Image(args[1])
        x0, y0, x1, y1 = map(int, args[2:])
        digest = hashlib.md5()
        for y in range(y0, y1):
            digest.update(screen.row(x0, y, x1 - x0))
        print(digest.hexdigest())
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
