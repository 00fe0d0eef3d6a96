#!/usr/bin/env python3
"""Clock-tree drawing of the KV58F752 and KV58A752 pages: 752PLL.svg.

Both pages put the same widgets at the same places over one picture (the
bitmap A752PLL.bmp is rendered from this drawing too).  The tree has HEXT and
HICK dividers in front of the system-clock selector, a flexible PLL (MS, NS,
FR) whose output reaches the system clock through a fixed "/ 2", a USB divider
with a source selector and switch, one clock output with two dividers and a
pin, and clock-source selectors with switches for usart1, usart2, usart3,
i2c1 and the ADC.

As in multiplier_pll_drawings.py, every line is laid from the rectangles of
the widgets (resources/places/752PLL.places, the table the pages read): a
radio button sits on its multiplexer input, a combo box in a gap of its
branch, a frequency box at the end of its branch.

    tools/drawings/selector_pll_drawings.py                 write the SVG
    tools/drawings/selector_pll_drawings.py --widgets 752PLL
                                                             list the widget places
    tools/drawings/selector_pll_drawings.py --preview DIR   also write DIR/752PLL.svg
                                                             with the widgets overlaid
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
from multiplier_pll_drawings import (  # noqa: E402
    RADIO_INSET,
    draw_apb,
    draw_crystal_pins,
    draw_frame,
    draw_low_speed,
    mux_under,
)
from places import Places, places_comment  # noqa: E402
from svgdraw import WIRE, Drawing, Rect  # noqa: E402

WIDTH, HEIGHT = 1406, 833
OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "drawings")

# Columns of the vertical runs that no widget fixes.
HEXT_TRUNK_X = 200  # HEXT up to the RTC and system-clock dividers; HICK down to its selectors and USB
HICK_DIV6_X = 228  # the fixed /6 on HICK
HICK_TO_PLL_X = 258  # HICK / 6 up to the PLL source selector
USB_BRANCH_X = 625  # PLL output down to the USB divider
SCLK_FEED_X = 715  # HEXT and HICK dividers over to the system-clock selector
BUS_X = 1010  # AHB trunk to the bus outputs and APB dividers
USB_OUT_END_X = 975  # end of the USB clock arrow

# ---------------------------------------------------------------------------
# Text widths (Arial advance widths per 1000 units of the font size), enough
# to know where a label's text ends.
# ---------------------------------------------------------------------------

_ADVANCE = {
    **dict.fromkeys("abdeghnopqu0123456789_", 556),
    **dict.fromkeys("ckvxyzsJ", 500),
    **dict.fromkeys("fijlt /.:", 278),
    **dict.fromkeys("r()-", 333),
    "m": 833, "w": 722, "*": 389,
    **dict.fromkeys("ABEKPSVXY", 667),
    **dict.fromkeys("CDHNRU", 722),
    **dict.fromkeys("GOQ", 778),
    "F": 611, "T": 611, "Z": 611, "I": 278, "L": 556, "M": 833, "W": 944,
}
POINT_TO_PIXEL = 96 / 72


def text_width(text, points=10, bold=False):
    width = sum(_ADVANCE.get(ch, 556) for ch in text) * points * POINT_TO_PIXEL / 1000
    return width * (1.08 if bold else 1.0)


def label_end(label, text):
    """Right end of the text (Arial 10) of a label placed at `label`."""
    return label.x + text_width(text)


# ---------------------------------------------------------------------------
# Drawing
# ---------------------------------------------------------------------------


class SelectorPllDrawing(Drawing):
    def hop(self, x, y, r=5):
        """A horizontal wire bridging a vertical one at x: a half circle over it."""
        self._emit(
            f'<path d="M {x - r:g},{y:g} A {r},{r} 0 0 1 {x + r:g},{y:g}" fill="none" '
            f'stroke="{WIRE}" stroke-width="1.5"/>'
        )

    def widget_overlay(self, rect, name):
        """Preview only: a widget's rectangle and name over the drawing."""
        self._emit(
            f'<rect x="{rect.x:g}" y="{rect.y:g}" width="{rect.w:.1f}" height="{rect.h:.1f}" fill="#ff0000" '
            'fill-opacity="0.12" stroke="#e00000" stroke-width="0.7"/>'
        )
        self.text(rect.x + 1, rect.y + 6, name, size=5.5, colour="#b00000")


