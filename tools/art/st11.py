"""Stage 1's pictures: two rooms of the laboratory, their close-ups, the
frames of its step sequences, the start screen's picture (on the shared
start frame), the clear banner and the stage's own items.

    python3 tools/art/st11.py

writes every SVG under content/Images/Stage/st11/ and the stage's items
under content/Images/Stage/92_up/, and places them in the scene: each
picture and tap spot below is drawn (or laid) in its view's own
coordinates (640 x 1384, y down), and the script writes the element's
pos= and size= (and a picture's sprite) into content/scenes/st11.scene,
so a spot always lies over what it stands for. Elements it does not know
(texts) keep what the scene says; a picture drawn elsewhere (the shared
arrows, buttons and backdrops) is only placed.

Frames of a sequence are drawn at the place of the thing they change; where
a frame replaces what is under it (a slider moved, a mouse gone) it repaints
that part of the picture whole.
"""
import math
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from house import *  # noqa: F401,F403
import house as h

ROOT = Path(__file__).parents[2]
OUT = ROOT / "content/Images/Stage/st11"
ITEMS = ROOT / "content/Images/Stage/92_up"
SCENE = ROOT / "content/scenes/st11.scene"

# ---- the stage's own colours (docs/art.md) --------------------------------------------------
TEAL = "#4fb3a9"          # the button device
TEAL_SHADE = "#36877f"

# the balloons, the same in every view and as items
BALLOON = {"r": (RED, RED_SHADE), "y": (YELLOW, YELLOW_SHADE), "w": (BLUE, BLUE_SHADE)}
CORD = WOOD               # the string from the towel, on both balloons

# ---- placing pictures and spots ----------------------------------------------------------------
placed = {}   # element -> (x, y, w, h, sprite or None)


def picture(name, rect, body, folder=OUT, sprite=None):
    """One element's picture, drawn in its view's coordinates and cut to `rect`."""
    x, y, w, hgt = rect
    h.write(folder / f"{name}.svg", svg(w, hgt, group(name, body, f"translate({fmt(-x)} {fmt(-y)})")))
    placed[name] = (x, y, w, hgt, sprite or f"Images/Stage/st11/{name}")


def view_picture(name, body):
    h.write(OUT / f"{name}.svg", svg(VIEW_W, VIEW_H, group(name, body)))
    placed[name] = (None, None, None, None, f"Images/Stage/st11/{name}")


def spot(name, rect):
    placed[name] = (*rect, None)


def arrow(name, rect, way):
    placed[name] = (*rect, f"Images/Stage/common/arrow_{way}")


def place_in_scene():
    lines = SCENE.read_text().split("\n")
    seen = set()
    for i, text in enumerate(lines):
        m = re.match(r"(\s*)element (\S+)", text)
        if not m or m.group(2) not in placed:
            continue
        name = m.group(2)
        seen.add(name)
        x, y, w, hgt, sprite = placed[name]
        if x is not None:
            cx, cy = x + w / 2 - VIEW_W / 2, VIEW_H / 2 - (y + hgt / 2)
            text = re.sub(r" pos=\S+", f" pos={fmt(round(cx, 1))},{fmt(round(cy, 1))}", text)
            text = re.sub(r" size=\S+", f" size={fmt(w)},{fmt(hgt)}", text)
            lines[i] = text
        if sprite:
            for j in range(i + 1, len(lines)):
                if lines[j].strip().startswith("image"):
                    indent = lines[j][: len(lines[j]) - len(lines[j].lstrip())]
                    lines[j] = f"{indent}image sprite={sprite}"
                    break
                if lines[j].strip().startswith("element"):
                    raise SystemExit(f"{name} has no image line")
    missing = sorted(set(placed) - seen)
    if missing:
        raise SystemExit("not in the scene: " + ", ".join(missing))
    SCENE.write_text("\n".join(lines))


# ---- small shapes ------------------------------------------------------------------------------------
def poly(points, fill, stroke=INK, width=LINE):
    d = "M" + " L".join(f"{fmt(round(px, 1))} {fmt(round(py, 1))}" for px, py in points) + " Z"
    return path(d, fill=fill, stroke=stroke, width=width)


def cord(d, width=4):
    """The string: a tan cord with its outline."""
    return path(d, stroke=INK, width=width + 3) + path(d, stroke=CORD, width=width)


def balloon(cx, cy, rx, ry, colour, lw=LINE):
    """A blown-up balloon, its knot's tip at (cx, cy + ry + ry * 0.16)."""
    fill, shade = BALLOON[colour]
    k = ry * 0.16
    body = poly([(cx - k * 0.7, cy + ry + k), (cx + k * 0.7, cy + ry + k), (cx, cy + ry - k * 0.3)], shade, width=lw * 0.8)
    body += ellipse(cx, cy, rx, ry, shade, width=lw)
    body += ellipse(cx - rx * 0.08, cy - ry * 0.08, rx * 0.86, ry * 0.86, fill, stroke=None)
    body += ellipse(cx, cy, rx, ry, "none", width=lw)
    body += ellipse(cx - rx * 0.42, cy - ry * 0.45, rx * 0.16, ry * 0.24, HIGHLIGHT, stroke=None, opacity=0.85)
    return body


def knot(cx, cy, ry):
    return cx, cy + ry * 1.16


def flat_balloon(x, y, w, colour, lw=LINE):
    """A deflated balloon lying down, its neck to the right; w wide, 0.5 w high, top-left (x, y)."""
    fill, shade = BALLOON[colour]
    s = w / 100
    d = ("M6 34 C2 16 22 4 42 10 C56 2 70 8 72 20 L84 23 L96 18 L96 36 L84 31 L72 34 "
         "C68 48 48 52 32 48 C16 52 8 46 6 34 Z")
    lwu = lw / s
    body = path(d, fill=fill, width=lwu)
    body += path("M14 40 C28 44 46 44 64 36", stroke=shade, width=lwu * 1.4)
    body += path("M26 22 C34 28 46 28 54 20", stroke=shade, width=lwu * 0.7)
    body += path("M40 38 C44 32 52 30 58 32", stroke=shade, width=lwu * 0.7)
    body += ellipse(26, 18, 7, 4, HIGHLIGHT, stroke=None, opacity=0.8)
    body += path(d, width=lwu)
    return group("flat_balloon", body, f"translate({fmt(x)} {fmt(y)}) scale({fmt(s)})")


def water_balloon(cx, cy, r, lw=LINE, knot_top=True):
    """The balloon full of water: round and heavy, its knot on top."""
    fill, shade = BALLOON["w"]
    body = ""
    if knot_top:
        body += poly([(cx - r * 0.16, cy - r * 1.16), (cx + r * 0.16, cy - r * 1.16), (cx, cy - r * 0.9)], shade, width=lw * 0.8)
    outline = (f"M{fmt(cx)} {fmt(cy - r * 0.98)} C{fmt(cx + r * 1.3)} {fmt(cy - r * 0.7)} {fmt(cx + r * 1.2)} {fmt(cy + r)} "
               f"{fmt(cx)} {fmt(cy + r)} C{fmt(cx - r * 1.2)} {fmt(cy + r)} {fmt(cx - r * 1.3)} {fmt(cy - r * 0.7)} "
               f"{fmt(cx)} {fmt(cy - r * 0.98)} Z")
    body += path(outline, fill=shade, width=lw)
    body += ellipse(cx - r * 0.1, cy + r * 0.02, r * 0.82, r * 0.8, fill, stroke=None)
    body += path(f"M{fmt(cx - r * 0.6)} {fmt(cy + r * 0.35)} Q{fmt(cx)} {fmt(cy + r * 0.6)} {fmt(cx + r * 0.6)} {fmt(cy + r * 0.35)}",
                 stroke=GLASS, width=lw * 1.1)
    body += ellipse(cx - r * 0.4, cy - r * 0.3, r * 0.16, r * 0.24, HIGHLIGHT, stroke=None, opacity=0.85)
    body += path(outline, width=lw)
    return body


