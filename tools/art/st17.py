"""Stage 4's pictures: two rooms, a door held by a six-position dial lock, a
circuit with two gaps, three cabinets, a sharpener, a balloon under the
ceiling, a gap in the wall, and the mouse that trades cheese for a paper clip.

Run from anywhere: python3 tools/art/st17.py. It writes every SVG of the stage
under content/Images/Stage/st17/ and the stage's item pictures under
content/Images/Stage/92_up/, and sets the pos= and size= of each element it
draws (and of the tap spots over them) in content/scenes/st17.scene, so a
picture and its place are changed in one spot: here.

Each view is composed in its own 640 x 1384 units (x right, y down); an
element's picture is the part of the view under its rectangle, drawn by the
same functions at the same place, so a picture shown over another matches
what lies under it. A frame that is shown over the frame before it (the
step sequences show, wait, show the next) carries an opaque piece of the
view under it, so the earlier frame is covered and the object reads as moved.
"""
import math
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from house import *  # noqa: E402,F401,F403

REPO = Path(__file__).parents[2]
STAGE_DIR = REPO / "content/Images/Stage/st17"
ITEM_DIR = REPO / "content/Images/Stage/92_up"
SCENE = REPO / "content/scenes/st17.scene"
SPRITE = "Images/Stage/st17/"

# ---- the stage's own colours (docs/art.md) ---------------------------------------------------
BOARD = "#4e8a6a"      # the circuit board
COPPER = "#c27a3f"     # its traces and wires
PENCIL = "#f5c33b"     # the first pencil
GRAPHITE = "#55555d"   # pencil leads and the line drawn with them

DARK = INK             # the inside of a cabinet or the gap (no black)


# ---- small helpers ------------------------------------------------------------------------------
def T(body, x=0, y=0, s=1, rot=0):
    parts = [f"translate({fmt(x)} {fmt(y)})"]
    if rot:
        parts.append(f"rotate({fmt(rot)})")
    if s != 1:
        parts.append(f"scale({fmt(s)})")
    return f'<g transform="{" ".join(parts)}">\n{body}</g>\n'


def stroke(d, color, w, cap="round", opacity=None):
    op = f' opacity="{fmt(opacity)}"' if opacity is not None else ""
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{fmt(w)}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"{op}/>\n')


def cord(d, color, w, line=LINE, cap="round"):
    """A cord or a bent wire: its colour inside an ink outline."""
    return stroke(d, INK, w + 2 * line, cap) + stroke(d, color, w, cap)


def poly(points, fill, stroke_=INK, width=LINE, opacity=None):
    d = "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in points) + " Z"
    return path(d, fill=fill, stroke=stroke_, width=width, opacity=opacity)


def sparkle(x, y, r, color=HIGHLIGHT, width=LINE_FINE + 1):
    """A four-pointed glint: something small and shiny lies here."""
    d = (f"M{fmt(x)} {fmt(y - r)} Q{fmt(x + r * 0.18)} {fmt(y - r * 0.18)} {fmt(x + r)} {fmt(y)} "
         f"Q{fmt(x + r * 0.18)} {fmt(y + r * 0.18)} {fmt(x)} {fmt(y + r)} "
         f"Q{fmt(x - r * 0.18)} {fmt(y + r * 0.18)} {fmt(x - r)} {fmt(y)} "
         f"Q{fmt(x - r * 0.18)} {fmt(y - r * 0.18)} {fmt(x)} {fmt(y - r)} Z")
    return path(d, fill=color, stroke=INK, width=width)


def motion(x1, y1, x2, y2, width=LINE_FINE + 1):
    return stroke(f"M{fmt(x1)} {fmt(y1)} L{fmt(x2)} {fmt(y2)}", INK_SOFT, width)


# ---- things, each in its own units ------------------------------------------------------------------
def pencil(length, width, body=PENCIL, sharp=True, line=LINE):
    """A pencil along +x: its rubber at x = 0, its point at x = length."""
    h = width / 2
    e, f = 0.11 * length, 0.18 * length
    c = 1.8 * width if sharp else 0.7 * width
    out = rect(0, -h, e + 2, width, PINK, rx=h * 0.5, width=line)
    out += rect(e, -h, f - e, width, METAL, width=line)
    out += line_(e + (f - e) / 2, -h, e + (f - e) / 2, h, line * 0.5)
    out += rect(f, -h, length - c - f, width, body, width=line)
    out += rect(f + line / 2, h * 0.3, length - c - f - line, h * 0.7 - line / 2, INK, stroke=None, opacity=0.16)
    out += line_(f + line, -h * 0.45, length - c - line, -h * 0.45, line * 0.6, HIGHLIGHT)
    if sharp:
        out += poly([(length - c, -h), (length, 0), (length - c, h)], WOOD, width=line)
        out += poly([(length - c * 0.36, -h * 0.36), (length, 0), (length - c * 0.36, h * 0.36)], GRAPHITE, width=line * 0.6)
    else:
        out += poly([(length - c, -h), (length - line, -h * 0.5), (length - line, h * 0.5), (length - c, h)], WOOD, width=line)
        out += rect(length - line * 1.5, -h * 0.5, line * 2.2, h, GRAPHITE, rx=h * 0.3, width=line * 0.6)
    return out


def line_(x1, y1, x2, y2, w, color=INK):
    return stroke(f"M{fmt(x1)} {fmt(y1)} L{fmt(x2)} {fmt(y2)}", color, w)


def pencil_at(x, y, angle, length, width, **kw):
    """A pencil whose point is at (x, y), pointing at angle degrees (0 = right, 90 = down)."""
    return T(T(pencil(length, width, **kw), -length, 0), x, y, rot=angle)


def magnet(line=ITEM_LINE):
    """The U magnet in a 100-unit square, its poles up."""
    d = "M30 22 L30 52 A20 20 0 0 0 70 52 L70 22"
    out = cord(d, RED, 22, line, cap="butt")
    out += stroke("M22 48 A26 26 0 0 0 40 74", HIGHLIGHT, 3, opacity=0.7)
    out += rect(17, 10, 26, 16, METAL, width=line) + rect(57, 10, 26, 16, METAL, width=line)
    out += line_(21, 15, 27, 15, 2.5, HIGHLIGHT)
    return out


def scissors(line=ITEM_LINE):
    """Scissors in a 100-unit square, points up."""
    out = ""
    for side in (-1, 1):
        cx = 50 + side * 17
        out += circle(cx, 78, 13, BLUE, width=line) + circle(cx, 78, 6, "none", width=line)
        out += path(f"M{50 + side * 4} 58 Q{50 + side * 10} 66 {cx - side * 3} 67", fill="none", width=line + 5)
        out += stroke(f"M{50 + side * 4} 58 Q{50 + side * 10} 66 {cx - side * 3} 67", BLUE, 5)
    for side in (-1, 1):
        tip = 50 - side * 20
        out += poly([(50 + side * 6, 62), (tip, 8), (50 - side * 2, 50)], METAL, width=line)
        out += line_(50 + side * 3, 56, tip + side * 2, 14, 2, METAL_SHADE)
    out += circle(50, 55, 5, STEEL, width=line * 0.7)
    return out


def small_key(line=ITEM_LINE):
    """A small brass key in a 100-unit square, lying from upper left to lower right."""
    body = circle(0, 0, 20, YELLOW, width=line) + circle(0, 0, 8, "none", width=line)
    body += path("M-12 -8 A14 14 0 0 1 2 -15", stroke=HIGHLIGHT, width=3)
    body += rect(18, -6, 58, 12, YELLOW, width=line)
    body += rect(54, 6, 8, 12, YELLOW_SHADE, width=line) + rect(66, 6, 8, 16, YELLOW_SHADE, width=line)
    body += line_(22, 3, 72, 3, 2, YELLOW_SHADE)
    return T(body, 20, 30, rot=35)


def paper_clip(line=ITEM_LINE):
    """A paper clip in a 100-unit square, lying slant."""
    d = "M34 30 L34 76 A12 12 0 0 0 58 76 L58 22 A16 16 0 0 0 26 22 L26 70"
    return cord(d, METAL, 6, line * 0.8) + stroke("M58 30 L58 60", HIGHLIGHT, 1.5, opacity=0.8)


def clip_at(x, y, length, rot=0, line=LINE):
    """A paper clip centred on (x, y), length units long, lying along rot degrees."""
    s = length / 80
    return T(T(cord("M-30 -8 L30 -8 A8 8 0 0 0 30 8 L-36 8 A10 10 0 0 1 -36 -12 L24 -12", METAL, 6, line / s * 0.8)
               + stroke("M-20 -8 L20 -8", HIGHLIGHT, 1.4, opacity=0.8), 0, 0, s=s), x, y, rot=rot)


def blowgun(length, width, line=LINE, loaded=False):
    """The blowgun along +x: its mouthpiece at x = 0, its muzzle at x = length."""
    h = width / 2
    out = ""
    if loaded:   # the pencil's point out of the muzzle
        out += pencil_at(length + width * 1.1, 0, 0, width * 3, width * 0.5, line=line * 0.8)
    out += rect(0, -h, length, width, WOOD, rx=h * 0.4, width=line)
    out += rect(line, h * 0.25, length - 2 * line, h * 0.75 - line / 2, WOOD_SHADE, stroke=None)
    out += line_(width * 0.6, -h * 0.45, length - width * 0.6, -h * 0.45, line * 0.7, HIGHLIGHT)
    for t in (0.3, 0.62):
        out += rect(length * t, -h, width * 0.35, width, WOOD_DARK, width=line * 0.5)
    out += rect(-width * 0.35, -h * 1.25, width * 0.7, width * 1.25, WOOD_DARK, rx=h * 0.4, width=line)   # mouthpiece
    out += ellipse(length, 0, width * 0.22, h * 0.9, WOOD_SHADE, width=line)
    out += ellipse(length, 0, width * 0.12, h * 0.55, DARK, stroke=None)
    return out


def balloon(rx, ry, line=LINE, color=RED, shade=RED_SHADE):
    """A balloon centred on (0, 0); its knot below."""
    out = poly([(-rx * 0.12, ry * 0.98), (rx * 0.12, ry * 0.98), (rx * 0.16, ry * 1.12), (-rx * 0.16, ry * 1.12)], shade, width=line)
    out += ellipse(0, 0, rx, ry, color, width=line)
    out += path(f"M{fmt(rx * 0.5)} {fmt(ry * 0.62)} A{fmt(rx)} {fmt(ry)} 0 0 1 {fmt(-rx * 0.4)} {fmt(ry * 0.86)}",
                stroke=shade, width=line * 2.2)
    out += ellipse(0, 0, rx, ry, "none", width=line)
    out += ellipse(-rx * 0.42, -ry * 0.45, rx * 0.16, ry * 0.22, HIGHLIGHT, stroke=None, opacity=0.85)
    return out


