#!/usr/bin/env python3
"""Draws the program's pictures into this folder: logo.bmp, icon.bmp and tovrin.png.

The outputs are checked in, so building never needs Python; run this only after changing the
drawing. Everything is computed from fixed numbers (no randomness, no fonts, no libraries beyond
the standard one), so running it again writes the same bytes.
"""

import math
import struct
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent

LOGO_SIZE = 480
ICON_SIZE = 32

# Rust and steel, the two materials of the picture.
NEAR_BLACK = (13, 8, 6)
DARK_BROWN = (38, 19, 11)
RUST_DARK = (74, 32, 16)
RUST = (122, 52, 20)
ORANGE_DARK = (176, 78, 24)
ORANGE = (226, 118, 30)
AMBER = (247, 168, 40)
PALE_YELLOW = (255, 216, 112)
STEEL_BLACK = (30, 31, 35)
STEEL_DARK = (62, 65, 72)
STEEL = (110, 116, 126)
STEEL_LIGHT = (168, 174, 184)
STEEL_SHINE = (226, 230, 236)
SIGNAL_RED = (178, 30, 22)
BRIGHT_RED = (255, 76, 48)
WARM_GREY = (92, 64, 50)
BRASS = (192, 142, 68)

# The icon's sixteen colours: the ones its drawing is made of, plus the tones where the glowing
# ring fades into the plate, so that reducing it to a palette keeps the ring round.
ICON_PALETTE = [
    NEAR_BLACK, DARK_BROWN, RUST_DARK, RUST, ORANGE_DARK, ORANGE, AMBER, PALE_YELLOW,
    STEEL_BLACK, STEEL_DARK, STEEL, STEEL_LIGHT, STEEL_SHINE, BRIGHT_RED, WARM_GREY, BRASS,
]

# Five by seven blocks per letter; only the letters of the name are needed.
GLYPHS = {
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "I": ["###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"],
    "N": ["#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"],
}


def clamp(value, low=0.0, high=1.0):
    return low if value < low else high if value > high else value


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def scale(colour, factor):
    return tuple(c * factor for c in colour)