def digit(n, cx, cy, size, colour=INK, width=None):
    """A digit drawn as strokes (the rasteriser draws no text): 0, 1 or 2, `size` tall."""
    s = size / 10
    w = width or max(2.5, size * 0.16)
    if n == 0:
        return ellipse(cx, cy, 3 * s, 5 * s, "none", stroke=colour, width=w)
    if n == 1:
        return path(f"M{fmt(cx - 2 * s)} {fmt(cy - 3 * s)} L{fmt(cx + 0.5 * s)} {fmt(cy - 5 * s)} L{fmt(cx + 0.5 * s)} {fmt(cy + 5 * s)}",
                    stroke=colour, width=w)
    return path(f"M{fmt(cx - 3 * s)} {fmt(cy - 2.6 * s)} C{fmt(cx - 2.6 * s)} {fmt(cy - 6 * s)} {fmt(cx + 3.4 * s)} {fmt(cy - 6 * s)} "
                f"{fmt(cx + 3 * s)} {fmt(cy - 2 * s)} C{fmt(cx + 2.6 * s)} {fmt(cy + 0.6 * s)} {fmt(cx - 1 * s)} {fmt(cy + 2 * s)} "
                f"{fmt(cx - 3.2 * s)} {fmt(cy + 5 * s)} L{fmt(cx + 3.4 * s)} {fmt(cy + 5 * s)}", stroke=colour, width=w)


def plate_with_digit(n, cx, cy, size, lw=LINE):
    w, hgt = size * 0.9, size * 1.1
    return rect(cx - w / 2, cy - hgt / 2, w, hgt, PAPER, width=lw * 0.7, rx=size * 0.12) + digit(n, cx, cy, size * 0.7)


# ---- the button device ----------------------------------------------------------------------------
# Drawn in its own 480 x 340 units and placed by (x, y, scale). Its big
# button opens the door while it is held; the slider in the slot on its
# right does the same when something pulls it up, and the lamp beside the
# slot lights while the door is open. A string tied to the slider comes
# out of the eyelet on top.
DEV_W, DEV_H = 480, 340
SLOT = (322, 6, 436, 296)         # the part a slider frame repaints (in the device's units)
EYELET = (365, -4)
SLIDER_Y = {0: 226, 1: 170, 2: 110, 3: 44}   # the slider's top: at rest, a little, half way, at the top


def _dev(x, y, s, body):
    return group("device", body, f"translate({fmt(x)} {fmt(y)}) scale({fmt(s)})")


def device(x, y, s, plate=True):
    lw = LINE / s
    fine = LINE_FINE / s
    b = shadow(DEV_W / 2, DEV_H + 4, DEV_W * 0.52, 14)
    b += shaded_box(0, 0, DEV_W, DEV_H, TEAL, TEAL_SHADE, rx=18, width=lw)
    b += circle(120, 140, 84, TEAL_SHADE, width=lw)                       # the button's bezel
    b += circle(120, 134, 66, ORANGE, width=lw) + circle(126, 142, 54, UI_BUTTON_SHADE, stroke=None, opacity=0.35)
    b += circle(120, 134, 66, "none", width=lw) + ellipse(96, 108, 16, 10, HIGHLIGHT, stroke=None, opacity=0.8)
    if plate:   # the plate under the button: two balloons pull the slider up, and the door stays open
        p = rect(24, 248, 250, 62, PAPER, width=fine * 1.5, rx=8)
        for bx, col in ((56, RED), (88, YELLOW)):
            p += ellipse(bx, 266, 12, 14, col, width=fine) + path(f"M{bx} 281 L116 298", stroke=INK, width=fine)
        p += path("M132 296 L152 296 M142 302 L142 262 M132 272 L142 262 L152 272", stroke=INK, width=fine * 1.5)
        p += rect(176, 258, 32, 44, WOOD_DARK, width=fine) + poly([(176, 258), (198, 264), (198, 306), (176, 302)], WOOD, width=fine)
        p += path("M222 280 L262 280 M250 268 L262 280 L250 292", stroke=INK, width=fine * 1.5)
        b += group("plate", p)
    b += ellipse(EYELET[0], EYELET[1], 14, 8, STEEL, width=lw * 0.8) + ellipse(EYELET[0], EYELET[1], 6, 3, INK, stroke=None)
    b += slot(0, False, 0, lw)
    return _dev(x, y, s, b)


def slot(level, lamp_on, strings, lw=LINE):
    """The slot, its slider at `level` (0 rest .. 3 top), the lamp and `strings` strings."""
    x0, y0, x1, y1 = SLOT
    b = rect(x0, y0, x1 - x0, y1 - y0, TEAL, stroke=None)
    b += rect(345, 36, 40, 236, INK_SOFT, width=lw, rx=20)                  # the groove
    sy = SLIDER_Y[level]
    for k in range(strings):
        sx = 365 + (k * 2 - (strings - 1)) * 5
        b += cord(f"M{sx} {sy + 28} L{sx} {y0 - 2}", 5)
    b += rect(328, sy, 74, 48, METAL, width=lw, rx=10) + rect(334, sy + 34, 62, 8, METAL_SHADE, stroke=None)
    b += circle(365, sy + 28, 9, STEEL, width=lw * 0.8)                    # the ring a string ties to
    if lamp_on:
        b += circle(416, 56, 30, LAMP_ON, stroke=None, opacity=0.45)
    b += circle(416, 56, 15, LAMP_ON if lamp_on else LAMP_OFF, width=lw * 0.8)
    b += ellipse(411, 51, 4, 3, HIGHLIGHT, stroke=None, opacity=0.8)
    return group("slot", b)


def dev_point(x, y, s, px, py):
    return x + px * s, y + py * s


def dev_rect(x, y, s, r):
    x0, y0, x1, y1 = r
    return (round(x + x0 * s), round(y + y0 * s), round((x1 - x0) * s), round((y1 - y0) * s))


def slot_frame(x, y, s, level, lamp_on, strings):
    return _dev(x, y, s, slot(level, lamp_on, strings, LINE / s))


def button_pressed(x, y, s):
    lw = LINE / s
    b = circle(120, 140, 84, TEAL_SHADE, width=lw)
    b += circle(120, 144, 58, UI_BUTTON_SHADE, width=lw) + circle(116, 140, 48, ORANGE, stroke=None)
    b += circle(120, 144, 58, "none", width=lw)
    return _dev(x, y, s, b)


def tied_balloons(x, y, s, colours, spots):
    """Balloons on strings from the device's eyelet; spots: colour -> (cx, cy, rx, ry) in view units."""
    ex, ey = dev_point(x, y, s, *EYELET)
    b = ""
    for c in colours:
        cx, cy, rx, ry = spots[c]
        kx, ky = knot(cx, cy, ry)
        b += cord(f"M{fmt(kx)} {fmt(ky)} C{fmt(kx)} {fmt(ky + (ey - ky) * 0.5)} {fmt(ex)} {fmt(ey - (ey - ky) * 0.4)} {fmt(ex)} {fmt(ey + 6 * s)}",
                  max(2.5, 5 * s))
    for c in colours:
        cx, cy, rx, ry = spots[c]
        b += balloon(cx, cy, rx, ry, c, lw=max(2.5, min(LINE, LINE * s * 2)))
    return b