def draw_hext(d, L):
    hext = L["m_hext_lineEdit"]
    pll_in = L["m_pllrcs_hext_RadioButton"]
    rtc_in, rtcdiv = L["m_rtcsel_hext_RadioButton"], L["m_rtcdiv_ComboBox"]
    sclk_in, hextdiv = L["m_sclkselect_hext_RadioButton"], L["m_hextdiv_ComboBox"]
    y = pll_in.cy
    x = HEXT_TRUNK_X
    d.begin_group("hext", "HEXT: 4-25 MHz crystal, to the PLL, through the RTC divider to the RTC "
                  "and through the HEXT divider to the system clock")
    draw_crystal_pins(d, L, "hext", hext)
    d.wire((hext.right, y), (pll_in.x - RADIO_INSET, y))
    d.dot(x, y)
    d.wire((x, y), (x, rtc_in.cy), (rtcdiv.x, rtc_in.cy))
    d.wire((rtcdiv.right, rtc_in.cy), (rtc_in.x - RADIO_INSET, rtc_in.cy))
    d.dot(x, hextdiv.cy)
    d.wire((x, hextdiv.cy), (hextdiv.x, hextdiv.cy))
    d.wire((hextdiv.right, hextdiv.cy), (SCLK_FEED_X, hextdiv.cy), (SCLK_FEED_X, sclk_in.cy),
           (sclk_in.x - RADIO_INSET, sclk_in.cy))
    d.end_group()


def draw_pll(d, L):
    """PLL source selector, the MS / NS / FR block and the fixed "/ 2" to the
    system-clock selector; returns the y of the PLL output."""
    rc_hext, rc_hick = L["m_pllrcs_hext_RadioButton"], L["m_pllrcs_hick_RadioButton"]
    ms, ns, fr = L["m_pllms_lineEdit"], L["m_pllns_lineEdit"], L["m_pllfr_ComboBox"]
    half, sclk_in = L["m_topllrcstmr"], L["m_sclkselect_pll_RadioButton"]
    y = sclk_in.cy
    d.begin_group("pll", "PLL: reference selector (pllrcs), MS pre-divider, NS multiplier, FR post-divider, "
                  "and the fixed / 2 to the system clock")
    out_x = rc_hext.right + 9
    mux_under(d, [rc_hext, rc_hick], out_x)
    # the block holds the three settings with their captions and range texts
    left, right = ms.x - 3, fr.right + 7
    top = min(L["m_pllms_Label1"].y, L["m_pllns_Label1"].y, L["m_pllfr_Label"].y) - 6
    bottom = max(L["m_pllms_Label2"].y, L["m_pllns_Label2"].y) + 22
    block = Rect(left, top, right - left, bottom - top)
    d.wire((out_x, y), (block.x, y))
    d.block(block)
    d.wire((block.x, y), (ms.x, y), arrow=False)
    d.wire((ms.right, y), (ns.x, y), arrow=False)
    d.wire((ns.right, y), (fr.x, y), arrow=False)
    d.wire((fr.right, y), (block.right, y), arrow=False)
    d.wire((block.right, y), (half.x, y))
    d.wire((half.right, y), (sclk_in.x - RADIO_INSET, y))
    d.end_group()
    return y


def draw_hick(d, L):
    hick = L["m_hick_lineEdit"]
    div6, nodiv = L["m_hicktosclk_div6_RadioButton"], L["m_hicktosclk_RadioButton"]
    pll_in, usb_in = L["m_pllrcs_hick_RadioButton"], L["m_tousb_hick_RadioButton"]
    hickdiv, sclk_in = L["m_hickdiv_ComboBox"], L["m_sclkselect_hick_RadioButton"]
    x = HEXT_TRUNK_X
    d.begin_group("hick", "HICK: 48 MHz internal oscillator, to the system clock (/6 or undivided, then the "
                  "HICK divider), to the PLL (/6) and to USB")
    d.oscillator(38, hick.cy)
    d.wire((47, hick.cy), (hick.x, hick.cy))
    d.wire((hick.right, hick.cy), (x, hick.cy), arrow=False)
    d.dot(x, hick.cy)
    d.wire((x, div6.cy), (x, usb_in.cy), arrow=False)
    d.wire((x, div6.cy), (div6.x - RADIO_INSET, div6.cy))
    d.divider(HICK_DIV6_X, div6.cy, "/6")
    d.dot(HICK_TO_PLL_X, div6.cy)
    d.wire((HICK_TO_PLL_X, div6.cy), (HICK_TO_PLL_X, pll_in.cy), (pll_in.x - RADIO_INSET, pll_in.cy))
    d.dot(x, nodiv.cy)
    d.wire((x, nodiv.cy), (nodiv.x - RADIO_INSET, nodiv.cy))
    d.wire((x, usb_in.cy), (usb_in.x - RADIO_INSET, usb_in.cy))
    out_x = div6.right + 14
    mux_under(d, [div6, nodiv], out_x)
    y = hickdiv.cy
    d.wire((out_x, y), (hickdiv.x, y))
    # over the PLL's branch to the USB divider
    d.wire((hickdiv.right, y), (USB_BRANCH_X - 5, y), arrow=False)
    d.hop(USB_BRANCH_X, y)
    d.wire((USB_BRANCH_X + 5, y), (SCLK_FEED_X, y), (SCLK_FEED_X, sclk_in.cy), (sclk_in.x - RADIO_INSET, sclk_in.cy))
    d.end_group()