def burst_balloon(size, line=LINE, with_string=True):
    """The torn rubber of the burst balloon, its knot and string, about size units wide, centred."""
    s = size / 100
    b = ""
    if with_string:
        b += cord("M50 58 C62 72 40 80 54 92 C64 100 78 88 86 96", PAPER_SHADE, 3.5, line / s * 0.6)
    b += poly([(8, 60), (20, 42), (30, 52), (40, 34), (50, 50), (60, 36), (70, 52), (84, 44), (92, 62), (70, 70), (50, 64), (28, 70)],
              RED, width=line / s)
    b += poly([(28, 62), (44, 52), (60, 58), (74, 60), (50, 66)], RED_SHADE, stroke_=None)
    b += poly([(44, 58), (56, 58), (58, 66), (42, 66)], RED_SHADE, width=line / s * 0.8)
    b += ellipse(24, 52, 4, 2.5, HIGHLIGHT, stroke=None, opacity=0.8)
    return T(b, -size / 2, -size * 0.6, s=s)


def string_coil(line=ITEM_LINE):
    d = ("M20 70 C10 50 30 28 50 30 C74 32 84 52 70 66 C58 78 34 74 34 56 C34 42 52 38 62 48 "
         "C70 58 58 66 50 60 M20 70 C28 84 48 88 64 84")
    return cord(d, PAPER_SHADE, 5, line * 0.8) + stroke("M40 31 C48 29 56 30 62 33", HIGHLIGHT, 1.5, opacity=0.9)


def battery(w, h, line=LINE):
    out = rect(0, 0, w, h, YELLOW, rx=8, width=line)
    out += rect(w * 0.62, line / 2, w * 0.38 - line / 2, h - line, INK, stroke=None, opacity=0.75)
    out += rect(w, h * 0.32, w * 0.07, h * 0.36, METAL, width=line)
    out += line_(w * 0.2, h * 0.5, w * 0.4, h * 0.5, line)               # minus
    out += line_(w * 0.8, h * 0.3, w * 0.8, h * 0.7, line, HIGHLIGHT)    # plus
    out += line_(w * 0.7, h * 0.5, w * 0.9, h * 0.5, line, HIGHLIGHT)
    out += line_(line * 2, h * 0.25, w * 0.5, h * 0.25, line * 0.6, HIGHLIGHT)
    return out


def screw(x, y, r, line=LINE):
    return circle(x, y, r, METAL, width=line) + line_(x - r * 0.55, y - r * 0.55, x + r * 0.55, y + r * 0.55, line * 0.6)


def dial_face(r, lit=True, pointer=None, line=LINE, knob=GREEN):
    """The dial centred on (0, 0): a metal disc, its six marks, its hole, and
    the second pencil as its pointer at position pointer (1..6, 1 at the top,
    counting clockwise) when it is set."""
    out = circle(r * 0.06, r * 0.08, r, METAL_SHADE, stroke=None)
    out += circle(0, 0, r, METAL, width=line)
    out += circle(0, 0, r * 0.8, "none", stroke=METAL_SHADE, width=line)
    for k in range(6):
        a = math.radians(-90 + 60 * k)
        out += line_(math.cos(a) * r * 0.82, math.sin(a) * r * 0.82, math.cos(a) * r * 0.96, math.sin(a) * r * 0.96, line)
    out += path(f"M{fmt(-r * 0.7)} {fmt(-r * 0.3)} A{fmt(r * 0.76)} {fmt(r * 0.76)} 0 0 1 {fmt(-r * 0.2)} {fmt(-r * 0.72)}",
                stroke=HIGHLIGHT, width=line * 1.5)
    out += circle(0, 0, r * 0.13, DARK, width=line)
    if pointer:
        a = -90 + 60 * (pointer - 1)
        out += T(T(pencil(r * 0.92, r * 0.16, body=knob, line=line), -r * 0.08, 0), 0, 0, rot=a)
        out += circle(0, 0, r * 0.11, STEEL, width=line)
    if not lit:
        out += circle(0, 0, r, INK, stroke=None, opacity=0.45)
    return out


def lamp(r, lit, line=LINE):
    out = ""
    if lit:
        out += circle(0, 0, r * 1.9, LAMP_ON, stroke=None, opacity=0.35)
    out += circle(0, 0, r, LAMP_ON if lit else LAMP_OFF, width=line)
    out += circle(-r * 0.35, -r * 0.35, r * 0.28, HIGHLIGHT, stroke=None, opacity=0.9 if lit else 0.5)
    return out


def door(w, h, line=LINE):
    """A wooden door, (0, 0) its upper left, its handle on the right."""
    out = shaded_box(0, 0, w, h, WOOD, WOOD_SHADE, rx=4, width=line)
    for (px, py, pw, ph) in ((0.14, 0.07, 0.72, 0.36), (0.14, 0.52, 0.72, 0.4)):
        out += rect(w * px, h * py, w * pw, h * ph, "none", stroke=WOOD_DARK, width=line * 0.6, rx=4)
    out += rect(w * 0.84, h * 0.5, w * 0.09, h * 0.06, METAL, rx=4, width=line)
    out += circle(w * 0.885, h * 0.53, w * 0.022, STEEL, stroke=None)
    return out


def doorway(w, h, line=LINE):
    """The open doorway: the light of the corridor beyond, the floor running out."""
    out = rect(0, 0, w, h, LAMP_ON, stroke=None)
    out += rect(0, h * 0.72, w, h * 0.28, PAPER_SHADE, stroke=None)
    out += poly([(w * 0.3, h * 0.72), (w * 0.7, h * 0.72), (w, h), (0, h)], PAPER, stroke_=None)
    out += rect(0, 0, w, h, "none", width=line)
    return out


def cabinet_inside(w, h, line=LINE):
    out = rect(0, 0, w, h, WOOD_DARK, width=line)
    out += rect(line, line, w - 2 * line, h * 0.12, INK, stroke=None, opacity=0.35)
    out += rect(line, h * 0.9, w - 2 * line, h * 0.1 - line / 2, WOOD_SHADE, stroke=None)
    out += line_(line, h * 0.9, w - line, h * 0.9, line * 0.5, INK_SOFT)
    return out


def cabinet_door(w, h, knob_x, keyhole=None, line=LINE):
    """One cabinet door; knob_x is its handle's place (fraction of w); keyhole
    None, "key" (a brass plate) or "thin" (a slit for a pointed thing)."""
    out = shaded_box(0, 0, w, h, WOOD, WOOD_SHADE, rx=4, width=line)
    out += rect(w * 0.1, h * 0.1, w * 0.8, h * 0.8, "none", stroke=WOOD_DARK, width=line * 0.6, rx=4)
    if knob_x is not None:
        out += circle(w * knob_x, h * 0.5, min(w, h) * 0.05, METAL, width=line)
    if keyhole:
        out += keyhole_plate(w * (knob_x if knob_x is not None else 0.5), h * 0.5 - min(w, h) * 0.2, min(w, h) * 0.09, keyhole, line)
    return out


def keyhole_plate(cx, cy, r, kind, line=LINE):
    if kind == "thin":
        out = rect(cx - r * 0.8, cy - r * 1.4, r * 1.6, r * 2.8, METAL, rx=r * 0.4, width=line)
        out += poly([(cx - r * 0.35, cy - r * 0.9), (cx + r * 0.35, cy - r * 0.9), (cx + r * 0.06, cy + r * 0.9), (cx - r * 0.06, cy + r * 0.9)],
                    DARK, stroke_=None)
        return out
    out = rect(cx - r * 0.9, cy - r * 1.4, r * 1.8, r * 2.8, YELLOW, rx=r * 0.5, width=line)
    out += circle(cx, cy - r * 0.3, r * 0.38, DARK, stroke=None)
    out += poly([(cx - r * 0.2, cy - r * 0.2), (cx + r * 0.2, cy - r * 0.2), (cx + r * 0.3, cy + r * 0.8), (cx - r * 0.3, cy + r * 0.8)],
                DARK, stroke_=None)
    return out


def door_ajar(w, h, hinge="left", line=LINE):
    """A cabinet door swung half open on its hinge: narrower, its edge in shade."""
    n = w * 0.42
    if hinge == "left":
        pts = [(0, 0), (n, -h * 0.07), (n, h * 1.07), (0, h)]
    else:
        pts = [(w, 0), (w - n, -h * 0.07), (w - n, h * 1.07), (w, h)]
    out = poly(pts, WOOD_SHADE, width=line)
    edge = n if hinge == "left" else w - n
    out += line_(edge - (8 if hinge == "left" else -8), -h * 0.06, edge - (8 if hinge == "left" else -8), h * 1.06, line * 0.6, WOOD_DARK)
    return out


def note_paper(w, h, line=LINE, lines=4):
    out = rect(0, 0, w, h, PAPER, width=line, rx=3)
    out += poly([(w - w * 0.22, 0), (w, h * 0.14), (w, 0)], PAPER_SHADE, width=line * 0.6)
    for i in range(lines):
        y = h * (0.25 + i * 0.17)
        out += line_(w * 0.15, y, w * (0.8 if i % 2 == 0 else 0.6), y, line * 0.7, INK_SOFT)
    return out


def shelf_unit(w, h, line=LINE):
    """An open wooden shelf, (0, 0) its upper left; its middle board at 0.5 h."""
    out = shaded_box(0, 0, w, h, WOOD, WOOD_SHADE, rx=4, width=line)
    inset = w * 0.07
    out += rect(inset, h * 0.08, w - 2 * inset, h * 0.42, WOOD_DARK, width=line)
    out += rect(inset, h * 0.58, w - 2 * inset, h * 0.36, WOOD_DARK, width=line)
    out += rect(inset, h * 0.08, w - 2 * inset, h * 0.06, INK, stroke=None, opacity=0.25)
    return out


def sharpener(w, h, line=LINE):
    """The desk sharpener without its handle, (0, 0) its upper left; the hole on its left, the shavings drawer below."""
    out = shaded_box(0, h * 0.1, w, h * 0.9, METAL, METAL_SHADE, rx=w * 0.08, width=line)
    out += rect(w * 0.12, 0, w * 0.76, h * 0.2, BLUE, rx=w * 0.05, width=line)
    out += rect(w * 0.16, h * 0.7, w * 0.68, h * 0.2, STEEL, rx=4, width=line)
    out += rect(w * 0.42, h * 0.77, w * 0.16, h * 0.05, METAL, rx=2, width=line * 0.6)
    out += circle(w * 0.22, h * 0.42, h * 0.13, STEEL, width=line)
    out += circle(w * 0.22, h * 0.42, h * 0.06, DARK, stroke=None)
    out += circle(w * 0.96, h * 0.42, h * 0.09, STEEL, width=line)
    return out


