#!/usr/bin/env python3
"""Clock-tree drawings of the pages without USB whose PLL runs as a multiplier
or in flexible mode (MS, NS, FR).

Writes resources/drawings/745PLL.svg (KV58F745), L608PLL.svg (KV58L608, with
the USART1, USART2 and I2C1 kernel-clock selectors) and 748PLL.svg (KV58F748
and KV58F763, with the APB3 bus and the CAN clock selector).

The PLL parameters of both modes share one spot of the PLL row: the mode
selector and the multiplier in normal mode, the mode selector, MS, NS and FR
in flexible mode.  The row runs through the PLL block unbroken, so whichever
set the page shows sits on it; every other line is laid from the widget
rectangles of resources/places/<drawing>.places as in
multiplier_pll_drawings.py.

    tools/drawings/usbless_pll_drawings.py                write the three SVGs
    tools/drawings/usbless_pll_drawings.py --preview DIR  also write, outside the
        repository, each drawing in both PLL modes with the widgets drawn over it
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
from multiplier_pll_drawings import (  # noqa: E402
    OUT_DIR,
    RADIO_INSET,
    draw_apb,
    draw_clockout,
    draw_crystal_pins,
    draw_frame,
    mux_under,
)
from places import Places, places_comment  # noqa: E402
from svgdraw import FONT, Drawing, Rect  # noqa: E402

REPO_DIR = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

OSCILLATOR_X = 38
LICK_BRANCH_X = 183  # LICK branches here up to the watchdog
HEXT_RISER_X = 186  # the crystal line branches here: up (/32) to the RTC, down (/2) to the PLL
HICK_RISER_X = 186  # the HICK line splits here into its /6 and undivided inputs
HICK_PLL_X = 289  # HICK/6 branches here, through /2, to the PLL source selector
SCLK_FEED_Y = 251  # the crystal's line over the PLL to the system-clock selector
SCLK_FEED_INSET = 38  # the crystal and HICK feeds drop to the selector this far left of its radios
STUB_LENGTH = 50  # input stubs of the kernel-clock selectors, which name their inputs with labels

# The widgets of each PLL mode's set; the page shows one set and parks the other.
FLEXIBLE_SET = ("m_pllms_", "m_pllns_", "m_pllfr_", "m_pllCFG_")
NORMAL_SET = ("m_pllmult_",)
# The widgets on the PLL row, with their captions and range labels.
PLL_ROW = ("m_pllmode_", "m_pllmult_", "m_pllms_", "m_pllns_", "m_pllfr_")


def inlet(radio):
    """Where a line ends on the multiplexer input a radio button selects."""
    return (radio.x - RADIO_INSET, radio.cy)


# ---------------------------------------------------------------------------
# Drawing
# ---------------------------------------------------------------------------


def draw_low_speed(d, L):
    lick, lext = L["m_lick_lineEdit"], L["m_lext_lineEdit"]
    radios = [L["m_rtcsel_lick_RadioButton"], L["m_rtcsel_lext_RadioButton"], L["m_rtcsel_hext_RadioButton"]]
    wdt = L["m_towdt_lineEdit"]
    d.begin_group("lick", "LICK: internal low-speed oscillator, to the watchdog and the RTC selector")
    d.oscillator(OSCILLATOR_X, lick.cy)
    d.wire((OSCILLATOR_X + 9, lick.cy), (lick.x, lick.cy))
    y = radios[0].cy
    d.wire((lick.right, y), inlet(radios[0]))
    d.dot(LICK_BRANCH_X, y)
    d.wire((LICK_BRANCH_X, y), (LICK_BRANCH_X, wdt.cy), (wdt.x, wdt.cy))
    d.end_group()

    d.begin_group("lext", "LEXT: 32.768 kHz crystal on the IN/OUT pins")
    draw_crystal_pins(d, L, "lext", lext)
    d.wire((lext.right, radios[1].cy), inlet(radios[1]))
    d.end_group()

    d.begin_group("rtc", "RTC selector (rtcsel) and the RTC switch")
    out_x = radios[0].right + 15
    mux_under(d, radios, out_x)
    tortc, box = L["m_tortc_ComboBox"], L["m_tortc_lineEdit"]
    d.wire((out_x, tortc.cy), (tortc.x, tortc.cy))
    d.wire((tortc.right, tortc.cy), (box.x, tortc.cy))
    d.end_group()


def draw_hext(d, L):
    hext = L["m_hext_LineEdit"]
    nodiv, div = L["m_pllhext_nodiv_RadioButton"], L["m_pllhext_div_RadioButton"]
    rtc_radio, sel_hext = L["m_rtcsel_hext_RadioButton"], L["m_sclkselect_hext_RadioButton"]
    trunk_y = nodiv.cy
    x = HEXT_RISER_X
    feed_x = sel_hext.x - SCLK_FEED_INSET
    d.begin_group("hext", "HEXT: 4-25 MHz crystal, to the RTC (/32), the PLL (undivided or /2) "
                  "and the system clock")
    draw_crystal_pins(d, L, "hext", hext)
    d.wire((hext.right, trunk_y), inlet(nodiv))
    d.dot(x, trunk_y)
    d.wire((x, trunk_y), (x, rtc_radio.cy), inlet(rtc_radio))
    d.divider((x + rtc_radio.x - RADIO_INSET) / 2, rtc_radio.cy, "/32", width=34)
    d.dot(x, SCLK_FEED_Y)
    d.wire((x, SCLK_FEED_Y), (feed_x, SCLK_FEED_Y), (feed_x, sel_hext.cy), inlet(sel_hext))
    d.wire((x, trunk_y), (x, div.cy), inlet(div))
    d.divider((x + div.x - RADIO_INSET) / 2, div.cy, "/2")
    d.end_group()


def pll_block(L):
    """The block of the shared PLL spot: it holds the row widgets of both modes
    at their shown places (the mode selector at both of its places), their
    captions above the row and the range labels below it.  The configuration
    word of the flexible mode reads out above the block."""
    row = [L[name] for name in L.names() if name.startswith(PLL_ROW) and not name.endswith("@hidden")]
    left = min(r.x for r in row) - 8
    right = max(r.right for r in row if r.w) + 6
    top = min(r.y for r in row) - 6
    bottom = max(r.y for r in row if not r.w) + 22
    return Rect(left, top, right - left, bottom - top)


def draw_pll(d, L):
    nodiv, div = L["m_pllhext_nodiv_RadioButton"], L["m_pllhext_div_RadioButton"]
    rc_hext, rc_hick = L["m_pllrcs_hext_RadioButton"], L["m_pllrcs_hick_RadioButton"]
    sel_pll = L["m_sclkselect_pll_RadioButton"]
    row_y = L["m_pllmode_ComboBox"].cy  # the shared spot of both PLL sets
    d.begin_group("pll", "PLL: crystal pre-divider, reference selector, and the PLL whose mode selector "
                  "and parameters (multiplier, or MS, NS and FR) share one row")
    prediv_x = nodiv.right + 15
    mux_under(d, [nodiv, div], prediv_x)
    d.wire((prediv_x, rc_hext.cy), inlet(rc_hext))
    source_x = rc_hext.right + 6
    mux_under(d, [rc_hext, rc_hick], source_x)
    box = pll_block(L)
    d.block(box)
    d.wire((source_x, row_y), (box.right, row_y), arrow=False)
    d.wire((box.right, row_y), (sel_pll.x - RADIO_INSET, row_y))
    d.end_group()


def draw_hick(d, L):
    hick = L["m_hick_lineEdit"]
    div6, nodiv = L["m_hicktosclk_div6_RadioButton"], L["m_hicktosclk_RadioButton"]
    rc_hick, sel_hick = L["m_pllrcs_hick_RadioButton"], L["m_sclkselect_hick_RadioButton"]
    x, y = HICK_RISER_X, hick.cy
    d.begin_group("hick", "HICK: 48 MHz internal oscillator, to the system clock (/6 or undivided) "
                  "and to the PLL (/6 /2)")
    d.oscillator(OSCILLATOR_X, y)
    d.wire((OSCILLATOR_X + 9, y), (hick.x, y))
    d.wire((hick.right, y), (x, y), arrow=False)
    d.dot(x, y)
    d.wire((x, div6.cy), (x, nodiv.cy), arrow=False)
    d.wire((x, div6.cy), inlet(div6))
    d.divider((x + HICK_PLL_X) / 2, div6.cy, "/6")
    d.wire((x, nodiv.cy), inlet(nodiv))
    d.dot(HICK_PLL_X, div6.cy)
    d.wire((HICK_PLL_X, div6.cy), (HICK_PLL_X, rc_hick.cy), inlet(rc_hick))
    d.divider(HICK_PLL_X, (div6.cy + rc_hick.cy) / 2, "/2")
    out_x = div6.right + 14
    _, out_y = mux_under(d, [div6, nodiv], out_x, extra=13)
    feed_x = sel_hick.x - SCLK_FEED_INSET
    d.wire((out_x, out_y), (feed_x, out_y), (feed_x, sel_hick.cy), inlet(sel_hick))
    d.end_group()


def draw_sysclk(d, L):
    radios = [L["m_sclkselect_hext_RadioButton"], L["m_sclkselect_pll_RadioButton"],
              L["m_sclkselect_hick_RadioButton"]]
    sclk, ahb, i2s = L["m_sclk_lineEdit"], L["m_ahbdiv_ComboBox"], L["m_toi2s_lineEdit"]
    y = ahb.cy
    d.begin_group("sysclk", "System-clock selector, system-clock entry, the I2S branch and the AHB divider")
    out_x = radios[0].right + 16
    mux_under(d, radios, out_x, extra=17)
    d.wire((out_x, y), (sclk.x, y))
    d.wire((sclk.right, y), (ahb.x, y))
    i2s_x = sclk.right + 24
    d.dot(i2s_x, y)
    d.wire((i2s_x, y), (i2s_x, i2s.cy), (i2s.x, i2s.cy))
    d.end_group()


def draw_buses(d, L):
    ahb, systick_div, systick = L["m_ahbdiv_ComboBox"], L["m_tosystick_div"], L["m_tosystick_lineEdit"]
    apbs = [L[name] for name in ("m_apb1div_ComboBox", "m_apb2div_ComboBox", "m_apb3div_ComboBox") if name in L]
    bus_x = apbs[0].x - 17
    d.begin_group("ahb", "AHB bus: system tick (/8), dma, gpio, and the APB dividers")
    d.wire((ahb.right, ahb.cy), (bus_x, ahb.cy), arrow=False)
    d.wire((bus_x, systick.cy), (bus_x, apbs[-1].cy), arrow=False)
    d.dot(bus_x, ahb.cy)
    d.wire((bus_x, systick.cy), (systick_div.x, systick.cy))
    d.wire((systick_div.right, systick.cy), (systick.x, systick.cy))
    for box in (L["m_todma_lineEdit"], L["m_togpio_lineEdit"]):
        d.dot(bus_x, box.cy)
        d.wire((bus_x, box.cy), (box.x, box.cy))
    for div in apbs:
        if div is not apbs[-1]:
            d.dot(bus_x, div.cy)
        d.wire((bus_x, div.cy), (div.x, div.cy))
    d.end_group()

    d.begin_group("apb1", "APB1: peripherals, and the timers through their factor")
    draw_apb(d, apbs[0], L["m_toapb1peripheral_lineEdit"], L["m_toapb1tmr_mul"], L["m_toapb1tmr_lineEdit"])
    d.end_group()

    d.begin_group("apb2", "APB2: peripherals, the timers through their factor, and the ADC through "
                  "its switch and divider")
    apb2 = apbs[1]
    draw_apb(d, apb2, L["m_toapb2peripheral_lineEdit"], L["m_toapb2tmr_mul"], L["m_toapb2tmr_lineEdit"])
    adcdiv, switch, adc = L["m_toadcdiv_ComboBox"], L["m_toadcswitch_ComboBox"], L["m_toadc_lineEdit"]
    adc_x = (max(switch.x, adcdiv.x) + min(switch.right, adcdiv.right)) / 2  # up through the switch
    d.dot(adc_x, apb2.cy)
    d.wire((adc_x, apb2.cy), (adc_x, adcdiv.bottom))
    d.wire((adcdiv.right, adc.cy), (adc.x, adc.cy))
    d.end_group()

    if len(apbs) > 2:
        d.begin_group("apb3", "APB3: peripherals")
        box = L["m_toapb3peripheral_lineEdit"]
        d.wire((apbs[2].right, apbs[2].cy), (box.x, apbs[2].cy))
        d.end_group()


def draw_kernel_selector(d, L, group, switch, box, comment):
    """A selector whose inputs are named by labels beside short stubs, then its
    on/off switch and the frequency box of the clock it gives."""
    radios = [L[name] for name in L.names(f"m_{group}_", "_RadioButton")]
    switch, box = L[switch], L[box]
    d.begin_group(group, comment)
    for r in radios:
        d.wire((r.x - STUB_LENGTH, r.cy), inlet(r))
    out_x = radios[0].right + 10
    mux_under(d, radios, out_x, extra=10)
    d.wire((out_x, switch.cy), (switch.x, switch.cy))
    d.wire((switch.right, switch.cy), (box.x, switch.cy))
    d.end_group()


KERNEL_CLOCKS = {
    "usart1": "USART1 kernel clock: the APB2 clock (pclk), the system clock, HICK 48 MHz or LEXT",
    "usart2": "USART2 kernel clock: the APB1 clock (pclk), the system clock, HICK 48 MHz or LEXT",
    "i2c1": "I2C1 kernel clock: the APB1 clock (pclk), the system clock or HICK 48 MHz",
}


def draw_kernel_clocks(d, L):
    for peripheral, comment in KERNEL_CLOCKS.items():
        draw_kernel_selector(d, L, f"{peripheral}clocksel", f"m_{peripheral}switch_ComboBox",
                             f"m_to{peripheral}_lineEdit", comment + ", and its switch")


def draw_can_clock(d, L):
    draw_kernel_selector(d, L, "canclocksel", "m_canswitch_ComboBox", "m_tocan_lineEdit",
                         "CAN clock: HEXT, the system clock (pll) or the APB1 clock (pclk), and its switch")


def draw_tree(d, L, extras):
    draw_frame(d)
    draw_low_speed(d, L)
    draw_hext(d, L)
    draw_pll(d, L)
    draw_hick(d, L)
    draw_sysclk(d, L)
    draw_buses(d, L)
    for extra in extras:
        extra(d, L)
    draw_clockout(d, L, with_divider=True)


# name: title, bitmap width and height, the parts beyond the common tree
DRAWINGS = {
    "745PLL": ("KV58F745 clock tree", 1404, 828, ()),
    "L608PLL": ("KV58L608 clock tree", 1408, 830, (draw_kernel_clocks,)),
    "748PLL": ("KV58F748 and KV58F763 clock tree", 1414, 835, (draw_can_clock,)),
}


# ---------------------------------------------------------------------------
# Preview: the drawing with the widgets of one PLL mode drawn over it
# ---------------------------------------------------------------------------

# Advance widths of Arial (per 1000 units of the em) for the preview's label extents.
_WIDTHS = dict(zip(
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~",
    [278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278]
    + [556] * 10
    + [278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,
       722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556, 333, 556, 556,
       500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722,
       500, 500, 500, 334, 260, 334, 584]))

# The texts the pages put into their labels (longest values for the result labels),
# with point size and weight where they are not Arial 10 regular.
_CLOCKOUT_NAMES = {"noclk": "no clk", "lick": "lick", "lext": "lext", "hick": "hick", "hext": "hext",
                   "sclk": "sclk", "adcclk": "adcclk", "plldiv2": "pll/2", "plldiv4": "pll/4"}
_CLOCKOUT_VALUES = {"lick": "(40.000 kHz)", "lext": "(32.768 kHz)", "hick": "(48.000 MHz)",
                    "hext": "(25.000 MHz)", "sclk": "(200.000 MHz)", "adcclk": "(28.000 MHz)",
                    "plldiv2": "(100.000 MHz)", "plldiv4": "(50.000 MHz)"}
_LABELS = {
    "m_lick_Label": ("lick(kHz)",), "m_towdt_Label": ("to wdt(kHz)", 9), "m_tortc_Label": ("to ertc(kHz)", 9),
    "m_lext_Label1": ("lext(kHz)",), "m_lextbypass_Label": ("bypass",), "m_hextbypass_Label": ("bypass",),
    "m_lext_In": ("IN", 8), "m_lext_Out": ("OUT", 8), "m_hext_In": ("IN", 8), "m_hext_Out": ("OUT", 8),
    "m_rtcsel_Label": ("ertcsel",), "m_hext_Label1": ("hext(4-25MHz)",), "m_pllhextdiv_Label": ("pllhextdiv",),
    "m_pllrc_Label": ("pllrcs",), "m_pllmode_Label": ("pll_mode",), "m_pllclk_Label": ("200.000MHz", 9, 75),
    "m_pllmult_Label": ("pll_mult",), "m_pllms_Label1": ("pll_ms",), "m_pllms_Label2": ("(1-15)",),
    "m_pllns_Label1": ("pll_ns",), "m_pllns_Label2": ("(31-500)",), "m_pllfr_Label": ("pll_fr",),
    "m_pllCFG_Label": ("CRM_PLLCFG : ", 10, 75), "m_sclkselect_Label": ("sclk select",),
    "m_ahbdiv_Label": ("ahbdiv",), "m_apb1div_Label": ("apb1div", 9), "m_apb2div_Label": ("apb2div", 9),
    "m_apb3div_Label": ("apb3div",), "m_apb3max_Label": ("90MHz max",),
    "m_hicktosclk_Label": ("hick to sclk",), "m_hick_Label": ("hick(MHz)",),
    "m_clockoutdiv_Label": ("clockoutdiv",), "m_clockoutpin_Label": ("select pin",),
    "m_clockout_Value_QLabel": ("(100.000 MHz)", 9, 70), "m_clockout_QLabel": ("clkout",),
    "m_sclk_Label": ("sclk(MHz)", 9), "m_sclkrange_Label": ("(4 - 200)", 9, 70),
    "m_toi2s_Label": ("i2s (MHz)", 9), "m_tosystick_Label": ("systick(MHz)", 9), "m_todma_Label": ("dma (MHz)", 9),
    "m_togpio_Label": ("gpio (MHz)", 9), "m_toapb1peripheral_Label": ("apb1 peripheral (MHz)", 9),
    "m_toapb1tmr_Label": ("apb1 tmr (MHz)", 9), "m_toadc_Label": ("adc (MHz)", 9),
    "m_toapb2peripheral_Label": ("apb2 peripheral (MHz)", 9), "m_toapb2tmr_Label": ("apb2 tmr (MHz)", 9),
    "m_toapb3peripheral_Label": ("apb3 peripheral (MHz)", 9), "m_tocan_Label": ("(MHz)", 9),
    "m_tousart1_Label": ("(MHz)", 9), "m_tousart2_Label": ("(MHz)", 9), "m_toi2c1_Label": ("(MHz)", 9),
    "m_toadcdiv_Label": ("adcdiv", 9), "m_canclocksel_Label": ("can clock sel",),
    "m_usart1clocksel_Label": ("usart1 clock sel",), "m_usart2clocksel_Label": ("usart2 clock sel",),
    "m_i2c1clocksel_Label": ("i2c1 clock sel",),
}
_LABELS.update({f"m_clockout_{k}_QLabel1": (v,) for k, v in _CLOCKOUT_NAMES.items()})
_LABELS.update({f"m_clockout_{k}_QLabel": (v,) for k, v in _CLOCKOUT_VALUES.items()})


_DRAWING_LABELS = {
    "745PLL": {"m_sclkrange_Label": ("(4 - 120)", 9, 70)},
    "L608PLL": {"m_sclkrange_Label": ("(4 - 80)", 9, 70), "m_clockout_hick_QLabel1": ("hick48",)},
}


def label_text(drawing, name):
    """Text, point size and weight of a label; an option label of a clock
    selector reads its option (m_canclocksel_pll_Label: "pll")."""
    label = _DRAWING_LABELS.get(drawing, {}).get(name) or _LABELS.get(name) or (name.split("_")[-2],)
    return label + (10, 0)[len(label) - 1:]


def label_rect(place, text, size, weight):
    px = size * 96 / 72
    width = sum(_WIDTHS.get(c, 556) for c in text) * px / 1000 * (1.06 if weight >= 70 else 1.0)
    return Rect(place.x, place.y, width, px * 1.15)


class PreviewDrawing(Drawing):
    """A drawing with the page widgets of one PLL mode drawn over it."""

    def widget(self, name, rect):
        self._emit(f'<rect x="{rect.x}" y="{rect.y}" width="{rect.w}" height="{rect.h}" '
                   'fill="#ffd966" fill-opacity="0.55" stroke="#c00000" stroke-width="1"/>')
        if rect.w > 20:  # radio buttons stay unnamed: their multiplexer says what they select
            self.text(rect.x + 1, rect.y + 9, name.replace("m_", "", 1), size=7, colour="#800000")

    def label(self, rect, text, size, weight):
        self._emit(f'<rect x="{rect.x:.1f}" y="{rect.y:.1f}" width="{rect.w:.1f}" height="{rect.h:.1f}" '
                   'fill="#e2f0d9" fill-opacity="0.6" stroke="none"/>')
        px = size * 96 / 72
        self._emit(f'<text x="{rect.x:.1f}" y="{rect.y + px * 0.93:.1f}" font-family="{FONT}" '
                   f'font-size="{px:.2f}" font-weight="{"bold" if weight >= 70 else "normal"}" '
                   f'fill="#000000">{text}</text>')


def visible_places(L, mode):
    """The widgets the page shows in one PLL mode, each at its place in that mode
    (the folded peripheral lists left out)."""
    hidden = FLEXIBLE_SET if mode == "normal" else NORMAL_SET
    states = ("shown", "flexible") if mode == "flexible" else ("shown",)
    out = {}
    for name in L.names():
        if "@" in name or name.startswith(hidden) or name.endswith("_list_group"):
            continue
        state = next((s for s in states if f"{name}@{s}" in L), None)
        out[name] = L[f"{name}@{state}"] if state else L[name]
    return out


def draw_preview(name, mode):
    title, width, height, extras = DRAWINGS[name]
    L = Places(name)
    d = PreviewDrawing(width, height, f"{title}, {mode} PLL mode, with its widgets")
    draw_tree(d, L, extras)
    d.begin_group("widgets", "the page widgets in this PLL mode")
    for widget, place in visible_places(L, mode).items():
        if place.w:
            d.widget(widget, place)
        else:
            text, size, weight = label_text(name, widget)
            d.label(label_rect(place, text, size, weight), text, size, weight)
    d.end_group()
    return d


def outside_repository(path):
    real = os.path.realpath(path)
    if real == REPO_DIR or real.startswith(REPO_DIR + os.sep):
        raise argparse.ArgumentTypeError("the preview goes outside the repository")
    return real


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--preview", metavar="DIR", type=outside_repository,
                        help="also write <drawing>-<mode>.svg with the widgets over the drawing into DIR")
    args = parser.parse_args()
    for name, (title, width, height, extras) in DRAWINGS.items():
        L = Places(name)
        d = Drawing(width, height, title, places_comment(L))
        draw_tree(d, L, extras)
        path = os.path.join(OUT_DIR, name + ".svg")
        d.save(path)
        print(os.path.relpath(path))
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            for mode in ("normal", "flexible"):
                preview = os.path.join(args.preview, f"{name}-{mode}.svg")
                draw_preview(name, mode).save(preview)
                print(preview)
    return 0


if __name__ == "__main__":
    sys.exit(main())
