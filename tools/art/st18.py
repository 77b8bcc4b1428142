"""Stage 5's pictures: four walls of one laboratory room in a ring, the fan in
the corner between walls 1 and 2, the windmill and its toy train, the kite and
the camera, the whiteboard and the cabinet, the monitor and the elevator; their
close-ups, the frames of every run, and the stage's items.

Every element's picture is drawn in its view's own coordinates (640 x 1384,
y down) and cut to the element's place by its view box, which this script
reads from content/scenes/st18.scene: a frame that covers the one before it
repeats the view's background under it, so both line up whatever the sizes.

    python3 tools/art/st18.py
"""
import math
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from house import *  # noqa: E402,F403

# ---- the stage's own colours (docs/art.md) -----------------------------------------------
SKY = "#9fd3f0"          # the fan's blades, the window, the wind
KITE = "#8c6bc8"         # the kite
EV_STEEL = "#8fa3b3"     # the elevator, its button panel, the monitor's case
SCREEN = "#2f4858"       # the monitor's screen

ROOT = Path(__file__).parents[2]
SCENE = ROOT / "content/scenes/st18.scene"
OUT = ROOT / "content/Images/Stage/st18"
ITEMS = ROOT / "content/Images/Stage/92_up"


# ---- where each element lies, from the scene ---------------------------------------------
def read_boxes():
    """Each element's box (x, y, w, h) in its view's coordinates, and its view."""
    boxes, stack = {}, []   # stack: (indent, name, centre x, centre y, view)
    for text in SCENE.read_text().splitlines():
        m = re.match(r"^(\s*)element (\S+)(.*)$", text)
        if not m:
            continue
        indent, name, rest = len(m.group(1)), m.group(2), m.group(3)
        while stack and stack[-1][0] >= indent:
            stack.pop()
        pos = re.search(r"pos=(-?[\d.]+),(-?[\d.]+)", rest)
        size = re.search(r"size=([\d.]+),([\d.]+)", rest)
        px, py = (float(pos.group(1)), float(pos.group(2))) if pos else (0.0, 0.0)
        if size and size.group(1) == "640" and size.group(2) == "1384":      # a view: its own origin
            cx, cy, view = 0.0, 0.0, name
        else:
            pcx, pcy, view = (stack[-1][2], stack[-1][3], stack[-1][4]) if stack else (0.0, 0.0, None)
            cx, cy = pcx + px, pcy + py
        if size:
            w, hh = float(size.group(1)), float(size.group(2))
            boxes[name] = (320 + cx - w / 2, 692 - cy - hh / 2, w, hh)
        stack.append((indent, name, cx, cy, view))
    return boxes


BOX = read_boxes()


def centre(name):
    x, y, w, hh = BOX[name]
    return x + w / 2, y + hh / 2


def bottom(name):
    x, y, w, hh = BOX[name]
    return x + w / 2, y + hh


def put(name, body):
    """Writes the picture of element `name`: `body` in view coordinates, cut to its box."""
    x, y, w, hh = BOX[name]
    write(OUT / f"{name}.svg",
          f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{fmt(x)} {fmt(y)} {fmt(w)} {fmt(hh)}" '
          f'width="{fmt(w)}" height="{fmt(hh)}">\n{body}</svg>\n')


def scaled(x, y, s, body, name="part"):
    return group(name, body, f"translate({fmt(round(x, 1))} {fmt(round(y, 1))}) scale({fmt(round(s, 4))})")


def shade_over(d, opacity=0.16):
    """The shaded part of a coloured shape: ink laid thinly over it."""
    return path(d, fill=INK, stroke=None, opacity=opacity)


# ---- backdrops ----------------------------------------------------------------------------
def closeup(floor_y=None, wall=WALL_SHADE):
    """A close-up's field; with `floor_y`, the floor and skirting of the room below it."""
    body = rect(0, 0, 640, 1384, wall, stroke=None)
    if floor_y is not None:
        body += rect(0, floor_y - 20, 640, 20, SKIRTING, stroke=None)
        body += rect(0, floor_y, 640, 1384 - floor_y, FLOOR, stroke=None)
        for i in range(1, 5):
            body += line(0, floor_y + i * i * 12, 640, floor_y + i * i * 12, stroke=FLOOR_SHADE, width=LINE_FINE)
        body += line(0, floor_y - 20, 640, floor_y - 20, width=LINE_FINE) + line(0, floor_y, 640, floor_y)
    return group("backdrop", body)


# ---- the objects, each in its own units, placed by scaled() --------------------------------
def rail(x0, x1, top, s=1.0):
    """A toy train's track on a wooden shelf along the wall; the wheels run on `top`."""
    t = 8 * s
    body = shaded_box(x0, top + t, x1 - x0, 22 * s, WOOD, WOOD_SHADE, rx=3)
    body += rect(x0, top, x1 - x0, t, STEEL, width=LINE_FINE + 1)
    n = max(2, int((x1 - x0) / (34 * s)))
    for i in range(n):
        x = x0 + (i + 0.5) * (x1 - x0) / n
        body += line(x, top + 2, x, top + t - 2, stroke=METAL, width=LINE_FINE)
    for bx in (x0 + 24 * s, x1 - 24 * s):                                    # the shelf's brackets
        body += path(f"M{fmt(bx - 8 * s)} {fmt(top + t + 22 * s)} L{fmt(bx + 8 * s)} {fmt(top + t + 22 * s)} "
                     f"L{fmt(bx)} {fmt(top + t + 46 * s)} Z", fill=WOOD_DARK, width=LINE_FINE + 1)
    return group("rail", body)


def finger_unit(lw):
    """A wooden pointing hand on a peg, its forefinger up at the left of the fist,
    the thumb across it: 60 wide, 100 tall, its foot at (0, 0)."""
    return (rect(-20, -22, 40, 22, WOOD_DARK, width=lw, rx=4)
            + rect(-26, -60, 54, 42, WOOD, width=lw, rx=14)
            + rect(-26, -100, 22, 50, WOOD, width=lw, rx=11)                               # the forefinger
            + path("M-2 -58 Q4 -66 12 -60 Q20 -66 26 -56", stroke=WOOD_SHADE, width=lw * 0.7)  # the curled fingers
            + rect(-30, -44, 40, 16, WOOD, width=lw, rx=8)                                 # the thumb
            + shade_over("M16 -58 L28 -52 L28 -24 L-20 -22 L-20 -28 Q12 -30 16 -58 Z", 0.2)
            + path("M-20 -92 Q-15 -96 -10 -92", stroke=WOOD_SHADE, width=lw * 0.6)
            + circle(-19, -86, 3, HIGHLIGHT, stroke=None, opacity=0.7))


# A toy train facing left, 210 wide and 100 tall in its units, wheels on (0, 0):
# a blue engine with a red roof, its boiler in front. The finger stands on
# the boiler at FINGER_AT.
TRAIN_W = 210
FINGER_AT = (-52, -66)


def train_unit(lw, motion=False):
    body = ""
    if motion:
        for i, y in enumerate((-70, -50, -30)):
            body += line(112 + i * 8, y, 160 + i * 14, y, stroke=INK_SOFT, width=lw * 0.8)
    body += ellipse(6, 2, 96, 7, SHADOW, stroke=None, opacity=SHADOW_OPACITY)
    body += path("M-104 -14 L-92 -14 L-92 -30 L-104 -30 Z", fill=STEEL, width=lw)                     # buffer
    body += rect(-92, -66, 122, 48, BLUE, width=lw, rx=10)                                            # boiler
    body += shade_over("M-92 -34 L30 -34 L30 -18 L-92 -18 Z")
    body += rect(-80, -92, 20, 28, RED, width=lw, rx=3) + rect(-86, -98, 32, 10, RED_SHADE, width=lw, rx=3)  # chimney
    body += rect(22, -100, 78, 82, BLUE, width=lw, rx=8)                                              # cab
    body += rect(14, -112, 94, 16, RED, width=lw, rx=6)                                               # roof
    body += rect(40, -88, 42, 30, GLASS, width=lw, rx=5) + line(46, -80, 56, -66, stroke=HIGHLIGHT, width=lw)
    body += shade_over("M100 -100 L100 -18 L22 -18 L22 -30 L90 -30 L90 -100 Z", 0.14)
    body += rect(-98, -22, 204, 10, RED_SHADE, width=lw, rx=4)                                        # frame
    for wx, r in ((-64, 16), (-20, 16), (66, 20)):
        body += circle(wx, -r, r, INK_SOFT, width=lw) + circle(wx, -r, r * 0.42, METAL, width=lw * 0.6)
    body += line(-64, -16, 66, -20, stroke=METAL, width=lw)
    body += circle(-74, -56, 5, HIGHLIGHT, stroke=None, opacity=0.7)
    return body


def train(x, y, width, finger=False, motion=False):
    """The train with its wheels' bottom centre at (x, y), `width` long."""
    s = width / TRAIN_W
    body = train_unit(LINE / s, motion)
    if finger:
        body += scaled(FINGER_AT[0], FINGER_AT[1], 0.7, finger_unit(LINE / s / 0.7), "finger")
    return scaled(x, y, s, body, "train")


def finger_on_train(x, y, width):
    """Only the finger, where it stands on a train drawn by train(x, y, width)."""
    s = width / TRAIN_W
    return scaled(x + FINGER_AT[0] * s, y + FINGER_AT[1] * s, 0.7 * s, finger_unit(LINE / s / 0.7), "finger")


def call_button(cx, cy, r, pressed=False, arrow=True):
    """The elevator's call button: a red dome with a white arrow down, in a steel ring."""
    body = circle(cx, cy, r * 1.22, METAL_SHADE) + circle(cx, cy, r * 1.22 - 6, METAL, stroke=None)
    face = RED_SHADE if pressed else RED
    rr = r * (0.9 if pressed else 1.0)
    body += circle(cx, cy, rr, face)
    if not pressed:
        body += path(f"M{fmt(cx + rr * 0.95)} {fmt(cy)} A{fmt(rr)} {fmt(rr)} 0 0 1 {fmt(cx - rr * 0.95)} {fmt(cy)} "
                     f"Q{fmt(cx)} {fmt(cy + rr * 0.6)} {fmt(cx + rr * 0.95)} {fmt(cy)} Z", fill=RED_SHADE, stroke=None)
        body += circle(cx - rr * 0.45, cy - rr * 0.45, rr * 0.16, HIGHLIGHT, stroke=None, opacity=0.75)
    if arrow:
        a = rr * 0.5
        body += path(f"M{fmt(cx - a)} {fmt(cy - a * 0.55)} L{fmt(cx + a)} {fmt(cy - a * 0.55)} L{fmt(cx)} {fmt(cy + a * 0.75)} Z",
                     fill=HIGHLIGHT, width=max(LINE_FINE, r * 0.05))
    return group("button", body)


