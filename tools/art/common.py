"""Pictures every stage shares: the cheese every mouse wants, and the
backdrop of an item's close-up (the item's own picture, 400 units square,
is centred on its plate at y = 500)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import house as h

ROOT = Path(__file__).parents[2] / "content/Images/Stage"

# The cheese: a wedge with holes, in an item's 100-unit square.
cheese = (h.shadow(52, 84, 40, 6)
          + h.path("M10 46 L70 18 L92 44 L92 80 L10 80 Z", fill=h.CHEESE_SHADE, width=h.ITEM_LINE)
          + h.path("M10 46 L92 44 L92 80 L10 80 Z", fill=h.CHEESE, stroke=None)
          + h.path("M10 46 L70 18 L92 44 Z", fill="#fbe08a", stroke=None)
          + h.circle(32, 62, 8, h.CHEESE_SHADE, stroke=None) + h.circle(64, 68, 5, h.CHEESE_SHADE, stroke=None)
          + h.circle(78, 55, 4, h.CHEESE_SHADE, stroke=None) + h.circle(56, 34, 4, h.CHEESE_SHADE, stroke=None)
          + h.path("M10 46 L92 44", width=h.LINE_FINE + 1)
          + h.path("M10 46 L70 18 L92 44 L92 80 L10 80 Z", width=h.ITEM_LINE))
h.write(ROOT / "92_up/itm_cheese.svg", h.item(cheese))

# An item's close-up: the wall's shade, a round plate of light under the item.
backdrop = h.rect(0, 0, 640, 1384, h.WALL_SHADE, stroke=None)
backdrop += h.circle(320, 500, 250, h.UI_PANEL, stroke=h.PAPER_SHADE, width=8)
backdrop += h.ellipse(320, 690, 170, 22, h.SHADOW, stroke=None, opacity=h.SHADOW_OPACITY)
h.write(ROOT / "common/closeup_item.svg", h.svg(640, 1384, backdrop))

# The room arrows every stage places at its rooms' edges (56 x 96 units),
# pointing the way they lead; the down arrow (96 x 56) leaves a close-up.
def arrow(points, w, hgt):
    return h.svg(w, hgt, h.path(points, fill=h.UI_PANEL, width=h.LINE) + h.path(points, fill="none", stroke=h.UI_BUTTON, width=2))


right = "M10 8 L48 48 L10 88 L10 66 L26 48 L10 30 Z"
h.write(ROOT / "common/arrow_right.svg", arrow(right, 56, 96))
h.write(ROOT / "common/arrow_left.svg", arrow("M46 8 L8 48 L46 88 L46 66 L30 48 L46 30 Z", 56, 96))
h.write(ROOT / "common/arrow_up.svg", arrow("M8 46 L48 8 L88 46 L66 46 L48 30 L30 46 Z", 96, 56))
h.write(ROOT / "common/arrow_down.svg", arrow("M8 10 L48 48 L88 10 L66 10 L48 26 L30 10 Z", 96, 56))

# ---- the items that could lie in any stage (100-unit squares) -----------------------------
L = h.ITEM_LINE
COMMON = ROOT / "common"


def key(bow, blade):
    return (h.circle(30, 50, 20, bow, width=L) + h.circle(30, 50, 7, h.WALL_SHADE, width=L - 1)
            + h.path("M50 44 L90 44 L90 56 L82 56 L82 66 L72 66 L72 56 L50 56 Z", fill=blade, width=L))


icons = {
    "itm_coin": h.circle(50, 50, 36, h.YELLOW, width=L) + h.circle(50, 50, 24, "none", stroke=h.YELLOW_SHADE, width=4)
    + h.path("M40 36 L60 36 M50 36 L50 66", stroke=h.YELLOW_SHADE, width=6) + h.circle(38, 36, 6, h.HIGHLIGHT, stroke=None, opacity=0.6),
    "itm_plan": h.rect(14, 20, 72, 60, "#4f8fc9", width=L, rx=3) + h.path("M24 30 L54 30 L54 56 L76 56 L76 72 L24 72 Z", stroke=h.HIGHLIGHT, width=3)
    + h.line(40, 30, 40, 50, stroke=h.HIGHLIGHT, width=3) + h.line(54, 44, 76, 44, stroke=h.HIGHLIGHT, width=3),
    "itm_card": h.rect(24, 12, 52, 76, h.PAPER, width=L, rx=6)
    + h.path("M50 30 C40 40 34 46 42 54 C46 57 50 54 50 50 C50 54 54 57 58 54 C66 46 60 40 50 30 Z", fill=h.RED, width=3)
    + h.path("M46 66 L54 66 L50 56 Z", fill=h.RED, width=2),
    "itm_paper": h.path("M20 14 L70 14 L82 26 L82 86 L20 86 Z", fill=h.PAPER, width=L)
    + "".join(h.line(30, 32 + 12 * i, 72, 32 + 12 * i, stroke=h.INK_SOFT, width=3) for i in range(4)),
    "itm_driver": h.rect(12, 40, 36, 20, h.RED, width=L, rx=8) + h.rect(48, 46, 32, 8, h.METAL, width=3)
    + h.path("M80 46 L90 50 L80 54 Z", fill=h.STEEL, width=3),
    "itm_memo": h.rect(18, 18, 64, 64, h.YELLOW, width=L, rx=2) + h.rect(18, 18, 64, 12, h.YELLOW_SHADE, width=L, rx=2)
    + "".join(h.circle(32 + 12 * i, 56, 4, h.INK, stroke=None) for i in range(4)),
    "itm_opener": h.path("M14 62 L56 40 L62 50 L20 72 Z", fill=h.RED, width=L) + h.path("M56 40 L80 28 L86 38 L62 50 Z", fill=h.METAL, width=L)
    + h.path("M80 28 L88 22 L90 34 Z", fill=h.STEEL, width=3),
    "itm_bulb": h.circle(50, 40, 26, h.LAMP_ON, width=L) + h.rect(38, 64, 24, 20, h.METAL, width=L, rx=3)
    + h.path("M40 42 Q50 28 60 42", width=3) + h.circle(40, 30, 6, h.HIGHLIGHT, stroke=None, opacity=0.7),
    "itm_locker_key": key(h.METAL, h.METAL_SHADE),
    "itm_sheet": h.rect(16, 20, 68, 60, "#58d36a", width=L, rx=4, opacity=0.85) + h.rect(30, 30, 40, 40, "#ff5a4e", width=3, rx=2, opacity=0.8),
    "itm_ticket": h.path("M12 30 L88 30 L88 44 Q80 50 88 56 L88 70 L12 70 L12 56 Q20 50 12 44 Z", fill=h.PINK, width=L)
    + h.line(66, 32, 66, 68, stroke=h.INK_SOFT, width=3) + h.path("M26 50 L52 50", width=5),
    "itm_diner_key": key(h.ORANGE, h.YELLOW_SHADE),
    # every item a stage hands out through these spots has this one picture
    "itm_sponge": h.rect(14, 28, 72, 44, h.YELLOW, width=L, rx=10) + h.rect(14, 56, 72, 16, h.GREEN, width=L, rx=6)
    + "".join(h.circle(x, y, 3.5, h.YELLOW_SHADE, stroke=None) for x, y in ((30, 40), (48, 46), (66, 38), (76, 48))),
}
for name, body in icons.items():
    h.write((ROOT / "01_diner" if name == "itm_sponge" else COMMON) / f"{name}.svg", h.item(body))
