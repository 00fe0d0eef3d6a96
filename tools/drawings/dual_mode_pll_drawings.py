#!/usr/bin/env python3
"""Clock-tree drawings of the pages whose PLL runs as a plain multiplier or in
flexible mode (pre-divider MS, multiplier NS, output divider FR).

Writes resources/drawings/731PLL.svg (KV58F731), WB731PLL.svg (KV58WB731: the
same tree without the i2s and sdio outputs) and 757PLL.svg (KV58F757: USB from
the PLL or HICK, three clock-output pins).

The parameters of the two PLL modes share one spot: the mode switch hides one
set and shows the other, and moves the mode list.  The PLL is drawn as one
block that holds every place a parameter widget is shown at, in either mode,
with the PLL line running through it, so both layouts sit on the same block.

Every line is laid from the rectangles of the widgets that the pages place
over the drawing (resources/places/<drawing>.places, the table the pages read).

    tools/drawings/dual_mode_pll_drawings.py                 write the three SVGs
    tools/drawings/dual_mode_pll_drawings.py --preview DIR   also write, into DIR,
        each drawing once per PLL mode with the widgets and label texts laid
        over it (DIR/<drawing>-normal.svg, DIR/<drawing>-flexible.svg)
"""

import argparse
import os
import sys
from dataclasses import dataclass

sys.dont_write_bytecode = True  # keep the source tree free of caches
from multiplier_pll_drawings import (  # noqa: E402
    OUT_DIR,
    RADIO_INSET,
    draw_apb,
    draw_clockout,
    draw_crystal_pins,
    draw_frame,
    draw_low_speed,
    draw_usb,
    mux_under,
)
from places import Places, places_comment  # noqa: E402
from svgdraw import FONT, Drawing, Rect  # noqa: E402

LABEL_HEIGHT = 16  # a 10 pt caption, in scene pixels


@dataclass(frozen=True)
class Tree:
    title: str
    width: int
    height: int
    sysclk_max: int  # MHz
    usb_from_hick: bool  # the USB clock can come from HICK instead of the PLL
    pins: tuple  # clock-output pins, the one on the pin list's line first


TREES = {
    "731PLL": Tree("KV58F731 clock tree", 1404, 828, 150, False, ("PA8",)),
    "WB731PLL": Tree("KV58WB731 clock tree", 1404, 828, 150, False, ("PA8",)),
    "757PLL": Tree("KV58F757 clock tree", 1408, 830, 96, True, ("PA8", "PA9", "PB13")),
}


class PagePlaces:
    """The places of one drawing under the widget names the drawing code uses:
    the KV58F757 page names its crystal entry m_hext_LineEdit."""

    ALIASES = {"m_hext_lineEdit": "m_hext_LineEdit"}

    def __init__(self, places):
        self.places = places

    def _name(self, name):
        alias = self.ALIASES.get(name)
        return alias if alias is not None and alias in self.places else name

    def __getitem__(self, name):
        return self.places[self._name(name)]

    def __contains__(self, name):
        return self._name(name) in self.places

    def names(self, prefix="", suffix=""):
        return [n for n in self.places.names(prefix, suffix) if "@" not in n]

    def at(self, name, state):
        """The place of a widget in a state ("shown", "flexible", ...); the
        creation place where the table has no line for that state."""
        moved = f"{name}@{state}"
        return self.places[moved] if moved in self.places else self[name]


# ---------------------------------------------------------------------------
# The PLL modes: which widgets show in each and where the mode switch puts them
# ---------------------------------------------------------------------------

FLEXIBLE_SET = [
    "m_pllms_Label1", "m_pllms_lineEdit", "m_pllms_Label2",
    "m_pllns_Label1", "m_pllns_lineEdit", "m_pllns_Label2",
    "m_pllfr_Label", "m_pllfr_ComboBox",
    "m_pllCFG_Label", "m_pllCFG_Value_lineEdit",
]
NORMAL_SET = ["m_pllmult_Label", "m_pllmult_ComboBox"]
MODE_WIDGETS = ["m_pllmode_Label", "m_pllmode_ComboBox"]

