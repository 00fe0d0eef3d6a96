"""Small SVG writer for the clock-tree drawings.

Everything is in scene pixels of the drawing (origin top left), the same
coordinates the pages use to place their widgets.  The output sticks to the
SVG subset that QSvgRenderer draws: plain shapes, presentation attributes and
text; arrow heads are explicit polygons rather than markers.
"""

import math
from dataclasses import dataclass

# QSvgRenderer takes font-family as one family name (a fallback list is not
# split), so name Arial alone: fontconfig maps it to Liberation Sans, the
# same face the page widgets get for their Arial.
FONT = "Arial"
WIRE = "#404040"
MUX_FILL = "#bdd7ee"
MUX_STROKE = "#5b9bd5"
BLOCK_FILL = "#f3f8fd"
FRAME = "#00b0f0"
MARK_TEXT = "#202020"

ARROW_LENGTH = 8.0
ARROW_HALF_WIDTH = 3.5


@dataclass(frozen=True)
class Rect:
    x: float
    y: float
    w: float
    h: float

    @property
    def right(self):
        return self.x + self.w

    @property
    def bottom(self):
        return self.y + self.h

    @property
    def cx(self):
        return self.x + self.w / 2

    @property
    def cy(self):
        return self.y + self.h / 2


def _num(v):
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def _points(points):
    return " ".join(f"{_num(x)},{_num(y)}" for x, y in points)


def _escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


class Drawing:
    def __init__(self, width, height, title, places=None):
        self.width = width
        self.height = height
        self.title = title
        self.places = places  # the comment naming the widget places the drawing was laid out for
        self._lines = []
        self._depth = 1

    # -- structure -------------------------------------------------------

    def _emit(self, text):
        self._lines.append("  " * self._depth + text)

    def comment(self, text):
        self._emit(f"<!-- {text} -->")

    def begin_group(self, group_id, comment=None):
        self._lines.append("")
        if comment:
            self.comment(comment)
        self._emit(f'<g id="{group_id}">')
        self._depth += 1

    def end_group(self):
        self._depth -= 1
        self._emit("</g>")

    # -- primitives ------------------------------------------------------

    def wire(self, *points, arrow=True):
        """A signal line through the points; the arrow head sits on the last one."""
        pts = [tuple(p) for p in points]
        if arrow:
            (x0, y0), (x1, y1) = pts[-2], pts[-1]
            length = math.hypot(x1 - x0, y1 - y0)
            ux, uy = (x1 - x0) / length, (y1 - y0) / length
            back = ARROW_LENGTH - 1.5
            pts[-1] = (x1 - ux * back, y1 - uy * back)
        self._emit(
            f'<polyline points="{_points(pts)}" fill="none" stroke="{WIRE}" '
            'stroke-width="1.5" stroke-linejoin="miter"/>'
        )
        if arrow:
            self.arrow_head(x1, y1, ux, uy)

    def arrow_head(self, x, y, ux, uy):
        bx, by = x - ux * ARROW_LENGTH, y - uy * ARROW_LENGTH
        px, py = -uy * ARROW_HALF_WIDTH, ux * ARROW_HALF_WIDTH
        tri = [(x, y), (bx + px, by + py), (bx - px, by - py)]
        self._emit(f'<polygon points="{_points(tri)}" fill="{WIRE}" stroke="none"/>')

    def dot(self, x, y):
        """Junction of a branch with its trunk."""
        self._emit(f'<circle cx="{_num(x)}" cy="{_num(y)}" r="2.6" fill="{WIRE}" stroke="none"/>')

    def mux(self, inputs_x, output_x, top, bottom, slant):
        """Multiplexer trapezoid: the long side carries the inputs, the short
        side (shortened by slant at both ends) the output.  inputs_x may lie to
        the right of output_x for a multiplexer that faces left."""
        corners = [
            (inputs_x, top),
            (output_x, top + slant),
            (output_x, bottom - slant),
            (inputs_x, bottom),
        ]
        self._emit(
            f'<polygon points="{_points(corners)}" fill="{MUX_FILL}" '
            f'stroke="{MUX_STROKE}" stroke-width="1.2"/>'
        )

    def block(self, rect, radius=4):
        """Framed block behind widgets that belong together, such as the PLL."""
        self._emit(
            f'<rect x="{_num(rect.x)}" y="{_num(rect.y)}" width="{_num(rect.w)}" '
            f'height="{_num(rect.h)}" rx="{radius}" fill="{BLOCK_FILL}" '
            f'stroke="{MUX_STROKE}" stroke-width="1.2"/>'
        )

    def divider(self, cx, cy, text, width=30):
        """Fixed divider mark sitting in a gap of its branch."""
        h = 18
        self._emit(
            f'<rect x="{_num(cx - width / 2)}" y="{_num(cy - h / 2)}" width="{_num(width)}" '
            f'height="{h}" rx="2" fill="#ffffff" stroke="{WIRE}" stroke-width="1.2"/>'
        )
        self.text(cx, cy + 4.5, text, size=12, anchor="middle", weight="bold")

    def oscillator(self, cx, cy, r=9):
        """Internal RC oscillator: a circle with a sine wave."""
        self._emit(
            f'<circle cx="{_num(cx)}" cy="{_num(cy)}" r="{r}" fill="#ffffff" '
            f'stroke="{WIRE}" stroke-width="1.2"/>'
        )
        a = r * 0.6
        self._emit(
            f'<path d="M {_num(cx - a)},{_num(cy)} C {_num(cx - a / 2)},{_num(cy - a * 1.2)} '
            f'{_num(cx)},{_num(cy - a * 1.2)} {_num(cx)},{_num(cy)} '
            f'S {_num(cx + a / 2)},{_num(cy + a * 1.2)} {_num(cx + a)},{_num(cy)}" '
            f'fill="none" stroke="{WIRE}" stroke-width="1.2"/>'
        )

    def pin(self, cx, cy, size=8):
        """Package pin at the left edge of the chip."""
        self._emit(
            f'<rect x="{_num(cx - size / 2)}" y="{_num(cy - size / 2)}" width="{size}" '
            f'height="{size}" fill="#ffffff" stroke="{WIRE}" stroke-width="1.2"/>'
        )

    def text(self, x, y, text, size=11, anchor="start", weight="normal", colour=MARK_TEXT):
        self._emit(
            f'<text x="{_num(x)}" y="{_num(y)}" font-family="{FONT}" font-size="{size}" '
            f'font-weight="{weight}" text-anchor="{anchor}" fill="{colour}" stroke="none">'
            f"{_escape(text)}</text>"
        )

    def frame(self, margin=2, radius=8):
        self._emit(
            f'<rect x="{margin}" y="{margin}" width="{self.width - 2 * margin}" '
            f'height="{self.height - 2 * margin}" rx="{radius}" fill="none" '
            f'stroke="{FRAME}" stroke-width="1.5"/>'
        )

    # -- output ----------------------------------------------------------

    def svg(self):
        head = [
            '<?xml version="1.0" encoding="UTF-8"?>',
            f"<!-- {self.title}. Generated by tools/drawings; edit the generator, not this file. -->",
        ]
        if self.places:
            head.append(f"<!-- {self.places}-->")
        head += [
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{self.width}" '
            f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">',
            f'  <rect x="0" y="0" width="{self.width}" height="{self.height}" fill="#ffffff"/>',
        ]
        return "\n".join(head + self._lines + ["</svg>", ""])

    def save(self, path):
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(self.svg())
