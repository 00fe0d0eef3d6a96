/*
 * Creates the PLL widgets of a page, ties them to the model and greys them by the clock paths in
 * use. Build makes the crystal-divider and reference radios, the multiplier list and the output
 * label. BuildPreDivider adds the hextdiv list only when the block was constructed with
 * preDividerChoice; from then on, a non-null m_hextdiv_ComboBox is what Settings, SetOtherDefaults
 * and ShowInUse test. ShowInUse sets the enabled state that OutputShown and ShowOutput read back,
 * so it must run before them for a current answer.
 */
#include "MultiplierPll.h"

#include "ClockTreePage.h"
#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "PageKit.h"
#include "SystemClockPage.h"

#include <QLabel>
#include <QRadioButton>

namespace
{
// The divider used as the hextdiv default, at index 0 of PreDividers, and written straight to the
// model when there is no list.
const int kFixedCrystalDivider = 2;
} // namespace

MultiplierPll::MultiplierPll(int defaultMultiplier, bool preDividerChoice)
    : m_defaultMultiplier(defaultMultiplier), m_preDividerChoice(preDividerChoice)
{
}

const QVector<int>& MultiplierPll::Multipliers()
{
    // 63 values, 2 to 64: item i stands for the multiplier i + 2, so item 10 is "  * 12".
    static const QVector<int> values = PageKit::Range(2, 64);
    return values;
}

const QVector<int>& MultiplierPll::PreDividers()
{
    static const QVector<int> values = PageKit::Range(2, 5);
    return values;
}

void MultiplierPll::Build(ClockTreePage& page)
{
    m_pllhextdiv_Label = page.NewLabel("m_pllhextdiv_Label", "pllhextdiv", 10, 0);
    m_pllhext_nodiv_RadioButton = page.NewRadio("m_pllhext_nodiv_RadioButton");
    // The first radio of each group starts checked, matching the defaults PLLHEXT_NODIV and
    // PLLRC_HEXT of Settings.
    m_pllhext_nodiv_RadioButton->setChecked(true);
    m_pllhext_div_RadioButton = page.NewRadio("m_pllhext_div_RadioButton");
    m_pllhextdiv_ButtonGroup = page.NewButtonGroup({m_pllhext_nodiv_RadioButton, m_pllhext_div_RadioButton});
    m_pllrc_Label = page.NewLabel("m_pllrc_Label", "pllrcs", 10, 0);
    m_pllrcs_hext_RadioButton = page.NewRadio("m_pllrcs_hext_RadioButton");
    m_pllrcs_hext_RadioButton->setChecked(true);
    m_pllrcs_hick_RadioButton = page.NewRadio("m_pllrcs_hick_RadioButton");
    m_pllrc_ButtonGroup = page.NewButtonGroup({m_pllrcs_hext_RadioButton, m_pllrcs_hick_RadioButton});
    m_pllmult_Label = page.NewLabel("m_pllmult_Label", "pll_mult", 10, 0);
    m_pllmult_ComboBox = page.NewCombo("m_pllmult_ComboBox", PageKit::ValueItems("  * ", Multipliers()));
    // Empty at start; ShowOutput fills it through ShowText, which hides its holder while the text
    // is empty.
    m_pllclk_Label = page.NewLabel("m_pllclk_Label", "", 9, 75);
}

void MultiplierPll::BuildPreDivider(ClockTreePage& page)
{
    // Without the choice both hextdiv pointers stay null.
    if (!m_preDividerChoice)
        return;
    m_hextdiv_Label = page.NewLabel("m_hextdiv_Label", "hextdiv", 9, 0);
    m_hextdiv_ComboBox = page.NewCombo("m_hextdiv_ComboBox", PageKit::ValueItems("  /", PreDividers()));
}