MODES = {
    # mode: (hidden widgets, state of each widget that the mode moves or restacks)
    "normal": (FLEXIBLE_SET, {name: "shown" for name in NORMAL_SET}),
    "flexible": (NORMAL_SET, {**{n: "shown" for n in FLEXIBLE_SET}, **{n: "flexible" for n in MODE_WIDGETS}}),
}


def pll_widgets_in_every_mode(L):
    """Each place at which a widget of the PLL's shared spot is shown."""
    rects = []
    for hidden, states in MODES.values():
        for name in NORMAL_SET + FLEXIBLE_SET + MODE_WIDGETS:
            if name not in hidden:
                rects.append(label_box(L, name, states.get(name)))
    return rects


def label_box(L, name, state=None):
    """The place of a widget; a label gets the height of one caption line and,
    having no width in the table, the width of its text as the page writes it."""
    r = L.at(name, state) if state else L[name]
    if r.w:
        return r
    text, size, bold = LABEL_TEXTS.get(name, ("", 10, False))
    return Rect(r.x, r.y, text_width(text, size, bold), LABEL_HEIGHT)


# ---------------------------------------------------------------------------
# Drawing
# ---------------------------------------------------------------------------


def draw_hext(d, L):
    hext = L["m_hext_lineEdit"]
    nodiv, div = L["m_pllhext_nodiv_RadioButton"], L["m_pllhext_div_RadioButton"]
    rtc_radio, sel_hext = L["m_rtcsel_hext_RadioButton"], L["m_sclkselect_hext_RadioButton"]
    trunk_y = nodiv.cy
    rtc_x, prediv_x, sclk_x = hext.right + 20, hext.right + 40, hext.right + 60
    d.begin_group("hext", "HEXT: 4-25 MHz crystal, to the RTC (/128), the PLL (undivided or /2) "
                  "and the system clock")
    draw_crystal_pins(d, L, "hext", hext)
    d.wire((hext.right, trunk_y), (nodiv.x - RADIO_INSET, trunk_y))
    # up to the RTC selector through the fixed /128
    rtc_in = rtc_radio.x - RADIO_INSET
    d.dot(rtc_x, trunk_y)
    d.wire((rtc_x, trunk_y), (rtc_x, rtc_radio.cy), (rtc_in, rtc_radio.cy))
    d.divider((rtc_x + rtc_in) / 2, rtc_radio.cy, "/128", width=38)
    # down through the fixed /2 to the divided input of the pre-divider selector
    div_in = div.x - RADIO_INSET
    d.dot(prediv_x, trunk_y)
    d.wire((prediv_x, trunk_y), (prediv_x, div.cy), (div_in, div.cy))
    d.divider((prediv_x + div_in) / 2, div.cy, "/2")
    # over the PLL, below the RTC selector and above the captions of the PLL
    # selectors, to the system-clock selector (passing left of its caption)
    over_y = rtc_radio.bottom + 24
    over_x = L["m_sclkselect_Label"].x - 12
    d.dot(sclk_x, trunk_y)
    d.wire((sclk_x, trunk_y), (sclk_x, over_y), (over_x, over_y), (over_x, sel_hext.cy),
           (sel_hext.x - RADIO_INSET, sel_hext.cy))
    d.end_group()


