#pragma once

#include "MultiplierPllPage.h"

// The clock-tree page of the series KV58F726: the multiplier-PLL page with a
// choice of the USB clock source (PLL or HICK), of HICK into the system clock
// (divided by 6 or not), a clock-output divider and LICK and LEXT as
// clock-output sources. The series built on this clock tree derive from it
// with their own series, limits and templates.
class KV58F726PLL : public MultiplierPllPage
{
    Q_OBJECT
public:
    explicit KV58F726PLL(QWidget* parent);

protected:
    // The warning of an ADC clock above 28 MHz on the pages of this design.
    static const char* const AdcWarning;

    // For the series that share this design: the page base only; the
    // constructor of the series page calls BuildPage().
    KV58F726PLL(KV58MCUSERIALS MCUSerials, const PageDesign& design, QWidget* parent);

    void NewAllControl() override;
    void ControlsConnectSlots() override;
    void SetSeriesDefaults() override;
    QVector<DesignSetting> DesignSettings() override;
    ClockOutText ClockOutValue(int source) const override;
    bool UsbSourceIsPll() const override;
    bool UsbSwitchOnSearchesPll() const override;
    void hicktosclk_UI_Display() override;
    void Show_hicktousb(bool on) override;
    void Show_clkout(bool on) override;

    void New_hicktousb();
    void New_hicktosclk();
    void New_clockoutdiv();
    void New_clockout();
    void New_toperipheral();
    void Show_hicktosclk(bool on);

    QLabel* m_hicktousb_Label = nullptr;
    QButtonGroup* m_tousb_ButtonGroup = nullptr;
    QRadioButton* m_tousb_pll_RadioButton = nullptr;
    QRadioButton* m_tousb_hick_RadioButton = nullptr;
    QLabel* m_hicktosclk_Label = nullptr;
    QButtonGroup* m_hicktosclk_ButtonGroup = nullptr;
    QRadioButton* m_hicktosclk_div6_RadioButton = nullptr;
    QRadioButton* m_hicktosclk_RadioButton = nullptr;
    QLabel* m_clockoutdiv_Label = nullptr;
    CustomComboBox1* m_clockoutdiv_ComboBox = nullptr;
    QRadioButton* m_clockout_lick_RadioButton = nullptr;
    QRadioButton* m_clockout_lext_RadioButton = nullptr;
    QLabel* m_clockout_lick_QLabel = nullptr;
    QLabel* m_clockout_lick_QLabel1 = nullptr;
    QLabel* m_clockout_lext_QLabel = nullptr;
    QLabel* m_clockout_lext_QLabel1 = nullptr;
    QLineEdit* m_togpio_lineEdit = nullptr;

protected slots:
    void hicktousb_RadioButton_checkSlot(bool checked);
    void hicktosclk_RadioButton_checkSlot(bool checked);
    void clockoutdiv_ComboBox_currentIndexChanged(int index);

private:
    bool HickReachesClockOutUndivided() const;
};
