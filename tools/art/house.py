"""The house style in code: the palette, the outline, and the shapes every
stage shares (the mouse, a room's wall and floor, an item's plate), as SVG
text. Stage scripts import it so that pictures drawn apart look alike:

    import sys; sys.path.insert(0, "tools/art")
    from house import *
    write("content/Images/Stage/11_bg/bg_st11_1.svg", svg(640, 1384, room() + mouse(320, 800)))

Every length is in reference-layout units (the element's own size); see
docs/art.md for the rules the functions follow.
"""
from pathlib import Path

# ---- the palette (docs/art.md lists the same) -----------------------------------------------
INK = "#3b3340"          # every outline, text ink on drawings
INK_SOFT = "#6b6070"     # inner lines, seams
SHADOW = "#3b3340"       # cast shadows, at SHADOW_OPACITY
SHADOW_OPACITY = 0.18
WALL = "#efe6d6"
WALL_SHADE = "#e2d5bf"
SKIRTING = "#9c7a58"
FLOOR = "#c29d72"
FLOOR_SHADE = "#a98259"
WOOD = "#c8996a"
WOOD_SHADE = "#a9784d"
WOOD_DARK = "#7c5638"
METAL = "#dbe3e8"
METAL_SHADE = "#aebbc4"
STEEL = "#7f8e99"
GLASS = "#bfe4f2"
PAPER = "#fffaf0"
PAPER_SHADE = "#ece3d2"
HIGHLIGHT = "#ffffff"
RED = "#e0534a"
RED_SHADE = "#b93d36"
YELLOW = "#f2c14e"
YELLOW_SHADE = "#d39f2c"
BLUE = "#4f8fc9"
BLUE_SHADE = "#3a6f9f"
GREEN = "#6dbb72"
GREEN_SHADE = "#4f9455"
ORANGE = "#f08a3c"
PINK = "#f3a6b8"
LAMP_OFF = "#8d8a86"
LAMP_ON = "#ffe27a"
MOUSE = "#c9c1c7"
MOUSE_SHADE = "#a89fa7"
MOUSE_BELLY = "#f1ecee"
MOUSE_PINK = "#f0a0b4"
CHEESE = "#f6c945"
CHEESE_SHADE = "#dfa92c"
UI_PANEL = "#fff7ea"
UI_BUTTON = "#f2a541"
UI_BUTTON_SHADE = "#d0832a"
UI_SECOND = "#6fa8dc"
UI_SECOND_SHADE = "#4f86b8"
UI_OFF = "#cfc8bd"

# ---- the outline ----------------------------------------------------------------------------
LINE = 4        # the one outline weight of rooms, close-ups and screens (units on screen)
LINE_FINE = 2   # inner details: seams, hinges, whiskers

# ---- the room -------------------------------------------------------------------------------
# A room view is 640 x 1384 units; the footer covers the lowest 292, so what
# the player sees of a room is y 0..1092. Every room has its floor line at
# FLOOR_Y, its skirting above it, the eye at EYE_Y (furniture seen from the
# front, tops of tables just visible).
VIEW_W, VIEW_H = 640, 1384
FOOTER_Y = 1092
FLOOR_Y = 860
EYE_Y = 560


def fmt(v):
    return f"{v:.4f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def attrs(**kw):
    # A shape's opacity is written as its fill's and stroke's: librsvg draws
    # an element's `opacity` through a layer as large as the whole picture.
    if kw.get("opacity") is not None:
        o = kw.pop("opacity")
        kw["fill_opacity"] = o
        if kw.get("stroke") not in (None, "none"):
            kw["stroke_opacity"] = o
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"')
    return " ".join(out)


def svg(width, height, body, background=None):
    """A whole picture whose view box is its element's size."""
    bg = f'<rect width="{width}" height="{height}" fill="{background}"/>' if background else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" '
            f'width="{width}" height="{height}">\n{bg}{body}</svg>\n')