def draw_pll(d, L):
    """Pre-divider and reference selectors, then the PLL block; returns the y of
    the PLL line, which runs on to the system-clock selector."""
    nodiv, div = L["m_pllhext_nodiv_RadioButton"], L["m_pllhext_div_RadioButton"]
    rc_hext, rc_hick = L["m_pllrcs_hext_RadioButton"], L["m_pllrcs_hick_RadioButton"]
    sel_pll = L["m_sclkselect_pll_RadioButton"]
    row_y = sel_pll.cy - 1  # PLL input, parameters and output on one line
    d.begin_group("pll", "PLL: crystal pre-divider, reference selector and the PLL block, in which "
                  "the multiplier (normal mode) or MS, NS and FR (flexible mode) take one spot")
    prediv_out = nodiv.right + 14
    mux_under(d, [nodiv, div], prediv_out)
    d.wire((prediv_out, rc_hext.cy), (rc_hext.x - RADIO_INSET, rc_hext.cy))

    widgets = pll_widgets_in_every_mode(L)
    left = min(r.x for r in widgets) - 5
    right = max(r.right for r in widgets) + 6
    top, bottom = min(r.y for r in widgets) - 6, max(r.bottom for r in widgets) + 6
    box = Rect(left, top, right - left, bottom - top)
    rc_out = box.x - 12
    mux_under(d, [rc_hext, rc_hick], rc_out)
    d.wire((rc_out, row_y), (box.x, row_y))
    d.block(box)
    d.text(box.x + 5, box.y + 15, "PLL", size=12, weight="bold")
    d.wire((box.x, row_y), (box.right, row_y), arrow=False)
    d.wire((box.right, row_y), (sel_pll.x - RADIO_INSET, row_y))
    d.end_group()
    return row_y


def draw_hick(d, L, usb_from_hick):
    hick = L["m_hick_lineEdit"]
    rc_hick, sel_hick = L["m_pllrcs_hick_RadioButton"], L["m_sclkselect_hick_RadioButton"]
    div6, nodiv = L["m_hicktosclk_div6_RadioButton"], L["m_hicktosclk_RadioButton"]
    trunk_x = hick.right + 25
    div6_in = div6.x - RADIO_INSET
    d.begin_group("hick", "HICK: 48 MHz internal oscillator, to the system clock (/6 or undivided), "
                  "to the PLL (/6 /2)" + (" and to USB" if usb_from_hick else ""))
    d.oscillator(38, hick.cy)
    d.wire((47, hick.cy), (hick.x, hick.cy))
    d.wire((hick.right, hick.cy), (trunk_x, hick.cy), arrow=False)
    last = L["m_tousb_hick_RadioButton"] if usb_from_hick else nodiv
    d.wire((trunk_x, div6.cy), (trunk_x, last.cy), arrow=False)
    d.dot(trunk_x, hick.cy)
    d.wire((trunk_x, div6.cy), (div6_in, div6.cy))
    six_x = trunk_x + 45
    d.divider(six_x, div6.cy, "/6")
    if usb_from_hick:
        d.dot(trunk_x, nodiv.cy)
    d.wire((trunk_x, nodiv.cy), (nodiv.x - RADIO_INSET, nodiv.cy))
    if usb_from_hick:
        usb_hick = L["m_tousb_hick_RadioButton"]
        d.wire((trunk_x, usb_hick.cy), (usb_hick.x - RADIO_INSET, usb_hick.cy))
    # after the /6, up through a /2 into the PLL reference selector
    pll_x = six_x + 40
    rc_in = rc_hick.x - RADIO_INSET
    d.dot(pll_x, div6.cy)
    d.wire((pll_x, div6.cy), (pll_x, rc_hick.cy), (rc_in, rc_hick.cy))
    d.divider((pll_x + rc_in) / 2, rc_hick.cy, "/2")
    out_x = div6.right + 14
    _, out_y = mux_under(d, [div6, nodiv], out_x, extra=13)
    up_x = sel_hick.x - 23
    d.wire((out_x, out_y), (up_x, out_y), (up_x, sel_hick.cy), (sel_hick.x - RADIO_INSET, sel_hick.cy))
    d.end_group()


