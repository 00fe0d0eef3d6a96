#pragma once

#include "MultiplierPll.h"
#include "SingleOutputTreePage.h"

// The page design of the series whose PLL is a plain multiplier: the tree of
// one clock output with the multiplier PLL. Its series differ in data only:
// the KV58F712 tree, and the KV58F726 tree with the choices of the USB
// source, of HICK into the system clock divided by 6 or not and of a
// clock-output divider, which further series extend with a crystal
// pre-divider choice and an EMAC clock.
class MultiplierPllPage : public SingleOutputTreePage
{
    Q_OBJECT
public:
    // What tells the series of this design apart.
    struct Design : Tree {
        int defaultMultiplier;
        bool preDividerChoice; // the crystal reaches the PLL through /2 to /5 instead of a fixed /2
        bool emacClock;        // an "emac (MHz)" box on the AHB clock
    };
    static Design F712Tree();
    static Design F726Tree();

protected:
    MultiplierPllPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent);

    PllBlock& Pll() override { return m_pll; }
    const PllBlock& Pll() const override { return m_pll; }
    void NewDesignControls() override;
    // The PLL in use on the crystal takes 2 to 16 MHz: a crystal outside is
    // brought to the nearest end and applied, and this repaint stops.
    bool PllInputAccepted() override;

private:
    const Design m_design;
    MultiplierPll m_pll;
};