def crank(length, angle, r, line=LINE):
    """The sharpener's handle on its hub at (0, 0), its arm at angle degrees (90 = down)."""
    a = math.radians(angle)
    x, y = math.cos(a) * length, math.sin(a) * length
    out = cord(f"M0 0 L{fmt(x)} {fmt(y)}", STEEL, r * 0.55, line)
    out += circle(0, 0, r * 0.7, STEEL, width=line)
    out += circle(x, y, r, RED, width=line) + circle(x - r * 0.3, y - r * 0.3, r * 0.25, HIGHLIGHT, stroke=None)
    return out


def shavings(n, s=1.0):
    out = ""
    spots = [(0, 0), (18, -4), (-16, -2), (8, -12), (30, 2), (-28, 2), (-4, -18), (22, -14)][:n]
    for x, y in spots:
        out += path(f"M{fmt(x - 10)} {fmt(y)} Q{fmt(x)} {fmt(y - 14)} {fmt(x + 10)} {fmt(y)} Q{fmt(x)} {fmt(y - 5)} {fmt(x - 10)} {fmt(y)} Z",
                    fill=WOOD, width=LINE_FINE)
        out += circle(x + 9, y - 1, 2.5, GRAPHITE, stroke=None)
    return T(out, 0, 0, s=s)


def circuit(w, h, line=LINE, pencil_line=False, clip=False, gap_w=None):
    """The board, (0, 0) its upper left: the battery at the upper left, the
    lead to the dial at the upper right, and along the bottom the copper
    broken twice: a bare cut (for a pencil line) and two screws apart (for
    the clip). Its parts' places are circuit_gaps(w, h)."""
    g = circuit_gaps(w, h)
    tw = max(6, w * 0.035)
    out = shaded_box(0, 0, w, h, BOARD, BOARD, rx=w * 0.04, width=line)
    out += rect(w * 0.03, h * 0.04, w * 0.94, h * 0.92, "none", stroke=HIGHLIGHT, width=line * 0.4, rx=w * 0.03)
    for (x, y) in ((0.06, 0.07), (0.94, 0.07), (0.06, 0.93), (0.94, 0.93)):
        out += screw(w * x, h * y, w * 0.025, line * 0.6)
    yb = g["y"]
    trace = (f"M{fmt(w * 0.24)} {fmt(h * 0.3)} L{fmt(w * 0.14)} {fmt(h * 0.3)} L{fmt(w * 0.14)} {fmt(yb)} "
             f"L{fmt(g['cut'][0])} {fmt(yb)} M{fmt(g['cut'][1])} {fmt(yb)} L{fmt(g['screws'][0])} {fmt(yb)} "
             f"M{fmt(g['screws'][1])} {fmt(yb)} L{fmt(w * 0.86)} {fmt(yb)} L{fmt(w * 0.86)} {fmt(h * 0.3)} L{fmt(w * 0.76)} {fmt(h * 0.3)}")
    out += cord(trace, COPPER, tw, line * 0.6, cap="butt")
    out += T(battery(w * 0.28, h * 0.2, line), w * 0.18, h * 0.2)
    # the lead to the dial: a plug with the dial's own round mark
    out += rect(w * 0.6, h * 0.18, w * 0.22, h * 0.24, METAL, rx=6, width=line)
    out += circle(w * 0.71, h * 0.3, h * 0.07, METAL_SHADE, width=line * 0.6)
    out += line_(w * 0.71, h * 0.3, w * 0.71, h * 0.3 - h * 0.055, line * 0.6)
    out += cord(f"M{fmt(w * 0.82)} {fmt(h * 0.3)} C{fmt(w * 0.95)} {fmt(h * 0.3)} {fmt(w * 0.9)} {fmt(h * 0.5)} {fmt(w + line * 3)} {fmt(h * 0.52)}",
                COPPER, tw * 0.9, line * 0.6)
    # the cut: bare copper ends
    for x in g["cut"]:
        out += circle(x, yb, tw * 0.75, COPPER, width=line * 0.6)
    # the screws with a gap between them
    for x in g["screws"]:
        out += screw(x, yb, tw * 1.5, line * 0.7)
    if pencil_line:
        out += graphite_line(g["cut"][0], g["cut"][1], yb, tw)
    if clip:
        out += clip_at((g["screws"][0] + g["screws"][1]) / 2, yb, (g["screws"][1] - g["screws"][0]) * 1.5, line=line)
    return out


def circuit_gaps(w, h):
    return {"y": h * 0.74, "cut": (w * 0.26, w * 0.44), "screws": (w * 0.58, w * 0.74)}


def graphite_line(x1, x2, y, tw):
    d = f"M{fmt(x1)} {fmt(y)} Q{fmt((x1 + x2) / 2)} {fmt(y - tw * 0.4)} {fmt(x2)} {fmt(y)}"
    return stroke(d, GRAPHITE, tw * 0.9) + stroke(d, HIGHLIGHT, tw * 0.15, opacity=0.5)


def bubble(w, h, line=LINE):
    """A speech balloon, (0, 0) its upper left, its tail at the lower left."""
    out = poly([(w * 0.16, h * 0.8), (w * 0.02, h), (w * 0.34, h * 0.82)], PAPER, width=line)
    out += rect(0, 0, w, h * 0.84, PAPER, rx=h * 0.3, width=line)
    out += rect(w * 0.14, h * 0.7, w * 0.2, h * 0.12, PAPER, stroke=None)
    return out


def burst(r, line=LINE):
    pts = []
    for k in range(16):
        a = math.radians(k * 22.5)
        rr = r if k % 2 == 0 else r * 0.55
        pts.append((math.cos(a) * rr, math.sin(a) * rr))
    return poly(pts, YELLOW, width=line) + poly([(x * 0.55, y * 0.55) for x, y in pts], PAPER, stroke_=None)


# ---- views and elements -----------------------------------------------------------------------------------
LAYOUT = {}      # element -> (x, y, w, h) in its view's units
WRITTEN = []     # (file, text)


def place(name, r):
    LAYOUT[name] = r


def emit(file, text):
    WRITTEN.append((file, text))


class View:
    """One view (640 x 1384): its own picture and the pictures of its elements,
    each the part of the view under the element's rectangle."""

    def __init__(self, name):
        self.name = name

    def base(self, body):
        emit(STAGE_DIR / f"{self.name}.svg", svg(VIEW_W, VIEW_H, group(self.name, body)))

    def pic(self, name, r, body):
        x, y, w, h = r
        place(name, r)
        emit(STAGE_DIR / f"{name}.svg", svg(fmt(w), fmt(h), group(name, body, f"translate({fmt(-x)} {fmt(-y)})")))

    def frame(self, name, r, under, body):
        """A frame shown over what came before: the view under it, then itself."""
        self.pic(name, r, under + body)

    @staticmethod
    def spot(name, r):
        place(name, r)


def item_picture(name, body):
    emit(ITEM_DIR / f"{name}.svg", item(body))


# ==== the items ========================================================================================
item_picture("itm_scissors", shadow(52, 92, 30, 5) + scissors())
item_picture("itm_magnet_u_1", shadow(52, 90, 30, 5) + T(magnet(), 0, 4))
item_picture("itm_magnet_u_2", shadow(46, 92, 30, 5) + T(magnet(), -6, 4)
             + cord("M78 20 C92 28 94 50 84 62 C76 72 90 84 80 94", PAPER_SHADE, 4, ITEM_LINE * 0.8)
             + cord("M70 18 C74 12 82 12 84 18 C86 24 78 26 76 20", PAPER_SHADE, 4, ITEM_LINE * 0.8))
item_picture("itm_pencil_a_1", shadow(50, 84, 38, 5) + pencil_at(88, 22, -38, 92, 16, sharp=False, line=ITEM_LINE))
item_picture("itm_pencil_a_2", shadow(50, 84, 38, 5) + pencil_at(90, 18, -38, 96, 16, sharp=True, line=ITEM_LINE))
item_picture("itm_pencil_b", shadow(50, 84, 38, 5) + pencil_at(90, 18, -38, 96, 16, body=GREEN, sharp=True, line=ITEM_LINE))
item_picture("itm_fukiya_1", shadow(50, 88, 40, 5) + T(blowgun(88, 22, ITEM_LINE * 0.8), 12, 80, rot=-38))
item_picture("itm_fukiya_2", shadow(50, 88, 40, 5) + T(blowgun(74, 22, ITEM_LINE * 0.8, loaded=True), 12, 80, rot=-38))
item_picture("itm_bln_broken", shadow(50, 88, 34, 5) + T(burst_balloon(96, ITEM_LINE), 50, 62))
item_picture("itm_himo", shadow(50, 88, 34, 5) + string_coil())
item_picture("itm_key_s", shadow(52, 86, 32, 5) + small_key())
item_picture("itm_paper_clip", shadow(52, 90, 26, 5) + T(T(paper_clip(), -46, -52), 50, 50, rot=30))

# The item close-ups: the shared backdrop, the item's picture on its plate.
ITEM_ART = (120, 300, 400, 400)
for name in ("scissors", "magnet_u_1", "pencil_a_1", "pencil_a_2", "fukiya_1", "fukiya_2", "pencil_b", "bln_broken",
             "himo", "magnet_u_2", "key_s", "cheese", "paper_clip"):
    place(f"z_itm_{name}_art" if name != "fukiya_1" else "z_itm_fukiya_1_tube", ITEM_ART)
for spot in ("透明_z_itm_magnet_u_1", "透明_z_itm_bln_broken", "透明_z_itm_fukiya_1"):
    place(spot, (110, 290, 420, 420))

# The blowgun loaded in its close-up: the tube as its item picture draws it
# (4 units of the view to 1 of the item), the pencil coming in at its mouthpiece.
fk = View("z_itm_fukiya_1")
FK_A = math.radians(-38)
FK_MOUTH = (120 + 12 * 4, 300 + 80 * 4)          # the mouthpiece, in the view
FK_U = (math.cos(FK_A), math.sin(FK_A))


def fk_at(t):
    return FK_MOUTH[0] + FK_U[0] * t, FK_MOUTH[1] + FK_U[1] * t


