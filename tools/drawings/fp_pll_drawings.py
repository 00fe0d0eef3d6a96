#!/usr/bin/env python3
"""Clock-tree drawings of the flexible-PLL pages (PLL with the system divider
FP and the USB divider FU).

Writes resources/drawings/716PLL.svg (KV58F716; the KV58F803 bitmap is rendered
from the same picture) and 718PLL.svg, which adds the USB high-speed PHY clock
fed by the crystal.

Every line is laid from the rectangles of the widgets that the pages place
over the drawing (resources/places/<drawing>.places), so a radio button sits
on its multiplexer input, a combo box in a gap of its branch and a frequency
box at the end of its branch.

    tools/drawings/fp_pll_drawings.py                  write the two SVGs
    tools/drawings/fp_pll_drawings.py --widgets 716PLL list that drawing's widgets
    tools/drawings/fp_pll_drawings.py --preview DIR    also write each SVG with the
                                                       widgets overlaid into DIR and
                                                       list lines that cross a widget
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
from multiplier_pll_drawings import (  # noqa: E402
    OUT_DIR, RADIO_INSET, draw_apb, draw_crystal_pins, draw_frame, draw_low_speed, mux_under)
from places import Places, places_comment  # noqa: E402
from svgdraw import Drawing, Rect, _num  # noqa: E402

WIDTH, HEIGHT = 1408, 829

PIN_X = 36  # the package pins, as draw_crystal_pins puts them
OSCILLATOR_X = 38  # the internal oscillators, as draw_low_speed puts LICK
HEXT_RISER_X = 200  # crystal branch up to the ERTC divider and the HEXT divider
HICK_COLUMN_X = 175  # HICK branches to the /6 input, the undivided input and USB
HICK_PLL_TAP_X = 250  # HICK / 6 up to the PLL reference selector
SYSCLK_FEED_X = 712  # HEXT and HICK paths turn into the system-clock selector here
I2S_TAP_X = 895  # system clock up to the i2s box
BUS_X = 1010  # AHB bus trunk
SOURCE_STUB = 35  # length of the input arrows from named sources


class FpPllDrawing(Drawing):
    """A drawing that keeps the segments of its wires, so that a preview can
    tell which lines run through a widget."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.segments = []

    def wire(self, *points, arrow=True):
        pts = [tuple(p) for p in points]
        self.segments += list(zip(pts, pts[1:]))
        super().wire(*points, arrow=arrow)

    def outline(self, rect, stroke, fill="none", fill_opacity=1.0, width=0.8):
        """A preview rectangle (a widget over the drawing)."""
        self._emit(
            f'<rect x="{_num(rect.x)}" y="{_num(rect.y)}" width="{_num(rect.w)}" height="{_num(rect.h)}" '
            f'fill="{fill}" fill-opacity="{fill_opacity}" stroke="{stroke}" stroke-width="{width}"/>'
        )


# ---------------------------------------------------------------------------
# Drawing
# ---------------------------------------------------------------------------


def draw_hext(d, L):
    hext = L["m_hext_lineEdit"]
    rc_hext = L["m_pllrcs_hext_RadioButton"]
    ertc_hext, ertcdiv = L["m_rtcsel_hext_RadioButton"], L["m_rtcdiv_ComboBox"]
    hextdiv, sel_hext = L["m_hextdiv_ComboBox"], L["m_sclkselect_hext_RadioButton"]
    trunk_y = rc_hext.cy
    d.begin_group("hext", "HEXT: 4-25 MHz crystal, to the PLL reference selector, through the ERTC "
                  "divider to the ERTC and through the HEXT divider to the system clock")
    draw_crystal_pins(d, L, "hext", hext)
    d.wire((hext.right, trunk_y), (rc_hext.x - RADIO_INSET, trunk_y))
    x = HEXT_RISER_X
    d.dot(x, trunk_y)
    d.wire((x, trunk_y), (x, ertc_hext.cy), (ertcdiv.x, ertc_hext.cy))
    d.wire((ertcdiv.right, ertc_hext.cy), (ertc_hext.x - RADIO_INSET, ertc_hext.cy))
    d.dot(x, hextdiv.cy)
    d.wire((x, hextdiv.cy), (hextdiv.x, hextdiv.cy))
    d.wire((hextdiv.right, hextdiv.cy), (SYSCLK_FEED_X, hextdiv.cy), (SYSCLK_FEED_X, sel_hext.cy),
           (sel_hext.x - RADIO_INSET, sel_hext.cy))
    d.end_group()