def balloon_box(spots, colours, x, y, s, pad=8):
    """The rectangle that holds these balloons and their strings down to the eyelet."""
    ex, ey = dev_point(x, y, s, *EYELET)
    xs, ys = [ex - 12], [ey + 8 * s]
    for c in colours:
        cx, cy, rx, ry = spots[c]
        xs += [cx - rx, cx + rx]
        ys += [cy - ry]
    x0, y0, x1, y1 = min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + 8 * s
    return (round(x0), round(y0), round(x1 - x0), round(y1 - y0))


# ---- furniture -------------------------------------------------------------------------------------
def table(x0, x1, top, bottom, thick=24, lw=LINE):
    b = shadow((x0 + x1) / 2, bottom, (x1 - x0) * 0.5, 10)
    leg = max(14, (x1 - x0) * 0.06)
    for lx in (x0 + leg * 0.8, x1 - leg * 1.8):
        b += rect(lx, top + thick, leg, bottom - top - thick, WOOD_SHADE, width=lw)
    b += rect(x0, top, x1 - x0, thick * 0.4, WOOD, width=lw)                  # the top, seen just from above
    b += shaded_box(x0 - 4, top + thick * 0.4, x1 - x0 + 8, thick * 1.2, WOOD, WOOD_SHADE, rx=3, width=lw)
    return group("table", b)


def door_closed(x, y, w, hgt, lw=LINE):
    b = shaded_box(x, y, w, hgt, WOOD, WOOD_SHADE, rx=4, width=lw)
    for py, ph in ((0.06, 0.36), (0.5, 0.44)):
        b += rect(x + w * 0.14, y + hgt * py, w * 0.62, hgt * ph, WOOD_SHADE, stroke=INK_SOFT, width=lw * 0.5, rx=4)
    kx, ky = x + w * 0.84, y + hgt * 0.52
    b += rect(kx - w * 0.05, ky - w * 0.12, w * 0.1, w * 0.32, METAL_SHADE, width=lw * 0.7, rx=w * 0.03)
    b += circle(kx, ky, w * 0.06, YELLOW, width=lw * 0.8) + circle(kx - w * 0.015, ky - w * 0.015, w * 0.018, HIGHLIGHT, stroke=None)
    b += circle(kx, ky + w * 0.13, w * 0.016, INK, stroke=None) + rect(kx - w * 0.006, ky + w * 0.13, w * 0.012, w * 0.05, INK, stroke=None)
    return group("door", b)


def doorway_open(x, y, w, hgt, lw=LINE):
    """The door swung in: the bright corridor beyond, the leaf against the frame."""
    b = rect(x, y, w, hgt, "#fff4cf", width=lw)
    b += poly([(x, y + hgt), (x + w, y + hgt), (x + w * 0.74, y + hgt * 0.66), (x + w * 0.36, y + hgt * 0.66)], "#efd9a8", stroke=None)
    b += line(x + w * 0.36, y + hgt * 0.66, x + w * 0.74, y + hgt * 0.66, stroke=PAPER_SHADE, width=lw * 0.6)
    b += rect(x + w * 0.4, y + hgt * 0.16, w * 0.3, hgt * 0.5, "#ffffff", stroke=PAPER_SHADE, width=lw * 0.6)
    b += circle(x + w * 0.55, y + hgt * 0.3, w * 0.08, LAMP_ON, stroke=None, opacity=0.8)
    leaf = [(x, y), (x + w * 0.2, y + hgt * 0.05), (x + w * 0.2, y + hgt * 0.95), (x, y + hgt)]
    b += poly(leaf, WOOD_SHADE, width=lw)
    b += circle(x + w * 0.16, y + hgt * 0.52, w * 0.03, YELLOW, width=lw * 0.6)
    b += rect(x, y, w, hgt, "none", width=lw)
    return group("doorway", b)


def door_frame(x, y, w, hgt, lw=LINE):
    t = w * 0.07
    return group("door_frame", rect(x - t, y - t, w + 2 * t, hgt + t, WOOD_DARK, width=lw, rx=3))


def exit_sign(cx, cy, w):
    """The green sign over the door: a figure running through a doorway."""
    hgt = w * 0.42
    s = hgt / 40
    b = rect(cx - w / 2, cy - hgt / 2, w, hgt, GREEN, width=LINE * 0.8, rx=6)
    b += rect(cx + w * 0.12, cy - hgt * 0.34, w * 0.22, hgt * 0.68, PAPER, stroke=None)
    fig = (circle(0, -12, 4, PAPER, stroke=None)
           + path("M0 -6 L-3 6 M-3 6 L4 14 M-3 6 L-10 12 M-1 -3 L8 2 M-1 -3 L-9 0", stroke=PAPER, width=3.6))
    b += group("runner", fig, f"translate({fmt(cx - w * 0.12)} {fmt(cy)}) scale({fmt(s)})")
    return group("exit_sign", b)


def gas_cylinder(cx, top, bottom, r, lw=LINE):
    """The gas bottle: a green cylinder, its valve and the nozzle a balloon goes on."""
    b = shadow(cx, bottom, r * 1.1, r * 0.16)
    b += rect(cx - r, top + r * 0.9, 2 * r, bottom - top - r * 0.9, GREEN_SHADE, width=lw, rx=r * 0.25)
    b += rect(cx - r + lw / 2, top + r * 0.9, r * 1.45, bottom - top - r * 1.1, GREEN, stroke=None)
    b += path(f"M{fmt(cx - r)} {fmt(top + r * 1.2)} Q{fmt(cx - r)} {fmt(top + r * 0.5)} {fmt(cx)} {fmt(top + r * 0.45)} "
              f"Q{fmt(cx + r)} {fmt(top + r * 0.5)} {fmt(cx + r)} {fmt(top + r * 1.2)} Z", fill=GREEN, width=lw)
    b += rect(cx - r, top + r * 0.9, 2 * r, bottom - top - r * 0.9, "none", width=lw, rx=r * 0.25)
    b += rect(cx - r * 0.7, top + r * 2.2, r * 1.4, r * 0.5, PAPER, width=lw * 0.6, rx=4)          # the label
    b += ellipse(cx - r * 0.55, top + r * 1.6, r * 0.12, r * 0.4, HIGHLIGHT, stroke=None, opacity=0.5)
    b += rect(cx - r * 0.28, top + r * 0.05, r * 0.56, r * 0.45, STEEL, width=lw, rx=3)            # the valve
    b += rect(cx - r * 0.12, top - r * 0.45, r * 0.24, r * 0.52, METAL, width=lw, rx=3)            # the nozzle
    b += rect(cx - r * 0.5, top + r * 0.12, r * 0.26, r * 0.2, ORANGE, width=lw * 0.7, rx=3)       # its tap
    return group("gas", b)


def sink(x0, x1, top, depth, lw=LINE):
    """A wall basin in metal, its rim at `top`."""
    b = rect(x0 + 20, top + depth, 14, depth * 0.5, METAL_SHADE, width=lw * 0.7)
    b += rect(x1 - 34, top + depth, 14, depth * 0.5, METAL_SHADE, width=lw * 0.7)
    b += path(f"M{fmt(x0)} {fmt(top)} L{fmt(x1)} {fmt(top)} L{fmt(x1 - 12)} {fmt(top + depth)} L{fmt(x0 + 12)} {fmt(top + depth)} Z",
              fill=METAL_SHADE, width=lw)
    b += path(f"M{fmt(x0 + 4)} {fmt(top + 3)} L{fmt(x1 - 30)} {fmt(top + 3)} L{fmt(x1 - 40)} {fmt(top + depth - 4)} L{fmt(x0 + 14)} {fmt(top + depth - 4)} Z",
              fill=METAL, stroke=None)
    b += rect(x0 - 6, top - depth * 0.14, x1 - x0 + 12, depth * 0.2, METAL, width=lw, rx=4)
    return group("sink", b)