FK_TUBE = T(blowgun(88, 22, ITEM_LINE * 0.8), 12, 80, rot=-38)
FK_R = (20, 300, 540, 470)
for i, t in ((1, -50), (2, 70), (3, 200)):
    px, py = fk_at(t)
    fk.pic(f"z_itm_fukiya_1_anm_0{i}", FK_R,
           pencil_at(px, py, -38, 200, 30, line=LINE) + T(FK_TUBE, 120, 300, s=4))
mx, my = fk_at(-20)
fk.pic("z_itm_fukiya_1_anm_00", (mx - 70, my - 70, 140, 140),
       stroke(f"M{fmt(mx - 52)} {fmt(my + 40)} L{fmt(mx - 18)} {fmt(my + 14)}", UI_BUTTON, 8)
       + poly([(mx - 6, my + 4), (mx - 30, my + 6), (mx - 16, my + 24)], UI_BUTTON, width=LINE_FINE)
       + sparkle(mx + 30, my - 40, 16, LAMP_ON))
ex, ey = fk_at(88 * 4 + 40)
fk.pic("z_itm_fukiya_1_anm_04", (ex - 90, ey - 90, 180, 180),
       pencil_at(ex + 30, ey - 23, -38, 60, 26) + sparkle(ex + 40, ey + 30, 22, LAMP_ON) + sparkle(ex - 40, ey - 50, 14, LAMP_ON))

# ==== the start screen ==================================================================================
# The shared frame (Images/Stage/ui/start_frame) and buttons; the stage's own
# picture, the dial, on the frame's plaque under the stage's name.
v0 = View("bg_st07_0")
place("bg_st07_0_title", (70, 292, 500, 80))
place("bg_st07_0_sub", (70, 360, 500, 44))
v0.pic("bg_st07_0_art", (226, 412, 188, 188),
       circle(320, 510, 84, PAPER_SHADE, width=LINE) + T(dial_face(70, pointer=1), 320, 510) + T(lamp(10, True), 384, 446))
for name, y in (("bg_st07_0_new", 657), ("bg_st07_0_con", 817)):
    place(name, (130, y, 380, 110))
    View.spot("透明_" + name.replace("bg_st07_0_", "bg_st07_"), (130, y, 380, 110))

# ==== room 1 ==========================================================================================
R1_SHELF = (40, 560, 210, 300)
R1_DOOR = (262, 404, 196, 456)
R1_BOARD = (478, 462, 140, 120)
R1_DIAL = (546, 690)
R1_DIAL_R = 40
MOUSE1 = (108, 708, 0.78)      # feet, size


def r1_static():
    x, y, w, h = R1_SHELF
    b = room()
    b += shadow(x + w / 2, 862, w * 0.55, 10) + T(shelf_unit(w, h), x, y)
    b += mouse(MOUSE1[0], MOUSE1[1], MOUSE1[2])
    x, y, w, h = R1_DOOR
    b += rect(x - 12, y - 12, w + 24, h + 12, WOOD_DARK, width=LINE)
    b += T(door(w, h), x, y)
    x, y, w, h = R1_BOARD
    b += cord(f"M{fmt(x + w + 2)} {fmt(y + h * 0.52)} C{fmt(x + w + 14)} {fmt(y + h + 20)} {fmt(R1_DIAL[0] + 60)} {fmt(R1_DIAL[1] - 40)} "
              f"{fmt(R1_DIAL[0] + R1_DIAL_R)} {fmt(R1_DIAL[1] - 10)}", COPPER, 4, LINE_FINE)
    b += T(circuit(w, h, LINE_FINE + 1), x, y)
    b += r1_dial_plate()
    return b


def r1_dial_plate():
    cx, cy = R1_DIAL
    r = R1_DIAL_R
    b = rect(cx - r - 16, cy - r - 40, 2 * r + 32, 2 * r + 58, METAL_SHADE, rx=10)
    b += T(dial_face(r), cx, cy) + T(lamp(8, True, LINE_FINE + 1), cx, cy - r - 20)
    return b


def r1_magnet(fx, fy, s):
    """The magnet in the mouse's paws (the mouse's feet at (fx, fy), size s)."""
    px, py = fx + 30 * s, fy - 34 * s
    return T(T(magnet(LINE / (0.5 * s)), -50, -50), px, py, s=0.5 * s, rot=15) + ellipse(px - 6 * s, py + 8 * s, 9 * s, 7 * s, MOUSE, width=LINE_FINE + 1)


v1 = View("bg_st07_1")
v1.base(r1_static())
v1.pic("obj_st07_1_magnet", (108, 640, 64, 64), r1_magnet(*MOUSE1))
v1.pic("obj_st07_1_bb_pencil", (168, 690, 78, 22), pencil_at(172, 702, 180, 68, 12, sharp=False, line=LINE_FINE + 1))
bx, by, bw, bh = R1_BOARD
g = circuit_gaps(bw, bh)
v1.pic("obj_st07_1_line", (bx + g["cut"][0] - 6, by + g["y"] - 10, g["cut"][1] - g["cut"][0] + 12, 20),
       graphite_line(bx + g["cut"][0], bx + g["cut"][1], by + g["y"], max(6, bw * 0.035)))
v1.pic("obj_st07_1_clip", (bx + g["screws"][0] - 12, by + g["y"] - 14, g["screws"][1] - g["screws"][0] + 24, 28),
       clip_at(bx + (g["screws"][0] + g["screws"][1]) / 2, by + g["y"], (g["screws"][1] - g["screws"][0]) * 1.5, line=LINE_FINE))
cx, cy = R1_DIAL
v1.pic("obj_st07_1_dial_off", (cx - 52, cy - 82, 104, 134),
       circle(cx, cy, R1_DIAL_R, INK, stroke=None, opacity=0.45) + T(lamp(8, False, LINE_FINE + 1), cx, cy - R1_DIAL_R - 20))
v1.pic("obj_st07_1_dial_pencil", (cx - 44, cy - 44, 88, 88), T(dial_face(R1_DIAL_R, pointer=1), cx, cy))
BLN1 = (545, 112)
v1.pic("obj_st07_1_bln_1", (470, 40, 150, 400),
       stroke(f"M{BLN1[0]} {BLN1[1] + 80} C{BLN1[0] - 14} 260 {BLN1[0] + 14} 300 {BLN1[0]} 335", INK_SOFT, 3)
       + T(balloon(58, 70, LINE), *BLN1) + pencil_at(BLN1[0], 430, 90, 100, 16))
v1.pic("obj_st07_1_bln_2", (272, 880, 150, 80), shadow(350, 948, 60, 8) + T(burst_balloon(130, LINE_FINE + 1), 345, 935))
v1.pic("obj_st07_1_pencil", (284, 890, 130, 30), pencil_at(292, 912, 172, 118, 16, body=GREEN, line=LINE_FINE + 1))
place("移動_st07_01_左", (4, 440, 56, 96))
View.spot("透明_bg_st07_1_1", (36, 556, 220, 308))
View.spot("透明_bg_st07_1_2", (256, 440, 370, 528))
View.spot("透明_bg_st07_1_3", (466, 40, 160, 400))

# ---- the shelf up close -----------------------------------------------------------------------------------
BB_SHELF = (50, 250, 540, 760)
BB_MOUSE = (250, 632, 2.1)
bb = View("up_st7_1_bb")


def bb_static():
    x, y, w, h = BB_SHELF
    b = close_up()
    b += T(shelf_unit(w, h), x, y)
    return b


bb.base(bb_static())
for name, with_magnet in (("st7_1_bb_nezu_1", True), ("st7_1_bb_nezu_2", False)):
    fx, fy, s = BB_MOUSE
    bb.pic(name, (60, 370, 360, 270), mouse(fx, fy, s) + (r1_magnet(fx, fy, s) if with_magnet else ""))
bb.pic("st7_1_bb_pencil", (390, 596, 170, 40), pencil_at(398, 616, 180, 150, 26, sharp=False))
View.spot("透明_st7_1_bb_1", (60, 360, 520, 290))

# ---- the mouse up close ------------------------------------------------------------------------------------------
NZ_MOUSE = (206, 820, 2.5)
NZ_R = (10, 480, 420, 348)
nz = View("up_st7_1_nezu")


def nz_static():
    b = close_up()
    b += rect(-10, 818, 660, 46, WOOD, width=LINE) + rect(-10, 848, 660, 16, WOOD_SHADE, stroke=None) + line_(0, 864, 640, 864, LINE)
    b += rect(-10, 864, 660, 228, WOOD_DARK, stroke=None)
    return b


NZ_UNDER = nz_static()
nz.base(NZ_UNDER)
fx, fy, s = NZ_MOUSE
nz.pic("st7_1_nezu_1", NZ_R, mouse(fx, fy, s) + r1_magnet(fx, fy, s))
nz.pic("st7_1_nezu_2", NZ_R, mouse(fx, fy, s))
nz.pic("st7_1_nezu_pencil", (400, 780, 230, 40), pencil_at(410, 802, 180, 210, 28, sharp=False))
nz.pic("st7_1_nezu_1_anm_01", (330, 330, 250, 150), T(bubble(240, 140), 336, 334))   # its words are a text over it
nz.frame("st7_1_nezu_1_anm_02", NZ_R, NZ_UNDER,
         mouse(fx, fy, s, pose="happy") + T(T(magnet(LINE / 1.3), -50, -50), fx + 150, fy - 120, s=1.3, rot=-10)
         + ellipse(fx + 96, fy - 72, 22, 16, MOUSE, width=LINE) + sparkle(fx + 200, fy - 230, 20, LAMP_ON))
nz.frame("st7_1_nezu_anm", NZ_R, NZ_UNDER, mouse(fx, fy, s, pose="eat"))
nz.pic("st7_1_nezu_itm", (420, 560, 190, 170), clip_at(515, 650, 150, rot=-20) + sparkle(585, 590, 18, LAMP_ON) + sparkle(445, 705, 12, LAMP_ON))
View.spot("透明_st7_1_nezu_1", (20, 470, 400, 360))
View.spot("透明_st7_1_nezu_3", (20, 470, 400, 360))
View.spot("透明_st7_1_nezu_2", (400, 750, 236, 100))

# ---- the door up close --------------------------------------------------------------------------------------------
DR_DOOR = (54, 214, 340, 686)
DR_BOARD = (420, 300, 196, 172)
DR_DIAL = (518, 660)
DR_DIAL_R = 70
dr = View("up_st7_1_door")