def draw_pll(d, L):
    """Reference selector, then MS, NS (the oscillator) and FP in one block;
    FU taps the oscillator.  Returns the y of the PLL output row."""
    rc_hext, rc_hick = L["m_pllrcs_hext_RadioButton"], L["m_pllrcs_hick_RadioButton"]
    ms, ns, fp = L["m_pllms_lineEdit"], L["m_pllns_lineEdit"], L["m_pllfp_ComboBox"]
    fu, usb_pll = L["m_pll_fu_ComboBox"], L["m_tousb_pll_RadioButton"]
    sel_pll = L["m_sclkselect_pll_RadioButton"]
    row_y = sel_pll.cy
    d.begin_group("pll", "PLL: reference selector, pre-divider MS, multiplier NS, system divider FP "
                  "and the USB divider FU on the oscillator")
    out_x = rc_hext.right + RADIO_INSET
    mux_under(d, [rc_hext, rc_hick], out_x, extra=13)
    top = L["m_pllms_Label1"].y - 7
    bottom = L["m_pllms_Label2"].y + 25
    d.block(Rect(ms.x - 9, top, fp.right + 10 - (ms.x - 9), bottom - top))
    d.wire((out_x, row_y), (ms.x, row_y))
    d.wire((ms.right, row_y), (ns.x, row_y))
    d.wire((ns.right, row_y), (fp.x, row_y))
    d.wire((fp.right, row_y), (sel_pll.x - RADIO_INSET, row_y))
    vco_x = (ns.right + fp.x) / 2
    d.dot(vco_x, row_y)
    d.wire((vco_x, row_y), (vco_x, usb_pll.cy), (fu.x, usb_pll.cy))
    d.wire((fu.right, usb_pll.cy), (usb_pll.x - RADIO_INSET, usb_pll.cy))
    d.end_group()
    return row_y


def draw_hick(d, L):
    hick = L["m_hick_lineEdit"]
    div6, nodiv = L["m_hicktosclk_div6_RadioButton"], L["m_hicktosclk_RadioButton"]
    rc_hick, usb_hick = L["m_pllrcs_hick_RadioButton"], L["m_tousb_hick_RadioButton"]
    hickdiv, sel_hick = L["m_hickdiv_ComboBox"], L["m_sclkselect_hick_RadioButton"]
    x = HICK_COLUMN_X
    d.begin_group("hick", "HICK: 48 MHz internal oscillator, to the system clock (/6 or undivided, then "
                  "the HICK divider), /6 to the PLL reference selector, and to USB")
    d.oscillator(OSCILLATOR_X, hick.cy)
    d.wire((OSCILLATOR_X + 9, hick.cy), (hick.x, hick.cy))
    d.wire((hick.right, hick.cy), (x, hick.cy), arrow=False)
    d.wire((x, div6.cy), (x, usb_hick.cy), arrow=False)
    d.dot(x, hick.cy)
    d.wire((x, div6.cy), (div6.x - RADIO_INSET, div6.cy))
    d.divider((x + HICK_PLL_TAP_X) / 2 + 2, div6.cy, "/6")
    d.dot(HICK_PLL_TAP_X, div6.cy)
    d.wire((HICK_PLL_TAP_X, div6.cy), (HICK_PLL_TAP_X, rc_hick.cy), (rc_hick.x - RADIO_INSET, rc_hick.cy))
    d.dot(x, nodiv.cy)
    d.wire((x, nodiv.cy), (nodiv.x - RADIO_INSET, nodiv.cy))
    d.wire((x, usb_hick.cy), (usb_hick.x - RADIO_INSET, usb_hick.cy))
    out_x = div6.right + 8
    mux_under(d, [div6, nodiv], out_x, extra=16)
    d.wire((out_x, hickdiv.cy), (hickdiv.x, hickdiv.cy))
    d.wire((hickdiv.right, hickdiv.cy), (SYSCLK_FEED_X, hickdiv.cy), (SYSCLK_FEED_X, sel_hick.cy),
           (sel_hick.x - RADIO_INSET, sel_hick.cy))
    d.end_group()


