"""Stage 3's pictures: the room of two walls with the colour-button box, the
colour-lamp device, the sinks, the bear and the door, every close-up, the
device's 36 display states, the box's lamp codes, the step sequences'
frames and the stage's items. Run from the repository's root:

    python3 tools/art/st13.py           # the pictures
    python3 tools/art/st13.py --place   # and the scene's pos and size of every drawn element and spot

Everything is drawn in its view's own coordinates (640 x 1384, y down); a
picture of one element is that view cut to the element's box, so that
overlays line up with the view under them by construction. PLACES holds
each element's box; the scene's pos and size follow it (centre-origin,
y up: pos = (left + w/2 - 320, 692 - top - h/2)).
"""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import house as h

ROOT = Path(__file__).parents[2] / "content/Images/Stage"
OUT = ROOT / "st13"

# ---- stage 3's own colours (docs/art.md) ----------------------------------------------------
LAMP_RED = "#ff5a4e"
LAMP_GREEN = "#58d36a"
LAMP_BLUE = "#4fa3ff"
FRAME = "#b08a4a"
COLOURS = {1: LAMP_RED, 2: LAMP_GREEN, 3: LAMP_BLUE}
SCREEN = h.INK            # the display's glass, dark
DIGIT = h.LAMP_ON
GHOST = h.INK_SOFT        # a display's unlit segments, a glass's inside
WATER = h.BLUE            # water, seen through glass (at WATER_OPACITY)
WATER_OPACITY = 0.55
WATER_SHADE = h.BLUE_SHADE
BOX = h.STEEL             # the colour-button box
BOX_SHADE = h.INK_SOFT

PLACES = {}  # element name -> (left, top, width, height) in its view


def f(v):
    """A number for a transform: sizes keep four places, as a scale's error grows with what it scales."""
    return f"{v:.4f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def place(body, x, y, size=1.0, rotate=0):
    """A body drawn in its own 100-unit square, centred at (x, y), `size` x 100 units wide."""
    s = size
    return f'<g transform="translate({f(x)} {f(y)}) rotate({f(rotate)}) scale({f(s)}) translate(-50 -50)">\n{body}</g>\n'


def flat(text):
    """The picture with each shape's opacity as its fill's and stroke's: the
    rasteriser draws a shape with `opacity` through a layer the size of the
    whole picture, which makes a room's picture several times slower."""
    return re.sub(r' opacity="([^"]+)"', r' fill-opacity="\1" stroke-opacity="\1"', text)


def part(name, box, body):
    """The picture of element `name`: the view's drawing `body` cut to `box`."""
    l, t, w, hh = box
    PLACES[name] = box
    h.write(OUT / f"{name}.svg", flat(h.svg(w, hh, f'<g transform="translate({f(-l)} {f(-t)})">\n{body}</g>\n')))


def spot(name, box):
    PLACES[name] = box


def whole(name, body):
    h.write(OUT / f"{name}.svg", flat(h.svg(640, 1384, body)))


def poly(points, fill, stroke=h.INK, width=h.LINE):
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points) + " Z"
    return h.path(d, fill=fill, stroke=stroke, width=width)


def glint(shape, opacity):
    """A shape again in white at `opacity`: the lit, lighter part of a coloured thing."""
    return re.sub(r'fill="[^"]+"', f'fill="{h.HIGHLIGHT}" opacity="{opacity}"', shape, count=1)


def dim(shape, opacity):
    """A shape again in ink at `opacity`: the shaded, duller part of a coloured thing."""
    return re.sub(r'fill="[^"]+"', f'fill="{h.INK}" opacity="{opacity}"', shape, count=1)


# ---- digits ---------------------------------------------------------------------------------
# Seven segments: a top, b upper right, c lower right, d bottom, e lower
# left, f upper left, g middle.
SEGMENTS = {0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 8: "abcdefg"}


def seven(d, x, y, hgt, colour=DIGIT, off=None, centred=False):
    """A seven-segment digit, its top left at (x, y), `hgt` tall and half as wide;
    a centred 1 stands in the middle of its place rather than at its right."""
    w = hgt * 0.55
    t = hgt * 0.13
    if centred and d == 1:
        x -= (w - t) / 2
    segs = {
        "a": (x + t * 0.6, y, w - t * 1.2, t), "d": (x + t * 0.6, y + hgt - t, w - t * 1.2, t),
        "g": (x + t * 0.6, y + hgt / 2 - t / 2, w - t * 1.2, t),
        "f": (x, y + t * 0.6, t, hgt / 2 - t * 0.9), "e": (x, y + hgt / 2 + t * 0.3, t, hgt / 2 - t * 0.9),
        "b": (x + w - t, y + t * 0.6, t, hgt / 2 - t * 0.9), "c": (x + w - t, y + hgt / 2 + t * 0.3, t, hgt / 2 - t * 0.9),
    }
    out = ""
    for s, (sx, sy, sw, sh) in segs.items():
        if s in SEGMENTS[d]:
            out += h.rect(sx, sy, sw, sh, colour, stroke=None, rx=t / 2)
        elif off:
            out += h.rect(sx, sy, sw, sh, off, stroke=None, rx=t / 2)
    return out


# Hand-written digits for the drawer's label and the door's plate, a stroke each.
HAND = {
    0: "M0.5 0 C0.05 0 0.05 1 0.5 1 C0.95 1 0.95 0 0.5 0 Z",
    1: "M0.25 0.2 L0.55 0 L0.55 1 M0.3 1 L0.8 1",
    2: "M0.12 0.25 C0.15 -0.05 0.88 -0.05 0.86 0.28 C0.84 0.55 0.2 0.7 0.12 1 L0.9 1",
    3: "M0.12 0.08 L0.85 0.08 L0.45 0.42 C1.02 0.4 1.02 1.02 0.45 1 C0.28 1 0.14 0.92 0.1 0.84",
}


def hand(d, x, y, hgt, colour=h.INK, width=None):
    w = width or max(3, hgt * 0.12)
    sc = hgt
    return (f'<g transform="translate({f(x)} {f(y)}) scale({f(sc)})">'
            + h.path(HAND[d], stroke=colour, width=w / sc).replace('stroke-width="', 'stroke-width="') + "</g>\n")


# ---- things drawn in several places -----------------------------------------------------------
def lamp(cx, cy, r, colour=None):
    """A lamp of the device: a glass dome on a ring, dark or lit in one colour."""
    out = ""
    if colour:
        out += h.circle(cx, cy, r * 1.35, colour, stroke=None, opacity=0.28)
    out += h.circle(cx, cy, r, colour or h.LAMP_OFF)
    if colour:
        out += h.circle(cx, cy, r * 0.62, h.HIGHLIGHT, stroke=None, opacity=0.45)
    else:
        out += h.path(f"M{f(cx - r * 0.7)} {f(cy + r * 0.55)} A{f(r)} {f(r)} 0 0 0 {f(cx + r * 0.7)} {f(cy + r * 0.55)}",
                      stroke=h.INK_SOFT, width=max(2, r * 0.12))
    out += h.ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.22, r * 0.14, h.HIGHLIGHT, stroke=None, opacity=0.85)
    return out


def lamp_ring(cx, cy, r):
    return h.circle(cx, cy, r * 1.18, h.STEEL) + h.circle(cx, cy, r * 1.18 - h.LINE, h.METAL_SHADE, stroke=None)


def flask_body(water):
    """The flask in its 100-unit square: a round-bottomed flask, empty or with water."""
    neck = "M40 8 L60 8 L60 34 C80 42 88 56 88 68 C88 86 72 94 50 94 C28 94 12 86 12 68 C12 56 20 42 40 34 Z"
    out = h.ellipse(52, 94, 36, 5, h.SHADOW, stroke=None, opacity=h.SHADOW_OPACITY)
    out += h.path(neck, fill=h.GLASS, width=h.ITEM_LINE)
    if water:
        out += h.path("M14 62 C30 57 70 57 86 62 C88 86 72 92 50 92 C28 92 12 86 14 62 Z", fill=WATER, stroke=None, opacity=WATER_OPACITY)
        out += h.path("M14 62 C30 57 70 57 86 62", stroke=WATER_SHADE, width=3)
    out += h.path("M22 60 C22 50 30 44 36 42", stroke=h.HIGHLIGHT, width=4)
    out += h.rect(37, 4, 26, 8, h.PAPER_SHADE, width=4, rx=3)
    out += h.path(neck, width=h.ITEM_LINE)
    return out


def battery_body():
    out = h.ellipse(54, 93, 26, 4, h.SHADOW, stroke=None, opacity=h.SHADOW_OPACITY)
    out += h.rect(42, 6, 16, 10, h.METAL_SHADE, width=4, rx=2)
    out += h.rect(30, 14, 40, 78, h.YELLOW_SHADE, width=h.ITEM_LINE, rx=8)
    out += h.rect(32, 16, 28, 74, h.YELLOW, stroke=None, rx=6)
    out += h.rect(30, 60, 40, 32, h.STEEL, stroke=None, rx=0)
    out += h.rect(30, 14, 40, 78, "none", width=h.ITEM_LINE, rx=8)
    out += h.line(30, 60, 70, 60, width=3)
    out += h.path("M45 30 L55 30 M50 25 L50 35", width=4)
    out += h.rect(36, 20, 6, 30, h.HIGHLIGHT, stroke=None, rx=3, opacity=0.8)
    return out


def switch_body():
    """The lever's handle: a stick with a red knob and a square plug."""
    out = h.rect(44, 30, 12, 50, h.METAL_SHADE, width=h.ITEM_LINE, rx=4)
    out += h.rect(32, 74, 36, 20, h.STEEL, width=h.ITEM_LINE, rx=4)
    out += h.circle(50, 24, 18, h.RED)
    out += h.circle(50, 24, 18, "none", width=h.ITEM_LINE)
    out += h.circle(44, 18, 5, h.HIGHLIGHT, stroke=None)
    return out