def group(name, body, transform=None):
    t = f' transform="{transform}"' if transform else ""
    return f'<g id="{name}"{t}>\n{body}</g>\n'


def rect(x, y, w, h, fill, stroke=INK, width=LINE, rx=0, opacity=None):
    return f'<rect {attrs(x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, stroke=stroke if stroke else "none", stroke_width=width if stroke else None, stroke_linejoin="round", opacity=opacity)}/>\n'


def circle(cx, cy, r, fill, stroke=INK, width=LINE, opacity=None):
    return f'<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke if stroke else "none", stroke_width=width if stroke else None, opacity=opacity)}/>\n'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, width=LINE, opacity=None):
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke if stroke else "none", stroke_width=width if stroke else None, opacity=opacity)}/>\n'


def path(d, fill="none", stroke=INK, width=LINE, opacity=None):
    return f'<path {attrs(d=d, fill=fill, stroke=stroke if stroke else "none", stroke_width=width if stroke else None, stroke_linecap="round", stroke_linejoin="round", opacity=opacity)}/>\n'


def line(x1, y1, x2, y2, stroke=INK, width=LINE):
    return path(f"M{fmt(x1)} {fmt(y1)}L{fmt(x2)} {fmt(y2)}", stroke=stroke, width=width)


def shadow(cx, cy, rx, ry):
    """The soft shadow an object casts on the floor or a shelf (light from the upper left)."""
    return ellipse(cx + rx * 0.08, cy, rx, ry, SHADOW, stroke=None, opacity=SHADOW_OPACITY)


def shaded_box(x, y, w, h, fill, shade, rx=6, width=LINE):
    """A box lit from the upper left: its right and lower edge in the shade colour."""
    s = max(6, min(w, h) * 0.12)
    return (rect(x, y, w, h, shade, rx=rx, width=width)
            + rect(x + width / 2, y + width / 2, w - s - width / 2, h - s - width / 2, fill, stroke=None, rx=max(0, rx - 2))
            + rect(x, y, w, h, "none", rx=rx, width=width))


# ---- the room's shell -----------------------------------------------------------------------
def room(wall=WALL, wall_shade=WALL_SHADE, floor=FLOOR, floor_shade=FLOOR_SHADE):
    """The wall, the skirting and the floor of a room view (640 x 1384)."""
    body = rect(0, 0, VIEW_W, FLOOR_Y, wall, stroke=None)
    body += rect(0, 0, VIEW_W, 40, wall_shade, stroke=None)                 # the ceiling's shade
    body += rect(0, FLOOR_Y - 24, VIEW_W, 24, SKIRTING, stroke=None)
    body += line(0, FLOOR_Y - 24, VIEW_W, FLOOR_Y - 24, width=LINE_FINE)
    body += rect(0, FLOOR_Y, VIEW_W, VIEW_H - FLOOR_Y, floor, stroke=None)
    for i in range(1, 6):                                                    # floor boards, to the eye
        y = FLOOR_Y + i * i * 9
        body += line(0, y, VIEW_W, y, stroke=floor_shade, width=LINE_FINE)
    body += line(0, FLOOR_Y, VIEW_W, FLOOR_Y)
    return group("room", body)


def close_up(width=640, height=1092, back=WALL_SHADE):
    """The back of a close-up: a plain field a shade darker than the wall."""
    return group("backdrop", rect(0, 0, width, height, back, stroke=None))