def dr_static():
    b = close_up()
    b += rect(0, 900, 640, 200, FLOOR, stroke=None) + rect(0, 876, 640, 24, SKIRTING, stroke=None) + line_(0, 900, 640, 900, LINE)
    x, y, w, h = DR_DOOR
    b += rect(x - 20, y - 20, w + 40, h + 20, WOOD_DARK, width=LINE)
    b += T(doorway(w, h), x, y)
    x, y, w, h = DR_BOARD
    cx, cy = DR_DIAL
    b += cord(f"M{fmt(x + w + 2)} {fmt(y + h * 0.52)} C{fmt(x + w + 20)} {fmt(y + h + 40)} {fmt(cx + 90)} {fmt(cy - 60)} "
              f"{fmt(cx + DR_DIAL_R)} {fmt(cy - 10)}", COPPER, 6, LINE)
    b += T(circuit(w, h), x, y)
    b += rect(cx - DR_DIAL_R - 22, cy - DR_DIAL_R - 58, 2 * DR_DIAL_R + 44, 2 * DR_DIAL_R + 82, METAL_SHADE, rx=12, width=LINE)
    b += T(dial_face(DR_DIAL_R), cx, cy) + T(lamp(12, True), cx, cy - DR_DIAL_R - 30)
    return b


dr.base(dr_static())
x, y, w, h = DR_DOOR
dr.pic("st7_1_door_close", (x, y, w, h), T(door(w, h), x, y))
bx, by, bw, bh = DR_BOARD
g = circuit_gaps(bw, bh)
tw = max(6, bw * 0.035)
dr.pic("st7_1_door_line", (bx + g["cut"][0] - 8, by + g["y"] - 12, g["cut"][1] - g["cut"][0] + 16, 24),
       graphite_line(bx + g["cut"][0], bx + g["cut"][1], by + g["y"], tw))
dr.pic("st7_1_door_clip", (bx + g["screws"][0] - 18, by + g["y"] - 18, g["screws"][1] - g["screws"][0] + 36, 36),
       clip_at(bx + (g["screws"][0] + g["screws"][1]) / 2, by + g["y"], (g["screws"][1] - g["screws"][0]) * 1.5))
cx, cy = DR_DIAL
dr.pic("st7_1_door_dial_off", (cx - 80, cy - 130, 160, 212),
       circle(cx, cy, DR_DIAL_R, INK, stroke=None, opacity=0.45) + T(lamp(12, False), cx, cy - DR_DIAL_R - 30))
dr.pic("st7_1_door_dial_pencil", (cx - 76, cy - 76, 152, 152), T(dial_face(DR_DIAL_R, pointer=1), cx, cy))
dr.pic("st7_1_door_bln", (110, 920, 220, 110), shadow(222, 1010, 90, 10) + T(burst_balloon(190), 215, 990))
dr.pic("st7_1_door_pencil", (124, 918, 200, 44), pencil_at(132, 952, 172, 186, 24, body=GREEN))
View.spot("透明_st7_1_door_1", (410, 290, 216, 192))
View.spot("透明_st7_1_kairo_2", (430, 560, 176, 180))
View.spot("透明_st7_1_door_4", (430, 560, 176, 180))
View.spot("透明_st7_1_door_2", (120, 910, 210, 56))
View.spot("透明_st7_1_door_3", (104, 914, 232, 120))
View.spot("透明_st7_1_door_5", (54, 214, 340, 686))

# ---- the circuit up close -------------------------------------------------------------------------------------------
KR = (40, 250, 560, 520)
kr = View("up_st7_1_kairo")
x, y, w, h = KR
kr.base(close_up() + T(circuit(w, h, LINE), x, y))
g = circuit_gaps(w, h)
tw = max(6, w * 0.035)
kr.pic("st7_1_kairo_line", (x + g["cut"][0] - 14, y + g["y"] - 20, g["cut"][1] - g["cut"][0] + 28, 40),
       graphite_line(x + g["cut"][0], x + g["cut"][1], y + g["y"], tw))
cxk = x + (g["screws"][0] + g["screws"][1]) / 2
kr.pic("st7_1_kairo_clip", (cxk - 90, y + g["y"] - 40, 180, 80),
       clip_at(cxk, y + g["y"], (g["screws"][1] - g["screws"][0]) * 1.5))
View.spot("透明_st7_1_kairo", (x + g["cut"][0] - 50, y + g["y"] - 90, g["cut"][1] - g["cut"][0] + 100, 180))
View.spot("透明_st7_1_kairo_pp_2", (x + g["screws"][0] - 50, y + g["y"] - 90, g["screws"][1] - g["screws"][0] + 100, 180))

# ---- the two gaps up close ------------------------------------------------------------------------------------------
# The bottom edge of the board, four times the circuit's close-up: the cut
# on the left, the two screws on the right.
PP_Y = 660
PP_CUT = (110, 330)
PP_SCREWS = (440, 580)
PP_TW = 22
pp = View("up_st7_1_kairo_pp")


def pp_static():
    b = close_up()
    b += shaded_box(-20, 420, 680, 420, BOARD, BOARD, rx=0) + rect(-20, 780, 680, 60, INK, stroke=None, opacity=0.12)
    trace = f"M-20 {PP_Y} L{PP_CUT[0]} {PP_Y} M{PP_CUT[1]} {PP_Y} L{PP_SCREWS[0]} {PP_Y} M{PP_SCREWS[1]} {PP_Y} L660 {PP_Y}"
    b += cord(trace, COPPER, PP_TW, LINE, cap="butt")
    for xx in PP_CUT:
        b += circle(xx, PP_Y, PP_TW * 0.7, COPPER, width=LINE)
    for xx in PP_SCREWS:
        b += screw(xx, PP_Y, 34)
    return b


PP_UNDER = pp_static()
pp.base(PP_UNDER)
pp.pic("st7_1_kairo_pp_line", (PP_CUT[0] - 10, PP_Y - 30, PP_CUT[1] - PP_CUT[0] + 20, 60), graphite_line(PP_CUT[0], PP_CUT[1], PP_Y, PP_TW))
pp.pic("st7_1_kairo_pp_clip", (PP_SCREWS[0] - 70, PP_Y - 50, PP_SCREWS[1] - PP_SCREWS[0] + 140, 100),
       clip_at(sum(PP_SCREWS) / 2, PP_Y, (PP_SCREWS[1] - PP_SCREWS[0]) * 1.5))
PP_FR = (60, 300, 420, 420)
for kind, color in (("a", PENCIL), ("b", GREEN)):
    pp.pic(f"st7_1_kairo_pp_anm_{kind}_01", PP_FR, pencil_at(PP_CUT[0] + 8, PP_Y - 4, 120, 320, 40, body=color))
    half = f"M{PP_CUT[0]} {PP_Y} Q{(PP_CUT[0] + PP_CUT[1]) / 2} {PP_Y - 8} {PP_CUT[1]} {PP_Y}"
    pp.frame(f"st7_1_kairo_pp_anm_{kind}_02", PP_FR, PP_UNDER,
             stroke(half, GRAPHITE, PP_TW * 0.9) + pencil_at(PP_CUT[1] - 4, PP_Y - 4, 120, 320, 40, body=color)
             + motion(PP_CUT[0] + 30, PP_Y + 40, PP_CUT[1] - 40, PP_Y + 40))
View.spot("透明_st7_1_kairo_pp", (PP_CUT[0] - 50, PP_Y - 130, PP_CUT[1] - PP_CUT[0] + 100, 230))

# ---- the dial up close -------------------------------------------------------------------------------------------------
DL = (320, 560)
DL_R = 170
dl = View("up_st7_1_dial")


def dial_plate(cx, cy, r):
    """The dial's square plate with its lamp; the numbers are text over it."""
    b = rect(cx - r - 70, cy - r - 120, 2 * r + 140, 2 * r + 190, METAL_SHADE, rx=24, width=LINE)
    b += rect(cx - r - 58, cy - r - 108, 2 * r + 116, 2 * r + 166, METAL, rx=18, stroke=None)
    for (sx, sy) in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        b += screw(cx + sx * (r + 40), cy + (r + 44 if sy > 0 else -r - 90), 10, LINE_FINE + 1)
    return b


def dial_numbers(view_prefix, cx, cy, r):
    for k in range(6):
        a = math.radians(-90 + 60 * k)
        place(f"{view_prefix}_num_{k + 1}", (cx + math.cos(a) * r - 24, cy + math.sin(a) * r - 24, 48, 48))


dl.base(close_up() + dial_plate(*DL, DL_R) + T(dial_face(DL_R), *DL) + T(lamp(16, True), DL[0], DL[1] - DL_R - 60))
dial_numbers("up_st7_1_dial", *DL, DL_R + 34)
dl.pic("st7_1_dial_off", (DL[0] - DL_R - 10, DL[1] - DL_R - 90, 2 * DL_R + 20, 2 * DL_R + 100),
       circle(*DL, DL_R, INK, stroke=None, opacity=0.45) + T(lamp(16, False), DL[0], DL[1] - DL_R - 60))
dl.pic("st7_1_dial_anm", (DL[0] + 40, DL[1] - 330, 260, 260),
       pencil_at(DL[0] + 60, DL[1] - 120, 120, 160, 27, body=GREEN) + motion(DL[0] + 150, DL[1] - 200, DL[0] + 100, DL[1] - 120))
dl.pic("st7_1_dial_pencil", (DL[0] - DL_R - 6, DL[1] - 336, 2 * DL_R + 180, DL_R + 336 + 6),
       close_up() + dial_plate(*DL, DL_R) + T(dial_face(DL_R, pointer=1), *DL) + T(lamp(16, True), DL[0], DL[1] - DL_R - 60))
View.spot("透明_st7_1_dial_1", (DL[0] - DL_R - 10, DL[1] - DL_R - 10, 2 * DL_R + 20, 2 * DL_R + 20))
View.spot("透明_st7_1_dial_2", (DL[0] - DL_R - 10, DL[1] - DL_R - 10, 2 * DL_R + 20, 2 * DL_R + 20))

# ---- the dial lock ---------------------------------------------------------------------------------------------------------
# Its six positions, one picture each: the second pencil, the dial's knob,
# pointing at the number of the position. Its two buttons are the dial's own:
# round, on its plate, each with the way it turns the dial.
LK = (320, 450)
LK_R = 170
lk = View("lock_st7")
BTN = ((176, 840), (464, 840))
BTN_R = 70


def lock_static():
    cx, cy = LK
    b = close_up()
    b += rect(40, 170, 560, 880, METAL_SHADE, rx=30, width=LINE) + rect(52, 182, 536, 850, METAL, rx=24, stroke=None)
    for (sx, sy) in ((70, 200), (570, 200), (70, 1012), (570, 1012)):
        b += screw(sx, sy, 11, LINE_FINE + 1)
    b += T(lamp(14, True), 110, 260)
    b += rect(80, 730, 480, 290, METAL_SHADE, rx=20, width=LINE_FINE + 1)
    return b


