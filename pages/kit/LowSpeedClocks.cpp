/*
 * Creates the low-speed clock widgets of a page, ties the bypass switch, RTC source and RTC switch
 * to the model as PageSettings, and greys or refreshes them as the model changes. Build has to run
 * before Settings and every Show method, and BuildRtcDivider before RtcDividerSetting and
 * ShowRtcDivider, since those use the widget pointers the builders store. The LEXT OUT pin is set
 * from two sides: ShowLext reads the bypass value from the model, and ShowBypass reads the index
 * just chosen in the bypass list. ShowRtcClockOfSource turns the model's switch and source into
 * the text of the RTC clock box.
 */
#include "LowSpeedClocks.h"

#include "ClockTreePage.h"
#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "PageKit.h"
#include "PageStyles.h"
#include "SystemClockPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

void LowSpeedClocks::Build(ClockTreePage& page, const QString& rtcCaption, const QString& rtcSelectCaption)
{
    // The LICK and watchdog labels are not kept, so no Show method here greys them.
    page.NewLabel("m_lick_Label", "lick(kHz)", 10, 0);
    m_lick_lineEdit = page.NewOscillatorBox("m_lick_lineEdit", "40");
    page.NewLabel("m_towdt_Label", "to wdt(kHz)", 9, 0);
    m_towdt_lineEdit = page.NewBox("m_towdt_lineEdit");
    // The watchdog box starts at 40, the same text as the LICK box, and nothing in this file
    // writes it again.
    m_towdt_lineEdit->setText("40");
    page.SetLineEditColor(m_towdt_lineEdit, Qt::darkGreen);
    m_tortc_ComboBox = page.NewCombo("m_tortc_ComboBox", PageKit::SwitchItems());
    m_tortc_lineEdit = page.NewBox("m_tortc_lineEdit");
    m_tortc_lineEdit->setText("40");
    m_tortc_Label = page.NewLabel("m_tortc_Label", rtcCaption, 9, 0);
    m_lext_Label1 = page.NewLabel("m_lext_Label1", "lext(kHz)", 10, 0);
    m_lext_lineEdit = page.NewOscillatorBox("m_lext_lineEdit", "32.768");
    m_lextbypass_Label = page.NewLabel("m_lextbypass_Label", "bypass", 10, 0);
    m_lextbypass_ComboBox = page.NewCombo("m_lextbypass_ComboBox", PageKit::SwitchItems());
    m_lext_In = page.NewPinMark("m_lext_In", "IN");
    m_lext_Out = page.NewPinMark("m_lext_Out", "OUT");
    m_rtcsel_Label = page.NewLabel("m_rtcsel_Label", rtcSelectCaption, 10, 0);
    m_rtcsel_lick_RadioButton = page.NewRadio("m_rtcsel_lick_RadioButton");
    // Checked at start to match RTCSEL_LICK, the default the rtcsel setting applies.
    m_rtcsel_lick_RadioButton->setChecked(true);
    m_rtcsel_lext_RadioButton = page.NewRadio("m_rtcsel_lext_RadioButton");
    m_rtcsel_hext_RadioButton = page.NewRadio("m_rtcsel_hext_RadioButton");
    page.NewButtonGroup({m_rtcsel_lick_RadioButton, m_rtcsel_lext_RadioButton, m_rtcsel_hext_RadioButton});
}

QVector<PageSetting> LowSpeedClocks::Settings(KV58ConfigCLK& model)
{
    using namespace PageSettings;
    KV58ConfigCLK* m = &model;
    // Index 0 is "disable" and index 1 "enable", as in SwitchItems. With fallback index 1, a
    // number not in the list, such as 2, reads as enabled, while text that is no number reads as 0
    // and so as disabled.
    const QVector<int> offOn = {0, 1};
    // rtcsel names QAbstractButton::clicked, where Radios on its own names toggled; clicked comes
    // only from the user, not from setChecked.
    return {
        Combo(
            "lextbypass", m_lextbypass_ComboBox, offOn, 0, 1, [m] { return int(m->Get_Lext_Bypass_Value()); },
            [m](int v) { m->Set_Lext_Bypass_Value(v != 0); })
            .EditedBy(&SystemClockPage::lextbypass_ComboBox_currentIndexChanged),
        Radios(
            "rtcsel", {m_rtcsel_lick_RadioButton, m_rtcsel_lext_RadioButton, m_rtcsel_hext_RadioButton},
            {RTCSEL_LICK, RTCSEL_LEXT, RTCSEL_HEXT}, RTCSEL_LICK, 0, [m] { return int(m->Get_RTCSEL()); },
            [m](int v) { m->Set_RTCSEL(RTCSEL(v)); })
            .EditedBy(&QAbstractButton::clicked, &SystemClockPage::rtcsel_RadioButton_checkSlot),
        Combo(
            "rtcswitch", m_tortc_ComboBox, offOn, 0, 1, [m] { return int(m->Get_ToRTC_Switch()); },
            [m](int v) { m->Set_ToRTC_Switch(v != 0); })
            .EditedBy(&SystemClockPage::rtcswitch_ComboBox_currentIndexChanged),
    };
}

