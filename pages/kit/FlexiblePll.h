#pragma once

#include "PllBlock.h"

#include <QString>

class CustomComboBox1;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

// The flexible PLL: the pre-divider MS (an entry "/n", 1 to 15), the
// multiplier NS (an entry "*n", 31 to 500) and an output divider, FR (1 to 32)
// or FP (1 to 30), over the PLL input (the crystal, or HICK divided), with the
// CRM_PLLCFG register value the settings make. The dual-mode designs add the
// choice of the crystal divided by 2 in front of the PLL.
//
// A page design builds the parts it has in its own order (the order fixes
// which widget lies on top where two overlap) and connects the slots the
// settings name: pllms_LineEdit_returnPressed(), pllns_LineEdit_returnPressed(),
// pllfr_ComboBox_currentIndexChanged(int) or pllfp_ComboBox_currentIndexChanged(int),
// pllrcs_RadioButton_checkSlot(bool) and pllhextdiv_RadioButton_checkSlot(bool)
// on the user's click.
class FlexiblePll : public PllBlock
{
public:
    enum class OutputDivider { FR, FP };
    struct Options {
        OutputDivider divider = OutputDivider::FR;
        int defaultMs = 1;
        int defaultNs = 31;
        int defaultDivider = 1;
        // The question when the model refuses NS; the one of the 500 to 1000 MHz oscillator when not given.
        const char* nsQuestion = nullptr;
        // The PLL output label: its point size (bold) and whether it is coloured against the limit.
        int outputLabelPointSize = 9;
        bool colourOutput = true;
        // The output divider's list follows the model without signalling: the road of its own
        // edit would recalculate once more.
        bool dividerFollowsSilently = false;
    };
    explicit FlexiblePll(const Options& options);

    // Every part in the order of the KV58F766 page; designs with another order build them one by one.
    void Build(ClockTreePage& page) override;
    void BuildPreDivider(ClockTreePage& page);
    void BuildReference(ClockTreePage& page);
    void BuildMs(ClockTreePage& page);
    void BuildNs(ClockTreePage& page);
    void BuildOutputDivider(ClockTreePage& page);
    void BuildRegister(ClockTreePage& page);
    void BuildOutputLabel(ClockTreePage& page);

    // pllhextdiv (when built), pllrcs, pllms, pllns, then pllfr or pllfp.
    QVector<PageSetting> Settings(KV58ConfigCLK& model) override;
    QVector<PageSetting> ReferenceSettings(KV58ConfigCLK& model);
    QVector<PageSetting> ParameterSettings(KV58ConfigCLK& model);
    void SetOtherDefaults(KV58ConfigCLK& model) override;

    // Enables or greys the block: reference, MS, NS, the output divider and the
    // register; the crystal's divider choice only while the crystal feeds the PLL.
    // An entry in use shows whether the model holds its number; a greyed one shows the model's.
    void ShowInUse(const KV58ConfigCLK& model, const KV58ClockPaths& paths) override;
    // MS, NS and the output divider from the model.
    void WriteBack(const KV58ConfigCLK& model) override;
    // The MS and NS typed, checked by range and by the model; a setting the
    // model refuses is offered adjusted ("Yes" takes it). True when both
    // reached the model; the entries then show that the model holds them.
    bool CheckEntries() override;
    // The MS or NS typed, checked by range only (the Enter of the entry): the
    // error box and false when it is out of range.
    bool MsEntryInRange(ClockTreePage& page) const;
    bool NsEntryInRange(ClockTreePage& page) const;
    // The PLL output and the register value while the block is in use; empty texts otherwise.
    void ShowOutput(ClockTreePage& page, const KV58ConfigCLK& model, double limit) override;
    bool OutputShown() const override;
    FlexiblePll* FlexibleParameters() override { return this; }

    // The number an MS or NS entry stands for: its text without the prefix, 0 when that is no number.
    static int EntryValue(const QLineEdit* entry, QChar prefix);
    static bool MsInRange(int ms);
    static bool NsInRange(int ns);
    // The text-changed road of the MS or NS entry: the prefix kept in front,
    // white while the number is the model's, pale yellow while it is not, red out of range.
    void ShowMsTextState(const QString& text);
    void ShowNsTextState(const QString& text);
    static const QVector<int>& FrDividers();
    static const QVector<int>& FpDividers();

    QLabel* m_pllhextdiv_Label = nullptr;
    QRadioButton* m_pllhext_nodiv_RadioButton = nullptr;
    QRadioButton* m_pllhext_div_RadioButton = nullptr;
    QLabel* m_pllrc_Label = nullptr;
    QRadioButton* m_pllrcs_hext_RadioButton = nullptr;
    QRadioButton* m_pllrcs_hick_RadioButton = nullptr;
    QLabel* m_pllms_Label1 = nullptr;
    QLineEdit* m_pllms_lineEdit = nullptr;
    QLabel* m_pllms_Label2 = nullptr;
    QLabel* m_pllns_Label1 = nullptr;
    QLineEdit* m_pllns_lineEdit = nullptr;
    QLabel* m_pllns_Label2 = nullptr;
    QLabel* m_plldivider_Label = nullptr;             // m_pllfr_Label or m_pllfp_Label
    CustomComboBox1* m_plldivider_ComboBox = nullptr; // m_pllfr_ComboBox or m_pllfp_ComboBox
    QLabel* m_pllCFG_Label = nullptr;
    QLineEdit* m_pllCFG_Value_lineEdit = nullptr;
    QLabel* m_pllclk_Label = nullptr;

private:
    void ShowEntryTextState(QLineEdit* entry, const QString& text, QChar prefix, bool inRange, int held);
    bool CheckEntry(ClockTreePage& page, QLineEdit* entry, QChar prefix, bool ms);
    bool EntryInRange(ClockTreePage& page, bool ms) const;
    void ShowEntriesInUse(bool used);
    void ShowEntryRangeColours();
    const QVector<int>& Dividers() const;

    Options m_options;
    ClockTreePage* m_page = nullptr;
    KV58ConfigCLK* m_model = nullptr;
};
