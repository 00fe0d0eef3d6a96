#pragma once

#include "FlexiblePll.h"

class CustomComboBox1;
class QLabel;

// The PLL that works either as a plain multiplier (2 to 64) or flexibly (MS,
// NS, FR), chosen in a mode list. The two sets of parameter widgets share one
// spot of the drawing: the mode shows one set in its place, hides the other
// with its holders and moves it out of the way (their "@shown", "@hidden" and
// the mode list's "@flexible" places). The crystal reaches the divided PLL
// input through a fixed /2. A page design connects pllmode_ComboBox_currentIndexChanged(int),
// pllmult_ComboBox_currentIndexChanged(int) and the entries' textChanged(QString)
// besides the flexible PLL's slots; after values were set silently (a reset,
// a design file) it lays the widgets out with ShowListedMode.
class DualModePll : public PllBlock
{
public:
    // `multiplierMin`: the lowest PLL output in multiplier mode (MHz).
    DualModePll(int defaultMultiplier, const FlexiblePll::Options& flexible, int multiplierMin);

    // In the order of the KV58F731 page: crystal divider, reference, mode and
    // PLL output, multiplier, MS, NS, FR, register.
    void Build(ClockTreePage& page) override;
    // pllhextdiv, pllrcs, pllmode, pllmult, pllms, pllns, pllfr.
    QVector<PageSetting> Settings(KV58ConfigCLK& model) override;
    // The crystal's fixed divider into the PLL.
    void SetOtherDefaults(KV58ConfigCLK& model) override;
    void ShowInUse(const KV58ConfigCLK& model, const KV58ClockPaths& paths) override;
    // The parameters of the mode shown.
    void WriteBack(const KV58ConfigCLK& model) override;
    // The MS and NS entries while the flexible mode is shown; nothing to check in multiplier mode.
    bool CheckEntries() override;
    // The PLL output (red above `limit`, and in multiplier mode below its minimum too) and the register
    // value.
    void ShowOutput(ClockTreePage& page, const KV58ConfigCLK& model, double limit) override;
    bool OutputShown() const override;
    // The multiplier mode's minimum; none in flexible mode.
    int OutputMinimum() const override;
    FlexiblePll* FlexibleParameters() override { return &m_flexible; }
    void ShowListedMode(ClockTreePage& page, KV58ConfigCLK& model) override;

    // Shows the widgets of the mode of list item `index` in their places and
    // hides the others; the model takes the mode.
    void ShowMode(ClockTreePage& page, KV58ConfigCLK& model, int index);
    // The model's multiplier into its list.
    void WriteBackMultiplier(const KV58ConfigCLK& model);

    QLabel* m_pllmode_Label = nullptr;
    CustomComboBox1* m_pllmode_ComboBox = nullptr;
    QLabel* m_pllmult_Label = nullptr;
    CustomComboBox1* m_pllmult_ComboBox = nullptr;

private:
    void SetHidden(ClockTreePage& page, std::initializer_list<QWidget*> widgets, QWidget* moved, bool hidden);
    // The model holds the flexible mode.
    bool Flexible() const;

    const int m_defaultMultiplier;
    const int m_multiplierMin;
    FlexiblePll m_flexible;
    const KV58ConfigCLK* m_model = nullptr; // the model of the settings
};
