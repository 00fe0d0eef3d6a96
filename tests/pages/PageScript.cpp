#include "PageScript.h"

#include "KV58Series.h"
#include "KV58SeriesTraits.h"
#include "kv58resources.h"

#include <QComboBox>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <functional>

namespace PageScript
{
namespace
{
// A widget named by its object name ("m_pllms_lineEdit"); null for a short name or none such.
template <class T> T* Named(const PageWidgets& w, const QString& name)
{
    return name.startsWith("m_") ? w.page->findChild<T*>(name) : nullptr;
}

QComboBox* Combo(const PageWidgets& w, const QString& name)
{
    if (auto* combo = Named<QComboBox>(w, name))
        return combo;
    const QMap<QString, QComboBox*> combos = {
        {"rtc", w.rtcSwitch},
        {"lextbypass", w.lextBypass},
        {"hextbypass", w.hextBypass},
        {"mult", w.pllMult},
        {"ahb", w.ahbDiv},
        {"apb1", w.apb1Div},
        {"apb2", w.apb2Div},
        {"usbdiv", w.usbDiv},
        {"usb", w.usbSwitch},
        {"pin", w.pin},
        {"adcdiv", w.adcDiv},
        {"adc", w.adcSwitch},
        {"clkdiv", w.clockOutDiv},
        {"hextdiv", w.hextDiv},
    };
    return combos.value(name);
}

QRadioButton* Radio(const PageWidgets& w, const QString& name)
{
    if (auto* radio = Named<QRadioButton>(w, name))
        return radio;
    const QMap<QString, QRadioButton*> radios = {
        {"rtclick", w.rtcLick},     {"rtclext", w.rtcLext},     {"rtchext", w.rtcHext},
        {"pllnodiv", w.pllNoDiv},   {"plldiv", w.pllDiv},       {"pllhext", w.pllFromHext},
        {"pllhick", w.pllFromHick}, {"sclkhext", w.sclkHext},   {"sclkpll", w.sclkPll},
        {"sclkhick", w.sclkHick},   {"usbpll", w.usbFromPll},   {"usbhick", w.usbFromHick},
        {"hickdiv6", w.hickDiv6},   {"hicknodiv", w.hickNoDiv},
    };
    return radios.value(name);
}

// The widget a check names, with its text.
bool Shown(const PageWidgets& w, const QString& name, QWidget*& widget, QString& text)
{
    const QMap<QString, QLineEdit*> entries = {
        {"hext", w.hext},       {"sclk", w.sclk},       {"rtcclk", w.rtc},      {"i2s", w.i2s},
        {"systick", w.systick}, {"sdio", w.sdio},       {"dma", w.dma},         {"ahb5", w.ahb5},
        {"apb1clk", w.apb1},    {"apb1tmr", w.apb1tmr}, {"adcclk", w.adc},      {"apb2clk", w.apb2},
        {"apb2tmr", w.apb2tmr}, {"apb1mul", w.apb1mul}, {"apb2mul", w.apb2mul}, {"emac", w.emac},
    };
    QLineEdit* entry = Named<QLineEdit>(w, name);
    if (entry || (entry = entries.value(name))) {
        widget = entry;
        text = entry->text();
        return true;
    }
    const QMap<QString, QLabel*> labels = {
        {"usbclock", w.usbClock}, {"pll", w.pllClock}, {"clockoutpin", w.clockOutPin}};
    QLabel* label = Named<QLabel>(w, name);
    if (!label)
        label = name.startsWith("outvalue") ? w.clockOutValue.value(name.mid(8).toInt()) : labels.value(name);
    if (label) {
        widget = label;
        text = label->text();
        return true;
    }
    if (QComboBox* combo = Combo(w, name)) {
        widget = combo;
        text = combo->currentText();
        return true;
    }
    if (QRadioButton* radio = Radio(w, name)) {
        widget = radio;
        text = radio->isChecked() ? "checked" : "unchecked";
        return true;
    }
    return false;
}

QString ModelValue(const PageWidgets& w, const QString& name)
{
    const QMap<QString, std::function<QString()>> values = {
        {"clkout#", [&] { return QString::number(w.model->Get_CLKOUT()); }},
        {"mult#", [&] { return QString::number(w.model->Get_PLL_MUL()); }},
        {"hext#", [&] { return QString::number(w.model->Get_Hext_Input_Value()); }},
        {"usbdiv#", [&] { return QString::number(w.model->Get_USBDIV()); }},
        {"pllhextdiv#", [&] { return QString::number(w.model->Get_PLLHEXTDIV()); }},
        {"sysclk#", [&] { return QString::number(w.model->Get_SYSCLKValue(), 'f', 3); }},
        {"hextdiv#", [&] { return QString::number(w.model->Get_HEXT_DIV()); }},
        {"pllin#", [&] { return QString::number(w.model->GetPllInPutValue(), 'f', 3); }},
        {"ms#", [&] { return QString::number(w.model->Get_PLL_MS()); }},
        {"ns#", [&] { return QString::number(w.model->Get_PLL_NS()); }},
        {"fr#", [&] { return QString::number(w.model->Get_PLL_FR()); }},
        {"pllrc#", [&] { return QString::number(w.model->Get_PLLRC()); }},
        {"pin#", [&] { return QString::number(w.model->Get_CLKOUT_PinSelect()); }},
        {"apb3div#", [&] { return QString::number(w.model->Get_APB3DIV()); }},
        {"rtcdiv#", [&] { return QString::number(w.model->Get_RTC_DIV()); }},
        {"can#", [&] { return QString::number(w.model->Get_can1_Clock_Source()); }},
        {"canswitch#", [&] { return QString::number(w.model->Get_CAN1_Switch()); }},
        {"hextinuse#", [&] { return QString(w.model->hext_isEnable() ? "yes" : "no"); }},
    };
    return values.contains(name) ? values.value(name)() : QString("<no model value %1>").arg(name);
}

QString ColourName(const QColor& colour)
{
    const QMap<QRgb, QString> names = {{QColor(Qt::red).rgb(), "red"},
                                       {QColor(Qt::darkGreen).rgb(), "green"},
                                       {QColor(Qt::gray).rgb(), "gray"},
                                       {QColor(Qt::black).rgb(), "black"}};
    return names.value(colour.rgb(), colour.name());
}

QColor TextColour(QWidget* widget)
{
    if (qobject_cast<QLabel*>(widget))
        return widget->palette().color(QPalette::WindowText);
    return widget->palette().color(QPalette::Text);
}

QStringList Tokens(const QString& list)
{
    QStringList tokens;
    for (QString token : list.split(';', Qt::SkipEmptyParts)) {
        while (token.startsWith(' '))
            token.remove(0, 1);
        if (!token.isEmpty())
            tokens.append(token);
    }
    return tokens;
}

QString Normalised(const QString& text)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber ? QString::number(value, 'f', 6) : text;
}

bool ShownOnPage(QWidget* widget, QWidget* page)
{
    for (QWidget* w = widget; w && w != page; w = w->parentWidget()) {
        if (w->isHidden())
            return false;
    }
    return true;
}
} // namespace

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray WithChanges(QByteArray design, const QString& changes)
{
    for (const QString& change : changes.split(';', Qt::SkipEmptyParts)) {
        const QString name = change.section('=', 0, 0).trimmed();
        const QString text = change.section('=', 1);
        const QRegularExpression element("\n *<" + name + ">[^<]*</" + name + ">");
        QString content = QString::fromUtf8(design);
        content.replace(element, text == "-" ? QString() : "\n    <" + name + ">" + text + "</" + name + ">");
        design = content.toUtf8();
    }
    return design;
}

