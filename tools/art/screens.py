"""The shared screens' pictures: buttons, panels, the footer and its item
cells, the hint buttons, the stage cards, the backdrops of boot, title,
stage select and the clear screens, the game's logo and its mice. Every
file goes under content/Images/Stage/ui/ (the hint buttons keep the names
the hint screen swaps between: btn_hint_N locked, btn_hint_N_free open).

    python3 tools/art/screens.py
    build/debug/tools/svg-preview/trelm-svg-preview content/Images/Stage/ui/app_icon.svg 192x192 content/server/web/icon.png

(the server's pages show the icon as a PNG file made from its source).
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import house as h

UI = Path(__file__).parents[2] / "content/Images/Stage/ui"

COLOURS = {  # a button's face and the shade band along its bottom
    "orange": (h.UI_BUTTON, h.UI_BUTTON_SHADE),
    "blue": (h.UI_SECOND, h.UI_SECOND_SHADE),
    "green": ("#8ccf94", h.GREEN_SHADE),
    "paper": (h.PAPER, h.PAPER_SHADE),
    "gold": ("#e3c77e", "#b99a4c"),
    "grey": (h.UI_OFF, "#a9a196"),
    "yellow": ("#ffd24d", "#d9a72a"),
}


def button(w, hgt, colour, icon=""):
    face, shade = COLOURS[colour]
    r = min(18, hgt / 2 - 2)
    m = h.LINE / 2
    body = h.rect(m, m, w - 2 * m, hgt - 2 * m, shade, rx=r)
    body += h.rect(m + 2, m + 2, w - 2 * m - 4, hgt - 2 * m - 10, face, stroke=None, rx=r - 2)
    body += h.rect(m + 10, m + 6, w - 2 * m - 20, 6, h.HIGHLIGHT, stroke=None, rx=3, opacity=0.45)
    body += icon
    body += h.rect(m, m, w - 2 * m, hgt - 2 * m, "none", rx=r)
    return h.svg(w, hgt, body)


def panel(w, hgt, face=h.UI_PANEL):
    m = h.LINE / 2
    body = h.rect(m + 6, m + 10, w - 2 * m - 6, hgt - 2 * m - 10, h.SHADOW, stroke=None, rx=24, opacity=0.35)
    body += h.rect(m, m, w - 2 * m - 6, hgt - 2 * m - 10, face, rx=24)
    body += h.rect(m + 14, m + 14, w - 2 * m - 34, hgt - 2 * m - 38, "none", stroke=h.PAPER_SHADE, width=3, rx=16)
    return h.svg(w, hgt, body)


# ---- icons for the footer's buttons (drawn at the left of a 144 x 64 button) ----------------
def icon_menu(x, y):
    return "".join(h.rect(x - 14, y - 11 + i * 9, 28, 5, h.INK, stroke=None, rx=2.5) for i in range(3))


def icon_bulb(x, y):
    return (h.circle(x, y - 4, 11, h.LAMP_ON, width=3) + h.rect(x - 6, y + 7, 12, 8, h.METAL, width=3, rx=2)
            + h.path(f"M{x-4} {y-4} Q{x} {y-10} {x+4} {y-4}", width=2))


def icon_back(x, y):
    return h.path(f"M{x+10} {y-12} L{x-6} {y} L{x+10} {y+12}", width=6)


def icon_bag(x, y):
    return (h.rect(x - 13, y - 7, 26, 20, h.PINK, width=3, rx=4)
            + h.path(f"M{x-7} {y-7} Q{x-7} {y-17} {x} {y-17} Q{x+7} {y-17} {x+7} {y-7}", width=3))


def icon_lock(x, y, size=1.0):
    s = size
    return (h.path(f"M{x-9*s} {y-2*s} L{x-9*s} {y-10*s} Q{x-9*s} {y-20*s} {x} {y-20*s} Q{x+9*s} {y-20*s} {x+9*s} {y-10*s} L{x+9*s} {y-2*s}",
                   width=4 * s)
            + h.rect(x - 14 * s, y - 3 * s, 28 * s, 22 * s, h.YELLOW, width=3 * s, rx=4 * s)
            + h.circle(x, y + 7 * s, 3 * s, h.INK, stroke=None))


def icon_play(x, y):
    return h.circle(x, y, 13, h.RED, width=3) + h.path(f"M{x-4} {y-7} L{x+7} {y} L{x-4} {y+7} Z", fill=h.HIGHLIGHT, width=2)


# ---- the footer -----------------------------------------------------------------------------
def footer():
    w, hgt = 640, 292
    body = h.rect(0, 0, w, hgt, "#4a3b33", stroke=None)
    body += h.rect(0, 0, w, 10, h.WOOD_DARK, stroke=None) + h.line(0, 10, w, 10, width=h.LINE_FINE)
    body += h.rect(0, 10, w, 6, h.HIGHLIGHT, stroke=None, opacity=0.12)
    body += h.rect(56, 94, w - 112, 96, "#3a2e28", stroke="#2b221d", width=3, rx=10)      # the item tray, between the end strips
    return h.svg(w, hgt, body)


def cell_ground():
    return h.svg(80, 80, h.rect(2, 2, 76, 76, "#2b221d", stroke=None, rx=12) + h.rect(6, 6, 68, 68, h.UI_PANEL, stroke=None, rx=10))


def cell_frame(colour, width):
    return h.svg(80, 80, h.rect(width / 2 + 1, width / 2 + 1, 78 - width, 78 - width, "none", stroke=colour, width=width, rx=12))


def page_arrow(left):
    d = "M34 8 L10 42 L34 76" if left else "M10 8 L34 42 L10 76"
    return h.svg(44, 84, h.path(d, stroke=h.INK, width=14) + h.path(d, stroke=h.UI_BUTTON, width=8))


# ---- the logo: クロフェル in rounded strokes --------------------------------------------------
LOGO_STROKES = [
    # ク
    "M34 30 L22 52", "M30 38 L62 38 Q60 80 24 108",
    # ロ
    "M92 40 L92 100", "M92 40 L140 40 L140 100", "M92 98 L140 98",
    # フ
    "M168 40 L220 40 Q216 86 174 110",
    # ェ (small)
    "M250 66 L286 66", "M268 66 L268 104", "M244 104 L292 104",
    # ル
    "M328 36 Q330 84 308 108", "M356 34 L356 104 Q372 100 388 80",
]


def logo():
    w, hgt = 560, 140
    body = ""
    for dx, dy, colour, width in ((6, 8, h.SHADOW, 26), (0, 0, h.INK, 26), (0, 0, h.PAPER, 14)):
        for d in LOGO_STROKES:
            body += h.path(d, stroke=colour, width=width, opacity=0.35 if colour == h.SHADOW else None) if dx == 0 else ""
        if dx:
            body += h.group("shadow", "".join(h.path(d, stroke=colour, width=width, opacity=0.3) for d in LOGO_STROKES),
                            f"translate({dx} {dy})")
    # a mouse peeking over the last letter, and a wedge of cheese on the first
    body += h.mouse(420, 112, 0.62)
    body += h.cheese_wedge(6, 4, 0.34)
    return h.svg(w, hgt, h.group("letters", body, "translate(40 10)"))


# ---- the laboratory, behind the title and boot screens ---------------------------------------
def laboratory(dark=False):
    wall = "#2f4254" if dark else "#3c5468"
    body = h.rect(0, 0, 640, 1384, wall, stroke=None)
    body += h.rect(0, 0, 640, 60, "#2a3a4a", stroke=None)
    # a window with the night sky and the moon
    body += h.rect(360, 130, 220, 260, "#1c2a3f", rx=10) + h.circle(520, 190, 26, "#f6efc8", stroke=None)
    body += h.line(470, 130, 470, 390) + h.line(360, 260, 580, 260)
    for x, y in ((395, 170), (420, 310), (540, 330), (400, 225)):
        body += h.circle(x, y, 3, "#f6efc8", stroke=None)
    # shelves with flasks and books
    for y in (520, 700):
        body += h.rect(30, y, 300, 16, h.WOOD_DARK, width=3, rx=3)
    body += h.rect(60, 460, 24, 60, "#8fc1d8", width=3, rx=4) + h.rect(90, 450, 24, 70, "#d98f6f", width=3, rx=4)
    body += h.rect(118, 470, 22, 50, h.GREEN, width=3, rx=4)
    body += h.path("M200 520 L200 480 L190 470 L236 470 L226 480 L226 520 Z", fill="#a7e0c4", width=3)
    body += h.path("M260 520 L270 460 L290 460 L300 520 Z", fill="#f2c14e", width=3)
    body += h.circle(90, 676, 24, "#e07a8f", width=3) + h.rect(84, 640, 12, 14, h.GLASS, width=3)
    body += h.rect(150, 650, 60, 50, h.METAL, width=3, rx=6) + h.circle(180, 675, 12, h.LAMP_ON, width=3)
    body += h.rect(240, 640, 18, 60, h.BLUE, width=3, rx=2) + h.rect(260, 646, 18, 54, h.RED, width=3, rx=2)
    body += h.rect(280, 652, 18, 48, h.YELLOW, width=3, rx=2)
    # the floor and a long bench
    body += h.rect(0, 980, 640, 404, "#5a4636", stroke=None) + h.line(0, 980, 640, 980)
    body += h.rect(0, 960, 640, 20, "#6b5442", stroke=None)
    body += h.shadow(320, 1000, 300, 12)
    body += h.rect(20, 860, 600, 30, h.WOOD, rx=4) + h.rect(40, 890, 20, 100, h.WOOD_DARK, rx=3)
    body += h.rect(580, 890, 20, 100, h.WOOD_DARK, rx=3)
    body += h.path("M470 860 L470 810 L455 790 L505 790 L490 810 L490 860 Z", fill="#bfe4f2", width=3)
    body += h.rect(90, 820, 90, 40, h.METAL, width=3, rx=6)
    if dark:
        body += h.rect(0, 0, 640, 1384, "#000000", stroke=None, opacity=0.25)
    return h.svg(640, 1384, body)


def backdrop(top, bottom_band):
    """A screen's plain ground: a colour with the floor of the laboratory at its foot."""
    body = h.rect(0, 0, 640, 1384, top, stroke=None)
    body += h.rect(0, 1100, 640, 284, bottom_band, stroke=None) + h.line(0, 1100, 640, 1100)
    for x in range(40, 640, 120):                                  # a frieze of small cheese
        body += h.cheese_wedge(x, 1030, 0.45)
    return h.svg(640, 1384, body)