def driver_body():
    """The screwdriver, lying from lower left to upper right."""
    out = f'<g transform="rotate(-45 50 50)">'
    out += h.rect(44, 2, 12, 44, h.METAL, width=h.ITEM_LINE, rx=2)
    out += h.path("M44 4 L50 -4 L56 4", fill=h.METAL, width=4)
    out += h.rect(36, 44, 28, 52, h.YELLOW_SHADE, width=h.ITEM_LINE, rx=10)
    out += h.rect(39, 47, 16, 46, h.YELLOW, stroke=None, rx=7)
    out += h.line(50, 54, 50, 86, stroke=h.YELLOW_SHADE, width=4)
    out += h.rect(36, 44, 28, 52, "none", width=h.ITEM_LINE, rx=10)
    out += "</g>\n"
    return out


def cap_body():
    """The tap's round cap: a dark button that makes a bear's eye."""
    out = h.ellipse(54, 84, 30, 5, h.SHADOW, stroke=None, opacity=h.SHADOW_OPACITY)
    out += h.circle(50, 50, 32, h.INK_SOFT, width=h.ITEM_LINE)
    out += h.circle(50, 50, 22, h.INK, stroke=None)
    out += h.circle(40, 40, 7, h.HIGHLIGHT, stroke=None, opacity=0.9)
    return out


def handle_body():
    """The tap's handle: a red cross of four round spokes."""
    out = h.ellipse(54, 88, 34, 5, h.SHADOW, stroke=None, opacity=h.SHADOW_OPACITY)
    for a in (0, 90):
        out += f'<g transform="rotate({a} 50 50)">' + h.rect(8, 40, 84, 20, h.RED, width=h.ITEM_LINE, rx=10) + "</g>\n"
    out += h.circle(50, 50, 16, h.RED_SHADE, width=h.ITEM_LINE)
    out += h.circle(50, 50, 7, h.STEEL, width=3)
    out += h.ellipse(26, 46, 8, 3, h.HIGHLIGHT, stroke=None, opacity=0.8)
    return out


def tap_body(cx, base, s):
    """A tap on the counter, seen from the front: its post, the spout bending
    over the basin, and the stem its handle sits on (the stem's top at base - 74 s)."""
    out = h.rect(cx - 9 * s, base - 62 * s, 18 * s, 62 * s, h.METAL, rx=4 * s)
    out += h.path(f"M{f(cx + 4 * s)} {f(base - 56 * s)} C{f(cx + 40 * s)} {f(base - 62 * s)} {f(cx + 46 * s)} {f(base - 40 * s)} {f(cx + 44 * s)} {f(base - 24 * s)}",
                  stroke=h.INK, width=16 * s + 2 * h.LINE)
    out += h.path(f"M{f(cx + 4 * s)} {f(base - 56 * s)} C{f(cx + 40 * s)} {f(base - 62 * s)} {f(cx + 46 * s)} {f(base - 40 * s)} {f(cx + 44 * s)} {f(base - 24 * s)}",
                  stroke=h.METAL, width=16 * s)
    out += h.rect(cx - 9 * s, base - 62 * s, 18 * s, 62 * s, h.METAL, rx=4 * s)
    out += h.rect(cx - 5 * s, base - 56 * s, 4 * s, 48 * s, h.HIGHLIGHT, stroke=None, opacity=0.8)
    out += h.rect(cx - 5 * s, base - 74 * s, 10 * s, 14 * s, h.STEEL, width=max(2, 3 * s))
    out += h.rect(cx - 14 * s, base - 6 * s, 28 * s, 8 * s, h.METAL_SHADE, width=max(2, 3 * s), rx=2 * s)
    return out


def handle_on(cx, base, s, colour=h.RED):
    """The handle fitted on a tap's stem (a front view of handle_body)."""
    w = 64 * s
    y = base - 84 * s
    return (h.rect(cx - w / 2, y, w, 14 * s, colour, width=max(2, 4 * s), rx=7 * s)
            + h.rect(cx - 10 * s, y - 4 * s, 20 * s, 20 * s, h.RED_SHADE, width=max(2, 4 * s), rx=5 * s)
            + h.ellipse(cx - w * 0.3, y + 4 * s, w * 0.08, 2.5 * s, h.HIGHLIGHT, stroke=None, opacity=0.8))


def bear(cx, cy, s, right_eye=False, hole=True):
    """The one-eyed bear figure, centred at (cx, cy); 100 x 130 units at size 1."""
    def p(x, y):
        return cx + (x - 50) * s, cy + (y - 65) * s
    out = h.shadow(cx, cy + 64 * s, 44 * s, 6 * s)
    bx, by = p(50, 96)
    out += h.ellipse(bx, by, 40 * s, 34 * s, h.WOOD)                              # body
    out += h.ellipse(bx, by + 6 * s, 22 * s, 20 * s, h.PAPER_SHADE, stroke=None)
    for ex in (18, 82):                                                           # ears
        x, y = p(ex, 14)
        out += h.circle(x, y, 13 * s, h.WOOD) + h.circle(x, y, 6 * s, h.WOOD_SHADE, stroke=None)
    hx, hy = p(50, 42)
    out += h.circle(hx, hy, 34 * s, h.WOOD)                                       # head
    mx, my = p(50, 54)
    out += h.ellipse(mx, my, 14 * s, 10 * s, h.PAPER_SHADE, width=max(2, 3 * s))
    nx, ny = p(50, 50)
    out += h.ellipse(nx, ny, 5 * s, 3.5 * s, h.INK, stroke=None)
    lx, ly = p(36, 36)
    out += h.circle(lx, ly, 5 * s, h.INK, stroke=None) + h.circle(lx - 1.5 * s, ly - 1.5 * s, 1.6 * s, h.HIGHLIGHT, stroke=None)
    rx_, ry_ = p(64, 36)
    if right_eye:
        out += h.circle(rx_, ry_, 5 * s, h.INK, stroke=None) + h.circle(rx_ - 1.5 * s, ry_ - 1.5 * s, 1.6 * s, h.HIGHLIGHT, stroke=None)
    elif hole:
        out += h.circle(rx_, ry_, 5 * s, h.WOOD_DARK, width=max(1.5, 1.5 * s))
    return out


def bear_eye(cx, cy, s):
    x, y = cx + 14 * s, cy + (36 - 65) * s
    return h.circle(x, y, 5 * s, h.INK, stroke=None) + h.circle(x - 1.5 * s, y - 1.5 * s, 1.6 * s, h.HIGHLIGHT, stroke=None)


def weight(x, y, w, hgt):
    """The cast-iron weight the battery sits on (its top left at x, y)."""
    out = h.shadow(x + w / 2, y + hgt, w * 0.55, hgt * 0.08)
    out += h.path(f"M{f(x + w * 0.12)} {f(y)} L{f(x + w * 0.88)} {f(y)} L{f(x + w)} {f(y + hgt)} L{f(x)} {f(y + hgt)} Z", fill=h.STEEL)
    out += h.path(f"M{f(x + w * 0.16)} {f(y + 4)} L{f(x + w * 0.5)} {f(y + 4)} L{f(x + w * 0.42)} {f(y + hgt - 4)} L{f(x + 6)} {f(y + hgt - 4)} Z",
                  fill=h.METAL_SHADE, stroke=None)
    out += h.path(f"M{f(x + w * 0.12)} {f(y)} L{f(x + w * 0.88)} {f(y)} L{f(x + w)} {f(y + hgt)} L{f(x)} {f(y + hgt)} Z")
    out += h.path(f"M{f(x + w * 0.3)} {f(y)} C{f(x + w * 0.3)} {f(y - hgt * 0.5)} {f(x + w * 0.7)} {f(y - hgt * 0.5)} {f(x + w * 0.7)} {f(y)}",
                  width=max(3, w * 0.05))
    return out


# ---- the rooms ----------------------------------------------------------------------------
# -- room 1: the desk with the lamp device, the painting, the door ---------------------------
DESK1 = (24, 640, 316)   # the desk's left, the front edge of its top, its width

# The lamp device in its own 600 x 620 frame; the close-up draws it at size
# 1, the desk and the room at a smaller size, so it is one device everywhere.
DEV_W, DEV_H = 600, 620
LAMP_C = ((120, 290), (480, 290))
LAMP_R = 70
STAND = (230, 340, 140, 26)
BUTTON_X = ((48, 120, 192), (408, 480, 552))
BUTTON_Y, BUTTON_S = 430, 60
LEVER_PANEL = (30, 484, 250, 116)
BACK_PANEL = (320, 484, 250, 116)
SCREEN_BOX = (90, 22, 420, 166)
DISPLAY_BOX = (100, 32, 400, 146)


def device(ox, oy, s, body):
    return f'<g transform="translate({f(ox)} {f(oy)}) scale({f(s)})">\n{body}</g>\n'


def at(ox, oy, s, box):
    """A box of the device's frame where the device stands at (ox, oy) at size s."""
    x, y, w, hh = box
    return tuple(round(v) for v in (ox + x * s, oy + y * s, w * s, hh * s))


