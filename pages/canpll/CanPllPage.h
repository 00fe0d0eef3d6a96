#pragma once

#include "Apb3Bus.h"
#include "ClockSelector.h"
#include "FlexiblePll.h"
#include "SystemClockPage.h"

#include <QVector>

// The page design of the series with a flexible PLL (MS, NS, FR) and one CAN
// clock, without USB: the low-speed clocks with the ERTC and its crystal
// divider, the crystal, HICK through /6 or undivided and its divider, the PLL,
// the system-clock switch with the crystal's divider, the AHB bus with APB1,
// APB2 and APB3, one clock output with two dividers on one of four pins, the
// CAN clock selector and the peripheral frequencies. Its series differ in
// their model only.
class CanPllPage : public SystemClockPage
{
    Q_OBJECT
protected:
    CanPllPage(KV58MCUSERIALS MCUSerials, QWidget* parent);

    void NewAllControl() override;
    QVector<PageSetting> Settings() override;
    bool PassPageLimitChecks() override;
    bool PassGenerationLimitChecks() override;
    bool GenerateCodeCheck() override;

    PllBlock& Pll() override { return m_pll; }
    const PllBlock& Pll() const override { return m_pll; }
    void UI_Display() override;
    void UpdateResultControls() override;

private:
    void New_toperipheral();

    FlexiblePll m_pll;
    Apb3Bus m_apb3;
    ClockSelector m_can;
};