def start_frame():
    """A stage's start screen: the laboratory's wall, a framed plaque for the
    stage's name and its picture (y 270..630), the floor under the buttons."""
    body = h.rect(0, 0, 640, 1384, "#3c5468", stroke=None)
    body += h.rect(0, 1100, 640, 284, "#5a4636", stroke=None) + h.line(0, 1100, 640, 1100)
    body += h.rect(46, 276, 560, 366, h.SHADOW, stroke=None, rx=26, opacity=0.35)
    body += h.rect(40, 268, 560, 366, "#2b3f52", stroke="#e3c77e", width=8, rx=26)
    body += h.rect(56, 284, 528, 334, "none", stroke="#b99a4c", width=2, rx=18)
    for x in range(40, 640, 120):
        body += h.cheese_wedge(x, 1030, 0.45)
    return h.svg(640, 1384, body)


# ---- stage select's cards -------------------------------------------------------------------
STAGE_COLOURS = ["#4fb3a9", "#9fd8ec", "#ff5a4e", "#4e8a6a", "#8c6bc8"]
STAGE_MARKS = {  # a small picture of each stage at a card's left
    1: lambda: h.ellipse(64, 52, 20, 24, h.RED, width=3) + h.ellipse(94, 56, 18, 22, h.YELLOW, width=3)
    + h.path("M64 76 Q70 96 80 104 M94 78 Q90 96 80 104", width=2),
    2: lambda: h.rect(52, 30, 56, 70, "#9fd8ec", width=3, rx=8) + h.rect(60, 40, 40, 24, h.HIGHLIGHT, stroke=None, opacity=0.5),
    3: lambda: h.circle(58, 48, 14, "#ff5a4e", width=3) + h.circle(90, 48, 14, "#58d36a", width=3) + h.circle(74, 78, 14, "#4fa3ff", width=3),
    4: lambda: h.circle(78, 62, 32, h.METAL, width=3) + h.line(78, 62, 78, 38, width=5) + h.circle(78, 62, 5, h.INK, stroke=None),
    5: lambda: h.path("M56 96 L78 28 L102 70 Z", fill="#8c6bc8", width=3) + h.path("M78 96 Q70 110 86 118", width=2),
}