def panel_plate(x, y, w, hh, screw=22):
    """The steel plate on the wall that holds the call button, screwed at its corners."""
    body = shaded_box(x, y, w, hh, EV_STEEL, STEEL, rx=screw * 0.7)
    for sx, sy in ((x + screw, y + screw), (x + w - screw, y + screw), (x + screw, y + hh - screw), (x + w - screw, y + hh - screw)):
        body += circle(sx, sy, screw * 0.3, METAL, width=LINE_FINE)
    return group("plate", body)


def call_panel(x, y, w, hh, button_r):
    """The plate as the room shows it: the call button, the floor lamp under it."""
    body = panel_plate(x, y, w, hh, screw=14)
    bx, by = x + w / 2, y + hh * 0.46
    body += call_button(bx, by, button_r)
    body += rect(x + w * 0.3, y + hh * 0.78, w * 0.4, hh * 0.1, SCREEN, width=LINE_FINE + 1, rx=4)   # the floor lamp
    body += circle(x + w / 2, y + hh * 0.83, hh * 0.025, LAMP_OFF, stroke=None)
    return group("panel", body)


def blade(cx, cy, R, angle):
    """One sail of the windmill, from its hub out at `angle` degrees."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    w = R * 0.19

    def pt(along, side):
        return f"{fmt(round(cx + ux * along + px * side, 1))} {fmt(round(cy + uy * along + py * side, 1))}"
    sail = f"M{pt(R * 0.2, 0)} L{pt(R * 0.2, w)} L{pt(R, w)} L{pt(R, 0)} Z"
    body = path(sail, fill=PAPER, width=LINE_FINE + 1)
    for f in (0.47, 0.73):
        body += path(f"M{pt(R * f, 0)} L{pt(R * f, w)}", stroke=WOOD_SHADE, width=LINE_FINE)
    body += path(f"M{pt(R * 0.2, w * 0.5)} L{pt(R, w * 0.5)}", stroke=WOOD_SHADE, width=LINE_FINE)
    body += path(f"M{pt(0, 0)} L{pt(R, 0)}", stroke=WOOD_DARK, width=max(LINE, R * 0.04))
    return body


def windmill(cx, cy, R, base_y, angle=0.0, spin=False):
    """A toy windmill: a wooden tower from `base_y` up to its cap, four sails round (cx, cy)."""
    tw = R * 0.5
    body = path(f"M{fmt(cx - tw * 0.55)} {fmt(cy + R * 0.05)} L{fmt(cx + tw * 0.55)} {fmt(cy + R * 0.05)} "
                f"L{fmt(cx + tw)} {fmt(base_y)} L{fmt(cx - tw)} {fmt(base_y)} Z", fill=WOOD)
    body += shade_over(f"M{fmt(cx + tw * 0.2)} {fmt(cy + R * 0.05)} L{fmt(cx + tw * 0.55)} {fmt(cy + R * 0.05)} "
                       f"L{fmt(cx + tw)} {fmt(base_y)} L{fmt(cx + tw * 0.45)} {fmt(base_y)} Z", 0.14)
    body += path(f"M{fmt(cx - tw * 0.55)} {fmt(cy + R * 0.05)} L{fmt(cx + tw * 0.55)} {fmt(cy + R * 0.05)} "
                 f"L{fmt(cx + tw)} {fmt(base_y)} L{fmt(cx - tw)} {fmt(base_y)} Z")
    dh = min(R * 0.42, (base_y - cy) * 0.3)
    body += rect(cx - tw * 0.22, base_y - dh, tw * 0.44, dh, WOOD_DARK, rx=tw * 0.2)             # door
    body += rect(cx - tw * 0.18, cy + R * 0.3, tw * 0.36, R * 0.16, GLASS, width=LINE_FINE + 1, rx=4)  # window
    body += path(f"M{fmt(cx - tw * 0.75)} {fmt(cy + R * 0.08)} Q{fmt(cx)} {fmt(cy - R * 0.45)} "
                 f"{fmt(cx + tw * 0.75)} {fmt(cy + R * 0.08)} Z", fill=RED)                      # cap
    if spin:
        for k in (0, 1, 2):
            r = R * (1.08 + 0.1 * k)
            a0, a1 = math.radians(angle - 150 + 90 * k), math.radians(angle - 100 + 90 * k)
            body += path(f"M{fmt(round(cx + r * math.cos(a0), 1))} {fmt(round(cy + r * math.sin(a0), 1))} "
                         f"A{fmt(round(r, 1))} {fmt(round(r, 1))} 0 0 1 {fmt(round(cx + r * math.cos(a1), 1))} "
                         f"{fmt(round(cy + r * math.sin(a1), 1))}", stroke=SKY, width=LINE + 2)
    for k in range(4):
        body += blade(cx, cy, R, angle + 90 * k + 45)
    body += circle(cx, cy, R * 0.1, RED_SHADE) + circle(cx - R * 0.03, cy - R * 0.03, R * 0.03, HIGHLIGHT, stroke=None)
    return group("windmill", body)


def fan_head(cx, cy, r, facing, lw=LINE):
    """The fan's head seen from the front of the room, turned left or right: the
    cage's face as an upright ellipse towards the way it blows, the motor behind."""
    d = -1 if facing == "left" else 1
    body = ""
    mx = cx - d * r * 0.62                                                   # the motor behind the cage
    body += ellipse(mx, cy, r * 0.42, r * 0.36, METAL_SHADE, width=lw)
    body += rect(mx - r * 0.16 - d * r * 0.3, cy - r * 0.18, r * 0.32, r * 0.36, STEEL, width=lw, rx=r * 0.08)
    fx = cx + d * r * 0.18
    body += ellipse(fx, cy, r * 0.5, r, METAL, width=lw)                     # the cage's rim
    body += ellipse(fx, cy, r * 0.42, r * 0.9, SKY, width=lw * 0.6)
    body += path(f"M{fmt(round(fx + d * r * 0.5, 1))} {fmt(round(cy - r * 0.7, 1))} Q{fmt(round(fx + d * r * 0.62, 1))} {fmt(cy)} "
                 f"{fmt(round(fx + d * r * 0.5, 1))} {fmt(round(cy + r * 0.7, 1))}", stroke=METAL_SHADE, width=lw)  # the rim's edge, towards the wind
    for k in range(3):                                                       # blades behind the grille
        a = math.radians(90 + 120 * k)
        bx, by = fx + r * 0.3 * math.cos(a), cy + r * 0.62 * math.sin(a)
        body += ellipse(bx, by, r * 0.14, r * 0.3, "#cfeaf8", stroke=INK_SOFT, width=lw * 0.5)
    for k in range(-2, 3):                                                   # the grille
        body += path(f"M{fmt(round(fx + k * r * 0.16, 1))} {fmt(round(cy - r * 0.9 * math.sqrt(1 - (k * 0.16 / 0.42) ** 2 * 0.9), 1))} "
                     f"L{fmt(round(fx + k * r * 0.16, 1))} {fmt(round(cy + r * 0.9 * math.sqrt(1 - (k * 0.16 / 0.42) ** 2 * 0.9), 1))}",
                     stroke=INK_SOFT, width=lw * 0.4)
    body += circle(fx, cy, r * 0.12, RED, width=lw * 0.7)
    body += circle(fx - r * 0.18, cy - r * 0.5, r * 0.07, HIGHLIGHT, stroke=None, opacity=0.8)
    return group("head", body)


def standing_fan(cx, head_y, r, foot_y, facing, lw=LINE):
    """A standing fan: a round foot on the floor, its pole, its head turned `facing`."""
    body = ellipse(cx + 6, foot_y + 2, r * 0.95, r * 0.16, SHADOW, stroke=None, opacity=SHADOW_OPACITY)
    body += ellipse(cx, foot_y - r * 0.12, r * 0.8, r * 0.2, STEEL, width=lw)
    body += ellipse(cx - r * 0.1, foot_y - r * 0.17, r * 0.5, r * 0.09, METAL_SHADE, stroke=None)
    body += rect(cx - r * 0.09, head_y, r * 0.18, foot_y - r * 0.2 - head_y, METAL_SHADE, width=lw, rx=r * 0.05)
    body += fan_head(cx, head_y, r, facing, lw)
    return group("fan", body)


def wind(x0, y0, x1, y1, n=3, rows=(-1, 0, 1), gap=34):
    """Gusts from (x0, y0) towards (x1, y1): soft curved lines in the sky colour."""
    body = ""
    dx, dy = x1 - x0, y1 - y0
    ln_ = math.hypot(dx, dy)
    px, py = -dy / ln_, dx / ln_
    for k in rows:
        for i in range(n):
            a = x0 + dx * i / n + px * k * gap, y0 + dy * i / n + py * k * gap
            b = x0 + dx * (i + 0.7) / n + px * k * gap, y0 + dy * (i + 0.7) / n + py * k * gap
            m = (a[0] + b[0]) / 2 + px * 8, (a[1] + b[1]) / 2 + py * 8
            body += path(f"M{fmt(round(a[0], 1))} {fmt(round(a[1], 1))} Q{fmt(round(m[0], 1))} {fmt(round(m[1], 1))} "
                         f"{fmt(round(b[0], 1))} {fmt(round(b[1], 1))}", stroke=SKY, width=LINE + 3)
    return group("wind", body)


def seal_unit(lw):
    """The mouse sticker: a round yellow seal with a mouse's face, radius 50 round (0, 0)."""
    return (circle(0, 0, 50, HIGHLIGHT, width=lw) + circle(0, 0, 42, YELLOW, stroke=None)
            + circle(-22, -20, 14, MOUSE, width=lw * 0.7) + circle(-22, -20, 7, MOUSE_PINK, stroke=None)
            + circle(22, -20, 14, MOUSE, width=lw * 0.7) + circle(22, -20, 7, MOUSE_PINK, stroke=None)
            + ellipse(0, 6, 26, 22, MOUSE, width=lw * 0.7)
            + circle(-9, 2, 3.6, INK, stroke=None) + circle(9, 2, 3.6, INK, stroke=None)
            + circle(0, 14, 4.5, MOUSE_PINK, width=lw * 0.4)
            + path("M-14 -38 A42 42 0 0 0 -38 -14", stroke=HIGHLIGHT, width=lw * 0.8))


def seal(cx, cy, r):
    s = r / 50
    return scaled(cx, cy, s, seal_unit(LINE / s), "seal")