class Canvas:
    """A float RGB picture; shapes are signed distance functions, so their edges come out smooth."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [(0.0, 0.0, 0.0)] * (width * height)

    def fill(self, colour_at):
        for y in range(self.height):
            for x in range(self.width):
                self.pixels[y * self.width + x] = colour_at(x + 0.5, y + 0.5)

    def paint(self, distance, colour, alpha=1.0, box=None):
        """Covers the shape where distance < 0, with a one-pixel soft edge.

        colour is an RGB tuple or a function of the pixel centre; box (x0, y0, x1, y1) limits
        the pixels looked at, purely for speed.
        """
        x0, y0, x1, y1 = self._clip(box)
        for y in range(y0, y1):
            py = y + 0.5
            for x in range(x0, x1):
                px = x + 0.5
                coverage = clamp(0.5 - distance(px, py)) * alpha
                if coverage <= 0.0:
                    continue
                paint = colour(px, py) if callable(colour) else colour
                index = y * self.width + x
                self.pixels[index] = mix(self.pixels[index], paint, coverage)

    def glow(self, distance, colour, reach, strength, box=None):
        """Adds light that fades over reach pixels outside the shape (and is full inside it)."""
        x0, y0, x1, y1 = self._clip(box)
        for y in range(y0, y1):
            py = y + 0.5
            for x in range(x0, x1):
                px = x + 0.5
                fade = 1.0 - clamp(distance(px, py) / reach)
                if fade <= 0.0:
                    continue
                amount = strength * fade * fade
                index = y * self.width + x
                self.pixels[index] = tuple(
                    c + l * amount for c, l in zip(self.pixels[index], colour))

    def rgb_rows(self):
        """Rows top to bottom of (r, g, b) byte values."""
        for y in range(self.height):
            yield [tuple(int(clamp(c, 0.0, 255.0) + 0.5) for c in self.pixels[y * self.width + x])
                   for x in range(self.width)]

    def _clip(self, box):
        if box is None:
            return 0, 0, self.width, self.height
        x0, y0, x1, y1 = box
        return (max(0, int(math.floor(x0))), max(0, int(math.floor(y0))),
                min(self.width, int(math.ceil(x1))), min(self.height, int(math.ceil(y1))))


def box_distance(cx, cy, half_width, half_height, radius=0.0):
    def distance(px, py):
        dx = abs(px - cx) - half_width + radius
        dy = abs(py - cy) - half_height + radius
        outside = math.hypot(max(dx, 0.0), max(dy, 0.0))
        return outside + min(max(dx, dy), 0.0) - radius
    return distance


def disc_distance(cx, cy, radius):
    return lambda px, py: math.hypot(px - cx, py - cy) - radius


def ring_distance(cx, cy, radius, width):
    return lambda px, py: abs(math.hypot(px - cx, py - cy) - radius) - width / 2


def union(*shapes):
    return lambda px, py: min(shape(px, py) for shape in shapes)


def subtract(shape, hole):
    return lambda px, py: max(shape(px, py), -hole(px, py))


def moved(shape, dx, dy):
    return lambda px, py: shape(px - dx, py - dy)


def lattice_value(ix, iy, seed):
    """A fixed pseudo-random number in [0, 1) for each integer lattice point."""
    h = (ix * 374761393 + iy * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0


def value_noise(x, y, cell, seed):
    fx, fy = x / cell, y / cell
    ix, iy = math.floor(fx), math.floor(fy)
    tx, ty = fx - ix, fy - iy
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
    top = lattice_value(ix, iy, seed) * (1 - tx) + lattice_value(ix + 1, iy, seed) * tx
    bottom = lattice_value(ix, iy + 1, seed) * (1 - tx) + lattice_value(ix + 1, iy + 1, seed) * tx
    return top * (1 - ty) + bottom * ty


def grime(x, y, size):
    """Blotchy corrosion in [0, 1], measured in fractions of the picture so any size looks alike."""
    unit = size / 480.0
    return (0.55 * value_noise(x, y, 70 * unit, 1) + 0.3 * value_noise(x, y, 22 * unit, 2)
            + 0.15 * value_noise(x, y, 6 * unit, 3))


def box_between(left, top, right, bottom, radius=0.0):
    return box_distance((left + right) / 2, (top + bottom) / 2, (right - left) / 2,
                        (bottom - top) / 2, radius)


def draw_emblem(canvas, cx, cy, r, detailed):
    """r is the radius of the outer sight ring; detailed adds what only shows at logo size.

    Without detail the straight edges are rounded to whole pixels, because a sixteen-colour icon
    has no shades left over for soft edges.
    """
    snap = (lambda v: v) if detailed else round
    line = max(r * 0.065, 1.6)
    reach = r * 1.12
    area = (cx - reach - 4, cy - reach - 4, cx + reach + 4, cy + reach + 4)

    # Warm light behind the sight, as if the plate were lit from the target.
    canvas.glow(disc_distance(cx, cy, r * 0.35), ORANGE_DARK, r * 0.95, 0.55)

    outer_ring = ring_distance(cx, cy, r, line)
    arm_near, arm_far = snap(r * 0.84), snap(r * 1.16)
    arm_half = max(line * 0.55, 1.0)
    left, right = snap(cx - arm_half), snap(cx + arm_half)
    top, bottom = snap(cy - arm_half), snap(cy + arm_half)
    arms = union(
        box_between(left, cy - arm_far, right, cy - arm_near),
        box_between(left, cy + arm_near, right, cy + arm_far),
        box_between(cx - arm_far, top, cx - arm_near, bottom),
        box_between(cx + arm_near, top, cx + arm_far, bottom))
    sight = union(outer_ring, arms)
    if detailed:
        canvas.glow(outer_ring, ORANGE, r * 0.18, 0.35, area)
        ticks = []
        for step in (1, 3, 5, 7):
            angle = step * math.pi / 4
            tx, ty = cx + math.cos(angle) * r * 0.86, cy + math.sin(angle) * r * 0.86
            ticks.append(disc_distance(tx, ty, line * 0.42))
        canvas.paint(union(*ticks), AMBER, box=area)
        inner_ring = ring_distance(cx, cy, r * 0.74, line * 0.45)
        canvas.paint(inner_ring, mix(RUST, ORANGE_DARK, 0.5), box=area)
        canvas.paint(lambda px, py: sight(px, py) - line * 0.35, NEAR_BLACK, 0.8, box=area)

    def sight_colour(px, py):
        shade = clamp((py - (cy - r)) / (2 * r))
        return mix(PALE_YELLOW, ORANGE, shade * 0.9)
    canvas.paint(sight, sight_colour, box=area)

    # The T: a broad bar and a stem, in brushed steel with bevelled edges.
    bar_left, bar_right = snap(cx - r * 0.56), snap(cx + r * 0.56)
    bar_top, bar_bottom = snap(cy - r * 0.52), snap(cy - r * 0.24)
    stem_left, stem_right = snap(cx - r * 0.15), snap(cx + r * 0.15)
    stem_bottom = snap(cy + r * 0.62)
    corner = r * 0.04 if detailed else 0.0
    letter = union(
        box_between(bar_left, bar_top, bar_right, bar_bottom, corner),
        box_between(stem_left, bar_top, stem_right, stem_bottom, corner))
    bevel = max(r * 0.045, 1.0)
    outline = max(r * 0.035, 1.0)
    drop = snap(r * 0.055)

    canvas.paint(moved(letter, drop, drop), NEAR_BLACK, 0.6, box=area)
    canvas.paint(lambda px, py: letter(px, py) - outline, NEAR_BLACK, box=area)

    def steel_face(px, py):
        base = mix(STEEL_LIGHT, STEEL_DARK, clamp((py - bar_top) / (stem_bottom - bar_top)))
        if detailed:
            brushed = value_noise(px * 0.15, py * 4.0, 1.0, 7) - 0.5
            base = scale(base, 1.0 + brushed * 0.12)
        return base
    canvas.paint(letter, steel_face, box=area)
    canvas.paint(subtract(letter, moved(letter, bevel, bevel)), STEEL_SHINE, 0.9, box=area)
    canvas.paint(subtract(letter, moved(letter, -bevel, -bevel)), STEEL_BLACK, 0.75, box=area)

    # The point the sight is laid on: a red mark on the stem.
    mark_y = cy + r * 0.12
    if detailed:
        bar_cy = (bar_top + bar_bottom) / 2
        for rx in (bar_left + r * 0.12, bar_right - r * 0.12):
            rivet = disc_distance(rx, bar_cy, r * 0.035)
            canvas.paint(moved(rivet, 1.0, 1.0), STEEL_BLACK, box=area)
            canvas.paint(rivet, STEEL_LIGHT, box=area)
            canvas.paint(disc_distance(rx - r * 0.01, bar_cy - r * 0.01, r * 0.014), STEEL_SHINE,
                         box=area)
        mark = disc_distance(cx, mark_y, r * 0.07)
        canvas.glow(mark, BRIGHT_RED, r * 0.16, 0.6, area)
        canvas.paint(lambda px, py: mark(px, py) - outline * 0.7, NEAR_BLACK, box=area)

        def lamp(px, py):
            return mix(BRIGHT_RED, SIGNAL_RED, clamp((py - mark_y) / r * 8 + 0.5))
        canvas.paint(mark, lamp, box=area)
    else:
        mark_top = snap(mark_y - 1)
        canvas.paint(box_between(cx - 1, mark_top, cx + 1, mark_top + 2), BRIGHT_RED)


def draw_background(canvas, centre_x, centre_y):
    size = canvas.width

    def colour_at(px, py):
        depth = py / size
        base = mix(mix(RUST_DARK, DARK_BROWN, clamp(depth * 1.2)), NEAR_BLACK, clamp(depth - 0.4))
        stain = grime(px, py, size)
        base = mix(base, RUST, clamp((stain - 0.55) * 2.5) * 0.55)
        base = scale(base, 0.8 + 0.4 * stain)
        # Darker towards the corners, so the eye goes to the emblem.
        off_centre = math.hypot(px - centre_x, py - centre_y) / size
        return scale(base, 1.0 - clamp(off_centre - 0.3) * 0.9)
    canvas.fill(colour_at)


def draw_frame(canvas, border):
    size = canvas.width
    half = size / 2
    plate = box_distance(half, half, half, half)
    opening = box_distance(half, half, half - border, half - border, border * 0.6)
    frame = subtract(plate, opening)

    def steel_at(px, py):
        return scale(mix(STEEL_DARK, STEEL_BLACK, py / size), 0.85 + 0.3 * grime(px, py, size))
    canvas.paint(lambda px, py: -opening(px, py) - 3.0, NEAR_BLACK, 0.5)
    canvas.paint(frame, steel_at)
    canvas.paint(subtract(frame, moved(opening, -1.5, -1.5)), STEEL_BLACK, 0.9)

    spots = []
    middle = border / 2
    for x in (middle, half, size - middle):
        for y in (middle, half, size - middle):
            if (x, y) != (half, half):
                spots.append((x, y))
    for x, y in spots:
        rivet = disc_distance(x, y, border * 0.28)
        canvas.paint(moved(rivet, 1.0, 1.5), NEAR_BLACK, 0.8)
        canvas.paint(rivet, STEEL)
        shine = disc_distance(x - border * 0.08, y - border * 0.08, border * 0.11)
        canvas.paint(shine, STEEL_SHINE, 0.8)


def draw_hazard_band(canvas, top, bottom, left, right):
    height = bottom - top
    band = box_distance((left + right) / 2, (top + bottom) / 2, (right - left) / 2, height / 2)

    def stripes(px, py):
        phase = ((px + py) / (height * 2.2)) % 1.0
        colour = AMBER if phase < 0.5 else NEAR_BLACK
        return scale(colour, 0.75 + 0.25 * grime(px, py, canvas.width))
    canvas.paint(band, stripes, box=(left, top, right, bottom))


def draw_name(canvas, text, cx, top, block):
    columns = sum(len(GLYPHS[c][0]) for c in text) + len(text) - 1
    left = cx - columns * block / 2
    rows = len(GLYPHS[text[0]])
    bottom = top + rows * block
    inset = max(block * 0.045, 0.5)
    bevel = max(block * 0.16, 1.0)

    cells = []
    x = left
    for char in text:
        glyph = GLYPHS[char]
        for row, line in enumerate(glyph):
            for column, mark in enumerate(line):
                if mark == "#":
                    cells.append((x + column * block, top + row * block))
        x += (len(glyph[0]) + 1) * block

    def block_shape(bx, by):
        half = block / 2 - inset
        return box_distance(bx + block / 2, by + block / 2, half, half, block * 0.08)

    def face(px, py):
        return mix(PALE_YELLOW, ORANGE, clamp((py - top) / (bottom - top)) ** 0.8)

    for bx, by in cells:
        area = (bx - 2, by - 2, bx + block + block * 0.5, by + block + block * 0.5)
        shape = block_shape(bx, by)
        canvas.paint(moved(shape, block * 0.22, block * 0.28), NEAR_BLACK, 0.85, box=area)
    for bx, by in cells:
        area = (bx - 2, by - 2, bx + block + 2, by + block + 2)
        shape = block_shape(bx, by)
        canvas.paint(shape, face, box=area)
        canvas.paint(subtract(shape, moved(shape, bevel, bevel)), PALE_YELLOW, 0.7, box=area)
        canvas.paint(subtract(shape, moved(shape, -bevel, -bevel)), ORANGE_DARK, 0.8, box=area)


def draw_logo():
    size = LOGO_SIZE
    canvas = Canvas(size, size)
    cx, cy, r = size / 2, 182.0, 134.0
    draw_background(canvas, cx, cy)
    draw_emblem(canvas, cx, cy, r, detailed=True)

    block = 11
    name_top = 362
    name_bottom = name_top + 7 * block
    plate = box_distance(cx, (name_top + name_bottom) / 2, 206, 7 * block / 2 + 14, 6)
    canvas.paint(moved(plate, 3, 4), NEAR_BLACK, 0.6)
    canvas.paint(plate, lambda px, py: scale(mix(DARK_BROWN, NEAR_BLACK, (py - name_top) / 80),
                                             0.8 + 0.4 * grime(px, py, size)), 0.92)
    draw_hazard_band(canvas, name_top - 14, name_top - 8, cx - 200, cx + 200)
    draw_hazard_band(canvas, name_bottom + 8, name_bottom + 14, cx - 200, cx + 200)
    draw_name(canvas, "TOVRIN", cx, name_top, block)

    draw_frame(canvas, 16)
    return canvas


def draw_icon():
    size = ICON_SIZE
    canvas = Canvas(size, size)
    centre = size / 2

    def plate(px, py):
        depth = py / size
        base = mix(RUST_DARK, DARK_BROWN, depth)
        return scale(base, 1.0 - clamp(math.hypot(px - centre, py - centre) / size - 0.35))
    canvas.fill(plate)
    draw_emblem(canvas, centre, centre, 13.0, detailed=False)
    return canvas


def nearest_palette_index(colour):
    best, best_distance = 0, float("inf")
    for index, entry in enumerate(ICON_PALETTE):
        # Green weighs most for the eye; red a little more than blue.
        distance = (3 * (colour[0] - entry[0]) ** 2 + 4 * (colour[1] - entry[1]) ** 2
                    + 2 * (colour[2] - entry[2]) ** 2)
        if distance < best_distance:
            best, best_distance = index, distance
    return best


def quantise(canvas):
    return [[nearest_palette_index(colour) for colour in row] for row in canvas.rgb_rows()]


def bmp_headers(width, height, bits, palette_size, pixel_bytes):
    offset = 14 + 40 + 4 * palette_size
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixel_bytes), 0, 0, offset)
    # A positive height means the rows are stored bottom-up; 2835 pixels per metre is 72 dpi.
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixel_bytes),
                              2835, 2835, palette_size, palette_size)
    return file_header + info_header


def padded(row_bytes):
    return row_bytes + b"\0" * (-len(row_bytes) % 4)


def bmp_24bit(rows):
    height, width = len(rows), len(rows[0])
    pixels = b"".join(padded(bytes(c for r, g, b in row for c in (b, g, r)))
                      for row in reversed(rows))
    return bmp_headers(width, height, 24, 0, pixels) + pixels


def pack_nibbles(indices):
    indices = list(indices) + [0] * (len(indices) % 2)
    return bytes((indices[i] << 4) | indices[i + 1] for i in range(0, len(indices), 2))


def bmp_4bit(index_rows, palette):
    height, width = len(index_rows), len(index_rows[0])
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    pixels = b"".join(padded(pack_nibbles(row)) for row in reversed(index_rows))
    return bmp_headers(width, height, 4, len(palette), pixels) + table + pixels


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def png_4bit(index_rows, palette):
    height, width = len(index_rows), len(index_rows[0])
    header = struct.pack(">IIBBBBB", width, height, 4, 3, 0, 0, 0)
    plte = b"".join(bytes(entry) for entry in palette)
    # Every row starts with filter type 0 (none); tiny pictures gain nothing from filtering.
    raw = b"".join(b"\0" + pack_nibbles(row) for row in index_rows)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"PLTE", plte)
            + png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b""))


def main():
    logo = draw_logo()
    (HERE / "logo.bmp").write_bytes(bmp_24bit(list(logo.rgb_rows())))

    icon = quantise(draw_icon())
    (HERE / "icon.bmp").write_bytes(bmp_4bit(icon, ICON_PALETTE))
    (HERE / "tovrin.png").write_bytes(png_4bit(icon, ICON_PALETTE))


if __name__ == "__main__":
    main()