HANDLE_DX = -56     # the tap's handle, left of its spout's mouth (in the tap's units)


def tap_body(u):
    return rect(-90, 22, 68, 50, METAL, width=u, rx=12)


def tap(cx, top, s, handle_angle=0, lw=LINE):
    """The water tap on the wall, its spout's mouth at (cx, top + 118 s), its round handle on top."""
    u = lw / s
    b = rect(-126, 30, 40, 34, METAL_SHADE, width=u, rx=6)                       # the pipe from the wall
    b += tap_body(u)
    spout = "M-30 46 L-10 46 Q0 46 0 60 L0 106"
    b += path(spout, stroke=INK, width=22 + 2 * u) + path(spout, stroke=METAL, width=22)
    b += ellipse(0, 112, 11, 4, INK_SOFT, width=u * 0.6)
    b += handle(HANDLE_DX, 0, handle_angle, u)
    return group("tap", b, f"translate({fmt(cx)} {fmt(top)}) scale({fmt(s)})")


def handle(hx, hy, angle, u):
    b = rect(hx - 8, hy + 2, 16, 22, STEEL, width=u)
    arms = ""
    for a in (angle, angle + 90):
        r = math.radians(a)
        dx, dy = math.cos(r) * 30, math.sin(r) * 12
        arms += path(f"M{fmt(round(hx - dx, 1))} {fmt(round(hy - dy, 1))} L{fmt(round(hx + dx, 1))} {fmt(round(hy + dy, 1))}", stroke=INK, width=u * 3.6)
        arms += path(f"M{fmt(round(hx - dx, 1))} {fmt(round(hy - dy, 1))} L{fmt(round(hx + dx, 1))} {fmt(round(hy + dy, 1))}", stroke=BLUE if a == angle else METAL, width=u * 2.2)
    b += arms + circle(hx, hy, 8, METAL, width=u)
    return group("handle", b)


def towel(x, y, w, hgt, lw=LINE):
    """A towel hung over its rail: white with two blue stripes and a fringe."""
    b = rect(x - w * 0.12, y - lw, w * 1.24, lw * 2, STEEL, width=lw * 0.6, rx=lw)
    b += rect(x, y, w, hgt, PAPER, width=lw, rx=6)
    b += rect(x + w * 0.72, y + lw, w * 0.26, hgt - 2 * lw, PAPER_SHADE, stroke=None)
    for sy in (0.62, 0.72):
        b += rect(x, y + hgt * sy, w, hgt * 0.045, BLUE, stroke=None)
    for i in range(7):
        fx = x + w * (0.08 + i * 0.14)
        b += line(fx, y + hgt, fx, y + hgt + hgt * 0.05, stroke=INK_SOFT, width=lw * 0.5)
    b += rect(x, y, w, hgt, "none", width=lw, rx=6)
    return group("towel", b)


def scale_body(x, y, s, level=0, load=False, small=False):
    """The scale in its own 400 x 420 units: a pan, a dial counting 0, 1, 2 weighings."""
    u = LINE / s
    b = ""
    drop = 14 if load else 0
    b += rect(60, 150, 280, 250, METAL_SHADE, width=u, rx=18)
    b += rect(62, 152, 246, 218, METAL, stroke=None, rx=16) + rect(60, 150, 280, 250, "none", width=u, rx=18)
    b += rect(180, 100 + drop, 40, 52 - drop, STEEL, width=u)                     # the stem
    b += rect(0, 80 + drop, 400, 26, METAL, width=u, rx=12) + rect(14, 96 + drop, 372, 6, METAL_SHADE, stroke=None)
    b += circle(200, 270, 96, PAPER, width=u) + circle(200, 270, 96, "none", stroke=STEEL, width=u * 0.5)
    if not small:
        for n, a in ((0, -150), (1, -90), (2, -30)):
            r = math.radians(a)
            b += line(200 + math.cos(r) * 84, 270 + math.sin(r) * 84, 200 + math.cos(r) * 93, 270 + math.sin(r) * 93, width=u)
            b += digit(n, 200 + math.cos(r) * 64, 270 + math.sin(r) * 64, 30, width=u * 1.1)
        needle = {0: -150, 0.5: -120, 1: -90, 1.5: -60, 2: -30}[level]
        r = math.radians(needle)
        b += line(200, 270, 200 + math.cos(r) * 42, 270 + math.sin(r) * 42, stroke=RED_SHADE, width=u * 1.8)   # it points at a digit
        b += circle(200, 270, 10, STEEL, width=u * 0.8)
    else:
        b += ellipse(170, 240, 22, 14, HIGHLIGHT, stroke=None, opacity=0.6)
    b += rect(90, 396, 40, 16, STEEL, width=u * 0.8, rx=4) + rect(270, 396, 40, 16, STEEL, width=u * 0.8, rx=4)
    if load:
        b += group("weighed", water_balloon(200, 80 + drop - 72, 70, lw=u))
    return group("scale", b, f"translate({fmt(x)} {fmt(y)}) scale({fmt(s)})")


def cabinet2(x, y, w, hgt, lw=LINE, plates=True):
    """Room 2's low cabinet: a top rail with the plates 2 (left) and 1 (right), two doors."""
    b = shadow(x + w / 2, y + hgt, w * 0.52, 10)
    b += shaded_box(x, y, w, hgt, WOOD, WOOD_SHADE, rx=6, width=lw)
    rail = hgt * 0.14
    for i, n in ((0, 2), (1, 1)):
        dx = x + w * 0.05 + i * w * 0.46
        b += rect(dx, y + rail, w * 0.44, hgt - rail - hgt * 0.06, WOOD, width=lw, rx=4)
        b += rect(dx + w * 0.05, y + rail + hgt * 0.08, w * 0.34, hgt * 0.56, WOOD_SHADE, stroke=INK_SOFT, width=lw * 0.5, rx=3)
        kx = dx + (w * 0.39 if i == 0 else w * 0.05)
        b += circle(kx, y + rail + (hgt - rail) * 0.45, max(4, w * 0.022), METAL, width=lw * 0.7)
        if plates:
            b += plate_with_digit(n, dx + w * (0.12 if i == 0 else 0.32), y + rail * 0.5, rail * 0.78, lw)
    return group("cabinet", b)


def cabinet2_doors(x, y, w, hgt):
    """Where each door of cabinet2 is: left, right (x, y, w, h)."""
    rail = hgt * 0.14
    return [(x + w * 0.05 + i * w * 0.46, y + rail, w * 0.44, hgt - rail - hgt * 0.06) for i in (0, 1)]


def open_door_of(rect_, side, lw=LINE):
    """A cupboard door swung open: the dark inside, the leaf standing out at its hinge."""
    x, y, w, hgt = rect_
    b = rect(x, y, w, hgt, WOOD_DARK, width=lw, rx=4)
    b += rect(x + lw, y + lw, w - 2 * lw, hgt * 0.1, INK_SOFT, stroke=None, opacity=0.5)
    leaf = w * 0.28
    if side == "right":
        pts = [(x + w, y - hgt * 0.03), (x + w + leaf, y + hgt * 0.04), (x + w + leaf, y + hgt * 0.96), (x + w, y + hgt * 1.03)]
    else:
        pts = [(x, y - hgt * 0.03), (x - leaf, y + hgt * 0.04), (x - leaf, y + hgt * 0.96), (x, y + hgt * 1.03)]
    b += poly(pts, WOOD, width=lw)
    return b