def stage_card(n, locked):
    w, hgt = 480, 124
    face = h.UI_OFF if locked else h.UI_PANEL
    m = h.LINE / 2
    body = h.rect(m + 4, m + 6, w - 2 * m - 4, hgt - 2 * m - 6, h.SHADOW, stroke=None, rx=22, opacity=0.35)
    body += h.rect(m, m, w - 2 * m - 4, hgt - 2 * m - 6, face, rx=22)
    body += h.rect(m, m, 128, hgt - 2 * m - 6, "#8f877d" if locked else STAGE_COLOURS[n - 1], rx=22)
    body += h.rect(100, m, 30, hgt - 2 * m - 6, face, stroke=None)
    body += h.line(128, m + 2, 128, hgt - m - 8)
    body += h.rect(m, m, w - 2 * m - 4, hgt - 2 * m - 6, "none", rx=22)
    body += icon_lock(74, 56, 1.6) if locked else STAGE_MARKS[n]()
    return h.svg(w, hgt, body)


def close_cross(size=90):
    c = size / 2
    return h.svg(size, size, h.circle(c, c, c - 4, h.PAPER) + h.path(f"M{c-14} {c-14} L{c+14} {c+14} M{c+14} {c-14} L{c-14} {c+14}", width=7))


def mouse_picture(w, hgt, pose="sit", facing="right"):
    size = min(w / 150, hgt / 124)
    return h.svg(w, hgt, h.mouse(w / 2, hgt - 4 * size, size, facing, pose))