def draw_sysclk(d, L, y):
    radios = [L["m_sclkselect_hext_RadioButton"], L["m_sclkselect_pll_RadioButton"],
              L["m_sclkselect_hick_RadioButton"]]
    sclk, ahb, i2s = L["m_sclk_lineEdit"], L["m_ahbdiv_ComboBox"], L["m_toi2s_lineEdit"]
    d.begin_group("sysclk", "System-clock selector, system-clock box, i2s and the AHB divider")
    out_x = radios[0].right + 16
    mux_under(d, radios, out_x, extra=17)
    d.wire((out_x, y), (sclk.x, y))
    d.wire((sclk.right, y), (ahb.x, y))
    i2s_x = (sclk.right + ahb.x) / 2
    d.dot(i2s_x, y)
    d.wire((i2s_x, y), (i2s_x, i2s.cy), (i2s.x, i2s.cy))
    d.end_group()


def draw_buses(d, L, y):
    ahb = L["m_ahbdiv_ComboBox"]
    systick_div, systick = L["m_tosystick_div"], L["m_tosystick_lineEdit"]
    apb1, apb2 = L["m_apb1div_ComboBox"], L["m_apb2div_ComboBox"]
    apb1_box, apb2_box = L["m_toapb1peripheral_lineEdit"], L["m_toapb2peripheral_lineEdit"]
    d.begin_group("ahb", "AHB bus: system tick (/8), dma, xmc, gpio and the APB dividers")
    d.wire((ahb.right, y), (BUS_X, y), arrow=False)
    d.dot(BUS_X, y)
    d.wire((BUS_X, systick_div.cy), (BUS_X, apb2.cy), arrow=False)
    d.wire((BUS_X, systick_div.cy), (systick_div.x, systick_div.cy))
    d.wire((systick_div.right, systick_div.cy), (systick.x, systick_div.cy))
    for box in (L["m_todma_lineEdit"], L["m_toxmc_lineEdit"], L["m_togpio_lineEdit"]):
        d.dot(BUS_X, box.cy)
        d.wire((BUS_X, box.cy), (box.x, box.cy))
    d.dot(BUS_X, apb1.cy)
    d.wire((BUS_X, apb1.cy), (apb1.x, apb1.cy))
    d.wire((BUS_X, apb2.cy), (apb2.x, apb2.cy))
    d.end_group()

    d.begin_group("apb1", "APB1: peripherals, and the timers through their factor")
    draw_apb(d, apb1, apb1_box, L["m_toapb1tmr_mul"], L["m_toapb1tmr_lineEdit"])
    d.end_group()
    d.begin_group("apb2", "APB2: peripherals, and the timers through their factor")
    draw_apb(d, apb2, apb2_box, L["m_toapb2tmr_mul"], L["m_toapb2tmr_lineEdit"])
    d.end_group()


def draw_usb(d, L, pll_y):
    usbdiv, switch = L["m_usbdiv_ComboBox"], L["m_tousbswitch_ComboBox"]
    pll_in, hick_in = L["m_tousb_pll_RadioButton"], L["m_tousb_hick_RadioButton"]
    d.begin_group("usb", "USB: the PLL through the USB divider or HICK, and the USB switch")
    d.dot(USB_BRANCH_X, pll_y)
    d.wire((USB_BRANCH_X, pll_y), (USB_BRANCH_X, pll_in.cy), (usbdiv.x, pll_in.cy))
    d.wire((usbdiv.right, pll_in.cy), (pll_in.x - RADIO_INSET, pll_in.cy))
    out_x = pll_in.right + 14
    mux_under(d, [pll_in, hick_in], out_x, extra=13)
    d.wire((out_x, switch.cy), (switch.x, switch.cy))
    d.wire((switch.right, switch.cy), (USB_OUT_END_X, switch.cy))
    d.end_group()


