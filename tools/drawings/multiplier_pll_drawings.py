#!/usr/bin/env python3
"""Clock-tree drawings of the multiplier-PLL pages.

Writes resources/drawings/712PLL.svg and 726PLL.svg, and the three drawings
built on the KV58F726 tree with a selectable crystal pre-divider in front of
the PLL: 712APLL.svg, 719PLL.svg (which adds the EMAC clock) and A712APLL.svg.

Every line is laid from the rectangles of the widgets that the pages place
over the drawing, so a radio button sits on its multiplexer input, a combo box
in a gap of its branch and a frequency box at the end of its branch.  The
places come from resources/places/<drawing>.places, the table the pages read.

    tools/drawings/multiplier_pll_drawings.py            write the five SVGs
    tools/drawings/multiplier_pll_drawings.py --widgets 712PLL
                                                          list that drawing's widgets
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
from places import Places, places_comment  # noqa: E402
from svgdraw import Drawing, Rect  # noqa: E402

WIDTH, HEIGHT = 1408, 830
OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "drawings")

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
    lick, lext, hext = L["m_lick_lineEdit"], L["m_lext_lineEdit"], L["m_hext_lineEdit"]
    radios = [L["m_rtcsel_lick_RadioButton"], L["m_rtcsel_lext_RadioButton"], L["m_rtcsel_hext_RadioButton"]]
    d.begin_group("lick", "LICK: internal low-speed oscillator, to the watchdog and the RTC selector")
    d.oscillator(38, lick.cy)
    d.wire((47, lick.cy), (lick.x, lick.cy))
    y = radios[0].cy
    d.wire((lick.right, y), (radios[0].x - RADIO_INSET, y))
    wdt = L["m_towdt_lineEdit"]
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
    tortc, box = L["m_tortc_ComboBox"], L["m_tortc_lineEdit"]
    d.wire((out_x, tortc.cy), (tortc.x, tortc.cy))
    d.wire((tortc.right, tortc.cy), (box.x, box.cy))
    d.end_group()


def draw_crystal_pins(d, L, name, entry):
    pin_in, pin_out = L[f"m_{name}_In"], L[f"m_{name}_Out"]
    in_y, out_y = pin_in.y + 6.5, pin_out.y + 6.5
    d.pin(36, in_y)
    d.pin(36, out_y)
    d.wire((40, in_y), (entry.x, in_y))
    d.wire((entry.x, out_y), (40, out_y))


def draw_hext(d, L, prediv):
    hext = L["m_hext_lineEdit"]
    nodiv, div = L["m_pllhext_nodiv_RadioButton"], L["m_pllhext_div_RadioButton"]
    trunk_y = nodiv.cy
    rtc_radio = L["m_rtcsel_hext_RadioButton"]
    sel_hext = L["m_sclkselect_hext_RadioButton"]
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
        combo = L["m_hextdiv_ComboBox"]
        d.wire((215, trunk_y), (215, div.cy), (combo.x, div.cy))
        d.wire((combo.right, div.cy), (div.x - RADIO_INSET, div.cy))
    else:
        d.wire((215, trunk_y), (215, div.cy), (div.x - RADIO_INSET, div.cy))
        d.divider(272, div.cy, "/2")
    d.end_group()


def draw_pll(d, L):
    nodiv, div = L["m_pllhext_nodiv_RadioButton"], L["m_pllhext_div_RadioButton"]
    rc_hext, rc_hick = L["m_pllrcs_hext_RadioButton"], L["m_pllrcs_hick_RadioButton"]
    mult = L["m_pllmult_ComboBox"]
    sel_pll = L["m_sclkselect_pll_RadioButton"]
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
    radios = [L["m_sclkselect_hext_RadioButton"], L["m_sclkselect_pll_RadioButton"], L["m_sclkselect_hick_RadioButton"]]
    sclk, ahb = L["m_sclk_lineEdit"], L["m_ahbdiv_ComboBox"]
    d.begin_group("sysclk", "System-clock selector, system-clock entry and the AHB divider")
    out_x = radios[0].right + 16
    mux_under(d, radios, out_x, extra=17)
    d.wire((out_x, pll_y), (sclk.x, pll_y))
    d.wire((sclk.right, pll_y), (ahb.x, pll_y))
    i2s = L["m_toi2s_lineEdit"]
    d.dot(895, pll_y)
    d.wire((895, pll_y), (895, i2s.cy), (i2s.x, i2s.cy))
    d.end_group()


def draw_buses(d, L, ahb_y, emac):
    ahb = L["m_ahbdiv_ComboBox"]
    bus_x = 1010
    systick_div, systick = L["m_tosystick_div"], L["m_tosystick_lineEdit"]
    apb1, apb2 = L["m_apb1div_ComboBox"], L["m_apb2div_ComboBox"]
    d.begin_group("ahb", "AHB bus: system tick (/8), sdio, dma, xmc or gpio, and the APB dividers")
    d.wire((ahb.right, ahb_y), (bus_x, ahb_y), arrow=False)
    d.wire((bus_x, systick.cy), (bus_x, apb2.cy), arrow=False)
    d.dot(bus_x, ahb_y)
    d.wire((bus_x, systick.cy), (systick_div.x, systick.cy))
    d.wire((systick_div.right, systick.cy), (systick.x, systick.cy))
    fifth = L["m_toxmc_lineEdit"] if "m_toxmc_lineEdit" in L else L["m_togpio_lineEdit"]
    targets = [L["m_tosido_lineEdit"], L["m_todma_lineEdit"], fifth] + ([L["m_toemac_lineEdit"]] if emac else [])
    for box in targets:
        d.dot(bus_x, box.cy)
        d.wire((bus_x, box.cy), (box.x, box.cy))
    for div in (apb1, apb2):
        if div is not apb2:
            d.dot(bus_x, div.cy)
        d.wire((bus_x, div.cy), (div.x, div.cy))
    d.end_group()

    d.begin_group("apb1", "APB1: peripherals, and the timers through their factor")
    draw_apb(d, apb1, L["m_toapb1peripheral_lineEdit"], L["m_toapb1tmr_mul"], L["m_toapb1tmr_lineEdit"])
    d.end_group()

    d.begin_group("apb2", "APB2: peripherals, the timers through their factor, and the ADC")
    draw_apb(d, apb2, L["m_toapb2peripheral_lineEdit"], L["m_toapb2tmr_mul"], L["m_toapb2tmr_lineEdit"])
    adcdiv, adc = L["m_toadcdiv_ComboBox"], L["m_toadc_lineEdit"]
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
    hick = L["m_hick_lineEdit"]
    rc_hick, sel_hick = L["m_pllrcs_hick_RadioButton"], L["m_sclkselect_hick_RadioButton"]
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
    hick = L["m_hick_lineEdit"]
    rc_hick, sel_hick = L["m_pllrcs_hick_RadioButton"], L["m_sclkselect_hick_RadioButton"]
    div6, nodiv = L["m_hicktosclk_div6_RadioButton"], L["m_hicktosclk_RadioButton"]
    usb_hick = L["m_tousb_hick_RadioButton"]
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
    usbdiv, switch = L["m_usbdiv_ComboBox"], L["m_tousbswitch_ComboBox"]
    d.begin_group("usb", "USB: PLL through the USB divider" + (" or HICK" if hick_to_usb else "")
                  + ", and the USB switch")
    d.dot(690, pll_y)
    d.wire((690, pll_y), (690, usbdiv.cy), (usbdiv.x, usbdiv.cy))
    if hick_to_usb:
        pll_in, hick_in = L["m_tousb_pll_RadioButton"], L["m_tousb_hick_RadioButton"]
        d.wire((usbdiv.right, pll_in.cy), (pll_in.x - RADIO_INSET, pll_in.cy))
        out_x = pll_in.right + 14
        mux_under(d, [pll_in, hick_in], out_x, extra=13)
        d.wire((out_x, switch.cy), (switch.x, switch.cy))
    else:
        d.wire((usbdiv.right, switch.cy), (switch.x, switch.cy))
    d.wire((switch.right, switch.cy), (switch.right + 85, switch.cy))
    d.end_group()


def draw_clockout(d, L, with_divider):
    radios = [L[name] for name in L.names("m_clockout_", "_RadioButton")]
    pin_combo = L["m_clockoutpin_ComboBox"]
    d.begin_group("clkout", "Clock output: source selector (inputs on the right), "
                  + ("divider, " if with_divider else "") + "pin selector and the pin")
    for r in radios:
        d.wire((396, r.cy), (r.right + RADIO_INSET, r.cy))
    out_x = radios[0].x - 13
    mux_under(d, radios, out_x)
    y = pin_combo.cy
    if with_divider:
        div = L["m_clockoutdiv_ComboBox"]
        d.wire((out_x, y), (div.right, y))
        d.wire((div.x, y), (pin_combo.right, y))
    else:
        d.wire((out_x, y), (pin_combo.right, y))
    d.wire((pin_combo.x, y), (41, y))
    d.pin(36, y, size=10)
    d.end_group()


def draw_multiplier_tree(title, L, series_726, prediv=False, emac=False):
    d = Drawing(WIDTH, HEIGHT, title, places_comment(L))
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


# name: title, KV58F726 tree, crystal pre-divider, EMAC clock
DRAWINGS = {
    "712PLL": ("KV58F712 clock tree", False, False, False),
    "726PLL": ("KV58F726 clock tree", True, False, False),
    "712APLL": ("KV58F712A clock tree", True, True, False),
    "719PLL": ("KV58F719 clock tree", True, True, True),
    "A712APLL": ("KV58A712A clock tree", True, True, False),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--widgets", metavar="NAME", choices=sorted(DRAWINGS),
                        help="print the widget places of that drawing instead of writing the SVGs")
    args = parser.parse_args()
    if args.widgets:
        print(Places(args.widgets).listing())
        return 0
    for name, (title, series_726, prediv, emac) in DRAWINGS.items():
        path = os.path.join(OUT_DIR, name + ".svg")
        draw_multiplier_tree(title, Places(name), series_726, prediv, emac).save(path)
        print(os.path.relpath(path))
    return 0


if __name__ == "__main__":
    sys.exit(main())