def draw_sysclk(d, L, row_y):
    radios = [L["m_sclkselect_hext_RadioButton"], L["m_sclkselect_pll_RadioButton"], L["m_sclkselect_hick_RadioButton"]]
    sclk, ahb, i2s = L["m_sclk_lineEdit"], L["m_ahbdiv_ComboBox"], L["m_toi2s_lineEdit"]
    d.begin_group("sysclk", "System-clock selector, system-clock entry, i2s and the AHB divider")
    out_x = radios[0].right + 16
    mux_under(d, radios, out_x, extra=20)
    d.wire((out_x, row_y), (sclk.x, row_y))
    d.wire((sclk.right, row_y), (ahb.x, row_y))
    d.dot(I2S_TAP_X, row_y)
    d.wire((I2S_TAP_X, row_y), (I2S_TAP_X, i2s.cy), (i2s.x, i2s.cy))
    d.end_group()


def draw_buses(d, L, ahb_y):
    ahb, apb1, apb2 = L["m_ahbdiv_ComboBox"], L["m_apb1div_ComboBox"], L["m_apb2div_ComboBox"]
    systick_div, systick = L["m_tosystick_div"], L["m_tosystick_lineEdit"]
    d.begin_group("ahb", "AHB bus: systick (/8), dma, xmc, gpio and the APB dividers")
    d.wire((ahb.right, ahb_y), (BUS_X, ahb_y), arrow=False)
    d.wire((BUS_X, systick.cy), (BUS_X, apb2.cy), arrow=False)
    d.dot(BUS_X, ahb_y)
    d.wire((BUS_X, systick.cy), (systick_div.x, systick.cy))
    d.wire((systick_div.right, systick.cy), (systick.x, systick.cy))
    for box in (L["m_todma_lineEdit"], L["m_toxmc_lineEdit"], L["m_togpio_lineEdit"]):
        d.dot(BUS_X, box.cy)
        d.wire((BUS_X, box.cy), (box.x, box.cy))
    d.dot(BUS_X, apb1.cy)
    for div in (apb1, apb2):
        d.wire((BUS_X, div.cy), (div.x, div.cy))
    d.end_group()

    for bus in ("apb1", "apb2"):
        d.begin_group(bus, f"{bus.upper()}: peripherals, and the timers through their factor")
        draw_apb(d, L[f"m_{bus}div_ComboBox"], L[f"m_to{bus}peripheral_lineEdit"], L[f"m_to{bus}tmr_mul"],
                 L[f"m_to{bus}tmr_lineEdit"])
        d.end_group()


def draw_usb(d, L):
    pll_in, hick_in = L["m_tousb_pll_RadioButton"], L["m_tousb_hick_RadioButton"]
    switch = L["m_tousbswitch_ComboBox"]
    d.begin_group("usb", "USB selector (PLL through FU, or HICK) and the USB switch")
    out_x = pll_in.right + RADIO_INSET
    mux_under(d, [pll_in, hick_in], out_x)
    d.wire((out_x, switch.cy), (switch.x, switch.cy))
    d.wire((switch.right, switch.cy), (switch.right + 80, switch.cy))
    d.end_group()


CLOCKOUT_SOURCES = ("sclk", "hext", "pll", "usbfs", "adc", "hick", "lick", "lext")


def draw_clockout(d, L):
    radios = [L[f"m_clockout_{s}_RadioButton"] for s in CLOCKOUT_SOURCES]
    names = [L[f"m_clockout_{s}_QLabel1"] for s in CLOCKOUT_SOURCES]
    div1, div2 = L["m_clockoutdiv1_ComboBox"], L["m_clockoutdiv2_ComboBox"]
    pin_combo = L["m_clockoutpin_ComboBox"]
    d.begin_group("clkout", "Clock output: source selector (named inputs on the right), "
                  "two dividers, pin selector and the pin")
    for radio, name in zip(radios, names):
        d.wire((name.x - 3, radio.cy), (radio.right + RADIO_INSET, radio.cy))
    out_x = radios[0].x - RADIO_INSET
    mux_under(d, radios, out_x)
    y = pin_combo.cy
    d.wire((out_x, y), (div1.right, y))
    d.wire((div1.x, y), (div2.right, y))
    d.wire((div2.x, y), (pin_combo.right, y))
    d.wire((pin_combo.x, y), (PIN_X + 5, y))
    d.pin(PIN_X, y, size=10)
    d.end_group()


I2SF5_SOURCES = ("pclk", "sclk", "hick", "external")