def app_icon():
    """The game's icon: the mouse's face on a rounded square of the laboratory's blue."""
    body = h.rect(4, 4, 184, 184, "#3c5468", rx=40, width=6)
    body += h.rect(16, 120, 160, 56, "#5a4636", stroke=None, rx=6)
    body += h.cheese_wedge(104, 118, 0.9)
    body += h.mouse(94, 172, 1.0)
    return h.svg(192, 192, body)


def write_all():
    files = {
        "footer.svg": footer(),
        "cell_ground.svg": cell_ground(),
        "cell_frame.svg": cell_frame("#6b5a4e", 5),
        "cell_frame_selected.svg": cell_frame(h.UI_BUTTON, 8),
        "page_left.svg": page_arrow(True),
        "page_right.svg": page_arrow(False),
        "btn_menu.svg": button(144, 64, "blue", icon_menu(30, 30)),
        "btn_hint.svg": button(144, 64, "orange", icon_bulb(30, 30)),
        "btn_back.svg": button(144, 64, "paper", icon_back(28, 30)),
        "btn_shop.svg": button(144, 64, "green", icon_bag(30, 32)),
        "btn_clear.svg": button(360, 100, "yellow"),
        "btn_next.svg": button(120, 48, "orange"),
        "btn_close.svg": button(120, 48, "paper"),
        "btn_debug.svg": h.svg(40, 40, h.circle(20, 20, 17, h.PAPER, width=3, opacity=0.3)),
        "dialogue.svg": panel(600, 200, "#2b2f38"),
        "panel_menu.svg": panel(540, 820),
        "panel_hint.svg": panel(560, 900),
        "panel_ask.svg": panel(540, 440),
        "close_cross.svg": close_cross(),
        "logo.svg": logo(),
        "laboratory.svg": laboratory(),
        "laboratory_night.svg": laboratory(dark=True),
        "backdrop_select.svg": backdrop("#3c5468", "#5a4636"),
        "backdrop_clear.svg": backdrop("#2f4a5e", "#5a4636"),
        "mouse_boot.svg": mouse_picture(160, 120),
        "mouse_title.svg": mouse_picture(260, 200, "sit", "left"),
        "mouse_allclear.svg": mouse_picture(200, 140, "happy"),
        "app_icon.svg": app_icon(),
        "start_frame.svg": start_frame(),
    }
    for colour in COLOURS:
        for w, hgt in ((420, 96), (360, 100), (260, 80), (220, 96), (380, 110)):
            files[f"btn_{colour}_{w}x{hgt}.svg"] = button(w, hgt, colour)
    for n in range(1, 4):
        files[f"btn_hint_{n}.svg"] = button(150, 80, "grey", icon_play(30, 38))
        files[f"btn_hint_{n}_free.svg"] = button(150, 80, "orange", icon_bulb(30, 38))
    for n in range(1, 6):
        files[f"card_stage_{n}.svg"] = stage_card(n, False)
        files[f"card_stage_{n}_locked.svg"] = stage_card(n, True)
    for name, text in files.items():
        h.write(UI / name, text)


if __name__ == "__main__":
    write_all()
