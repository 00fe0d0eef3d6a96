/*
 * Finds, by object name, the widgets of one clock-tree page that the page tests type into, click
 * and read, and gathers them into one PageWidgets record. MakePage registers the pages, asks
 * KV58PageRegistry for the page of a series and probes that page, so a test holds the owning
 * handle, the page and its widgets together. YesDialogs extends ScriptedDialogs so that a warning
 * offering Yes is accepted whenever no answer is queued. It also turns the recorded message boxes
 * into strings that tests compare.
 */
#pragma once

#include "ClockOutputPart.h"
#include "ClockTreePage.h"
#include "ClockTreePages.h"
#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "KV58PageRegistry.h"
#include "ScriptedDialogs.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <functional>
#include <memory>

// The widgets of a page that the tests drive and read, found by their names.
// A widget the page's series does not have is null.
struct PageWidgets {
    // The page the other fields were found on; the `stored` lambda also reads this page.
    ClockTreePage* page = nullptr;
    // Points at the page's own clock model, so it reflects every edit without being fetched again.
    const KV58ConfigCLK* model = nullptr;
    QLineEdit *hext = nullptr, *sclk = nullptr, *rtc = nullptr;
    QLineEdit *i2s = nullptr, *systick = nullptr, *sdio = nullptr, *dma = nullptr, *ahb5 = nullptr;
    QLineEdit *apb1 = nullptr, *apb1tmr = nullptr, *adc = nullptr, *apb2 = nullptr, *apb2tmr = nullptr;
    QLineEdit *apb1mul = nullptr, *apb2mul = nullptr, *emac = nullptr;
    CustomComboBox1 *rtcSwitch = nullptr, *lextBypass = nullptr, *hextBypass = nullptr, *pllMult = nullptr;
    CustomComboBox1 *ahbDiv = nullptr, *apb1Div = nullptr, *apb2Div = nullptr, *usbDiv = nullptr;
    CustomComboBox1 *usbSwitch = nullptr, *pin = nullptr, *adcDiv = nullptr, *adcSwitch = nullptr;
    CustomComboBox1 *clockOutDiv = nullptr, *hextDiv = nullptr, *pllMode = nullptr, *pllFr = nullptr;
    QLineEdit *pllMs = nullptr, *pllNs = nullptr, *pllRegister = nullptr;
    QLineEdit* apb3 = nullptr;
    CustomComboBox1* apb3Div = nullptr;
    QRadioButton *rtcLick = nullptr, *rtcLext = nullptr, *rtcHext = nullptr;
    QRadioButton *pllNoDiv = nullptr, *pllDiv = nullptr, *pllFromHext = nullptr, *pllFromHick = nullptr;
    QRadioButton *sclkHext = nullptr, *sclkPll = nullptr, *sclkHick = nullptr;
    QRadioButton *usbFromPll = nullptr, *usbFromHick = nullptr, *hickDiv6 = nullptr, *hickNoDiv = nullptr;
    // Keyed by each clock-output radio's ClockOutputPart::SourceProperty value, not by the radio's
    // position on the page.
    QMap<int, QRadioButton*> clockOut;
    // Uses the same keys as clockOut; a source has an entry only when its radio has a label whose
    // name matches.
    QMap<int, QLabel*> clockOutValue;
    QLabel *clockOutPin = nullptr, *usbClock = nullptr, *pllClock = nullptr;
    // Index i of listButtons pairs with index i of lists: APB1 peripherals, APB1 timers, APB2
    // peripherals, APB2 timers, in the order of the names in FindWidgets.
    QPushButton* listButtons[4] = {};
    QDialog* lists[4] = {};
    // The text a design file of the page stores for an element.
    std::function<QString(const QString& element)> stored;
};