void LowSpeedClocks::BuildRtcDivider(ClockTreePage& page)
{
    m_rtcdiv_Label = page.NewLabel("m_rtcdiv_Label", "ertcdiv", 10, 0);
    m_rtcdiv_ComboBox = page.NewCombo("m_rtcdiv_ComboBox", PageKit::ValueItems("  /", RtcDividers()));
}

PageSetting LowSpeedClocks::RtcDividerSetting(KV58ConfigCLK& model)
{
    KV58ConfigCLK* m = &model;
    // The default 2 sits at index 0, the same index that a file value outside 2 to 31 falls back
    // to.
    return PageSettings::Combo(
               "rtcdiv", m_rtcdiv_ComboBox, RtcDividers(), 2, 0, [m] { return m->Get_RTC_DIV(); },
               [m](int v) { m->Set_RTC_DIV(v); })
        .EditedBy(&SystemClockPage::rtcdiv_ComboBox_currentIndexChanged);
}

void LowSpeedClocks::ShowRtcDivider(bool on)
{
    m_rtcdiv_Label->setEnabled(on);
    m_rtcdiv_ComboBox->setEnabledStatus(on);
}

const QVector<int>& LowSpeedClocks::RtcDividers()
{
    // Built once, on the first call; the 30 values 2 to 31 give the items "  /2" to "  /31".
    static const QVector<int> values = PageKit::Range(2, 31);
    return values;
}

void LowSpeedClocks::ShowLext(const KV58ConfigCLK& model, bool on)
{
    PageKit::SetEnabled({m_lext_Label1, m_lext_lineEdit, m_lextbypass_Label, m_lext_In}, on);
    m_lextbypass_ComboBox->setEnabledStatus(on);
    // The OUT pin is enabled only with LEXT in use and not bypassed; the style set below reads
    // this state back, so it has to come after this line.
    m_lext_Out->setEnabled(on && !model.Get_Lext_Bypass_Value());
    PageKit::SetStyleSheet(m_lext_lineEdit, on ? PageStyle::FrameOn : PageStyle::LextFrameOff);
    PageKit::SetStyleSheet(m_lext_In, on ? PageStyle::PinBlue : PageStyle::PinGray);
    PageKit::SetStyleSheet(m_lext_Out, m_lext_Out->isEnabled() ? PageStyle::PinBlue : PageStyle::PinGray);
}

void LowSpeedClocks::ShowRtc(ClockTreePage& page, bool on)
{
    PageKit::SetEnabled(
        {m_rtcsel_Label, m_rtcsel_lick_RadioButton, m_rtcsel_lext_RadioButton, m_rtcsel_hext_RadioButton},
        on);
    PageKit::SetRadiosStyle({m_rtcsel_lick_RadioButton, m_rtcsel_lext_RadioButton, m_rtcsel_hext_RadioButton},
                            on);
    PageKit::SetEnabled({m_tortc_Label, m_tortc_lineEdit}, on);
    // The RTC clock text turns grey with the path and dark green again while the path is in use.
    page.SetLineEditColor(m_tortc_lineEdit, on ? Qt::darkGreen : Qt::gray);
}

void LowSpeedClocks::ShowBypass(int index)
{
    // Index 0 is "disable", meaning not bypassed, so the OUT pin is blue and enabled; any other
    // index greys it.
    PageKit::SetStyleSheet(m_lext_Out, index != 0 ? PageStyle::PinGray : PageStyle::PinBlue);
    m_lext_Out->setEnabled(index == 0);
}

void LowSpeedClocks::ShowRtcClock(const QString& kHz)
{
    m_tortc_lineEdit->setText(kHz);
}

void LowSpeedClocks::ShowRtcClockOfSource(const KV58ConfigCLK& model,
                                          const std::function<QString()>& fromCrystal)
{
    // The switch is tested first, so with it off the box shows "0" whatever the source. The last
    // branch takes RTCSEL_HEXT and any other source value, and only that branch calls fromCrystal.
    if (!model.Get_ToRTC_Switch())
        ShowRtcClock("0");
    else if (model.Get_RTCSEL() == RTCSEL_LICK)
        ShowRtcClock("40");
    else if (model.Get_RTCSEL() == RTCSEL_LEXT)
        ShowRtcClock("32.768");
    else
        ShowRtcClock(fromCrystal());
}
