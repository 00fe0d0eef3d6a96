#pragma once

#include "CustomQControl.h"
#include "KV58A712APLL.h"
#include "KV58ConfigCLK.h"
#include "KV58F712APLL.h"
#include "KV58F712PLL.h"
#include "KV58F719PLL.h"
#include "KV58F726PLL.h"
#include "ScriptedDialogs.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>

// The widgets of a multiplier-PLL page that the tests drive and read. The
// members of the KV58F726 design only are null on the KV58F712 page, those of
// the crystal pre-divider on the pages without it.
struct PageWidgets {
    MultiplierPllPage* page = nullptr;
    KV58ConfigCLK* model = nullptr;
    QLineEdit *hext = nullptr, *sclk = nullptr, *rtc = nullptr;
    QLineEdit *i2s = nullptr, *systick = nullptr, *sdio = nullptr, *dma = nullptr, *ahb5 = nullptr;
    QLineEdit *apb1 = nullptr, *apb1tmr = nullptr, *adc = nullptr, *apb2 = nullptr, *apb2tmr = nullptr;
    QLineEdit *apb1mul = nullptr, *apb2mul = nullptr, *emac = nullptr;
    CustomComboBox1 *rtcSwitch = nullptr, *lextBypass = nullptr, *hextBypass = nullptr, *pllMult = nullptr;
    CustomComboBox1 *ahbDiv = nullptr, *apb1Div = nullptr, *apb2Div = nullptr, *usbDiv = nullptr;
    CustomComboBox1 *usbSwitch = nullptr, *pin = nullptr, *adcDiv = nullptr, *adcSwitch = nullptr;
    CustomComboBox1 *clockOutDiv = nullptr, *hextDiv = nullptr;
    QRadioButton *rtcLick = nullptr, *rtcLext = nullptr, *rtcHext = nullptr;
    QRadioButton *pllNoDiv = nullptr, *pllDiv = nullptr, *pllFromHext = nullptr, *pllFromHick = nullptr;
    QRadioButton *sclkHext = nullptr, *sclkPll = nullptr, *sclkHick = nullptr;
    QRadioButton *usbFromPll = nullptr, *usbFromHick = nullptr, *hickDiv6 = nullptr, *hickNoDiv = nullptr;
    QMap<int, QRadioButton*> clockOut;
    QMap<int, QLabel*> clockOutValue;
    QLabel *clockOutPin = nullptr, *usbClock = nullptr, *pllClock = nullptr;
    QPushButton* listButtons[4] = {};
    QDialog* lists[4] = {};
    // The text a design file of the page stores for an element.
    std::function<QString(const QString& element)> stored;
};