def device_static():
    out = h.shaded_box(0, 0, DEV_W, DEV_H, h.METAL, h.METAL_SHADE, rx=24)
    x, y, w, hh = SCREEN_BOX
    out += h.rect(x, y, w, hh, h.STEEL, rx=12)
    x, y, w, hh = DISPLAY_BOX
    out += h.rect(x, y, w, hh, SCREEN, rx=6)
    out += h.path(f"M{f(x + 16)} {f(y + 30)} L{f(x + 46)} {f(y + 12)}", stroke=GHOST, width=6)
    for cx, cy in LAMP_C:
        out += lamp_ring(cx, cy, LAMP_R) + lamp(cx, cy, LAMP_R)
    x, y, w, hh = STAND
    out += h.rect(x + w * 0.35, y + hh, w * 0.3, 30, h.STEEL)
    out += h.rect(x, y, w, hh, h.METAL_SHADE, rx=6)
    for side in range(2):
        for i, bx in enumerate(BUTTON_X[side]):
            c = COLOURS[i + 1]
            out += h.rect(bx - 34, BUTTON_Y - 34, 68, 68, h.STEEL, rx=14, width=3)
            out += h.rect(bx - BUTTON_S / 2, BUTTON_Y - BUTTON_S / 2, BUTTON_S, BUTTON_S, c, rx=12)
            out += dim(h.rect(bx - BUTTON_S / 2, BUTTON_Y - BUTTON_S / 2, BUTTON_S, BUTTON_S, c, stroke=None, rx=12), 0.15)
            out += h.rect(bx - BUTTON_S / 2 + 4, BUTTON_Y - BUTTON_S / 2 + 4, BUTTON_S - 16, BUTTON_S - 18, c, stroke=None, rx=9)
    # the lever's panel: a slot in a dark plate
    x, y, w, hh = LEVER_PANEL
    out += h.rect(x, y, w, hh, h.METAL_SHADE, rx=10)
    out += h.rect(x + w / 2 - 22, y + 30, 44, 56, SCREEN, rx=6)
    out += h.line(x + w / 2 - 60, y + 22, x + w / 2 - 60, y + 94, stroke=h.STEEL, width=h.LINE_FINE)
    out += h.path(f"M{f(x + w / 2 - 70)} {f(y + 32)} L{f(x + w / 2 - 60)} {f(y + 20)} L{f(x + w / 2 - 50)} {f(y + 32)} M{f(x + w / 2 - 70)} {f(y + 84)} L{f(x + w / 2 - 60)} {f(y + 96)} L{f(x + w / 2 - 50)} {f(y + 84)}",
                  stroke=h.STEEL, width=h.LINE_FINE)
    # the right lamp's back: a cover held by four screws
    x, y, w, hh = BACK_PANEL
    out += h.rect(x, y, w, hh, h.METAL_SHADE, rx=10)
    for sx, sy in ((x + 20, y + 20), (x + w - 20, y + 20), (x + 20, y + hh - 20), (x + w - 20, y + hh - 20)):
        out += screw(sx, sy, 9)
    out += h.path(f"M{f(x + 100)} {f(y + 30)} L{f(x + 150)} {f(y + 30)} L{f(x + 150)} {f(y + 86)} L{f(x + 100)} {f(y + 86)} Z M{f(x + 116)} {f(y + 30)} L{f(x + 116)} {f(y + 22)} L{f(x + 134)} {f(y + 22)} L{f(x + 134)} {f(y + 30)}",
                  stroke=h.STEEL, width=h.LINE_FINE)
    return out


def screw(cx, cy, r, turned=0):
    return (h.circle(cx, cy, r, h.METAL, width=max(2, r * 0.3))
            + f'<g transform="rotate({f(45 + turned)} {f(cx)} {f(cy)})">' + h.line(cx - r * 0.6, cy, cx + r * 0.6, cy, width=max(1.5, r * 0.25))
            + h.line(cx, cy - r * 0.6, cx, cy + r * 0.6, width=max(1.5, r * 0.25)) + "</g>\n")


def device_lamp(side, colour):
    cx, cy = LAMP_C[side]
    return lamp(cx, cy, LAMP_R, colour)


def device_flask():
    x, y, w, hh = STAND
    return place(flask_body(True), x + w / 2, y - 48, 1.1)


def device_switch():
    """The fitted switch seen on the device: its red knob in the lever's slot."""
    x, y, w, hh = LEVER_PANEL
    return h.rect(x + w / 2 - 8, y + 40, 16, 36, h.METAL_SHADE, width=3) + h.circle(x + w / 2, y + 58, 18, h.RED) + h.circle(x + w / 2 - 6, y + 52, 5, h.HIGHLIGHT, stroke=None)


def device_battery_in():
    """The right lamp has its battery: a little green light on its back."""
    x, y, w, hh = BACK_PANEL
    return h.circle(x + 190, y + 58, 14, LAMP_GREEN, width=3) + h.circle(x + 186, y + 54, 4, h.HIGHLIGHT, stroke=None)


def display(left, middle, right):
    """The display reading left, middle and right: each digit with what it stands for under it."""
    x, y, w, hh = DISPLAY_BOX
    out = h.rect(x, y, w, hh, SCREEN, rx=6)
    for i in range(3):
        out += seven(8, x + 44 + i * 133, y + 14, 84, colour=GHOST).replace("<rect ", '<rect opacity="0.5" ')
    for i, d in enumerate((left, middle, right)):
        out += seven(d, x + 44 + i * 133, y + 14, 84)
    iy = y + 124
    # under the left digit its lamp's colour; under the right one the right lamp's (a ring when dark)
    out += h.circle(x + 67, iy, 12, COLOURS[left], width=2)
    if right:
        out += h.circle(x + 333, iy, 12, COLOURS[right], width=2)
    else:
        out += h.circle(x + 333, iy, 11, SCREEN, stroke=h.LAMP_OFF, width=3)
    # under the middle digit the lever, up or down, and the flask when it stands there
    mx = x + 190 if middle == 2 else x + 200
    out += h.rect(mx - 12, iy - 4, 24, 10, h.LAMP_OFF, stroke=None, rx=3)
    tip = iy - 16 if middle == 0 else iy + 12
    out += h.line(mx, iy, mx + (0 if middle == 0 else 10), tip, stroke=DIGIT, width=4)
    out += h.circle(mx + (0 if middle == 0 else 10), tip, 5, DIGIT, stroke=None)
    if middle == 2:
        out += place(flask_body(True), x + 228, iy - 2, 0.3).replace(f'stroke="{h.INK}"', f'stroke="{DIGIT}"')
    return out


ROOM_DEV = (136, 436, 0.33)   # the device on the room's desk: its top left and size
DESK_DEV = (196, 350, 0.66)   # and on the desk's close-up


def room1_static():
    out = h.room()
    # the painting on the wall, above the door
    out += painting(430, 210, 150, 110)
    # the doorway: light beyond, the door leaf swung in against the frame
    out += doorway(400, 380, 210, 480)
    # the desk
    x, y, w = DESK1
    out += desk(x, y, w, 860 - y, (110, 668, 150, 48))
    ox, oy, s = ROOM_DEV
    out += h.shadow(ox + DEV_W * s / 2, 640, DEV_W * s * 0.5, 6)
    out += device(ox, oy, s, device_static())
    return out


def doorway(x, y, w, hgt, frame=10):
    out = h.rect(x, y, w, hgt, h.PAPER, stroke=None)
    out += h.rect(x, y + hgt * 0.67, w, hgt * 0.33, h.PAPER_SHADE, stroke=None)
    out += h.path(f"M{f(x)} {f(y)} L{f(x + w * 0.19)} {f(y + hgt * 0.04)} L{f(x + w * 0.19)} {f(y + hgt * 0.98)} L{f(x)} {f(y + hgt)} Z", fill=h.WOOD_SHADE)
    out += h.rect(x - frame, y - frame, w + 2 * frame, hgt + frame, "none", stroke=h.WOOD_DARK, width=frame)
    out += h.rect(x - frame * 1.5, y - frame * 1.5, w + 3 * frame, hgt + frame * 1.5, "none", width=h.LINE)
    out += h.rect(x - frame * 0.5, y - frame * 0.5, w + frame, hgt + frame * 0.5, "none", width=h.LINE_FINE)
    return out


def desk(x, y, w, hgt, drawer):
    """A desk whose top's front edge is at y, standing on the floor hgt below; its drawer's hole."""
    k = w / 316
    out = h.shadow(x + w / 2, y + hgt, w * 0.55, 10 * k)
    out += h.rect(x + 14 * k, y + 20 * k, 20 * k, hgt - 20 * k, h.WOOD_SHADE)
    out += h.rect(x + w - 34 * k, y + 20 * k, 20 * k, hgt - 20 * k, h.WOOD_SHADE)
    out += h.shaded_box(x + 10 * k, y + 14 * k, w - 20 * k, 70 * k, h.WOOD, h.WOOD_SHADE, rx=4)
    out += h.rect(x, y, w, 18 * k, h.WOOD_DARK, rx=4)
    out += h.rect(x + 4, y + 2 * k, w - 8, 8 * k, h.WOOD, stroke=None, rx=3)
    dx, dy, dw, dh = drawer
    out += h.rect(dx, dy, dw, dh, h.WOOD_DARK, rx=3)
    out += h.rect(dx + 8 * k, dy + 4 * k, dw - 16 * k, 10 * k, h.SHADOW, stroke=None, opacity=0.3)
    return out


def drawer_front(dx, dy, dw, dh, label=False):
    k = dw / 150
    out = h.shaded_box(dx - 4 * k, dy - 4 * k, dw + 8 * k, dh + 8 * k, h.WOOD, h.WOOD_SHADE, rx=3)
    out += h.rect(dx + dw / 2 - 20 * k, dy + dh * 0.6, 40 * k, 10 * k, h.METAL_SHADE, width=max(2, 3 * k), rx=5 * k)
    if label:
        lw, lh = dw * 0.34, dh * 0.36
        lx, ly = dx + dw / 2 - lw / 2, dy + dh * 0.12
        out += h.rect(lx, ly, lw, lh, h.PAPER, width=max(2, 2 * k), rx=2 * k)
        for i, d in enumerate((2, 1, 0)):
            dh_ = min(lh * 0.64, lw * 0.26)
            out += hand(d, lx + lw * (0.14 + i * 0.27), ly + (lh - dh_) / 2, dh_, width=max(1.5, dh_ * 0.12))
    return out


def painting(x, y, w, hgt, fine=False):
    """The painting: a red lamp, a flask of water on its stand, a blue lamp."""
    out = h.rect(x, y, w, hgt, FRAME, rx=4)
    fw = w * 0.07
    out += h.rect(x + fw, y + fw, w - 2 * fw, hgt - 2 * fw, h.PAPER, width=h.LINE_FINE if not fine else h.LINE)
    out += h.rect(x + fw, y + hgt * 0.7, w - 2 * fw, hgt * 0.3 - fw, h.PAPER_SHADE, stroke=None)
    r = min(w, hgt) * 0.13
    cy = y + hgt * 0.5
    out += lamp(x + w * 0.22, cy, r, LAMP_RED)
    out += lamp(x + w * 0.78, cy, r, LAMP_BLUE)
    fs = hgt * 0.42 / 100
    out += h.rect(x + w * 0.4, y + hgt * 0.7, w * 0.2, hgt * 0.05, h.STEEL, width=h.LINE_FINE, rx=2)
    out += place(flask_body(True), x + w * 0.5, y + hgt * 0.7 - 50 * fs, fs)
    out += h.rect(x + fw, y + fw, w - 2 * fw, hgt - 2 * fw, "none", width=h.LINE_FINE)
    out += h.rect(x, y, w, hgt, "none", rx=4)
    return out


