#pragma once

#include "KV58Types.h"

// What sets the series apart, in one table read by the clock model's rules and
// by the clock-tree pages: limits, the kind of PLL, the USB clock, the
// internal oscillator, the templates and the drawing.
enum class KV58PllKind {
    Multiplier, // a plain multiplier
    DualMode,   // multiplier or flexible (MS, NS, FR)
    FlexibleFR, // flexible only: MS, NS and the output divider FR
    FlexibleFP, // flexible only: MS, NS, the output divider FP and the USB divider FU
};

// When the model raises an APB divider of 1 to 2 by itself.
enum class KV58ApbRaise {
    None,
    HalfMaximum,   // APB1 or APB2 above half the series maximum
    Apb1AboveLimit // the AHB clock above the APB1 limit
};

struct KV58SeriesTraits {
    KV58MCUSERIALS series;
    int sysclkMax; // highest system, AHB and timer clock (MHz)
    int apb1Max;
    int apb2Max;
    int apb3Max; // 0: no APB3 bus
    KV58ApbRaise apbRaise;
    KV58PllKind pll;
    bool usb;         // has a USB clock
    bool usbFromHick; // the USB clock may come from HICK instead of the PLL
    double hickMHz;   // the internal high-speed oscillator
    const char* templatePrefix;
    const char* bitmap; // the drawing the page shows: ":/image/<bitmap>.bmp"
    const char* places; // the table of widget places on it: ":/places/<places>.places"
};

// The traits of `series`; every one of the 24 series has an entry.
const KV58SeriesTraits& KV58Traits(KV58MCUSERIALS series);
// The same for any value; null for one that is not a series.
const KV58SeriesTraits* KV58FindTraits(KV58MCUSERIALS series);