def ruler(x0, y0, x1, y1, width, lw=LINE):
    """A steel ruler from (x0, y0) to (x1, y1), its ticks along one edge."""
    a = math.atan2(y1 - y0, x1 - x0)
    length = math.hypot(x1 - x0, y1 - y0)
    b = rect(0, -width / 2, length, width, METAL, width=lw, rx=width * 0.15)
    b += rect(0, width * 0.15, length, width * 0.3, METAL_SHADE, stroke=None)
    n = int(length / (width * 0.5))
    for i in range(1, n):
        t = width * (0.45 if i % 5 == 0 else 0.25)
        tx = i * length / n
        b += line(tx, -width / 2 + 2, tx, -width / 2 + 2 + t, stroke=INK_SOFT, width=max(1.2, lw * 0.4))
    b += rect(0, -width / 2, length, width, "none", width=lw, rx=width * 0.15)
    return group("ruler", b, f"translate({fmt(round(x0, 1))} {fmt(round(y0, 1))}) rotate({fmt(round(math.degrees(a), 2))})")


# ==== room 1: the cabinet, the sink, the table ======================================================
# The cabinet (left): a high, deep top compartment, an open shelf, the gas below.
CAB1 = (30, 170, 232, 690)
CAB1_TOP = (50, 190, 192, 150)
CAB1_SHELF = (50, 366, 192, 190)
CAB1_GAS = (50, 582, 192, 252)
# room 1's table and what stands on it
DEV1 = (470, 560, 0.24)
BLN1 = {"r": (494, 446, 32, 40), "y": (566, 436, 32, 40)}


def deep_box(x, y, w, hgt, lw=LINE):
    """The top compartment seen from its open front: deep, its back far away."""
    bx, by, bw, bh = x + w * 0.26, y + hgt * 0.24, w * 0.48, hgt * 0.44
    b = rect(x, y, w, hgt, WOOD_DARK, width=lw)
    b += poly([(x, y + hgt), (x + w, y + hgt), (bx + bw, by + bh), (bx, by + bh)], WOOD_SHADE, width=lw * 0.6)    # its floor
    b += poly([(x, y), (bx, by), (bx, by + bh), (x, y + hgt)], "#6a4930", width=lw * 0.6)
    b += poly([(x + w, y), (bx + bw, by), (bx + bw, by + bh), (x + w, y + hgt)], "#6a4930", width=lw * 0.6)
    b += rect(bx, by, bw, bh, "#5a3e29", width=lw * 0.6)
    b += rect(x, y, w, hgt, "none", width=lw)
    return group("deep", b)


def cabinet1(x, y, w, hgt, top, shelf, gas, lw=LINE):
    b = shadow(x + w / 2, y + hgt, w * 0.5, 10)
    b += shaded_box(x, y, w, hgt, WOOD, WOOD_SHADE, rx=6, width=lw)
    b += deep_box(*top, lw)                                                        # high, deep and dark
    for r_ in (shelf, gas):
        sx, sy, sw, sh = r_
        b += rect(sx, sy, sw, sh, WOOD_SHADE, width=lw, rx=3)
        b += rect(sx + lw, sy + lw, sw - 2 * lw, sh * 0.12, WOOD_DARK, stroke=None, opacity=0.45)
    return group("cabinet", b)


def room1():
    b = room()
    b += cabinet1(*CAB1, CAB1_TOP, CAB1_SHELF, CAB1_GAS)
    b += gas_cylinder(146, 626, 834, 36)
    # the sink on the right wall, its tap above it, the towel on its rail
    b += sink(380, 600, 300, 56)
    b += tap(494, 206, 0.8)
    b += towel(324, 226, 48, 150)
    b += table(292, 604, 640, FLOOR_Y)
    b += device(*DEV1, plate=False)
    view_picture("bg_st01_1", b)

    # the flat red balloon at the back of the top compartment, just in sight
    picture("obj_st01_1_bln_0", (170, 300, 64, 40), flat_balloon(172, 308, 58, "r", lw=2.5))
    picture("obj_st01_1_bln_mizu", (90, 510, 110, 50), flat_balloon(96, 516, 96, "w", lw=3))
    picture("obj_st01_1_ito", (330, 368, 50, 70), cord("M350 372 C346 392 364 398 356 412 C350 422 360 428 366 426", 3.5))
    picture("obj_st01_1_nezu", (288, 536, 130, 108), mouse(354, 640, 0.8))
    tied_set("obj_st01_1_bln_", DEV1, BLN1)

    spot("透明_bg_st01_1_1", (26, 166, 240, 698))
    spot("透明_bg_st01_1_2", (300, 190, 316, 236))
    spot("透明_bg_st01_1_3", (282, 400, 330, 462))
    arrow("移動_st01_01_右", (578, 940, 56, 96), "right")



def backdrop():
    return close_up(VIEW_W, VIEW_H)


# ---- the cabinet and its compartments ----------------------------------------------------------------
CABZ = (96, 140, 448, 1000)
CABZ_TOP = (124, 166, 392, 276)
CABZ_SHELF = (124, 470, 392, 290)
CABZ_GAS = (124, 790, 392, 330)