def door_closed(x, y, w, hgt, fine=1.0):
    """The door, shut: wood, two panels, the plate and the knob."""
    out = h.shaded_box(x, y, w, hgt, h.WOOD, h.WOOD_SHADE, rx=4)
    out += h.rect(x + w * 0.14, y + hgt * 0.1, w * 0.72, hgt * 0.32, "none", stroke=h.WOOD_DARK, width=h.LINE_FINE * fine)
    out += h.rect(x + w * 0.14, y + hgt * 0.55, w * 0.72, hgt * 0.36, "none", stroke=h.WOOD_DARK, width=h.LINE_FINE * fine)
    out += h.rect(x + w * 0.3, y + hgt * 0.2, w * 0.4, hgt * 0.1, h.METAL, width=h.LINE_FINE * fine * 1.5, rx=3)
    for i, d in enumerate((1, 2, 3)):                       # the plate's digits
        ph = hgt * 0.05
        out += hand(d, x + w * 0.335 + i * w * 0.11, y + hgt * 0.225, ph, width=max(1.5, ph * 0.14))
    out += h.rect(x + w * 0.06, y + hgt * 0.47, w * 0.12, hgt * 0.06, h.METAL_SHADE, width=h.LINE_FINE * fine, rx=3)
    out += h.circle(x + w * 0.12, y + hgt * 0.5, w * 0.05, h.YELLOW, width=h.LINE_FINE * fine * 1.5)
    return out

def device_copies(prefix, dev):
    """The lamp device's lamps lit in each colour and its flask, as a view
    that shows the device at `dev` (origin and scale) draws them."""
    ox, oy, s_ = dev
    for side in range(2):
        for c, name in ((1, "r"), (2, "g"), (3, "b")):
            cx, cy = LAMP_C[side]
            box = at(ox, oy, s_, (cx - LAMP_R * 1.4, cy - LAMP_R * 1.4, LAMP_R * 2.8, LAMP_R * 2.8))
            part(f"{prefix}_lamp_{'lr'[side]}_{name}", box, device(ox, oy, s_, device_lamp(side, COLOURS[c])))
    part(f"{prefix}_flask", at(ox, oy, s_, (245, 230, 110, 110)), device(ox, oy, s_, device_flask()))


whole("bg_st03_1", room1_static())
part("obj_st03_1_door_close", (390, 370, 230, 492), door_closed(400, 380, 210, 480))
part("obj_st03_1_drawer_close", (100, 660, 170, 64), drawer_front(110, 668, 150, 48))
device_copies("obj_st03_1", ROOM_DEV)
part("obj_st03_1_nezu", (24, 560, 100, 84), h.mouse(72, 640, 0.6, "right"))
spot("透明_bg_st03_1_1", (380, 200, 250, 670))
spot("透明_bg_st03_1_2", (20, 400, 330, 470))
spot("移動_st03_01_左", (4, 900, 56, 96))

# -- room 2: the sinks and the cabinets ---------------------------------------------------------
CAB = (340, 330, 270, 530)       # the cabinet: left, top, width, height
GLASS_T = (354, 344, 116, 250)   # the upper left cabinet's glass door
LOW_L = (354, 606, 116, 240)     # the lower left cabinet's door
RIGHT = (480, 344, 116, 502)     # the right cabinet's door
BOX2 = (478, 218, 112, 112)      # the colour-button box on the right cabinet


def sinks_static(x, y, w, hgt, scale=1.0, handles=(False, True), caps=True):
    """The sink unit: a counter with two basins and a tap behind each."""
    out = h.shadow(x + w / 2, y + hgt, w * 0.55, 10 * scale)
    out += h.shaded_box(x, y + 30 * scale, w, hgt - 30 * scale, h.METAL, h.METAL_SHADE, rx=6)
    for i in range(2):
        dx_ = x + w * (0.05 + i * 0.5)
        out += h.rect(dx_ + 8 * scale, y + 56 * scale, w * 0.4 - 16 * scale, hgt - 80 * scale, "none", stroke=h.STEEL, width=h.LINE_FINE)
    out += h.rect(x - 6 * scale, y + 14 * scale, w + 12 * scale, 20 * scale, h.METAL_SHADE, rx=4)
    for i in range(2):
        bx = x + w * (0.08 + i * 0.5)
        out += h.rect(bx, y + 18 * scale, w * 0.34, 10 * scale, h.STEEL, width=h.LINE_FINE, rx=4)
    return out


def taps_row(x, y, w, scale):
    out = ""
    for i in range(2):
        out += tap_body(x + w * (0.25 + i * 0.5) - 20 * scale, y, scale)
    return out


def room2_static():
    out = h.room()
    # the sinks
    out += h.rect(30, 520, 300, 50, h.METAL, width=h.LINE_FINE)                 # a splash-back of tiles
    for i in range(1, 6):
        out += h.line(30 + i * 50, 520, 30 + i * 50, 570, stroke=h.METAL_SHADE, width=h.LINE_FINE)
    out += taps_row(40, 636, 280, 1.0)
    out += sinks_static(40, 620, 280, 240)
    return out + cabinet_parts()


def cabinet_parts():
    """The cabinet of room 2 with the box on it, in the room's coordinates."""
    out = ""
    x, y, w, hh = CAB
    out += h.shadow(x + w / 2, 860, w * 0.55, 10)
    out += h.shaded_box(x, y, w, hh, h.WOOD, h.WOOD_SHADE, rx=4)
    # behind the glass: the back, a shelf, the weight and the bear
    gx, gy, gw, gh = GLASS_T
    out += h.rect(gx, gy, gw, gh, h.WALL_SHADE, width=h.LINE_FINE)
    out += h.rect(gx, gy + gh * 0.78, gw, 8, h.WOOD_DARK, width=h.LINE_FINE)
    out += weight(gx + 12, gy + gh * 0.78 - 26, 44, 26)
    out += bear(gx + gw * 0.72, gy + gh * 0.78 - 34, 0.52)
    out += h.rect(gx, gy, gw, gh, h.GLASS, stroke=None, opacity=0.35)
    out += h.path(f"M{gx + 14} {gy + 30} L{gx + 44} {gy + 8} M{gx + 14} {gy + 60} L{gx + 80} {gy + 12}", stroke=h.HIGHLIGHT, width=4)
    out += h.rect(gx, gy, gw, gh, "none", stroke=h.WOOD_DARK, width=6)
    out += h.rect(gx - 3, gy - 3, gw + 6, gh + 6, "none", width=h.LINE)
    # inside the lower left and the right cabinets (their doors are elements)
    for (cx, cy, cw, ch) in (LOW_L, RIGHT):
        out += h.rect(cx, cy, cw, ch, h.WOOD_DARK)
        out += h.rect(cx + 6, cy + 6, cw - 12, ch * 0.1, h.SHADOW, stroke=None, opacity=0.3)
    lx_, ly_, lw_, lh_ = LOW_L
    out += h.rect(lx_, 805, lw_, 8, h.WOOD_SHADE, width=h.LINE_FINE)              # the lower cabinet's shelf
    rx_, ry_, rw_, rh_ = RIGHT
    out += h.rect(rx_, ry_ + rh_ * 0.55, rw_, 8, h.WOOD_SHADE, width=h.LINE_FINE)   # its shelf
    # the box on top
    out += device(*BOX_ROOM, box_static())
    return out


def cabinet_door(x, y, w, hgt, note=False, fine=1.0):
    out = h.shaded_box(x, y, w, hgt, h.WOOD, h.WOOD_SHADE, rx=3)
    out += h.rect(x + w * 0.12, y + hgt * 0.06, w * 0.76, hgt * 0.88, "none", stroke=h.WOOD_DARK, width=h.LINE_FINE * fine)
    kx = x + w * 0.18 if not note else x + w * 0.16
    out += h.circle(kx, y + hgt * 0.5, max(4, w * 0.05), h.METAL_SHADE, width=h.LINE_FINE * fine * 1.5)
    if note:
        nw, nh = w * 0.5, hgt * 0.14
        nx, ny = x + w * 0.3, y + hgt * 0.18
        out += poly([(nx, ny), (nx + nw, ny + 3), (nx + nw - 2, ny + nh), (nx + 2, ny + nh - 2)], h.PAPER, width=h.LINE_FINE * fine)
        for i, c in enumerate((LAMP_RED, LAMP_GREEN, None)):
            out += h.circle(nx + nw * (0.22 + i * 0.28), ny + nh * 0.5, nw * 0.09, c or h.PAPER, width=h.LINE_FINE * fine)
        out += h.circle(nx + nw * 0.5, ny + 4, 3 * fine, h.RED, stroke=None)
    return out




# ---- room 1's close-ups -----------------------------------------------------------------------
def backdrop(floor_y=None, floor=h.FLOOR):
    out = h.close_up()
    if floor_y:
        out += h.rect(0, floor_y, 640, 1092 - floor_y, floor, stroke=None) + h.line(0, floor_y, 640, floor_y)
    return out


def wall_view(floor_y):
    """A close-up of a wall: the wall, its skirting and the floor from floor_y."""
    out = h.rect(0, 0, 640, 1384, h.WALL, stroke=None)
    out += h.rect(0, floor_y - 40, 640, 40, h.SKIRTING, stroke=None) + h.line(0, floor_y - 40, 640, floor_y - 40, width=h.LINE_FINE)
    out += h.rect(0, floor_y, 640, 1384 - floor_y, h.FLOOR, stroke=None) + h.line(0, floor_y, 640, floor_y)
    return out


# the door and the painting above it
def door_view():
    return wall_view(1040) + painting(200, 150, 240, 176) + doorway(150, 410, 340, 630, frame=16)


