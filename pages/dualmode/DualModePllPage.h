#pragma once

#include "DualModePll.h"
#include "SingleOutputTreePage.h"

// The page design of the series whose PLL works as a plain multiplier or
// flexibly (MS, NS, FR): the tree of one clock output with the dual-mode PLL,
// the ERTC, HICK into the system clock divided by 6 or not and a clock-output
// divider. Its series differ in data: the KV58F731 tree, the same without
// the i2s and sdio boxes, and a tree with the USB source choice (PLL or
// HICK), two more clock-output pins and lower limits.
class DualModePllPage : public SingleOutputTreePage
{
    Q_OBJECT
public:
    // What tells the series of this design apart.
    struct Design : Tree {
        int defaultMultiplier;
        int defaultNs;
        int defaultFr;
    };
    static Design F731Tree();

protected:
    DualModePllPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent);

    PllBlock& Pll() override { return m_pll; }
    const PllBlock& Pll() const override { return m_pll; }

private:
    DualModePll m_pll;
};