def seal_outline(cx, cy, r):
    """The seal's shape as the monitor draws it: sky-coloured lines on the screen."""
    s = r / 50
    lw = (LINE + 1) / s
    body = (circle(0, 0, 50, "none", stroke=SKY, width=lw) + circle(-22, -20, 14, "none", stroke=SKY, width=lw)
            + circle(22, -20, 14, "none", stroke=SKY, width=lw) + ellipse(0, 6, 26, 22, "none", stroke=SKY, width=lw)
            + circle(-9, 2, 3.6, SKY, stroke=None) + circle(9, 2, 3.6, SKY, stroke=None))
    return scaled(cx, cy, s, body, "seal_outline")


def kite(cx, cy, w, hh, tilt=0.0, string_to=None, tail_swing=0.0):
    """The violet kite, its crossing at (cx, cy): a diamond `w` wide and `hh` tall,
    a tail of yellow bows, its string down to `string_to`."""
    top, bot = -hh * 0.38, hh * 0.62
    body = ""
    if string_to:
        sx, sy = string_to
        body += path(f"M0 {fmt(bot * 0.1)} Q{fmt((sx - cx) * 0.3)} {fmt(sy - cy)} {fmt(sx - cx)} {fmt(sy - cy)}",
                     stroke=INK_SOFT, width=LINE_FINE)
    tail = f"M0 {fmt(bot)} q{fmt(-w * 0.3 + tail_swing)} {fmt(hh * 0.25)} {fmt(tail_swing * 0.5)} {fmt(hh * 0.5)} " \
           f"q{fmt(w * 0.3 + tail_swing)} {fmt(hh * 0.2)} {fmt(tail_swing * 0.4)} {fmt(hh * 0.42)}"
    body += path(tail, stroke=INK_SOFT, width=LINE_FINE + 1)
    for f, (bx, by) in enumerate(((-w * 0.08 + tail_swing * 0.3, bot + hh * 0.24), (tail_swing * 0.5, bot + hh * 0.5),
                                  (w * 0.1 + tail_swing * 0.5, bot + hh * 0.74))):
        b = w * 0.07
        body += path(f"M{fmt(bx)} {fmt(by)} L{fmt(bx - b * 1.4)} {fmt(by - b)} L{fmt(bx - b * 1.4)} {fmt(by + b)} Z "
                     f"M{fmt(bx)} {fmt(by)} L{fmt(bx + b * 1.4)} {fmt(by - b)} L{fmt(bx + b * 1.4)} {fmt(by + b)} Z",
                     fill=YELLOW if f % 2 == 0 else ORANGE, width=LINE_FINE + 1)
    dia = f"M0 {fmt(top)} L{fmt(w / 2)} 0 L0 {fmt(bot)} L{fmt(-w / 2)} 0 Z"
    body += path(dia, fill=KITE)
    body += shade_over(f"M0 0 L{fmt(w / 2)} 0 L0 {fmt(bot)} Z", 0.2) + shade_over(f"M0 0 L{fmt(-w / 2)} 0 L0 {fmt(bot)} Z", 0.08)
    body += path(f"M0 {fmt(top)} L0 {fmt(bot)} M{fmt(-w / 2)} 0 L{fmt(w / 2)} 0", stroke=WOOD_DARK, width=LINE_FINE + 1)
    body += path(dia)
    body += path(f"M{fmt(-w * 0.06)} {fmt(top * 0.6)} L{fmt(-w * 0.26)} {fmt(top * 0.12)}", stroke=HIGHLIGHT, width=LINE, opacity=0.6)
    return group("kite", body, f"translate({fmt(round(cx, 1))} {fmt(round(cy, 1))}) rotate({fmt(tilt)})")


def seal_on_kite(cx, cy, w, hh, tilt=0.0):
    """The seal stuck in the middle of a kite drawn by kite(cx, cy, w, hh, tilt)."""
    return group("seal_on_kite", seal(0, 0, min(w, hh) * 0.17), f"translate({fmt(round(cx, 1))} {fmt(round(cy, 1))}) rotate({fmt(tilt)})")


def camera(x, y, w, rec=False):
    """The video camera on a short stand, facing right; (x, y) its body's top left."""
    s = w / 160
    lw = LINE / s
    body = (rect(60, 96, 20, 34, STEEL, width=lw) + path("M30 150 L70 128 L110 150", stroke=INK, width=lw)
            + rect(0, 0, 120, 96, STEEL, width=lw, rx=14) + rect(8, 8, 92, 70, INK_SOFT, stroke=None, rx=10)
            + rect(0, 0, 120, 96, "none", width=lw, rx=14)
            + rect(118, 22, 28, 52, METAL_SHADE, width=lw, rx=4) + ellipse(150, 48, 10, 30, GLASS, width=lw)
            + path("M146 32 Q142 42 146 52", stroke=HIGHLIGHT, width=lw)
            + rect(22, -16, 48, 18, STEEL, width=lw, rx=6)
            + circle(24, 28, 8, RED if rec else LAMP_OFF, width=lw * 0.6)
            + line(40, 60, 90, 60, stroke=METAL, width=lw * 0.6))
    return scaled(x, y, s, body, "camera")


def magnet(cx, cy, r):
    """A round red magnet seen from the front, a thick disc lit from the upper left."""
    return group("magnet", ellipse(cx + r * 0.1, cy + r * 0.15, r, r, RED_SHADE)
                 + circle(cx - r * 0.05, cy - r * 0.05, r * 0.86, RED, stroke=None)
                 + circle(cx - r * 0.05, cy - r * 0.05, r * 0.86, "none", width=LINE_FINE)
                 + circle(cx - r * 0.38, cy - r * 0.38, r * 0.18, HIGHLIGHT, stroke=None, opacity=0.75))


def whiteboard(x, y, w, hh, marks=True):
    """The whiteboard: a white face in a metal frame, its pen tray, the clue's four marks."""
    body = shaded_box(x, y, w, hh, METAL, METAL_SHADE, rx=8)
    body += rect(x + 10, y + 10, w - 20, hh - 30, HIGHLIGHT, width=LINE_FINE)
    body += rect(x + w * 0.1, y + hh - 18, w * 0.8, 12, METAL_SHADE, width=LINE_FINE, rx=4)
    body += rect(x + w * 0.2, y + hh - 24, w * 0.12, 8, BLUE, width=LINE_FINE, rx=3)
    if marks:
        r = w * 0.045
        for i in range(4):
            mx = x + w * (0.18 + 0.16 * i)
            body += circle(mx, y + hh * 0.55, r, INK if i % 2 == 0 else "none", stroke=INK, width=LINE_FINE + 1)
            body += line(mx - r * 0.5, y + hh * 0.55 + r * 2.2, mx + r * 0.5, y + hh * 0.55 + r * 2.2, stroke=INK_SOFT, width=LINE_FINE)
    return group("whiteboard", body)


def file_upright(x, y, w, hh):
    """The blue file standing on the shelf, its white label near the top of the spine."""
    return group("file", shaded_box(x, y, w, hh, BLUE, BLUE_SHADE, rx=6)
                 + rect(x + w * 0.14, y + hh * 0.12, w * 0.72, hh * 0.18, PAPER, width=LINE_FINE + 1, rx=3)
                 + line(x + w * 0.25, y + hh * 0.18, x + w * 0.75, y + hh * 0.18, stroke=INK_SOFT, width=LINE_FINE)
                 + line(x + w * 0.25, y + hh * 0.24, x + w * 0.6, y + hh * 0.24, stroke=INK_SOFT, width=LINE_FINE)
                 + circle(x + w / 2, y + hh * 0.72, w * 0.09, BLUE_SHADE, width=LINE_FINE))


def file_open(cx, cy, w, hh):
    """The file lying open: two blue covers, paper pages (the cheese between them is a picture of its own)."""
    body = rect(cx - w / 2, cy - hh / 2, w, hh, BLUE, rx=8)
    body += rect(cx - w / 2 + 10, cy - hh / 2 + 10, w / 2 - 14, hh - 20, PAPER, width=LINE_FINE + 1, rx=3)
    body += rect(cx + 4, cy - hh / 2 + 10, w / 2 - 14, hh - 20, PAPER, width=LINE_FINE + 1, rx=3)
    for i in range(5):
        yy = cy - hh / 2 + 30 + i * (hh - 60) / 5
        body += line(cx - w / 2 + 24, yy, cx - 18, yy, stroke=PAPER_SHADE, width=LINE_FINE + 1)
        body += line(cx + 18, yy, cx + w / 2 - 24, yy, stroke=PAPER_SHADE, width=LINE_FINE + 1)
    body += line(cx, cy - hh / 2 + 6, cx, cy + hh / 2 - 6, stroke=BLUE_SHADE, width=LINE)
    for k in (-1, 1):
        body += circle(cx - w * 0.08, cy + k * hh * 0.22, 6, STEEL, width=LINE_FINE)
    return group("file_open", body)


def lock_plate(cx, cy, w, hh):
    """The magnet lock on the cupboard's door: a steel plate with four round places."""
    body = shaded_box(cx - w / 2, cy - hh / 2, w, hh, METAL, METAL_SHADE, rx=8)
    for i in range(4):
        body += circle(cx - w * 0.36 + i * w * 0.24, cy, w * 0.08, EV_STEEL, width=LINE_FINE + 1)
    return group("lock", body)


def cabinet_upper(x, y, w, hh, file="upright"):
    """The cabinet's open upper shelf, the file on it (standing, or out and open)."""
    body = rect(x, y, w, hh, WOOD_DARK)
    body += rect(x + 6, y + hh - 16, w - 12, 10, WOOD_SHADE, stroke=None)
    for f, bw, bh, col in ((0.06, 0.16, 0.62, RED), (0.23, 0.12, 0.7, GREEN), (0.37, 0.14, 0.66, YELLOW)):   # books
        body += shaded_box(x + w * f, y + hh * (1 - bh) - 10, w * bw, hh * bh, col, col, rx=3, width=LINE_FINE + 1)
    if file == "upright":
        body += file_upright(x + w * 0.56, y + hh * 0.18, w * 0.26, hh * 0.82 - 10)
    elif file == "open":
        body += file_open(x + w * 0.66, y + hh * 0.72, w * 0.56, hh * 0.4)
    body += rect(x, y, w, hh, "none")
    return group("upper", body)


def cupboard_door(x, y, w, hh, with_lock=True):
    body = shaded_box(x, y, w, hh, WOOD, WOOD_SHADE, rx=4)
    body += rect(x + w * 0.08, y + hh * 0.07, w * 0.84, hh * 0.86, "none", stroke=WOOD_SHADE, width=LINE_FINE + 1, rx=4)
    if with_lock:
        body += lock_plate(x + w / 2, y + hh * 0.62, w * 0.62, hh * 0.22)
    return group("door", body)


