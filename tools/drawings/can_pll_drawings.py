#!/usr/bin/env python3
"""Clock-tree drawing of the flexible-PLL pages with a CAN clock selector.

Writes resources/drawings/M835_839PLL.svg, the drawing the KV58M835 and
KV58M839 pages share: LICK, LEXT and the RTC selector with its HEXT divider;
the crystal (HEXT) to the RTC, the PLL and, through its divider, the system
clock; HICK through /6 or undivided and its divider to the system clock (and
/6 to the PLL); the flexible PLL (MS, NS, FR); the AHB bus with APB1, APB2 and
APB3; the clock-output selector with its two dividers and pin; the CAN clock
selector with its switch.

Every line is laid from the rectangles of the widgets that the pages place
over the drawing, so a radio button sits on its multiplexer input, a combo box
in a gap of its branch and a frequency box at the end of its branch.  The
places come from resources/places/M835_839PLL.places, the table the pages read.

    tools/drawings/can_pll_drawings.py                  write the SVG
    tools/drawings/can_pll_drawings.py --preview DIR    also write DIR/M835_839PLL.svg
                                                        with the widgets overlaid, and
                                                        list lines that run into a widget
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
from multiplier_pll_drawings import (  # noqa: E402
    OUT_DIR,
    RADIO_INSET,
    draw_apb,
    draw_crystal_pins,
    draw_frame,
    draw_low_speed,
    mux_under,
)
from places import Places, places_comment  # noqa: E402
from svgdraw import Drawing, Rect  # noqa: E402

DRAWING = "M835_839PLL"
TITLE = "KV58M835 and KV58M839 clock tree"
WIDTH, HEIGHT = 1408, 829

# Columns of the vertical runs, between the widget columns of the page (LICK
# and LEXT to the RTC selector and the watchdog are drawn as on the
# multiplier-PLL drawings).
HEXT_RTC_X = 205  # crystal up to the RTC divider
HEXT_SCLK_X = 305  # crystal over the PLL to its divider
HICK_X = 170  # HICK down the /6 and undivided paths
HICK_PLL_X = 255  # HICK / 6 up to the PLL selector
SCLK_IN_X = 715  # crystal and HICK branches down into the system-clock selector
I2S_X = 895  # system clock up to i2s
BUS_X = 1010  # AHB bus
CLKOUT_INPUTS_X = 437  # clock-output inputs start left of the source names
CAN_INPUTS_X = 998  # CAN inputs start right of the source names


def between(a, b):
    """A straight line joining two widgets whose centres differ slightly."""
    return (a.cy + b.cy) / 2


def draw_hext(d, L):
    hext = L["m_hext_lineEdit"]
    rc_hext = L["m_pllrcs_hext_RadioButton"]
    rtc_hext, rtcdiv = L["m_rtcsel_hext_RadioButton"], L["m_rtcdiv_ComboBox"]
    sel_hext, hextdiv = L["m_sclkselect_hext_RadioButton"], L["m_hextdiv_ComboBox"]
    trunk_y = rc_hext.cy
    d.begin_group("hext", "HEXT: 4-25 MHz crystal, to the PLL, through ertcdiv to the RTC "
                  "and through hextdiv to the system clock")
    draw_crystal_pins(d, L, "hext", hext)
    d.wire((hext.right, trunk_y), (rc_hext.x - RADIO_INSET, trunk_y))
    y = rtc_hext.cy
    d.dot(HEXT_RTC_X, trunk_y)
    d.wire((HEXT_RTC_X, trunk_y), (HEXT_RTC_X, y), (rtcdiv.x, y))
    d.wire((rtcdiv.right, y), (rtc_hext.x - RADIO_INSET, y))
    y = hextdiv.cy
    d.dot(HEXT_SCLK_X, trunk_y)
    d.wire((HEXT_SCLK_X, trunk_y), (HEXT_SCLK_X, y), (hextdiv.x, y))
    d.wire((hextdiv.right, y), (SCLK_IN_X, y), (SCLK_IN_X, sel_hext.cy), (sel_hext.x - RADIO_INSET, sel_hext.cy))
    d.end_group()


def draw_hick(d, L):
    hick = L["m_hick_lineEdit"]
    div6, nodiv = L["m_hicktosclk_div6_RadioButton"], L["m_hicktosclk_RadioButton"]
    rc_hick, sel_hick = L["m_pllrcs_hick_RadioButton"], L["m_sclkselect_hick_RadioButton"]
    hickdiv = L["m_hickdiv_ComboBox"]
    d.begin_group("hick", "HICK: 48 MHz internal oscillator, /6 or undivided through hickdiv to the "
                  "system clock, and /6 to the PLL")
    d.oscillator(38, hick.cy)
    d.wire((47, hick.cy), (hick.x, hick.cy))
    d.wire((hick.right, hick.cy), (HICK_X, hick.cy), arrow=False)
    d.wire((HICK_X, div6.cy), (HICK_X, nodiv.cy), arrow=False)
    d.dot(HICK_X, hick.cy)
    d.wire((HICK_X, div6.cy), (div6.x - RADIO_INSET, div6.cy))
    d.divider((HICK_X + HICK_PLL_X) / 2, div6.cy, "/6")
    d.wire((HICK_X, nodiv.cy), (nodiv.x - RADIO_INSET, nodiv.cy))
    d.dot(HICK_PLL_X, div6.cy)
    d.wire((HICK_PLL_X, div6.cy), (HICK_PLL_X, rc_hick.cy), (rc_hick.x - RADIO_INSET, rc_hick.cy))
    out_x = div6.right + 14
    mux_under(d, [div6, nodiv], out_x, extra=13)
    y = hickdiv.cy
    d.wire((out_x, y), (hickdiv.x, y))
    d.wire((hickdiv.right, y), (SCLK_IN_X, y), (SCLK_IN_X, sel_hick.cy), (sel_hick.x - RADIO_INSET, sel_hick.cy))
    d.end_group()


def draw_pll(d, L):
    rc_hext, rc_hick = L["m_pllrcs_hext_RadioButton"], L["m_pllrcs_hick_RadioButton"]
    ms, ns, fr = L["m_pllms_lineEdit"], L["m_pllns_lineEdit"], L["m_pllfr_ComboBox"]
    sel_pll = L["m_sclkselect_pll_RadioButton"]
    y = ms.cy  # reference, MS, NS, FR and the output on one line
    d.begin_group("pll", "PLL: reference selector (pllrcs), pre-divider MS, multiplier NS, output divider FR")
    out_x = rc_hext.right + 13
    mux_under(d, [rc_hext, rc_hick], out_x)
    top = min(L["m_pllms_Label1"].y, L["m_pllfr_Label"].y) - 6
    bottom = L["m_pllns_Label2"].y + 22
    box = Rect(ms.x - 10, top, fr.right + 10 - (ms.x - 10), bottom - top)
    d.wire((out_x, y), (box.x, y))
    d.block(box)
    d.wire((box.x, y), (ms.x, y), arrow=False)
    d.wire((ms.right, y), (ns.x, y))
    d.wire((ns.right, y), (fr.x, y))
    d.wire((fr.right, y), (box.right, y), arrow=False)
    d.wire((box.right, y), (sel_pll.x - RADIO_INSET, y))
    d.end_group()


def draw_sysclk(d, L):
    radios = [L[f"m_sclkselect_{s}_RadioButton"] for s in ("hext", "pll", "hick")]
    sclk, ahb, i2s = L["m_sclk_lineEdit"], L["m_ahbdiv_ComboBox"], L["m_toi2s_lineEdit"]
    y = ahb.cy
    d.begin_group("sysclk", "System-clock selector, system-clock entry, i2s and the AHB divider")
    out_x = radios[0].right + 16
    mux_under(d, radios, out_x, extra=17)
    d.wire((out_x, y), (sclk.x, y))
    d.wire((sclk.right, y), (ahb.x, y))
    d.dot(I2S_X, y)
    d.wire((I2S_X, y), (I2S_X, i2s.cy), (i2s.x, i2s.cy))
    d.end_group()
    return y


def draw_buses(d, L, ahb_y):
    ahb = L["m_ahbdiv_ComboBox"]
    systick_div, systick = L["m_tosystick_div"], L["m_tosystick_lineEdit"]
    apb = [L[f"m_apb{n}div_ComboBox"] for n in (1, 2, 3)]
    peripherals = [L[f"m_toapb{n}peripheral_lineEdit"] for n in (1, 2, 3)]
    apb_y = [div.cy for div in apb]  # within the peripheral boxes, clear of the "max" captions above
    systick_y = between(systick_div, systick)
    d.begin_group("ahb", "AHB bus: system tick (/8), dma, gpio and the APB dividers")
    d.wire((ahb.right, ahb_y), (BUS_X, ahb_y), arrow=False)
    d.dot(BUS_X, ahb_y)
    d.wire((BUS_X, systick_y), (BUS_X, apb_y[-1]), arrow=False)
    d.wire((BUS_X, systick_y), (systick_div.x, systick_y))
    d.wire((systick_div.right, systick_y), (systick.x, systick_y))
    for box in (L["m_todma_lineEdit"], L["m_togpio_lineEdit"]):
        d.dot(BUS_X, box.cy)
        d.wire((BUS_X, box.cy), (box.x, box.cy))
    for div, y in zip(apb, apb_y):
        if y != apb_y[-1]:
            d.dot(BUS_X, y)
        d.wire((BUS_X, y), (div.x, y))
    d.end_group()

    for n in (1, 2):
        d.begin_group(f"apb{n}", f"APB{n}: peripherals, and the timers through their factor")
        draw_apb(d, apb[n - 1], peripherals[n - 1], L[f"m_toapb{n}tmr_mul"], L[f"m_toapb{n}tmr_lineEdit"])
        d.end_group()
    d.begin_group("apb3", "APB3: peripherals")
    d.wire((apb[2].right, apb_y[2]), (peripherals[2].x, apb_y[2]))
    d.end_group()


def draw_clockout(d, L):
    radios = [L[name] for name in L.names("m_clockout_", "_RadioButton")]
    div1, div2, pin = L["m_clockoutdiv1_ComboBox"], L["m_clockoutdiv2_ComboBox"], L["m_clockoutpin_ComboBox"]
    d.begin_group("clkout", "Clock output: source selector (inputs on the right), clockoutdiv1, "
                  "clockoutdiv2, pin selector and the pin")
    for r in radios:
        d.wire((CLKOUT_INPUTS_X, r.cy), (r.right + RADIO_INSET, r.cy))
    out_x = radios[0].x - RADIO_INSET
    mux_under(d, radios, out_x)
    y = div1.cy
    d.wire((out_x, y), (div1.right, y), arrow=False)  # the first divider sits at the selector's output
    d.wire((div1.x, y), (div2.right, y))
    d.wire((div2.x, y), (pin.right, y))
    d.wire((pin.x, y), (41, y))
    d.pin(36, y, size=10)
    d.end_group()


def draw_can(d, L):
    radios = [L[f"m_canclocksel_{s}_RadioButton"] for s in ("hext", "pll", "pclk")]
    switch, box = L["m_canswitch_ComboBox"], L["m_tocan_lineEdit"]
    d.begin_group("can", "CAN clock selector (hext, pll, pclk) and the CAN switch")
    for r in radios:
        d.wire((CAN_INPUTS_X, r.cy), (r.x - RADIO_INSET, r.cy))
    out_x = radios[0].right + 14
    mux_under(d, radios, out_x)
    y = switch.cy
    d.wire((out_x, y), (switch.x, y))
    d.wire((switch.right, y), (box.x, box.cy))
    d.end_group()


def draw_can_pll_tree(drawing_class, L):
    d = drawing_class(WIDTH, HEIGHT, TITLE, places_comment(L))
    draw_frame(d)
    draw_low_speed(d, L)
    draw_hext(d, L)
    draw_hick(d, L)
    draw_pll(d, L)
    ahb_y = draw_sysclk(d, L)
    draw_buses(d, L, ahb_y)
    draw_clockout(d, L)
    draw_can(d, L)
    return d


# ---------------------------------------------------------------------------
# Preview: the drawing with the widgets over it, to look at before the pages
# exist, and a list of the lines that run into a widget or a caption.
# ---------------------------------------------------------------------------

# Captions and value labels with the text they show (values as the widest
# likely text), point size and bold; the places give only their corners.
LABELS = {
    "m_lick_Label": "lick(kHz)", "m_towdt_Label": ("to wdt(kHz)", 9), "m_tortc_Label": ("to ertc(kHz)", 9),
    "m_lext_Label1": "lext(kHz)", "m_lextbypass_Label": "bypass", "m_lext_In": ("IN", 8), "m_lext_Out": ("OUT", 8),
    "m_rtcsel_Label": "ertcsel", "m_rtcdiv_Label": "ertcdiv", "m_hext_Label1": "hext(4-25MHz)",
    "m_hextbypass_Label": "bypass", "m_hext_In": ("IN", 8), "m_hext_Out": ("OUT", 8), "m_hextdiv_Label": "hextdiv",
    "m_pllrc_Label": "pllrcs", "m_pllms_Label1": "pll_ms", "m_pllms_Label2": "(1-15)", "m_pllns_Label1": "pll_ns",
    "m_pllns_Label2": "(31-500)", "m_pllfr_Label": "pll_fr", "m_pllclk_Label": ("180.000MHz", 10, True),
    "m_pllCFG_Label": ("CRM_PLLCFG : ", 10, True), "m_sclkselect_Label": "sclk select", "m_ahbdiv_Label": "ahbdiv",
    "m_apb1div_Label": "apb1div", "m_apb1max_Label": "180MHz max", "m_apb2div_Label": "apb2div",
    "m_apb2max_Label": "180MHz max", "m_apb3div_Label": "apb3div", "m_apb3max_Label": "90MHz max",
    "m_hicktosclk_Label": "hick to sclk", "m_hick_Label": "hick(MHz)", "m_hickdiv_Label": "hickdiv",
    "m_clockoutdiv1_Label": "clockoutdiv1", "m_clockoutdiv2_Label": "clockoutdiv2",
    "m_clockout_Value_QLabel": ("(180.000 MHz)", 10, True), "m_clockoutpin_Label": "select pin",
    "m_clockout_QLabel": "clkout", "m_sclk_Label": ("sclk(180MHz max)", 9), "m_tocan_Label": ("(MHz)", 9),
    "m_canclocksel_hext_Label": "hext", "m_canclocksel_pll_Label": "pll", "m_canclocksel_pclk_Label": "pclk",
    "m_canclocksel_Label": "can clock sel",
    "m_toi2s_Label": ("i2s (MHz)", 9), "m_tosystick_Label": ("systick(MHz)", 9), "m_todma_Label": ("dma (MHz)", 9),
    "m_togpio_Label": ("gpio (MHz)", 9), "m_toapb1peripheral_Label": ("apb1 peripheral (MHz)", 9),
    "m_toapb1tmr_Label": ("apb1 tmr (MHz)", 9), "m_toapb2peripheral_Label": ("apb2 peripheral (MHz)", 9),
    "m_toapb2tmr_Label": ("apb2 tmr (MHz)", 9), "m_toapb3peripheral_Label": ("apb3 peripheral (MHz)", 9),
}
for _source in ("sclk", "hext", "pll", "hick", "adcclk", "lick", "lext"):
    LABELS[f"m_clockout_{_source}_QLabel1"] = _source
    LABELS[f"m_clockout_{_source}_QLabel"] = "" if _source == "adcclk" else "(180.000 MHz)"

# Advance widths of the Arial metrics (Liberation Sans), in thousandths of the
# font size; characters not listed count as 556.
_ADVANCE = {
    **dict.fromkeys("ijl'", 222), **dict.fromkeys("ft ./:I[]", 278), **dict.fromkeys("r()-", 333),
    **dict.fromkeys("cksvxyzJ_*", 500), **dict.fromkeys("ABEKPSVXY", 667), **dict.fromkeys("CDHNRUw", 722),
    **dict.fromkeys("GOQ", 778), **dict.fromkeys("mM", 833), "F": 611, "L": 556, "T": 611, "Z": 611, "W": 944,
}
# A line may end on a widget's edge; only running into its inside counts.
PREVIEW_MARGIN = 1.0


def label_box(name, corner):
    entry = LABELS.get(name, name)
    text, size, bold = (entry, 10, False) if isinstance(entry, str) else (entry + (False,))[:3]
    px = size * 96 / 72
    width = sum(_ADVANCE.get(c, 556) for c in text) * px / 1000 * (1.07 if bold else 1.0)
    return text, px, bold, Rect(corner.x, corner.y + 0.2 * px, width, 0.85 * px)


class TracedDrawing(Drawing):
    """A drawing that also keeps its lines and marks for the preview's check, and
    outlines the widgets laid over it."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.lines = []
        self.marks = []

    def wire(self, *points, arrow=True):
        self.lines.append([tuple(p) for p in points])
        super().wire(*points, arrow=arrow)

    def divider(self, cx, cy, text, width=30):
        self.marks.append((text, Rect(cx - width / 2, cy - 9, width, 18)))
        super().divider(cx, cy, text, width)

    def widget(self, r):
        self._emit(f'<rect x="{r.x}" y="{r.y}" width="{r.w}" height="{r.h}" fill="#ff8080" '
                   'fill-opacity="0.25" stroke="#d00000" stroke-width="0.8"/>')

    def caption_box(self, r):
        self._emit(f'<rect x="{r.x}" y="{r.y}" width="{r.w:.1f}" height="{r.h:.1f}" fill="none" '
                   'stroke="#0070c0" stroke-width="0.5" stroke-dasharray="2,2"/>')


