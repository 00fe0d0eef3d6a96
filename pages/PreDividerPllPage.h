#pragma once

#include "KV58F726PLL.h"

// The KV58F726 clock tree with a selectable crystal pre-divider: the crystal
// reaches the divided input of the PLL through /2 to /5 instead of a fixed /2.
// The series built on it differ in their limits, templates and drawing, and
// KV58F719 shows its EMAC clock, which runs on the AHB clock.
class PreDividerPllPage : public KV58F726PLL
{
    Q_OBJECT
protected:
    struct SeriesDesign {
        int sysclkMax;
        int defaultMultiplier;
        const char* templatePrefix;
        bool emacClock;
    };
    // The page base only; the constructor of the series page calls BuildPage().
    PreDividerPllPage(KV58MCUSERIALS MCUSerials, const SeriesDesign& design, QWidget* parent);

    void NewAllControl() override;
    void ControlsConnectSlots() override;
    void SetSeriesDefaults() override;
    QVector<DesignSetting> DesignSettings() override;
    void Show_pllhextdiv(bool on) override;

    void New_hextdiv();
    void New_toemac();

    // The pre-divider values, item by item.
    static const QVector<int>& PreDividers();

    const bool m_emacClock;
    QLabel* m_hextdiv_Label = nullptr;
    CustomComboBox1* m_hextdiv_ComboBox = nullptr;
    QLineEdit* m_toemac_lineEdit = nullptr; // shows the AHB clock

protected slots:
    void hextdiv_ComboBox_currentIndexChanged(int index);
};