whole("up_st3_1_r", door_view())
part("st3_1_r_close", (134, 394, 372, 650), door_closed(150, 410, 340, 630, fine=1.5))
spot("透明_st3_1_r_1", (190, 140, 260, 196))
spot("透明_st3_1_r_2", (140, 400, 360, 640))
spot("透明_st3_1_r_3", (140, 400, 360, 640))

# the painting, up close
whole("up_st3_1_pic", backdrop() + painting(40, 320, 560, 440, fine=True))


def door_plate_view():
    out = backdrop()
    out += h.shaded_box(90, 160, 460, 960, h.WOOD, h.WOOD_SHADE, rx=6)
    out += h.rect(150, 230, 340, 560, "none", stroke=h.WOOD_DARK, width=h.LINE_FINE * 2)
    out += h.rect(160, 300, 320, 170, h.METAL, rx=10)
    out += h.rect(172, 312, 296, 146, "none", stroke=h.METAL_SHADE, width=h.LINE_FINE, rx=6)
    for i, d in enumerate((1, 2, 3)):
        out += hand(d, 196 + i * 92, 337, 96, width=12)
    for sx in (176, 464):
        out += screw(sx, 316, 6) + screw(sx, 454, 6)
    # the lock under it, wired to the lamp device on the desk to its left
    out += h.path("M240 640 C160 640 120 700 0 700", stroke=h.INK, width=16) + h.path("M240 640 C160 640 120 700 0 700", stroke=h.STEEL, width=9)
    out += h.shaded_box(230, 580, 180, 120, h.STEEL, h.INK_SOFT, rx=12)
    out += h.circle(320, 640, 26, SCREEN) + h.circle(320, 640, 12, h.LAMP_OFF, stroke=None)
    out += h.circle(100, 860, 40, h.YELLOW) + h.circle(88, 848, 10, h.HIGHLIGHT, stroke=None)
    return out


whole("up_st3_1_door_z", door_plate_view())


# the desk: the mouse, the drawer, the lamp device
def desk_view():
    out = wall_view(1060)
    out += desk(20, 760, 600, 300, (190, 800, 260, 76))
    ox, oy, s = DESK_DEV
    out += h.shadow(ox + DEV_W * s / 2, 760, DEV_W * s * 0.5, 8)
    out += device(ox, oy, s, device_static())
    return out


whole("up_st3_1_l", desk_view())
part("st3_1_l_drawer_close", (180, 792, 280, 94), drawer_front(190, 800, 260, 76, label=True))
device_copies("st3_1_l", DESK_DEV)
ox, oy, s_ = DESK_DEV
part("st3_1_l_swc", at(ox, oy, s_, (LEVER_PANEL[0] + 85, LEVER_PANEL[1] + 30, 80, 60)), device(ox, oy, s_, device_switch()))
part("st3_1_l_nezu", (16, 640, 180, 124), h.mouse(100, 760, 1.0, "right"))
spot("透明_st3_1_l_1", (10, 630, 190, 140))
spot("透明_st3_1_l_2", (180, 790, 280, 100))
spot("透明_st3_1_l_3", (190, 340, 410, 420))


# the mouse, sitting on the desk
def mouse_view():
    out = backdrop()
    out += h.rect(0, 900, 640, 192, h.WOOD, stroke=None) + h.rect(0, 900, 640, 24, h.WOOD_DARK, stroke=None) + h.line(0, 900, 640, 900)
    return out


MOUSE_BOX = (120, 560, 400, 350)
part("st3_1_nezu_1", MOUSE_BOX, h.mouse(320, 904, 2.5, "left"))
part("st3_1_nezu_anm", MOUSE_BOX, mouse_view() + h.mouse(320, 904, 2.5, "left", pose="eat"))
part("st3_1_nezu_itm", (20, 780, 170, 150), place(switch_body(), 96, 858, 1.4, rotate=-75))
whole("up_st3_1_nezu", mouse_view())
spot("透明_st3_1_nezu_1", (110, 540, 420, 380))


# the drawer: its front shut over the screwdriver
def drawer_view():
    out = wall_view(1070)
    out += h.rect(20, 400, 600, 60, h.WOOD_DARK) + h.rect(24, 404, 592, 20, h.WOOD, stroke=None)   # the desk's top
    out += h.rect(30, 460, 580, 440, h.WOOD_SHADE)
    # the drawer pulled out, seen from above its front: its bottom and sides
    out += h.path("M40 500 L600 500 L600 900 L40 900 Z", fill=h.WOOD)
    out += h.path("M70 530 L570 530 L570 860 L70 860 Z", fill=h.WOOD_SHADE)
    out += h.path("M40 500 L70 530 M600 500 L570 530 M40 900 L70 860 M600 900 L570 860", width=h.LINE_FINE)
    return out


whole("up_st3_1_drw", drawer_view())
part("st3_1_drw_driver", (110, 620, 420, 160), place(driver_body(), 320, 700, 3.6, rotate=-45))
part("st3_1_drw_close", (30, 480, 580, 440), h.rect(30, 480, 580, 440, h.WOOD_SHADE, stroke=None) + drawer_front(50, 520, 540, 340, label=True))
spot("透明_st3_1_drw_1", (220, 550, 200, 140))
spot("透明_st3_1_drw_2", (110, 610, 420, 180))


def label_view():
    out = backdrop()
    out += h.shaded_box(40, 360, 560, 480, h.WOOD, h.WOOD_SHADE, rx=6)
    out += h.rect(90, 420, 460, 250, h.PAPER, rx=6)
    for i, d in enumerate((2, 1, 0)):
        out += hand(d, 125 + i * 130, 465, 160, width=16)
    out += h.rect(290, 760, 60, 18, h.METAL_SHADE, rx=8)
    return out


whole("up_st3_1_drw_z", label_view())

# the lamp device
DEV = (20, 200, 1.0)


def device_view():
    return (backdrop() + h.rect(0, 820, 640, 272, h.WOOD, stroke=None) + h.line(0, 820, 640, 820)
            + h.shadow(320, 820, 300, 10) + device(*DEV, device_static()))


whole("up_st3_1_pro", device_view())
ox, oy, s_ = DEV
for side, prefix in ((0, "st3_1_pro_l"), (1, "st3_1_pro_r")):
    cx, cy = LAMP_C[side]
    box = at(ox, oy, s_, (cx - LAMP_R * 1.4, cy - LAMP_R * 1.4, LAMP_R * 2.8, LAMP_R * 2.8))
    for c, name in ((1, "r"), (2, "g"), (3, "b")):
        part(f"{prefix}_{name}", box, device(ox, oy, s_, device_lamp(side, COLOURS[c])))
for left in (1, 2, 3):
    for middle in (0, 1, 2):
        for right in (0, 1, 2, 3):
            part(f"st3_1_pro_{left}{middle}{right}0", at(ox, oy, s_, DISPLAY_BOX), device(ox, oy, s_, display(left, middle, right)))
part("st3_1_pro_flask", at(ox, oy, s_, (245, 230, 110, 110)), device(ox, oy, s_, device_flask()))
part("st3_1_pro_swc", at(ox, oy, s_, (LEVER_PANEL[0] + 85, LEVER_PANEL[1] + 30, 80, 60)), device(ox, oy, s_, device_switch()))
part("st3_1_pro_r", at(ox, oy, s_, (BACK_PANEL[0] + 170, BACK_PANEL[1] + 38, 40, 40)), device(ox, oy, s_, device_battery_in()))
spot("透明_st3_1_pro_1", at(ox, oy, s_, (225, 200, 150, 180)))
spot("透明_st3_1_pro_2", at(ox, oy, s_, BACK_PANEL))
spot("透明_st3_1_pro_3", at(ox, oy, s_, LEVER_PANEL))
for i, name in enumerate(("4", "5", "6")):
    for suffix in ("", "a"):
        spot(f"透明_st3_1_pro_{name}{suffix}", at(ox, oy, s_, (BUTTON_X[0][i] - 36, BUTTON_Y - 36, 72, 72)))
for i, name in enumerate(("7a", "8a", "9a")):
    spot(f"透明_st3_1_pro_{name}", at(ox, oy, s_, (BUTTON_X[1][i] - 36, BUTTON_Y - 36, 72, 72)))
spot("透明_st3_1_pro_99", at(ox, oy, s_, (-10, -10, DEV_W + 20, DEV_H + 20)))


# the stand between the lamps, up close
def stand_view():
    out = backdrop() + h.rect(0, 0, 640, 1092, h.METAL, stroke=None)
    out += h.rect(60, 180, 520, 880, h.METAL_SHADE, rx=30) + h.rect(80, 200, 480, 840, h.METAL, stroke=None, rx=22)
    out += h.rect(270, 850, 100, 160, h.STEEL)
    out += h.shaded_box(140, 790, 360, 70, h.METAL_SHADE, h.STEEL, rx=14)
    out += h.ellipse(320, 800, 120, 14, h.STEEL, stroke=None, opacity=0.5)
    return out


whole("up_st3_1_stand", stand_view())
part("st3_1_stand_flask", (160, 470, 320, 330), place(flask_body(True), 320, 636, 3.4))
spot("透明_st3_1_stand_1", (120, 440, 400, 440))


# the right lamp's back: four screws hold its cover over the battery's slot
BAY = (110, 440, 420, 400)          # the slot and its cover
SCREWS = ((150, 480), (490, 480), (150, 800), (490, 800))


def bay_view():
    out = backdrop() + h.rect(0, 300, 640, 700, h.METAL_SHADE, stroke=None) + h.line(0, 300, 640, 300) + h.line(0, 1000, 640, 1000)
    x, y, w, hh = BAY
    out += h.rect(x, y, w, hh, SCREEN, rx=16)
    out += h.rect(x + 130, y + 60, 160, 290, GHOST, stroke=h.STEEL, width=h.LINE_FINE, rx=14)
    out += h.rect(x + 190, y + 48, 40, 16, h.METAL, width=3, rx=3)                     # the + contact
    out += h.path(f"M{f(x + 180)} {f(y + 350)} q10 -14 20 0 q10 14 20 0 q10 -14 20 0", stroke=h.METAL, width=5)  # the spring
    return out


