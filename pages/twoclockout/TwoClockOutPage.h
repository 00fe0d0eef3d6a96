#pragma once

#include "ClockOutputPart.h"
#include "FlexiblePll.h"
#include "SystemClockPage.h"

#include <QVector>

class QLabel;

// The page design of the series with a flexible PLL (MS, NS, FR) and two clock
// outputs: the low-speed clocks and the ERTC with its crystal divider, the
// crystal, the PLL, the system-clock switch with HICK divided by 6 or not, the
// bus dividers, the USB clock from the PLL (divided by 1 to 7 in half steps) or
// from HICK, two clock outputs each with its sources, two dividers and a pin,
// and the peripheral frequencies. A system clock above 240 MHz shows its usage
// limits. Its series differ in places and in an EMAC clock box.
class TwoClockOutPage : public SystemClockPage
{
    Q_OBJECT
public:
    struct Design {
        bool emacClock; // an "emac (MHz)" box on the AHB clock
    };

protected:
    TwoClockOutPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent);

    void NewAllControl() override;
    QVector<PageSetting> Settings() override;
    bool PassPageLimitChecks() override;

    PllBlock& Pll() override { return m_pll; }
    const PllBlock& Pll() const override { return m_pll; }
    void UI_Display() override;
    void UpdateResultControls() override;

private:
    void New_clockouts();
    void New_usageNotes();
    void New_toperipheral();
    QVector<PageSetting> ClockOutSettings();
    // A text of the page in the translation context of the series' class.
    QString SeriesText(const char* sourceText) const;

    // Result display.
    ClockOutText ClockOut1Value(const KV58ClockPaths& paths, int source) const;
    ClockOutText ClockOut2Value(const KV58ClockPaths& paths, int source) const;

    static const QVector<double>& UsbDividers();

    const Design m_design;
    FlexiblePll m_pll;
    // The first clock output; the second, which the system clock and USB reach, is the page's m_clockout.
    ClockOutputPart m_clockout1;
    QLabel* m_sclkWarning_QLabel[3] = {};

public slots:
    void clkout1_RadioButton_checkSlot(bool checked);
    void clkout2_RadioButton_checkSlot(bool checked);
    void clockout1div1_ComboBox_currentIndexChanged(int index);
    void clockout1div2_ComboBox_currentIndexChanged(int index);
    void clockout1PinSelectComboBox_currentIndexChanged(int index);
    void clockout2div1_ComboBox_currentIndexChanged(int index);
    void clockout2div2_ComboBox_currentIndexChanged(int index);
    void clockout2PinSelectComboBox_currentIndexChanged(int index);
};
