#!/usr/bin/python3
"""Draws every picture the game uses and writes its roster file.

Run from anywhere with /usr/bin/python3 (it needs PIL); the files land in
resources/ and data/ beside this tools/ folder. Nothing here is random, so
every run writes the same bytes and a diff of the tree shows any change.
"""

import math
import pathlib

from PIL import Image, ImageDraw

ROOT = pathlib.Path(__file__).resolve().parent.parent
RESOURCES = ROOT / "resources"
DATA = ROOT / "data"

GREEN = (50, 162, 30)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
OUTLINE = (15, 15, 15)

# ---------------------------------------------------------------- field

# White rectangles of the field picture as (x0, y0, x1, y1), both ends
# included. The match's lines, kept in units, sit on exactly these pixels
# and a test checks every pixel, so nothing else may be drawn here.
FIELD_LINES = (
    (0, 100, 899, 102),    # top sideline
    (0, 400, 899, 402),    # bottom sideline
    (0, 100, 1, 402),      # left end line
    (184, 100, 186, 402),  # left goal line
    (714, 100, 716, 402),  # right goal line
    (898, 100, 899, 402),  # right end line
    (0, 99, 0, 99),
    (185, 99, 185, 99),
)


def make_field():
    field = Image.new("RGB", (900, 500), GREEN)
    draw = ImageDraw.Draw(field)
    for box in FIELD_LINES:
        draw.rectangle(box, fill=WHITE)
    field.save(RESOURCES / "field.bmp")


# ------------------------------------------------- shape drawing helpers

def limb(draw, points, width, scale, fill=0):
    """A thick polyline with round joints and ends, in unscaled units."""
    pts = [(x * scale, y * scale) for x, y in points]
    w = width * scale
    draw.line(pts, fill=fill, width=round(w))
    r = w / 2
    for x, y in pts:
        draw.ellipse((x - r, y - r, x + r, y + r), fill=fill)


def blob(draw, cx, cy, rx, ry, scale, fill=0):
    draw.ellipse(((cx - rx) * scale, (cy - ry) * scale,
                  (cx + rx) * scale, (cy + ry) * scale), fill=fill)


# ----------------------------------------------------------------- icon

def thrower(draw, s):
    """A player leaning into a throw, the disc just leaving his hand."""
    blob(draw, 11.5, 5.5, 3.3, 3.3, s)                 # head
    limb(draw, [(12.5, 10.5), (14.5, 18.5)], 5.2, s)   # torso
    limb(draw, [(14, 11), (19, 11.5), (23, 9.5)], 2.4, s)   # throwing arm
    limb(draw, [(11.5, 11.5), (8, 14.5), (5, 13)], 2.2, s)  # other arm
    limb(draw, [(15, 19), (19.5, 23.5), (21.5, 29.5)], 3.2, s)
    limb(draw, [(13.5, 19.5), (10, 24.5), (5, 27.5)], 3.2, s)
    limb(draw, [(21.5, 29.5), (24.5, 29.8)], 2.2, s)   # front foot
    blob(draw, 27.4, 6.0, 4.5, 1.75, s)                # disc


def make_icon():
    s = 16
    big = Image.new("L", (32 * s, 32 * s), 255)
    thrower(ImageDraw.Draw(big), s)
    small = big.resize((32, 32), Image.BOX)
    # Index 0 is the transparent ground, index 1 the figure; the rest of the
    # sixteen entries are unused.
    icon = Image.new("P", (32, 32), 0)
    icon.putpalette(list(WHITE) + list(BLACK) + [0, 0, 0] * 14)
    icon.putdata([1 if v < 128 else 0 for v in small.getdata()])
    icon.save(RESOURCES / "icon.png", bits=4, transparency=0)


# ----------------------------------------------------------------- logo

class Pose:
    """Maps a figure drawn lying level in its own frame (x toward the
    hands, y down) into the logo: turned by `degrees`, moved so that its
    hands (HANDS in its frame) land on (hand_x, hand_y), then optionally
    mirrored left to right."""

    HANDS = (44.0, -9.0)

    def __init__(self, hand_x, hand_y, degrees, mirror):
        a = math.radians(degrees)
        self.cos_a, self.sin_a = math.cos(a), math.sin(a)
        hx, hy = self.HANDS
        self.ox = hand_x - (hx * self.cos_a - hy * self.sin_a)
        self.oy = hand_y - (hx * self.sin_a + hy * self.cos_a)
        self.mirror = mirror

    def __call__(self, pts):
        out = []
        for lx, ly in pts:
            x = self.ox + lx * self.cos_a - ly * self.sin_a
            y = self.oy + lx * self.sin_a + ly * self.cos_a
            out.append((180 - x if self.mirror else x, y))
        return out


