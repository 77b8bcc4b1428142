"""Stage 2's pictures: a cold room seen from three walls, its close-ups,
the frames of its step sequences, its start screen and its items.

    python3 tools/art/st12.py            # writes content/Images/Stage/st12/*.svg and the items
    python3 tools/art/st12.py --layout   # prints each element's pos= and size= for the scene

Every picture is drawn in its view's own coordinates (640 x 1384, y down)
and cut to its element's box, so a picture and its scene element agree.
A frame or a changed state that must hide what lies under it (a door
shut over an open one, a beaker lifted off its mat) redraws its view's
still picture inside its box first: the frames of one sequence share one
box and each covers the one before.
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from house import *  # noqa: F401,F403  (the palette and the shapes)
import house as h

ROOT = Path(__file__).parents[2] / "content"
STAGE = "Images/Stage/st12"
ITEMS = "Images/Stage/92_up"

# ---- this stage's own colours (docs/art.md) -------------------------------------------
ICE = "#9fd8ec"
BRASS = "#c9a24b"
CORK = "#c89f6f"
HOT = "#e8743b"

LAYOUT = {}   # element -> its box (x, y, w, h) in its view's coordinates
PICTURES = {}


def shaded_box(x, y, w, hh, fill, shade_=None, rx=6, width=LINE):
    """house.shaded_box, its shade by the ink thinly when it has no colour of its own."""
    if shade_ is not None:
        return h.shaded_box(x, y, w, hh, fill, shade_, rx=rx, width=width)
    s = max(6, min(w, hh) * 0.12)
    return (rect(x, y, w, hh, fill, stroke=None, rx=rx)
            + rect(x + w - s, y, s, hh, INK, stroke=None, rx=rx, opacity=0.2)
            + rect(x, y + hh - s, w, s, INK, stroke=None, rx=rx, opacity=0.2)
            + rect(x, y, w, hh, "none", rx=rx, width=width))


def shade(d, opacity=0.16):
    """The shaded side of a shape of any colour: the ink, thinly."""
    return path(d, fill=INK, stroke=None, opacity=opacity)


def picture(name, box, body, still=""):
    """One element's picture: `still` (the view's still picture, when this
    one must cover what lies under it) and `body`, cut to `box`."""
    x, y, w, hh = box
    assert not still or y >= 130, f"{name} would cover its view's name"
    LAYOUT[name] = box
    PICTURES[f"{STAGE}/{name}"] = svg(w, hh, group(name, still + body, f"translate({fmt(-x)} {fmt(-y)})"))


def view(name, body):
    picture(name, (0, 0, VIEW_W, VIEW_H), body)


def spot(name, box):
    LAYOUT[name] = box


def obj(fn, x, y, s, lw=LINE, **kw):
    """An object drawn in its own 100-unit square, placed at (x, y) and
    scaled by s, its outline still `lw` units on screen."""
    return group(fn.__name__, fn(lw / s, **kw), f"translate({fmt(x)} {fmt(y)}) scale({fmt(s)})")


def star(cx, cy, r1, r2, n, fill, width=LINE, turn=0.0):
    pts = []
    for i in range(2 * n):
        a = turn + math.pi * i / n
        r = r1 if i % 2 == 0 else r2
        pts.append(f"{fmt(round(cx + r * math.sin(a), 1))} {fmt(round(cy - r * math.cos(a), 1))}")
    return path("M" + " L".join(pts) + " Z", fill=fill, width=width)


def puff(cx, cy, r, opacity=0.8):
    """A curl of steam."""
    return path(f"M{cx} {cy} c{-r} {-r} {r} {-2 * r} 0 {-3 * r} c{-r} {-r} {r} {-2 * r} 0 {-3 * r}",
                stroke=HIGHLIGHT, width=max(3, r / 2.5), opacity=opacity)


def speed_lines(x, y, n=3, length=60, gap=18, width=LINE_FINE + 1):
    return "".join(line(x, y + i * gap, x + length - i * 12, y + i * gap, stroke=INK_SOFT, width=width) for i in range(n))


# ==== the objects, each in its 100-unit square (l: its outline there) ======================

def pin(l, glue=False):
    b = line(50, 56, 82, 88, stroke=STEEL, width=l * 1.4)
    b += path("M22 38 C22 18 58 18 58 38 L52 46 C58 50 56 62 48 62 C40 64 30 58 32 52 Z", fill=RED, width=l)
    b += shade("M58 38 L52 46 C58 50 56 62 48 62 C40 64 30 58 32 52 C44 54 52 46 58 38 Z")
    b += ellipse(33, 30, 6, 4, HIGHLIGHT, stroke=None, opacity=0.8)
    if glue:
        b += path("M72 76 C80 70 92 78 92 86 C92 94 80 96 74 90 C68 86 68 80 72 76 Z", fill=PAPER, width=l * 0.8)
        b += ellipse(78, 80, 3, 2, HIGHLIGHT, stroke=None)
    return b


def stick(l, tip=None):
    """The long stick, lying across its square, its flat end at the upper right."""
    b = path("M10 84 L78 16 L88 26 L20 94 Z", fill=WOOD, width=l)
    b += shade("M88 26 L20 94 L15 89 L83 21 Z")
    b += path("M30 70 L56 44", stroke=WOOD_SHADE, width=l * 0.5)
    b += path("M78 16 L88 26", width=l)
    if tip == "glue":
        b += path("M76 12 C84 4 96 12 94 22 C92 30 82 30 78 24 C74 20 72 16 76 12 Z", fill=PAPER, width=l * 0.8)
    elif tip == "pin":
        b += path("M83 21 L94 8", stroke=STEEL, width=l)
        b += path("M80 24 C84 18 90 18 92 12 L96 16 C90 18 90 24 84 28 Z", fill=PAPER, width=l * 0.6)
        b += circle(92, 8, 8, RED, width=l * 0.8) + circle(89, 5, 2.4, HIGHLIGHT, stroke=None)
    return b


def oiler(l):
    b = path("M52 44 L92 10", stroke=BRASS, width=l * 2.2) + path("M52 44 L92 10", width=l * 0.4, stroke=INK)
    b += path("M52 44 L92 10", stroke=BRASS, width=l * 1.4)
    b += path("M20 56 C6 56 6 80 22 80", width=l * 1.2)
    b += path("M20 88 L30 46 L58 46 L68 88 Z", fill=BRASS, width=l)
    b += shade("M58 46 L68 88 L52 88 Z")
    b += rect(34, 38, 20, 10, BRASS, width=l, rx=2)
    b += ellipse(44, 88, 26, 6, BRASS, width=l)
    b += path("M33 56 L35 72", stroke=HIGHLIGHT, width=l * 0.9)
    return b


def pench(l, open_=True):
    jaw = 8 if open_ else 0
    b = path(f"M44 48 L{30 - jaw} 8 L{40 - jaw} 6 L52 44 Z", fill=METAL, width=l)
    b += path(f"M56 48 L{70 + jaw} 8 L{60 + jaw} 6 L48 44 Z", fill=METAL, width=l)
    b += path("M44 54 C40 70 26 82 18 94 L30 96 C40 84 50 70 52 58 Z", fill=RED, width=l)
    b += path("M56 54 C60 70 74 82 82 94 L70 96 C60 84 50 70 48 58 Z", fill=RED, width=l)
    b += shade("M56 54 C60 70 74 82 82 94 L70 96 C60 84 50 70 52 60 Z")
    b += circle(50, 50, 8, STEEL, width=l) + circle(48, 48, 2.2, HIGHLIGHT, stroke=None)
    return b


def tong(l):
    b = path("M40 10 C40 2 60 2 60 10", stroke=STEEL, width=l * 2.6) + path("M40 10 C40 2 60 2 60 10", stroke=METAL, width=l * 1.2)
    b += path("M40 10 L26 84 L34 92 L46 14 Z", fill=METAL, width=l)
    b += path("M60 10 L74 84 L66 92 L54 14 Z", fill=METAL, width=l)
    b += shade("M60 10 L74 84 L66 92 L58 30 Z")
    b += rect(36, 30, 10, 20, BLUE, width=l * 0.8, rx=3) + rect(54, 30, 10, 20, BLUE, width=l * 0.8, rx=3)
    return b


def glue(l):
    b = path("M44 6 L56 6 L58 22 L42 22 Z", fill=RED, width=l)
    b += rect(34, 20, 32, 12, RED, width=l, rx=3)
    b += rect(26, 30, 48, 62, YELLOW, width=l, rx=8)
    b += shade("M64 32 L74 38 L74 84 C74 90 70 92 66 92 L40 92 C56 90 64 84 64 70 Z")
    b += rect(32, 50, 36, 24, PAPER, width=l * 0.6, rx=3)
    b += path("M40 62 C44 56 50 68 56 60", stroke=RED, width=l * 0.8)
    b += path("M32 38 L32 46", stroke=HIGHLIGHT, width=l)
    return b


def beaker(l, content=None, level=1.0):
    """A glass beaker with its scale; content: None, "ice", "water", "hot" (level 0..1 of its
    melting for "melt"), or "steam" for the hot liquid with its steam."""
    b = ""
    outline = "M24 20 L20 14 L80 14 L76 20 L76 84 C76 88 74 90 70 90 L30 90 C26 90 24 88 24 84 Z"
    b += path(outline, fill=GLASS, width=l)
    if content == "ice":
        b += ice_cube(28, 60, 24) + ice_cube(48, 56, 26) + ice_cube(38, 40, 22)
    elif content == "melt":          # level 0: just ice; 1: all water
        water_top = 88 - 30 * level
        b += path(f"M26 {fmt(water_top)} L74 {fmt(water_top)} L74 84 C74 87 72 88 70 88 L30 88 C28 88 26 87 26 84 Z",
                  fill=ICE, stroke=None)
        sizes = max(0.0, 1 - level)
        if sizes > 0.05:
            s = sizes
            b += ice_cube(30 + 6 * (1 - s), 86 - 26 * s, 22 * s + 2) + ice_cube(50, 86 - 28 * s, 24 * s + 2)
            if s > 0.5:
                b += ice_cube(38, 86 - 48 * s, 20 * s)
        if 0.2 < level < 0.9:
            b += path("M60 30 C58 34 58 36 60 38 C62 36 62 34 60 30 Z", fill=ICE, width=l * 0.5)
    elif content in ("warm", "hot", "boil", "steam"):
        liquid = "M26 58 L74 58 L74 84 C74 87 72 88 70 88 L30 88 C28 88 26 87 26 84 Z"
        if content == "warm":   # the melted water turning hot
            b += path(liquid, fill=ICE, stroke=None) + path(liquid, fill=HOT, stroke=None, opacity=0.5)
        else:
            b += path(liquid, fill=HOT, stroke=None)
        b += path("M26 58 L74 58", stroke=INK_SOFT, width=l * 0.5)
        if content in ("boil", "steam"):
            b += circle(38, 74, 4, HIGHLIGHT, stroke=None, opacity=0.7) + circle(58, 68, 3, HIGHLIGHT, stroke=None, opacity=0.7)
            b += circle(50, 80, 2.5, HIGHLIGHT, stroke=None, opacity=0.7)
    # the scale and the glass's sheen
    for i, y in enumerate((36, 48, 60, 72)):
        b += line(62 if i % 2 else 56, y, 72, y, stroke=INK_SOFT, width=l * 0.45)
    b += path("M30 24 L30 76", stroke=HIGHLIGHT, width=l * 1.1, opacity=0.8)
    b += shade("M76 20 L76 84 C76 88 74 90 70 90 L66 90 C70 88 70 86 70 82 L70 20 Z", opacity=0.12)
    b += path(outline, width=l)
    if content in ("steam",):
        b += puff(40, 10, 4) + puff(58, 8, 4)
    return b


def ice_cube(x, y, s, l=None):
    lw = s / 9 if l is None else l
    b = path(f"M{fmt(x)} {fmt(y + s * 0.25)} L{fmt(x + s * 0.3)} {fmt(y)} L{fmt(x + s)} {fmt(y)} L{fmt(x + s)} "
             f"{fmt(y + s * 0.75)} L{fmt(x + s * 0.7)} {fmt(y + s)} L{fmt(x)} {fmt(y + s)} Z", fill=ICE, width=lw)
    b += path(f"M{fmt(x)} {fmt(y + s * 0.25)} L{fmt(x + s * 0.3)} {fmt(y)} L{fmt(x + s)} {fmt(y)} L{fmt(x + s * 0.7)} {fmt(y + s * 0.25)} Z",
              fill=HIGHLIGHT, stroke=None, opacity=0.6)
    b += shade(f"M{fmt(x + s * 0.7)} {fmt(y + s * 0.25)} L{fmt(x + s)} {fmt(y)} L{fmt(x + s)} {fmt(y + s * 0.75)} L{fmt(x + s * 0.7)} {fmt(y + s)} Z")
    b += path(f"M{fmt(x + s * 0.7)} {fmt(y + s * 0.25)} L{fmt(x + s * 0.7)} {fmt(y + s)}", width=lw * 0.6)
    return b


def ice(l):
    b = ice_cube(14, 20, 70, l)
    b += path("M26 56 L34 48 M30 64 L44 50", stroke=HIGHLIGHT, width=l)
    return b


def matchbox(l, lit=False):
    b = path("M10 52 L30 36 L90 36 L70 52 Z", fill=YELLOW, width=l)
    b += rect(10, 52, 60, 32, RED, width=l, rx=2)
    b += path("M70 52 L90 36 L90 68 L70 84 Z", fill=RED_SHADE, width=l)
    b += rect(14, 60, 52, 8, YELLOW, stroke=None)
    b += path("M36 48 L84 22", stroke=PAPER_SHADE, width=l * 1.6) + circle(86, 21, 5, RED, width=l * 0.8)
    b += path("M26 46 L72 24", stroke=PAPER_SHADE, width=l * 1.6) + circle(74, 23, 5, RED, width=l * 0.8)
    return b


def lit_match(l):
    """A lit match, held by its foot at the lower right, its flame at the upper left."""
    b = path("M92 92 L36 44", stroke=PAPER_SHADE, width=l * 3) + path("M92 92 L36 44", stroke=INK, width=l * 0.5, opacity=0.3)
    b += circle(34, 42, 6, RED, width=l * 0.8)
    b += path("M34 44 C10 40 12 14 26 4 C26 18 40 16 40 30 C44 26 46 22 44 16 C54 28 50 44 34 44 Z", fill=ORANGE, width=l)
    b += path("M34 40 C24 38 24 28 30 22 C32 30 38 30 38 36 Z", fill=LAMP_ON, stroke=None)
    return b


def key(l):
    b = circle(26, 50, 18, BRASS, width=l) + circle(26, 50, 7, PAPER, width=l)
    b += path("M42 44 L90 44 L90 56 L84 56 L84 66 L76 66 L76 56 L70 56 L70 62 L62 62 L62 56 L42 56 Z", fill=BRASS, width=l)
    b += shade("M42 52 L90 52 L90 56 L84 56 L84 66 L76 66 L76 56 L70 56 L70 62 L62 62 L62 56 L42 56 Z")
    b += path("M16 42 C18 36 24 34 28 34", stroke=HIGHLIGHT, width=l)
    return b


def liq(l):
    return beaker(l, "steam")


# ---- the items --------------------------------------------------------------------------

def write_items():
    for name, fn, kw in [("itm_pin", pin, {}), ("itm_pin_glue", pin, {"glue": True}), ("itm_take", stick, {}),
                         ("itm_take_glue", stick, {"tip": "glue"}), ("itm_take_pin", stick, {"tip": "pin"}),
                         ("itm_oiler", oiler, {}), ("itm_pench", pench, {}), ("itm_tong", tong, {}), ("itm_glue", glue, {}),
                         ("itm_beaker", beaker, {}), ("itm_ice", ice, {}), ("itm_match", matchbox, {}),
                         ("itm_liq", liq, {}), ("itm_key", key, {})]:
        body = shadow(54, 92, 34, 5) + fn(ITEM_LINE, **kw)
        h.write(ROOT / ITEMS / f"{name}.svg", item(body))


# ==== furniture, drawn at any size with the house's one line ===============================



def close_floor(y):
    """A close-up's floor, from y down."""
    b = rect(0, y - 24, 640, 24, SKIRTING, stroke=None) + line(0, y - 24, 640, y - 24, width=LINE_FINE)
    b += rect(0, y, 640, max(0, FOOTER_Y + 8 - y), FLOOR, stroke=None)   # the footer hides the rest
    for i in range(1, 5):
        b += line(0, y + i * i * 12, 640, y + i * i * 12, stroke=FLOOR_SHADE, width=LINE_FINE)
    return b + line(0, y, 640, y)