def cupboard_open(x, y, w, hh):
    """The lower cupboard with its door swung open to the right, dark inside."""
    body = rect(x, y, w, hh, WOOD_DARK) + rect(x + 8, y + 8, w - 16, hh - 16, INK_SOFT, stroke=None)
    body += rect(x + 8, y + hh * 0.55, w - 16, 8, WOOD_SHADE, stroke=None)
    dw = w * 0.22
    body += path(f"M{fmt(x + w)} {fmt(y)} L{fmt(x + w + dw)} {fmt(y - hh * 0.06)} L{fmt(x + w + dw)} {fmt(y + hh * 1.06)} "
                 f"L{fmt(x + w)} {fmt(y + hh)} Z", fill=WOOD_SHADE)
    return group("cupboard_open", body)


def monitor(x, y, w, hh):
    """The monitor: a steel case and its dark screen."""
    body = shaded_box(x, y, w, hh, EV_STEEL, STEEL, rx=14)
    body += rect(x + w * 0.07, y + hh * 0.09, w * 0.86, hh * 0.72, SCREEN, rx=6)
    body += path(f"M{fmt(x + w * 0.12)} {fmt(y + hh * 0.16)} L{fmt(x + w * 0.24)} {fmt(y + hh * 0.16)}", stroke=HIGHLIGHT, width=LINE, opacity=0.35)
    body += circle(x + w * 0.88, y + hh * 0.9, hh * 0.035, GREEN, width=LINE_FINE)
    return group("monitor", body)


def elevator_frame(x, y, w, hh, lamp=None):
    """The elevator's steel surround and its lamps above the doors: `lamp` lights the
    arrow "down" or "up", or the round lamp between them ("stop")."""
    body = shaded_box(x, y, w, hh, EV_STEEL, STEEL, rx=6)
    lh = hh * 0.1
    body += rect(x + w * 0.3, y + lh * 0.2, w * 0.4, lh * 0.8, SCREEN, width=LINE_FINE + 1, rx=6)
    for k, d in ((-1, "up"), (1, "down")):
        ax, ay, a = x + w / 2 + k * w * 0.09, y + lh * 0.6, lh * 0.26
        on = lamp == d
        tri = (f"M{fmt(ax - a)} {fmt(ay + a * 0.6)} L{fmt(ax + a)} {fmt(ay + a * 0.6)} L{fmt(ax)} {fmt(ay - a * 0.8)} Z" if d == "up"
               else f"M{fmt(ax - a)} {fmt(ay - a * 0.6)} L{fmt(ax + a)} {fmt(ay - a * 0.6)} L{fmt(ax)} {fmt(ay + a * 0.8)} Z")
        body += path(tri, fill=LAMP_ON if on else LAMP_OFF, width=LINE_FINE)
    body += circle(x + w / 2, y + lh * 0.6, lh * 0.12, LAMP_ON if lamp == "stop" else LAMP_OFF, width=LINE_FINE)
    return group("frame", body), (x + w * 0.08, y + lh * 1.25, w * 0.84, hh - lh * 1.25 - hh * 0.02)


def elevator_doors(x, y, w, hh, opening):
    """The two doors; `opening` 0 shut to 1 open, the car's inside showing between them."""
    body = rect(x, y, w, hh, METAL_SHADE)                                    # the car's inside
    body += rect(x + w * 0.12, y + hh * 0.08, w * 0.76, hh * 0.7, METAL, stroke=None)
    body += rect(x + w * 0.12, y + hh * 0.52, w * 0.76, 10, STEEL, width=LINE_FINE, rx=4)  # handrail
    body += rect(x, y + hh * 0.86, w, hh * 0.14, STEEL, stroke=None) + line(x, y + hh * 0.86, x + w, y + hh * 0.86, width=LINE_FINE)
    half = w / 2 * (1 - opening) if opening < 1 else w * 0.07              # open, the doors stand folded at the sides
    if half > 0.5:
        for side in (0, 1):
            dx = x if side == 0 else x + w - half
            body += rect(dx, y, half, hh, EV_STEEL, width=LINE_FINE + 1)
            body += shade_over(f"M{fmt(dx + half * 0.7)} {fmt(y)} L{fmt(dx + half)} {fmt(y)} L{fmt(dx + half)} {fmt(y + hh)} "
                               f"L{fmt(dx + half * 0.7)} {fmt(y + hh)} Z", 0.12)
    body += rect(x, y, w, hh, "none")
    return group("doors", body)


def remote_unit(lw):
    """The remote, standing in an item's 100 units: a grey body, a big red button on top."""
    return (rect(30, 8, 40, 86, STEEL, width=lw, rx=12) + rect(34, 12, 28, 76, METAL_SHADE, stroke=None, rx=9)
            + rect(30, 8, 40, 86, "none", width=lw, rx=12)
            + circle(50, 32, 13, RED, width=lw * 0.8) + circle(46, 28, 4, HIGHLIGHT, stroke=None, opacity=0.75)
            + rect(38, 54, 10, 8, SKY, width=lw * 0.5, rx=2) + rect(52, 54, 10, 8, SKY, width=lw * 0.5, rx=2)
            + rect(38, 68, 24, 6, INK_SOFT, stroke=None, rx=3) + rect(38, 78, 24, 6, INK_SOFT, stroke=None, rx=3))


def ev_inside():
    """The car's inside around its doorway: steel walls, the floor, the handrail."""
    body = rect(0, 0, 640, 1384, METAL, stroke=None)
    body += rect(0, 0, 640, 70, METAL_SHADE, stroke=None)
    for i in range(3):
        body += circle(160 + i * 160, 36, 16, LAMP_ON, width=LINE_FINE)
    body += rect(0, 880, 640, 504, STEEL, stroke=None) + line(0, 880, 640, 880)
    for xx in (0, 640):
        body += path(f"M{xx} 0 L{xx + (60 if xx == 0 else -60)} 70 L{xx + (60 if xx == 0 else -60)} 880 L{xx} 960 Z", fill=METAL_SHADE, stroke=None)
    body += rect(20, 760, 600, 14, STEEL, width=LINE_FINE + 1, rx=6)
    return group("car", body)


# ==== the start screen's picture ===========================================================
def start_picture():
    x, y, w, hh = BOX["bg_st08_0_art"]
    fy = y + hh - 14
    body = rect(x + 10, fy, w - 20, 10, WOOD_SHADE, stroke=None, opacity=0.6)
    body += standing_fan(x + 70, y + 78, 36, fy, "right")
    body += wind(x + 112, y + 78, x + 190, y + 70, n=2, rows=(-1, 1), gap=18)
    body += windmill(x + 220, y + 66, 52, fy - 8, 20)
    body += rail(x + 150, x + 330, fy - 30, 0.6)
    body += train(x + 262, fy - 30, 84, finger=True)
    frame, inner = elevator_frame(x + 340, y + 16, 86, hh - 30)
    body += frame + elevator_doors(*inner, 0.6)
    put("bg_st08_0_art", body)


# ==== wall 1: the elevator's call button, the windmill and its train, the fan ==============
def wall_1_background():
    return room()


def wall_1():
    put("bg_st08_1", wall_1_background())
    x, y, w, hh = BOX["bg_st08_1_panel"]
    put("bg_st08_1_panel", call_panel(x, y, w, hh, 40))
    x, y, w, hh = BOX["bg_st08_1_rail"]
    put("bg_st08_1_rail", rail(x, x + w, y + 8))
    top = BOX["bg_st08_1_rail"][1] + 8
    cx, _ = centre("obj_st08_1_train_00")
    put("obj_st08_1_train_00", train(cx, top, 118))
    wx, wy, ww, wh = BOX["bg_st08_1_windmill"]
    put("bg_st08_1_windmill", windmill(wx + ww / 2, wy + 100, 96, top, 0))
    cx, _ = centre("obj_st08_1_train")
    put("obj_st08_1_train", train(cx, top, 118))
    put("obj_st08_1_yubi", finger_on_train(cx, top, 118))
    for name, facing in (("bg_st08_1_fan", "left"), ("obj_st08_1_fan_r", "right")):
        cx, _ = centre(name)
        under = wall_1_background() if facing == "right" else ""
        put(name, under + standing_fan(cx + 6, 500, 54, FLOOR_Y + 12, facing))


# ==== wall 2: the fan, the camera, the kite ================================================
def wall_2_background():
    body = room()
    body += rect(70, 110, 230, 210, WOOD, rx=6) + rect(84, 124, 202, 182, SKY, width=LINE_FINE + 1)
    body += path("M110 250 Q150 230 200 246 Q240 232 270 250", stroke=HIGHLIGHT, width=LINE + 4)       # a cloud
    body += line(185, 124, 185, 306, width=LINE_FINE + 1) + line(84, 215, 286, 215, width=LINE_FINE + 1)
    body += rect(60, 318, 250, 14, WOOD_SHADE, rx=4)
    body += path("M230 556 C240 640 212 720 226 836", stroke=INK_SOFT, width=LINE)                          # the camera's cable
    return body


def wall_2():
    put("bg_st08_2", wall_2_background())
    for name, facing in (("bg_st08_2_fan", "left"), ("obj_st08_2_fan_r", "right")):
        cx, _ = centre(name)
        under = wall_2_background() if facing == "right" else ""
        put(name, under + standing_fan(cx - 6, 500, 54, FLOOR_Y + 12, facing))
    x, y, w, hh = BOX["bg_st08_2_camera"]
    put("bg_st08_2_camera", camera(x + 6, y + 16, 132) + shaded_box(x, y + hh - 20, w, 16, WOOD, WOOD_SHADE, rx=3))
    kx, ky = centre("obj_st08_2_kite_seal")
    put("bg_st08_2_kite", circle(kx, ky - 90, 6, RED) + kite(kx, ky, 170, 220, string_to=(kx + 40, FLOOR_Y - 30)))
    put("obj_st08_2_kite_seal", seal(kx, ky, 28))