lk.base(lock_static())
for p in range(1, 7):
    lk.pic(f"lock_st7_{p}", (LK[0] - LK_R - 10, LK[1] - LK_R - 10, 2 * LK_R + 24, 2 * LK_R + 24), T(dial_face(LK_R, pointer=p), *LK))
dial_numbers("lock_st7", *LK, LK_R + 38)


def dial_button(cx, cy, r, way):
    b = circle(cx + 4, cy + 6, r, UI_SECOND_SHADE, width=LINE) + circle(cx, cy, r - 6, UI_SECOND, stroke=None)
    b += circle(cx, cy, r, "none", width=LINE)
    b += circle(cx - r * 0.35, cy - r * 0.4, r * 0.16, HIGHLIGHT, stroke=None, opacity=0.7)
    # the way it turns the dial: most of a circle round, its arrowhead at the end
    rr = r * 0.5
    a0, a1 = (200, 470) if way > 0 else (340, 70)
    x0, y0 = cx + rr * math.cos(math.radians(a0)), cy + rr * math.sin(math.radians(a0))
    x1, y1 = cx + rr * math.cos(math.radians(a1)), cy + rr * math.sin(math.radians(a1))
    b += stroke(f"M{fmt(x0)} {fmt(y0)} A{fmt(rr)} {fmt(rr)} 0 1 {1 if way > 0 else 0} {fmt(x1)} {fmt(y1)}", HIGHLIGHT, 11, cap="butt")
    t = math.radians(a1 + (90 if way > 0 else -90))            # the way the arc runs at its end
    n = math.radians(a1)
    head = [(x1 + math.cos(t) * 20, y1 + math.sin(t) * 20),
            (x1 + math.cos(n) * 17, y1 + math.sin(n) * 17), (x1 - math.cos(n) * 17, y1 - math.sin(n) * 17)]
    b += poly(head, HIGHLIGHT, stroke_=None)
    return b


for i, ((bx_, by_), way) in enumerate(zip(BTN, (1, -1)), start=1):
    lk.pic(f"lock_st7_button_{i}", (bx_ - BTN_R - 6, by_ - BTN_R - 6, 2 * BTN_R + 18, 2 * BTN_R + 18), dial_button(bx_, by_, BTN_R, way))
    View.spot(f"透明_lock_st7_{i}", (bx_ - BTN_R - 20, by_ - BTN_R - 20, 2 * BTN_R + 40, 2 * BTN_R + 100))
    place(f"lock_st7_button_{i}_text", (bx_ - 120, by_ + BTN_R + 14, 240, 44))

# ---- the balloon up close ---------------------------------------------------------------------------------------------------
BL = (320, 330)
BL_RX, BL_RY = 135, 165
bl = View("up_st7_1_bln")


def bl_static():
    return close_up() + rect(0, 0, 640, 130, WALL, stroke=None) + rect(0, 118, 640, 14, WALL_SHADE, stroke=None) + line_(0, 130, 640, 130, LINE)


BL_UNDER = bl_static()
bl.base(BL_UNDER)


def hanging_pencil_and_string(dy=0):
    return (stroke(f"M{BL[0]} {BL[1] + BL_RY + 22} C{BL[0] - 30} {BL[1] + 300} {BL[0] + 30} {BL[1] + 360} {BL[0]} {BL[1] + 420 + dy}", INK_SOFT, 4)
            + stroke(f"M{BL[0] - 16} {BL[1] + 426 + dy} L{BL[0] + 16} {BL[1] + 414 + dy}", INK_SOFT, 4)
            + pencil_at(BL[0], BL[1] + 640 + dy, 90, 220, 34, body=GREEN))


bl.pic("st7_1_bln_bln", (160, 150, 320, 830), T(balloon(BL_RX, BL_RY), *BL) + hanging_pencil_and_string())


def dart(x, y):
    return pencil_at(x, y, -128, 150, 24)


bl.pic("st7_1_bln_anm_01", (420, 780, 200, 300), dart(480, 840) + motion(560, 960, 600, 1010) + motion(530, 990, 560, 1040))
bl.frame("st7_1_bln_anm_02", (380, 380, 260, 700), BL_UNDER,
         dart(420, 440) + sparkle(408, 424, 26, LAMP_ON) + motion(500, 560, 560, 640))
bl.frame("st7_1_bln_anm_03", (20, 140, 620, 940), BL_UNDER,
         T(burst(230), BL[0], BL[1] + 10)
         + "".join(T(burst_balloon(120, with_string=False), BL[0] + dx, BL[1] + dy, rot=r)
                   for dx, dy, r in ((-200, -60, -30), (190, -40, 40), (-150, 200, 20), (170, 180, -20)))
         + hanging_pencil_and_string(dy=30))
View.spot("透明_st7_1_bln_1", (160, 150, 320, 830))

# ==== room 2 ================================================================================================
# The furniture in the room's own units; its close-up up_st7_2_r draws the
# same at 1.3 times.
TOPCAB = (70, 200, 360, 180)
COUNTER = (40, 596, 440, 24)
SHARP = (206, 520, 92, 76)
BOTCAB = (62, 632, 190, 214)
RIGHTCAB = (268, 632, 190, 214)
GAP = (522, 560, 38, 300)


def furniture_static():
    b = ""
    x, y, w, h = TOPCAB
    b += rect(x - 8, y - 8, w + 16, h + 16, WOOD_SHADE, width=LINE)
    b += T(cabinet_inside(w, h), x, y)
    b += line_(x + w / 2, y + 6, x + w / 2, y + h - 6, LINE, WOOD_SHADE)
    b += T(note_paper(w * 0.3, h * 0.42, LINE_FINE + 1, 3), x + w * 0.12, y + h * 0.3)
    x, y, w, h = COUNTER
    b += shadow(260, 864, 230, 10)
    b += shaded_box(x + 10, y + h, w - 20, 860 - y - h, WOOD_SHADE, WOOD_DARK, rx=2)
    b += rect(x, y, w, h, WOOD, rx=4, width=LINE)
    for (x, y, w, h) in (BOTCAB, RIGHTCAB):
        b += T(cabinet_inside(w, h), x, y)
    x, y, w, h = SHARP
    b += shadow(x + w / 2, y + h, w * 0.6, 6) + T(sharpener(w, h, LINE_FINE + 1), x, y)
    b += T(crank(h * 0.42, 90, h * 0.1, LINE_FINE + 1), x + w * 0.96, y + h * 0.42)
    return b


def topcab_doors():
    x, y, w, h = TOPCAB
    return (T(cabinet_door(w / 2, h, 0.85), x, y) + T(cabinet_door(w / 2, h, 0.15), x + w / 2, y)
            + T(keyhole_plate(0, 0, 9, "key"), x + w / 2, y + h * 0.5))


def botcab_door():
    x, y, w, h = BOTCAB
    return T(cabinet_door(w, h, 0.85, keyhole="thin"), x, y)


def rightcab_door():
    x, y, w, h = RIGHTCAB
    return T(cabinet_door(w, h, 0.15), x, y)


def cheese_in_top():
    x, y, w, h = TOPCAB
    return cheese_wedge(x + w * 0.66, y + h * 0.9 - 44, 0.8)


def blowgun_in_bottom():
    x, y, w, h = BOTCAB
    return T(blowgun(w * 0.75, 16, LINE_FINE + 1), x + w * 0.14, y + h * 0.86)


def scissors_in_right():
    x, y, w, h = RIGHTCAB
    return T(scissors(LINE / 1.1), x + w * 0.5 - 55, y + h * 0.9 - 110, s=1.1)


def crack(x, y, w, h, line=LINE):
    """A narrow gap in the wall: the plaster's cut edges either side, dark
    inside, the floor showing at its foot."""
    lip = max(4, w * 0.2)
    out = rect(x - lip, y - lip, w + 2 * lip, h + lip, WALL_SHADE, stroke=None, rx=lip)
    out += rect(x, y, w, h, DARK, width=line, rx=w * 0.3)
    out += rect(x + w * 0.5, y + line, w * 0.3, h - 2 * line, INK_SOFT, stroke=None, opacity=0.6)
    out += rect(x + line / 2, y + h * 0.9, w - line, h * 0.1 - line / 2, FLOOR_SHADE, stroke=None)
    return out


def r2_gap():
    return crack(*GAP)


class Furniture:
    """Room 2's furniture placed in a view at scale s, moved by (dx, dy)."""

    def __init__(self, view, s=1.0, dx=0, dy=0):
        self.v, self.s, self.dx, self.dy = view, s, dx, dy

    def r(self, r):
        x, y, w, h = r
        return (x * self.s + self.dx, y * self.s + self.dy, w * self.s, h * self.s)

    def b(self, body):
        return T(body, self.dx, self.dy, s=self.s) if (self.s != 1 or self.dx or self.dy) else body

    def pic(self, name, r, body):
        self.v.pic(name, self.r(r), self.b(body))


v2 = View("bg_st07_2")
v2.base(room() + furniture_static() + r2_gap())


def furniture_objects(f, cheese, close_t, fukiya, close_b, scissors, close_r):
    """What the furniture's handlers show and hide, under these names: each
    cabinet's door, drawn over what lies inside."""
    def around(r):
        return (r[0] - 4, r[1] - 4, r[2] + 8, r[3] + 8)
    f.pic(cheese, (TOPCAB[0] + 228, TOPCAB[1] + 110, 72, 60), cheese_in_top())
    f.pic(close_t, around(TOPCAB), topcab_doors())
    f.pic(fukiya, (BOTCAB[0] + 12, BOTCAB[1] + 168, 164, 28), blowgun_in_bottom())
    f.pic(close_b, around(BOTCAB), botcab_door())
    f.pic(scissors, (RIGHTCAB[0] + 36, RIGHTCAB[1] + 76, 118, 128), scissors_in_right())
    f.pic(close_r, around(RIGHTCAB), rightcab_door())


furniture_objects(Furniture(v2), "obj_st07_2_cheese", "obj_st07_2_close_t", "obj_st07_2_fukiya", "obj_st07_2_close_b",
                  "obj_st07_2_scissors", "obj_st07_2_close_r")
v2.pic("obj_st07_2_key", (GAP[0] - 14, GAP[1] + GAP[3] - 50, 54, 50), sparkle(GAP[0] + GAP[2] / 2, GAP[1] + GAP[3] - 24, 13, LAMP_ON, LINE_FINE))
place("移動_st07_02_右", (580, 440, 56, 96))
View.spot("透明_bg_st07_2_1", (36, 190, 450, 672))
View.spot("透明_bg_st07_2_2", (500, 540, 84, 324))