def cabinet_closeups():
    b = backdrop() + cabinet1(*CABZ, CABZ_TOP, CABZ_SHELF, CABZ_GAS)
    b += gas_cylinder(320, 880, 1120, 70)
    view_picture("up_s1_1_cabinet", b)
    picture("st1_1_cabinet_bln", (380, 370, 116, 70), flat_balloon(384, 378, 106, "r"))
    picture("st1_1_cabinet_bln_mizu", (190, 668, 210, 100), flat_balloon(196, 674, 196, "w"))
    spot("透明_s1_1_cabinet_2", (120, 162, 400, 284))
    spot("透明_s1_1_cabinet_1", (120, 466, 400, 298))
    spot("透明_s1_1_cabinet_3", (120, 786, 400, 306))

    # the open shelf, close: the empty balloon lies on its board
    b = backdrop() + rect(30, 170, 580, 760, WOOD_SHADE, width=LINE, rx=6)
    b += rect(34, 174, 572, 90, WOOD_DARK, stroke=None, opacity=0.45)
    b += rect(30, 880, 580, 60, WOOD, width=LINE) + rect(30, 930, 580, 140, WOOD, width=LINE)
    view_picture("up_s1_1_cabinet_r", b)
    picture("st1_1_cabinet_r_bln", (150, 680, 340, 200), shadow(330, 876, 160, 10) + flat_balloon(160, 706, 320, "w"))
    spot("透明_s1_1_cabinet_r", (140, 660, 360, 230))

    # the top compartment, close: deep, the flat balloon far at its back
    TOPZ = (40, 200, 560, 700)
    b = backdrop() + deep_box(*TOPZ)
    b += rect(20, 900, 600, 40, WOOD, width=LINE)
    view_picture("up_s1_1_cabinet_t", b)
    picture("st1_1_cabinet_t_bln", (340, 560, 100, 60), flat_balloon(344, 566, 90, "r", lw=3))
    # the ruler reaches in over the floor to the balloon...
    picture("st1_1_cabinet_t_anm_01", (60, 540, 400, 380), ruler(90, 900, 410, 590, 40))
    # ...and draws it out to the front, hooked on its end
    picture("st1_1_cabinet_t_anm_02", TOPZ, deep_box(*TOPZ) + ruler(70, 900, 250, 760, 40)
            + flat_balloon(200, 700, 200, "r"))
    spot("透明_s1_1_cabinet_t", TOPZ)

    # the gas bottle, and its nozzle close
    b = backdrop() + rect(30, 150, 580, 1000, WOOD_SHADE, width=LINE, rx=6)
    b += rect(34, 154, 572, 100, WOOD_DARK, stroke=None, opacity=0.45)
    b += gas_cylinder(320, 330, 1080, 130)
    view_picture("up_s1_1_gas", b)
    spot("透明_s1_1_gas_1", (250, 200, 140, 220))

    NOZZLE = (320, 640)     # the tip a balloon goes on
    b = backdrop() + rect(30, 150, 580, 1000, WOOD_SHADE, width=LINE, rx=6)
    b += rect(200, 760, 240, 200, STEEL, width=LINE, rx=14) + rect(212, 772, 170, 80, "#95a3ad", stroke=None, rx=10)
    b += rect(60, 800, 140, 90, ORANGE, width=LINE, rx=12)                                   # its tap
    b += rect(290, 640, 60, 130, METAL, width=LINE, rx=8) + rect(278, 690, 84, 20, METAL_SHADE, width=LINE, rx=6)
    b += rect(170, 960, 300, 150, GREEN, width=LINE, rx=20)
    view_picture("up_st1_1_gas_z", b)
    for i, (rx, ry) in enumerate(((40, 44), (82, 94), (124, 142), (166, 190)), 1):
        cx, cy = NOZZLE[0], NOZZLE[1] - ry * 1.16 + 18
        r_ = (round(cx - rx - 8), round(cy - ry - 8), round(2 * rx + 16), round(NOZZLE[1] + 30 - (cy - ry - 8)))
        neck = rect(300, NOZZLE[1] - 12, 40, 40, RED_SHADE, width=LINE, rx=8)
        picture(f"st1_1_gas_z_anm_0{i}", r_, neck + balloon(cx, cy, rx, ry, "r"))
    spot("透明_st1_1_gas_z", (110, 250, 420, 600))



# ---- the sink, the towel, the tap -------------------------------------------------------------------
def sink_closeups():
    b = backdrop() + sink(150, 610, 620, 150) + tap(400, 330, 1.9)
    b += towel(40, 340, 130, 400)
    view_picture("up_st1_1_sink", b)
    picture("st1_1_sink_ito", (80, 740, 80, 140), cord("M112 748 C100 780 134 796 118 824 C108 842 122 860 136 856", 6))
    spot("透明_st1_1_sink_1", (20, 320, 170, 560))
    spot("透明_st1_1_sink_2", (200, 300, 240, 290))

    # the towel, close: something tangled in its fringe
    b = backdrop() + towel(160, 200, 320, 700)
    view_picture("up_st1_1_towel", b)
    picture("st1_1_towel_ito", (376, 880, 96, 176), cord("M420 890 C396 930 452 950 426 990 C410 1014 432 1036 452 1030", 11))
    spot("透明_st1_1_towel", (150, 180, 340, 880))

    # the towel's hem, close: the string caught in the fringe
    b = backdrop() + rect(40, 140, 560, 500, PAPER, width=LINE, rx=10)
    b += rect(440, 144, 156, 492, PAPER_SHADE, stroke=None)
    for sy in (300, 380):
        b += rect(40, sy, 560, 36, BLUE, stroke=None)
    for i in range(14):
        fx = 62 + i * 40
        b += path(f"M{fx} 640 C{fx - 6} 670 {fx + 6} 690 {fx} 720", stroke=INK_SOFT, width=LINE_FINE + 1)
    b += rect(40, 140, 560, 500, "none", width=LINE, rx=10)
    view_picture("up_st1_1_towel_z", b)
    picture("st1_1_towel_z_ito", (170, 600, 320, 380),
            cord("M380 620 C340 700 420 720 360 790 C300 860 200 820 220 900 C236 950 300 950 330 920", 12))
    spot("透明_st1_1_towel_z", (160, 590, 340, 400))

    # the tap, close: the balloon goes on its spout and swells with water
    TAPX, TAPY, TS = 320, 240, 2.0       # the spout's mouth at (320, 240 + 118 * 2)
    mouth = TAPY + 118 * TS
    b = backdrop() + tap(TAPX, TAPY, TS) + sink(60, 580, 860, 200)
    view_picture("up_s1_1_tap", b)
    hx, hy = TAPX, TAPY
    picture("st1_1_tap_water", (290, mouth - 4, 60, 860 - mouth + 20),
            rect(302, mouth - 4, 36, 860 - mouth + 16, GLASS, width=LINE_FINE + 1, rx=14)
            + line(312, mouth + 20, 312, 840, stroke=HIGHLIGHT, width=5))
    picture("st1_1_tap_anm_01", (270, mouth - 30, 110, 150),
            rect(296, mouth - 28, 44, 40, BLUE_SHADE, width=LINE, rx=10)
            + path(f"M300 {mouth + 8} C282 {mouth + 70} 300 {mouth + 110} 322 {mouth + 116} C346 {mouth + 106} 356 {mouth + 60} 336 {mouth + 8} Z",
                   fill=BLUE, width=LINE))
    handle_box = (hx + HANDLE_DX * TS - 72, hy - 40, 144, 90)     # the handle and the body's top
    def handle_frame(angle):
        u = LINE / TS
        return group("handle", tap_body(u) + handle(HANDLE_DX, 0, angle, u), f"translate({hx} {hy}) scale({TS})")
    picture("st1_1_tap_anm_02", handle_box, rect(*handle_box, WALL_SHADE, stroke=None) + handle_frame(45))
    for i, r_ in ((3, 50), (4, 80), (5, 110), (6, 136)):
        cy = mouth + r_ * 1.05
        box = (round(TAPX - r_ * 1.3), round(mouth - 30), round(r_ * 2.6), round(cy + r_ + 10 - mouth + 30))
        neck = rect(296, mouth - 28, 44, 40, BLUE_SHADE, width=LINE, rx=10)
        picture(f"st1_1_tap_anm_0{i}", box, neck + water_balloon(TAPX, cy, r_, knot_top=False))
    picture("st1_1_tap_anm_07", handle_box, rect(*handle_box, WALL_SHADE, stroke=None) + handle_frame(0))
    r_ = 136
    cy = mouth + r_ * 1.05
    box8 = (round(TAPX - r_ * 1.45), round(mouth - 60), round(r_ * 2.9), round(cy + r_ + 10 - mouth + 60))
    sparkle = ""
    for sx, sy in ((TAPX - r_ * 1.25, cy - r_ * 0.5), (TAPX + r_ * 1.25, cy - r_ * 0.2), (TAPX + r_ * 0.9, cy + r_ * 0.9)):
        sparkle += path(f"M{fmt(round(sx))} {fmt(round(sy - 16))} L{fmt(round(sx))} {fmt(round(sy + 16))} M{fmt(round(sx - 16))} {fmt(round(sy))} L{fmt(round(sx + 16))} {fmt(round(sy))}",
                        stroke=LAMP_ON, width=6)
    tied = (rect(296, mouth - 28, 44, 40, BLUE_SHADE, width=LINE, rx=10) + water_balloon(TAPX, cy, r_, knot_top=False)
            + poly([(TAPX - 22, mouth + 2), (TAPX + 22, mouth + 2), (TAPX, mouth + 26)], BLUE_SHADE) + sparkle)
    picture("st1_1_tap_anm_08", box8, tied)
    spot("透明_s1_1_tap_1", (130, 190, 330, 300))