def bay_cover(screws=SCREWS, handle=False):
    x, y, w, hh = BAY
    out = h.shaded_box(x, y, w, hh, h.METAL, h.METAL_SHADE, rx=16)
    out += h.rect(x + 60, y + 60, w - 120, hh - 120, "none", stroke=h.METAL_SHADE, width=h.LINE_FINE, rx=10)
    for sx, sy in screws:
        out += screw(sx, sy, 18)
    if handle:
        out += h.rect(x + w / 2 - 60, y + hh - 70, 120, 30, h.METAL_SHADE, rx=15) + h.rect(x + w / 2 - 44, y + hh - 62, 88, 10, h.STEEL, stroke=None, rx=5)
    return out


BATTERY_IN = (320, 595, 3.0)        # the battery standing in the slot: centre and size


def battery_in(lifted=0, tilt=0):
    x, y, s = BATTERY_IN
    return place(battery_body(), x, y - lifted, s, rotate=tilt)


whole("up_st3_1_pro_r_z", bay_view())
part("st3_1_pro_r_z_cover", BAY, bay_cover())
for i, (sx, sy) in enumerate(SCREWS):
    loose_x = sx + (34 if sx < 320 else -34)
    bx, by, bw, bh = BAY
    in_shade = sx > bx + bw - 48 or sy > by + bh - 48     # shaded_box's band along the cover's right and foot
    part(f"st3_1_pro_r_z_cover_anm_0{i + 1}", (sx - 55, sy - 35, 110, 70),
         h.circle(sx, sy, 21, h.METAL_SHADE if in_shade else h.METAL, stroke=None) + h.circle(sx, sy, 10, SCREEN, width=h.LINE_FINE) + f'<g transform="rotate(60 {loose_x} {sy + 6})">' + screw(loose_x, sy + 6, 12) + "</g>\n")
part("st3_1_pro_r_z_anm_01", (150, 300, 340, 560), battery_in(lifted=150, tilt=-14))
part("st3_1_pro_r_z_anm_02", (150, 300, 340, 560), bay_view() + battery_in())
spot("透明_st3_1_pro_r_z_1", (100, 430, 440, 420))
spot("透明_st3_1_pro_r_z_2", (100, 430, 440, 420))


# the lever's panel: the slot the switch fits, the lever up (the display's 0) or down (its 1, or 2 with the flask)
PIVOT = (320, 640)


def lever_view():
    out = backdrop() + h.rect(40, 200, 560, 860, h.METAL_SHADE, rx=30) + h.rect(60, 220, 520, 820, h.METAL, stroke=None, rx=22)
    px, py = PIVOT
    out += h.rect(px - 70, py - 90, 140, 180, SCREEN, rx=14)
    out += h.rect(px - 20, py - 70, 40, 140, GHOST, stroke=None, rx=10)
    # the marks: 0 at the top, 1 at the bottom with the flask's 2 beside it
    out += h.rect(100, 330, 110, 130, h.PAPER, rx=10) + seven(0, 132, 350, 90, colour=h.INK)
    out += h.rect(100, 820, 110, 130, h.PAPER, rx=10) + seven(1, 132, 840, 90, colour=h.INK)
    out += h.rect(440, 820, 130, 130, h.PAPER, rx=10) + seven(2, 448, 840, 90, colour=h.INK) + place(flask_body(True), 530, 890, 0.56)
    out += h.path("M230 395 L266 395 M230 885 L266 885", stroke=h.INK_SOFT, width=h.LINE_FINE * 2)
    return out


def lever(up):
    px, py = PIVOT
    tip = py - 240 if up else py + 240
    out = h.rect(px - 10, min(py, tip), 20, abs(tip - py), h.METAL_SHADE, width=h.LINE)
    out += h.circle(px, py, 26, h.STEEL)
    out += h.circle(px, tip, 48, h.RED) + h.circle(px - 14, tip - 14, 12, h.HIGHLIGHT, stroke=None)
    return out


whole("up_st3_1_pro_l_z", lever_view())
part("st3_1_pro_l_z_anm", (260, 340, 120, 330), lever(True))
part("st3_1_pro_l_z_anm_r", (260, 610, 120, 330), lever(False))
for name in ("1", "2", "3", "2a", "3a"):
    spot(f"透明_st3_1_pro_l_z_{name}", (220, 330, 200, 620))


# the colour-button box in its own 560 x 560 frame, drawn at three sizes
BOX_W = 560
BOX_ROOM = (BOX2[0], BOX2[1], BOX2[2] / BOX_W)   # the box on the cabinet: its top left and size
CODE_BOX = (120, 30, 320, 110)
KEYS = ((120, 255), (280, 255), (440, 255))
KEY_R = 58
KEY_PANEL = (20, 170, 520, 170)
HATCH = (150, 380, 260, 150)


def box_static():
    out = h.shaded_box(0, 0, BOX_W, BOX_W, BOX, BOX_SHADE, rx=24)
    x, y, w, hh = CODE_BOX
    out += h.rect(x - 10, y - 10, w + 20, hh + 20, BOX_SHADE, rx=12)
    out += code(None)
    x, y, w, hh = KEY_PANEL
    out += h.rect(x, y, w, hh, BOX_SHADE, rx=20)
    for i, (cx, cy) in enumerate(KEYS):
        out += key(cx, cy, COLOURS[i + 1], lit=False)
    x, y, w, hh = HATCH
    out += h.rect(x, y, w, hh, BOX_SHADE, rx=12)
    out += h.rect(x + 10, y + 10, w - 20, hh - 20, "none", stroke=BOX, width=h.LINE_FINE, rx=8)
    out += h.rect(x + w / 2 - 30, y + hh - 36, 60, 16, h.INK, stroke=None, rx=8)
    return out


def key(cx, cy, colour, lit, pressed=False):
    """A button of the box: dull while the box is dark, bright and raised once
    it has its battery, sunk and glowing while pressed."""
    if not lit:
        return (h.circle(cx, cy + 6, KEY_R, colour) + dim(h.circle(cx, cy + 6, KEY_R, colour, stroke=None), 0.55)
                + h.circle(cx, cy, KEY_R, colour) + dim(h.circle(cx, cy, KEY_R, colour, stroke=None), 0.4))
    if pressed:
        return (h.circle(cx, cy, KEY_R + 14, colour, stroke=None, opacity=0.35) + h.circle(cx, cy + 6, KEY_R, colour)
                + h.circle(cx, cy + 6, KEY_R * 0.6, h.HIGHLIGHT, stroke=None, opacity=0.45) + h.circle(cx - 16, cy - 10, 9, h.HIGHLIGHT, stroke=None))
    return (h.circle(cx, cy + 10, KEY_R, colour) + dim(h.circle(cx, cy + 10, KEY_R, colour, stroke=None), 0.35)
            + h.circle(cx, cy, KEY_R, colour) + glint(h.circle(cx, cy, KEY_R, colour, stroke=None), 0.25)
            + h.circle(cx - 18, cy - 18, 10, h.HIGHLIGHT, stroke=None))


CODES = ("001", "010", "011", "100", "101", "110", "111")   # red, green, blue: 1 pressed (000 shows none)


def code(bits, solved=False):
    """The lamp code: red, green, blue lamps, lit for 1, with the digit under each."""
    x, y, w, hh = CODE_BOX
    out = h.rect(x, y, w, hh, SCREEN, rx=8)
    for i in range(3):
        cx = x + 60 + i * 100
        on = bits is not None and bits[i] == "1"
        out += lamp(cx, y + 38, 22, COLOURS[i + 1] if on else None)
        if bits is not None:
            out += seven(int(bits[i]), cx - 9, y + 70, 32, centred=True)
    if solved:
        out += h.path(f"M{x + w - 34} {y + 56} L{x + w - 22} {y + 70} L{x + w - 6} {y + 40}", stroke=LAMP_GREEN, width=6)
    return out


# ---- room 2 -----------------------------------------------------------------------------------
# What changes in the cabinet, drawn in the room and again in the cabinets' close-up.
CABINET_PARTS = {
    "battery": ((376, 479, 24, 38), lambda: place(battery_body(), 388, 498, 0.36)),
    "cheese": ((505, 580, 66, 50), lambda: h.cheese_wedge(510, 588, 0.7)),
    "cabinet_r_close": (RIGHT, lambda: cabinet_door(*RIGHT, note=True)),
    "flask": ((382, 740, 60, 70), lambda: place(flask_body(False), 412, 776, 0.66)),
    "cabinet_l_b_close": (LOW_L, lambda: cabinet_door(*LOW_L)),
}
whole("bg_st03_2", room2_static())
for name, (box, body) in CABINET_PARTS.items():
    part(f"obj_st03_2_{name}", box, body())
for side, cx in (("l", 90), ("r", 230)):
    part(f"obj_st03_2_handle_{side}", (cx - 40, 544, 80, 32), handle_on(cx, 636, 1.0))
for bits in CODES:
    part(f"obj_st03_2_code_{bits}", at(*BOX_ROOM, CODE_BOX), device(*BOX_ROOM, code(bits, solved=bits == "110")))
spot("透明_bg_st03_2_1", (336, 262, 280, 604))
spot("透明_bg_st03_2_2", (24, 500, 310, 370))
spot("移動_st03_02_右", (580, 900, 56, 96))


# ---- room 2's close-ups -----------------------------------------------------------------------
def from_room(ox, oy, s, rx, ry):
    """A transform that draws room 2's point (rx, ry) at (ox, oy), s times larger."""
    return f"translate({f(ox)} {f(oy)}) scale({f(s)}) translate({f(-rx)} {f(-ry)})"


def moved(transform, body):
    return f'<g transform="{transform}">\n{body}</g>\n'


def box_at(ox, oy, s, rx, ry, box):
    x, y, w, hh = box
    return tuple(round(v) for v in (ox + (x - rx) * s, oy + (y - ry) * s, w * s, hh * s))