QByteArray Save(ClockTreePage* page, KV58MCUSERIALS series, ScriptedDialogs& dialogs, const QString& path)
{
    dialogs.pathAnswers.enqueue(path);
    page->SaveToFile(KV58SeriesName(series));
    dialogs.pathAnswers.clear();
    return ReadFile(path);
}

void InitPageTests()
{
    kv58InitResources();
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.contains("propagateSizeHints"))
            previous(type, context, message);
    });
}

void Type(QLineEdit* entry, const QString& text)
{
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_Delete);
    QTest::keyClicks(entry, text);
}

void Enter(QLineEdit* entry)
{
    QTest::keyClick(entry, Qt::Key_Return);
}

void Run(const PageWidgets& w, const QString& steps)
{
    for (const QString& step : Tokens(steps)) {
        const int colon = step.indexOf(QRegExp("[:~]"));
        const QString name = colon < 0 ? step : step.left(colon);
        const QString value = colon < 0 ? QString() : step.mid(colon + 1);
        if (step.startsWith("click ")) {
            QRadioButton* radio = Radio(w, step.mid(6));
            QVERIFY2(radio, qPrintable("no radio button " + step));
            radio->click();
        } else if (QLineEdit* entry = name == "sclk"   ? w.sclk
                                      : name == "hext" ? w.hext
                                                       : Named<QLineEdit>(w, name)) {
            Type(entry, value);
            if (step.at(colon) == ':')
                Enter(entry);
        } else if (name == "out") {
            QVERIFY2(w.clockOut.contains(value.toInt()), qPrintable("no clock-output source " + step));
            w.clockOut.value(value.toInt())->click();
        } else {
            QComboBox* combo = Combo(w, name);
            QVERIFY2(combo, qPrintable("no combo box " + step));
            combo->setCurrentIndex(value.toInt());
        }
    }
}