def frost(cx, cy, r, width=LINE_FINE + 1):
    """A snowflake of frost."""
    b = ""
    for dx, dy in ((0, 1), (0.87, 0.5), (0.87, -0.5)):
        b += line(cx - dx * r, cy - dy * r, cx + dx * r, cy + dy * r, stroke=ICE, width=width)
    return b + circle(cx, cy, width, HIGHLIGHT, stroke=None)


def table(x, y, w, legs_to, top=14, front=22):
    """A wooden table: its top a thin band (seen from just above), then its front edge."""
    b = shadow(x + w / 2, legs_to, w * 0.5, 8)
    for lx in (x + 16, x + w - 16 - w * 0.07):
        b += shaded_box(lx, y + top + front - 4, w * 0.07, legs_to - y - top - front + 4, WOOD, WOOD_SHADE, rx=2)
    b += rect(x, y, w, top, WOOD, rx=3) + rect(x + 3, y + 3, w - 6, top - 6, HIGHLIGHT, stroke=None, opacity=0.3)
    b += shaded_box(x, y + top, w, front, WOOD, WOOD_SHADE, rx=3)
    return b


def mat(cx, cy, rx, ry):
    """The mouse's cushion (where the beaker goes once the mouse has left)."""
    b = ellipse(cx, cy + ry * 0.35, rx, ry, ICE) + ellipse(cx, cy + ry * 0.35, rx, ry, INK, stroke=None, opacity=0.18)
    b += ellipse(cx, cy, rx, ry, ICE)
    b += ellipse(cx - rx * 0.1, cy - ry * 0.1, rx * 0.7, ry * 0.55, "none", stroke=HIGHLIGHT, width=LINE_FINE, opacity=0.8)
    return b


def plate(cx, cy, rx, ry):
    b = ellipse(cx + rx * 0.05, cy + ry * 0.5, rx, ry, SHADOW, stroke=None, opacity=SHADOW_OPACITY)
    b += ellipse(cx, cy, rx, ry, PAPER) + ellipse(cx, cy, rx * 0.66, ry * 0.62, PAPER_SHADE, width=LINE_FINE)
    b += ellipse(cx, cy, rx * 0.86, ry * 0.82, "none", stroke=BLUE, width=LINE_FINE)
    return b


def stand(x, y, w, hh):
    b = shadow(x + w / 2 + 4, y + hh, w * 0.55, 7)
    b += shaded_box(x, y, w, hh, WOOD_DARK, rx=4)
    b += ellipse(x + w / 2, y + 2, w * 0.3, max(4, hh * 0.12), INK_SOFT, width=LINE_FINE)
    return b


def standing_stick(x, top, w, bottom):
    """The stick upright in its stand, its flat end up."""
    b = rect(x, top, w, bottom - top, WOOD, rx=2)
    b += rect(x + w * 0.62, top + 2, w * 0.34, bottom - top - 4, WOOD_SHADE, stroke=None)
    b += line(x + w * 0.35, top + (bottom - top) * 0.2, x + w * 0.35, top + (bottom - top) * 0.45, stroke=WOOD_SHADE, width=LINE_FINE)
    b += ellipse(x + w / 2, top, w / 2, max(3, w * 0.18), PAPER_SHADE, width=LINE_FINE)
    return b + rect(x, top, w, bottom - top, "none", rx=2)


def device(x, y, w, hh, hatch="shut"):
    """The right-hand device: a steel cabinet with a brass funnel on top, a
    gauge, and a hatch frosted shut until something hot melts it.
    hatch: "shut", "open", "rattle"; "none" draws the body only."""
    b = shadow(x + w / 2, y + hh, w * 0.55, 10)
    fw = w * 0.5
    fx = x + (w - fw) / 2
    b += path(f"M{fmt(fx)} {fmt(y - hh * 0.1)} L{fmt(fx + fw)} {fmt(y - hh * 0.1)} L{fmt(fx + fw * 0.66)} {fmt(y + 4)} "
              f"L{fmt(fx + fw * 0.34)} {fmt(y + 4)} Z", fill=BRASS)
    b += ellipse(x + w / 2, y - hh * 0.1, fw / 2, hh * 0.022 + 2, WOOD_DARK)
    b += shaded_box(x, y, w, hh, METAL, METAL_SHADE, rx=10)
    b += rect(x + w * 0.08, y + hh * 0.93, w * 0.84, hh * 0.07, STEEL, rx=3)
    gx, gy, gr = x + w / 2, y + hh * 0.17, w * 0.16
    b += circle(gx, gy, gr, PAPER)
    b += path(f"M{fmt(gx - gr * 0.8)} {fmt(gy)} A{fmt(gr * 0.8)} {fmt(gr * 0.8)} 0 0 1 {fmt(gx)} {fmt(gy - gr * 0.8)}", stroke=BLUE, width=gr * 0.22)
    b += path(f"M{fmt(gx)} {fmt(gy - gr * 0.8)} A{fmt(gr * 0.8)} {fmt(gr * 0.8)} 0 0 1 {fmt(gx + gr * 0.8)} {fmt(gy)}", stroke=HOT, width=gr * 0.22)
    needle = (gx - gr * 0.55, gy - gr * 0.3) if hatch in ("shut", "rattle", "none") else (gx + gr * 0.55, gy - gr * 0.3)
    b += line(gx, gy, *needle, width=LINE_FINE + 1) + circle(gx, gy, 3, INK, stroke=None)
    ox, oy, ow, oh = device_opening(x, y, w, hh)
    b += rect(ox, oy, ow, oh, INK_SOFT, rx=6)
    b += rect(ox + ow * 0.08, oy + oh * 0.72, ow * 0.84, oh * 0.06, STEEL, width=LINE_FINE)
    if hatch == "open":
        b += path(f"M{fmt(ox)} {fmt(oy)} L{fmt(ox - ow * 0.12)} {fmt(oy - oh * 0.05)} L{fmt(ox - ow * 0.12)} {fmt(oy + oh * 1.05)} L{fmt(ox)} {fmt(oy + oh)} Z",
                  fill=METAL_SHADE)
    elif hatch in ("shut", "rattle"):
        b += hatch_door(ox, oy, ow, oh, melting=hatch == "rattle")
    return b