def draw_sysclk(d, L, pll_y):
    radios = [L["m_sclkselect_hext_RadioButton"], L["m_sclkselect_pll_RadioButton"],
              L["m_sclkselect_hick_RadioButton"]]
    sclk, ahb = L["m_sclk_lineEdit"], L["m_ahbdiv_ComboBox"]
    with_i2s = "m_toi2s_lineEdit" in L
    d.begin_group("sysclk", "System-clock selector, system-clock entry" + (", i2s" if with_i2s else "")
                  + " and the AHB divider")
    out_x = radios[0].right + 16
    mux_under(d, radios, out_x, extra=17)
    d.wire((out_x, pll_y), (sclk.x, pll_y))
    d.wire((sclk.right, pll_y), (ahb.x, pll_y))
    if with_i2s:
        i2s = L["m_toi2s_lineEdit"]
        x = (sclk.right + ahb.x) / 2
        d.dot(x, pll_y)
        d.wire((x, pll_y), (x, i2s.cy), (i2s.x, i2s.cy))
    d.end_group()


AHB_OUTPUTS = ["m_tosido_lineEdit", "m_todma_lineEdit", "m_togpio_lineEdit"]


def draw_buses(d, L, ahb_y):
    ahb, apb1, apb2 = L["m_ahbdiv_ComboBox"], L["m_apb1div_ComboBox"], L["m_apb2div_ComboBox"]
    systick_div, systick = L["m_tosystick_div"], L["m_tosystick_lineEdit"]
    bus_x = (ahb.right + apb1.x) / 2
    outputs = [L[name] for name in AHB_OUTPUTS if name in L]
    d.begin_group("ahb", "AHB bus: system tick (/8), the AHB outputs and the APB dividers")
    d.wire((ahb.right, ahb_y), (bus_x, ahb_y), arrow=False)
    d.wire((bus_x, systick.cy), (bus_x, apb2.cy), arrow=False)
    d.dot(bus_x, ahb_y)
    d.wire((bus_x, systick.cy), (systick_div.x, systick.cy))
    d.wire((systick_div.right, systick.cy), (systick.x, systick.cy))
    for box in outputs:
        d.dot(bus_x, box.cy)
        d.wire((bus_x, box.cy), (box.x, box.cy))
    d.dot(bus_x, apb1.cy)
    d.wire((bus_x, apb1.cy), (apb1.x, apb1.cy))
    d.wire((bus_x, apb2.cy), (apb2.x, apb2.cy))
    d.end_group()

    for bus, div, extra in (("apb1", apb1, ""), ("apb2", apb2, ", and the ADC")):
        d.begin_group(bus, bus.upper() + ": peripherals, the timers through their factor" + extra)
        draw_apb(d, div, L[f"m_to{bus}peripheral_lineEdit"], L[f"m_to{bus}tmr_mul"], L[f"m_to{bus}tmr_lineEdit"])
        if div is apb2:
            draw_adc(d, L, apb2.cy)
        d.end_group()


def draw_adc(d, L, apb2_y):
    adcdiv, switch, adc = L["m_toadcdiv_ComboBox"], L["m_toadcswitch_ComboBox"], L["m_toadc_lineEdit"]
    adc_x = (adcdiv.x + min(adcdiv.right, switch.right)) / 2  # behind the ADC switch into the divider
    d.dot(adc_x, apb2_y)
    d.wire((adc_x, apb2_y), (adc_x, adcdiv.bottom))
    d.wire((adcdiv.right, adc.cy), (adc.x, adc.cy))


def draw_output_pins(d, L, pins):
    """The pin names beside the clock-output pin, and a further pin for each
    extra one the pin list offers, above the first."""
    combo = L["m_clockoutpin_ComboBox"]
    y = combo.cy
    step = 26
    d.begin_group("clkout_pins", "Clock-output pins: " + ", ".join(pins))
    fan_x = combo.x - 33
    if len(pins) > 1:
        top = y - step * (len(pins) - 1)
        d.wire((fan_x, y), (fan_x, top), arrow=False)
    for i, name in enumerate(pins):
        pin_y = y - step * i
        if i:
            if i < len(pins) - 1:
                d.dot(fan_x, pin_y)
            d.wire((fan_x, pin_y), (41, pin_y))
            d.pin(36, pin_y, size=10)
        elif len(pins) > 1:
            d.dot(fan_x, pin_y)
        d.text(46, pin_y - 5, name, size=10)
    d.end_group()