QStringList Failures(const PageWidgets& w, const QString& checks)
{
    QStringList failures;
    for (const QString& check : Tokens(checks)) {
        if (check.endsWith(".off") || check.endsWith(".on")) {
            const bool on = check.endsWith(".on");
            QWidget* widget = nullptr;
            QString text;
            if (!Shown(w, check.left(check.lastIndexOf('.')), widget, text) || widget->isEnabled() != on)
                failures.append(check + (on ? ": greyed" : ": not greyed"));
            continue;
        }
        const int equals = check.indexOf('=');
        const QString name = check.left(equals);
        QString expected = check.mid(equals + 1);
        QString colour;
        const int at = expected.lastIndexOf('@');
        if (at >= 0) {
            colour = expected.mid(at + 1);
            expected = expected.left(at);
        }
        if (name.endsWith('#')) {
            const QString actual = ModelValue(w, name);
            if (actual != expected)
                failures.append(QString("%1: model holds '%2', expected '%3'").arg(name, actual, expected));
            continue;
        }
        QWidget* widget = nullptr;
        QString text;
        if (!Shown(w, name, widget, text)) {
            failures.append(name + ": no such widget");
            continue;
        }
        if (text != expected)
            failures.append(QString("%1: shows '%2', expected '%3'").arg(name, text, expected));
        if (!colour.isEmpty() && ColourName(TextColour(widget)) != colour)
            failures.append(
                QString("%1: colour %2, expected %3").arg(name, ColourName(TextColour(widget)), colour));
    }
    return failures;
}

QStringList Snapshot(QWidget* page)
{
    QStringList shown;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!ShownOnPage(widget, page))
            continue;
        QString state;
        if (auto* entry = qobject_cast<QLineEdit*>(widget))
            state = "entry " + Normalised(entry->text()) + " " + ColourName(TextColour(widget));
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            state = "combo " + QString::number(combo->currentIndex());
        else if (auto* radio = qobject_cast<QRadioButton*>(widget))
            state = radio->isChecked() ? "radio on" : "radio off";
        else if (auto* label = qobject_cast<QLabel*>(widget))
            state = "label " + label->text() +
                    (label->text().isEmpty() ? "" : " " + ColourName(TextColour(widget)));
        else
            continue;
        shown.append(state + (widget->isEnabled() ? "" : " greyed"));
    }
    return shown;
}

