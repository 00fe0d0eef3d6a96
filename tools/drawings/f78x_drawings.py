#!/usr/bin/env python3
"""Clock-tree drawings of the KV58F781, KV58F782 and KV58F783 pages.

Writes resources/drawings/781PLL.svg (KV58F781; the bitmap 782PLL is rendered
from the same source) and 783PLL.svg (KV58F783, with the EMAC output and the
lower rows and APB dividers moved down).

The tree: LICK to the watchdog and the ERTC selector; LEXT to the ERTC
selector; HEXT to the ERTC selector through the ERTC divider, to the PLL source
selector, to the system-clock selector through the HEXT divider; HICK through
/6 or undivided into the HICK divider and the system-clock selector, through /6
into the PLL source selector and undivided to the USB selector; the flexible PLL
(MS, NS, FP) into the system-clock selector and from its oscillator through FU
to the USB selector; the AHB bus with the APB1 to APB3 dividers and the output
column; the clock output (inputs on the right, two dividers, pin selector, pin);
the three CAN and the I2SF5 selectors with their switches and outputs.

Every line is laid from the rectangles of the widgets in
resources/places/<drawing>.places, the table the pages read, so each radio
button sits on a multiplexer input, each combo box in a gap of its branch and
each frequency box at the end of its branch.

    tools/drawings/f78x_drawings.py                  write the two SVGs
    tools/drawings/f78x_drawings.py --widgets 783PLL list that drawing's widgets
    tools/drawings/f78x_drawings.py --preview DIR    also write each SVG with the
                                                     widgets overlaid into DIR
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
from multiplier_pll_drawings import (  # noqa: E402
    OUT_DIR, RADIO_INSET, draw_apb, draw_crystal_pins, draw_frame, draw_low_speed, mux_under)
from places import Places, places_comment  # noqa: E402
from svgdraw import Drawing, Rect  # noqa: E402

WIDTH, HEIGHT = 1404, 833

# Where the vertical runs of the branches lie, between the widget columns.
RTC_HEXT_X = 200  # HEXT up to the ERTC divider
HEXTDIV_X = 310  # HEXT up to the HEXT divider
HICK_X = 180  # HICK down to its selector inputs and to USB
HICK_PLL_X = 258  # HICK /6 up to the PLL source selector
SCLK_IN_X = 705  # HEXT and HICK into the system-clock selector
I2S_X = 895  # system clock up to the i2s output
BUS_X = 1010  # AHB bus trunk
USB_END_X = 985  # end of the USB clock arrow, short of the bus
CAN_STUB_X = 642  # source stubs of the CAN selectors, right of their captions
I2SF5_STUB_X = 1045  # source stubs of the I2SF5 selector, right of its captions
CLKOUT_STUB_X = 438  # source stubs of the clock output, left of its captions


# ---------------------------------------------------------------------------
# Sources: HEXT and HICK (LICK, LEXT and the ERTC selector are laid as on the
# multiplier-PLL drawings)
# ---------------------------------------------------------------------------


def draw_hext(d, L):
    hext = L["m_hext_lineEdit"]
    pll_in = L["m_pllrcs_hext_RadioButton"]
    rtc_in, rtcdiv = L["m_rtcsel_hext_RadioButton"], L["m_rtcdiv_ComboBox"]
    hextdiv, sclk_in = L["m_hextdiv_ComboBox"], L["m_sclkselect_hext_RadioButton"]
    y = pll_in.cy
    d.begin_group("hext", "HEXT: 4-25 MHz crystal, to the ERTC divider, the PLL source selector "
                  "and through the HEXT divider to the system-clock selector")
    draw_crystal_pins(d, L, "hext", hext)
    d.wire((hext.right, y), (pll_in.x - RADIO_INSET, y))
    d.dot(RTC_HEXT_X, y)
    d.wire((RTC_HEXT_X, y), (RTC_HEXT_X, rtc_in.cy), (rtcdiv.x, rtc_in.cy))
    d.wire((rtcdiv.right, rtc_in.cy), (rtc_in.x - RADIO_INSET, rtc_in.cy))
    d.dot(HEXTDIV_X, y)
    d.wire((HEXTDIV_X, y), (HEXTDIV_X, hextdiv.cy), (hextdiv.x, hextdiv.cy))
    d.wire((hextdiv.right, hextdiv.cy), (SCLK_IN_X, hextdiv.cy), (SCLK_IN_X, sclk_in.cy),
           (sclk_in.x - RADIO_INSET, sclk_in.cy))
    d.end_group()


def draw_hick(d, L):
    hick = L["m_hick_lineEdit"]
    div6, nodiv = L["m_hicktosclk_div6_RadioButton"], L["m_hicktosclk_RadioButton"]
    pll_in, usb_in = L["m_pllrcs_hick_RadioButton"], L["m_tousb_hick_RadioButton"]
    hickdiv, sclk_in = L["m_hickdiv_ComboBox"], L["m_sclkselect_hick_RadioButton"]
    d.begin_group("hick", "HICK: 48 MHz internal oscillator, through /6 or undivided into the HICK divider "
                  "and the system-clock selector, through /6 to the PLL and undivided to USB")
    d.oscillator(38, hick.cy)
    d.wire((47, hick.cy), (hick.x, hick.cy))
    d.wire((hick.right, hick.cy), (HICK_X, hick.cy), arrow=False)
    d.wire((HICK_X, div6.cy), (HICK_X, usb_in.cy), arrow=False)
    d.dot(HICK_X, hick.cy)
    d.wire((HICK_X, div6.cy), (div6.x - RADIO_INSET, div6.cy))
    d.divider((HICK_X + HICK_PLL_X) / 2, div6.cy, "/6")
    d.dot(HICK_X, nodiv.cy)
    d.wire((HICK_X, nodiv.cy), (nodiv.x - RADIO_INSET, nodiv.cy))
    d.wire((HICK_X, usb_in.cy), (usb_in.x - RADIO_INSET, usb_in.cy))
    d.dot(HICK_PLL_X, div6.cy)
    d.wire((HICK_PLL_X, div6.cy), (HICK_PLL_X, pll_in.cy), (pll_in.x - RADIO_INSET, pll_in.cy))
    out_x = div6.right + 14
    mux_under(d, [div6, nodiv], out_x, extra=13)
    d.wire((out_x, hickdiv.cy), (hickdiv.x, hickdiv.cy))
    d.wire((hickdiv.right, hickdiv.cy), (SCLK_IN_X, hickdiv.cy), (SCLK_IN_X, sclk_in.cy),
           (sclk_in.x - RADIO_INSET, sclk_in.cy))
    d.end_group()


# ---------------------------------------------------------------------------
# PLL, system clock, USB
# ---------------------------------------------------------------------------


def draw_pll(d, L):
    """Source selector, then MS, NS (the oscillator) and FP in one block; returns
    the row y and the x of the oscillator output between NS and FP."""
    rc_hext, rc_hick = L["m_pllrcs_hext_RadioButton"], L["m_pllrcs_hick_RadioButton"]
    ms, ns, fp = L["m_pllms_lineEdit"], L["m_pllns_lineEdit"], L["m_pllfp_ComboBox"]
    sclk_in = L["m_sclkselect_pll_RadioButton"]
    y = round(ms.cy)
    d.begin_group("pll", "PLL: source selector (pllrcs), pre-divider MS, multiplier NS, output divider FP")
    out_x = rc_hext.right + 10
    mux_under(d, [rc_hext, rc_hick], out_x)
    top = L["m_pllms_Label1"].y - 7
    bottom = L["m_pllms_Label2"].y + 23
    block = Rect(ms.x - 6, top, fp.right + 11 - (ms.x - 6), bottom - top)
    d.block(block)
    d.wire((out_x, y), (ms.x, y))
    d.wire((ms.right, y), (ns.x, y))
    d.wire((ns.right, y), (fp.x, y))
    d.wire((fp.right, y), (sclk_in.x - RADIO_INSET, y))
    d.end_group()
    return y, (ns.right + fp.x) / 2


def draw_sysclk(d, L):
    """System-clock selector into the system-clock entry and the AHB divider, and
    the system clock up to the i2s output; returns the AHB row y."""
    radios = [L["m_sclkselect_hext_RadioButton"], L["m_sclkselect_pll_RadioButton"],
              L["m_sclkselect_hick_RadioButton"]]
    sclk, ahb, i2s = L["m_sclk_lineEdit"], L["m_ahbdiv_ComboBox"], L["m_toi2s_lineEdit"]
    y = ahb.cy
    d.begin_group("sysclk", "System-clock selector, system-clock entry, AHB divider and the i2s output")
    out_x = radios[0].right + 16
    mux_under(d, radios, out_x, extra=17)
    d.wire((out_x, y), (sclk.x, y))
    d.wire((sclk.right, y), (ahb.x, y))
    d.dot(I2S_X, y)
    d.wire((I2S_X, y), (I2S_X, i2s.cy), (i2s.x, i2s.cy))
    d.end_group()
    return y


def draw_usb(d, L, pll_y, vco_x):
    fu, switch = L["m_pll_fu_ComboBox"], L["m_tousbswitch_ComboBox"]
    pll_in, hick_in = L["m_tousb_pll_RadioButton"], L["m_tousb_hick_RadioButton"]
    d.begin_group("usb", "USB: the PLL oscillator through FU or HICK, and the USB switch")
    d.dot(vco_x, pll_y)
    d.wire((vco_x, pll_y), (vco_x, fu.cy), (fu.x, fu.cy))
    d.wire((fu.right, pll_in.cy), (pll_in.x - RADIO_INSET, pll_in.cy))
    out_x = pll_in.right + 14
    mux_under(d, [pll_in, hick_in], out_x, extra=13)
    d.wire((out_x, switch.cy), (switch.x, switch.cy))
    d.wire((switch.right, switch.cy), (USB_END_X, switch.cy))
    d.end_group()


# ---------------------------------------------------------------------------
# Buses and the output column
# ---------------------------------------------------------------------------

AHB_OUTPUTS = ("sdio", "dma", "xmc", "gpio", "aes", "trng", "qspi", "emac", "adc")


def draw_buses(d, L, ahb_y):
    ahb = L["m_ahbdiv_ComboBox"]
    systick_div, systick = L["m_tosystick_div"], L["m_tosystick_lineEdit"]
    apb = [L[f"m_apb{n}div_ComboBox"] for n in (1, 2, 3)]
    top, bottom = systick.cy, apb[-1].cy
    d.begin_group("ahb", "AHB bus: system tick (/8), the AHB outputs and the APB dividers")
    d.wire((ahb.right, ahb_y), (BUS_X, ahb_y), arrow=False)
    d.wire((BUS_X, top), (BUS_X, bottom), arrow=False)
    d.dot(BUS_X, ahb_y)
    d.wire((BUS_X, top), (systick_div.x, top))
    d.wire((systick_div.right, top), (systick.x, top))
    for name in AHB_OUTPUTS:
        if f"m_to{name}_lineEdit" in L:
            box = L[f"m_to{name}_lineEdit"]
            d.dot(BUS_X, box.cy)
            d.wire((BUS_X, box.cy), (box.x, box.cy))
    for div in apb:
        if div is not apb[-1]:
            d.dot(BUS_X, div.cy)
        d.wire((BUS_X, div.cy), (div.x, div.cy))
    d.end_group()

    for n in (1, 2):
        d.begin_group(f"apb{n}", f"APB{n}: peripherals, and the timers through their factor")
        draw_apb(d, apb[n - 1], L[f"m_toapb{n}peripheral_lineEdit"], L[f"m_toapb{n}tmr_mul"],
                 L[f"m_toapb{n}tmr_lineEdit"])
        d.end_group()
    d.begin_group("apb3", "APB3: peripherals")
    box = L["m_toapb3peripheral_lineEdit"]
    d.wire((apb[2].right, apb[2].cy), (box.x, apb[2].cy))
    d.end_group()


# ---------------------------------------------------------------------------
# Clock output, CAN and I2SF5 selectors
# ---------------------------------------------------------------------------


def draw_clockout(d, L):
    radios = [L[name] for name in L.names("m_clockout_", "_RadioButton")]
    div1, div2, pin = L["m_clockoutdiv1_ComboBox"], L["m_clockoutdiv2_ComboBox"], L["m_clockoutpin_ComboBox"]
    d.begin_group("clkout", "Clock output: source selector (inputs on the right), two dividers, "
                  "pin selector and the pin")
    for r in radios:
        d.wire((CLKOUT_STUB_X, r.cy), (r.right + RADIO_INSET, r.cy))
    out_x = radios[0].x - 8
    mux_under(d, radios, out_x)
    y = div1.cy
    d.wire((out_x, y), (div1.right, y))
    d.wire((div1.x, y), (div2.right, y))
    d.wire((div2.x, y), (pin.right, y))
    d.wire((pin.x, y), (41, y))
    d.pin(36, y, size=10)
    d.end_group()


def draw_selector(d, radios, stub_x, switch, box, extra=12):
    """Source stubs into a multiplexer, then the switch and the output box."""
    for r in radios:
        d.wire((stub_x, r.cy), (r.x - RADIO_INSET, r.cy))
    out_x = radios[0].right + 12
    mux_under(d, radios, out_x, extra=extra)
    y = box.cy
    d.wire((out_x, y), (switch.x, y))
    d.wire((switch.right, y), (box.x, y))


def draw_peripheral_selectors(d, L):
    for n in (1, 2, 3):
        d.begin_group(f"can{n}", f"CAN{n} clock: hext, pllu or pclk, switch and output")
        radios = [L[f"m_can{n}clocksel_{s}_RadioButton"] for s in ("hext", "pllu", "pclk")]
        draw_selector(d, radios, CAN_STUB_X, L[f"m_can{n}switch_ComboBox"], L[f"m_tocan{n}_lineEdit"])
        d.end_group()
    d.begin_group("i2sf5", "I2SF5 clock: pllp, sclk, hick or external, switch and output")
    radios = [L[f"m_i2sf5clocksel_{s}_RadioButton"] for s in ("pclk", "sclk", "hick", "external")]
    draw_selector(d, radios, I2SF5_STUB_X, L["m_i2sf5switch_ComboBox"], L["m_toi2sf5_lineEdit"])
    d.end_group()


def draw_f78x_tree(title, L):
    d = Drawing(WIDTH, HEIGHT, title, places_comment(L))
    draw_frame(d)
    draw_low_speed(d, L)
    draw_hext(d, L)
    draw_hick(d, L)
    pll_y, vco_x = draw_pll(d, L)
    ahb_y = draw_sysclk(d, L)
    draw_usb(d, L, pll_y, vco_x)
    draw_buses(d, L, ahb_y)
    draw_clockout(d, L)
    draw_peripheral_selectors(d, L)
    return d


# ---------------------------------------------------------------------------
# Preview: the drawing with the page's widgets overlaid
# ---------------------------------------------------------------------------

# Label texts (point size, text) for the preview, as the pages show them or,
# for value labels, a typical value; a label not listed shows its name.
PREVIEW_LABELS = {
    "m_lick_Label": (10, "lick(kHz)"), "m_lext_Label1": (10, "lext(kHz)"),
    "m_lextbypass_Label": (10, "bypass"), "m_hextbypass_Label": (10, "bypass"),
    "m_lext_In": (8, "IN"), "m_lext_Out": (8, "OUT"), "m_hext_In": (8, "IN"), "m_hext_Out": (8, "OUT"),
    "m_towdt_Label": (9, "to wdt(kHz)"), "m_tortc_Label": (9, "to ertc(kHz)"),
    "m_rtcsel_Label": (10, "ertcsel"), "m_rtcdiv_Label": (10, "ertcdiv"),
    "m_hext_Label1": (10, "hext(4-25MHz)"), "m_hextdiv_Label": (10, "hextdiv"),
    "m_hick_Label": (10, "hick(MHz)"), "m_hickdiv_Label": (10, "hickdiv"),
    "m_hicktosclk_Label": (10, "hick to sclk"), "m_pllrc_Label": (10, "pllrcs"),
    "m_pllms_Label1": (10, "pll_ms"), "m_pllms_Label2": (10, "(1-15)"),
    "m_pllns_Label1": (10, "pll_ns"), "m_pllns_Label2": (10, "(31-500)"),
    "m_pllfp_Label": (10, "pll_fp"), "m_pllclk_Label": (10, "192.000MHz"),
    "m_pllCFG_Label": (10, "CRM_PLLCFG : "), "m_sclkselect_Label": (10, "sclk select"),
    "m_ahbdiv_Label": (10, "ahbdiv"), "m_sclk_Label": (9, "sclk(192MHz max)"),
    "m_apb1div_Label": (10, "apb1div"), "m_apb2div_Label": (10, "apb2div"), "m_apb3div_Label": (10, "apb3div"),
    "m_apb1max_Label": (10, "192MHz max"), "m_apb2max_Label": (10, "192MHz max"),
    "m_apb3max_Label": (10, "90MHz max"),
    "m_pll_fu_Label": (10, "pll_fu"), "m_hicktousb_Label": (10, "hick to usb"), "m_tousb_Label": (10, "to usb"),
    "m_usbclock_Label": (10, "48.000 MHz"),
    "m_clockoutdiv1_Label": (10, "clockoutdiv1"), "m_clockoutdiv2_Label": (10, "clockoutdiv2"),
    "m_clockoutpin_Label": (10, "select pin"), "m_clockout_Value_QLabel": (10, "(96.000 MHz)"),
    "m_clockout_QLabel": (10, "clkout"),
    "m_toi2s_Label": (9, "i2s (MHz)"), "m_tosystick_Label": (9, "systick(MHz)"),
    "m_toapb1peripheral_Label": (9, "apb1 peripheral (MHz)"), "m_toapb1tmr_Label": (9, "apb1 tmr (MHz)"),
    "m_toapb2peripheral_Label": (9, "apb2 peripheral (MHz)"), "m_toapb2tmr_Label": (9, "apb2 tmr (MHz)"),
    "m_toapb3peripheral_Label": (9, "apb3 peripheral (MHz)"),
    "m_tocan1_Label": (9, "(MHz)"), "m_tocan2_Label": (9, "(MHz)"), "m_tocan3_Label": (9, "(MHz)"),
    "m_toi2sf5_Label": (9, "(MHz)"), "m_i2sf5clocksel_pclk_Label": (10, "pllp"),
    "m_i2sf5clocksel_Label": (10, "i2sf5 clock sel"),
}


def preview_label(name):
    if name in PREVIEW_LABELS:
        return PREVIEW_LABELS[name]
    if name.startswith("m_clockout_") and name.endswith("_QLabel1"):
        return 10, name[len("m_clockout_"):-len("_QLabel1")]
    if name.startswith("m_clockout_") and name.endswith("_QLabel"):
        return 10, "(48.000 MHz)"
    if name.startswith("m_to") and name.endswith("_Label"):
        return 9, name[len("m_to"):-len("_Label")] + " (MHz)"
    if "clocksel_" in name and name.count("_") == 3:  # the caption of one source
        return 10, name.split("_")[2]
    if "clocksel_Label" in name:
        return 10, name[2:name.index("clocksel")] + " clock sel"
    return 10, name


def preview(svg_text, L):
    """The drawing with every widget of the table overlaid: sized widgets as red
    rectangles with their names, labels as their (estimated) text in blue."""
    out = []
    for name in L.names():
        r = L[name]
        if name.endswith("list_group"):
            continue  # folded lists: hidden until their button opens them
        if r.w:
            out.append(f'<rect x="{r.x}" y="{r.y}" width="{r.w}" height="{r.h}" fill="#ffffff" '
                       'fill-opacity="0.6" stroke="#e00000" stroke-width="1"/>')
            out.append(f'<text x="{r.x + 1}" y="{r.y + 7}" font-family="Arial" font-size="6" '
                       f'fill="#e00000">{name[2:]}</text>')
            continue
        points, text = preview_label(name)
        px = points * 96 / 72
        width, height = 0.55 * px * len(text), 1.25 * px
        out.append(f'<rect x="{r.x}" y="{r.y}" width="{width:.1f}" height="{height:.1f}" fill="none" '
                   'stroke="#0050ff" stroke-width="0.5"/>')
        out.append(f'<text x="{r.x}" y="{r.y + px:.1f}" font-family="Arial" font-size="{px:.1f}" '
                   f'fill="#0050ff">{text}</text>')
    return svg_text.replace("</svg>", "\n".join(out) + "\n</svg>")


# name: title
DRAWINGS = {
    "781PLL": "KV58F781 and KV58F782 clock tree",
    "783PLL": "KV58F783 clock tree",
}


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
        L = Places(name)
        d = draw_f78x_tree(title, L)
        path = os.path.join(OUT_DIR, name + ".svg")
        d.save(path)
        print(os.path.relpath(path))
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            preview_path = os.path.join(args.preview, name + ".preview.svg")
            with open(preview_path, "w", encoding="utf-8") as f:
                f.write(preview(d.svg(), L))
            print(preview_path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
