#pragma once

#include "PageSettings.h"

#include <QVector>

class ClockTreePage;
class CustomComboBox1;
class KV58ConfigCLK;
class QLabel;

// The USB output divider FU of the flexible PLL with the system divider FP:
// the PLL oscillator divided by 11 to 20 for the USB clock. Its list holds the
// dividers in the order of their codes in the CRM_PLLCFG register (11, 13, 12,
// 14, 16, 18, 20), so an item's index is its code; 15, 17 and 19 have none.
// A page design connects pllfu_ComboBox_currentIndexChanged(int).
class FuDivider
{
public:
    // The dividers, item by item.
    static const QVector<int>& Dividers();
    // The register code of `fu`; 0 for a divider the list does not offer.
    static int Code(int fu);

    // The caption "pll_fu" and the list.
    void Build(ClockTreePage& page);
    // The element "pllfu": a divider the list does not offer reads as 11.
    PageSetting Setting(KV58ConfigCLK& model, int defaultFu) const;
    // The caption and the list in use or greyed.
    void ShowInUse(bool used);
    // The model's divider into the list; the list does not signal, as it only follows the model.
    void ShowHeld(const KV58ConfigCLK& model);

    QLabel* m_pll_fu_Label = nullptr;
    CustomComboBox1* m_pll_fu_ComboBox = nullptr;
};