# the cabinets, seen as the room draws them, larger
CABS = (124, 150, 1.45, 340, 218)
T_CABS = from_room(*CABS)


def cabinets_view():
    return backdrop(1081) + moved(T_CABS, cabinet_parts())


whole("up_st3_2_r", cabinets_view())
BEAR_ROOM = (GLASS_T[0] + GLASS_T[2] * 0.72, GLASS_T[1] + GLASS_T[3] * 0.78 - 34, 0.52)
bx_, by_, bs_ = BEAR_ROOM
part("st3_2_r_eye", box_at(*CABS, (bx_ + 14 * bs_ - 5, by_ - 29 * bs_ - 5, 10, 10)), moved(T_CABS, bear_eye(*BEAR_ROOM)))
for name, (box, body) in CABINET_PARTS.items():
    part(f"st3_2_r_{name}", box_at(*CABS, box), moved(T_CABS, body()))
for bits in CODES:
    part(f"st3_2_r_code_{bits}", box_at(*CABS, at(*BOX_ROOM, CODE_BOX)), moved(T_CABS, device(*BOX_ROOM, code(bits, solved=bits == "110"))))
spot("透明_st3_2_r_1", box_at(*CABS, GLASS_T))
spot("透明_st3_2_r_2", box_at(*CABS, RIGHT))
spot("透明_st3_2_r_3", box_at(*CABS, BOX2))
spot("透明_st3_2_r_4", box_at(*CABS, LOW_L))


# behind the glass: the weight with the battery on it, the one-eyed bear
def glass_view():
    out = backdrop()
    out += h.rect(30, 200, 580, 860, h.WALL_SHADE, stroke=h.WOOD_DARK, width=16)
    out += h.rect(30, 860, 580, 30, h.WOOD_DARK)
    out += weight(90, 740, 200, 120)
    out += bear(440, 860 - 64 * 2.4, 2.4)
    return out


BEAR_BIG = (440, 860 - 64 * 2.4, 2.4)
whole("up_st3_2_cabinet_l_t", glass_view())
part("st3_2_cabinet_l_t_battery", (120, 606, 140, 140), place(battery_body(), 190, 676, 1.4))
bx_, by_, bs_ = BEAR_BIG
part("st3_2_cabinet_l_t_eye", (round(bx_ + 14 * bs_ - 16), round(by_ - 29 * bs_ - 16), 32, 32), bear_eye(*BEAR_BIG))
spot("透明_st3_2_cabinet_l_t_1", (80, 580, 230, 300))
spot("透明_st3_2_cabinet_l_t_2", (310, 480, 260, 400))

# the weight, up close
whole("up_st3_2_weight", backdrop(960, h.WOOD) + weight(120, 700, 400, 260))
part("st3_2_weight_battery", (180, 430, 280, 280), place(battery_body(), 320, 570, 2.8))
spot("透明_st3_2_weight", (200, 420, 240, 300))

# the bear, up close: its right eye is a hole
BEAR_HUGE = (320, 620, 5.0)
bx_, by_, bs_ = BEAR_HUGE
whole("up_st3_2_bear", backdrop(960, h.WOOD) + bear(*BEAR_HUGE))
part("st3_2_bear_eye", (round(bx_ + 14 * bs_ - 30), round(by_ - 29 * bs_ - 30), 60, 60), bear_eye(*BEAR_HUGE))
spot("透明_st3_2_bear_1", (round(bx_ + 14 * bs_ - 70), round(by_ - 29 * bs_ - 70), 140, 140))


# the right cabinet: the note on its door, the cheese inside
CAB_R = (110, 180, 420, 860)


def cabinet_r_view():
    x, y, w, hh = CAB_R
    out = backdrop()
    out += h.rect(x - 20, y - 20, w + 40, hh + 40, h.WOOD, stroke=h.INK)
    out += h.rect(x, y, w, hh, h.WOOD_DARK)
    out += h.rect(x + 10, y + 10, w - 20, 80, h.SHADOW, stroke=None, opacity=0.3)
    out += h.rect(x, y + hh * 0.55, w, 20, h.WOOD_SHADE, width=h.LINE_FINE)
    return out


whole("up_st3_2_cabinet_r", cabinet_r_view())
part("st3_2_cabinet_r_cheese", (200, 500, 240, 160), h.cheese_wedge(210, 517, 2.6))
part("st3_2_cabinet_r_close", CAB_R, cabinet_door(*CAB_R, note=True, fine=2))
spot("透明_st3_2_cabinet_r_1", (226, 324, 230, 142))
spot("透明_st3_2_cabinet_r_2", (190, 490, 260, 180))


# the note on the door: red and green lit, blue dark
def note_view():
    out = backdrop()
    out += poly([(40, 320), (600, 330), (590, 800), (50, 790)], h.PAPER)
    out += h.circle(320, 334, 12, h.RED, stroke=None)
    for i, c in enumerate((LAMP_RED, LAMP_GREEN, None)):
        cx = 150 + i * 170
        if c:
            out += h.circle(cx, 520, 95, c, stroke=None, opacity=0.25)
        out += h.circle(cx, 520, 70, c or h.PAPER, width=h.LINE * 1.5)
        if not c:
            out += h.path(f"M{cx - 40} 560 L{cx + 40} 480", stroke=h.INK_SOFT, width=h.LINE)
    return out


whole("up_st3_2_cabinet_r_hint", note_view())


def box_view():
    return backdrop() + h.rect(0, 870, 640, 222, h.WOOD, stroke=None) + h.line(0, 870, 640, 870) + device(*BOX_PRO, box_static())


BOX_PRO = (40, 310, 1.0)
BOX_TOP = (124, 480, 0.7)
whole("up_st3_2_pro", box_view())
for bits in CODES:
    part(f"st3_2_pro_{bits}", at(*BOX_PRO, CODE_BOX), device(*BOX_PRO, code(bits, solved=bits == "110")))
ox, oy, s_ = BOX_PRO
part("st3_2_pro_btn", at(*BOX_PRO, KEY_PANEL), device(*BOX_PRO, h.rect(*KEY_PANEL, h.METAL_SHADE, rx=20)
                                                       + "".join(key(cx, cy, COLOURS[i + 1], lit=True) for i, (cx, cy) in enumerate(KEYS))))
for i, name in enumerate("rgb"):
    cx, cy = KEYS[i]
    part(f"st3_2_pro_btn_{name}", at(*BOX_PRO, (cx - 76, cy - 76, 152, 152)),
         device(*BOX_PRO, h.rect(*KEY_PANEL, h.METAL_SHADE, rx=20) + key(cx, cy, COLOURS[i + 1], lit=True, pressed=True)))
    spot(f"透明_st3_2_pro_{name}", at(*BOX_PRO, (cx - 70, cy - 70, 140, 140)))
spot("透明_st3_2_pro_1", at(*BOX_PRO, HATCH))
spot("透明_st3_2_pro_2", at(*BOX_PRO, HATCH))


# the cabinet's top with the box on it
def cabinet_top_view():
    out = backdrop() + h.rect(20, 880, 600, 212, h.WOOD) + h.rect(20, 880, 600, 30, h.WOOD_DARK)
    return out + h.shadow(320, 880, 210, 10) + device(*BOX_TOP, box_static())


whole("up_st3_2_cabinet_r_t", cabinet_top_view())
for bits in CODES:
    part(f"st3_2_cabinet_r_t_{bits}", at(*BOX_TOP, CODE_BOX), device(*BOX_TOP, code(bits, solved=bits == "110")))
spot("透明_st3_2_cabinet_r_t_1", at(*BOX_TOP, (-10, -10, BOX_W + 20, BOX_W + 20)))


# the box's battery slot and its cover
whole("up_st3_2_pro_z", bay_view())
part("st3_2_pro_z_cover", BAY, bay_cover(screws=(), handle=True))
part("st3_2_pro_z_anm_01", (150, 300, 340, 560), battery_in(lifted=150, tilt=-14))
part("st3_2_pro_z_battery", (150, 300, 340, 560), bay_view() + battery_in())
for n in range(1, 5):
    spot(f"透明_st3_2_pro_z_{n}", (100, 430, 440, 420))


# the lower left cabinet: its door shut over the flask
CAB_LB = (90, 200, 460, 800)


def cabinet_lb_view():
    x, y, w, hh = CAB_LB
    out = backdrop() + h.rect(x - 20, y - 20, w + 40, hh + 40, h.WOOD) + h.rect(x, y, w, hh, h.WOOD_DARK)
    out += h.rect(x + 10, y + 10, w - 20, 80, h.SHADOW, stroke=None, opacity=0.3)
    out += h.rect(x, 823, w, 24, h.WOOD_SHADE, width=h.LINE_FINE)                     # the shelf the flask stands on
    return out


whole("up_st3_2_cabinet_l_b", cabinet_lb_view())
part("st3_2_cabinet_l_b_flask", (180, 560, 280, 280), place(flask_body(False), 320, 700, 2.8))
part("st3_2_cabinet_l_b_close", CAB_LB, cabinet_door(*CAB_LB, fine=2))
spot("透明_st3_2_cabinet_l_b", (180, 560, 280, 280))


# the sinks: the room's sink unit, larger
SINKS = (26, 330, 2.1, 40, 540)
T_SINKS = from_room(*SINKS)


def sinks_view():
    return backdrop(1002) + moved(T_SINKS, h.rect(30, 520, 300, 50, h.METAL, width=h.LINE_FINE) + taps_row(40, 636, 280, 1.0) + sinks_static(40, 620, 280, 240))


whole("up_st3_2_l", sinks_view())
for side, cx in (("l", 90), ("r", 230)):
    part(f"st3_2_l_tap_{side}", box_at(*SINKS, (cx - 40, 544, 80, 32)), moved(T_SINKS, handle_on(cx, 636, 1.0)))
spot("透明_st3_2_l_1", (20, 300, 300, 700))
spot("透明_st3_2_l_2", (320, 300, 300, 700))


# one sink: its tap, its basin; the left one fills the flask
TAP = (250, 800, 5.0)               # the tap's centre, its foot and its size


