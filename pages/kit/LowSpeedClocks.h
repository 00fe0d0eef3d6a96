#pragma once

#include "PageSettings.h"

#include <QString>
#include <QVector>

#include <functional>

class ClockTreePage;
class CustomComboBox1;
class KV58ConfigCLK;
class QLabel;
class QLineEdit;
class QRadioButton;

// The low-speed clocks of a page: the internal oscillator LICK with the
// watchdog clock, the crystal LEXT with its bypass switch and pins, and the RTC
// (or ERTC) with its source selector, its switch and its clock.
class LowSpeedClocks
{
public:
    // The texts that differ between the designs: "to rtc(kHz)" and "rtcsel", or their ERTC forms.
    void Build(ClockTreePage& page, const QString& rtcCaption, const QString& rtcSelectCaption);
    // lextbypass, rtcsel and rtcswitch, in this order.
    QVector<PageSetting> Settings(KV58ConfigCLK& model);

    // The divider of the crystal on its way to the ERTC ("  /2" to "  /31"), on the designs that have one.
    void BuildRtcDivider(ClockTreePage& page);
    // rtcdiv: a divider the list does not offer reads as 2.
    PageSetting RtcDividerSetting(KV58ConfigCLK& model);
    // The divider in use (the RTC on and fed by the crystal) or greyed.
    void ShowRtcDivider(bool on);

    // The LEXT crystal in use or greyed; its OUT pin only while the model holds it not bypassed.
    void ShowLext(const KV58ConfigCLK& model, bool on);
    // The RTC source selector and the RTC clock in use or greyed.
    void ShowRtc(ClockTreePage& page, bool on);
    // The OUT pin of LEXT after a choice of its bypass switch.
    void ShowBypass(int index);
    void ShowRtcClock(const QString& kHz);
    // The RTC clock by the model's source: "0" while off, "40" from LICK,
    // "32.768" from LEXT, and from the crystal the text `fromCrystal` gives.
    void ShowRtcClockOfSource(const KV58ConfigCLK& model, const std::function<QString()>& fromCrystal);

    QLineEdit* m_lick_lineEdit = nullptr;
    QLineEdit* m_towdt_lineEdit = nullptr;
    CustomComboBox1* m_tortc_ComboBox = nullptr;
    QLineEdit* m_tortc_lineEdit = nullptr;
    QLabel* m_tortc_Label = nullptr;
    QLabel* m_lext_Label1 = nullptr;
    QLineEdit* m_lext_lineEdit = nullptr;
    QLabel* m_lextbypass_Label = nullptr;
    CustomComboBox1* m_lextbypass_ComboBox = nullptr;
    QLabel* m_lext_In = nullptr;
    QLabel* m_lext_Out = nullptr;
    QLabel* m_rtcsel_Label = nullptr;
    QRadioButton* m_rtcsel_lick_RadioButton = nullptr;
    QRadioButton* m_rtcsel_lext_RadioButton = nullptr;
    QRadioButton* m_rtcsel_hext_RadioButton = nullptr;
    QLabel* m_rtcdiv_Label = nullptr;
    CustomComboBox1* m_rtcdiv_ComboBox = nullptr;

private:
    static const QVector<int>& RtcDividers();
};