# ---- the mouse ------------------------------------------------------------------------------
def mouse(x, y, size=1.0, facing="right", pose="sit"):
    """The game's mouse, sitting, its feet on (x, y); 150 x 120 units at size 1.

    pose: "sit" (waiting), "eat" (holding cheese), "happy" (eyes shut, smiling).
    facing: "right" or "left".
    """
    parts = []
    parts.append(shadow(75, 118, 56, 8))
    parts.append(path("M28 96 C-6 100 -4 64 16 58", width=LINE))                          # tail
    parts.append(ellipse(62, 80, 44, 36, MOUSE))                                           # body
    parts.append(ellipse(70, 90, 24, 22, MOUSE_BELLY, stroke=None))
    parts.append(path("M30 102 C40 114 84 116 102 100", stroke=MOUSE_SHADE, width=LINE_FINE * 2))  # body shade
    parts.append(ellipse(46, 114, 14, 7, MOUSE_PINK))                                      # back foot
    parts.append(ellipse(88, 115, 12, 6, MOUSE_PINK))                                      # front foot
    parts.append(circle(78, 16, 17, MOUSE) + circle(78, 17, 9, MOUSE_PINK, stroke=None))    # back ear
    parts.append(ellipse(100, 48, 30, 27, MOUSE))                                          # head
    parts.append(circle(116, 16, 16, MOUSE) + circle(116, 17, 8, MOUSE_PINK, stroke=None))  # front ear
    parts.append(path("M120 56 C128 56 132 52 131 47", fill=MOUSE, stroke=None))          # snout
    parts.append(circle(131, 50, 5, MOUSE_PINK, width=LINE_FINE))                           # nose
    if pose == "happy":
        parts.append(path("M104 40 Q110 34 116 40", width=LINE_FINE + 1))
    else:
        parts.append(circle(110, 40, 5, INK, stroke=None) + circle(111.5, 38.5, 1.6, HIGHLIGHT, stroke=None))
    parts.append(path("M112 60 Q117 64 122 60", width=LINE_FINE))                          # mouth
    parts.append(ellipse(94, 56, 6, 4, MOUSE_PINK, stroke=None, opacity=0.7))              # cheek
    for dy in (-4, 3):                                                                      # whiskers
        parts.append(line(128, 56 + dy, 148, 52 + dy * 2.2, stroke=INK_SOFT, width=LINE_FINE))
    if pose == "eat":
        parts.append(cheese_wedge(96, 70, 0.55))
        parts.append(ellipse(104, 88, 9, 7, MOUSE))                                        # paws over it
    else:
        parts.append(ellipse(98, 92, 8, 6, MOUSE, width=LINE_FINE + 1))
    body = "".join(parts)
    flip = f"translate({fmt(x)} {fmt(y)}) scale({fmt(-size if facing == 'left' else size)} {fmt(size)}) translate(-75 -120)"
    return group("mouse", body, flip)


def cheese_wedge(x, y, size=1.0):
    """A wedge of cheese, its top-left at (x, y); 80 x 56 units at size 1."""
    body = (path("M4 22 L58 4 L78 24 L78 52 L4 52 Z", fill=CHEESE_SHADE)
            + path("M4 22 L58 4 L78 24 Z", fill=CHEESE)
            + path("M4 22 L78 24 L78 52 L4 52 Z", fill=CHEESE, stroke=None)
            + path("M4 22 L78 24", width=LINE_FINE)
            + circle(24, 38, 6, CHEESE_SHADE, stroke=None) + circle(52, 42, 4, CHEESE_SHADE, stroke=None)
            + circle(64, 33, 3, CHEESE_SHADE, stroke=None)
            + path("M4 22 L58 4 L78 24 L78 52 L4 52 Z"))
    return group("cheese", body, f"translate({fmt(x)} {fmt(y)}) scale({fmt(size)})")


# ---- items ----------------------------------------------------------------------------------
# An item's picture is one square source, 100 x 100 units, drawn in the item
# box's cell (68 units) and again in its close-up: a bold, simple silhouette
# filling about 80 of the 100 units, outlined at ITEM_LINE, on nothing (the
# cell and the close-up give the ground).
ITEM = 100
ITEM_LINE = 5


def item(body):
    return svg(ITEM, ITEM, body)


# ---- files ----------------------------------------------------------------------------------
def write(file, text):
    p = Path(file)
    p.parent.mkdir(parents=True, exist_ok=True)
    p.write_text(text)
