/*
 * Wraps the FU divider list: a shared divider table, the caption and list on the page, the "pllfu"
 * setting that binds the list to the model's FU, and enabling or greying. Code turns a divider
 * into its list index, which the table order makes the register code. ShowHeld copies the model's
 * divider into the list without signalling.
 */
#include "FuDivider.h"

#include "ClockTreePage.h"
#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "KV58Dividers.h"
#include "PageKit.h"
#include "SystemClockPage.h"

#include <QLabel>
#include <QSignalBlocker>

const QVector<int>& FuDivider::Dividers()
{
    // Built once from the table on first call and shared by all users.
    static const QVector<int> values(std::begin(KV58Dividers::kPllFu), std::end(KV58Dividers::kPllFu));
    return values;
}

int FuDivider::Code(int fu)
{
    // The index of `fu` in the table is its code.
    return PageKit::IndexOf(Dividers(), fu);
}

void FuDivider::Build(ClockTreePage& page)
{
    m_pll_fu_Label = page.NewLabel("m_pll_fu_Label", "pll_fu", 10, 0);
    m_pll_fu_ComboBox = page.NewCombo("m_pll_fu_ComboBox", PageKit::ValueItems("  /", Dividers()));
}

PageSetting FuDivider::Setting(KV58ConfigCLK& model, int defaultFu) const
{
    KV58ConfigCLK* m = &model;
    return PageSettings::Combo(
               "pllfu", m_pll_fu_ComboBox, Dividers(), defaultFu, 0, [m] { return m->Get_PLL_FU(); },
               [m](int v) { m->Set_PLL_FU(v); })
        .EditedBy(&SystemClockPage::pllfu_ComboBox_currentIndexChanged);
}

void FuDivider::ShowInUse(bool used)
{
    m_pll_fu_Label->setEnabled(used);
    m_pll_fu_ComboBox->setEnabledStatus(used);
}

void FuDivider::ShowHeld(const KV58ConfigCLK& model)
{
    // Blocked so the list follows the model without running the pllfu slot and recalculating.
    const QSignalBlocker silent(m_pll_fu_ComboBox);
    m_pll_fu_ComboBox->setCurrentIndex(Code(model.Get_PLL_FU()));
}