def draw_tree(name, L):
    tree = TREES[name]
    d = Drawing(tree.width, tree.height, tree.title, places_comment(L.places))
    draw_frame(d)
    draw_low_speed(d, L)
    draw_hext(d, L)
    pll_y = draw_pll(d, L)
    draw_hick(d, L, tree.usb_from_hick)
    draw_sysclk(d, L, pll_y)
    draw_buses(d, L, pll_y)
    draw_usb(d, L, pll_y, hick_to_usb=tree.usb_from_hick)
    draw_clockout(d, L, with_divider=True)
    draw_output_pins(d, L, tree.pins)
    return d


# ---------------------------------------------------------------------------
# Preview: the widgets of one PLL mode laid over the drawing
# ---------------------------------------------------------------------------

# Caption texts as the pages write them (text, point size, bold); an empty
# runtime label shows a typical value instead.
LABEL_TEXTS = {
    "m_lick_Label": ("lick(kHz)", 10, False),
    "m_towdt_Label": ("to wdt(kHz)", 9, False),
    "m_tortc_Label": ("to ertc(kHz)", 9, False),
    "m_lext_Label1": ("lext(kHz)", 10, False),
    "m_lextbypass_Label": ("bypass", 10, False),
    "m_lext_In": ("IN", 8, False),
    "m_lext_Out": ("OUT", 8, False),
    "m_rtcsel_Label": ("ertcsel", 10, False),
    "m_hext_Label1": ("hext(4-25MHz)", 10, False),
    "m_hextbypass_Label": ("bypass", 10, False),
    "m_hext_In": ("IN", 8, False),
    "m_hext_Out": ("OUT", 8, False),
    "m_pllhextdiv_Label": ("pllhextdiv", 10, False),
    "m_pllrc_Label": ("pllrcs", 10, False),
    "m_pllmode_Label": ("pll_mode", 10, False),
    "m_pllclk_Label": ("144.000MHz", 9, True),
    "m_pllmult_Label": ("pll_mult", 10, False),
    "m_pllms_Label1": ("pll_ms", 10, False),
    "m_pllms_Label2": ("(1-15)", 10, False),
    "m_pllns_Label1": ("pll_ns", 10, False),
    "m_pllns_Label2": ("(31-500)", 10, False),
    "m_pllfr_Label": ("pll_fr", 10, False),
    "m_pllCFG_Label": ("CRM_PLLCFG : ", 10, True),
    "m_sclkselect_Label": ("sclk select", 10, False),
    "m_ahbdiv_Label": ("ahbdiv", 10, False),
    "m_apb1div_Label": ("apb1div", 9, False),
    "m_apb2div_Label": ("apb2div", 9, False),
    "m_usbdiv_Label": ("usbdiv", 10, False),
    "m_hicktousb_Label": ("hick to usb", 10, False),
    "m_tousb_Label": ("to usb", 10, False),
    "m_usbclock_Label": ("48.000 MHz", 9, True),
    "m_hicktosclk_Label": ("hick to sclk", 10, False),
    "m_hick_Label": ("hick(MHz)", 10, False),
    "m_clockoutdiv_Label": ("clockoutdiv", 10, False),
    "m_clockoutpin_Label": ("select pin", 10, False),
    "m_clockout_Value_QLabel": ("(0.078 kHz)", 9, True),
    "m_clockout_QLabel": ("clkout", 10, False),
    "m_sclk_Label": ("sclk(MHz)", 9, False),
    "m_sclkrange_Label": ("(4 - 150)", 9, True),
    "m_toi2s_Label": ("i2s (MHz)", 9, False),
    "m_tosystick_Label": ("systick(MHz)", 9, False),
    "m_tosido_Label": ("sdio (MHz)", 9, False),
    "m_todma_Label": ("dma (MHz)", 9, False),
    "m_togpio_Label": ("gpio (MHz)", 9, False),
    "m_toapb1peripheral_Label": ("apb1 peripheral (MHz)", 9, False),
    "m_toapb1tmr_Label": ("apb1 tmr (MHz)", 9, False),
    "m_toadc_Label": ("adc (MHz)", 9, False),
    "m_toapb2peripheral_Label": ("apb2 peripheral (MHz)", 9, False),
    "m_toapb2tmr_Label": ("apb2 tmr (MHz)", 9, False),
    "m_toadcdiv_Label": ("adcdiv", 9, False),
}
for _source in ["noclk", "lick", "lext", "hick", "hext", "sclk", "usb", "adcclk", "plldiv2", "plldiv4"]:
    _caption = {"noclk": "no clk", "plldiv2": "pll/2", "plldiv4": "pll/4"}.get(_source, _source)
    LABEL_TEXTS[f"m_clockout_{_source}_QLabel1"] = (_caption, 10, False)
    # the page shows the value beside the selected source only
    LABEL_TEXTS[f"m_clockout_{_source}_QLabel"] = ("(40.000 kHz)" if _source == "lick" else "", 10, False)

