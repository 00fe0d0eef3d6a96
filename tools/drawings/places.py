"""The places of the page widgets on one drawing: resources/places/<drawing>.places.

The same table positions the widgets on the page (the program embeds it) and
lays the lines of the drawing here, so a widget and its branch cannot drift
apart.  A line is "name x y w h z" (w and h "-" for a label); "base <drawing>"
takes every place of another drawing first, "drop <name>" removes one, and a
later line with the same name replaces the place.
"""

import os

from svgdraw import Rect

PLACES_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "places")


class Places:
    """The resolved places of one drawing, in the order the table gives them."""

    def __init__(self, drawing):
        self.drawing = drawing
        self._places = {}  # name -> (x, y, w, h, z); w and h None for labels
        self._read(drawing)

    def _read(self, drawing):
        path = os.path.join(PLACES_DIR, drawing + ".places")
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                words = line.split("#", 1)[0].split()
                if not words:
                    continue
                if words[0] == "base" and len(words) == 2:
                    self._read(words[1])
                elif words[0] == "drop" and len(words) == 2:
                    del self._places[words[1]]
                elif len(words) == 6:
                    name, x, y, w, h, z = words
                    size = (None, None) if w == "-" else (float(w), float(h))
                    self._places.pop(name, None)  # a replaced place moves to the end
                    self._places[name] = (float(x), float(y), size[0], size[1], int(z))
                else:
                    raise ValueError(f"{path}:{number}: not a place: {line.strip()}")

    def __getitem__(self, name):
        x, y, w, h, _z = self._places[name]
        return Rect(x, y, w or 0, h or 0)

    def __contains__(self, name):
        return name in self._places

    def names(self, prefix="", suffix=""):
        return [n for n in self._places if n.startswith(prefix) and n.endswith(suffix)]

    def lines(self):
        """The resolved table, one "name x y w h z" line per widget, sorted by name."""
        out = []
        for name in sorted(self._places):
            x, y, w, h, z = self._places[name]
            size = "- -" if w is None else f"{_num(w)} {_num(h)}"
            out.append(f"{name} {_num(x)} {_num(y)} {size} {z}")
        return out

    def listing(self):
        return "\n".join(self.lines())


def _num(v):
    return str(int(v)) if v == int(v) else str(v)


def places_comment(places):
    """The comment a drawing carries with the places it was laid out for; the
    drawing test compares it with the table the program embeds."""
    return "places of " + places.drawing + ":\n" + "\n".join(places.lines()) + "\n"