namespace
{
using Expect = std::function<void(const QString& what, const QString& shown, const QString& held)>;

// MS and NS (their number after the prefix, unless typed and not applied), FR and the register value.
void ShownFlexiblePllAgainstModel(const PageWidgets& w, const Expect& expect)
{
    if (!w.pllMs)
        return;
    const KV58ConfigCLK* m = w.model;
    const auto pending = [](QLineEdit* entry) { return entry->styleSheet().contains("rgb(255, 255, 225)"); };
    if (!pending(w.pllMs))
        expect("ms", QString::number(w.pllMs->text().mid(1).toInt()), QString::number(m->Get_PLL_MS()));
    if (!pending(w.pllNs))
        expect("ns", QString::number(w.pllNs->text().mid(1).toInt()), QString::number(m->Get_PLL_NS()));
    expect("fr", w.pllFr->currentText().mid(3), QString::number(m->Get_PLL_FR()));
    if (w.pllRegister->isEnabled()) {
        const quint32 code = QVector<int>{1, 2, 4, 8, 16, 32}.indexOf(m->Get_PLL_FR());
        const quint32 word = quint32(m->Get_PLL_MS()) | quint32(m->Get_PLL_NS()) << 6 | code << 16 |
                             (m->Get_PLLRC() == PLLRC_HEXT ? 1u << 22 : 0u);
        expect("CRM_PLLCFG", w.pllRegister->text(), QString("0x%1").arg(word, 8, 16, QChar('0')));
    }
}

// The CAN switch and source, and the CAN clock: the crystal, the system clock or APB1 while on, 0 while off.
void ShownCanAgainstModel(const PageWidgets& w, const Expect& expect)
{
    const KV58ConfigCLK* m = w.model;
    expect("can switch", QString::number(w.canSwitch->currentIndex()), QString::number(m->Get_CAN1_Switch()));
    int source = -1;
    for (auto it = w.canSource.begin(); it != w.canSource.end(); ++it) {
        if (it.value()->isChecked())
            source = it.key();
    }
    expect("can source", QString::number(source), QString::number(m->Get_can1_Clock_Source()));
    const QMap<int, double> clocks = {{CAN_CLOCK_SOURCE_HEXT, m->Get_Hext_Input_Value()},
                                      {CAN_CLOCK_SOURCE_PLL, m->Get_SYSCLKValue()},
                                      {CAN_CLOCK_SOURCE_PCLK, m->Get_APB1CLKValue()}};
    expect("can clock", w.can->text(),
           m->Get_CAN1_Switch() ? QString::number(clocks.value(source), 'f', 3) : QString("0"));
}
} // namespace

QStringList ShownAgainstModel(const PageWidgets& w)
{
    const KV58ConfigCLK* m = w.model;
    QStringList differences;
    const auto expect = [&differences](const QString& what, const QString& shown, const QString& held) {
        if (shown != held)
            differences.append(QString("%1: page shows %2, model holds %3").arg(what, shown, held));
    };
    const auto f3 = [](double v) { return QString::number(v, 'f', 3); };
    // A widget the page does not have, or hides, is not compared.
    const auto has = [](QWidget* widget) { return widget && !widget->isHidden(); };
    const auto divider = [](QComboBox* combo) { return combo->currentText().mid(3); };
    if (has(w.pllMult))
        expect("multiplier", QString::number(w.pllMult->currentIndex() + 2),
               QString::number(m->Get_PLL_MUL()));
    // An entry whose text waits for Enter says so with its pending background.
    const auto pending = [](QLineEdit* entry) { return entry->styleSheet().contains("rgb(255, 255, 225)"); };
    if (!pending(w.sclk))
        expect("system clock", w.sclk->text(), f3(m->Get_SYSCLKValue()));
    if (!pending(w.hext))
        expect("crystal", QString::number(w.hext->text().toDouble(), 'f', 5),
               QString::number(m->Get_Hext_Input_Value(), 'f', 5));
    if (has(w.sdio))
        expect("ahb", w.sdio->text(), f3(m->Get_AHBCLKValue()));
    expect("apb1", w.apb1->text(), f3(m->Get_APB1CLKValue()));
    expect("apb2", w.apb2->text(), f3(m->Get_APB2CLKValue()));
    if (has(w.adc))
        expect("adc", w.adc->text(), f3(m->Get_ADCCLK_Value()));
    expect("apb1 divider", divider(w.apb1Div), QString::number(m->Get_APB1DIV()));
    expect("apb2 divider", divider(w.apb2Div), QString::number(m->Get_APB2DIV()));
    if (has(w.usbDiv))
        expect("usb divider", divider(w.usbDiv), QString::number(m->Get_USBDIV()));
    if (has(w.usbSwitch))
        expect("usb switch", QString::number(w.usbSwitch->currentIndex()),
               QString::number(m->Get_TO_USB_Switch()));
    if (has(w.pin))
        expect("pin", w.pin->currentText().toUpper(),
               KV58ConfigCLK::GetCLKOUTPINTextFromEnum(m->Get_CLKOUT_PinSelect()));
    expect("system clock source",
           w.sclkHext->isChecked()  ? "0"
           : w.sclkPll->isChecked() ? "1"
                                    : "2",
           QString::number(m->Get_SYSCLKSelect()));
    expect("pll source", w.pllFromHext->isChecked() ? "0" : "1", QString::number(m->Get_PLLRC()));
    if (!w.clockOut.isEmpty()) {
        int checkedSource = CLKOUT_NOCLK;
        for (auto it = w.clockOut.begin(); it != w.clockOut.end(); ++it) {
            if (it.value()->isChecked())
                checkedSource = it.key();
        }
        expect("clock-out source", QString::number(checkedSource), QString::number(m->Get_CLKOUT()));
    }
    if (has(w.usbClock))
        expect("usb clock", w.usbClock->text(), f3(m->Get_USBCLKValue()) + " MHz");
    if (w.pllClock && w.pllClock->isEnabled())
        expect("pll clock", w.pllClock->text(), f3(m->Get_PLLCLKValue()) + "MHz");
    if (w.hextDiv)
        expect("crystal divider", divider(w.hextDiv), QString::number(m->Get_HEXT_DIV()));
    if (w.hextDiv && w.pllDiv)
        expect("pre-divider in use", w.hextDiv->isEnabled() ? "yes" : "no",
               m->hextdiv_isEnable() ? "yes" : "no");
    if (w.emac)
        expect("emac", w.emac->text(), f3(m->Get_AHBCLKValue()));
    if (w.dma)
        expect("dma", w.dma->text(), f3(m->Get_AHBCLKValue()));
    ShownFlexiblePllAgainstModel(w, expect);
    if (w.apb3) {
        expect("apb3", w.apb3->text(), f3(m->Get_APB3CLKValue()));
        expect("apb3 divider", divider(w.apb3Div), QString::number(m->Get_APB3DIV()));
    }
    if (w.can)
        ShownCanAgainstModel(w, expect);
    return differences;
}
QStringList EditFailures(KV58MCUSERIALS series, const QString& steps, const QString& checks,
                         const QStringList& messages)
{
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    Run(probed.w, steps);
    if (QTest::currentTestFailed())
        return {"a step could not be made"};
    QStringList failures = Failures(probed.w, checks);
    if (dialogs.MessageTexts() != messages)
        failures.append("boxes shown: " + dialogs.MessageTexts().join(" | ") +
                        "; expected: " + messages.join(" | "));
    return failures + ShownAgainstModel(probed.w);
}