def device_opening(x, y, w, hh):
    return x + w * 0.14, y + hh * 0.36, w * 0.72, hh * 0.42


def device_hatch_box(x, y, w, hh):
    """The box of the device's hatch, shut or open (swung out at its left)."""
    ox, oy, ow, oh = device_opening(x, y, w, hh)
    return (ox - ow * 0.12 - 6, oy - oh * 0.05 - 6, ow * 1.12 + 14, oh * 1.1 + 12)


def key_on_shelf(x, y, w, hh):
    """The key lying on the shelf inside the opened device."""
    ox, oy, ow, oh = device_opening(x, y, w, hh)
    s = ow * 0.7 / 100
    kx, ky = ox + ow * 0.15 - 6 * s, oy + oh * 0.72 - 66 * s
    return obj(key, kx, ky, s), (kx + 6 * s, ky + 30 * s, 88 * s, 38 * s)


def hatch_door(ox, oy, ow, oh, melting=False):
    b = shaded_box(ox - 4, oy - 4, ow + 8, oh + 8, METAL, METAL_SHADE, rx=6)
    for fx, fy in ((0.1, 0.1), (0.9, 0.1), (0.1, 0.9), (0.9, 0.9)):
        b += circle(ox + ow * fx, oy + oh * fy, max(3, ow * 0.025), STEEL, width=LINE_FINE)
    if not melting:
        b += path(f"M{fmt(ox + ow * 0.1)} {fmt(oy + oh * 0.3)} C{fmt(ox + ow * 0.3)} {fmt(oy + oh * 0.2)} {fmt(ox + ow * 0.6)} {fmt(oy + oh * 0.4)} "
                  f"{fmt(ox + ow * 0.9)} {fmt(oy + oh * 0.3)} L{fmt(ox + ow * 0.9)} {fmt(oy + oh * 0.7)} C{fmt(ox + ow * 0.6)} {fmt(oy + oh * 0.8)} "
                  f"{fmt(ox + ow * 0.3)} {fmt(oy + oh * 0.6)} {fmt(ox + ow * 0.1)} {fmt(oy + oh * 0.7)} Z", fill=ICE, width=LINE_FINE, opacity=0.9)
        b += frost(ox + ow * 0.5, oy + oh * 0.5, min(ow, oh) * 0.16)
    else:
        for fx in (0.25, 0.5, 0.75):
            b += path(f"M{fmt(ox + ow * fx)} {fmt(oy + oh * 0.75)} l-5 12 a6 6 0 1 0 10 0 Z", fill=ICE, width=LINE_FINE)
    b += rect(ox + ow * 0.8, oy + oh * 0.42, ow * 0.08, oh * 0.16, STEEL, rx=3, width=LINE_FINE + 1)
    return b


def cork_board(x, y, w, hh):
    """The notice board; its papers are clues drawn as pictures: the mouse
    wants cheese, and ice over a flame turns hot."""
    b = shaded_box(x, y, w, hh, WOOD_DARK, rx=6)
    b += rect(x + w * 0.05, y + hh * 0.07, w * 0.9, hh * 0.86, CORK, width=LINE_FINE)
    for dx, dy in ((0.2, 0.8), (0.55, 0.2), (0.8, 0.75), (0.35, 0.45)):
        b += circle(x + w * dx, y + hh * dy, max(2, w * 0.008), WOOD_SHADE, stroke=None)
    s = w / 100
    # the first paper: a mouse and a wedge of cheese
    px, py, pw, ph = x + w * 0.1, y + hh * 0.14, w * 0.38, hh * 0.56
    b += path(f"M{fmt(px)} {fmt(py)} L{fmt(px + pw)} {fmt(py + 3 * s)} L{fmt(px + pw - s)} {fmt(py + ph)} L{fmt(px + 2 * s)} {fmt(py + ph - s)} Z", fill=PAPER, width=LINE_FINE + 1)
    b += mouse(px + pw * 0.36, py + ph * 0.82, pw / 230, "right")
    b += cheese_wedge(px + pw * 0.58, py + ph * 0.62, pw / 260)
    # the second paper: ice, a flame, and a key
    qx, qy, qw, qh = x + w * 0.55, y + hh * 0.3, w * 0.36, hh * 0.56
    b += path(f"M{fmt(qx)} {fmt(qy + 2 * s)} L{fmt(qx + qw)} {fmt(qy)} L{fmt(qx + qw)} {fmt(qy + qh)} L{fmt(qx + s)} {fmt(qy + qh + s)} Z", fill=PAPER_SHADE, width=LINE_FINE + 1)
    b += ice_cube(qx + qw * 0.12, qy + qh * 0.12, qw * 0.3, LINE_FINE)
    b += path(f"M{fmt(qx + qw * 0.5)} {fmt(qy + qh * 0.28)} l{fmt(qw * 0.12)} 0", stroke=INK_SOFT, width=LINE_FINE)
    fx, fy = qx + qw * 0.78, qy + qh * 0.3
    b += path(f"M{fmt(fx)} {fmt(fy + qw * 0.14)} c{fmt(-qw * 0.14)} 0 {fmt(-qw * 0.14)} {fmt(-qw * 0.2)} 0 {fmt(-qw * 0.3)} "
              f"c{fmt(qw * 0.14)} {fmt(qw * 0.1)} {fmt(qw * 0.14)} {fmt(qw * 0.3)} 0 {fmt(qw * 0.3)} Z", fill=ORANGE, width=LINE_FINE)
    b += group("key_sketch", key(LINE_FINE * 100 / (qw * 0.6)), f"translate({fmt(qx + qw * 0.2)} {fmt(qy + qh * 0.5)}) scale({fmt(qw * 0.6 / 100)})")
    return b




def wood_box(x, y, w, hh, state="shut", top=0.3):
    """The box with its brass clasp; state: "shut", "unclasped", "ajar", "open".
    Its lid is the upper `top` of it; open, the lid stands up behind and the
    inside shows where the lid lay."""
    b = shadow(x + w / 2, y + hh, w * 0.52, 6)
    lid_h = hh * top
    if state == "open":
        b += rect(x + w * 0.02, y - hh * 0.5, w * 0.96, hh * 0.5 + 8, WOOD_DARK, rx=4)
        b += rect(x + w * 0.08, y - hh * 0.44, w * 0.84, hh * 0.38, WOOD_SHADE, width=LINE_FINE)
        b += rect(x, y, w, lid_h + 4, WOOD_SHADE, rx=4) + rect(x + w * 0.04, y + lid_h * 0.12, w * 0.92, lid_h * 0.82, INK_SOFT, width=LINE_FINE)
    if state == "ajar":
        b += rect(x + 4, y + lid_h * 0.4, w - 8, lid_h * 0.6 + 4, INK_SOFT, width=LINE_FINE)
    b += shaded_box(x, y + lid_h, w, hh - lid_h, WOOD, WOOD_SHADE, rx=4)
    b += line(x + w * 0.05, y + lid_h + (hh - lid_h) * 0.5, x + w * 0.95, y + lid_h + (hh - lid_h) * 0.5, stroke=WOOD_SHADE, width=LINE_FINE)
    if state in ("shut", "unclasped"):
        b += shaded_box(x - 3, y, w + 6, lid_h + 4, WOOD, WOOD_SHADE, rx=4)
    elif state == "ajar":
        b += shaded_box(x - 3, y - lid_h * 0.5, w + 6, lid_h + 4, WOOD, WOOD_SHADE, rx=4)
    cw, ch = w * 0.14, hh * 0.34
    cx = x + w / 2 - cw / 2
    if state == "shut":
        b += rect(cx, y + lid_h - ch * 0.45, cw, ch, BRASS, rx=3) + circle(cx + cw / 2, y + lid_h + ch * 0.25, cw * 0.18, WOOD_DARK, width=LINE_FINE)
        b += path(f"M{fmt(cx + cw * 0.2)} {fmt(y + lid_h - ch * 0.35)} l0 {fmt(ch * 0.3)}", stroke=RED_SHADE, width=LINE_FINE, )
    else:
        b += rect(cx, y + lid_h + ch * 0.05, cw, ch, BRASS, rx=3) + circle(cx + cw / 2, y + lid_h + ch * 0.7, cw * 0.18, WOOD_DARK, width=LINE_FINE)
    return b


def cabinet(x, y, w, hh, shut=True):
    """The low cabinet: two doors; open, they stand out at its sides."""
    b = shadow(x + w / 2, y + hh, w * 0.52, 8)
    if not shut:
        dw = w * 0.09
        b += path(f"M{fmt(x)} {fmt(y + 10)} L{fmt(x - dw)} {fmt(y - 4)} L{fmt(x - dw)} {fmt(y + hh - 6)} L{fmt(x)} {fmt(y + hh - 20)} Z", fill=WOOD_SHADE)
        b += path(f"M{fmt(x + w)} {fmt(y + 10)} L{fmt(x + w + dw)} {fmt(y - 4)} L{fmt(x + w + dw)} {fmt(y + hh - 6)} L{fmt(x + w)} {fmt(y + hh - 20)} Z", fill=WOOD)
    b += shaded_box(x, y, w, hh, WOOD, WOOD_SHADE, rx=6)
    ix, iy, iw, ih = x + w * 0.06, y + hh * 0.06, w * 0.88, hh * 0.8
    if shut:
        for dx in (ix, ix + iw / 2):
            b += rect(dx + 2, iy, iw / 2 - 4, ih, WOOD, width=LINE_FINE + 1, rx=4)
        b += circle(ix + iw / 2 - 12, iy + ih * 0.5, 6, BRASS, width=LINE_FINE) + circle(ix + iw / 2 + 12, iy + ih * 0.5, 6, BRASS, width=LINE_FINE)
    else:
        b += rect(ix, iy, iw, ih, WOOD_DARK, rx=4)
        b += rect(ix, iy + ih * 0.58, iw, ih * 0.06, WOOD, width=LINE_FINE + 1)
    b += rect(x + w * 0.04, y + hh * 0.9, w * 0.92, hh * 0.1, WOOD_DARK, stroke=None, rx=2)
    return b