def diver(draw, s, pose):
    """One player stretched out in a layout dive, hands first."""
    limb(draw, pose([(15, -4), (30, -8), (45, -10)]), 4.4, s)    # far arm
    limb(draw, pose([(15, -2), (30, -5.5), (43, -7.5)]), 4.4, s)  # near arm
    for cx, cy in pose([(28, 3.5)]):                              # head
        blob(draw, cx, cy, 6.1, 6.1, s)
    limb(draw, pose([(20, 2), (24, 3)]), 5, s)                    # neck
    limb(draw, pose([(13, 3.5), (-2, 4.5)]), 13, s)               # chest
    limb(draw, pose([(-2, 4.5), (-8, 4.5)]), 11.5, s)             # hips
    limb(draw, pose([(-8, 2.5), (-23, -1)]), 8, s)                # thigh
    limb(draw, pose([(-23, -1), (-38, -5)]), 6, s)                # shin
    limb(draw, pose([(-38, -5), (-39, 0)]), 5, s)                 # shoe
    limb(draw, pose([(-8, 7), (-21, 13)]), 8, s)
    limb(draw, pose([(-21, 13), (-34, 9)]), 6, s)
    limb(draw, pose([(-34, 9), (-35, 14)]), 5, s)


def make_logo():
    s = 8
    big = Image.new("L", (180 * s, 119 * s), 255)
    draw = ImageDraw.Draw(big)
    # The two divers come from opposite sides at different heights; their
    # hands meet just below the disc.
    diver(draw, s, Pose(83, 31, -30, mirror=False))
    diver(draw, s, Pose(82, 37, -21, mirror=True))
    blob(draw, 90, 23, 14, 4.8, s)                                # disc
    blob(draw, 90, 22.2, 11.5, 2.6, s, fill=255)                  # its rim
    blob(draw, 90, 22.8, 10.5, 2.2, s)
    blob(draw, 48, 102, 32, 2.4, s)                               # shadows
    blob(draw, 132, 105, 32, 2.4, s)
    big.resize((180, 119), Image.BOX).save(RESOURCES / "logo.gif")


# ------------------------------------------------- pixel-drawn pictures

def indexed(rows, colours, outline):
    """A transparent-ground picture from a character grid.

    Every '.' next to a drawn pixel (left, right, above or below) becomes
    the outline colour, so the figure stands out on the green field.
    """
    height, width = len(rows), len(rows[0])
    keys = sorted(colours)
    palette = [GREEN, OUTLINE] + [colours[k] for k in keys]
    index = {k: i + 2 for i, k in enumerate(keys)}

    def drawn(x, y):
        return 0 <= x < width and 0 <= y < height and rows[y][x] != "."

    pixels = []
    for y in range(height):
        for x in range(width):
            ch = rows[y][x]
            if ch != ".":
                pixels.append(index[ch])
            elif outline and any(drawn(x + dx, y + dy) for dx, dy in
                                 ((1, 0), (-1, 0), (0, 1), (0, -1))):
                pixels.append(1)
            else:
                pixels.append(0)
    img = Image.new("P", (width, height), 0)
    img.putpalette([c for rgb in palette for c in rgb])
    img.putdata(pixels)
    return img


def save_gif(img, path):
    # Index 0 is the ground; it is the field's green so that a viewer that
    # ignores transparency still shows the picture sensibly.
    img.save(path, transparency=0, optimize=False)


def grid(text):
    rows = text.strip("\n").split("\n")
    assert len({len(r) for r in rows}) == 1, "ragged picture grid"
    return rows


# The disc from slightly above: a light top, a grey ring where the rim
# curls down, and a dark edge.
DISC = grid("""
....ooooooo....
..oowwwwwwwoo..
.owwwwwwwwwwwo.
owwwwwwwwwwwwwo
oggwwwwwwwwwggo
.oogggggggggoo.
...ooooooooo...
""")


def make_disc():
    colours = {"o": (40, 40, 40), "w": (252, 252, 252), "g": (200, 200, 205)}
    save_gif(indexed(DISC, colours, outline=False), DATA / "disc9.gif")


# Reach is measured on the player's picture: below 38 x 44 he cannot get at
# every place where the disc can lie.
PLAYER_SIZE = (40, 45)