def sink_view():
    out = backdrop() + h.rect(0, 300, 640, 500, h.PAPER_SHADE, stroke=None)
    for i in range(1, 4):
        out += h.line(i * 160, 300, i * 160, 800, stroke=h.METAL_SHADE, width=h.LINE_FINE)
    out += h.line(0, 550, 640, 550, stroke=h.METAL_SHADE, width=h.LINE_FINE)
    out += tap_body(*TAP)
    out += h.rect(20, 790, 600, 40, h.METAL_SHADE)
    out += h.rect(60, 830, 520, 160, h.STEEL, rx=30)
    out += h.rect(80, 830, 480, 140, h.METAL_SHADE, stroke=None, rx=24)
    out += h.shaded_box(0, 990, 640, 102, h.METAL, h.METAL_SHADE, rx=0)
    return out


tx, tb, ts = TAP
HANDLE_BOX = (round(tx - 40 * ts), round(tb - 92 * ts), round(80 * ts), round(32 * ts))
SPOUT = (tx + 44 * ts, tb - 24 * ts)
whole("up_st3_2_sink_l", sink_view())
whole("up_st3_2_sink_r", sink_view())
for name in ("st3_2_sink_l_handle", "st3_2_sink_r_handle"):
    part(name, HANDLE_BOX, handle_on(*TAP))
part("st3_2_sink_r_cap", (round(tx - 24), round(tb - 84 * ts - 12), 48, 48), h.circle(tx, tb - 84 * ts + 12, 18, h.INK_SOFT, width=3) + h.circle(tx - 5, tb - 84 * ts + 7, 4, h.HIGHLIGHT, stroke=None))


def stream(x, y0, y1, w=26):
    return h.rect(x - w / 2, y0, w, y1 - y0, WATER, stroke=WATER_SHADE, width=3, rx=w / 2, opacity=WATER_OPACITY) + h.line(x - 4, y0 + 10, x - 4, y1 - 10, stroke=h.HIGHLIGHT, width=4)


FLASK_SINK = (SPOUT[0], 860, 2.0)    # the flask standing under the spout
FLASK_BOX = (round(SPOUT[0] - 110), 740, 220, 230)
part("st3_2_sink_l_water", (round(SPOUT[0] - 30), round(SPOUT[1]), 60, 300), stream(SPOUT[0], SPOUT[1], 900)
     + h.ellipse(SPOUT[0], 900, 50, 10, WATER, stroke=None, opacity=WATER_OPACITY))
part("st3_2_sink_l_anm_01", FLASK_BOX, place(flask_body(False), *FLASK_SINK))
part("st3_2_sink_l_anm_02", (round(SPOUT[0] - 30), round(SPOUT[1]), 60, 770 - round(SPOUT[1])), stream(SPOUT[0], SPOUT[1], 790))


def half_flask():
    body = flask_body(False)
    half = h.path("M14 74 C30 71 70 71 86 74 C84 88 72 92 50 92 C28 92 16 88 14 74 Z", fill=WATER, stroke=None, opacity=WATER_OPACITY)
    return body.replace(h.path("M22 60 C22 50 30 44 36 42", stroke=h.HIGHLIGHT, width=4), half + h.path("M22 60 C22 50 30 44 36 42", stroke=h.HIGHLIGHT, width=4))


part("st3_2_sink_l_anm_03", FLASK_BOX, place(half_flask(), *FLASK_SINK) + stream(SPOUT[0], 740, 790))
part("st3_2_sink_l_anm_04", FLASK_BOX, place(flask_body(True), *FLASK_SINK))
spot("透明_st3_2_sink_l_1", (40, 340, 440, 330))
spot("透明_st3_2_sink_l_2", (40, 680, 560, 320))
spot("透明_st3_2_sink_r", (40, 340, 440, 330))


# a tap, up close: the left one takes the handle, the right one gives its cap and handle
BIG_TAP = (300, 1000, 6.5)
bt_x, bt_b, bt_s = BIG_TAP


def tap_view():
    return backdrop() + h.rect(0, 960, 640, 132, h.METAL_SHADE, stroke=None) + h.line(0, 960, 640, 960) + tap_body(*BIG_TAP)


def big_handle(lift=0, squeeze=1.0, colour=h.RED):
    """The handle on the big tap: lifted `lift` units, its bar `squeeze` of its width (turning)."""
    s = bt_s
    w = 64 * s * squeeze
    y = bt_b - 84 * s - lift
    return (h.rect(bt_x - w / 2, y, w, 14 * s, colour, width=h.LINE, rx=7 * s)
            + h.rect(bt_x - 10 * s, y - 4 * s, 20 * s, 20 * s, h.RED_SHADE, width=h.LINE, rx=5 * s)
            + h.ellipse(bt_x - w * 0.3, y + 4 * s, w * 0.08, 2.5 * s, h.HIGHLIGHT, stroke=None, opacity=0.8))


TAP_BOX = (round(bt_x - 230), round(bt_b - 84 * bt_s - 200), 460, 300)
HEAD_Y = bt_b - 84 * bt_s - 4 * bt_s + 10 * bt_s   # the centre of the handle's hub


def cap(cx, cy, r=26, turned=0):
    return (h.circle(cx, cy, r, h.INK_SOFT, width=h.LINE) + h.circle(cx, cy, r * 0.66, h.INK, stroke=None)
            + f'<g transform="rotate({f(turned)} {f(cx)} {f(cy)})">' + h.circle(cx - r * 0.38, cy - r * 0.38, r * 0.2, h.HIGHLIGHT, stroke=None) + "</g>\n")


def screw_head(cx, cy, turned=0):
    return screw(cx, cy, 16, turned)


def in_driver(cx, cy):
    return place(driver_body(), cx + 90, cy - 90, 2.6)


whole("up_st3_2_tap_l", tap_view())
part("st3_2_tap_l_anm_01", TAP_BOX, big_handle(lift=150))
part("st3_2_tap_l_anm_02", TAP_BOX, tap_view() + big_handle(lift=20))
part("st3_2_tap_l_anm_03", TAP_BOX, tap_view() + big_handle(squeeze=0.55))
part("st3_2_tap_l_anm_04", TAP_BOX, tap_view() + big_handle())
part("st3_2_tap_l_handle", TAP_BOX, big_handle())
spot("透明_st3_2_tap_l_1", (round(bt_x - 230), round(bt_b - 84 * bt_s - 200), 460, 560))

whole("up_st3_2_tap_r", tap_view())
part("st3_2_tap_r_handle", TAP_BOX, big_handle())
part("st3_2_tap_r_cap", (round(bt_x - 34), round(HEAD_Y - 34), 68, 68), cap(bt_x, HEAD_Y))
part("st3_2_tap_r_cap_anm_01", TAP_BOX, tap_view() + big_handle() + cap(bt_x, HEAD_Y - 10, turned=120) + in_driver(bt_x, HEAD_Y - 10))
part("st3_2_tap_r_cap_anm_02", TAP_BOX, tap_view() + big_handle() + screw_head(bt_x, HEAD_Y) + cap(bt_x + 150, HEAD_Y - 110, r=22))
part("st3_2_tap_r_handle_anm_01", TAP_BOX, tap_view() + big_handle() + screw_head(bt_x, HEAD_Y))
part("st3_2_tap_r_handle_anm_02", TAP_BOX, tap_view() + big_handle() + screw_head(bt_x, HEAD_Y, turned=40) + in_driver(bt_x, HEAD_Y))
part("st3_2_tap_r_handle_anm_03", TAP_BOX, tap_view() + big_handle(lift=50))
part("st3_2_tap_r_handle_anm_04", TAP_BOX, tap_view() + big_handle(lift=130))
spot("透明_st3_2_tap_r_1", (round(bt_x - 60), round(HEAD_Y - 60), 120, 120))
spot("透明_st3_2_tap_r_2", (round(bt_x - 230), round(bt_b - 84 * bt_s - 60), 460, 200))


# ---- the start screen's picture and the clear panel ------------------------------------------
# The start screen is the shared frame (Images/Stage/ui/start_frame) with
# the stage's three lamps in its plaque, under its name.
part("bg_st03_0_art", (110, 462, 420, 150), "".join(
    h.circle(190 + i * 130, 537, 66, c, stroke=None, opacity=0.25) + lamp_ring(190 + i * 130, 537, 44) + lamp(190 + i * 130, 537, 44, c)
    for i, c in enumerate((LAMP_RED, LAMP_GREEN, LAMP_BLUE))))
h.write(OUT / "txt_clear_3.svg", h.svg(560, 220, h.rect(4, 4, 552, 212, h.UI_PANEL, rx=24)
                                       + h.rect(14, 14, 532, 192, "none", stroke=h.CHEESE, width=8, rx=18)
                                       + h.rect(4, 4, 552, 212, "none", rx=24)))


# ---- the items ----------------------------------------------------------------------------------
ITEMS = {
    "itm_battery1": battery_body(), "itm_switch": switch_body(), "itm_driver_m": driver_body(),
    "itm_cap": cap_body(), "itm_handle": handle_body(),
    "itm_flask_1": flask_body(False), "itm_flask_2": flask_body(True),
}
for name, body in ITEMS.items():
    h.write(ROOT / f"92_up/{name}.svg", flat(h.item(body)))


# ---- the scene follows the drawing ---------------------------------------------------------------
def place_in_scene(scene=Path(__file__).parents[2] / "content/scenes/st13.scene"):
    """Writes each element's box from PLACES into the scene as its pos and size."""
    lines = scene.read_text(encoding="utf-8").split("\n")
    for i, text in enumerate(lines):
        m = re.match(r"(\s*)element (\S+) pos=\S+ size=\S+(.*)", text)
        if m and m.group(2) in PLACES:
            l, t, w, hh = PLACES[m.group(2)]
            lines[i] = f"{m.group(1)}element {m.group(2)} pos={round(l + w / 2 - 320)},{round(692 - t - hh / 2)} size={round(w)},{round(hh)}{m.group(3)}"
    scene.write_text("\n".join(lines), encoding="utf-8")


if "--place" in sys.argv[1:]:
    place_in_scene()
