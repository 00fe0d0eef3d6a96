#pragma once

#include "Apb3Bus.h"
#include "ClockSelector.h"
#include "FlexiblePll.h"
#include "FuDivider.h"
#include "SystemClockPage.h"

#include <QVector>

class QLabel;
class QLineEdit;

// The page design of the series whose flexible PLL has the output dividers FP
// (system clock) and FU (USB): the low-speed clocks with the ERTC and its
// divider, the crystal and HICK with their dividers into the system clock, the
// PLL (MS, NS, FP) and its register value, AHB and APB1 to APB3, the USB clock
// from the PLL through FU or from HICK, one clock output with two dividers,
// three CAN clocks and the I2SF5 clock, each with its source selector. Its
// series differ only in an EMAC row and the spacing of one list; the places
// come from their drawings.
class F78xPllPage : public SystemClockPage
{
    Q_OBJECT
public:
    // What tells the series of this design apart.
    struct Design {
        bool emacClock;      // an "emac (MHz)" row on the AHB clock
        int apb1ListSpacing; // pixels between two names of the APB1 peripheral list
    };
    static Design F781Tree();

protected:
    F78xPllPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent);

    void NewAllControl() override;
    QVector<PageSetting> Settings() override;
    bool PassGenerationLimitChecks() override;
    bool PassPageLimitChecks() override;

    PllBlock& Pll() override { return m_pll; }
    const PllBlock& Pll() const override { return m_pll; }
    void UI_Display() override;
    void UpdateResultControls() override;

private:
    void New_toperipheral();
    void New_clocksel();
    QVector<PageSetting> PeripheralClockSettings();

    // Result display.
    PeripheralClock CanClockOf(const KV58ClockPaths& paths, int n) const;

    const Design m_design;
    FlexiblePll m_pll;
    FuDivider m_fu;
    Apb3Bus m_apb3;
    ClockSelector m_can[3];
    ClockSelector m_i2sf5;

public slots:
    void can1clocksel_RadioButton_checkSlot(bool checked);
    void can1switch_ComboBox_currentIndexChanged(int index);
    void can2clocksel_RadioButton_checkSlot(bool checked);
    void can2switch_ComboBox_currentIndexChanged(int index);
    void can3clocksel_RadioButton_checkSlot(bool checked);
    void can3switch_ComboBox_currentIndexChanged(int index);
};