QStringList GenerateCodeFailures(ClockTreePage* page, YesDialogs& dialogs, const QString& folder,
                                 QMessageBox::StandardButton answer, const QStringList& expected)
{
    dialogs.messages.clear();
    dialogs.dialogCaptions.clear();
    dialogs.openedUrls.clear();
    dialogs.pathAnswers.enqueue(folder);
    dialogs.messageAnswers.enqueue(answer);
    page->Set_GenerateCodeMode(MODE_USER_BUTTON);
    if (!page->GenerateCode())
        return {"no code generated: " + dialogs.MessageTexts().join(" | ")};
    QStringList failures;
    const auto expect = [&failures](bool holds, const QString& failure) {
        if (!holds)
            failures.append(failure);
    };
    const QString prefix = QString::fromLatin1(KV58Traits(page->ClockModel().Get_MCUType()).templatePrefix);
    const QStringList files = {"src/main.c", "src/" + prefix + "_clock.c", "inc/" + prefix + "_clock.h",
                               "inc/" + prefix + "_conf.h"};
    expect(dialogs.dialogCaptions == QStringList{"Select directory"}, "no folder dialog");
    const QString listed = "Generate code finished!  Files:\n\n" + files.join('\n') + '\n';
    expect(dialogs.messages.size() == 1 && dialogs.messages.first().title == "Information" &&
               dialogs.messages.first().text == listed &&
               ScriptedDialogs::buttonCaptions(dialogs.messages.first()) ==
                   QStringList{" Open Folder  ", "OK"},
           "boxes shown: " + dialogs.MessageTexts().join(" | "));
    const QList<QUrl> opened =
        answer == QMessageBox::Open ? QList<QUrl>{QUrl::fromLocalFile(folder)} : QList<QUrl>();
    expect(dialogs.openedUrls == opened, "the folder opened or not as answered");
    for (const QString& file : files)
        expect(!ReadFile(folder + "/" + file).isEmpty(), file + " was not written");
    for (const QString& expectation : expected) {
        const bool absent = expectation.startsWith('!');
        const QString file = expectation.section(':', 0, 0).mid(absent ? 1 : 0);
        expect(ReadFile(folder + "/" + file).contains(expectation.section(':', 1).toUtf8()) != absent,
               expectation);
    }
    return failures;
}
} // namespace PageScript
