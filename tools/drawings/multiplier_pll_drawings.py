#!/usr/bin/env python3
"""Clock-tree drawings of the multiplier-PLL pages.

Writes resources/drawings/712PLL.svg and 726PLL.svg, and the three drawings
built on the KV58F726 tree with a selectable crystal pre-divider in front of
the PLL: 712APLL.svg, 719PLL.svg (which adds the EMAC clock) and A712APLL.svg.

Every line is laid from the rectangles of the widgets that the pages place
over the drawing, so a radio button sits on its multiplexer input, a combo box
in a gap of its branch and a frequency box at the end of its branch.  The
widget tables below carry the scene positions the pages use; sizes are those
the page factories give the widgets (radio 12 x 12, combo box height 25,
frequency box 80 x 25, oscillator entry 80 x 30, factor box 30 x 30).

    tools/drawings/multiplier_pll_drawings.py            write the five SVGs
    tools/drawings/multiplier_pll_drawings.py --widgets 712PLL
                                                          list that drawing's widgets
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
from svgdraw import Drawing, Rect  # noqa: E402

WIDTH, HEIGHT = 1408, 830
OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "drawings")

SIZES = {"radio": (12, 12), "box": (80, 25), "factor": (30, 30), "listbutton": (25, 16)}


class Layout:
    """The widgets of one page: name -> kind, rectangle, text."""

    def __init__(self):
        self._widgets = {}

    def add(self, name, kind, x, y, w=None, h=None, text="", font=None):
        if w is None:
            w, h = SIZES.get(kind, (0, 0))
        self._widgets[name] = (kind, Rect(x, y, w, h), text, font)

    def remove(self, name):
        del self._widgets[name]

    def __getitem__(self, name):
        return self._widgets[name][1]

    def __contains__(self, name):
        return name in self._widgets

    def names(self, prefix="", kind=None):
        return [n for n, (k, *_rest) in self._widgets.items()
                if n.startswith(prefix) and (kind is None or k == kind)]

    def label(self, name, text, x, y, point_size=10, weight=0):
        self.add(name, "label", x, y, text=text, font=(point_size, weight))

    def entry(self, name, x, y, text="", w=80, h=30):
        self.add(name, "entry", x, y, w, h, text)

    def combo(self, name, x, y, w, text):
        self.add(name, "combo", x, y, w, 25, text)

    def listing(self):
        """One line per widget for a visual check of the drawing."""
        lines = []
        for kind, r, text, font in self._widgets.values():
            if kind == "label":
                lines.append(f"label {r.x} {r.y} {font[0]} {font[1]} | {text}")
            elif kind in ("entry", "combo"):
                lines.append(f"{kind} {r.x} {r.y} {r.w} {r.h} | {text}")
            else:
                lines.append(f"{kind} {r.x} {r.y} | {text}")
        return "\n".join(lines)


# ---------------------------------------------------------------------------
# Widget positions of the pages
# ---------------------------------------------------------------------------


def layout_712():
    L = Layout()
    # Low-speed oscillators and the RTC
    L.label("lick_label", "lick(kHz)", 80, 48)
    L.entry("lick", 65, 65, "40")
    L.add("towdt", "box", 415, 17, text="to wdt(kHz)")
    L.combo("tortc", 305, 142, 80, "disable")
    L.add("tortc_box", "box", 415, 142)
    L.label("tortc_label", "to rtc(kHz)", 500, 145, 9)
    L.label("lext_label", "lext(kHz)", 80, 121)
    L.entry("lext", 65, 138, "32.768")
    L.label("lextbypass_label", "bypass", 83, 168)
    L.combo("lextbypass", 65, 186, 80, "disable")
    L.label("lext_in", "IN", 18, 140, 8)
    L.label("lext_out", "OUT", 6, 151, 8)
    L.label("rtcsel_label", "rtcsel", 248, 32)
    L.add("rtcsel_lick", "radio", 257, 75, text="on")
    L.add("rtcsel_lext", "radio", 257, 148)
    L.add("rtcsel_hext", "radio", 257, 214)
    # Crystal, PLL and system-clock switch
    L.label("hext_label", "hext(4-25MHz)", 65, 279)
    L.entry("hext", 65, 297, "8")
    L.label("hextbypass_label", "bypass", 83, 329)
    L.combo("hextbypass", 65, 347, 80, "disable")
    L.label("hext_in", "IN", 18, 299, 8)
    L.label("hext_out", "OUT", 6, 310, 8)
    L.label("pllhextdiv_label", "pllhextdiv", 323, 263)
    L.add("pllhext_nodiv", "radio", 345, 305, text="on")
    L.add("pllhext_div", "radio", 345, 346)
    L.label("pllrcs_label", "pllrcs", 461, 290)
    L.add("pllrcs_hext", "radio", 472, 327, text="on")
    L.add("pllrcs_hick", "radio", 472, 380)
    L.label("pllmult_label", "pll_mult", 560, 327)
    L.combo("pllmult", 555, 347, 60, "  * 24")
    L.label("pllclk_label", "192.000MHz", 650, 335, 9, 75)
    L.label("sclkselect_label", "sclk select", 712, 237)
    L.add("sclkselect_hext", "radio", 740, 297)
    L.add("sclkselect_pll", "radio", 740, 355, text="on")
    L.add("sclkselect_hick", "radio", 740, 412)
    # Bus dividers, USB and the internal oscillator
    L.label("ahbdiv_label", "ahbdiv", 936, 327)
    L.combo("ahbdiv", 926, 347, 60, "  /1")
    L.label("apb1div_label", "apb1div", 1041, 352, 9)
    L.combo("apb1div", 1036, 372, 55, "  /2")
    L.label("apb2div_label", "apb2div", 1041, 582, 9)
    L.combo("apb2div", 1036, 602, 55, "  /2")
    L.label("usbdiv_label", "usbdiv", 717, 482)
    L.combo("usbdiv", 707, 502, 60, "  /4")
    L.label("tousb_label", "to usb", 820, 482)
    L.combo("tousbswitch", 810, 502, 70, "disable")
    L.label("usbclock_label", "48.000 MHz", 900, 525, 9, 70)
    L.label("hick_label", "hick(MHz)", 80, 425)
    L.entry("hick", 65, 443, "8")
    # Clock output
    L.label("clockoutpin_label", "select pin", 140, 634)
    L.combo("clockoutpin", 133, 654, 70, "PA8")
    L.label("clockout_value", "(8.000 MHz)", 48, 672, 9, 70)
    rows = [("noclk", "no clk", 565), ("hick", "hick", 590), ("hext", "hext", 617), ("sclk", "sclk", 645),
            ("usb", "usb", 672), ("adcclk", "adcclk", 699), ("plldiv2", "pll/2", 727), ("plldiv4", "pll/4", 755)]
    _clockout_rows(L, rows)
    # System clock entry
    L.label("sclk_label", "sclk(MHz)", 793, 327, 9)
    L.entry("sclk", 783, 347, "192.000", h=28)
    L.label("sclk_range", "(4 - 200)", 798, 376, 9, 70)
    # Frequency boxes at the ends of the branches
    for name, caption, y in [("toi2s", "i2s (MHz)", 93), ("tosystick", "systick(MHz)", 144),
                             ("tosdio", "sdio (MHz)", 188), ("todma", "dma (MHz)", 233),
                             ("toxmc", "xmc (MHz)", 274), ("toapb1peripheral", "apb1 peripheral (MHz)", 372),
                             ("toapb1tmr", "apb1 tmr (MHz)", 456), ("toadc", "", 513),
                             ("toapb2peripheral", "apb2 peripheral (MHz)", 602),
                             ("toapb2tmr", "apb2 tmr (MHz)", 687)]:
        L.add(name, "box", 1180, y, text=caption)
    for name, y in [("apb1peripheral_list", 397), ("apb1tmr_list", 481), ("apb2peripheral_list", 627),
                    ("apb2tmr_list", 712)]:
        L.add(name, "listbutton", 1265, y)
    L.label("toadc_label", "adc (MHz)", 1265, 516, 9)
    # Timer factors and the ADC
    L.add("tosystick_div", "factor", 1092, 142, text="/ 8")
    L.add("toapb1tmr_mul", "factor", 1092, 412, text="* 2")
    L.add("toapb2tmr_mul", "factor", 1092, 650, text="* 2")
    L.label("toadcdiv_label", "adcdiv", 1119, 498, 9)
    L.combo("toadcdiv", 1115, 514, 50, " /2")
    L.combo("toadcswitch", 1075, 550, 68, "disable")
    return L


def _clockout_rows(L, rows):
    for key, text, y in rows:
        L.add(f"clockout_{key}", "radio", 339, y, text="on" if key == "plldiv2" else "")
        L.label(f"clockout_{key}_name", text, 400, y - 5)
    L.label("clockout_label", "clkout", 326, 786)


def layout_726():
    L = layout_712()
    L.remove("toxmc")
    L.add("togpio", "box", 1180, 274, text="gpio (MHz)")
    L.entry("hick", 65, 443, "48")
    L.label("usbdiv_label", "usbdiv", 717, 465)
    L.combo("usbdiv", 707, 481, 60, "  /4")
    for name in ("tousb_label", "tousbswitch", "usbclock_label"):
        L.remove(name)
    L.label("hicktousb_label", "hick to usb", 772, 450)
    L.add("tousb_pll", "radio", 796, 488, text="on")
    L.add("tousb_hick", "radio", 796, 527)
    L.label("tousb_label", "to usb", 850, 482)
    L.combo("tousbswitch", 840, 502, 70, "enable")
    L.label("usbclock_label", "48.000 MHz", 930, 525, 9, 70)
    L.label("hicktosclk_label", "hick to sclk", 380, 510)
    L.add("hicktosclk_div6", "radio", 400, 427, text="on")
    L.add("hicktosclk_nodiv", "radio", 400, 479)
    L.label("clockoutdiv_label", "clockoutdiv", 235, 634)
    L.combo("clockoutdiv", 233, 654, 70, "  /1")
    for name in L.names("clockout_"):
        if name != "clockout_value":
            L.remove(name)
    rows = [("noclk", "no clk", 565), ("lick", "lick", 586), ("lext", "lext", 606), ("hick", "hick", 628),
            ("hext", "hext", 650), ("sclk", "sclk", 670), ("usb", "usb", 691), ("adcclk", "adcclk", 711),
            ("plldiv2", "pll/2", 732), ("plldiv4", "pll/4", 754)]
    _clockout_rows(L, rows)
    return L


# Widgets the three pages built on the KV58F726 tree add.  Their places are
# chosen here, together with the lines they sit on (README-positions.md).
PREDIV_COMBO = (250, 340, 55)  # x, y, width: crystal pre-divider /2 ... /5
PREDIV_LABEL = (255, 322)  # its caption, Arial 9
EMAC_BOX = (1180, 315)  # "emac (MHz)" frequency box, caption at x + 85


def layout_726_prediv(emac=False):
    L = layout_726()
    x, y, w = PREDIV_COMBO
    L.label("hextprediv_label", "hextdiv", *PREDIV_LABEL, 9)
    L.combo("hextprediv", x, y, w, "  /2")
    if emac:
        L.add("toemac", "box", *EMAC_BOX, text="emac (MHz)")
    return L


# ---------------------------------------------------------------------------
# Drawing
# ---------------------------------------------------------------------------

RADIO_INSET = 6  # multiplexer edge this far left of its radio buttons


def mux_under(d, radios, output_x, extra=14):
    """Trapezoid under a column of radio buttons; returns (inputs edge x, output y)."""
    top = min(r.y for r in radios) - extra
    bottom = max(r.bottom for r in radios) + extra
    facing_left = output_x < radios[0].x
    inputs_x = radios[0].right + RADIO_INSET if facing_left else radios[0].x - RADIO_INSET
    # the slanted edges stay clear of the radio buttons by 2 pixels
    width = abs(output_x - inputs_x)
    fits = (extra - 2) * width / (radios[0].w + RADIO_INSET)
    slant = min((bottom - top) * 0.18, fits)
    d.mux(inputs_x, output_x, top, bottom, slant)
    return inputs_x, (top + bottom) / 2


def draw_frame(d):
    d.begin_group("frame")
    d.frame()
    d.end_group()


def draw_low_speed(d, L):
    lick, lext, hext = L["lick"], L["lext"], L["hext"]
    radios = [L["rtcsel_lick"], L["rtcsel_lext"], L["rtcsel_hext"]]
    d.begin_group("lick", "LICK: internal low-speed oscillator, to the watchdog and the RTC selector")
    d.oscillator(38, lick.cy)
    d.wire((47, lick.cy), (lick.x, lick.cy))
    y = radios[0].cy
    d.wire((lick.right, y), (radios[0].x - RADIO_INSET, y))
    wdt = L["towdt"]
    d.dot(190, y)
    d.wire((190, y), (190, wdt.cy), (wdt.x, wdt.cy))
    d.end_group()

    d.begin_group("lext", "LEXT: 32.768 kHz crystal on the IN/OUT pins")
    draw_crystal_pins(d, L, "lext", lext)
    d.wire((lext.right, radios[1].cy), (radios[1].x - RADIO_INSET, radios[1].cy))
    d.end_group()

    d.begin_group("rtc", "RTC selector (rtcsel) and the RTC switch")
    out_x = radios[0].right + 15
    mux_under(d, radios, out_x)
    tortc, box = L["tortc"], L["tortc_box"]
    d.wire((out_x, tortc.cy), (tortc.x, tortc.cy))
    d.wire((tortc.right, tortc.cy), (box.x, box.cy))
    d.end_group()


def draw_crystal_pins(d, L, name, entry):
    pin_in, pin_out = L[f"{name}_in"], L[f"{name}_out"]
    in_y, out_y = pin_in.y + 6.5, pin_out.y + 6.5
    d.pin(36, in_y)
    d.pin(36, out_y)
    d.wire((40, in_y), (entry.x, in_y))
    d.wire((entry.x, out_y), (40, out_y))


def draw_hext(d, L, prediv):
    hext = L["hext"]
    nodiv, div = L["pllhext_nodiv"], L["pllhext_div"]
    trunk_y = nodiv.cy
    rtc_radio = L["rtcsel_hext"]
    sel_hext = L["sclkselect_hext"]
    d.begin_group("hext", "HEXT: 4-25 MHz crystal, to the RTC (/128), the PLL and the system clock")
    draw_crystal_pins(d, L, "hext", hext)
    d.wire((hext.right, trunk_y), (nodiv.x - RADIO_INSET, trunk_y))
    # up to the RTC selector through the fixed /128
    d.dot(175, trunk_y)
    d.wire((175, trunk_y), (175, rtc_radio.cy), (rtc_radio.x - RADIO_INSET, rtc_radio.cy))
    d.divider(210, rtc_radio.cy, "/128", width=38)
    # over the PLL to the system-clock selector
    d.dot(305, trunk_y)
    d.wire((305, trunk_y), (305, 235), (700, 235), (700, sel_hext.cy), (sel_hext.x - RADIO_INSET, sel_hext.cy))
    # down through the pre-divider to the divided input of pllhextdiv
    d.dot(215, trunk_y)
    if prediv:
        combo = L["hextprediv"]
        d.wire((215, trunk_y), (215, div.cy), (combo.x, div.cy))
        d.wire((combo.right, div.cy), (div.x - RADIO_INSET, div.cy))
    else:
        d.wire((215, trunk_y), (215, div.cy), (div.x - RADIO_INSET, div.cy))
        d.divider(272, div.cy, "/2")
    d.end_group()


def draw_pll(d, L):
    nodiv, div = L["pllhext_nodiv"], L["pllhext_div"]
    rc_hext, rc_hick = L["pllrcs_hext"], L["pllrcs_hick"]
    mult = L["pllmult"]
    sel_pll = L["sclkselect_pll"]
    row_y = sel_pll.cy - 1  # PLL input, multiplier and output on one line
    d.begin_group("pll", "PLL: crystal divider, reference selector, multiplier")
    mux_under(d, [nodiv, div], nodiv.right + 15)
    d.wire((nodiv.right + 15, rc_hext.cy), (rc_hext.x - RADIO_INSET, rc_hext.cy))
    mux_under(d, [rc_hext, rc_hick], rc_hext.right + 13)
    box = Rect(528, 318, 114, 84)
    d.wire((rc_hext.right + 13, row_y), (box.x, row_y))
    d.block(box)
    d.wire((box.x, row_y), (mult.x, row_y), arrow=False)
    d.wire((mult.right, row_y), (box.right, row_y), arrow=False)
    d.wire((box.right, row_y), (sel_pll.x - RADIO_INSET, row_y))
    d.end_group()
    return row_y


def draw_sysclk(d, L, pll_y):
    radios = [L["sclkselect_hext"], L["sclkselect_pll"], L["sclkselect_hick"]]
    sclk, ahb = L["sclk"], L["ahbdiv"]
    d.begin_group("sysclk", "System-clock selector, system-clock entry and the AHB divider")
    out_x = radios[0].right + 16
    mux_under(d, radios, out_x, extra=17)
    d.wire((out_x, pll_y), (sclk.x, pll_y))
    d.wire((sclk.right, pll_y), (ahb.x, pll_y))
    i2s = L["toi2s"]
    d.dot(895, pll_y)
    d.wire((895, pll_y), (895, i2s.cy), (i2s.x, i2s.cy))
    d.end_group()


def draw_buses(d, L, ahb_y, emac):
    ahb = L["ahbdiv"]
    bus_x = 1010
    systick_div, systick = L["tosystick_div"], L["tosystick"]
    apb1, apb2 = L["apb1div"], L["apb2div"]
    d.begin_group("ahb", "AHB bus: system tick (/8), sdio, dma, xmc or gpio, and the APB dividers")
    d.wire((ahb.right, ahb_y), (bus_x, ahb_y), arrow=False)
    d.wire((bus_x, systick.cy), (bus_x, apb2.cy), arrow=False)
    d.dot(bus_x, ahb_y)
    d.wire((bus_x, systick.cy), (systick_div.x, systick.cy))
    d.wire((systick_div.right, systick.cy), (systick.x, systick.cy))
    fifth = L["toxmc"] if "toxmc" in L else L["togpio"]
    targets = [L["tosdio"], L["todma"], fifth] + ([L["toemac"]] if emac else [])
    for box in targets:
        d.dot(bus_x, box.cy)
        d.wire((bus_x, box.cy), (box.x, box.cy))
    for div in (apb1, apb2):
        if div is not apb2:
            d.dot(bus_x, div.cy)
        d.wire((bus_x, div.cy), (div.x, div.cy))
    d.end_group()

    d.begin_group("apb1", "APB1: peripherals, and the timers through their factor")
    draw_apb(d, apb1, L["toapb1peripheral"], L["toapb1tmr_mul"], L["toapb1tmr"])
    d.end_group()

    d.begin_group("apb2", "APB2: peripherals, the timers through their factor, and the ADC")
    draw_apb(d, apb2, L["toapb2peripheral"], L["toapb2tmr_mul"], L["toapb2tmr"])
    adcdiv, adc = L["toadcdiv"], L["toadc"]
    adc_x = 1129  # passes behind the ADC switch into the ADC divider
    d.dot(adc_x, apb2.cy)
    d.wire((adc_x, apb2.cy), (adc_x, adcdiv.bottom))
    d.wire((adcdiv.right, adc.cy), (adc.x, adc.cy))
    d.end_group()


def draw_apb(d, div, peripherals, factor, timers):
    y = div.cy
    d.wire((div.right, y), (peripherals.x, y))
    x = factor.cx
    d.dot(x, y)
    d.wire((x, y), (x, factor.y))
    d.wire((x, factor.bottom), (x, timers.cy), (timers.x, timers.cy))


def draw_hick_712(d, L):
    hick = L["hick"]
    rc_hick, sel_hick = L["pllrcs_hick"], L["sclkselect_hick"]
    y = hick.cy
    d.begin_group("hick", "HICK: 8 MHz internal oscillator, to the system clock and (/2) to the PLL")
    d.oscillator(38, y)
    d.wire((47, y), (hick.x, y))
    d.wire((hick.right, y), (715, y), (715, sel_hick.cy), (sel_hick.x - RADIO_INSET, sel_hick.cy))
    d.dot(260, y)
    d.wire((260, y), (260, rc_hick.cy), (rc_hick.x - RADIO_INSET, rc_hick.cy))
    d.divider(425, rc_hick.cy, "/2")
    d.end_group()


def draw_hick_726(d, L):
    hick = L["hick"]
    rc_hick, sel_hick = L["pllrcs_hick"], L["sclkselect_hick"]
    div6, nodiv = L["hicktosclk_div6"], L["hicktosclk_nodiv"]
    usb_hick = L["tousb_hick"]
    d.begin_group("hick", "HICK: 48 MHz internal oscillator, to the system clock (/6 or undivided), "
                  "to the PLL (/6 /2) and to USB")
    d.oscillator(38, hick.cy)
    d.wire((47, hick.cy), (hick.x, hick.cy))
    d.wire((hick.right, hick.cy), (170, hick.cy), arrow=False)
    d.wire((170, div6.cy), (170, usb_hick.cy), arrow=False)
    d.dot(170, hick.cy)
    d.wire((170, div6.cy), (div6.x - RADIO_INSET, div6.cy))
    d.divider(215, div6.cy, "/6")
    d.dot(170, nodiv.cy)
    d.wire((170, nodiv.cy), (nodiv.x - RADIO_INSET, nodiv.cy))
    d.wire((170, usb_hick.cy), (usb_hick.x - RADIO_INSET, usb_hick.cy))
    d.dot(260, div6.cy)
    d.wire((260, div6.cy), (260, rc_hick.cy), (rc_hick.x - RADIO_INSET, rc_hick.cy))
    d.divider(425, rc_hick.cy, "/2")
    out_x = div6.right + 14
    _, out_y = mux_under(d, [div6, nodiv], out_x, extra=13)
    d.wire((out_x, out_y), (715, out_y), (715, sel_hick.cy), (sel_hick.x - RADIO_INSET, sel_hick.cy))
    d.end_group()


def draw_usb(d, L, pll_y, hick_to_usb):
    usbdiv, switch = L["usbdiv"], L["tousbswitch"]
    d.begin_group("usb", "USB: PLL through the USB divider" + (" or HICK" if hick_to_usb else "")
                  + ", and the USB switch")
    d.dot(690, pll_y)
    d.wire((690, pll_y), (690, usbdiv.cy), (usbdiv.x, usbdiv.cy))
    if hick_to_usb:
        pll_in, hick_in = L["tousb_pll"], L["tousb_hick"]
        d.wire((usbdiv.right, pll_in.cy), (pll_in.x - RADIO_INSET, pll_in.cy))
        out_x = pll_in.right + 14
        mux_under(d, [pll_in, hick_in], out_x, extra=13)
        d.wire((out_x, switch.cy), (switch.x, switch.cy))
    else:
        d.wire((usbdiv.right, switch.cy), (switch.x, switch.cy))
    d.wire((switch.right, switch.cy), (switch.right + 85, switch.cy))
    d.end_group()


def draw_clockout(d, L, with_divider):
    radios = [L[name] for name in L.names("clockout_", kind="radio")]
    pin_combo = L["clockoutpin"]
    d.begin_group("clkout", "Clock output: source selector (inputs on the right), "
                  + ("divider, " if with_divider else "") + "pin selector and the pin")
    for r in radios:
        d.wire((396, r.cy), (r.right + RADIO_INSET, r.cy))
    out_x = radios[0].x - 13
    mux_under(d, radios, out_x)
    y = pin_combo.cy
    if with_divider:
        div = L["clockoutdiv"]
        d.wire((out_x, y), (div.right, y))
        d.wire((div.x, y), (pin_combo.right, y))
    else:
        d.wire((out_x, y), (pin_combo.right, y))
    d.wire((pin_combo.x, y), (41, y))
    d.pin(36, y, size=10)
    d.end_group()


def draw_multiplier_tree(title, L, series_726, prediv=False, emac=False):
    d = Drawing(WIDTH, HEIGHT, title)
    draw_frame(d)
    draw_low_speed(d, L)
    draw_hext(d, L, prediv)
    pll_y = draw_pll(d, L)
    if series_726:
        draw_hick_726(d, L)
    else:
        draw_hick_712(d, L)
    draw_sysclk(d, L, pll_y)
    draw_buses(d, L, pll_y, emac)
    draw_usb(d, L, pll_y, hick_to_usb=series_726)
    draw_clockout(d, L, with_divider=series_726)
    return d


DRAWINGS = {
    "712PLL": lambda: ("KV58F712 clock tree", layout_712(), False, False, False),
    "726PLL": lambda: ("KV58F726 clock tree", layout_726(), True, False, False),
    "712APLL": lambda: ("KV58F712A clock tree", layout_726_prediv(), True, True, False),
    "719PLL": lambda: ("KV58F719 clock tree", layout_726_prediv(emac=True), True, True, True),
    "A712APLL": lambda: ("KV58A712A clock tree", layout_726_prediv(), True, True, False),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--widgets", metavar="NAME", choices=sorted(DRAWINGS),
                        help="print the widgets of that drawing instead of writing the SVGs")
    args = parser.parse_args()
    if args.widgets:
        print(DRAWINGS[args.widgets]()[1].listing())
        return 0
    for name, spec in DRAWINGS.items():
        title, layout, series_726, prediv, emac = spec()
        path = os.path.join(OUT_DIR, name + ".svg")
        draw_multiplier_tree(title, layout, series_726, prediv, emac).save(path)
        print(os.path.relpath(path))
    return 0


if __name__ == "__main__":
    sys.exit(main())