# ---- the furniture up close ---------------------------------------------------------------------------------------------
vr = View("up_st7_2_r")
fr = Furniture(vr, 1.3, -18, -124)
vr.base(close_up() + rect(0, 994, 640, 100, FLOOR, stroke=None) + line_(0, 994, 640, 994, LINE) + fr.b(furniture_static()))
furniture_objects(fr, "st7_2_r_cheese", "st7_2_r_close_t", "st7_2_r_fukiya", "st7_2_r_close_b", "st7_2_r_scissors", "st7_2_r_close_r")
View.spot("透明_st7_2_r_3", fr.r((TOPCAB[0] - 8, TOPCAB[1] - 8, TOPCAB[2] + 16, TOPCAB[3] + 16)))
View.spot("透明_st7_2_r_1", fr.r((SHARP[0] - 10, SHARP[1] - 8, SHARP[2] + 30, SHARP[3] + 8)))
View.spot("透明_st7_2_r_2", fr.r(BOTCAB))
View.spot("透明_st7_2_r_4", fr.r(RIGHTCAB))

# ---- the sharpener up close: twelve turns, each frame over the one before ---------------------------------------------------
SH = (140, 500, 300, 300)     # the sharpener without its handle
SH_HUB = (SH[0] + SH[2] * 0.96, SH[1] + SH[3] * 0.42)
SH_ARM = 120
sh = View("up_st7_2_sharpener")


def sh_under():
    x, y, w, h = SH
    b = close_up() + rect(0, 800, 640, 60, WOOD, width=LINE) + rect(0, 860, 640, 240, WOOD_SHADE, stroke=None)
    b += shadow(x + w / 2, y + h, w * 0.55, 10) + T(sharpener(w, h), x, y)
    return b


SH_UNDER = sh_under()
sh.base(SH_UNDER)
sh.pic("up_st7_2_sharpener_handle", (SH_HUB[0] - 30, SH_HUB[1] - 30, 60, SH_ARM + 60), T(crank(SH_ARM, 90, 26), *SH_HUB))
HOLE = (SH[0] + SH[2] * 0.22, SH[1] + SH[3] * 0.42)
SH_IN = (0, HOLE[1] - 36, HOLE[0] + 10, 72)
sh.pic("st7_2_sharpener_anm_01", SH_IN, pencil_at(HOLE[0] + 2, HOLE[1], 0, 170, 40, sharp=False))
SH_TURN = (SH_HUB[0] - SH_ARM - 40, SH_HUB[1] - SH_ARM - 40, 2 * SH_ARM + 80, 2 * SH_ARM + 80)
for i, angle in enumerate((-90, 0, 90, 180, -90, 0, 90, 180), start=2):
    a = math.radians(angle)
    tail = (SH_HUB[0] - math.cos(a - 0.9) * SH_ARM * 0.9, SH_HUB[1] - math.sin(a - 0.9) * SH_ARM * 0.9)
    sh.frame(f"st7_2_sharpener_anm_{i:02d}", SH_TURN, SH_UNDER,
             T(crank(SH_ARM, angle, 26), *SH_HUB)
             + stroke(f"M{fmt(SH_HUB[0] + math.cos(a - 0.9) * SH_ARM * 1.25)} {fmt(SH_HUB[1] + math.sin(a - 0.9) * SH_ARM * 1.25)} "
                      f"A{SH_ARM * 1.25} {SH_ARM * 1.25} 0 0 1 {fmt(SH_HUB[0] + math.cos(a - 0.25) * SH_ARM * 1.25)} "
                      f"{fmt(SH_HUB[1] + math.sin(a - 0.25) * SH_ARM * 1.25)}", INK_SOFT, 5))
SH_PILE = (160, 770, 260, 84)
sh.pic("st7_2_sharpener_anm_10", SH_PILE, T(shavings(4, 2.2), 290, 836))
sh.frame("st7_2_sharpener_anm_11", SH_PILE, SH_UNDER, T(shavings(8, 2.4), 290, 836))
sh.frame("st7_2_sharpener_anm_12", (0, HOLE[1] - 60, HOLE[0] + 10, 120), SH_UNDER,
         pencil_at(HOLE[0] - 40, HOLE[1], 0, 170, 40) + sparkle(HOLE[0] - 36, HOLE[1] - 34, 18, LAMP_ON))
View.spot("透明_st7_2_sharpener", (60, 480, 570, 340))

# ---- the bottom cabinet up close -----------------------------------------------------------------------------------------------
CB = (100, 250, 440, 580)
cb = View("up_st7_2_cabinet_b")


def cab_under(r, item=""):
    x, y, w, h = r
    return close_up() + rect(x - 16, y - 16, w + 32, h + 32, WOOD_SHADE, width=LINE) + T(cabinet_inside(w, h), x, y) + item


CB_ITEM = T(blowgun(330, 40), CB[0] + 60, CB[1] + CB[3] * 0.86)
cb.base(cab_under(CB))
cb.pic("st7_2_cabinet_b_fukiya", (CB[0] + 30, CB[1] + CB[3] * 0.86 - 34, 400, 68), CB_ITEM)
cb.pic("st7_2_cabinet_b_close", CB, T(cabinet_door(CB[2], CB[3], 0.85, keyhole="thin"), CB[0], CB[1]))
cb.frame("st7_2_cabinet_b_anm", (CB[0] - 14, CB[1] - 44, CB[2] + 28, CB[3] + 88), cab_under(CB, CB_ITEM),
         T(door_ajar(CB[2], CB[3], "left"), CB[0], CB[1]))
View.spot("透明_st7_2_cabinet_b", CB)
View.spot("透明_st7_2_cabinet_b2", (CB[0] + 30, CB[1] + CB[3] * 0.86 - 60, 400, 120))

# ---- the two cabinet locks up close: the same plate, a thin slit or a keyhole ---------------------------------------------------------
LOCK = (320, 520)
LOCK_FR = (130, 130, 380, 760)


def lock_under(kind, state):
    """The door's wood, the plate, its slit or keyhole, and the bolt's window:
    red while locked, green once open."""
    cx, cy = LOCK
    b = close_up(back=WOOD) + rect(0, 0, 640, 1092, WOOD_SHADE, stroke=None, opacity=0.25)
    for yy in (260, 420, 640, 880):
        b += line_(0, yy, 640, yy + 10, LINE_FINE, WOOD_SHADE)
    b += shaded_box(cx - 120, cy - 260, 240, 520, METAL if kind == "thin" else YELLOW, METAL_SHADE if kind == "thin" else YELLOW_SHADE, rx=40)
    for sy in (-220, 220):
        b += screw(cx, cy + sy, 12, LINE_FINE + 1)
    if kind == "thin":
        # a funnel narrowing to a slit, as thin as a pencil's point, grey with lead rubbed on its rim
        b += poly([(cx - 30, cy - 110), (cx + 30, cy - 110), (cx + 5, cy + 70), (cx - 5, cy + 70)], METAL_SHADE, width=LINE)
        b += poly([(cx - 4, cy - 110), (cx + 4, cy - 110), (cx + 2, cy + 70), (cx - 2, cy + 70)], DARK, stroke_=None)
        for (dx, dy, r) in ((-24, -118, 7), (20, -122, 5), (30, -104, 4), (-34, -100, 4)):
            b += circle(cx + dx, cy + dy, r, GRAPHITE, stroke=None, opacity=0.6)
    else:
        b += circle(cx, cy - 30, 34, DARK, width=LINE)
        b += poly([(cx - 16, cy - 10), (cx + 16, cy - 10), (cx + 26, cy + 80), (cx - 26, cy + 80)], DARK, width=LINE)
        b += circle(cx, cy - 30, 30, DARK, stroke=None)
    b += rect(cx - 50, cy + 140, 100, 44, INK, rx=10, width=LINE)
    b += rect(cx - 40, cy + 148, 80, 28, GREEN if state == "open" else RED, rx=6, stroke=None)
    return b


def lock_tool(kind, turned):
    cx, cy = LOCK
    if kind == "thin":   # the sharpened pencil, point down into the slit
        if turned:
            return T(T(pencil(330, 44), -330, 0), cx, cy + 40, rot=60)
        return pencil_at(cx, cy + 40, 90, 330, 44)
    # the small key, its bow up, its blade in the keyhole; turned, its bow to the side
    key = rect(-12, -150, 24, 150, YELLOW, width=LINE) + line_(0, -140, 0, -10, LINE_FINE, YELLOW_SHADE)
    key += circle(0, -200, 56, YELLOW) + circle(0, -200, 22, YELLOW_SHADE) + path("M-34 -222 A40 40 0 0 1 -4 -244", stroke=HIGHLIGHT, width=6)
    return T(key, cx, cy - 10, rot=90 if turned else 0)


for view_name, kind in (("up_st7_2_cabinet_b_lock", "thin"), ("up_st7_2_cabinet_t_lock", "key")):
    v = View(view_name)
    prefix = "st7_2_cabinet_b_lock" if kind == "thin" else "st7_2_cabinet_t_lock"
    v.base(lock_under(kind, "locked"))
    cx, cy = LOCK
    turning = (stroke(f"M{cx - 150} {cy - 60} A160 160 0 0 1 {cx + 120} {cy - 110}", INK_SOFT, 6)
               + poly([(cx + 120, cy - 130), (cx + 140, cy - 100), (cx + 104, cy - 94)], INK_SOFT, width=LINE_FINE))
    click = "".join(line_(cx + 70 * math.cos(math.radians(a)), cy + 162 + 40 * math.sin(math.radians(a)),
                          cx + 100 * math.cos(math.radians(a)), cy + 162 + 60 * math.sin(math.radians(a)), 5, INK_SOFT)
                    for a in (-30, 0, 30, 150, 180, 210))
    v.frame(f"{prefix}_anm_01", LOCK_FR, lock_under(kind, "locked"), lock_tool(kind, False))
    v.frame(f"{prefix}_anm_02", LOCK_FR, lock_under(kind, "locked"), lock_tool(kind, True) + turning)
    v.frame(f"{prefix}_anm_03", LOCK_FR, lock_under(kind, "open"), lock_tool(kind, True) + click)
    v.frame(f"{prefix}_anm_04", LOCK_FR, lock_under(kind, "open"),
            lock_tool(kind, True) + sparkle(cx - 130, cy + 150, 26, LAMP_ON) + sparkle(cx + 130, cy + 130, 18, LAMP_ON))
    View.spot(f"透明_{prefix}", (cx - 140, cy - 280, 280, 560))

