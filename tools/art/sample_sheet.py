"""Draws the house style's sample sheet, docs/images/art-sample.svg: the
palette, the mouse in its three poses, an item in its cell, a room corner
and a close-up's frame. Render it with
    python3 tools/art/sample_sheet.py
    build/debug/tools/svg-preview/trelm-svg-preview docs/images/art-sample.svg 1280x960 docs/images/art-sample.png
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import house as h

W, H = 1280, 960
body = h.rect(0, 0, W, H, h.PAPER, stroke=None)

# the palette: one swatch each, in rows
swatches = [h.INK, h.INK_SOFT, h.WALL, h.WALL_SHADE, h.SKIRTING, h.FLOOR, h.FLOOR_SHADE, h.WOOD, h.WOOD_SHADE,
            h.WOOD_DARK, h.METAL, h.METAL_SHADE, h.STEEL, h.GLASS, h.PAPER_SHADE, h.RED, h.RED_SHADE, h.YELLOW,
            h.YELLOW_SHADE, h.BLUE, h.BLUE_SHADE, h.GREEN, h.GREEN_SHADE, h.ORANGE, h.PINK, h.LAMP_OFF, h.LAMP_ON,
            h.MOUSE, h.MOUSE_SHADE, h.MOUSE_BELLY, h.MOUSE_PINK, h.CHEESE, h.CHEESE_SHADE, h.UI_PANEL, h.UI_BUTTON,
            h.UI_SECOND, h.UI_OFF]
pal = ""
for i, c in enumerate(swatches):
    x, y = 40 + (i % 19) * 64, 40 + (i // 19) * 64
    pal += h.rect(x, y, 52, 52, c, rx=8)
body += h.group("palette", pal)

# the mouse: waiting, eating, happy
body += h.group("mice", h.mouse(200, 420, 1.4) + h.mouse(440, 420, 1.4, pose="eat") + h.mouse(700, 420, 1.4, "left", "happy"))

# an item in its cell (68 units, drawn here at twice that)
cell = h.rect(0, 0, 68, 68, h.UI_PANEL, rx=10) + h.group("item", h.cheese_wedge(10, 18, 0.6))
body += h.group("cell", cell, "translate(840 250) scale(2)")
body += h.group("cell_selected", h.rect(0, 0, 68, 68, h.UI_PANEL, rx=10) + h.rect(3, 3, 62, 62, "none", stroke=h.UI_BUTTON, width=5, rx=8)
                + h.group("item", h.cheese_wedge(10, 18, 0.6)), "translate(1040 250) scale(2)")

# a room corner: wall, skirting, floor, a cabinet with its shadow, at half size
corner = h.room()
corner += h.shadow(200, h.FLOOR_Y + 6, 150, 14)
corner += h.shaded_box(60, 420, 280, h.FLOOR_Y - 420, h.WOOD, h.WOOD_SHADE)
corner += h.rect(80, 440, 240, 180, h.WOOD_SHADE, rx=4) + h.rect(80, 640, 240, 180, h.WOOD_SHADE, rx=4)
corner += h.circle(300, 530, 9, h.METAL) + h.circle(300, 730, 9, h.METAL)
corner += h.mouse(470, h.FLOOR_Y + 4, 1.0)
body += h.group("room_corner", corner, "translate(40 500) scale(0.5 0.32)")

# a close-up's frame: the backdrop, the thing itself large and centred
frame = h.close_up(640, 700) + h.shaded_box(120, 120, 400, 460, h.METAL, h.METAL_SHADE, rx=14)
frame += h.rect(170, 170, 300, 120, h.INK, rx=8) + h.circle(230, 400, 40, h.RED) + h.circle(410, 400, 40, h.GREEN)
body += h.group("close_up", frame, "translate(420 520) scale(0.6)")

h.write(Path(__file__).parents[2] / "docs/images/art-sample.svg", h.svg(W, H, body))