def draw_i2sf5(d, L):
    radios = [L[f"m_i2sf5clocksel_{s}_RadioButton"] for s in I2SF5_SOURCES]
    switch, box = L["m_i2sf5switch_ComboBox"], L["m_toi2sf5_lineEdit"]
    d.begin_group("i2sf5", "I2SF5 selector (named inputs on the left), the I2SF5 switch and the I2SF5 clock")
    stub_x = radios[0].x - RADIO_INSET - SOURCE_STUB
    for radio in radios:
        d.wire((stub_x, radio.cy), (radio.x - RADIO_INSET, radio.cy))
    out_x = radios[0].right + 8
    mux_under(d, radios, out_x, extra=11)
    d.wire((out_x, switch.cy), (switch.x, switch.cy))
    d.wire((switch.right, switch.cy), (box.x, box.cy))
    d.end_group()


def draw_usbhs_phy(d, L):
    source, box = L["m_tousbhsphy_hext_Label"], L["m_tousbhsphy_lineEdit"]
    d.begin_group("usbhsphy", "USB high-speed PHY clock from the crystal (named on the left)")
    d.wire((source.x + 27, box.cy), (box.x, box.cy))  # starts right after the name
    d.end_group()


def draw_fp_pll_tree(title, L):
    d = FpPllDrawing(WIDTH, HEIGHT, title, places_comment(L))
    draw_frame(d)
    draw_low_speed(d, L)
    draw_hext(d, L)
    draw_hick(d, L)
    row_y = draw_pll(d, L)
    draw_sysclk(d, L, row_y)
    draw_buses(d, L, row_y)
    draw_usb(d, L)
    draw_clockout(d, L)
    draw_i2sf5(d, L)
    if "m_tousbhsphy_lineEdit" in L:
        draw_usbhs_phy(d, L)
    return d


DRAWINGS = {
    "716PLL": "KV58F716 and KV58F803 clock tree",
    "718PLL": "KV58F718 clock tree",
}


# ---------------------------------------------------------------------------
# Preview: the widgets over the drawing, and the lines that run through one
# ---------------------------------------------------------------------------

# What the labels show (the texts the result display writes are samples), with
# their point size and whether they are bold; the preview sizes them from this.
LABELS = {
    "m_lick_Label": ("lick(kHz)", 10), "m_lext_Label1": ("lext(kHz)", 10), "m_hick_Label": ("hick(MHz)", 10),
    "m_hext_Label1": ("hext(4-25MHz)", 10), "m_towdt_Label": ("to wdt(kHz)", 9),
    "m_tortc_Label": ("to ertc(kHz)", 9), "m_lextbypass_Label": ("bypass", 10),
    "m_hextbypass_Label": ("bypass", 10), "m_lext_In": ("IN", 8), "m_lext_Out": ("OUT", 8),
    "m_hext_In": ("IN", 8), "m_hext_Out": ("OUT", 8), "m_rtcsel_Label": ("ertcsel", 10),
    "m_rtcdiv_Label": ("ertcdiv", 10), "m_hextdiv_Label": ("hextdiv", 10), "m_pllrc_Label": ("pllrcs", 10),
    "m_pllms_Label1": ("pll_ms", 10), "m_pllms_Label2": ("(1-15)", 10), "m_pllns_Label1": ("pll_ns", 10),
    "m_pllns_Label2": ("(31-500)", 10), "m_pllfp_Label": ("pll_fp", 10),
    "m_pllclk_Label": ("216.000MHz", 10, True), "m_pllCFG_Label": ("CRM_PLLCFG: ", 10, True),
    "m_hickdiv_Label": ("hickdiv", 10), "m_sclkselect_Label": ("sclk select", 10),
    "m_ahbdiv_Label": ("ahbdiv", 10), "m_apb1div_Label": ("apb1div", 10), "m_apb1max_Label": ("120MHz max", 10),
    "m_apb2div_Label": ("apb2div", 10), "m_apb2max_Label": ("216MHz max", 10), "m_pll_fu_Label": ("pll_fu", 10),
    "m_hicktousb_Label": ("hick to usb", 10), "m_tousb_Label": ("to usb", 10),
    "m_usbclock_Label": ("48.000 MHz", 10, True), "m_hicktosclk_Label": ("hick to sclk", 10),
    "m_clockoutdiv1_Label": ("clockoutdiv1", 10), "m_clockoutdiv2_Label": ("clockoutdiv2", 10),
    "m_clockoutpin_Label": ("select pin", 10), "m_clockout_Value_QLabel": ("(0.094 MHz)", 10, True),
    "m_clockout_QLabel": ("clkout", 10), "m_sclk_Label": ("sclk(216MHz max)", 9),
    "m_toi2s_Label": ("i2s (MHz)", 9), "m_tosystick_Label": ("systick(MHz)", 9),
    "m_todma_Label": ("dma (MHz)", 9), "m_toxmc_Label": ("xmc (MHz)", 9), "m_togpio_Label": ("gpio (MHz)", 9),
    "m_toapb1peripheral_Label": ("apb1 peripheral (MHz)", 9), "m_toapb1tmr_Label": ("apb1 tmr (MHz)", 9),
    "m_toapb2peripheral_Label": ("apb2 peripheral (MHz)", 9), "m_toapb2tmr_Label": ("apb2 tmr (MHz)", 9),
    "m_toi2sf5_Label": ("(MHz)", 9), "m_i2sf5clocksel_pclk_Label": ("pllp", 10),
    "m_i2sf5clocksel_sclk_Label": ("sclk", 10), "m_i2sf5clocksel_hick_Label": ("hick", 10),
    "m_i2sf5clocksel_external_Label": ("external", 10), "m_i2sf5clocksel_Label": ("i2sf5 clock sel", 10),
    "m_tousbhsphy_hext_Label": ("hext", 9), "m_tousbhsphy_Label": ("usbhs phy(MHz)", 9),
}
LABELS.update({f"m_clockout_{s}_QLabel1": (s, 10) for s in CLOCKOUT_SOURCES})
LABELS.update({f"m_clockout_{s}_QLabel": ("(48.000 MHz)", 10) for s in CLOCKOUT_SOURCES})
FOLDED = ("_list_group",)  # hidden until their List button opens them


