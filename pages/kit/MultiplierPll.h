#pragma once

#include "PllBlock.h"

class CustomComboBox1;
class QButtonGroup;
class QLabel;
class QRadioButton;

// The PLL as a plain multiplier (2 to 64) of its input, which is the crystal,
// the crystal divided, or the internal oscillator divided. The crystal reaches
// the divided input through a fixed /2, or, with a pre-divider choice, through
// /2 to /5.
class MultiplierPll : public PllBlock
{
public:
    MultiplierPll(int defaultMultiplier, bool preDividerChoice);

    void Build(ClockTreePage& page) override;
    // The pre-divider choice, when the block has one; built after the rest of the page.
    void BuildPreDivider(ClockTreePage& page);
    QVector<PageSetting> Settings(KV58ConfigCLK& model) override;
    void SetOtherDefaults(KV58ConfigCLK& model) override;
    void ShowInUse(const KV58ConfigCLK& model, const KV58ClockPaths& paths) override;
    void WriteBack(const KV58ConfigCLK& model) override;
    void ShowOutput(ClockTreePage& page, const KV58ConfigCLK& model, double limit) override;
    bool OutputShown() const override;

    QRadioButton* m_pllhext_nodiv_RadioButton = nullptr;
    QRadioButton* m_pllhext_div_RadioButton = nullptr;
    QRadioButton* m_pllrcs_hext_RadioButton = nullptr;
    QRadioButton* m_pllrcs_hick_RadioButton = nullptr;
    CustomComboBox1* m_pllmult_ComboBox = nullptr;
    CustomComboBox1* m_hextdiv_ComboBox = nullptr; // the pre-divider choice; null without one

    // The values of the multiplier and pre-divider lists, item by item.
    static const QVector<int>& Multipliers();
    static const QVector<int>& PreDividers();

private:
    void ShowReference(bool used);

    const int m_defaultMultiplier;
    const bool m_preDividerChoice;
    QLabel* m_pllhextdiv_Label = nullptr;
    QButtonGroup* m_pllhextdiv_ButtonGroup = nullptr;
    QLabel* m_pllrc_Label = nullptr;
    QButtonGroup* m_pllrc_ButtonGroup = nullptr;
    QLabel* m_pllmult_Label = nullptr;
    QLabel* m_pllclk_Label = nullptr;
    QLabel* m_hextdiv_Label = nullptr;
};