QVector<PageSetting> MultiplierPll::Settings(KV58ConfigCLK& model)
{
    using namespace PageSettings;
    KV58ConfigCLK* m = &model;
    // Both radio settings fall back to index 1, the second radio, for a file value they do not
    // know, while a new design takes the first. A default multiplier outside 2 to 64 is not found,
    // so item 0 (×2) is applied.
    QVector<PageSetting> settings = {
        Radios(
            "pllhextdiv", {m_pllhext_nodiv_RadioButton, m_pllhext_div_RadioButton},
            {PLLHEXT_NODIV, PLLHEXT_DIV}, PLLHEXT_NODIV, 1, [m] { return int(m->Get_PLLHEXTDIV()); },
            [m](int v) { m->Set_PLLHEXTDIV(v); })
            .EditedBy(&QAbstractButton::clicked, &SystemClockPage::pllhextdiv_RadioButton_checkSlot),
        Radios(
            "pllrcs", {m_pllrcs_hext_RadioButton, m_pllrcs_hick_RadioButton}, {PLLRC_HEXT, PLLRC_HICK},
            PLLRC_HEXT, 1, [m] { return int(m->Get_PLLRC()); }, [m](int v) { m->Set_PLLRC(v); })
            .EditedBy(&QAbstractButton::clicked, &SystemClockPage::pllrcs_RadioButton_checkSlot),
        Combo(
            "pllmult", m_pllmult_ComboBox, Multipliers(), m_defaultMultiplier, 0,
            [m] { return m->Get_PLL_MUL(); }, [m](int v) { m->Set_PLL_MUL(v); })
            .EditedBy(&SystemClockPage::pllmult_ComboBox_currentIndexChanged),
    };
    // Read before the PLL source and multiplier, so that the PLL input is right when they are applied.
    if (m_hextdiv_ComboBox)
        settings.insert(1, Combo(
                               "hextdiv", m_hextdiv_ComboBox, PreDividers(), kFixedCrystalDivider, 0,
                               [m] { return m->Get_HEXT_DIV(); }, [m](int v) { m->Set_HEXT_DIV(v); })
                               .EditedBy(&SystemClockPage::hextdiv_ComboBox_currentIndexChanged));
    // With the choice the order is pllhextdiv, hextdiv, pllrcs, pllmult; without it, only the
    // three settings above.
    return settings;
}

void MultiplierPll::SetOtherDefaults(KV58ConfigCLK& model)
{
    // No setting covers the configuration mode, so a new design has it set here.
    model.Set_ConfigMode(PLLMODE_NORMAL);
    if (!m_hextdiv_ComboBox)
        model.Set_HEXT_DIV(kFixedCrystalDivider);
}

void MultiplierPll::ShowInUse(const KV58ConfigCLK& model, const KV58ClockPaths& paths)
{
    const bool used = paths.PllInUse();
    ShowReference(used);
    PageKit::SetEnabled({m_pllmult_Label, m_pllclk_Label}, used);
    m_pllmult_ComboBox->setEnabledStatus(used);
    // The crystal divider radios only matter when the PLL takes the crystal: a PLL in use but fed
    // by HICK leaves them greyed.
    const bool crystalDivider = used && model.Get_PLLRC() == PLLRC_HEXT;
    PageKit::SetEnabled({m_pllhextdiv_Label, m_pllhext_nodiv_RadioButton, m_pllhext_div_RadioButton},
                        crystalDivider);
    PageKit::SetRadiosStyle({m_pllhext_nodiv_RadioButton, m_pllhext_div_RadioButton}, crystalDivider);
    if (m_hextdiv_ComboBox) {
        const bool preDivided = paths.HextDividerInUse();
        m_hextdiv_Label->setEnabled(preDivided);
        m_hextdiv_ComboBox->setEnabledStatus(preDivided);
    }
}

void MultiplierPll::ShowReference(bool used)
{
    PageKit::SetEnabled({m_pllrc_Label, m_pllrcs_hext_RadioButton, m_pllrcs_hick_RadioButton}, used);
    PageKit::SetRadiosStyle({m_pllrcs_hext_RadioButton, m_pllrcs_hick_RadioButton}, used);
}

void MultiplierPll::WriteBack(const KV58ConfigCLK& model)
{
    // A model multiplier outside 2 to 64 selects item 0 (×2) without changing the model.
    m_pllmult_ComboBox->setCurrentIndex(PageKit::IndexOf(Multipliers(), model.Get_PLL_MUL()));
}

void MultiplierPll::ShowOutput(ClockTreePage& page, const KV58ConfigCLK& model, double limit)
{
    // With the output greyed, the label is emptied, which hides its holder as well.
    if (!OutputShown()) {
        PageKit::ShowText(m_pllclk_Label, QString());
        return;
    }
    PageKit::ShowText(m_pllclk_Label, PageKit::Frequency(model.Get_PLLCLKValue()) + "MHz");
    // Red once the PLL output passes the limit, tolerance included, and dark green up to it.
    page.SetLabelColor(m_pllclk_Label, PageKit::LimitColour(model.Get_PLLCLKValue(), limit));
}

bool MultiplierPll::OutputShown() const
{
    return m_pllclk_Label->isEnabled();
}