def label_rect(name, place):
    text, points, *bold = LABELS[name]
    px = points * 96 / 72
    width = len(text) * px * (0.6 if bold else 0.53)
    return Rect(place.x, place.y, width, px * 1.25), text, px, bool(bold)


def crosses(segment, rect):
    """Whether an axis-parallel segment runs through the inside of rect."""
    (x0, y0), (x1, y1) = segment
    inner = Rect(rect.x + 1, rect.y + 1, rect.w - 2, rect.h - 2)
    lo_x, hi_x, lo_y, hi_y = min(x0, x1), max(x0, x1), min(y0, y1), max(y0, y1)
    return lo_x < inner.right and hi_x > inner.x and lo_y < inner.bottom and hi_y > inner.y


def widget_rects(L):
    for name in L.names():
        if name.endswith(FOLDED):
            continue
        place = L[name]
        yield name, (label_rect(name, place)[0] if name in LABELS else place)


def crossings(d, L):
    return sorted({name for name, rect in widget_rects(L) for seg in d.segments if crosses(seg, rect)})


def overlay(d, L):
    d.begin_group("preview", "Widgets of the page (preview only)")
    for name in L.names():
        place = L[name]
        if name.endswith(FOLDED):
            d.outline(Rect(place.x - 2, place.y - 2, 4, 4), "#c00000", fill="#c00000")
        elif name in LABELS:
            rect, text, px, bold = label_rect(name, place)
            d.outline(rect, "#e07000", width=0.6)
            d.text(place.x, place.y + px * 0.95, text, size=px, weight="bold" if bold else "normal", colour="#000000")
        else:
            d.outline(place, "#c00000", fill="#ff0000", fill_opacity=0.18)
            short = name[2:].replace("RadioButton", "rb").replace("ComboBox", "cb").replace("lineEdit", "le")
            d.text(place.x + 1, place.y + 8, short, size=7, colour="#900000")
    d.end_group()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--widgets", metavar="NAME", choices=sorted(DRAWINGS),
                        help="print the widget places of that drawing instead of writing the SVGs")
    parser.add_argument("--preview", metavar="DIR",
                        help="also write each drawing with its widgets overlaid into DIR (outside the repository)")
    args = parser.parse_args()
    if args.widgets:
        print(Places(args.widgets).listing())
        return 0
    for name, title in DRAWINGS.items():
        places = Places(name)
        drawing = draw_fp_pll_tree(title, places)
        path = os.path.join(OUT_DIR, name + ".svg")
        drawing.save(path)
        print(os.path.relpath(path))
        if args.preview:
            crossed = crossings(drawing, places)
            if crossed:
                print(f"  lines run through: {', '.join(crossed)}")
            overlay(drawing, places)
            os.makedirs(args.preview, exist_ok=True)
            drawing.save(os.path.join(args.preview, name + ".svg"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