template <class Page> class MultiplierProbe : public Page
{
public:
    MultiplierProbe() : Page(nullptr) {}

    virtual PageWidgets Widgets()
    {
        PageWidgets w;
        w.page = this;
        w.model = this->m_KV58ClockConf;
        w.hext = this->m_hext_lineEdit;
        w.sclk = this->m_sclk_lineEdit;
        w.rtc = this->m_tortc_lineEdit;
        w.i2s = this->m_toi2s_lineEdit;
        w.systick = this->m_tosystick_lineEdit;
        w.sdio = this->m_tosido_lineEdit;
        w.dma = this->m_todma_lineEdit;
        w.ahb5 = this->m_toahb5_lineEdit;
        w.apb1 = this->m_toapb1peripheral_lineEdit;
        w.apb1tmr = this->m_toapb1tmr_lineEdit;
        w.adc = this->m_toadc_lineEdit;
        w.apb2 = this->m_toapb2peripheral_lineEdit;
        w.apb2tmr = this->m_toapb2tmr_lineEdit;
        w.apb1mul = this->m_toapb1tmr_mul;
        w.apb2mul = this->m_toapb2tmr_mul;
        w.rtcSwitch = this->m_tortc_ComboBox;
        w.lextBypass = this->m_lextbypass_ComboBox;
        w.hextBypass = this->m_hextbypass_ComboBox;
        w.pllMult = this->m_pllmult_ComboBox;
        w.ahbDiv = this->m_ahbdiv_ComboBox;
        w.apb1Div = this->m_apb1div_ComboBox;
        w.apb2Div = this->m_apb2div_ComboBox;
        w.usbDiv = this->m_usbdiv_ComboBox;
        w.usbSwitch = this->m_tousbswitch_ComboBox;
        w.pin = this->m_clockoutpin_ComboBox;
        w.adcDiv = this->m_toadcdiv_ComboBox;
        w.adcSwitch = this->m_toadcswitch_ComboBox;
        w.rtcLick = this->m_rtcsel_lick_RadioButton;
        w.rtcLext = this->m_rtcsel_lext_RadioButton;
        w.rtcHext = this->m_rtcsel_hext_RadioButton;
        w.pllNoDiv = this->m_pllhext_nodiv_RadioButton;
        w.pllDiv = this->m_pllhext_div_RadioButton;
        w.pllFromHext = this->m_pllrcs_hext_RadioButton;
        w.pllFromHick = this->m_pllrcs_hick_RadioButton;
        w.sclkHext = this->m_sclkselect_hext_RadioButton;
        w.sclkPll = this->m_sclkselect_pll_RadioButton;
        w.sclkHick = this->m_sclkselect_hick_RadioButton;
        for (const ClockOutRow& row : this->m_clockOutput.Rows()) {
            w.clockOut[row.source] = row.radio;
            if (row.value)
                w.clockOutValue[row.source] = row.value;
        }
        w.clockOutPin = this->m_clockout_Value_QLabel;
        w.usbClock = this->m_usbclock_Label;
        w.pllClock = this->m_pllclk_Label;
        w.listButtons[0] = this->m_toapb1peripheral_List_Button;
        w.listButtons[1] = this->m_toapb1tmr_List_Button;
        w.listButtons[2] = this->m_toapb2peripheral_List_Button;
        w.listButtons[3] = this->m_toapb2tmr_List_Button;
        w.lists[0] = this->m_toapb1periphera_list_group;
        w.lists[1] = this->m_toapb1tmr_list_group;
        w.lists[2] = this->m_toapb2periphera_list_group;
        w.lists[3] = this->m_toapb2tmr_list_group;
        w.stored = [this](const QString& element) {
            for (const DesignSetting& setting : this->DesignSettings()) {
                if (setting.name == element)
                    return setting.write();
            }
            return QString("<no element %1>").arg(element);
        };
        return w;
    }
};

class F712Probe : public MultiplierProbe<KV58F712PLL>
{
};

template <class Page> class F726DesignProbe : public MultiplierProbe<Page>
{
public:
    PageWidgets Widgets() override
    {
        PageWidgets w = MultiplierProbe<Page>::Widgets();
        w.clockOutDiv = this->m_clockoutdiv_ComboBox;
        w.usbFromPll = this->m_tousb_pll_RadioButton;
        w.usbFromHick = this->m_tousb_hick_RadioButton;
        w.hickDiv6 = this->m_hicktosclk_div6_RadioButton;
        w.hickNoDiv = this->m_hicktosclk_RadioButton;
        return w;
    }
};

class F726Probe : public F726DesignProbe<KV58F726PLL>
{
};

template <class Page> class PreDividerProbe : public F726DesignProbe<Page>
{
public:
    PageWidgets Widgets() override
    {
        PageWidgets w = F726DesignProbe<Page>::Widgets();
        w.hextDiv = this->m_hextdiv_ComboBox;
        w.emac = this->m_toemac_lineEdit;
        return w;
    }
};

// A page of any series that has one, with its widgets.
struct ProbedPage {
    std::unique_ptr<MultiplierPllPage> page;
    PageWidgets w;
};

template <class Probe> ProbedPage MakeProbedPage()
{
    ProbedPage probed;
    auto* page = new Probe;
    probed.w = page->Widgets();
    probed.page.reset(page);
    return probed;
}

inline ProbedPage MakePage(KV58MCUSERIALS series)
{
    switch (series) {
    case KV58F712:
        return MakeProbedPage<F712Probe>();
    case KV58F712A:
        return MakeProbedPage<PreDividerProbe<KV58F712APLL>>();
    case KV58F719:
        return MakeProbedPage<PreDividerProbe<KV58F719PLL>>();
    case KV58A712A:
        return MakeProbedPage<PreDividerProbe<KV58A712APLL>>();
    default:
        return MakeProbedPage<F726Probe>();
    }
}

// The scripted dialogs, passing every warning with "Yes".
class YesDialogs : public ScriptedDialogs
{
public:
    QMessageBox::StandardButton message(const MessageBoxRequest& request) override
    {
        const bool scripted = !messageAnswers.isEmpty();
        const QMessageBox::StandardButton answer = ScriptedDialogs::message(request);
        for (const auto& button : request.buttons) {
            if (button.first == QMessageBox::Yes && !scripted)
                return QMessageBox::Yes;
        }
        return answer;
    }

    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const MessageBoxRequest& request : messages)
            texts.append(request.text);
        return texts;
    }
};
