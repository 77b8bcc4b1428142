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
