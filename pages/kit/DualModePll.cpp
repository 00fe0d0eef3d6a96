/*
 * Combines a plain multiplier PLL with an owned FlexiblePll and lets a mode list choose between
 * them. Build creates the flexible block's widgets interleaved with the mode and multiplier
 * widgets. Settings records the model, then returns the reference settings, mode, multiplier and
 * flexible parameters in that order. Flexible() reads the mode from that recorded model, so
 * Settings must run before OutputMinimum, WriteBack, CheckEntries or ShowOutput. ShowMode writes
 * the chosen mode into the model, shows one parameter set and hides and moves the other out of the
 * shared spot.
 */
#include "DualModePll.h"

#include "ClockTreePage.h"
#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "MultiplierPll.h"
#include "PageKit.h"
#include "SystemClockPage.h"

#include <QLabel>
#include <QLineEdit>

namespace
{
// The crystal reaches the divided PLL input through a fixed /2.
const int kCrystalDivider = 2;
} // namespace

DualModePll::DualModePll(int defaultMultiplier, const FlexiblePll::Options& flexible, int multiplierMin)
    : m_defaultMultiplier(defaultMultiplier), m_multiplierMin(multiplierMin), m_flexible(flexible)
{
}

void DualModePll::Build(ClockTreePage& page)
{
    m_flexible.BuildPreDivider(page);
    m_flexible.BuildReference(page);
    m_pllmode_Label = page.NewLabel("m_pllmode_Label", "pll_mode", 10, 0);
    m_pllmode_ComboBox = page.NewCombo("m_pllmode_ComboBox", {"normal", "flexible"});
    m_flexible.BuildOutputLabel(page);
    m_pllmult_Label = page.NewLabel("m_pllmult_Label", "pll_mult", 10, 0);
    m_pllmult_ComboBox =
        page.NewCombo("m_pllmult_ComboBox", PageKit::ValueItems("  * ", MultiplierPll::Multipliers()));
    m_flexible.BuildMs(page);
    m_flexible.BuildNs(page);
    m_flexible.BuildOutputDivider(page);
    m_flexible.BuildRegister(page);
}

QVector<PageSetting> DualModePll::Settings(KV58ConfigCLK& model)
{
    using namespace PageSettings;
    KV58ConfigCLK* m = &model;
    // The lambdas below and Flexible() keep this raw pointer, so the model must outlive the
    // settings and this block.
    m_model = m;
    QVector<PageSetting> settings = m_flexible.ReferenceSettings(model);
    settings += {
        Combo(
            "pllmode", m_pllmode_ComboBox, {PLLMODE_NORMAL, PLLMODE_FLEXIBLE}, PLLMODE_NORMAL, 0,
            [m] { return int(m->Get_ConfigMode()); }, [m](int v) { m->Set_ConfigMode(PLLCONFIGMODE(v)); })
            .EditedBy(&SystemClockPage::pllmode_ComboBox_currentIndexChanged),
        Combo(
            "pllmult", m_pllmult_ComboBox, MultiplierPll::Multipliers(), m_defaultMultiplier, 0,
            [m] { return m->Get_PLL_MUL(); }, [m](int v) { m->Set_PLL_MUL(v); })
            .EditedBy(&SystemClockPage::pllmult_ComboBox_currentIndexChanged),
    };
    settings += m_flexible.ParameterSettings(model);
    return settings;
}

void DualModePll::SetOtherDefaults(KV58ConfigCLK& model)
{
    model.Set_HEXT_DIV(kCrystalDivider);
}

int DualModePll::OutputMinimum() const
{
    // Zero stands for no minimum.
    return Flexible() ? 0 : m_multiplierMin;
}

bool DualModePll::Flexible() const
{
    return m_model->Get_ConfigMode() == PLLMODE_FLEXIBLE;
}

void DualModePll::ShowMode(ClockTreePage& page, KV58ConfigCLK& model, int index)
{
    // Index 0 is the first item of the mode list ("normal"); every other index counts as flexible.
    const bool flexible = index != 0;
    model.Set_ConfigMode(flexible ? PLLMODE_FLEXIBLE : PLLMODE_NORMAL);
    // The multiplier pair is hidden exactly when the flexible set is shown, and the reverse holds
    // for the flexible widgets below.
    SetHidden(page, {m_pllmult_Label, m_pllmult_ComboBox}, m_pllmult_ComboBox, flexible);
    page.MoveTo(m_pllmult_Label, flexible ? "hidden" : "shown");
    page.MoveTo(m_pllmode_ComboBox, flexible ? "flexible" : "normal");
    page.MoveTo(m_pllmode_Label, flexible ? "flexible" : "normal");
    FlexiblePll& f = m_flexible;
    SetHidden(page, {f.m_pllms_Label1, f.m_pllms_lineEdit, f.m_pllms_Label2}, f.m_pllms_lineEdit, !flexible);
    SetHidden(page, {f.m_pllns_Label1, f.m_pllns_lineEdit, f.m_pllns_Label2}, f.m_pllns_lineEdit, !flexible);
    SetHidden(page, {f.m_plldivider_Label, f.m_plldivider_ComboBox}, f.m_plldivider_ComboBox, !flexible);
    // The register widgets have no "shown" or "hidden" place, so only their visibility changes.
    SetHidden(page, {f.m_pllCFG_Label, f.m_pllCFG_Value_lineEdit}, nullptr, !flexible);
}

void DualModePll::ShowListedMode(ClockTreePage& page, KV58ConfigCLK& model)
{
    ShowMode(page, model, m_pllmode_ComboBox->currentIndex());
}

void DualModePll::SetHidden(ClockTreePage& page, std::initializer_list<QWidget*> widgets, QWidget* moved,
                            bool hidden)
{
    for (QWidget* widget : widgets)
        PageKit::SetShownWithHolder(widget, !hidden);
    // A null `moved` changes visibility without moving any widget.
    if (moved)
        page.MoveTo(moved, hidden ? "hidden" : "shown");
}

void DualModePll::ShowInUse(const KV58ConfigCLK& model, const KV58ClockPaths& paths)
{
    const bool used = paths.PllInUse();
    PageKit::SetEnabled({m_pllmode_Label, m_pllmult_Label}, used);
    m_pllmode_ComboBox->setEnabledStatus(used);
    m_pllmult_ComboBox->setEnabledStatus(used);
    m_flexible.ShowInUse(model, paths);
}

void DualModePll::WriteBackMultiplier(const KV58ConfigCLK& model)
{
    m_pllmult_ComboBox->setCurrentIndex(PageKit::IndexOf(MultiplierPll::Multipliers(), model.Get_PLL_MUL()));
}

void DualModePll::WriteBack(const KV58ConfigCLK& model)
{
    // Only the widgets of the current mode are refreshed; the hidden set keeps its old text until
    // the mode changes.
    if (Flexible())
        m_flexible.WriteBack(model);
    else
        WriteBackMultiplier(model);
}

bool DualModePll::CheckEntries()
{
    return !Flexible() || m_flexible.CheckEntries();
}

void DualModePll::ShowOutput(ClockTreePage& page, const KV58ConfigCLK& model, double limit)
{
    m_flexible.ShowOutput(page, model, limit);
    // The flexible block colours the label against `limit` first; this check runs after it so that
    // the red for a multiplier output below its minimum is not overwritten.
    if (OutputShown() && !Flexible() && PageKit::BelowLimit(model.Get_PLLCLKValue(), m_multiplierMin))
        page.SetLabelColor(m_flexible.m_pllclk_Label, Qt::red);
}

bool DualModePll::OutputShown() const
{
    return m_flexible.OutputShown();
}