# ==== wall 3: the whiteboard, the mice, the cabinet ========================================
def wall_3():
    put("bg_st08_3", room())
    put("bg_st08_3_board", whiteboard(*BOX["bg_st08_3_board"]))
    x, y, w, hh = BOX["obj_st08_3_magnet"]
    put("obj_st08_3_magnet", magnet(x + 20, y + 20, 14) + magnet(x + 56, y + 20, 14))
    cx, by = bottom("obj_st08_3_nezu_1")
    put("obj_st08_3_nezu_1", mouse(cx, by - 2, 0.98))
    cx, by = bottom("obj_st08_3_nezu_2")
    put("obj_st08_3_nezu_2", mouse(cx, by - 3, 0.9))
    x, y, w, hh = BOX["bg_st08_3_cabinet"]
    put("bg_st08_3_cabinet", shadow(x + w / 2, y + hh, w * 0.55, 10) + shaded_box(x, y, w, hh, WOOD, WOOD_SHADE, rx=6)
        + rect(x + 8, y + hh - 16, w - 16, 10, WOOD_DARK, stroke=None))
    up = BOX["bg_st08_3_cabinet_top"]
    put("bg_st08_3_cabinet_top", cabinet_upper(*up, file="upright"))
    put("obj_st08_3_file", cabinet_upper(*up, file="open"))
    low = BOX["bg_st08_3_cabinet_low"]
    put("bg_st08_3_cabinet_low", cupboard_door(*low))
    put("obj_st08_3_cabinet", cupboard_open(*low))


# ==== wall 4: the monitor, the elevator =====================================================
def wall_4():
    body = room()
    mx, my, mw, mh = BOX["bg_st08_4_monitor"]
    body += shadow(mx + mw / 2, FLOOR_Y, mw * 0.6, 10)
    body += shaded_box(mx - 10, my + mh, mw + 20, 18, WOOD, WOOD_SHADE, rx=3)                       # the desk
    for lx in (mx + 6, mx + mw - 22):
        body += rect(lx, my + mh + 18, 16, FLOOR_Y - my - mh - 18, WOOD_SHADE)
    put("bg_st08_4", body)
    put("bg_st08_4_monitor", monitor_on_stand(*BOX["bg_st08_4_monitor"]))
    x, y, w, hh = BOX["obj_st08_4_monitor_open"]
    put("obj_st08_4_monitor_open", small_door_open(x, y, w, hh))
    x, y, w, hh = BOX["bg_st08_4_elevator"]
    frame, inner = elevator_frame(x, y, w, hh)
    put("bg_st08_4_elevator", frame + elevator_doors(*inner, 1.0))


def monitor_on_stand(x, y, w, hh):
    """The monitor over its base; the base's small door is where obj_st08_4_monitor_open lies."""
    dx, dy, dw, dh = BOX["obj_st08_4_monitor_open"]
    body = shaded_box(dx - 20, dy - 14, dw + 40, y + hh - dy + 14, EV_STEEL, STEEL, rx=8)
    body += small_door(dx, dy, dw, dh)
    body += monitor(x, y, w, dy - 24 - y)
    return body


def small_door(x, y, w, hh):
    return group("small_door", shaded_box(x, y, w, hh, METAL, METAL_SHADE, rx=6)
                 + rect(x + w * 0.78, y + hh * 0.4, w * 0.08, hh * 0.2, STEEL, width=LINE_FINE, rx=3))


def small_door_open(x, y, w, hh):
    """The small door swung open to the left, dark inside."""
    body = rect(x, y, w, hh, INK_SOFT, rx=6)
    body += path(f"M{fmt(x)} {fmt(y)} L{fmt(x + w * 0.16)} {fmt(y + hh * 0.08)} L{fmt(x + w * 0.16)} {fmt(y + hh * 0.92)} "
                 f"L{fmt(x)} {fmt(y + hh)} Z", fill=METAL_SHADE, width=LINE_FINE + 1)
    return group("small_door_open", body)


# ==== wall 1's close-ups: the call button ==================================================
def button_panel_views():
    # the panel with the train resting on the track below its button
    bg = closeup() + rail(0, 640, 702)
    put("up_st8_1_l", bg)
    put("up_st8_1_l_panel", panel_plate(*BOX["up_st8_1_l_panel"]))
    cx, cy = centre("up_st8_1_l_button")
    put("up_st8_1_l_button", call_button(cx, cy, 68))
    put("st8_1_l_train_00", train(320, 702, 250))

    # closer: the button over the track, where the train stops
    def bg2(pressed=False):
        body = closeup() + panel_plate(70, 210, 500, 520)
        bx, by = centre("up_st8_1_button_body")
        return body + call_button(bx, by, 112, pressed=pressed)
    top = BOX["up_st8_1_button_rail"][1]
    put("up_st8_1_button", closeup() + panel_plate(70, 210, 500, 520))
    bx, by = centre("up_st8_1_button_body")
    put("up_st8_1_button_body", call_button(bx, by, 112))
    put("st8_1_button_push", bg2(True) + press_marks(bx, by, 150))
    put("up_st8_1_button_rail", rail(0, 640, top))
    put("st8_1_button_train_00", train(320, top, 330))
    frames = {
        "st8_1_button_anm_train_01": (560, False, False),   # coming along the track
        "st8_1_button_anm_train_02": (320, False, False),   # under the button: too short to reach it
        "st8_1_button_anm_train_y_01": (560, True, False),
        "st8_1_button_anm_train_y_02": (320, True, True),   # the finger presses the button
    }
    for name, (x, finger, presses) in frames.items():
        body = bg2(presses) + rail(0, 640, top) + train(x, top, 330, finger=finger, motion=x > 400)
        if presses:
            body += press_marks(bx, by + 120, 90)
        put(name, body)


def press_marks(cx, cy, r):
    body = ""
    for a in (-150, -120, -60, -30):
        t = math.radians(a)
        body += line(round(cx + r * math.cos(t), 1), round(cy + r * math.sin(t), 1),
                     round(cx + r * 1.25 * math.cos(t), 1), round(cy + r * 1.25 * math.sin(t), 1), stroke=INK, width=LINE)
    return group("press", body)


# ==== wall 1's close-ups: the windmill and its train ========================================
def windmill_views():
    top = BOX["up_st8_1_r_rail"][1]
    put("up_st8_1_r", closeup())
    put("up_st8_1_r_windmill", windmill(320, 330, 170, top, 0))
    put("up_st8_1_r_rail", rail(0, 640, top))
    put("st8_1_r_train", train(320, top, 236))
    put("st8_1_r_yubi", finger_on_train(320, top, 236))

    # the windmill turning in the wind, the train setting off along the track
    top = BOX["up_st8_1_kaza_rail"][1]
    hub, R = (320, 400), 190

    def mill(angle, spin):
        return closeup() + windmill(hub[0], hub[1], R, top, angle, spin) + rail(0, 640, top)
    put("up_st8_1_kaza", closeup())
    put("up_st8_1_kaza_blades", windmill(hub[0], hub[1], R, top, 0))
    put("up_st8_1_kaza_rail", rail(0, 640, top))
    put("st8_1_kaza_train", train(320, top, 236))
    put("st8_1_kaza_yubi", finger_on_train(320, top, 236))
    for i, angle in enumerate((22, 45, 67, 90), 1):
        put(f"st8_1_kaza_anm_0{i}", mill(angle, i >= 2))
    for i, (angle, x) in enumerate(((22, 290), (50, 140), (80, -40)), 1):
        put(f"st8_1_kaza_train_anm_0{i}", mill(angle, True) + train(x, top, 236, motion=i > 1))
        if i < 3:                                        # the last frame's train has its front out of sight
            put(f"st8_1_kaza_train_anm_0{i}_yubi", finger_on_train(x, top, 236))

    # the train on the windmill's track, close: the finger goes on its boiler
    top = BOX["up_st8_1_train_rail"][1]
    put("up_st8_1_train", closeup())
    put("up_st8_1_train_rail", rail(0, 640, top))
    put("up_st8_1_train_body", train(320, top, 430))
    put("st8_1_train_yubi", finger_on_train(320, top, 430))
    put("st8_1_train_anm_01", closeup() + rail(0, 640, top) + train(60, top, 430, motion=True))

    # on its way along the track to the call button, with and without the finger
    for view, finger in (("up_st8_1_train_anm_02", False), ("up_st8_1_train_yubi_anm_02", True)):
        top = BOX[view + "_rail"][1]
        bg = closeup() + panel_plate(10, 300, 220, 230) + call_button(120, 410, 54)
        put(view, bg)
        put(view + "_rail", rail(0, 640, top))
        cx, _ = centre(view + "_train")
        put(view + "_train", train(cx, top, 236, finger=finger, motion=True))
        frame = "st8_1_train_anm_03" if not finger else "st8_1_train_yubi_anm_03"
        put(frame, bg + rail(0, 640, top) + train(130, top, 236, finger=finger))


# ==== the fan ===============================================================================
def fan_views():
    floor = 900
    bg = closeup(floor_y=floor)
    put("up_st8_12_fan", bg)
    x, y, w, hh = BOX["up_st8_12_fan_windmill"]
    put("up_st8_12_fan_windmill", windmill(x + w / 2 + 10, y + 60, 52, y + hh - 6, 10) + direction_arrow(x + 4, y + hh - 20, -1))
    kx, ky = x + w / 2, y + 60
    x, y, w, hh = BOX["up_st8_12_fan_kite"]
    put("up_st8_12_fan_kite", kite(x + w / 2 - 10, y + 60, 70, 96, string_to=(x + w / 2 + 10, y + hh)) + direction_arrow(x + w - 4, y + hh - 20, 1))
    x, y, w, hh = BOX["up_st8_12_fan_stand"]
    put("up_st8_12_fan_stand", rect(x + 12, y - 10, w - 24, hh + 10, METAL_SHADE, rx=8))
    hx, hy = centre("up_st8_12_fan_left")
    for name, facing in (("up_st8_12_fan_left", "left"), ("st8_12_fan_r", "right")):
        sx, sy, sw, sh = BOX["up_st8_12_fan_stand"]
        put(name, bg + rect(sx + 12, sy - 10, sw - 24, sh + 10, METAL_SHADE, rx=8) + fan_head(hx, hy, 118, facing))
    x, y, w, hh = BOX["st8_12_fan_anm"]
    put("st8_12_fan_anm", wind(x + w, hy, x, hy - 30, n=2, gap=60))
    x, y, w, hh = BOX["st8_12_fan_r_anm"]
    put("st8_12_fan_r_anm", wind(x, hy, x + w, hy - 30, n=2, gap=60))
    x, y, w, hh = BOX["up_st8_12_fan_switch"]
    put("up_st8_12_fan_switch", ellipse(x + w / 2 + 8, y + hh - 10, w * 0.55, 14, SHADOW, stroke=None, opacity=SHADOW_OPACITY)
        + rect(x + 6, y + 20, w - 12, hh - 30, STEEL, rx=24) + rect(x + 14, y + 26, w - 40, 20, METAL_SHADE, stroke=None, rx=10)
        + rect(x + 6, y + 20, w - 12, hh - 30, "none", rx=24)
        + circle(x + w / 2, y + hh / 2 + 4, 26, RED) + circle(x + w / 2 - 9, y + hh / 2 - 5, 6, HIGHLIGHT, stroke=None, opacity=0.75))
    for name, d in (("up_st8_12_fan_1_arrow", 1), ("up_st8_12_fan_2_arrow", -1)):
        x, y, w, hh = BOX[name]
        put(name, turn_button(x, y, w, hh, d))