# ---- the table: the mouse and the button device ---------------------------------------------------
DEVT = (360, 592, 0.5)
BLNT = {"r": (420, 300, 70, 86), "y": (556, 280, 70, 86)}
DEVZ = (80, 560, 1.0)
BLNZ = {"r": (300, 250, 96, 116), "y": (500, 220, 96, 116)}


def tied_set(prefix, dev, spots):
    """The first balloon's pictures, one each colour (PREFIXr, PREFIXy), and the
    second's (PREFIX2): both balloons, and the slider up with the lamp lit."""
    x, y, s = dev
    for c in "ry":
        picture(f"{prefix}{c}", balloon_box(spots, c, x, y, s), tied_balloons(x, y, s, c, spots))
    bx, by, bw, bh = balloon_box(spots, "ry", x, y, s)
    sx, sy, sw, sh = dev_rect(x, y, s, SLOT)
    box = (min(bx, sx), by, max(bx + bw, sx + sw) - min(bx, sx), sy + sh - by)
    picture(f"{prefix}2", box, tied_balloons(x, y, s, "ry", spots) + slot_frame(x, y, s, 3, True, 2))


def table_closeups():
    b = backdrop() + table(-40, 680, 760, 1200, thick=40) + device(*DEVT)
    view_picture("up_st1_1_table", b)
    picture("st1_1_table_nezu", (40, 570, 250, 200), mouse(166, 762, 1.5))
    tied_set("st1_1_table_bln_", DEVT, BLNT)
    spot("透明_st1_1_table_1", (40, 560, 260, 220))
    spot("透明_st1_1_table_2", (340, 570, 280, 200))

    # the mouse, close: it eats the cheese, goes off and comes back with a balloon
    TOP = 820
    def ground(r_):
        """What lies behind the mouse within r_: the backdrop and the table's top."""
        x, y, w, hgt = r_
        return (rect(x, y, w, TOP - y, WALL_SHADE, stroke=None) + rect(x, TOP, w, 20, WOOD, stroke=None)
                + line(x, TOP, x + w, TOP) + line(x, TOP + 20, x + w, TOP + 20))
    b = backdrop() + table(-40, 680, TOP, 1300, thick=50) + mouse(290, TOP + 2, 2.5)
    view_picture("up_st1_1_nezu", b)
    picture("st1_1_nezu_anm_01", (470, 730, 150, 96), cheese_wedge(476, TOP - 52 * 1.6, 1.6))
    M = (90, 480, 420, TOP - 480 + 20)
    EAT = (90, 480, 536, TOP - 480 + 20)
    picture("st1_1_nezu_anm_02", EAT, ground(EAT) + mouse(290, TOP + 2, 2.5, pose="eat"))
    picture("st1_1_nezu_anm_03", M, ground(M) + mouse(290, TOP + 2, 2.5, pose="happy"))
    bang = (rect(470, 380, 30, 70, ORANGE, width=LINE, rx=12) + circle(485, 472, 14, ORANGE))
    picture("st1_1_nezu_anm_04", (460, 370, 56, 124), bang)
    gone = (80, 370, 450, TOP - 370 + 20)
    dust = ""
    for dx, dy, r_ in ((110, 760, 26), (150, 780, 34), (96, 800, 20)):
        dust += circle(dx, dy, r_, PAPER, stroke=INK_SOFT, width=LINE_FINE, opacity=0.9)
    picture("st1_1_nezu_anm_05", gone, ground(gone) + dust)
    picture("st1_1_nezu_anm_06", M, ground(M) + mouse(290, TOP + 2, 2.5, pose="happy")
            + cord("M398 736 C450 700 430 600 480 478", 6))
    picture("st1_1_nezu_anm_07", (370, 214, 220, 270), balloon(480, 330, 96, 106, "y"))
    spot("透明_st1_1_nezu", (90, 470, 440, 356))

    # the button device, close
    x, y, s = DEVZ
    b = backdrop() + table(-40, 680, 900, 1300, thick=40) + device(x, y, s)
    view_picture("up_st1_1_button", b)
    SL = dev_rect(x, y, s, SLOT)
    picture("st1_1_button_bln_1", SL, slot_frame(x, y, s, 0, False, 1))
    for c in "ry":
        picture(f"st1_1_button_bln_{c}", balloon_box(BLNZ, c, x, y, s), tied_balloons(x, y, s, c, BLNZ))
    BTN = (x + 30, y + 50, 180, 180)
    picture("st1_1_button_anm_01", BTN, button_pressed(x, y, s))
    picture("st1_1_button_anm_02", SL, slot_frame(x, y, s, 2, False, 0))
    picture("st1_1_button_anm_03", SL, slot_frame(x, y, s, 3, True, 0))
    for i, (level, lamp) in enumerate(((1, False), (2, False), (3, True)), 1):
        picture(f"st1_1_button_bln_1_anm_0{i}", SL, slot_frame(x, y, s, level, lamp, 1))
    picture("st1_1_button_bln_2_anm_01", balloon_box(BLNZ, "ry", x, y, s), tied_balloons(x, y, s, "ry", BLNZ))
    picture("st1_1_button_bln_2_anm_02", SL, slot_frame(x, y, s, 2, False, 2))
    picture("st1_1_button_bln_2_anm_03", SL, slot_frame(x, y, s, 3, True, 2))
    for n in ("", "_b"):
        spot(f"透明_st1_1_button{n}", BTN)
    for n in ("_2", "_2b"):
        spot(f"透明_st1_1_button{n}", (SL[0] - 10, SL[1] - 10, SL[2] + 20, SL[3] + 20))


# ---- the door, from the device and in room 2 ----------------------------------------------------
DOORZ = (150, 200, 340, 900)


def door_closeups():
    frame = backdrop() + door_frame(*DOORZ)
    view_picture("up_st1_1_button_anm_door_01", frame + door_closed(*DOORZ))
    picture("st1_1_button_anm_door_02", DOORZ, doorway_open(*DOORZ))
    view_picture("up_s1_2_door", frame + doorway_open(*DOORZ))
    picture("st1_2_door_close", DOORZ, door_closed(*DOORZ))
    spot("透明_s1_2_door", DOORZ)



# ==== room 2: the door, the cabinet with the scale ===================================================
DOOR2 = (60, 320, 220, 540)
CAB2 = (320, 590, 270, 270)
SCALE2 = (382, 590 - 412 * 0.36, 0.36)


def opened_box(r_, side):
    x, y, w, hgt = r_
    leaf = w * 0.28
    x0 = x if side == "right" else x - leaf
    return (round(x0 - 4), round(y - hgt * 0.03 - 4), round(w + leaf + 8), round(hgt * 1.06 + 8))


def plate(r_, lw=LINE):
    x, y, w, hgt = r_
    return ellipse(x + w / 2, y + hgt * 0.7, w * 0.42, hgt * 0.035, PAPER, width=lw * 0.8)


def cheese_on_plate(r_):
    x, y, w, hgt = r_
    s = w * 0.6 / 80
    return cheese_wedge(x + w * 0.2, y + hgt * 0.7 - 52 * s, s)


def ruler_on_tray(r_, lw=LINE):
    x, y, w, hgt = r_
    return ruler(x + w * 0.1, y + hgt * 0.66, x + w * 0.9, y + hgt * 0.66, max(10, w * 0.12), lw)