# Rough advance widths of Arial (Liberation Sans) in em, enough to size a
# label's box for the PLL block and the preview.
_NARROW, _WIDE = set("ijlt.:()/ -_IJf1r"), set("mwMWCGHNOQRD")


def text_width(text, size, bold):
    px = size * 4 / 3
    em = sum(0.3 if c in _NARROW else 0.8 if c in _WIDE else 0.56 for c in text)
    return em * px * (1.08 if bold else 1.0)


PREVIEW_SKIP = "_list_group"  # the peripheral pop-up lists start folded


def preview_overlay(L, tree, mode):
    hidden, states = MODES[mode]
    texts = {**LABEL_TEXTS, "m_sclkrange_Label": (f"(4 - {tree.sysclk_max})", 9, True)}
    out = ['<g id="preview" font-family="%s">' % FONT]
    for name in L.names():
        if name in hidden or name.endswith(PREVIEW_SKIP):
            continue
        r = label_box(L, name, states.get(name))
        if name in texts and not L[name].w:
            text, size, bold = texts[name]
            px = size * 4 / 3
            out.append(f'<rect x="{r.x}" y="{r.y}" width="{r.w:.1f}" height="{px * 1.15:.1f}" '
                       'fill="#fff3c4" fill-opacity="0.6" stroke="none"/>')
            out.append(f'<text x="{r.x}" y="{r.y + px * 0.905:.1f}" font-size="{px:.1f}" '
                       f'font-weight="{"bold" if bold else "normal"}" fill="#b00000">{text}</text>')
        elif name.endswith("_RadioButton"):
            out.append(f'<circle cx="{r.cx}" cy="{r.cy}" r="6" fill="#00b0f0" fill-opacity="0.8" '
                       'stroke="#0070a0"/>')
        else:
            out.append(f'<rect x="{r.x}" y="{r.y}" width="{r.w}" height="{r.h}" fill="#ffffff" '
                       'fill-opacity="0.85" stroke="#00b0f0" stroke-width="1"/>')
            out.append(f'<text x="{r.x + 2}" y="{r.y + 9}" font-size="7" fill="#004060">'
                       f'{name[2:]}</text>')
    out.append("</g>")
    return "\n".join(out) + "\n"


def write_previews(name, d, L, folder):
    for mode in MODES:
        path = os.path.join(folder, f"{name}-{mode}.svg")
        with open(path, "w", encoding="utf-8") as f:
            f.write(d.svg().replace("</svg>", preview_overlay(L, TREES[name], mode) + "</svg>"))
        print(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--preview", metavar="DIR",
                        help="also write each drawing per PLL mode with the widgets laid over it into DIR")
    args = parser.parse_args()
    for name in TREES:
        L = PagePlaces(Places(name))
        d = draw_tree(name, L)
        path = os.path.join(OUT_DIR, name + ".svg")
        d.save(path)
        print(os.path.relpath(path))
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            write_previews(name, d, L, args.preview)
    return 0


if __name__ == "__main__":
    sys.exit(main())