def draw_clockout(d, L):
    sources = ["sclk", "hext", "pll", "usb", "hick", "adcclk", "lick", "lext"]
    radios = [L[f"m_clockout_{s}_RadioButton"] for s in sources]
    div1, div2, pin = L["m_clockoutdiv1_ComboBox"], L["m_clockoutdiv2_ComboBox"], L["m_clockoutpin_ComboBox"]
    d.begin_group("clkout", "Clock output: source selector (inputs on the right, named by the page), "
                  "the two dividers, the pin selector and the pin")
    for s, r in zip(sources, radios):
        d.wire((L[f"m_clockout_{s}_QLabel1"].x - 5, r.cy), (r.right + RADIO_INSET, r.cy))
    out_x = radios[0].x - 13
    mux_under(d, radios, out_x)
    y = pin.cy
    d.wire((out_x, y), (div1.right, y))
    d.wire((div1.x, y), (div2.right, y))
    d.wire((div2.x, y), (pin.right, y))
    d.wire((pin.x, y), (41, y))
    d.pin(36, y, size=10)
    d.end_group()


# selector: sources in the page's order (name labels left of the radios), output box
SELECTORS = {
    "usart1": (["pclk", "sclk", "hick", "lext"], "m_tousart1_lineEdit"),
    "usart2": (["pclk", "sclk", "hick", "lext"], "m_tousart2_lineEdit"),
    "usart3": (["pclk", "sclk", "hick", "lext"], "m_tousart3_lineEdit"),
    "i2c1": (["pclk", "sclk", "hick"], "m_toi2c1_lineEdit"),
    "adc": (["hclk", "pllclk"], "m_toadc_lineEdit"),
}


def draw_selector(d, L, group, sources, box_name):
    radios = [L[f"m_{group}clocksel_{s}_RadioButton"] for s in sources]
    switch, box = L[f"m_{group}switch_ComboBox"], L[box_name]
    d.begin_group(group, f"{group} clock source ({', '.join(sources)}, named by the page), its switch and box")
    for s, r in zip(sources, radios):
        start = label_end(L[f"m_{group}clocksel_{s}_Label"], s) + 5
        d.wire((start, r.cy), (r.x - RADIO_INSET, r.cy))
    out_x = radios[0].right + 12
    mux_under(d, radios, out_x, extra=11)
    d.wire((out_x, switch.cy), (switch.x, switch.cy))
    d.wire((switch.right, switch.cy), (box.x, switch.cy))
    d.end_group()


def draw_selector_pll_tree(title, L):
    d = SelectorPllDrawing(WIDTH, HEIGHT, title, places_comment(L))
    draw_frame(d)
    draw_low_speed(d, L)
    draw_hext(d, L)
    pll_y = draw_pll(d, L)
    draw_hick(d, L)
    draw_sysclk(d, L, pll_y)
    draw_buses(d, L, pll_y)
    draw_usb(d, L, pll_y)
    draw_clockout(d, L)
    for group, (sources, box) in SELECTORS.items():
        draw_selector(d, L, group, sources, box)
    return d


DRAWINGS = {
    "752PLL": "KV58F752 and KV58A752 clock tree",
}

# ---------------------------------------------------------------------------
# Preview: the drawing with the widgets of its pages overlaid
# ---------------------------------------------------------------------------

