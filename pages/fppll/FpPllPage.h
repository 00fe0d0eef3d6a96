#pragma once

#include "ClockSelector.h"
#include "FlexiblePll.h"
#include "FuDivider.h"
#include "SystemClockPage.h"

#include <QStringList>
#include <QVector>

class QLineEdit;

// The page design of the series whose flexible PLL has two output dividers:
// FP for the system clock and FU for the USB clock (MS, NS, FP, FU). The
// low-speed clocks with the ERTC and its crystal divider, the crystal and
// HICK with their dividers into the system-clock switch, the PLL from the
// crystal or HICK / 6, the USB clock from the PLL or HICK with the search for
// 48 MHz, one clock output with two dividers on one of four pins, the I2SF5
// clock selector and the peripheral frequencies. Its series differ in data
// only: the crystal and NS of a new design, and a USB high-speed PHY clock fed
// by the crystal.
class FpPllPage : public SystemClockPage
{
    Q_OBJECT
public:
    // What tells the series of this design apart.
    struct Design {
        double defaultCrystal;
        int defaultNs;
        bool usbHsPhy; // the "usbhs phy(MHz)" box, the crystal that must be 12 MHz
    };
    static Design F716Tree();
    static Design F718Tree();

protected:
    FpPllPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent);

    void NewAllControl() override;
    QVector<PageSetting> Settings() override;
    QStringList ReadOrder() const override;
    bool PassPageLimitChecks() override;

    PllBlock& Pll() override { return m_pll; }
    const PllBlock& Pll() const override { return m_pll; }
    void UI_Display() override;
    void UpdateResultControls() override;
    // A new system-clock source: the checks, then the search for the clock it gives.
    void SystemClockSourceToggled(int source, bool checked) override;

private:
    void New_pll();
    void New_toperipheral();

    // Result display.
    void ShowUsbHsPhyClock();

    const Design m_design;
    FlexiblePll m_pll;
    FuDivider m_fu;
    ClockSelector m_i2sf5;

    QLineEdit* m_tousbhsphy_lineEdit = nullptr;
};
