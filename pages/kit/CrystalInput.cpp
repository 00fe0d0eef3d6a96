/*
 * Builds the crystal group (frequency entry, bypass combo, IN and OUT pin marks, and an optional
 * divider) through the page's named factories, and gives its settings and enabled state. Build
 * must run before Settings and Show, and BuildDivider before DividerSetting and ShowDivider, since
 * each uses the widget pointers the builders store. The settings bind those widgets to the model's
 * getters and setters, and each names the SystemClockPage slot that follows an edit.
 */
#include "CrystalInput.h"

#include "ClockTreePage.h"
#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "PageKit.h"
#include "PageStyles.h"
#include "SystemClockPage.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>

QLineEdit* CrystalInput::Build(ClockTreePage& page, const QString& entryName)
{
    m_hext_Label1 = page.NewLabel("m_hext_Label1", "hext(4-25MHz)", 10, 0);
    m_hext_lineEdit = page.NewEntry(entryName, "8");
    PageKit::SetStyleSheet(m_hext_lineEdit, PageStyle::CrystalEntry);
    m_hext_lineEdit->setFont(QFont("Arial", 10, 75));
    // The entry takes at most eight characters, and the page's frequency validator limits what can
    // be typed.
    m_hext_lineEdit->setMaxLength(8);
    m_hext_lineEdit->setValidator(PageKit::NewFrequencyValidator(&page));
    m_hextbypass_Label = page.NewLabel("m_hextbypass_Label", "bypass", 10, 0);
    m_hextbypass_ComboBox = page.NewCombo("m_hextbypass_ComboBox", PageKit::SwitchItems());
    m_hext_In = page.NewPinMark("m_hext_In", "IN");
    m_hext_Out = page.NewPinMark("m_hext_Out", "OUT");
    return m_hext_lineEdit;
}

QVector<PageSetting> CrystalInput::Settings(KV58ConfigCLK& model, double defaultCrystal, double fallback)
{
    using namespace PageSettings;
    KV58ConfigCLK* m = &model;
    return {
        Frequency(
            "hext", m_hext_lineEdit, HEXT_INPUT_MIN_VALUE, HEXT_INPUT_MAX_VALUE, defaultCrystal, fallback,
            [m] { return m->Get_Hext_Input_Value(); }, [m](double v) { m->Set_Hext_Input_Value(v); })
            .EditedBy(&SystemClockPage::hext_LineEdit_returnPressed),
        Combo(
            "hextbypass", m_hextbypass_ComboBox, {0, 1}, 0, 1,
            [m] { return int(m->Get_Hext_Bypass_Value()); }, [m](int v) { m->Set_Hext_Bypass_Value(v != 0); })
            .EditedBy(&SystemClockPage::hextbypass_ComboBox_currentIndexChanged),
    };
}

void CrystalInput::BuildDivider(ClockTreePage& page)
{
    m_hextdiv_Label = page.NewLabel("m_hextdiv_Label", "hextdiv", 10, 0);
    m_hextdiv_ComboBox =
        page.NewCombo("m_hextdiv_ComboBox", PageKit::ValueItems("  /", PageKit::HextDividers()));
}

PageSetting CrystalInput::DividerSetting(KV58ConfigCLK& model)
{
    KV58ConfigCLK* m = &model;
    return PageSettings::Combo(
               "hextdiv", m_hextdiv_ComboBox, PageKit::HextDividers(), 1, 0,
               [m] { return m->Get_HEXT_DIV(); }, [m](int v) { m->Set_HEXT_DIV(v); })
        .EditedBy(&SystemClockPage::hextdiv_ComboBox_currentIndexChanged);
}

void CrystalInput::ShowDivider(bool on)
{
    m_hextdiv_Label->setEnabled(on);
    m_hextdiv_ComboBox->setEnabledStatus(on);
}

void CrystalInput::Show(ClockTreePage& page, const KV58ConfigCLK& model, bool on)
{
    // Tells the page whether the crystal is in use before the widgets change.
    page.Set_Hext_Enable_Falg(on);
    PageKit::SetEnabled({m_hext_Label1, m_hext_lineEdit, m_hextbypass_Label, m_hext_In}, on);
    m_hextbypass_ComboBox->setEnabledStatus(on);
    // OUT is usable only with the crystal on and bypass off.
    m_hext_Out->setEnabled(on && !model.Get_Hext_Bypass_Value());
    if (on) {
        // Set to Applied first; ShowCrystalEntryState may then switch it to Pending when the text
        // differs from the model.
        PageKit::SetStyleSheet(m_hext_lineEdit, PageStyle::Applied);
        page.ShowCrystalEntryState(m_hext_lineEdit->text());
    } else {
        const double crystal = model.Get_Hext_Input_Value();
        // An unapplied text is replaced by the model's crystal; with 8 held and "12" typed, the
        // entry returns to "8".
        if (!PageKit::ShowsValue(m_hext_lineEdit->text(), crystal, 5))
            m_hext_lineEdit->setText(QString::number(crystal));
        PageKit::SetStyleSheet(m_hext_lineEdit, PageStyle::CrystalOff);
    }
    PageKit::SetStyleSheet(m_hext_In, on ? PageStyle::PinBlue : PageStyle::PinGray);
    PageKit::SetStyleSheet(m_hext_Out, m_hext_Out->isEnabled() ? PageStyle::PinBlue : PageStyle::PinGray);
}

void CrystalInput::ShowBypass(int index)
{
    // Index 0 (bypass off) keeps OUT blue and enabled; any other index greys it.
    PageKit::SetStyleSheet(m_hext_Out, index != 0 ? PageStyle::PinGray : PageStyle::PinBlue);
    m_hext_Out->setEnabled(index == 0);
}