def door(x, y, w, hh, plate_only=False):
    b = rect(x - w * 0.07, y - w * 0.07, w * 1.14, hh + w * 0.07, WOOD_DARK, rx=4)
    b += shaded_box(x, y, w, hh, WOOD, WOOD_SHADE, rx=4)
    for py, ph in ((0.06, 0.4), (0.52, 0.42)):
        b += rect(x + w * 0.14, y + hh * py, w * 0.72, hh * ph, WOOD, width=LINE_FINE + 1, rx=4)
    kx, ky = x + w * 0.16, y + hh * 0.52
    b += rect(kx - w * 0.06, ky - hh * 0.05, w * 0.12, hh * 0.16, BRASS, rx=w * 0.03, width=LINE_FINE + 1)
    b += circle(kx, ky, w * 0.06, BRASS, width=LINE_FINE + 1) + circle(kx - w * 0.02, ky - w * 0.02, w * 0.015, HIGHLIGHT, stroke=None)
    b += keyhole_shape(kx, ky + hh * 0.07, w * 0.025)
    return b


def keyhole_shape(cx, cy, r):
    return path(f"M{fmt(cx - r * 0.5)} {fmt(cy + r * 0.4)} L{fmt(cx - r * 0.8)} {fmt(cy + r * 2.2)} L{fmt(cx + r * 0.8)} {fmt(cy + r * 2.2)} "
                f"L{fmt(cx + r * 0.5)} {fmt(cy + r * 0.4)} A{fmt(r)} {fmt(r)} 0 1 0 {fmt(cx - r * 0.5)} {fmt(cy + r * 0.4)} Z", fill=INK, stroke=None)


def doorway(x, y, w, hh):
    """The way out, once the door has swung away: a bright corridor and a mouse-hole's light."""
    b = rect(x - w * 0.07, y - w * 0.07, w * 1.14, hh + w * 0.07, WOOD_DARK, rx=4)
    b += rect(x, y, w, hh, LAMP_ON, stroke=None)
    b += path(f"M{fmt(x)} {fmt(y + hh)} L{fmt(x + w * 0.3)} {fmt(y + hh * 0.62)} L{fmt(x + w * 0.7)} {fmt(y + hh * 0.62)} L{fmt(x + w)} {fmt(y + hh)} Z", fill=FLOOR)
    b += rect(x + w * 0.3, y + hh * 0.2, w * 0.4, hh * 0.42, PAPER, width=LINE_FINE)
    b += path(f"M{fmt(x)} {fmt(y)} L{fmt(x - w * 0.05)} {fmt(y - w * 0.03)} L{fmt(x - w * 0.05)} {fmt(y + hh + 4)} L{fmt(x)} {fmt(y + hh)} Z", fill=WOOD_SHADE)
    return b + rect(x, y, w, hh, "none")


def wall_clock(cx, cy, r):
    b = circle(cx + r * 0.06, cy + r * 0.08, r, SHADOW, stroke=None, opacity=SHADOW_OPACITY)
    b += circle(cx, cy, r, BRASS) + circle(cx, cy, r * 0.84, PAPER, width=LINE_FINE + 1)
    for i in range(12):
        a = math.pi * i / 6
        r1, r2 = r * (0.62 if i % 3 == 0 else 0.7), r * 0.76
        b += line(cx + r1 * math.sin(a), cy - r1 * math.cos(a), cx + r2 * math.sin(a), cy - r2 * math.cos(a), width=LINE_FINE + (1 if i % 3 == 0 else 0))
    b += line(cx, cy, cx - r * 0.28, cy - r * 0.36, width=LINE + 1) + line(cx, cy, cx + r * 0.5, cy - r * 0.1, width=LINE_FINE + 1)
    b += circle(cx, cy, r * 0.06, INK, stroke=None)
    b += path(f"M{fmt(cx - r * 0.7)} {fmt(cy - r * 0.3)} A{fmt(r * 0.76)} {fmt(r * 0.76)} 0 0 1 {fmt(cx - r * 0.3)} {fmt(cy - r * 0.7)}",
              stroke=HIGHLIGHT, width=LINE_FINE + 1, opacity=0.9)
    return b


def locker(x, y, w, hh, state="open", side="left"):
    """A steel locker; state: "open" (its door stands out at its hinge side), "shut"."""
    b = shadow(x + w / 2, y + hh, w * 0.5, 7)
    dw = w * 0.1
    if state == "open":
        if side == "left":
            b += path(f"M{fmt(x)} {fmt(y + 8)} L{fmt(x - dw)} {fmt(y - 8)} L{fmt(x - dw)} {fmt(y + hh - 2)} L{fmt(x)} {fmt(y + hh - 16)} Z", fill=METAL_SHADE)
        else:
            b += path(f"M{fmt(x + w)} {fmt(y + 8)} L{fmt(x + w + dw)} {fmt(y - 8)} L{fmt(x + w + dw)} {fmt(y + hh - 2)} L{fmt(x + w)} {fmt(y + hh - 16)} Z", fill=METAL)
    b += shaded_box(x, y, w, hh, METAL_SHADE, STEEL, rx=4)
    ix, iy, iw, ih = x + w * 0.08, y + hh * 0.04, w * 0.84, hh * 0.9
    if state == "open":
        b += rect(ix, iy, iw, ih, INK_SOFT, rx=3)
        b += rect(ix, iy + ih * 0.36, iw, ih * 0.03, METAL_SHADE, width=LINE_FINE + 1)
        b += rect(ix, iy + ih * 0.7, iw, ih * 0.03, METAL_SHADE, width=LINE_FINE + 1)
    else:
        b += rect(ix, iy, iw, ih, METAL, width=LINE_FINE + 1, rx=3)
        for i in range(4):
            vy = iy + ih * 0.08 + i * ih * 0.045
            b += rect(ix + iw * 0.25, vy, iw * 0.5, ih * 0.02, STEEL, stroke=None, rx=2)
        hx = ix + (iw * 0.82 if side == "left" else iw * 0.1)
        b += rect(hx, iy + ih * 0.42, iw * 0.08, ih * 0.14, STEEL, rx=3, width=LINE_FINE + 1)
    return b


def locker_pair(x, y, w, hh, gap, left="open", right="open"):
    lw = (w - gap) / 2
    return locker(x, y, lw, hh, left, "left") + locker(x + lw + gap, y, lw, hh, right, "right")


def wire(x, y, w, hh, cut=False):
    """The wire through both lockers' handles, twisted into a knot in the middle."""
    cx = x + w / 2
    if not cut:
        b = path(f"M{fmt(x)} {fmt(y + hh * 0.5)} C{fmt(x + w * 0.25)} {fmt(y + hh * 0.2)} {fmt(x + w * 0.4)} {fmt(y + hh * 0.8)} {fmt(cx)} {fmt(y + hh * 0.5)} "
                 f"C{fmt(x + w * 0.6)} {fmt(y + hh * 0.2)} {fmt(x + w * 0.75)} {fmt(y + hh * 0.8)} {fmt(x + w)} {fmt(y + hh * 0.5)}", stroke=INK, width=hh * 0.22)
        b += path(f"M{fmt(x)} {fmt(y + hh * 0.5)} C{fmt(x + w * 0.25)} {fmt(y + hh * 0.2)} {fmt(x + w * 0.4)} {fmt(y + hh * 0.8)} {fmt(cx)} {fmt(y + hh * 0.5)} "
                  f"C{fmt(x + w * 0.6)} {fmt(y + hh * 0.2)} {fmt(x + w * 0.75)} {fmt(y + hh * 0.8)} {fmt(x + w)} {fmt(y + hh * 0.5)}", stroke=METAL, width=hh * 0.12)
        r = hh * 0.42
        for dx in (-0.5, 0, 0.5):
            b += ellipse(cx + dx * r, y + hh * 0.5, r * 0.45, r, "none", stroke=INK, width=hh * 0.16)
            b += ellipse(cx + dx * r, y + hh * 0.5, r * 0.45, r, "none", stroke=METAL, width=hh * 0.07)
        return b
    b = ""
    for sx, d in ((x, 1), (x + w, -1)):
        end = cx - d * w * 0.08
        dd = f"M{fmt(sx)} {fmt(y + hh * 0.5)} C{fmt(sx + d * w * 0.2)} {fmt(y + hh * 0.3)} {fmt(end)} {fmt(y + hh * 0.9)} {fmt(end)} {fmt(y + hh * 1.8)}"
        b += path(dd, stroke=INK, width=hh * 0.22) + path(dd, stroke=METAL, width=hh * 0.12)
    return b


def fridge(x, y, w, hh):
    b = shadow(x + w / 2, y + hh, w * 0.52, 9)
    b += shaded_box(x, y, w, hh, PAPER, METAL_SHADE, rx=16)
    split = y + hh * 0.33
    b += line(x + 4, split, x + w - 4, split, width=LINE)
    b += rect(x + w * 0.08, y + hh * 0.12, w * 0.07, hh * 0.16, STEEL, rx=5, width=LINE_FINE + 1)
    b += rect(x + w * 0.08, split + hh * 0.06, w * 0.07, hh * 0.22, STEEL, rx=5, width=LINE_FINE + 1)
    b += frost(x + w * 0.6, y + hh * 0.16, w * 0.13, width=LINE_FINE * 2)
    b += rect(x + w * 0.1, y + hh * 0.97, w * 0.8, hh * 0.03, STEEL, stroke=None)
    return b


def fridge_case(x, y, w, hh, frozen=True, lid=True):
    """The little case on the fridge's lower shelf, frozen shut in a crust of ice."""
    b = shadow(x + w / 2, y + hh, w * 0.5, 6)
    b += shaded_box(x, y, w, hh, GREEN, GREEN_SHADE, rx=8)
    if lid:
        b += shaded_box(x - 4, y - 4, w + 8, hh * 0.3, GREEN, GREEN_SHADE, rx=8)
        b += rect(x + w * 0.44, y + hh * 0.2, w * 0.12, hh * 0.16, BRASS, rx=3, width=LINE_FINE + 1)
    if frozen:
        b += ice_crust(x, y, w, hh)
    return b