def runner(chest):
    """A running player facing right as a character grid, his chest centred
    on column `chest` and his throwing hand under a carried disc.

    j shirt, d shorts and trim, s skin, h hair, o eye, w socks, k shoes.
    """
    s = 8
    big = Image.new("L", tuple(n * s for n in PLAYER_SIZE), ord("."))
    draw = ImageDraw.Draw(big)

    def at(points):
        return [(chest + dx, y) for dx, y in points]

    def stroke(key, width, *points):
        limb(draw, at(points), width, s, ord(key))

    def patch(key, *corners):
        draw.polygon([(x * s, y * s) for x, y in at(corners)], fill=ord(key))

    stroke("s", 3, (-9, 10), (-14, 14), (-12, 20))                  # far arm
    stroke("d", 4, (-7.5, 8.5), (-10, 11))
    stroke("s", 4.2, (-6, 27), (-9, 34), (-14, 35))                 # far leg
    stroke("w", 3.4, (-14, 35), (-16.5, 35.5))
    stroke("k", 3, (-18.5, 35.5), (-19.5, 39.5))
    stroke("s", 4.2, (1, 26), (6, 32), (4.5, 37))                   # near leg
    stroke("w", 3.4, (4.2, 38), (3.8, 40.5))
    stroke("k", 3, (3.5, 42.5), (8, 42.5))
    stroke("d", 6.5, (-4.5, 23), (-6.5, 28))                        # shorts
    stroke("d", 6.5, (0.5, 23), (3, 27.5))
    limb(draw, [(chest + 7, 10), (chest + 9.5, 15), (38, 16)], 3, s, ord("s"))
    stroke("d", 4, (6.5, 8.5), (8, 11))
    patch("j", (-6, 6), (6, 6), (8, 8), (8, 18), (5, 22), (-7, 22), (-8, 18), (-8, 8))
    blob(draw, chest + 1.5, 3, 3.7, 3.1, s, ord("h"))               # head
    patch("s", (1, 2), (5, 2), (5.9, 3.9), (4, 5.9), (0, 5.9), (0, 4))
    patch("o", (3, 2), (3.9, 2), (3.9, 2.9), (3, 2.9))

    width, height = PLAYER_SIZE
    cells = big.resize(PLAYER_SIZE, Image.NEAREST).tobytes().decode()
    return [cells[y * width:(y + 1) * width] for y in range(height)]


# File prefix: shirt, shorts. The shirts are light, for the black numbers.
TEAMS = {
    "Vos": ((185, 220, 255), (25, 65, 205)),
    "Bre": ((255, 228, 100), (205, 30, 30)),
}

# The game writes a two-digit number on columns 21 to 34 of a player facing
# right and 10 to 23 of one facing left, rows 7 to 15. The two places are not
# mirror images, so the chest has its own column for each direction.
CHEST_FACING_RIGHT = 28
CHEST_FACING_LEFT = 17


def make_players():
    right = runner(CHEST_FACING_RIGHT)
    left = [row[::-1] for row in runner(PLAYER_SIZE[0] - CHEST_FACING_LEFT)]
    for prefix, (shirt, shorts) in TEAMS.items():
        colours = {"j": shirt, "d": shorts,
                   "s": (235, 185, 140), "h": (70, 40, 20), "o": (20, 20, 20),
                   "w": (245, 245, 245), "k": (25, 25, 25)}
        for direction, rows in (("a", right), ("b", left)):
            save_gif(indexed(rows, colours, outline=True),
                     DATA / f"pl{prefix}{direction}.gif")


# --------------------------------------------------------------- roster

# Jersey, speed, throwing distance, throwing accuracy, reaction, hands,
# name. Players 1-7 are Vossick, 8-14 Brenlow; the first three of each
# team are its handlers, who throw better, the rest run faster.
ROSTER = (
    (4, 12, 17, 16, 13, 14, "Renwick"),
    (11, 13, 15, 18, 12, 15, "Holloway"),
    (23, 10, 16, 14, 14, 13, "Marsh"),
    (2, 17, 10, 9, 15, 13, "Ardenne"),
    (18, 16, 11, 10, 13, 16, "Castellan"),
    (31, 19, 8, 7, 12, 11, "Pellier"),
    (45, 15, 12, 11, 16, 14, "Trembley"),
    (9, 11, 18, 15, 12, 13, "Lindqvist"),
    (14, 12, 16, 17, 14, 14, "Baptiste"),
    (3, 14, 14, 15, 11, 16, "Fairbank"),
    (21, 17, 10, 10, 15, 12, "Varga"),
    (27, 18, 9, 8, 14, 13, "Kettleby"),
    (8, 16, 12, 11, 13, 15, "Rourke"),
    (52, 15, 11, 9, 17, 14, "Mansfield"),
)


def write_roster():
    lines = [",".join(str(v) for v in rec[:6]) + ", " + rec[6] + "\n"
             for rec in ROSTER]
    with open(DATA / "players.txt", "w", encoding="ascii", newline="") as f:
        f.writelines(lines)


def main():
    RESOURCES.mkdir(exist_ok=True)
    DATA.mkdir(exist_ok=True)
    make_field()
    make_icon()
    make_logo()
    make_disc()
    make_players()
    write_roster()


if __name__ == "__main__":
    main()
