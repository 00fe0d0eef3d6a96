/*
 * Groups the ADC clock's widgets for a page and ties them to the model. Building creates the
 * result box with its caption, the divider list and the switch on the page. The settings read and
 * write the model's ADC switch and divider, and the result row and Show paint the box. Settings
 * and Show use the widget pointers these builders set, so Build and BuildOutput must run first.
 */
#include "AdcClock.h"

#include "ClockTreePage.h"
#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "PageKit.h"
#include "SystemClockPage.h"

#include <QLabel>
#include <QLineEdit>

void AdcClock::BuildOutput(ClockTreePage& page)
{
    m_toadc_lineEdit = page.NewBox("m_toadc_lineEdit");
    m_toadc_Label = page.NewLabel("m_toadc_Label", "adc (MHz)", 9, 0);
}

void AdcClock::Build(ClockTreePage& page, const QVector<int>& dividers)
{
    // Kept so the adcdiv setting offers the same values the combo shows.
    m_dividers = dividers;
    m_toadcdiv_Label = page.NewLabel("m_toadcdiv_Label", "adcdiv", 9, 0);
    m_toadcdiv_ComboBox = page.NewCombo("m_toadcdiv_ComboBox", PageKit::ValueItems(" /", dividers));
    m_toadcswitch_ComboBox = page.NewCombo("m_toadcswitch_ComboBox", PageKit::SwitchItems());
}

QVector<PageSetting> AdcClock::Settings(KV58ConfigCLK& model, int defaultDivider)
{
    using PageSettings::Combo;
    KV58ConfigCLK* m = &model;
    return {
        Combo(
            "adcswitch", m_toadcswitch_ComboBox, {0, 1}, 0, 1, [m] { return int(m->Get_ToADC_Switch()); },
            [m](int v) { m->Set_ToADC_Switch(v != 0); })
            .EditedBy(&SystemClockPage::toadcswitch_ComboBox_currentIndexChanged),
        Combo(
            "adcdiv", m_toadcdiv_ComboBox, m_dividers, defaultDivider, 0, [m] { return m->Get_ToADCDIV(); },
            [m](int v) { m->Set_ToADCDIV(v); })
            .EditedBy(&SystemClockPage::toadcdiv_ComboBox_currentIndexChanged),
    };
}

ResultRow AdcClock::Result() const
{
    // The limit is the 28 MHz maximum as a double, the fourth field is null, and the last getter
    // ties the row to the model's switch.
    return {m_toadc_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_ADCCLK_Value(); },
            double(ADC_OUTPUT_MAX_VALUE_28M), nullptr,
            [](const KV58ConfigCLK& m) { return m.Get_ToADC_Switch(); }};
}

void AdcClock::Show(ClockTreePage& page, bool on)
{
    // Show changes only enabling and colour; the divider list is switched through its own
    // setEnabledStatus instead of with the labels.
    PageKit::SetEnabled({m_toadcdiv_Label, m_toadc_Label, m_toadc_lineEdit}, on);
    m_toadcdiv_ComboBox->setEnabledStatus(on);
    page.SetLineEditColor(m_toadc_lineEdit, on ? Qt::darkGreen : Qt::gray);
}