def ice_crust(x, y, w, hh):
    d = (f"M{fmt(x - w * 0.08)} {fmt(y + hh * 0.2)} C{fmt(x)} {fmt(y - hh * 0.2)} {fmt(x + w * 0.4)} {fmt(y - hh * 0.14)} {fmt(x + w * 0.6)} {fmt(y - hh * 0.12)} "
         f"C{fmt(x + w * 0.9)} {fmt(y - hh * 0.2)} {fmt(x + w * 1.1)} {fmt(y)} {fmt(x + w * 1.08)} {fmt(y + hh * 0.5)} "
         f"C{fmt(x + w * 1.12)} {fmt(y + hh * 0.9)} {fmt(x + w)} {fmt(y + hh * 1.08)} {fmt(x + w * 0.5)} {fmt(y + hh * 1.06)} "
         f"C{fmt(x + w * 0.1)} {fmt(y + hh * 1.1)} {fmt(x - w * 0.12)} {fmt(y + hh * 0.8)} {fmt(x - w * 0.08)} {fmt(y + hh * 0.2)} Z")
    b = path(d, fill=ICE, width=LINE_FINE + 1, opacity=0.72)
    b += path(f"M{fmt(x + w * 0.05)} {fmt(y + hh * 0.1)} L{fmt(x + w * 0.2)} {fmt(y - hh * 0.02)}", stroke=HIGHLIGHT, width=LINE)
    b += frost(x + w * 0.75, y + hh * 0.55, min(w, hh) * 0.16)
    return b


def flame(cx, cy, s):
    """A small flame, its foot at (cx, cy), s units tall."""
    return (path(f"M{fmt(cx)} {fmt(cy)} c{fmt(-s * 0.4)} 0 {fmt(-s * 0.45)} {fmt(-s * 0.5)} {fmt(-s * 0.1)} {fmt(-s)} "
                 f"c0 {fmt(s * 0.3)} {fmt(s * 0.3)} {fmt(s * 0.3)} {fmt(s * 0.25)} {fmt(s * 0.55)} c{fmt(s * 0.1)} {fmt(-s * 0.1)} {fmt(s * 0.12)} {fmt(-s * 0.2)} {fmt(s * 0.1)} {fmt(-s * 0.3)} "
                 f"c{fmt(s * 0.25)} {fmt(s * 0.3)} {fmt(s * 0.2)} {fmt(s * 0.75)} {fmt(-s * 0.25)} {fmt(s * 0.75)} Z", fill=ORANGE)
            + ellipse(cx, cy - s * 0.25, s * 0.12, s * 0.2, LAMP_ON, stroke=None))


def balloon(cx, cy, r, with_match=True):
    """The red balloon against the ceiling; the match inside shows through it."""
    b = path(f"M{fmt(cx)} {fmt(cy + r * 1.2)} C{fmt(cx - r * 0.2)} {fmt(cy + r * 1.7)} {fmt(cx + r * 0.3)} {fmt(cy + r * 2.1)} {fmt(cx)} {fmt(cy + r * 2.7)}", width=LINE_FINE)
    b += ellipse(cx, cy, r, r * 1.2, RED)
    if with_match:
        # the matchbox's shadow through the rubber: each shape see-through, not the group (a group's
        # opacity is drawn through a layer as large as the picture)
        mx, my, mw = cx - r * 0.45, cy - r * 0.1, r * 0.9
        b += path(f"M{fmt(mx)} {fmt(my + mw * 0.16)} L{fmt(mx + mw * 0.2)} {fmt(my)} L{fmt(mx + mw)} {fmt(my)} L{fmt(mx + mw)} {fmt(my + mw * 0.32)} "
                  f"L{fmt(mx + mw * 0.8)} {fmt(my + mw * 0.48)} L{fmt(mx)} {fmt(my + mw * 0.48)} Z", fill=RED_SHADE, width=LINE_FINE, opacity=0.7)
        b += rect(mx + mw * 0.05, my + mw * 0.24, mw * 0.7, mw * 0.08, YELLOW, stroke=None, opacity=0.7)
    b += path(f"M{fmt(cx + r * 0.7)} {fmt(cy - r * 0.6)} C{fmt(cx + r * 1.1)} {fmt(cy + r * 0.2)} {fmt(cx + r * 0.6)} {fmt(cy + r)} {fmt(cx)} {fmt(cy + r * 1.2)} "
              f"C{fmt(cx + r * 0.5)} {fmt(cy + r * 0.8)} {fmt(cx + r * 0.8)} {fmt(cy)} {fmt(cx + r * 0.7)} {fmt(cy - r * 0.6)} Z", fill=RED_SHADE, stroke=None, opacity=0.6)
    b += ellipse(cx - r * 0.4, cy - r * 0.5, r * 0.18, r * 0.3, HIGHLIGHT, stroke=None, opacity=0.8)
    b += path(f"M{fmt(cx - r * 0.14)} {fmt(cy + r * 1.32)} L{fmt(cx)} {fmt(cy + r * 1.18)} L{fmt(cx + r * 0.14)} {fmt(cy + r * 1.32)} Z", fill=RED_SHADE, width=LINE_FINE + 1)
    return b + ellipse(cx, cy, r, r * 1.2, "none")


def shreds(cx, cy, r):
    """What is left of the balloon: bits of torn rubber drifting down."""
    b = ""
    for dx, dy, k, turn in ((-0.8, -0.3, 0.3, 20), (0.7, -0.5, 0.26, -30), (-0.3, 0.6, 0.22, 60), (0.5, 0.8, 0.3, -10), (0.1, -0.9, 0.2, 40)):
        x, y, q = cx + dx * r, cy + dy * r, k * r
        b += f'<g transform="rotate({turn} {fmt(x)} {fmt(y)})">' + path(
            f"M{fmt(x - q)} {fmt(y)} L{fmt(x - q * 0.3)} {fmt(y - q * 0.6)} L{fmt(x + q)} {fmt(y - q * 0.2)} L{fmt(x + q * 0.4)} {fmt(y + q * 0.5)} Z",
            fill=RED, width=LINE_FINE + 1) + "</g>"
    return b


# ==== the start screen and the clear banner ================================================

def start_screen():
    """The stage's picture in the shared start frame's plaque, and its clear banner."""
    x, y, w, hh = 96, 404, 448, 204
    art = rect(x + 4, y + 4, w - 8, hh - 8, WALL, rx=22)
    art += rect(x + 8, y + 8, w - 16, 28, WALL_SHADE, stroke=None, rx=16)
    art += path(f"M{x + 4} {y + 150} L{x + w - 4} {y + 150} L{x + w - 4} {y + hh - 26} Q{x + w - 4} {y + hh - 4} {x + w - 26} {y + hh - 4} "
                f"L{x + 26} {y + hh - 4} Q{x + 4} {y + hh - 4} {x + 4} {y + hh - 26} Z", fill=FLOOR)
    for fx, fy, r in ((x + 250, y + 62, 16), (x + 300, y + 100, 10), (x + 40, y + 60, 12)):
        art += frost(fx, fy, r)
    art += mouse(x + 110, y + 152, 0.85, "right", "happy")
    art += obj(beaker, x + 190, y + 152 - 88 * 0.9, 0.9, content="ice")
    art += device(x + 330, y + 56, 82, 96, "shut")
    art += rect(x + 4, y + 4, w - 8, hh - 8, "none", rx=22)
    picture("bg_st02_0_art", (x, y, w, hh), art)
    banner = rect(42, 424, 556, 216, UI_PANEL, rx=24) + rect(60, 440, 520, 184, "none", stroke=ICE, width=LINE, rx=18)
    for cx, cy in ((92, 470), (548, 594), (548, 470), (92, 594)):
        banner += frost(cx, cy, 16)
    picture("txt_clear_2", (40, 422, 560, 220), banner)


# ==== wall 1: the stick, the mouse's table, the right-hand device ===========================
W1_TABLE = (180, 676, 280)      # x, top y, width
W1_MAT = (262, 688, 62, 10)
W1_PLATE = (392, 688, 40, 8)
W1_DEVICE = (470, 400, 142, 460)


def frosty_window(x, y, w, hh):
    """The cold room's window: snow outside, frost in its corners."""
    b = rect(x - 10, y - 10, w + 20, hh + 20, PAPER)
    b += rect(x, y, w, hh, GLASS, width=LINE_FINE + 1)
    b += path(f"M{fmt(x)} {fmt(y + hh * 0.75)} C{fmt(x + w * 0.3)} {fmt(y + hh * 0.6)} {fmt(x + w * 0.6)} {fmt(y + hh * 0.8)} {fmt(x + w)} {fmt(y + hh * 0.66)} "
              f"L{fmt(x + w)} {fmt(y + hh)} L{fmt(x)} {fmt(y + hh)} Z", fill=HIGHLIGHT, width=LINE_FINE)
    for fx, fy in ((0.2, 0.2), (0.55, 0.35), (0.8, 0.15), (0.35, 0.5), (0.7, 0.55)):
        b += circle(x + w * fx, y + hh * fy, 4, HIGHLIGHT, stroke=None)
    b += line(x + w / 2, y, x + w / 2, y + hh, width=LINE) + line(x, y + hh / 2, x + w, y + hh / 2, width=LINE)
    b += frost(x + 22, y + 22, 16) + frost(x + w - 22, y + hh - 22, 16)
    b += rect(x - 18, y + hh + 10, w + 36, 14, PAPER_SHADE, rx=4)
    return b


def wall1_still():
    b = room()
    b += frosty_window(200, 150, 220, 220)
    b += stand(82, 796, 76, 64)
    x, y, w = W1_TABLE
    b += table(x, y, w, FLOOR_Y)
    b += mat(*W1_MAT) + plate(*W1_PLATE)
    b += device(*W1_DEVICE, "shut")
    return b


def wall1():
    still = wall1_still()
    view("bg_st02_1", still)
    picture("obj_st02_1_take", (100, 362, 42, 448), standing_stick(110, 372, 22, 806))
    picture("obj_st02_1_nezu", (184, 574, 150, 126), mouse(262, 692, 0.9, "right"))
    bx, by, s = 262 - 60, 692 - 88 * 1.2, 1.2
    box = (224, 578, 78, 116)
    picture("obj_st02_1_beaker", box, obj(beaker, bx, by, s), still)
    picture("obj_st02_1_ice", box, obj(beaker, bx, by, s, content="ice"), still)
    picture("obj_st02_1_liq", box, obj(beaker, bx, by, s, content="steam"), still)
    picture("obj_st02_1_tt", device_hatch_box(*W1_DEVICE), device(*W1_DEVICE, "open"), wall1_still())
    body, (kx, ky, kw, kh) = key_on_shelf(*W1_DEVICE)
    picture("obj_st02_1_key", (kx - 4, ky - 4, kw + 8, kh + 8), body)
    spot("透明_bg_st02_1_1", (66, 350, 110, 520))
    spot("透明_bg_st02_1_2", (176, 560, 282, 300))
    spot("透明_bg_st02_1_3", (462, 310, 168, 555))