def direction_arrow(x, y, d):
    """A small arrow pointing the way the fan must face for that thing."""
    return path(f"M{fmt(x)} {fmt(y)} l{fmt(-d * 26)} -18 l0 10 l{fmt(-d * 24)} 0 l0 16 l{fmt(d * 24)} 0 l0 10 Z",
                fill=UI_BUTTON, width=LINE_FINE + 1)


def turn_button(x, y, w, hh, d):
    """A plate on the floor with a curved arrow: turns the fan's head that way; its word is a text."""
    body = rect(x + 4, y + 4, w - 8, hh - 8, UI_BUTTON_SHADE, rx=18) + rect(x + 4, y + 4, w - 8, hh - 18, UI_BUTTON, stroke=None, rx=18)
    body += rect(x + 4, y + 4, w - 8, hh - 8, "none", rx=18)
    cx, cy = x + w / 2, y + 34
    body += path(f"M{fmt(cx - d * 40)} {fmt(cy + 8)} Q{fmt(cx)} {fmt(cy - 22)} {fmt(cx + d * 34)} {fmt(cy + 2)}", stroke=HIGHLIGHT, width=LINE + 4)
    body += path(f"M{fmt(cx + d * 46)} {fmt(cy + 10)} L{fmt(cx + d * 22)} {fmt(cy + 12)} L{fmt(cx + d * 38)} {fmt(cy - 10)} Z", fill=HIGHLIGHT, width=LINE_FINE)
    return body


# ==== wall 2's close-ups: the camera and the kite ============================================
def camera_views():
    put("up_st8_2_camera", closeup() + shaded_box(30, 870, 420, 22, WOOD, WOOD_SHADE, rx=4)
        + path("M200 880 C200 960 120 990 0 1000", stroke=INK_SOFT, width=LINE + 2))
    put("up_st8_2_camera_body", camera(60, 520, 380, rec=True))
    lx, ly = centre("up_st8_2_camera_lens")
    put("up_st8_2_camera_lens", ellipse(lx, ly, 24, 70, GLASS) + path(f"M{lx - 8} {ly - 44} Q{lx - 16} {ly - 14} {lx - 8} {ly + 10}", stroke=HIGHLIGHT, width=LINE))
    kx, ky = centre("st8_2_camera_kite")
    x, y, w, hh = BOX["st8_2_camera_kite"]
    cone = path(f"M{x} {y + hh * 0.85} L{x + w * 0.6} {y + 8} M{x} {y + hh - 4} L{x + w} {y + hh * 0.55}", stroke=SKY, width=LINE)
    put("st8_2_camera_kite", cone + kite(kx + 20, ky - 20, 110, 150, tilt=16, tail_swing=20))
    put("st8_2_camera_kite_seal", seal_on_kite(kx + 20, ky - 20, 110, 150, 16))

    # the kite on the wall; lifted by the wind; flying high
    floor = 1000
    bg = closeup(floor_y=floor)
    put("up_st8_2_kite", bg)
    kx, ky = centre("st8_2_kite_seal")
    put("up_st8_2_kite_body", circle(kx, ky - 120, 8, RED) + kite(kx, ky, 250, 300, string_to=(kx + 60, floor - 10)))
    put("st8_2_kite_seal", seal(kx, ky, 46))
    for name, (x, y, tilt, swing) in (("st8_2_kite_anm_01", (kx + 10, ky - 90, 8, 20)), ("st8_2_kite_anm_02", (kx + 90, ky - 330, 22, 40))):
        put(name, bg + wind(10, y + 60, 200, y + 20, n=2, gap=70)
            + kite(x, y, 230, 280, tilt=tilt, string_to=(kx + 60, floor - 10), tail_swing=swing))
        put(name + "_seal", seal_on_kite(x, y, 230, 280, tilt))
    kx, ky = centre("st8_2_kite_z_seal")
    put("up_st8_2_kite_z", closeup())
    put("up_st8_2_kite_z_body", kite(kx, ky, 440, 500))
    put("st8_2_kite_z_seal", seal(kx, ky, 82))


# ==== wall 3's close-ups: the mice ===========================================================
def mouse_views():
    floor = 842
    bg = closeup(floor_y=floor) + whiteboard(60, -300, 520, 420, marks=False)
    put("up_st8_3_nezu_1", bg)
    cx, by = bottom("up_st8_3_nezu_1_mouse")
    put("up_st8_3_nezu_1_mouse", mouse(cx, by - 2, 2.0))
    x, y, w, hh = BOX["st8_3_nezu_1_anm_01"]
    put("st8_3_nezu_1_anm_01", rect(x + w / 2 - 12, y + 8, 24, hh - 40, RED, rx=10) + circle(x + w / 2, y + hh - 14, 12, RED))
    for i, mx in ((2, 400), (3, 520), (4, 640)):
        put(f"st8_3_nezu_1_anm_0{i}", bg + mouse(mx, floor - 2, 2.0) + speed_lines(mx - 170, floor - 120))
    put("st8_3_nezu_1_anm_05", bg + speed_lines(520, floor - 110))

    bg = closeup(floor_y=floor) + cabinet_side(floor)
    put("up_st8_3_nezu_2", bg)
    cx, by = bottom("up_st8_3_nezu_2_mouse")
    mouse_x = cx + 40
    bubble = (circle(mouse_x - 150, 560, 10, HIGHLIGHT, width=LINE_FINE + 1) + circle(mouse_x - 176, 528, 16, HIGHLIGHT, width=LINE_FINE + 1)
              + ellipse(mouse_x - 240, 470, 84, 56, HIGHLIGHT, width=LINE_FINE + 1) + cheese_wedge(mouse_x - 280, 448, 1.0))
    put("up_st8_3_nezu_2_mouse", mouse(mouse_x, floor - 2, 2.2, facing="left") + bubble)
    x, y, w, hh = BOX["st8_3_nezu_2_anm_01"]
    put("st8_3_nezu_2_anm_01", cheese_wedge(x + 14, y + 20, 1.15))
    put("st8_3_nezu_2_anm_02", bg + mouse(mouse_x, floor - 2, 2.2, facing="left", pose="eat"))
    put("st8_3_nezu_2_anm_03", bg + mouse(mouse_x, floor - 2, 2.2, facing="left", pose="happy")
        + heart(mouse_x - 200, 470, 28) + heart(mouse_x - 120, 420, 20))
    cx, cy = centre("st8_3_nezu_2_itm")
    put("st8_3_nezu_2_itm", ellipse(cx + 4, cy + 44, 44, 8, SHADOW, stroke=None, opacity=SHADOW_OPACITY) + seal(cx, cy, 46))


def cabinet_side(floor):
    """The cabinet's side at the right of the second mouse's close-up."""
    return shaded_box(570, 160, 120, floor - 160, WOOD, WOOD_SHADE, rx=6)


def speed_lines(x, y):
    return "".join(line(x - 70 - 20 * i, y + 36 * i, x - 10 - 20 * i, y + 36 * i, stroke=INK_SOFT, width=LINE) for i in range(3))


def heart(cx, cy, r):
    return path(f"M{cx} {cy + r} C{cx - r * 1.6} {cy} {cx - r} {cy - r} {cx} {cy - r * 0.4} "
                f"C{cx + r} {cy - r} {cx + r * 1.6} {cy} {cx} {cy + r} Z", fill=PINK, width=LINE_FINE + 1)


# ==== wall 3's close-ups: the whiteboard and its magnets =====================================
def whiteboard_views():
    put("up_st8_3_wbl", closeup())
    put("up_st8_3_wbl_board", whiteboard(*BOX["up_st8_3_wbl_board"], marks=False))
    x, y, w, hh = BOX["st8_3_wbl_magnet"]
    put("st8_3_wbl_magnet", magnet(x + 44, y + hh / 2, 30) + magnet(x + w - 44, y + hh / 2, 30))
    put("up_st8_3_wbl_z", closeup())
    x, y, w, hh = BOX["up_st8_3_wbl_z_board"]
    put("up_st8_3_wbl_z_board", rect(x, y, w, hh, HIGHLIGHT) + line(x + 40, y + hh - 60, x + 200, y + hh - 90, stroke=PAPER_SHADE, width=LINE))
    x, y, w, hh = BOX["st8_3_wbl_z_magnet"]
    put("st8_3_wbl_z_magnet", magnet(x + 90, y + hh / 2, 62) + magnet(x + w - 90, y + hh / 2, 62))