def tray(r_, lw=LINE):
    x, y, w, hgt = r_
    return rect(x + w * 0.06, y + hgt * 0.7, w * 0.88, hgt * 0.05, METAL_SHADE, width=lw * 0.8, rx=3)


def room2():
    b = room()
    b += exit_sign(170, 270, 110)
    b += door_frame(*DOOR2) + door_closed(*DOOR2)
    b += cabinet2(*CAB2)
    b += scale_body(*SCALE2, small=True)
    view_picture("bg_st01_2", b)
    picture("obj_st01_2_open", DOOR2, doorway_open(*DOOR2))
    left, right = cabinet2_doors(*CAB2)
    lw = 3
    picture("obj_st01_2_cab_r", opened_box(right, "right"), open_door_of(right, "right", lw))
    picture("obj_st01_2_plate", right, plate(right, lw))
    picture("obj_st01_2_cheese", right, cheese_on_plate(right))
    picture("obj_st01_2_cab_l", opened_box(left, "left"), open_door_of(left, "left", lw))
    picture("obj_st01_2_tray", left, tray(left, lw))
    picture("obj_st01_2_ruler", left, ruler_on_tray(left, lw))
    spot("透明_bg_st01_2_1", DOOR2)
    spot("透明_bg_st01_2_2", (312, 460, 290, 404))
    x, y, w, hgt = DOOR2
    spot("透明_s1_2_door_2", (x, y, w, round(hgt * 0.46)))
    arrow("移動_st01_02_左", (6, 940, 56, 96), "left")

    # the cabinet and its scale, close
    CABZ2 = (60, 440, 520, 620)
    b = backdrop() + cabinet2(*CABZ2) + scale_body(170, 440 - 412 * 0.75, 0.75, small=True)
    view_picture("up_s1_2_cabinet", b)
    left, right = cabinet2_doors(*CABZ2)
    picture("st1_2_cabinet_1", opened_box(right, "right"), open_door_of(right, "right"))
    picture("st1_2_cabinet_2", right, rect(*right, WOOD_DARK, width=LINE, rx=4))
    picture("st1_2_cabinet_r", right, plate(right))
    picture("st1_2_cabinet_r_cheese", right, cheese_on_plate(right))
    picture("st1_2_cabinet_3", opened_box(left, "left"), open_door_of(left, "left"))
    picture("st1_2_cabinet_4", left, rect(*left, WOOD_DARK, width=LINE, rx=4))
    picture("st1_2_cabinet_l", left, tray(left))
    picture("st1_2_cabinet_l_ruler", left, ruler_on_tray(left))
    spot("透明_s1_2_cabinet_1", (150, 110, 340, 330))
    spot("透明_s1_2_cabinet_2", tuple(round(v) for v in right))
    spot("透明_s1_2_cabinet_3", tuple(round(v) for v in left))

    # the scale, close: the water balloon weighed, the needle at 1, then at 2
    SS = 1.2
    SX, SY = (640 - 400 * SS) / 2, 790 - 412 * SS
    base = rect(0, 790, 640, 400, WOOD, width=LINE)
    view_picture("up_st1_2_scale", backdrop() + base + scale_body(SX, SY, SS))
    whole = (round(SX - 10), round(SY - 120), round(400 * SS + 20), round(790 - (SY - 120) - 2))
    for name, level, load in (("st1_2_scale_1", 0.5, True), ("st1_2_scale_2", 1, False),
                              ("st1_2_scale_3", 1.5, True), ("st1_2_scale_4", 2, False)):
        picture(name, whole, rect(*whole, WALL_SHADE, stroke=None) + scale_body(SX, SY, SS, level, load))
    for n in ("1", "2"):
        spot(f"透明_st1_2_scale_{n}", (round(SX - 10), round(SY + 60 * SS), round(400 * SS + 20), round(352 * SS)))



# ==== the items ===========================================================================================
def items():
    lw = ITEM_LINE
    def write_item(name, body):
        h.write(ITEMS / f"{name}.svg", item(body))
    write_item("itm_bln_mizu_1", flat_balloon(6, 30, 88, "w", lw))
    write_item("itm_bln_mizu_2", water_balloon(50, 56, 34, lw))
    write_item("itm_bln_r_0", flat_balloon(6, 30, 88, "r", lw))
    for c in "ry":
        write_item(f"itm_bln_{c}_1", balloon(50, 42, 32, 36, c, lw))
        write_item(f"itm_bln_{c}_2", balloon(46, 34, 28, 30, c, lw)
                   + cord("M46 68 C40 78 58 84 50 96", 4))
    coil = ""
    for i, r_ in enumerate((30, 22, 14)):
        coil += ellipse(50, 50, r_, r_ * 0.8, "none", stroke=INK, width=9) + ellipse(50, 50, r_, r_ * 0.8, "none", stroke=CORD, width=5)
    coil += cord("M80 50 C86 70 74 84 90 92", 5)
    write_item("itm_ito", coil)
    write_item("itm_ruler", ruler(10, 82, 90, 18, 22, lw))


# ==== the start screen ================================================================================
def start_screen():
    """The shared start frame, its plaque holding the stage's name (texts of
    the scene) and this picture: the mouse, and the balloons on the device."""
    placed["bg_st01_0"] = (None, None, None, None, "Images/Stage/ui/start_frame")
    a = rect(100, 408, 440, 196, WALL, width=LINE, rx=18)
    a += rect(104, 412, 432, 30, WALL_SHADE, stroke=None, rx=14)
    a += rect(102, 552, 436, 50, WOOD, stroke=None, rx=14) + line(102, 552, 538, 552)
    a += mouse(210, 554, 0.75)
    a += device(330, 496, 0.19, plate=False)
    a += tied_balloons(330, 496, 0.19, "ry", {"r": (382, 448, 22, 27), "y": (430, 440, 22, 27)})
    a += rect(100, 408, 440, 196, "none", width=LINE, rx=18)
    picture("bg_st01_0_art", (96, 404, 448, 204), a)
    for name, colour, y in (("new", "orange", 657), ("con", "blue", 817)):
        placed[f"bg_st01_0_{name}"] = (130, y, 380, 110, f"Images/Stage/ui/btn_{colour}_380x110")
        spot(f"透明_bg_st01_{name}", (130, y, 380, 110))

    # the banner over the rooms at the clear
    c = rect(44, 426, 552, 212, UI_BUTTON_SHADE, width=LINE, rx=24) + rect(46, 428, 548, 192, UI_PANEL, stroke=None, rx=22)
    c += rect(44, 426, 552, 212, "none", width=LINE, rx=24)
    c += balloon(78, 458, 20, 26, "r", 3) + balloon(562, 458, 20, 26, "y", 3)      # above the words
    picture("txt_clear_1", (40, 422, 560, 220), c)


# ==== the items' close-ups ============================================================================
ITEM_VIEWS = ["bln_mizu_1", "ito", "bln_mizu_2", "cheese", "ruler", "bln_r_0", "bln_r_1", "bln_y_1", "bln_r_2", "bln_y_2"]


def item_closeups():
    for n in ITEM_VIEWS:
        placed[f"z_itm_{n}"] = (None, None, None, None, "Images/Stage/common/closeup_item")
        placed[f"z_itm_{n}_art"] = (120, 300, 400, 400, f"Images/Stage/92_up/itm_{n}")
    for c in "ry":
        spot(f"透明_z_itm_bln_{c}_1", (140, 300, 360, 400))


def main():
    room1()
    cabinet_closeups()
    sink_closeups()
    table_closeups()
    door_closeups()
    room2()
    items()
    start_screen()
    item_closeups()
    place_in_scene()


if __name__ == "__main__":
    main()