def up_bb():
    still = close_up() + close_floor(900) + stand(220, 790, 200, 116)
    view("up_st2_1_bb", still)
    picture("st2_1_bb_take", (290, 160, 60, 650), standing_stick(302, 178, 36, 800))
    spot("透明_st2_1_bb", (200, 150, 240, 770))
    still = close_up() + close_floor(1050) + stand(150, 820, 340, 236)
    view("up_st2_1_bb_z", still)
    picture("st2_1_bb_z_take", (276, 124, 88, 716), standing_stick(286, 146, 68, 830))
    spot("透明_st2_1_bb_z", (230, 118, 180, 930))


def up_l():
    still = close_up() + table(20, 700, 600, 1300, top=34, front=46) + mat(220, 726, 150, 22) + plate(470, 722, 100, 20)
    view("up_st2_1_l", still)
    picture("st2_1_l_nezu", (76, 510, 280, 232), mouse(220, 728, 1.7, "right"))
    s = 2.5
    bx, by = 220 - 50 * s, 728 - 88 * s
    box = (156, 500, 130, 236)
    picture("st2_1_l_beaker", box, obj(beaker, bx, by, s), still)
    picture("st2_1_l_ice", box, obj(beaker, bx, by, s, content="ice"), still)
    picture("st2_1_l_liq", box, obj(beaker, bx, by, s, content="steam"), still)
    spot("透明_st2_1_l_1", (66, 500, 300, 262))
    spot("透明_st2_1_l_1a", (66, 500, 300, 262))
    spot("透明_st2_1_l_2", (362, 670, 216, 100))


L_Z_BEAKER_BOX = (206, 540, 222, 336)


def up_l_z():
    still = close_up() + table(-20, 840, 680, 1400, top=40, front=60) + mat(320, 862, 250, 38)
    view("up_st2_1_l_z", still)
    picture("st2_1_l_z_nezu", (100, 562, 396, 330), mouse(300, 868, 2.4, "right"))
    bubble = rect(310, 250, 280, 130, UI_PANEL, rx=24) + path("M380 376 L372 420 L414 378", fill=UI_PANEL) + rect(312, 360, 96, 18, UI_PANEL, stroke=None)
    picture("st2_1_l_z_nezu_talk", (300, 240, 300, 190), bubble)
    sniff = "".join(path(f"M{x} {y} q10 -10 0 -20 q-10 -10 0 -20", stroke=INK_SOFT, width=LINE) for x, y in ((470, 720), (500, 700), (530, 720)))
    picture("st2_1_l_z_nezu_anm_01", (456, 630, 90, 100), sniff)
    turned = mouse(380, 868, 2.4, "right", "happy")
    turned += rect(520, 560, 18, 60, RED, rx=8) + circle(529, 642, 10, RED)
    box = (96, 540, 544, 352)
    picture("st2_1_l_z_nezu_anm_02", box, turned, still)
    gone = speed_lines(300, 690, 4, 220, 34, LINE) + path("M590 840 C600 800 620 780 640 778", width=LINE)
    picture("st2_1_l_z_nezu_anm_03", box, gone, still)
    s = 3.4
    bx, by = 320 - 50 * s, 868 - 88 * s
    box = L_Z_BEAKER_BOX
    picture("st2_1_l_z_beaker", box, obj(beaker, bx, by, s), still)
    picture("st2_1_l_z_ice", box, obj(beaker, bx, by, s, content="ice"), still)
    # The match lit beside the beaker, the ice still whole in it (the ice's own picture goes as this shows);
    # the melting frames cover the beaker only, so the flame stays.
    bx0, by0, bw0, bh0 = box
    picture("st2_1_l_z_ice_anm_01", (bx0, by0, 620 - bx0, bh0 + 14), obj(beaker, bx, by, s, content="ice") + obj(lit_match, 412, 706, 1.9), still)
    frames = [("melt", 0.15), ("melt", 0.35), ("melt", 0.6), ("melt", 1.0), ("warm", 0), ("hot", 0), ("boil", 0), ("steam", 0)]
    for i, (content, level) in enumerate(frames, start=2):
        extra = ""
        if content in ("hot", "boil", "steam"):
            extra = puff(bx + 40 * s, by + 8 * s, 8) + (puff(bx + 60 * s, by + 6 * s, 8) if content != "hot" else "")
        if content == "boil":
            extra += circle(bx + 44 * s, by + 54 * s, 6, HIGHLIGHT, stroke=None)
        picture(f"st2_1_l_z_ice_anm_{i:02d}", box, obj(beaker, bx, by, s, content=content, level=level) + extra, still)
    picture("st2_1_l_z_liq", box, obj(beaker, bx, by, s, content="steam"), still)
    picture("st2_1_l_z_liq_anm_01", (296, 190, 320, 440), tongs_gripping(334, 596, 260))
    box2 = (90, 140, 540, 750)
    lifted = obj(beaker, bx, by - 220, s, content="steam") + tongs_gripping(334, 596 - 220, 260)
    lifted += ellipse(320, 872, 120, 16, SHADOW, stroke=None, opacity=SHADOW_OPACITY)
    picture("st2_1_l_z_liq_anm_02", box2, lifted, still)
    for n in range(1, 6):
        spot(f"透明_st2_1_l_z_{n}", (104, 540, 432, 344))


def tongs_gripping(tip_x, tip_y, length):
    """The tongs from the upper right, their tips on the beaker's rim at (tip_x, tip_y)."""
    a = math.radians(35)
    ex, ey = tip_x + length * math.sin(a), tip_y - length * math.cos(a)
    b = ""
    for dx in (-14, 14):
        d = f"M{fmt(round(ex, 1))} {fmt(round(ey, 1))} L{fmt(tip_x + dx)} {fmt(tip_y)}"
        b += path(d, stroke=INK, width=22) + path(d, stroke=METAL, width=13)
    b += circle(round(ex, 1), round(ey, 1), 16, STEEL)
    return b


def up_plate():
    still = close_up() + table(-20, 780, 680, 1400, top=40, front=60) + plate(320, 800, 230, 46)
    view("up_st2_1_plate", still)
    picture("st2_1_plate_cheese", (226, 682, 190, 134), cheese_wedge(232, 690, 2.2))
    box = (24, 470, 596, 412)
    eating = mouse(160, 808, 2.0, "right", "eat")
    picture("st2_1_plate_anm_01", box, eating, still)
    left = plate(320, 800, 230, 46) + "".join(circle(x, y, 5, CHEESE, width=LINE_FINE) for x, y in ((280, 790), (330, 806), (360, 786)))
    left += speed_lines(40, 700, 3, 120, 30, LINE)
    picture("st2_1_plate_anm_02", box, left, still)
    spot("透明_st2_1_plate_1", (70, 680, 500, 200))


def up_r():
    geo = (110, 320, 420, 740)

    still = close_up() + close_floor(1060) + device(*geo, "open")
    view("up_st2_1_r", still)
    body, (kx, ky, kw, kh) = key_on_shelf(*geo)
    picture("st2_1_r_key", (kx - 6, ky - 6, kw + 12, kh + 12), body)
    hatch_box = device_hatch_box(*geo)
    picture("st2_1_r_close", hatch_box, device(*geo, "shut"), still)
    rattle = device(*geo, "rattle")
    rattle += speed_lines(130, 640, 2, 40, 20) + speed_lines(470, 900, 2, 40, 20) + puff(200, 700, 10) + puff(440, 700, 10)
    picture("st2_1_r_anm", hatch_box, rattle, still)
    spot("透明_st2_1_r_1", (190, 230, 260, 110))
    spot("透明_st2_1_r_2", device_opening(*geo))


def up_tt():
    still = close_up()
    still += shaded_box(40, 720, 560, 420, METAL, METAL_SHADE, rx=20)
    still += path("M120 560 L520 560 L370 760 L270 760 Z", fill=BRASS)
    still += shade("M520 560 L370 760 L330 760 L450 560 Z")
    still += ellipse(320, 560, 200, 50, BRASS) + ellipse(320, 566, 160, 36, WOOD_DARK) + ellipse(320, 574, 80, 16, INK_SOFT, stroke=None)
    still += circle(352, 574, 5, LAMP_ON, stroke=None) + circle(340, 578, 3, HIGHLIGHT, stroke=None)
    still += rect(240, 760, 160, 30, STEEL, rx=6)
    view("up_st2_1_tt", still)
    tilted = f'<g transform="rotate(-40 460 330)">' + obj(beaker, 380, 230, 1.8, content="steam") + "</g>"
    tilted += tongs_gripping(470, 250, 160)
    picture("st2_1_tt_anm_01", (270, 130, 350, 320), tilted)
    stream = path("M372 300 C360 360 330 420 324 560", stroke=INK, width=30) + path("M372 300 C360 360 330 420 324 560", stroke=HOT, width=20)
    stream += puff(260, 520, 12) + puff(390, 510, 12) + puff(320, 470, 10)
    picture("st2_1_tt_anm_02", (230, 290, 180, 290), stream)
    click = star(320, 900, 70, 34, 8, LAMP_ON) + star(320, 900, 30, 14, 8, HIGHLIGHT, width=LINE_FINE)
    for dx in (-1, 1):
        click += line(320 + dx * 110, 860, 320 + dx * 150, 830) + line(320 + dx * 110, 940, 320 + dx * 150, 970)
    picture("st2_1_tt_anm_03", (150, 816, 340, 170), click)
    spot("透明_st2_1_tt_1", (100, 480, 440, 330))


# ==== wall 2: notice board, box, cabinet, balloon, door ====================================
W2 = {"board": (30, 150, 260, 230), "box": (85, 520, 150, 80), "cabinet": (40, 600, 240, 260)}
BALLOON = (360, 210, 46)


def pin_on_board(bx, by, bw, bh):
    s = bw * 0.13
    return obj(pin, bx + bw * 0.7, by + bh * 0.12, s / 100 * 1.4)


def wall2_still():
    b = room()
    b += cork_board(*W2["board"])
    b += cabinet(*W2["cabinet"], shut=False)
    b += wood_box(*W2["box"], "shut")
    b += door(440, 380, 170, 480)
    return b


def oiler_in(cx, bottom, s):
    return obj(oiler, cx - 50 * s, bottom - 92 * s, s)


