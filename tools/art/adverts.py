"""The stand-in networks' adverts, drawn as adverts of made-up products:
a banner strip (640 x 100) and a rectangle (600 x 500) for cheese
crackers and a puzzle app, a full-screen interstitial for a lemon soda
and a rewarded video's frame for a game about a cat in a rocket
(640 x 1384 each). The words are the overlay's text elements.

    python3 tools/art/adverts.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import house as h

OUT = Path(__file__).parents[2] / "content/Images/ads"


def cracker(x, y, s=1.0):
    return h.group("cracker", h.rect(0, 0, 44, 44, "#e9b96e", rx=6, width=3)
                   + "".join(h.circle(11 + 11 * (i % 3), 11 + 11 * (i // 3), 2.5, "#b9853e", stroke=None) for i in range(9)),
                   f"translate({x} {y}) scale({s})")


def banner():
    body = h.rect(0, 0, 640, 100, "#ffe2a8", stroke=None)
    body += h.rect(0, 0, 200, 100, "#f08a3c", stroke=None) + h.path("M200 0 L240 0 L200 100 Z", fill="#f08a3c", stroke=None)
    body += cracker(24, 28, 1.0) + cracker(74, 18, 1.1) + h.cheese_wedge(128, 40, 0.55)
    body += h.rect(500, 12, 120, 44, h.RED, rx=22, width=3)                           # the "look" button
    return h.svg(640, 100, body)


def rectangle():
    body = h.rect(0, 0, 600, 500, "#243a66", stroke=None)
    for x, y, r in ((60, 60, 4), (140, 110, 3), (520, 80, 5), (460, 150, 3), (300, 50, 3), (90, 200, 3), (560, 230, 4)):
        body += h.circle(x, y, r, "#fff3b0", stroke=None)
    body += h.circle(470, 110, 40, "#f6efc8", width=3)
    piece = "M0 0 L40 0 Q40 -18 56 -18 Q72 -18 72 0 L112 0 L112 40 Q130 40 130 56 Q130 72 112 72 L112 112 L0 112 Z"
    body += h.path(piece, fill="#6fa8dc", width=4).replace("<path", '<path transform="translate(120 230)"', 1)
    body += h.path(piece, fill="#f2c14e", width=4).replace("<path", '<path transform="translate(300 250) rotate(12)"', 1)
    body += h.rect(180, 400, 240, 60, h.GREEN, rx=30, width=4)
    return h.svg(600, 500, body)


def interstitial():
    body = h.rect(0, 0, 640, 1384, "#bfe8ff", stroke=None)
    body += h.rect(0, 900, 640, 484, "#ffe98a", stroke=None)
    body += h.circle(520, 230, 70, "#fff3b0", stroke=None)
    body += h.shadow(320, 940, 120, 16)
    bottle = ("M270 420 L270 360 L290 340 L290 300 L350 300 L350 340 L370 360 L370 420 "
              "Q400 460 400 520 L400 900 Q400 940 360 940 L280 940 Q240 940 240 900 L240 520 Q240 460 270 420 Z")
    body += h.path(bottle, fill="#d9f5c4", width=5)
    body += h.rect(240, 600, 160, 180, "#ffd23f", width=4)
    body += h.circle(320, 690, 50, "#fff6c8", width=4) + h.circle(320, 690, 34, "none", stroke="#f2c14e", width=6)
    body += h.rect(286, 280, 68, 30, h.RED, rx=6, width=4)
    for x, y, r in ((300, 470, 8), (340, 520, 6), (280, 840, 7), (360, 860, 5), (320, 560, 5)):
        body += h.circle(x, y, r, h.HIGHLIGHT, stroke=h.INK_SOFT, width=2, opacity=0.8)
    for i in range(5):                                                        # lemon slices around it
        x, y = 110 + i * 105, 1080 + (i % 2) * 60
        body += h.circle(x, y, 36, "#ffe04d", width=4) + h.circle(x, y, 24, "#fff7b0", stroke=None)
    return h.svg(640, 1384, body)


def video():
    body = h.rect(0, 0, 640, 1384, "#1f2547", stroke=None)
    for x, y in ((80, 200), (520, 160), (200, 420), (580, 500), (90, 760), (460, 880), (300, 120)):
        body += h.circle(x, y, 4, "#fff3b0", stroke=None)
    body += h.circle(500, 320, 60, "#e07a5f", width=4) + h.path("M446 300 Q500 280 556 310", stroke="#b85a43", width=6)
    rocket = "M320 360 Q400 470 400 640 L400 800 L240 800 L240 640 Q240 470 320 360 Z"
    body += h.path("M240 700 L170 820 L240 800 Z", fill=h.RED, width=4) + h.path("M400 700 L470 820 L400 800 Z", fill=h.RED, width=4)
    body += h.path(rocket, fill=h.METAL, width=5)
    body += h.circle(320, 590, 56, "#9fd3f0", width=5)
    # the cat looking out of the window
    body += h.path("M282 606 L288 556 L306 574 L334 574 L352 556 L358 606 Q358 636 320 636 Q282 636 282 606 Z", fill=h.ORANGE, width=4)
    body += h.circle(306, 600, 4, h.INK, stroke=None) + h.circle(334, 600, 4, h.INK, stroke=None)
    body += h.path("M314 614 Q320 620 326 614", width=3)
    body += h.path("M260 800 Q280 900 320 960 Q360 900 380 800 Z", fill="#ffb347", width=4)
    body += h.path("M290 800 Q300 860 320 900 Q340 860 350 800 Z", fill="#fff0a0", stroke=None)
    body += h.rect(0, 0, 640, 90, "#000000", stroke=None, opacity=0.35)          # the player's bar, under the countdown
    return h.svg(640, 1384, body)


for name, text in {"banner": banner(), "rectangle": rectangle(), "interstitial": interstitial(), "video": video()}.items():
    h.write(OUT / f"{name}.svg", text)
