#!/usr/bin/env python3
"""Clock-tree drawings of the pages with two clock outputs.

Writes resources/drawings/766PLL.svg and 774PLL.svg (the KV58F774 tree adds
the EMAC clock and moves some widgets).  The tree: LICK and LEXT to the RTC
selector, the crystal (HEXT) to the RTC through its divider, to the PLL and to
the system clock; HICK to the system clock through /6 or undivided, to the PLL
through the same /6 and to USB; a flexible PLL (MS, NS, FR); the AHB, APB1 and
APB2 buses; the USB divider with its PLL/HICK source; and two clock outputs,
each a source selector, two dividers and a pin.

Every line is laid from the rectangles of the widgets that the pages place
over the drawing (resources/places/<drawing>.places), so a radio button sits
on its multiplexer input, a combo box in a gap of its branch and a frequency
box at the end of its branch.

    tools/drawings/two_clockout_drawings.py                write the two SVGs
    tools/drawings/two_clockout_drawings.py --widgets 766PLL
                                                            list that drawing's widgets
    tools/drawings/two_clockout_drawings.py --preview DIR  also write each drawing with
                                                            the widgets drawn over it into DIR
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
    mux_under,
)
from places import Places, places_comment  # noqa: E402
from svgdraw import Drawing, Rect, _escape, _num  # noqa: E402

WIDTH, HEIGHT = 1404, 828

OSCILLATOR_X = 38  # internal oscillators at the left edge, beside the crystal pins
PIN_X = 36  # package pins of the clock outputs
STUB = 30  # length of a clock-output source stub

# ---------------------------------------------------------------------------
# Drawing
# ---------------------------------------------------------------------------


def radio_input(r):
    """Where a wire ends on the multiplexer input of radio r (inputs on the left)."""
    return (r.x - RADIO_INSET, r.cy)


def draw_low_speed(d, L):
    lick, lext = L["m_lick_lineEdit"], L["m_lext_lineEdit"]
    radios = [L["m_rtcsel_lick_RadioButton"], L["m_rtcsel_lext_RadioButton"], L["m_rtcsel_hext_RadioButton"]]
    wdt = L["m_towdt_lineEdit"]
    d.begin_group("lick", "LICK: internal low-speed oscillator, to the watchdog and the RTC selector")
    y = radios[0].cy
    d.oscillator(OSCILLATOR_X, y)
    d.wire((OSCILLATOR_X + 9, y), (lick.x, y))
    d.wire((lick.right, y), radio_input(radios[0]))
    tap = lick.right + 45
    d.dot(tap, y)
    d.wire((tap, y), (tap, wdt.cy), (wdt.x, wdt.cy))
    d.end_group()

    d.begin_group("lext", "LEXT: 32.768 kHz crystal on the IN/OUT pins")
    draw_crystal_pins(d, L, "lext", lext)
    d.wire((lext.right, radios[1].cy), radio_input(radios[1]))
    d.end_group()

    # the RTC box stands a pixel off its switch in height: the wire stays on the switch line
    d.begin_group("rtc", "RTC selector (ertcsel), the RTC switch and the RTC clock")
    out_x = radios[0].right + 15
    mux_under(d, radios, out_x)
    switch, box = L["m_tortc_ComboBox"], L["m_tortc_lineEdit"]
    d.wire((out_x, switch.cy), (switch.x, switch.cy))
    d.wire((switch.right, switch.cy), (box.x, switch.cy))
    d.end_group()


def pll_block(L):
    """The frame of the PLL around its settings: CRM_PLLCFG on top, MS, NS and FR
    on the PLL line with their captions and ranges."""
    ms, fr = L["m_pllms_lineEdit"], L["m_pllfr_ComboBox"]
    cfg_value = L["m_pllCFG_Value_lineEdit"]
    ranges = [L["m_pllms_Label2"], L["m_pllns_Label2"]]
    left = min(ms.x, L["m_pllCFG_Label"].x) - 13
    top = cfg_value.y - 7
    bottom = max(r.y for r in ranges) + 24
    return Rect(left, top, fr.right + 10 - left, bottom - top)


def draw_hext(d, L):
    hext = L["m_hext_lineEdit"]
    rc_hext = L["m_pllrcs_hext_RadioButton"]
    rtc_hext, rtcdiv = L["m_rtcsel_hext_RadioButton"], L["m_rtcdiv_ComboBox"]
    sel_hext = L["m_sclkselect_hext_RadioButton"]
    trunk_y = rc_hext.cy
    d.begin_group("hext", "HEXT: 4-25 MHz crystal, to the RTC (ertcdiv), the PLL and the system clock")
    draw_crystal_pins(d, L, "hext", hext)
    d.wire((hext.right, trunk_y), radio_input(rc_hext))
    # up to the RTC selector through the RTC divider
    rtc_x = rtcdiv.x - 40
    d.dot(rtc_x, trunk_y)
    d.wire((rtc_x, trunk_y), (rtc_x, rtc_hext.cy), (rtcdiv.x, rtc_hext.cy))
    d.wire((rtcdiv.right, rtc_hext.cy), radio_input(rtc_hext))
    # over the PLL to the system-clock selector
    over_y = pll_block(L).y - 15
    up_x = rc_hext.x - 32
    turn_x = sel_hext.x - 38
    d.dot(up_x, trunk_y)
    d.wire((up_x, trunk_y), (up_x, over_y), (turn_x, over_y), (turn_x, sel_hext.cy), radio_input(sel_hext))
    d.end_group()


def draw_pll(d, L):
    rc_hext, rc_hick = L["m_pllrcs_hext_RadioButton"], L["m_pllrcs_hick_RadioButton"]
    ms, ns, fr = L["m_pllms_lineEdit"], L["m_pllns_lineEdit"], L["m_pllfr_ComboBox"]
    sel_pll = L["m_sclkselect_pll_RadioButton"]
    y = sel_pll.cy  # PLL input, MS, NS, FR and output on one line
    box = pll_block(L)
    d.begin_group("pll", "PLL: reference selector, then MS, NS and FR, to the system-clock selector")
    out_x = rc_hext.right + 13
    mux_under(d, [rc_hext, rc_hick], out_x)
    d.block(box)
    d.wire((out_x, y), (ms.x, y))
    d.wire((ms.right, y), (ns.x, y))
    d.wire((ns.right, y), (fr.x, y))
    d.wire((fr.right, y), radio_input(sel_pll))
    d.end_group()
    return y


def draw_hick(d, L):
    hick = L["m_hick_lineEdit"]
    div6, nodiv = L["m_hicktosclk_div6_RadioButton"], L["m_hicktosclk_RadioButton"]
    rc_hick, sel_hick = L["m_pllrcs_hick_RadioButton"], L["m_sclkselect_hick_RadioButton"]
    usb_hick = L["m_tousb_hick_RadioButton"]
    trunk_x = hick.right + 25
    d.begin_group("hick", "HICK: 48 MHz internal oscillator, to the system clock (/6 or undivided), "
                  "to the PLL (/6) and to USB")
    d.oscillator(OSCILLATOR_X, hick.cy)
    d.wire((OSCILLATOR_X + 9, hick.cy), (hick.x, hick.cy))
    d.wire((hick.right, hick.cy), (trunk_x, hick.cy), arrow=False)
    d.dot(trunk_x, hick.cy)
    d.wire((trunk_x, div6.cy), (trunk_x, usb_hick.cy), arrow=False)
    d.wire((trunk_x, div6.cy), radio_input(div6))
    d.divider((trunk_x + div6.x) / 2 - 12, div6.cy, "/6")
    d.dot(trunk_x, nodiv.cy)
    d.wire((trunk_x, nodiv.cy), radio_input(nodiv))
    d.wire((trunk_x, usb_hick.cy), radio_input(usb_hick))
    # the PLL takes HICK after the same /6
    pll_x = div6.x - 33
    d.dot(pll_x, div6.cy)
    d.wire((pll_x, div6.cy), (pll_x, rc_hick.cy), radio_input(rc_hick))
    out_x = div6.right + 14
    _, out_y = mux_under(d, [div6, nodiv], out_x, extra=13)
    rise_x = sel_hick.x - 23
    d.wire((out_x, out_y), (rise_x, out_y), (rise_x, sel_hick.cy), radio_input(sel_hick))
    d.end_group()


def draw_sysclk(d, L, pll_y):
    radios = [L["m_sclkselect_hext_RadioButton"], L["m_sclkselect_pll_RadioButton"],
              L["m_sclkselect_hick_RadioButton"]]
    sclk, ahb, i2s = L["m_sclk_lineEdit"], L["m_ahbdiv_ComboBox"], L["m_toi2s_lineEdit"]
    d.begin_group("sysclk", "System-clock selector, system-clock entry, i2s and the AHB divider")
    out_x = radios[0].right + 16
    mux_under(d, radios, out_x, extra=14)
    d.wire((out_x, pll_y), (sclk.x, pll_y))
    d.wire((sclk.right, pll_y), (ahb.x, pll_y))
    tap = ahb.x - 24
    d.dot(tap, pll_y)
    d.wire((tap, pll_y), (tap, i2s.cy), (i2s.x, i2s.cy))
    d.end_group()


def draw_buses(d, L, ahb_y):
    ahb = L["m_ahbdiv_ComboBox"]
    apb1, apb2 = L["m_apb1div_ComboBox"], L["m_apb2div_ComboBox"]
    systick_div, systick = L["m_tosystick_div"], L["m_tosystick_lineEdit"]
    bus_x = apb1.x - 13
    d.begin_group("ahb", "AHB bus: system tick (/8), sdio, dma, xmc, gpio, dvp, qspi, "
                  "emac where the series has it, adc, and the APB dividers")
    d.wire((ahb.right, ahb_y), (bus_x, ahb_y), arrow=False)
    d.wire((bus_x, systick.cy), (bus_x, apb2.cy), arrow=False)
    d.dot(bus_x, ahb_y)
    d.wire((bus_x, systick.cy), (systick_div.x, systick.cy))
    d.wire((systick_div.right, systick.cy), (systick.x, systick.cy))
    stems = ["sido", "dma", "xmc", "gpio", "dvp", "qspi", "emac", "adc"]
    for box in [L[f"m_to{s}_lineEdit"] for s in stems if f"m_to{s}_lineEdit" in L]:
        d.dot(bus_x, box.cy)
        d.wire((bus_x, box.cy), (box.x, box.cy))
    d.dot(bus_x, apb1.cy)
    d.wire((bus_x, apb1.cy), (apb1.x, apb1.cy))
    d.wire((bus_x, apb2.cy), (apb2.x, apb2.cy))
    d.end_group()

    for n, div in ((1, apb1), (2, apb2)):
        d.begin_group(f"apb{n}", f"APB{n}: peripherals, and the timers through their factor")
        draw_apb(d, div, L[f"m_toapb{n}peripheral_lineEdit"], L[f"m_toapb{n}tmr_mul"], L[f"m_toapb{n}tmr_lineEdit"])
        d.end_group()


def draw_usb(d, L, pll_y):
    usbdiv, switch = L["m_usbdiv_ComboBox"], L["m_tousbswitch_ComboBox"]
    pll_in, hick_in = L["m_tousb_pll_RadioButton"], L["m_tousb_hick_RadioButton"]
    d.begin_group("usb", "USB: the PLL through the USB divider or HICK, and the USB switch")
    tap = usbdiv.x - 20
    d.dot(tap, pll_y)
    d.wire((tap, pll_y), (tap, usbdiv.cy), (usbdiv.x, usbdiv.cy))
    d.wire((usbdiv.right, pll_in.cy), radio_input(pll_in))
    out_x = pll_in.right + 14
    mux_under(d, [pll_in, hick_in], out_x, extra=13)
    d.wire((out_x, switch.cy), (switch.x, switch.cy))
    d.wire((switch.right, switch.cy), (switch.right + 70, switch.cy))
    d.end_group()


def draw_clockout(d, L, n):
    """Clock output n: its sources come in from the right (each named by the
    label beside its radio), then the two dividers and the pin selector lead
    to the pin at the left edge."""
    radios = [L[name] for name in L.names(f"m_clockout{n}_", "_RadioButton")]
    div1, div2 = L[f"m_clockout{n}div1_ComboBox"], L[f"m_clockout{n}div2_ComboBox"]
    pin = L[f"m_clockout{n}pin_ComboBox"]
    d.begin_group(f"clkout{n}", f"Clock output {n}: source selector (inputs on the right), "
                  "two dividers, pin selector and the pin")
    for r in radios:
        d.wire((r.right + RADIO_INSET + STUB, r.cy), (r.right + RADIO_INSET, r.cy))
    out_x = radios[0].x - 13
    mux_under(d, radios, out_x)
    y = pin.cy
    d.wire((out_x, y), (div1.right, y))
    d.wire((div1.x, y), (div2.right, y))
    d.wire((div2.x, y), (pin.right, y))
    d.wire((pin.x, y), (PIN_X + 5, y))
    d.pin(PIN_X, y, size=10)
    d.end_group()


def draw_two_clockout_tree(title, L):
    d = Drawing(WIDTH, HEIGHT, title, places_comment(L))
    draw_frame(d)
    draw_low_speed(d, L)
    draw_hext(d, L)
    pll_y = draw_pll(d, L)
    draw_hick(d, L)
    draw_sysclk(d, L, pll_y)
    draw_buses(d, L, pll_y)
    draw_usb(d, L, pll_y)
    draw_clockout(d, L, 1)
    draw_clockout(d, L, 2)
    return d


DRAWINGS = {
    "766PLL": "KV58F766 clock tree",
    "774PLL": "KV58F774 clock tree",
}

# ---------------------------------------------------------------------------
# Preview: the widgets over the drawing
# ---------------------------------------------------------------------------

# The texts the pages put into their labels (the longest a value label shows,
# for a label the page fills later), in Arial points and weight, so that the
# preview shows how far each text reaches.
_LABEL_TEXTS = {(9, False): {
    "m_towdt_Label": "to wdt(kHz)", "m_tortc_Label": "to ertc(kHz)", "m_sclk_Label": "sclk(4 - 288 MHz)",
    "m_toi2s_Label": "i2s (MHz)", "m_tosystick_Label": "systick(MHz)", "m_tosido_Label": "sdio (MHz)",
    "m_todma_Label": "dma (MHz)", "m_toxmc_Label": "xmc (MHz)", "m_togpio_Label": "gpio (MHz)",
    "m_todvp_Label": "dvp (MHz)", "m_toqspi_Label": "qspi (MHz)", "m_toemac_Label": "emac (MHz)",
    "m_toadc_Label": "adc (MHz)", "m_toapb1peripheral_Label": "apb1 peripheral (MHz)",
    "m_toapb1tmr_Label": "apb1 tmr (MHz)", "m_toapb2peripheral_Label": "apb2 peripheral (MHz)",
    "m_toapb2tmr_Label": "apb2 tmr (MHz)",
}, (10, False): {
    "m_lick_Label": "lick(kHz)", "m_lext_Label1": "lext(kHz)", "m_lextbypass_Label": "bypass",
    "m_rtcsel_Label": "ertcsel", "m_rtcdiv_Label": "ertcdiv", "m_hext_Label1": "hext(4-25MHz)",
    "m_hextbypass_Label": "bypass", "m_hick_Label": "hick(MHz)", "m_pllrc_Label": "pllrcs",
    "m_pllms_Label1": "pll_ms", "m_pllms_Label2": "(1-15)", "m_pllns_Label1": "pll_ns",
    "m_pllns_Label2": "(31-500)", "m_pllfr_Label": "pll_fr", "m_sclkselect_Label": "sclk select",
    "m_ahbdiv_Label": "ahbdiv", "m_apb1div_Label": "apb1div", "m_apb1max_Label": "144MHz max",
    "m_apb2div_Label": "apb2div", "m_apb2max_Label": "144MHz max", "m_usbdiv_Label": "usbdiv",
    "m_hicktousb_Label": "hick to usb", "m_tousb_Label": "to usb", "m_hicktosclk_Label": "hick to sclk",
    "m_clockout1div1_Label": "clockout1div1", "m_clockout1div2_Label": "clockout1div2",
    "m_clockout2div1_Label": "clockout2div1", "m_clockout2div2_Label": "clockout2div2",
    "m_clockout1pin_Label": "select pin", "m_clockout2pin_Label": "select pin",
    "m_clockout1_QLabel": "clkout1", "m_clockout2_QLabel": "clkout2",
    "m_sclkWarning2_QLabel": "Temperature range - 40~85 degree. ", "m_sclkWarning3_QLabel": "VDD must over 3.0V. ",
}, (10, True): {
    "m_pllclk_Label": "288.000MHz", "m_pllCFG_Label": "CRM_PLLCFG : ", "m_usbclock_Label": "48.000 MHz",
    "m_clockout1_Value_QLabel": "(288.000 MHz)", "m_clockout2_Value_QLabel": "(288.000 MHz)",
    "m_sclkWarning1_QLabel": "Useage limited:",
}}
_SOURCE_VALUES = {
    "hick": "(48.000 MHz)", "lext": "(32.768 kHz)", "lick": "(40.000 kHz)", "hext": "(25.000 MHz)",
    "pll": "(288.000 MHz)", "sclk": "(288.000 MHz)", "usb": "(48.000 MHz)", "adcclk": "",
}


def label_text(name):
    """(text, points, bold) of a label of these pages."""
    for (points, bold), table in _LABEL_TEXTS.items():
        if name in table:
            return table[name], points, bold
    if name.endswith(("_In", "_Out")):
        return name.rsplit("_", 1)[1].upper(), 8, False
    stem = name.split("_")
    if name.startswith("m_clockout") and len(stem) == 4 and stem[3] in ("QLabel", "QLabel1"):
        source = stem[2]
        return (source if stem[3] == "QLabel1" else _SOURCE_VALUES[source]), 10, False
    raise KeyError(f"no text for the label {name}")


def preview(d, L):
    """The drawing with every widget drawn over it: rectangles named by their
    widget, labels by the text the page shows (hidden pop-up lists left out)."""
    overlay = ['<g id="preview" font-family="Arial">']
    for name in L.names():
        r = L[name]
        if name.endswith("_list_group"):
            continue
        if r.w:
            overlay.append(
                f'<rect x="{_num(r.x)}" y="{_num(r.y)}" width="{_num(r.w)}" height="{_num(r.h)}" '
                'fill="#ffd966" fill-opacity="0.45" stroke="#c00000" stroke-width="1"/>')
            short = name[2:].replace("_RadioButton", "").replace("_ComboBox", "").replace("_lineEdit", "")
            overlay.append(f'<text x="{_num(r.x + 1)}" y="{_num(r.y + 8)}" font-size="7" '
                           f'fill="#c00000">{_escape(short)}</text>')
            continue
        text, points, bold = label_text(name)
        px = points * 4 / 3
        overlay.append(
            f'<text x="{_num(r.x)}" y="{_num(r.y + 0.905 * px)}" font-size="{_num(px)}" '
            f'font-weight="{"bold" if bold else "normal"}" fill="#0000c0">{_escape(text)}</text>')
    overlay.append("</g>")
    return d.svg().replace("</svg>", "\n".join(overlay) + "\n</svg>")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--widgets", metavar="NAME", choices=sorted(DRAWINGS),
                        help="print the widget places of that drawing instead of writing the SVGs")
    parser.add_argument("--preview", metavar="DIR",
                        help="also write each drawing with its widgets drawn over it into DIR")
    args = parser.parse_args()
    if args.widgets:
        print(Places(args.widgets).listing())
        return 0
    for name, title in DRAWINGS.items():
        places = Places(name)
        drawing = draw_two_clockout_tree(title, places)
        path = os.path.join(OUT_DIR, name + ".svg")
        drawing.save(path)
        print(os.path.relpath(path))
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            preview_path = os.path.join(args.preview, name + "-preview.svg")
            with open(preview_path, "w", encoding="utf-8", newline="\n") as f:
                f.write(preview(drawing, places))
            print(preview_path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