def wall2():
    still = wall2_still()
    view("bg_st02_2", still)
    picture("obj_st02_2_pin", pin_box(W2["board"]), pin_on_board(*W2["board"]))
    x, y, w, hh = W2["cabinet"]
    picture("obj_st02_2_oiler", (x + w * 0.3, y + 40, w * 0.4, hh * 0.45), oiler_in(x + w / 2, y + hh * 0.06 + hh * 0.8 * 0.58 + 2, 0.9))
    picture("obj_st02_2_cabinet_close", (x - w * 0.1 - 4, y - 8, w * 1.2 + 8, hh + 16), cabinet(x, y, w, hh) + wood_box(*W2["box"], "shut"), room())
    bx, by, bw, bh = W2["box"]
    picture("obj_st02_2_box_open", (bx - 6, by - bh * 0.6, bw + 12, bh * 1.6 + 4), wood_box(bx, by, bw, bh, "open"), room() + cork_board(*W2["board"]))
    cx, cy, r = BALLOON
    picture("obj_st02_2_bln", (cx - 54, cy - r * 1.2 - 6, 108, r * 3.9 + 12), balloon(*BALLOON))
    picture("obj_st02_2_match", (296, 878, 84, 50), obj(matchbox, 296, 866, 0.8))
    spot("透明_bg_st02_2_1", (20, 140, 290, 725))
    spot("透明_bg_st02_2_2", (cx - 64, cy - r * 1.2 - 16, 128, r * 3.9 + 32))
    spot("透明_bg_st02_2_3", (250, 866, 180, 84))
    spot("透明_bg_st02_2_4", (420, 360, 210, 505))


def pin_box(board):
    bx, by, bw, bh = board
    s = bw * 0.13 / 100 * 1.4
    return (bx + bw * 0.7 + 16 * s, by + bh * 0.12 + 14 * s, 76 * s, 80 * s)


def zoom2(r):
    """Wall 2's left corner, as the close-up of board, box and cabinet draws it."""
    x, y, w, hh = r
    return (320 + (x - 160) * 1.3, 150 + (y - 140) * 1.3, w * 1.3, hh * 1.3)


def up_2_l():
    board, box, cab = zoom2(W2["board"]), zoom2(W2["box"]), zoom2(W2["cabinet"])
    floor_y = 150 + (FLOOR_Y - 140) * 1.3

    def shell():
        return close_up() + close_floor(floor_y)
    still = shell() + cork_board(*board) + cabinet(*cab, shut=False) + wood_box(*box, "shut")
    view("up_st2_2_l", still)
    picture("st2_2_l_pin", pin_box(board), pin_on_board(*board))
    x, y, w, hh = cab
    picture("st2_2_l_oiler", (x + w * 0.3, y + 40, w * 0.4, hh * 0.45), oiler_in(x + w / 2, y + hh * 0.06 + hh * 0.8 * 0.58 + 2, 1.2))
    picture("st2_2_l_cabinet_close", (x - w * 0.1 - 4, y - 8, w * 1.2 + 8, hh + 16), cabinet(*cab) + wood_box(*box, "shut"), shell())
    bx, by, bw, bh = box
    picture("st2_2_l_box_open", (bx - 6, by - bh * 0.6, bw + 12, bh * 1.6 + 4), wood_box(*box, "open"), shell() + cork_board(*board))
    spot("透明_st2_2_l_1", (board[0] - 10, board[1] - 10, board[2] + 20, board[3] + 20))
    spot("透明_st2_2_l_2", (bx - 10, by - 40, bw + 20, bh + 50))
    spot("透明_st2_2_l_3", (x - 10, y + 14, w + 20, hh - 10))


def up_keiji():
    board = (40, 200, 560, 600)
    still = close_up() + cork_board(*board)
    view("up_st2_2_keiji", still)
    picture("st2_2_keiji_pin", pin_box(board), pin_on_board(*board))
    bx, by, bw, bh = pin_box(board)
    spot("透明_st2_2_keiji", (bx - 40, by - 40, bw + 80, bh + 80))


def up_box():
    geo = (100, 520, 440, 330)
    top = 0.45
    still = close_up() + close_floor(1000) + wood_box(*geo, "open", top)
    view("up_st2_2_box", still)
    picture("st2_2_box_pench", (170, 530, 300, 140), f'<g transform="rotate(-80 320 600)">' + obj(pench, 250, 530, 1.4) + "</g>")
    shut_box = (90, 330, 460, 560)
    shut_still = close_up() + close_floor(1000)
    picture("st2_2_box_close", shut_box, wood_box(*geo, "shut", top), shut_still)
    picture("st2_2_box_anm_01", (300, 462, 200, 170), oil_drop())
    clasp_box = (270, 610, 100, 190)
    picture("st2_2_box_anm_02", clasp_box, wood_box(*geo, "unclasped", top), shut_still)
    picture("st2_2_box_anm_03", (90, 420, 460, 400), wood_box(*geo, "ajar", top) + speed_lines(470, 450, 2, 50, 24), shut_still)
    spot("透明_st2_2_box_1", (250, 610, 140, 190))
    spot("透明_st2_2_box_2", (96, 340, 448, 520))


def oil_drop():
    b = f'<g transform="rotate(-30 440 520)">' + obj(oiler, 360, 440, 1.5) + "</g>"
    return b + path("M320 596 c-9 13 -9 22 0 22 c9 0 9 -9 0 -22 Z", fill=BRASS, width=LINE_FINE + 1)


def up_cabinet():
    geo = (120, 300, 400, 560)
    still = close_up() + close_floor(880) + cabinet(*geo, shut=False)
    view("up_st2_2_cabinet", still)
    x, y, w, hh = geo
    shelf_top = y + hh * 0.06 + hh * 0.8 * 0.58
    picture("st2_2_cabinet_oiler", (220, 430, 200, 220), oiler_in(320, shelf_top + 2, 2.0))
    picture("st2_2_cabinet_close", (x - w * 0.1 - 6, y - 10, w * 1.2 + 12, hh + 20), cabinet(*geo), close_up() + close_floor(880))
    spot("透明_st2_2_cabinet_1", (x, y, w, hh))
    spot("透明_st2_2_cabinet_2", (210, 420, 220, 240))


def up_bln():
    cx, cy, r = 320, 300, 130
    floor_y = 980

    def shell():
        return close_up() + rect(0, 0, 640, 140, WALL_SHADE, stroke=None) + rect(0, 120, 640, 24, PAPER_SHADE, stroke=None) + line(0, 144, 640, 144) + close_floor(floor_y)
    still = shell() + balloon(cx, cy, r)
    view("up_st2_2_bln", still)
    stick_up = standing_stick(306, 500, 28, 1100)
    stick_up += line(320, 500, 320, 470, stroke=STEEL, width=6) + circle(320, 500, 14, RED)
    picture("st2_2_bln_anm_01", (290, 456, 60, 640), stick_up)
    poke = path(f"M300 {cy + r * 1.2 - 6} q20 20 40 0", width=LINE) + "".join(line(320 + dx, cy + r * 1.2 + 14, 320 + dx * 2.2, cy + r * 1.2 + 34, width=LINE_FINE + 1) for dx in (-26, 26))
    picture("st2_2_bln_anm_02", (250, cy + r * 1.2 - 20, 140, 60), poke)
    burst = star(cx, cy, 190, 110, 12, LAMP_ON, turn=0.1) + star(cx, cy, 110, 60, 12, HIGHLIGHT, width=LINE_FINE + 1, turn=0.3)
    picture("st2_2_bln_anm_03", (120, 100, 400, 400), burst)
    after = shreds(cx, cy, r) + standing_stick(306, 620, 28, 1100) + line(320, 620, 320, 590, stroke=STEEL, width=6) + circle(320, 620, 14, RED)
    after += obj(matchbox, 150, 480, 1.0) + "".join(line(175 + i * 30, 440, 175 + i * 30, 490, stroke=INK_SOFT, width=LINE) for i in range(3))
    picture("st2_2_bln_anm_04", (100, 146, 440, 954), after, shell())
    fallen = obj(matchbox, 130, floor_y - 70, 1.1) + "".join(line(150 + i * 34, floor_y - 150, 150 + i * 34, floor_y - 100, stroke=INK_SOFT, width=LINE) for i in range(3))
    picture("st2_2_bln_anm_05", (120, floor_y - 160, 130, 130), fallen)
    spot("透明_st2_2_bln_1", (170, 120, 300, 380))


def up_floor():
    still = close_up() + close_floor(520)
    view("up_st2_2_floor", still)
    picture("st2_2_floor_match", (220, 620, 200, 130), obj(matchbox, 220, 590, 2.0))
    spot("透明_st2_2_floor_match", (180, 590, 280, 190))


def up_door():
    geo = (160, 260, 320, 720)
    still = close_up() + close_floor(980) + doorway(*geo)
    view("up_st2_2_door", still)
    x, y, w, hh = geo
    picture("st2_2_door_close", (x - w * 0.08, y - w * 0.08, w * 1.16, hh + w * 0.08 + 2), door(*geo))
    spot("透明_st2_2_door", (x - 10, y - 10, w + 20, hh + 20))
    spot("透明_st2_2_door_2", (x - 10, y - 10, w + 20, hh + 20))


def up_keyhole():
    still = close_up() + rect(0, 0, 640, 1100, WOOD, stroke=None) + rect(40, 140, 560, 900, WOOD, width=LINE, rx=8)
    still += shaded_box(200, 300, 240, 560, BRASS, rx=40)
    for cy in (350, 810):
        still += circle(320, cy, 12, STEEL, width=LINE_FINE + 1)
    still += keyhole_shape(320, 560, 40)
    view("up_st2_2_keyhole", still)
    s = 2.4
    inserted = group("key", key(LINE / s), f"translate(320 600) rotate(90) scale({s}) translate(-90 -50)")
    picture("st2_2_keyhole_anm_01", (260, 390, 120, 226), inserted)
    turned = group("key", key(LINE / s), f"translate(320 600) scale({s}) translate(-90 -50)")
    turned += star(470, 470, 46, 22, 8, LAMP_ON)
    picture("st2_2_keyhole_anm_02", (100, 380, 440, 280), turned, still)
    spot("透明_st2_2_keyhole", (180, 280, 280, 600))


# ==== wall 3: clock, lockers, fridge ========================================================
W3_LOCKERS = (30, 400, 300, 460, 8)
W3_FRIDGE = (390, 280, 214, 580)
W3_CLOCK = (160, 226, 78)


def wall3_shell():
    return room() + fridge(*W3_FRIDGE)


def locker_boxes(x, y, w, hh, gap):
    lw = (w - gap) / 2
    dw = lw * 0.1
    left = (x - dw - 6, y - 12, lw + dw + 6 + gap / 2, hh + 20)
    right = (x + lw + gap / 2, y - 12, lw + dw + 6 + gap / 2, hh + 20)
    return left, right