# ---- the top cabinet up close -----------------------------------------------------------------------------------------------------
CT = (50, 300, 540, 380)
ct = View("up_st7_2_cabinet_t")
CT_NOTE = (CT[0] + 60, CT[1] + 90, 170, 210)
CT_CHEESE = (CT[0] + 330, CT[1] + 230, 170, 120)


def ct_under(with_cheese):
    x, y, w, h = CT
    b = cab_under(CT) + line_(x + w / 2, y + 8, x + w / 2, y + h - 8, LINE, WOOD_SHADE)
    # the plate the bolt went into, where the keyhole was: the lock can still be looked at
    b += rect(x + w / 2 - 14, y + h / 2 - 44, 28, 88, YELLOW, rx=6, width=LINE) + rect(x + w / 2 - 5, y + h / 2 - 26, 10, 52, DARK, stroke=None, rx=3)
    b += T(note_paper(CT_NOTE[2], CT_NOTE[3], LINE, 5), CT_NOTE[0], CT_NOTE[1])
    if with_cheese:
        b += cheese_wedge(CT_CHEESE[0], CT_CHEESE[1] - 16, 2.0)
    return b


ct.base(ct_under(False))
ct.pic("st7_2_cabinet_t_cheese", (CT_CHEESE[0] - 4, CT_CHEESE[1] - 20, 174, 124), cheese_wedge(CT_CHEESE[0], CT_CHEESE[1] - 16, 2.0))
x, y, w, h = CT
CT_DOORS = (T(cabinet_door(w / 2, h, 0.86), x, y) + T(cabinet_door(w / 2, h, 0.14), x + w / 2, y)
            + T(keyhole_plate(0, 0, 24, "key"), x + w / 2, y + h * 0.5))
ct.pic("st7_2_cabinet_t_close", CT, CT_DOORS)
ct.frame("st7_2_cabinet_t_anm", (CT[0] - 16, CT[1] - 44, CT[2] + 32, CT[3] + 88), ct_under(True),
         T(door_ajar(w / 2, h, "left"), x, y) + T(door_ajar(w / 2, h, "right"), x + w / 2, y))
View.spot("透明_st7_2_cabinet_t_1", (x, y, w / 2 - 40, h))
View.spot("透明_st7_2_cabinet_t_5", CT_NOTE[:2] + (CT_NOTE[2], CT_NOTE[3]))
View.spot("透明_st7_2_cabinet_t_2", (x + w / 2 + 40, y, w / 2 - 40, h))
View.spot("透明_st7_2_cabinet_t_4", (CT_CHEESE[0] - 20, CT_CHEESE[1] - 40, CT_CHEESE[2] + 40, CT_CHEESE[3] + 50))
View.spot("透明_st7_2_cabinet_t_3", (x + w / 2 - 40, y + h / 2 - 70, 80, 140))

# The left door, locked: its bolt across the gap to the right door.
tl = View("up_st7_2_cabinet_t_l_1")
tl.base(close_up() + rect(80, 200, 560, 700, WOOD_SHADE, width=LINE) + T(cabinet_door(440, 660, 0.86), 100, 220)
        + rect(540, 220, 100, 660, WOOD, width=LINE) + rect(540, 220, 100, 660, INK, stroke=None, opacity=0.1)
        + T(keyhole_plate(0, 0, 30, "key"), 540, 470)
        + rect(500, 560, 100, 30, STEEL, rx=6, width=LINE) + rect(480, 552, 36, 46, METAL, rx=6, width=LINE))
# The right door: the smell of cheese through the crack under it.
tr = View("up_st7_2_cabinet_t_r_1")
smell = "".join(stroke(f"M{x0} 880 C{x0 - 30} 820 {x0 + 30} 780 {x0} 720 C{x0 - 24} 680 {x0 + 20} 640 {x0} 600", CHEESE_SHADE, 8)
                for x0 in (260, 360, 460))
tr.base(close_up() + rect(0, 200, 560, 700, WOOD_SHADE, width=LINE) + T(cabinet_door(440, 660, 0.14), 100, 220)
        + rect(0, 220, 100, 660, WOOD, width=LINE) + rect(100, 880, 440, 14, DARK, width=LINE_FINE)
        + rect(330, 882, 80, 10, CHEESE, stroke=None) + smell)
# The note inside, up close: its words are the scene's text over it.
tn = View("up_st7_2_cabinet_t_l_2")
tn.base(close_up() + rect(96, 380, 460, 520, SHADOW, stroke=None, opacity=SHADOW_OPACITY) + T(note_paper(460, 520, LINE, 0), 80, 362))

# ---- the right cabinet up close ---------------------------------------------------------------------------------------------------
CR = (120, 250, 400, 560)
cr = View("up_st7_2_cabinet_r")
cr.base(cab_under(CR))
cr.pic("st7_2_cabinet_r_scissors", (CR[0] + 100, CR[1] + 300, 200, 220), T(scissors(LINE / 2), CR[0] + 100, CR[1] + 300, s=2.0))
cr.pic("st7_2_cabinet_r_close", CR, T(cabinet_door(CR[2], CR[3], 0.12), CR[0], CR[1]))
View.spot("透明_st7_2_cabinet_r", CR)
View.spot("透明_st7_2_cabinet_r2", (CR[0] + 80, CR[1] + 280, 240, 260))

# ---- the wall with the gap, and the gap's inside ---------------------------------------------------------------------------------------
wl = View("up_st7_2_l")
WL_GAP = (276, 220, 90, 690)
wl.base(close_up(back=WALL) + rect(0, 880, 640, 30, SKIRTING, stroke=None) + rect(0, 910, 640, 200, FLOOR, stroke=None)
        + line_(0, 910, 640, 910, LINE) + line_(0, 880, 640, 880, LINE_FINE)
        + rect(0, 140, 200, 770, WOOD_SHADE, width=LINE) + rect(0, 140, 200, 30, WOOD, width=LINE)
        + crack(*WL_GAP))
wl.pic("st7_2_l_key", (WL_GAP[0] - 20, 800, 100, 80), sparkle(320, 840, 30, LAMP_ON) + sparkle(346, 820, 10, LAMP_ON, LINE_FINE))
View.spot("透明_st7_2_l", (WL_GAP[0] - 70, WL_GAP[1] - 20, WL_GAP[2] + 140, WL_GAP[3] + 40))

sk = View("up_st7_2_suki")
SK = (180, 130, 280, 940)


def sk_under():
    x, y, w, h = SK
    b = rect(0, 0, 640, 1384, DARK, stroke=None)
    b += rect(x - 120, 0, 120, 1100, WALL_SHADE, width=LINE) + rect(x + w, 0, 120, 1100, WALL_SHADE, width=LINE)
    b += rect(x, y, w, h, INK_SOFT, stroke=None, opacity=0.55) + poly([(x, y + h - 60), (x + w, y + h - 60), (x + w, y + h), (x, y + h)], INK_SOFT, stroke_=None)
    return b


def sk_key(x, y, rot=0):
    return T(T(small_key(LINE / 1.4), -50, -50, s=1.4), x, y, rot=rot)


SK_UNDER = sk_under()
sk.base(SK_UNDER)
sk.pic("st7_2_suki_key", (SK[0] + 50, SK[1] + SK[3] - 140, 180, 130), sk_key(320, SK[1] + SK[3] - 70) + sparkle(390, SK[1] + SK[3] - 110, 14, LAMP_ON, LINE_FINE))
KEY_DOWN = sk_key(320, SK[1] + SK[3] - 70)


def on_string(y, with_key=False):
    """The magnet hanging on its string at height y, poles down."""
    b = stroke(f"M320 {SK[1]} L320 {y - 40}", PAPER_SHADE, 5)
    b += T(T(magnet(LINE / 1.3), -50, -50), 320, y, s=1.3, rot=180)
    if with_key:
        b += sk_key(318, y + 80, rot=80)
    return b


for i, (y, key_down, key_up, extra) in enumerate(((230, True, False, ""), (540, True, False, ""),
                                                 (SK[1] + SK[3] - 150, True, False, "ping"),
                                                 (540, False, True, ""), (230, False, True, "got")), start=1):
    body = (KEY_DOWN if key_down else "") + on_string(y, key_up)
    if extra == "ping":
        body += sparkle(240, SK[1] + SK[3] - 110, 20, LAMP_ON) + sparkle(400, SK[1] + SK[3] - 90, 14, LAMP_ON)
    if extra == "got":
        body += sparkle(240, 330, 22, LAMP_ON) + sparkle(410, 300, 16, LAMP_ON)
    if i in (2, 4):
        body += motion(250, y - 80, 250, y + (60 if i == 2 else -160)) + motion(390, y - 80, 390, y + (60 if i == 2 else -160))
    sk.frame(f"st7_2_suki_anm_0{i}", SK, SK_UNDER, body)
View.spot("透明_st7_2_suki", SK)


# ==== the clear panel ==================================================================================
place("txt_clear_7", (40, 422, 560, 220))
emit(STAGE_DIR / "txt_clear_7.svg", svg(560, 220, rect(4, 4, 552, 212, UI_PANEL, rx=24) + rect(16, 16, 528, 188, "none", stroke=UI_BUTTON, width=6, rx=16)
                                       + sparkle(60, 60, 22, LAMP_ON) + sparkle(500, 160, 18, LAMP_ON)))


# ==== the scene follows the layout ==================================================================================
def scene_pos(r):
    x, y, w, h = r
    return f"pos={fmt(round(x + w / 2 - VIEW_W / 2, 1))},{fmt(round(VIEW_H / 2 - y - h / 2, 1))} size={fmt(round(w, 1))},{fmt(round(h, 1))}"


def sync_scene():
    lines = SCENE.read_text().split("\n")
    seen = set()
    for i, text in enumerate(lines):
        m = re.match(r"^(\s*)element (\S+)(.*)$", text)
        if not m or m.group(2) not in LAYOUT:
            continue
        indent, name, rest = m.groups()
        rest = re.sub(r" pos=\S+| size=\S+", "", rest)
        lines[i] = f"{indent}element {name} {scene_pos(LAYOUT[name])}{rest}"
        seen.add(name)
    missing = sorted(set(LAYOUT) - seen)
    if missing:
        sys.exit("not in the scene: " + ", ".join(missing))
    SCENE.write_text("\n".join(lines))


if __name__ == "__main__":
    for file, text in WRITTEN:
        write(file, text)
    sync_scene()
    print(f"{len(WRITTEN)} pictures, {len(LAYOUT)} places")