# ==== wall 3's close-ups: the cabinet, the file, the lower cupboard and its lock =============
def cabinet_views():
    put("up_st8_3_cabinet", closeup(floor_y=1030))
    x, y, w, hh = BOX["up_st8_3_cabinet_body"]
    put("up_st8_3_cabinet_body", shaded_box(x, y, w, hh, WOOD, WOOD_SHADE, rx=8))
    put("up_st8_3_cabinet_top", cabinet_upper(*BOX["up_st8_3_cabinet_top"], file="upright"))
    put("st8_3_cabinet_file", cabinet_upper(*BOX["st8_3_cabinet_file"], file="open"))
    put("up_st8_3_cabinet_low", cupboard_door(*BOX["up_st8_3_cabinet_low"]))
    put("st8_3_cabinet_open", cupboard_open(*BOX["st8_3_cabinet_open"]))

    # the upper shelf: the file between books, its label on the spine
    put("up_st8_3_cabinet_t", closeup())
    shelf = BOX["up_st8_3_cabinet_t_shelf"]
    put("up_st8_3_cabinet_t_shelf", shelf_inside(*shelf))
    fx, fy, fw, fh = BOX["up_st8_3_cabinet_t_file"]
    put("up_st8_3_cabinet_t_file", shaded_box(fx, fy, fw, fh, BLUE, BLUE_SHADE, rx=8) + circle(fx + fw / 2, fy + fh * 0.8, 16, BLUE_SHADE, width=LINE_FINE + 1))
    x, y, w, hh = BOX["up_st8_3_cabinet_t_label"]
    put("up_st8_3_cabinet_t_label", rect(x, y, w, hh, PAPER, width=LINE_FINE + 1, rx=4)
        + line(x + 18, y + 24, x + w - 18, y + 24, stroke=INK_SOFT, width=LINE) + line(x + 18, y + 46, x + w - 50, y + 46, stroke=INK_SOFT, width=LINE))
    sx, sy, sw, sh = shelf
    put("st8_3_file_anm_01", closeup() + shelf_inside(*shelf) + group("file_out", shaded_box(fx + 60, fy + 30, fw + 20, fh, BLUE, BLUE_SHADE, rx=8)
        + rect(fx + 80, fy + 70, fw - 20, 70, PAPER, width=LINE_FINE + 1, rx=4), f"rotate(-8 {fx + 120} {fy + fh})"))
    put("st8_3_file_anm_02", closeup() + shelf_inside(*shelf) + file_open(sx + sw / 2, sy + sh - 150, sw - 80, 230))

    put("up_st8_3_file", closeup())
    x, y, w, hh = BOX["up_st8_3_file_cover"]
    put("up_st8_3_file_cover", shaded_box(x, y, w, hh, BLUE, BLUE_SHADE, rx=12) + rect(x + 20, y + 140, w - 40, 220, PAPER, width=LINE_FINE + 1, rx=6)
        + circle(x + w / 2, y + hh - 80, 24, BLUE_SHADE, width=LINE_FINE + 1))
    put("up_st8_3_file_z", closeup())
    x, y, w, hh = BOX["up_st8_3_file_z_pages"]
    put("up_st8_3_file_z_pages", file_open(x + w / 2, y + hh / 2, w, hh))

    # the lower cupboard, its door with the magnet lock; opening; open on the finger piece
    put("up_st8_3_cabinet_b", closeup())
    x, y, w, hh = BOX["up_st8_3_cabinet_b_inside"]
    put("up_st8_3_cabinet_b_inside", rect(x, y, w, hh, WOOD_DARK) + rect(x + 12, y + 12, w - 24, hh - 24, INK_SOFT, stroke=None)
        + rect(x + 12, y + hh * 0.62, w - 24, 14, WOOD_SHADE, stroke=None))
    put("st8_3_cabinet_ans", rect(x, y, w, hh, WOOD_DARK) + rect(x + 12, y + 12, w - 24, hh - 24, "#8a7a6e", stroke=None)
        + rect(x + 12, y + hh * 0.62, w - 24, 14, WOOD_SHADE, stroke=None)
        + path(f"M{x + w - 60} {y} L{x + w} {y - 20} L{x + w} {y + hh + 20} L{x + w - 60} {y + hh} Z", fill=WOOD_SHADE))
    cx, by = bottom("st8_3_cabinet_b_yubi")
    put("st8_3_cabinet_b_yubi", ellipse(cx + 6, by - 12, 60, 9, SHADOW, stroke=None, opacity=0.3)
        + scaled(cx, by - 12, 1.4, finger_unit(LINE / 1.4), "finger"))
    put("st8_3_cabinet_b_close", cupboard_door(x, y, w, hh, with_lock=False))
    lx, ly, lw_, lh = BOX["st8_3_cabinet_b_close_lock"]
    put("st8_3_cabinet_b_close_lock", lock_plate(lx + lw_ / 2, ly + lh / 2, lw_, lh * 0.6))
    ax, ay, aw, ah = BOX["st8_3_cabinet_b_anm"]
    put("st8_3_cabinet_b_anm", rect(ax + aw - 44, y, 40, hh, INK_SOFT, stroke=None)
        + path(f"M{ax} {y} L{ax + aw - 44} {y + 14} L{ax + aw - 44} {y + hh - 14} L{ax} {y + hh} Z", fill=WOOD)
        + path(f"M{ax + aw - 44} {y + 14} L{ax + aw - 20} {y} L{ax + aw - 20} {y + hh} L{ax + aw - 44} {y + hh - 14} Z", fill=WOOD_SHADE))


def shelf_inside(x, y, w, hh):
    """The upper shelf from close by: its dark back and books, the file's place between them empty."""
    body = rect(x, y, w, hh, WOOD_DARK) + rect(x + 12, y + hh - 30, w - 24, 18, WOOD_SHADE, stroke=None)
    for bx, bw, col, bh in ((x + 20, 70, RED, 0.72), (x + 330, 64, GREEN, 0.66), (x + 400, 56, YELLOW, 0.74), (x + 462, 70, ORANGE, 0.62)):
        body += shaded_box(bx, y + hh - 30 - hh * bh, bw, hh * bh, col, col, rx=4)
        body += line(bx + 10, y + hh - 30 - hh * bh + 30, bx + bw - 10, y + hh - 30 - hh * bh + 30, stroke=INK_SOFT, width=LINE_FINE)
    return group("shelf", body + rect(x, y, w, hh, "none"))


def lock_views():
    put("lock_st8", closeup())
    x, y, w, hh = BOX["lock_st8_plate"]
    put("lock_st8_plate", shaded_box(x, y, w, hh, METAL, METAL_SHADE, rx=24) + rect(x + 40, y + 60, w - 80, 260, EV_STEEL, width=LINE_FINE + 1, rx=16))
    for i in range(1, 5):
        cx, cy = centre(f"lock_st8_hole_{i}")
        put(f"lock_st8_hole_{i}", circle(cx, cy, 50, STEEL) + circle(cx + 4, cy + 4, 40, INK_SOFT, stroke=None) + circle(cx, cy, 50, "none"))
        put(f"lock_st8_{i}", magnet(cx, cy, 42))
    x, y, w, hh = BOX["lock_st8_tray"]
    put("lock_st8_tray", shaded_box(x, y, w, hh, EV_STEEL, STEEL, rx=30) + rect(x + 30, y + 24, w - 60, hh - 56, METAL_SHADE, width=LINE_FINE, rx=20))
    for n in ("lock_st8_m1", "lock_st8_m2"):
        cx, cy = centre(n)
        put(n, magnet(cx, cy - 4, 38))
    x, y, w, hh = BOX["透明_lock_st8_err"]
    put("透明_lock_st8_err", rect(x + 4, y + 4, w - 8, hh - 8, RED, rx=20, opacity=0.78)
        + path(f"M{x + w / 2 - 44} {y + hh / 2 - 44} L{x + w / 2 + 44} {y + hh / 2 + 44} M{x + w / 2 + 44} {y + hh / 2 - 44} "
               f"L{x + w / 2 - 44} {y + hh / 2 + 44}", stroke=HIGHLIGHT, width=18))


# ==== wall 4's close-ups: the monitor ========================================================
def monitor_views():
    put("up_st8_4_monitor", closeup())
    x, y, w, hh = BOX["up_st8_4_monitor_body"]
    sx, sy, sw, sh = BOX["up_st8_4_monitor_screen"]
    dx, dy, dw, dh = BOX["up_st8_4_monitor_door"]
    body = shaded_box(x + 40, dy - 40, w - 80, y + hh - dy + 40, EV_STEEL, STEEL, rx=12)
    body += shaded_box(x, y, w, dy - 70 - y, EV_STEEL, STEEL, rx=20) + rect(sx - 10, sy - 10, sw + 20, sh + 20, INK_SOFT, rx=10)
    body += circle(x + w - 40, dy - 110, 10, GREEN, width=LINE_FINE)
    put("up_st8_4_monitor_body", body)
    put("up_st8_4_monitor_screen", rect(sx, sy, sw, sh, SCREEN, rx=6)
        + path(f"M{sx + 30} {sy + 30} L{sx + 110} {sy + 30}", stroke=HIGHLIGHT, width=LINE, opacity=0.3))
    x, y, w, hh = BOX["st8_4_monitor_anm"]
    on_screen = rect(x, y, w, hh, SKY, rx=6) + path(f"M{x} {y + hh - 40} Q{x + w / 2} {y + hh - 70} {x + w} {y + hh - 40} L{x + w} {y + hh} L{x} {y + hh} Z",
                                                      fill=HIGHLIGHT, stroke=None, opacity=0.7)
    kite_at = (x + w / 2, y + hh * 0.42)
    put("st8_4_monitor_anm", on_screen + kite(*kite_at, 110, 150, tilt=12, tail_swing=16) + rec_mark(x, y))
    put("st8_4_monitor_anm_seal", seal_on_kite(*kite_at, 110, 150, 12))
    put("st8_4_monitor_seal_anm_01", rect(x, y, w, hh, SCREEN, rx=6) + seal(x + w / 2, y + hh / 2, 70)
        + "".join(line(x + 20, y + 30 + i * 50, x + w - 20, y + 30 + i * 50, stroke=SKY, width=LINE_FINE) for i in range(5))
        + corners(x + w / 2, y + hh / 2, 96))
    put("st8_4_monitor_seal_anm_02", rect(x, y, w, hh, SCREEN, rx=6) + seal(x + w / 2 - 60, y + hh / 2, 70) + corners(x + w / 2 - 60, y + hh / 2, 96, GREEN)
        + path(f"M{x + w - 150} {y + hh / 2} l34 36 l66 -80", stroke=GREEN, width=18))
    put("up_st8_4_monitor_door", small_door(dx, dy, dw, dh))
    put("up_st8_4_monitor_door_open", small_door_open(dx, dy, dw, dh))

    put("up_st8_4_monitor_z", closeup(wall=EV_STEEL) + rect(20, 380, 600, 500, STEEL, rx=24))
    x, y, w, hh = BOX["up_st8_4_monitor_z_screen"]
    put("up_st8_4_monitor_z_screen", rect(x, y, w, hh, SCREEN, rx=10))
    cx, cy = centre("up_st8_4_monitor_z_seal")
    put("up_st8_4_monitor_z_seal", seal_outline(cx, cy, 62))

    # behind the small door: the remote
    x, y, w, hh = BOX["up_st8_4_monitor_open_inside"]
    put("up_st8_4_monitor_open", closeup() + shaded_box(x - 60, y - 70, w + 120, hh + 140, EV_STEEL, STEEL, rx=16))
    put("up_st8_4_monitor_open_inside", rect(x, y, w, hh, INK_SOFT, rx=8) + rect(x + 16, y + hh - 40, w - 32, 24, STEEL, stroke=None, rx=6)
        + path(f"M{x} {y} L{x - 50} {y - 30} L{x - 50} {y + hh + 30} L{x} {y + hh} Z", fill=METAL_SHADE))
    rx_, ry_, rw, rh = BOX["st8_4_monitor_open_remo"]
    s = rh / 90
    put("st8_4_monitor_open_remo", ellipse(rx_ + rw / 2 + 8, ry_ + rh - 6, 70, 10, SHADOW, stroke=None, opacity=0.3)
        + scaled(rx_ + rw / 2 - 50 * s, ry_ + rh - 94 * s, s, remote_unit(LINE / s), "remote"))
    put("st8_4_monitor_open_anm_01", small_door(x, y, w, hh))
    ax, ay, aw, ah = BOX["st8_4_monitor_open_anm_02"]
    put("st8_4_monitor_open_anm_02", path(f"M{ax} {y} L{ax + aw} {y + 30} L{ax + aw} {y + hh - 30} L{ax} {y + hh} Z", fill=METAL)
        + rect(ax + aw - 40, y + hh / 2 - 30, 14, 60, STEEL, width=LINE_FINE, rx=4))