# What the labels show (text, points, bold), so the preview can size them as
# the page does; a label showing a result gets a typical value.
PREVIEW_LABELS = {
    "m_lick_Label": "lick(kHz)", "m_towdt_Label": ("to wdt(kHz)", 9), "m_tortc_Label": ("to ertc(kHz)", 9),
    "m_lext_Label1": "lext(kHz)", "m_lextbypass_Label": "bypass", "m_lext_In": ("IN", 8),
    "m_lext_Out": ("OUT", 8), "m_rtcsel_Label": "ertcsel", "m_rtcdiv_Label": "ertcdiv",
    "m_hext_Label1": "hext(4-25MHz)", "m_hextbypass_Label": "bypass", "m_hext_In": ("IN", 8),
    "m_hext_Out": ("OUT", 8), "m_hextdiv_Label": "hextdiv", "m_pllrc_Label": "pllrcs",
    "m_pllms_Label1": "pll_ms", "m_pllms_Label2": "(1-15)", "m_pllns_Label1": "pll_ns",
    "m_pllns_Label2": "(31-500)", "m_pllfr_Label": "pll_fr", "m_pllclk_Label": ("150.000MHz", 10, True),
    "m_pllCFG_Label": ("CRM_PLLCFG : ", 10, True), "m_sclkselect_Label": "sclk select",
    "m_ahbdiv_Label": "ahbdiv", "m_apb1div_Label": "apb1div", "m_apb1max_Label": "120MHz max",
    "m_apb2div_Label": "apb2div", "m_apb2max_Label": "150MHz max", "m_usbdiv_Label": "usbdiv",
    "m_hicktousb_Label": "hick to usb", "m_tousb_Label": "to usb", "m_usbclock_Label": ("48.000 MHz", 10, True),
    "m_hicktosclk_Label": "hick to sclk", "m_hick_Label": "hick(MHz)", "m_hickdiv_Label": "hickdiv",
    "m_clockoutdiv1_Label": "clockoutdiv1", "m_clockoutdiv2_Label": "clockoutdiv2",
    "m_clockout_Value_QLabel": ("(150.000 MHz)", 10, True), "m_clockoutpin_Label": "select pin",
    "m_clockout_QLabel": "clkout", "m_sclk_Label": ("sclk(150MHz max)", 9),
    "m_toi2s_Label": ("i2s (MHz)", 9), "m_tosystick_Label": ("systick(MHz)", 9), "m_todma_Label": ("dma (MHz)", 9),
    "m_toxmc_Label": ("xmc (MHz)", 9), "m_togpio_Label": ("gpio (MHz)", 9),
    "m_toapb1peripheral_Label": ("apb1 peripheral (MHz)", 9), "m_toapb1tmr_Label": ("apb1 tmr (MHz)", 9),
    "m_toapb2peripheral_Label": ("apb2 peripheral (MHz)", 9), "m_toapb2tmr_Label": ("apb2 tmr (MHz)", 9),
    "m_tousart1_Label": ("(MHz)", 9), "m_tousart2_Label": ("(MHz)", 9), "m_tousart3_Label": ("(MHz)", 9),
    "m_toi2c1_Label": ("(MHz)", 9), "m_toadc_Label": ("(MHz)", 9),
    "m_usart1clocksel_Label": "usart1 clock sel", "m_usart2clocksel_Label": "usart2 clock sel",
    "m_usart3clocksel_Label": "usart3 clock sel", "m_i2c1clocksel_Label": "i2c1 clock sel",
    "m_adcclocksel_Label": "pllclk to ADC",
}


def preview_label_text(name):
    """(text, points, bold) of a label; source names and the clock output's
    frequency texts follow from the name."""
    if name in PREVIEW_LABELS:
        entry = PREVIEW_LABELS[name]
        return (entry, 10, False) if isinstance(entry, str) else (entry + (False,))[:3]
    stem = name.split("_")[-2]
    if name.endswith("_QLabel1") or "clocksel_" in name:
        return stem, 10, False
    if name.startswith("m_clockout_") and name.endswith("_QLabel"):
        return "(150.000 MHz)", 10, False
    return name, 10, False


def draw_preview(d, L):
    d.begin_group("preview", "page widgets (preview only)")
    for name in L.names():
        r = L[name]
        if name.endswith("_list_group"):
            r = Rect(r.x, r.y, 40, 12)
        elif r.w == 0:
            text, points, bold = preview_label_text(name)
            r = Rect(r.x, r.y, text_width(text, points, bold), points * POINT_TO_PIXEL * 1.2)
        d.widget_overlay(r, name[2:])
    d.end_group()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--widgets", metavar="NAME", choices=sorted(DRAWINGS),
                        help="print the widget places of that drawing instead of writing the SVG")
    parser.add_argument("--preview", metavar="DIR",
                        help="also write each drawing with its widgets overlaid into DIR (outside the repository)")
    args = parser.parse_args()
    if args.widgets:
        print(Places(args.widgets).listing())
        return 0
    for name, title in DRAWINGS.items():
        places = Places(name)
        path = os.path.join(OUT_DIR, name + ".svg")
        draw_selector_pll_tree(title, places).save(path)
        print(os.path.relpath(path))
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            preview = draw_selector_pll_tree(title + " (preview)", places)
            draw_preview(preview, places)
            preview_path = os.path.join(args.preview, name + ".svg")
            preview.save(preview_path)
            print(preview_path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