def _crosses(a, b, r):
    """Whether the straight line a-b runs through the inside of r."""
    x0, x1 = sorted((a[0], b[0]))
    y0, y1 = sorted((a[1], b[1]))
    inside = Rect(r.x + PREVIEW_MARGIN, r.y + PREVIEW_MARGIN, r.w - 2 * PREVIEW_MARGIN, r.h - 2 * PREVIEW_MARGIN)
    return x0 < inside.right and x1 > inside.x and y0 < inside.bottom and y1 > inside.y


def preview_collisions(d, boxes):
    found = []
    for points in d.lines:
        for a, b in zip(points, points[1:]):
            found += [f"line {a} - {b} runs into {name}" for name, r in boxes if _crosses(a, b, r)]
    for text, mark in d.marks:
        found += [f"mark {text} lies on {name}" for name, r in boxes if _crosses((mark.x, mark.cy), (mark.right, mark.cy), r)]
    return found


def write_preview(L, directory):
    d = draw_can_pll_tree(TracedDrawing, L)
    boxes = []
    d.begin_group("preview", "widgets of the page, overlaid for checking")
    for name in L.names():
        r = L[name]
        if name.endswith("_list_group"):  # a hidden pop-up list: only its corner
            d.text(r.x, r.y + 8, "list " + name[2:], size=7, colour="#909090")
        elif r.w:
            boxes.append((name, r))
            d.widget(r)
            d.text(r.x + 1, r.y - 1, name[2:], size=7, colour="#d00000")
        else:
            text, px, bold, box = label_box(name, r)
            boxes.append((name, box))
            d.caption_box(box)
            d.text(r.x, r.y + 0.9 * px + 1, text, size=round(px, 1), weight="bold" if bold else "normal",
                   colour="#0050a0")
    d.end_group()
    os.makedirs(directory, exist_ok=True)
    path = os.path.join(directory, DRAWING + ".svg")
    d.save(path)
    print(path)
    for line in preview_collisions(d, boxes):
        print("  " + line)


def _inside_repository(directory):
    root = os.path.realpath(os.path.join(OUT_DIR, "..", ".."))
    return os.path.commonpath([root, os.path.realpath(directory)]) == root


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--preview", metavar="DIR",
                        help="also write the drawing with the widgets overlaid into DIR (outside the repository)")
    args = parser.parse_args()
    if args.preview and _inside_repository(args.preview):
        parser.error("write the preview outside the repository")
    places = Places(DRAWING)
    path = os.path.join(OUT_DIR, DRAWING + ".svg")
    draw_can_pll_tree(Drawing, places).save(path)
    print(os.path.relpath(path))
    if args.preview:
        write_preview(places, args.preview)
    return 0


if __name__ == "__main__":
    sys.exit(main())