def rec_mark(x, y):
    return circle(x + 30, y + 28, 11, RED, width=LINE_FINE)


def corners(cx, cy, r, colour=SKY):
    body = ""
    for sx in (-1, 1):
        for sy in (-1, 1):
            body += path(f"M{cx + sx * r} {cy + sy * (r - 30)} L{cx + sx * r} {cy + sy * r} L{cx + sx * (r - 30)} {cy + sy * r}", stroke=colour, width=LINE + 2)
    return body


# ==== wall 4's close-ups: the elevator =======================================================
def elevator_views():
    put("up_st8_4_ev_out", closeup(floor_y=960))
    x, y, w, hh = BOX["up_st8_4_ev_out_frame"]
    frame, inner = elevator_frame(x, y, w, hh)
    put("up_st8_4_ev_out_frame", frame)
    put("up_st8_4_ev_out_car", elevator_doors(*BOX["up_st8_4_ev_out_car"], 1.0))
    for name, opening, lamp in (("st8_4_ev_out_anm_01_09", 0.5, None), ("st8_4_ev_out_anm_02_08", 0.0, None),
                                ("st8_4_ev_out_anm_03_05_07", 0.0, "stop"), ("st8_4_ev_out_anm_04", 0.0, "down"),
                                ("st8_4_ev_out_anm_06", 0.0, "up")):
        f, _ = elevator_frame(x, y, w, hh, lamp)
        put(name, f + elevator_doors(*BOX["up_st8_4_ev_out_car"], opening))

    # inside, looking out through the open doors at the fan and the windmill
    put("up_st8_4_ev", ev_inside())
    wx, wy, ww, wh = BOX["up_st8_4_ev_window"]
    rail_top = bottom("st8_4_ev_train")[1]

    def outside():
        return (rect(wx, wy, ww, wh, WALL, stroke=None) + rect(wx, wy + wh - 24, ww, 24, SKIRTING, stroke=None)
                + rail(wx, wx + ww, rail_top, 0.5))
    put("up_st8_4_ev_window", outside() + doorway(wx, wy, ww, wh))
    for name, facing in (("up_st8_4_ev_fan_l", "left"), ("st8_4_ev_fan_r", "right")):
        cx, cy = centre(name)
        under = outside() if facing == "right" else ""
        put(name, under + rect(cx - 8, cy + 30, 16, 200, METAL_SHADE) + fan_head(cx + 10, cy, 62, facing))
    cx, cy = centre("up_st8_4_ev_windmill")
    put("up_st8_4_ev_windmill", windmill(cx, cy - 20, 70, rail_top))
    cx, _ = centre("st8_4_ev_train")
    put("st8_4_ev_train", train(cx, rail_top, 106))
    put("st8_4_ev_yubi", finger_on_train(cx, rail_top, 106))
    x, y, w, hh = BOX["up_st8_4_ev_panel"]
    put("up_st8_4_ev_panel", shaded_box(x, y, w, hh, EV_STEEL, STEEL, rx=8) + call_button(x + w / 2, y + 46, 18)
        + circle(x + w / 2, y + 100, 12, METAL, width=LINE_FINE + 1) + circle(x + w / 2, y + 130, 8, LAMP_OFF, width=LINE_FINE))
    for name, gap in (("st8_4_ev_anm_01", 0.35), ("st8_4_ev_anm_02", 0.0)):
        body = outside() if gap else ""
        half = ww / 2 * (1 - gap)
        body += rect(wx, wy, half, wh, EV_STEEL, width=LINE_FINE + 1) + rect(wx + ww - half, wy, half, wh, EV_STEEL, width=LINE_FINE + 1)
        put(name, body + doorway(wx, wy, ww, wh))
    for name, state in (("st8_4_ev_anm_03", "jolt"), ("st8_4_ev_anm_04", "down"), ("st8_4_ev_anm_05", "near")):
        put(name, floor_display(*BOX[name], state))
    put("st8_4_ev_clear", ev_inside() + lower_floor(wx, wy - 60, ww, 700))


def doorway(x, y, w, hh):
    return rect(x - 16, y - 16, w + 32, hh + 32, "none", stroke=STEEL, width=16) + rect(x - 24, y - 24, w + 48, hh + 48, "none")


def floor_display(x, y, w, hh, state):
    """The car's display: a lamp for each floor and the arrow down."""
    body = rect(0, 0, 640, 1384, METAL, stroke=None) + shaded_box(x + 10, y + 10, w - 20, hh - 20, STEEL, STEEL, rx=16)
    body += rect(x + 30, y + 30, w - 60, hh - 60, SCREEN, rx=10)
    up_lit, low_lit, arrow_lit = state == "jolt", state == "near", state != "jolt"
    body += circle(x + 90, y + hh / 2 - 36, 20, LAMP_ON if up_lit else LAMP_OFF, width=LINE_FINE)
    body += circle(x + 90, y + hh / 2 + 36, 20, LAMP_ON if low_lit else LAMP_OFF, width=LINE_FINE)
    body += line(x + 90, y + hh / 2 - 14, x + 90, y + hh / 2 + 14, stroke=INK_SOFT, width=LINE)
    ax, ay = x + w - 100, y + hh / 2
    body += path(f"M{ax - 40} {ay - 30} L{ax + 40} {ay - 30} L{ax} {ay + 36} Z", fill=LAMP_ON if arrow_lit else LAMP_OFF, width=LINE_FINE + 1)
    if state == "jolt":
        for sx in (x + 6, x + w - 6):
            body += path(f"M{sx} {y + 40} l-10 20 l10 20 l-10 20", stroke=INK, width=LINE)
    if state == "down":
        body += "".join(line(ax + 58, ay - 30 + 22 * i, ax + 58, ay - 10 + 22 * i, stroke=LAMP_ON, width=LINE) for i in range(3))
    return body


def lower_floor(x, y, w, hh):
    """The doors open on the floor below: a corridor, and the green exit sign over its door."""
    body = rect(x, y, w, hh, "#e9f3e4", stroke=None)
    body += rect(x, y + hh * 0.8, w, hh * 0.2, FLOOR, stroke=None) + line(x, y + hh * 0.8, x + w, y + hh * 0.8)
    dx, dw = x + w * 0.3, w * 0.4
    body += shaded_box(dx, y + hh * 0.3, dw, hh * 0.5, GREEN, GREEN_SHADE, rx=6)
    body += circle(dx + dw * 0.82, y + hh * 0.56, 8, YELLOW, width=LINE_FINE)
    body += shaded_box(dx - 10, y + hh * 0.12, dw + 20, hh * 0.12, GREEN, GREEN_SHADE, rx=8)
    sx, sy = dx + dw / 2, y + hh * 0.18
    body += circle(sx - 18, sy - 22, 9, HIGHLIGHT, stroke=None)                                # a runner, to the door
    body += path(f"M{sx - 22} {sy - 10} L{sx - 10} {sy + 12} L{sx - 30} {sy + 28} M{sx - 10} {sy + 12} L{sx + 8} {sy + 26} "
                 f"M{sx - 18} {sy - 4} L{sx + 4} {sy - 6} M{sx - 18} {sy - 4} L{sx - 36} {sy + 6}", stroke=HIGHLIGHT, width=7)
    body += path(f"M{sx + 22} {sy - 14} L{sx + 52} {sy} L{sx + 22} {sy + 14} Z", fill=HIGHLIGHT, stroke=None)
    body += mouse(x + w * 0.84, y + hh * 0.8 + 4, 0.9, facing="left", pose="happy")
    body += doorway(x, y, w, hh)
    return body


# ==== the items ==============================================================================
def items():
    L = ITEM_LINE
    s = 88 / TRAIN_W
    write(ITEMS / "itm_train.svg", item(scaled(50, 78, s, train_unit(L / s), "train")))
    write(ITEMS / "itm_2magnet.svg", item(magnet_item(36, 56, 24) + magnet_item(64, 44, 24)))
    write(ITEMS / "itm_yubi.svg", item(ellipse(52, 90, 30, 5, SHADOW, stroke=None, opacity=SHADOW_OPACITY)
                                       + scaled(50, 90, 0.82, finger_unit(L / 0.82), "finger")))
    write(ITEMS / "itm_seal.svg", item(scaled(50, 50, 0.8, seal_unit(L / 0.8), "seal")))
    write(ITEMS / "itm_remo.svg", item(remote_unit(L)))
    # the remote's own button in its close-up, over the button of its picture
    cx, cy = centre("z_itm_remo_button")
    put("z_itm_remo_button", circle(cx, cy, 52, RED, width=LINE + 2) + circle(cx - 16, cy - 16, 15, HIGHLIGHT, stroke=None, opacity=0.75))


def magnet_item(cx, cy, r):
    return (ellipse(cx + 2, cy + 3, r, r, RED_SHADE, width=ITEM_LINE) + circle(cx - 1, cy - 1, r * 0.84, RED, stroke=None)
            + circle(cx - r * 0.38, cy - r * 0.38, r * 0.2, HIGHLIGHT, stroke=None, opacity=0.75))


def clear_plate():
    x, y, w, hh = BOX["txt_clear_5"]
    body = rect(x + 6, y + 6, w - 12, hh - 12, YELLOW_SHADE, rx=30) + rect(x + 6, y + 6, w - 12, hh - 30, YELLOW, stroke=None, rx=30)
    body += rect(x + 6, y + 6, w - 12, hh - 12, "none", rx=30) + rect(x + 20, y + 20, w - 40, hh - 40, "none", stroke=UI_PANEL, width=LINE, rx=22)
    put("txt_clear_5", body)


if __name__ == "__main__":
    button_panel_views()
    windmill_views()
    fan_views()
    camera_views()
    mouse_views()
    whiteboard_views()
    cabinet_views()
    lock_views()
    monitor_views()
    elevator_views()
    items()
    clear_plate()
    start_picture()
    wall_1()
    wall_2()
    wall_3()
    wall_4()