def wall3():
    x, y, w, hh, gap = W3_LOCKERS
    still = wall3_shell() + locker_pair(x, y, w, hh, gap)
    view("bg_st02_3", still)
    lw = (w - gap) / 2
    picture("obj_st02_3_tong", (196, 236, 90, 90), f'<g transform="rotate(-45 212 250)">' + obj(tong, 212 - 45 * 0.9, 250 - 5 * 0.9, 0.9) + "</g>")
    cx, cy, r = W3_CLOCK
    picture("bg_st02_3_clock", (cx - r - 6, cy - r - 6, 2 * r + 14, 2 * r + 16), wall_clock(cx, cy, r))
    shelf_y = y + hh * 0.04 + hh * 0.9 * 0.36
    picture("obj_st02_3_glue", (x + lw / 2 - 26, shelf_y - 56, 52, 58), obj(glue, x + lw / 2 - 28, shelf_y - 54, 0.58))
    picture("obj_st02_3_beaker", (x + lw + gap + lw / 2 - 36, shelf_y - 66, 72, 68), obj(beaker, x + lw + gap + lw / 2 - 42, shelf_y - 68, 0.84))
    lbox, rbox = locker_boxes(x, y, w, hh, gap)
    picture("obj_st02_3_locker_l", lbox, locker(x, y, lw, hh, "shut", "left"), wall3_shell())
    picture("obj_st02_3_locker_r", rbox, locker(x + lw + gap, y, lw, hh, "shut", "right"), wall3_shell())
    picture("obj_st02_3_wire", (x - 6, 570, w + 12, 70), wire(x + lw * 0.7, 580, w - lw * 1.4, 50))
    spot("透明_bg_st01_2_1", (70, 136, 200, 210))
    spot("透明_bg_st01_2_2", (10, 380, 340, 480))
    spot("透明_bg_st01_2_3", (380, 270, 234, 595))


def up_clock():
    still = close_up()
    view("up_st2_3_clock", still)
    picture("st2_3_clock_tong", (420, 530, 220, 280), f'<g transform="rotate(-45 440 560)">' + obj(tong, 440 - 50 * 3.0, 560 - 5 * 3.0, 3.0) + "</g>")
    picture("up_st2_3_clock_face", (84, 214, 432, 436), wall_clock(300, 430, 210))
    spot("透明_st2_3_clock", (440, 580, 200, 250))


LOCKER_UP = (70, 220, 500, 780, 20)


def up_locker():
    x, y, w, hh, gap = LOCKER_UP
    shell = close_up() + close_floor(y + hh)
    still = shell + locker_pair(x, y, w, hh, gap)
    view("up_st2_3_locker", still)
    lw = (w - gap) / 2
    shelf_y = y + hh * 0.04 + hh * 0.9 * 0.36
    glue_box = (x + lw / 2 - 60, shelf_y - 120, 120, 124)
    beaker_box = (x + lw + gap + lw / 2 - 70, shelf_y - 136, 140, 140)
    picture("st2_3_locker_glue", glue_box, obj(glue, x + lw / 2 - 62, shelf_y - 116, 1.26))
    picture("st2_3_locker_beaker", beaker_box, obj(beaker, x + lw + gap + lw / 2 - 88, shelf_y - 158, 1.76))
    lbox, rbox = locker_boxes(x, y, w, hh, gap)
    picture("st2_3_locker_close_l", lbox, locker(x, y, lw, hh, "shut", "left"), shell)
    picture("st2_3_locker_close_r", rbox, locker(x + lw + gap, y, lw, hh, "shut", "right"), shell)
    both = (lbox[0], lbox[1], rbox[0] + rbox[2] - lbox[0], lbox[3])
    picture("st2_3_locker_wire", both, locker_pair(x, y, w, hh, gap, "shut", "shut") + wire(x + lw * 0.7, 520, w - lw * 1.4, 70), shell)
    spot("透明_st2_3_locker_1", (x, y, w, hh))
    spot("透明_st2_3_locker_2", (x, y, lw, hh))
    spot("透明_st2_3_locker_3", (x + lw + gap, y, lw, hh))
    spot("透明_st2_3_locker_2a", (glue_box[0] - 20, glue_box[1] - 20, glue_box[2] + 40, glue_box[3] + 40))
    spot("透明_st2_3_locker_3a", (beaker_box[0] - 20, beaker_box[1] - 20, beaker_box[2] + 40, beaker_box[3] + 40))


def up_wire():
    def doors():
        b = close_up()
        for x in (20, 330):
            b += shaded_box(x, 160, 290, 900, METAL, STEEL, rx=6)
            for i in range(4):
                b += rect(x + 70, 200 + i * 36, 150, 14, STEEL, stroke=None, rx=4)
        b += rect(240, 480, 40, 160, STEEL, rx=8) + rect(360, 480, 40, 160, STEEL, rx=8)
        return b
    still = doors() + wire(180, 520, 280, 100)
    view("up_st2_3_wire", still)
    picture("st2_3_wire_anm_01", (210, 380, 220, 220), pliers_down(open_=True))
    box = (150, 370, 340, 360)
    picture("st2_3_wire_anm_02", box, wire(180, 520, 280, 100) + pliers_down(open_=False) + star(320, 560, 60, 30, 8, "none", width=LINE_FINE + 1), doors())
    picture("st2_3_wire_anm_03", box, wire(180, 520, 280, 100, cut=True) + pliers_down(open_=False, lifted=True) + star(320, 560, 90, 40, 10, LAMP_ON), doors())
    picture("st2_3_wire_anm_04", (100, 280, 440, 500), wire(180, 520, 280, 100, cut=True), doors())
    spot("透明_st2_3_wire_1", (100, 460, 440, 220))


def pliers_down(open_=True, lifted=False):
    """The pliers from above, their jaws on the wire's knot."""
    dy = -40 if lifted else 0
    return group("pliers", pench(LINE / 2.0, open_), f"translate(420 {590 + dy}) rotate(180) scale(2)")


def up_fridge():
    geo = (120, 170, 400, 900)
    still = close_up() + close_floor(1070) + fridge(*geo)
    view("up_st2_3_fridge", still)
    spot("透明_st2_3_fridge_1", (120, 170, 400, 290))
    spot("透明_st2_3_fridge_2", (120, 474, 400, 590))


def up_fridge_h():
    still = close_up() + shaded_box(40, 180, 560, 760, PAPER, METAL_SHADE, rx=20)
    still += rect(80, 220, 480, 680, GLASS, rx=10)
    still += rect(80, 720, 480, 20, GLASS, width=LINE_FINE + 1)
    for cx, cy, r in ((150, 300, 30), (480, 280, 24), (500, 640, 30), (140, 620, 22)):
        still += frost(cx, cy, r, width=LINE)
    view("up_st2_3_fridge_h", still)
    tray = rect(190, 640, 260, 60, METAL_SHADE, rx=8) + ice_cube(205, 560, 76) + ice_cube(290, 570, 70) + ice_cube(365, 556, 76)
    picture("st2_3_fridge_h_ice", (180, 546, 280, 160), tray)
    spot("透明_st2_3_fridge_h_ice", (160, 520, 320, 210))


def up_fridge_l():
    still = close_up() + shaded_box(40, 180, 560, 820, PAPER, METAL_SHADE, rx=20)
    still += rect(80, 220, 480, 740, GLASS, rx=10)
    still += rect(80, 560, 480, 18, GLASS, width=LINE_FINE + 1)
    still += rect(80, 860, 480, 18, GLASS, width=LINE_FINE + 1)
    still += fridge_case(180, 690, 280, 170, frozen=False)
    view("up_st2_3_fridge_l", still)
    picture("st2_3_fridge_l_ice", (150, 656, 340, 208), ice_crust(180, 690, 280, 170))
    spot("透明_st2_3_fridge_l", (150, 640, 340, 240))
    spot("透明_st2_3_fridge_l2", (150, 640, 340, 240))


def up_fridge_l_z():
    geo = (110, 480, 420, 300)
    shell = close_up() + rect(40, 780, 560, 30, GLASS, width=LINE_FINE + 1)
    still = shell + fridge_case(*geo, frozen=True)
    view("up_st2_3_fridge_l_z", still)
    picture("st2_3_fridge_l_z_anm_01", (440, 400, 190, 180), obj(lit_match, 420, 380, 2.0))
    thawed = fridge_case(*geo, frozen=False) + "".join(path(f"M{x} 800 l-8 16 a9 9 0 1 0 16 0 Z", fill=ICE, width=LINE_FINE + 1) for x in (180, 300, 450))
    thawed += ellipse(320, 800, 240, 14, ICE, width=LINE_FINE, opacity=0.8)
    picture("st2_3_fridge_l_z_anm_02", (60, 420, 520, 420), thawed, shell)
    spot("透明_st2_3_fridge_l_z", (80, 420, 480, 400))


def up_fridge_l_box():
    geo = (110, 520, 420, 280)
    shell = close_up() + rect(40, 800, 560, 30, GLASS, width=LINE_FINE + 1)
    x, y, w, hh = geo
    still = shell + rect(x - 4, y - 150, w + 8, 160, GREEN, rx=8) + fridge_case(*geo, frozen=False, lid=False)
    still += rect(x + 16, y + 8, w - 32, 130, GREEN_SHADE, width=LINE_FINE + 1, rx=4)   # looking in from above
    view("up_st2_3_fridge_l_box", still)
    picture("st2_3_fridge_l_box_cheese", (236, 528, 168, 120), cheese_wedge(242, 534, 2.0))
    picture("st2_3_fridge_l_box_anm", (x - 10, y - 160, w + 20, hh + 170), fridge_case(*geo, frozen=False), shell)
    spot("透明_st2_3_fridge_l_box", (200, 500, 240, 170))


# ==== the items' close-ups =================================================================
ITEM_SPOT = (120, 300, 400, 400)


def write_all():
    write_items()
    start_screen()
    wall1(); up_bb(); up_l(); up_l_z(); up_plate(); up_r(); up_tt()
    wall2(); up_2_l(); up_keiji(); up_box(); up_cabinet(); up_bln(); up_floor(); up_door(); up_keyhole()
    wall3(); up_clock(); up_locker(); up_wire(); up_fridge(); up_fridge_h(); up_fridge_l(); up_fridge_l_z(); up_fridge_l_box()
    for n in ("pin", "take", "take_glue"):
        spot(f"透明_z_itm_{n}", ITEM_SPOT)


def scene_pos(box):
    x, y, w, hh = box
    r = lambda v: int(round(v))
    return f"pos={r(x + w / 2 - 320)},{r(692 - (y + hh / 2))} size={r(w)},{r(hh)}"


if __name__ == "__main__":
    write_all()
    if "--layout" in sys.argv:
        for name, box in LAYOUT.items():
            if box != (0, 0, VIEW_W, VIEW_H):
                print(name, scene_pos(box))
    else:
        for p, text in PICTURES.items():
            h.write(ROOT / f"{p}.svg", text)