// The widgets of `page` by their names.
inline PageWidgets FindWidgets(ClockTreePage* page)
{
    // Takes the field by reference and asks for a child of the field's own pointee type, so one
    // lambda serves line edits, combo boxes, radios, labels, buttons and dialogs. A missing child,
    // or one of another type, leaves the field null.
    const auto find = [page](auto*& widget, const char* name) {
        widget = page->findChild<std::remove_reference_t<decltype(*widget)>*>(name);
    };
    PageWidgets w;
    w.page = page;
    w.model = &page->ClockModel();
    find(w.hext, "m_hext_lineEdit");
    // The second spelling is tried only when the first finds nothing, so pages that use either
    // name fill the same field.
    if (!w.hext)
        find(w.hext, "m_hext_LineEdit");
    find(w.sclk, "m_sclk_lineEdit");
    find(w.rtc, "m_tortc_lineEdit");
    find(w.i2s, "m_toi2s_lineEdit");
    find(w.systick, "m_tosystick_lineEdit");
    find(w.sdio, "m_tosido_lineEdit");
    if (!w.sdio)
        find(w.sdio, "m_tosdio_lineEdit");
    find(w.dma, "m_todma_lineEdit");
    find(w.ahb5, "m_toxmc_lineEdit");
    // A page that has both boxes fills ahb5 with the first name; the second is looked up only when
    // the first is absent.
    if (!w.ahb5)
        find(w.ahb5, "m_togpio_lineEdit");
    find(w.apb1, "m_toapb1peripheral_lineEdit");
    find(w.apb1tmr, "m_toapb1tmr_lineEdit");
    find(w.adc, "m_toadc_lineEdit");
    find(w.apb2, "m_toapb2peripheral_lineEdit");
    find(w.apb2tmr, "m_toapb2tmr_lineEdit");
    find(w.apb1mul, "m_toapb1tmr_mul");
    find(w.apb2mul, "m_toapb2tmr_mul");
    find(w.emac, "m_toemac_lineEdit");
    find(w.pllMs, "m_pllms_lineEdit");
    find(w.pllNs, "m_pllns_lineEdit");
    find(w.pllRegister, "m_pllCFG_Value_lineEdit");
    find(w.pllFr, "m_pllfr_ComboBox");
    find(w.apb3, "m_toapb3peripheral_lineEdit");
    find(w.apb3Div, "m_apb3div_ComboBox");
    find(w.rtcSwitch, "m_tortc_ComboBox");
    find(w.lextBypass, "m_lextbypass_ComboBox");
    find(w.hextBypass, "m_hextbypass_ComboBox");
    find(w.pllMult, "m_pllmult_ComboBox");
    find(w.ahbDiv, "m_ahbdiv_ComboBox");
    find(w.apb1Div, "m_apb1div_ComboBox");
    find(w.apb2Div, "m_apb2div_ComboBox");
    find(w.usbDiv, "m_usbdiv_ComboBox");
    find(w.usbSwitch, "m_tousbswitch_ComboBox");
    find(w.pin, "m_clockoutpin_ComboBox");
    find(w.adcDiv, "m_toadcdiv_ComboBox");
    find(w.adcSwitch, "m_toadcswitch_ComboBox");
    find(w.clockOutDiv, "m_clockoutdiv_ComboBox");
    find(w.hextDiv, "m_hextdiv_ComboBox");
    find(w.pllMode, "m_pllmode_ComboBox");
    find(w.pllFr, "m_pllfr_ComboBox");
    find(w.pllMs, "m_pllms_lineEdit");
    find(w.pllNs, "m_pllns_lineEdit");
    find(w.pllRegister, "m_pllCFG_Value_lineEdit");
    find(w.apb3, "m_toapb3peripheral_lineEdit");
    find(w.apb3Div, "m_apb3div_ComboBox");
    find(w.rtcLick, "m_rtcsel_lick_RadioButton");
    find(w.rtcLext, "m_rtcsel_lext_RadioButton");
    find(w.rtcHext, "m_rtcsel_hext_RadioButton");
    find(w.pllNoDiv, "m_pllhext_nodiv_RadioButton");
    find(w.pllDiv, "m_pllhext_div_RadioButton");
    find(w.pllFromHext, "m_pllrcs_hext_RadioButton");
    find(w.pllFromHick, "m_pllrcs_hick_RadioButton");
    find(w.sclkHext, "m_sclkselect_hext_RadioButton");
    find(w.sclkPll, "m_sclkselect_pll_RadioButton");
    find(w.sclkHick, "m_sclkselect_hick_RadioButton");
    find(w.usbFromPll, "m_tousb_pll_RadioButton");
    find(w.usbFromHick, "m_tousb_hick_RadioButton");
    find(w.hickDiv6, "m_hicktosclk_div6_RadioButton");
    find(w.hickNoDiv, "m_hicktosclk_RadioButton");
    // The clock-output radios say which source they stand for.
    for (QRadioButton* radio :
         page->findChildren<QRadioButton*>(QRegularExpression("^m_clockout_.*_RadioButton$"))) {
        // Each radio carries its source as a property, so the map key comes from the page itself
        // rather than from the radio's name.
        const int source = radio->property(ClockOutputPart::SourceProperty).toInt();
        // A later radio with the same source replaces the earlier one in the map.
        w.clockOut[source] = radio;
        // The value label shares the radio's name with its suffix swapped:
        // m_clockout_X_RadioButton looks for m_clockout_X_QLabel.
        const QString value = radio->objectName().replace("_RadioButton", "_QLabel");
        if (auto* label = page->findChild<QLabel*>(value))
            w.clockOutValue[source] = label;
    }
    find(w.clockOutPin, "m_clockout_Value_QLabel");
    find(w.usbClock, "m_usbclock_Label");
    find(w.pllClock, "m_pllclk_Label");
    const char* const buttons[4] = {"m_toapb1peripheral_List_Button", "m_toapb1tmr_List_Button",
                                    "m_toapb2peripheral_List_Button", "m_toapb2tmr_List_Button"};
    const char* const lists[4] = {"m_toapb1periphera_list_group", "m_toapb1tmr_list_group",
                                  "m_toapb2periphera_list_group", "m_toapb2tmr_list_group"};
    for (int i = 0; i < 4; ++i) {
        find(w.listButtons[i], buttons[i]);
        find(w.lists[i], lists[i]);
    }
    // Captures the page pointer, so the lambda works only while the page is alive. It returns the
    // text of the first design element with that name.
    w.stored = [page](const QString& element) {
        for (const auto& stored : page->DesignElements()) {
            if (stored.first == element)
                return stored.second;
        }
        // A missing element yields a marker text that names the element, so a comparison fails
        // with a readable message instead of matching an empty string.
        return QString("<no element %1>").arg(element);
    };
    return w;
}

// A page of a series that has one, with its widgets.
struct ProbedPage {
    // Holds what the registry created. `page` is this handle's Page() cast to ClockTreePage, and
    // `w` was read from that page.
    std::unique_ptr<KV58PageHandle> handle;
    ClockTreePage* page = nullptr;
    PageWidgets w;
};

inline ProbedPage MakePage(KV58MCUSERIALS series)
{
    // Registration runs on every call, before the registry is asked for the page of the series.
    RegisterClockTreePages();
    ProbedPage probed;
    probed.handle = KV58PageRegistry::Create(series, nullptr);
    // qobject_cast gives null when the handle's page is not a ClockTreePage.
    probed.page = qobject_cast<ClockTreePage*>(probed.handle->Page());
    probed.w = FindWidgets(probed.page);
    return probed;
}

// The scripted dialogs, passing every warning with "Yes".
class YesDialogs : public ScriptedDialogs
{
public:
    // Returns the queued answer while answers are queued. Once the queue is empty, any box that
    // offers Yes gets Yes; other boxes get whatever ScriptedDialogs::message returns.
    QMessageBox::StandardButton message(const MessageBoxRequest& request) override
    {
        // The queue is read before ScriptedDialogs::message runs, so the test sees it as it stood
        // when this box appeared.
        const bool scripted = !messageAnswers.isEmpty();
        const QMessageBox::StandardButton answer = ScriptedDialogs::message(request);
        for (const auto& button : request.buttons) {
            if (button.first == QMessageBox::Yes && !scripted)
                return QMessageBox::Yes;
        }
        return answer;
    }

    // The answers "yes" and "cancel" to the next boxes, in order ("yes,cancel").
    void Answer(const QString& answers)
    {
        // Any word other than "yes" queues Cancel, and empty parts are skipped: "yes,,cancel"
        // queues Yes and then Cancel.
        for (const QString& answer : answers.split(',', Qt::SkipEmptyParts))
            messageAnswers.enqueue(answer == "yes" ? QMessageBox::Yes : QMessageBox::Cancel);
    }

    // Each box as "title | text | button captions".
    QStringList Boxes() const
    {
        QStringList boxes;
        for (const MessageBoxRequest& box : messages)
            boxes << box.title + " | " + box.text + " | " + buttonCaptions(box).join(", ");
        return boxes;
    }

    // The boxes off the pages' pattern: an error is titled "Error" with "Ok",
    // a warning or a question "Warning" with "Yes" and "Cancel".
    QStringList OffPatternBoxes() const
    {
        QStringList off;
        for (const MessageBoxRequest& box : messages) {
            const bool error = box.icon == QMessageBox::Critical;
            // Boxes with other icons, such as information boxes, are never counted as off the
            // pattern.
            if (!error && box.icon != QMessageBox::Warning && box.icon != QMessageBox::Question)
                continue;
            const QStringList captions = error ? QStringList{"Ok"} : QStringList{"Yes", "Cancel"};
            // Both the title and the exact caption list must match; a warning showing only "Yes"
            // is reported.
            if (box.title != (error ? "Error" : "Warning") || buttonCaptions(box) != captions)
                off << box.title + " | " + box.text + " | " + buttonCaptions(box).join(", ");
        }
        return off;
    }

    // The texts of the recorded boxes, in the order they were shown.
    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const MessageBoxRequest& request : messages)
            texts.append(request.text);
        return texts;
    }
};
