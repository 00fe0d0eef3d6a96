/*
 * Drives clock-tree pages from compact scripts and checks the result. Run turns a
 * semicolon-separated step list into clicks, typing and combo changes on the widgets that
 * PageWidgets holds. Failures reads a check list against shown text, widget state or model values,
 * and ShownAgainstModel cross-checks the values the page shows against its KV58ConfigCLK model.
 * Snapshot reduces a page to comparable strings. The Verify helpers build fresh pages with
 * MakePage, run steps and assert with QTest, while Save, SaveAfterSteps, OpenChangedDefaultDesign
 * and GenerateCodeFailures queue file and message-box answers in ScriptedDialogs before calling
 * the page's own save, open and code generation.
 */
#include "PageScript.h"

#include "KV58Series.h"
#include "KV58SeriesTraits.h"
#include "kv58resources.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <functional>

namespace PageScript
{
namespace
{
// The background of an entry whose text waits for Enter.
const char* const kPendingBackground = "rgb(255, 255, 225)";

// A widget named by its object name ("m_pllms_lineEdit"); null for a short name or none such.
template <class T> T* Named(const PageWidgets& w, const QString& name)
{
    // Short keys never reach findChild, so a key like "apb1" cannot match a widget's object name
    // by accident; the callers look those keys up in their own maps instead.
    return name.startsWith("m_") ? w.page->findChild<T*>(name) : nullptr;
}

QComboBox* Combo(const PageWidgets& w, const QString& name)
{
    // An object name is tried first. Otherwise the short key selects a PageWidgets field, and an
    // unknown key, or a field the page lacks, yields null.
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
        {"mode", w.pllMode},
        {"fr", w.pllFr},
        {"apb3", w.apb3Div},
    };
    return combos.value(name);
}

QRadioButton* Radio(const PageWidgets& w, const QString& name)
{
    // Works like Combo: an object name first, then a short key, with null for an unknown key or a
    // radio the page lacks.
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
    // The kinds are tried in order: line edits, labels, combo boxes, radios. The first kind that
    // finds a widget wins. Short keys differ by kind: "apb1clk" is the APB1 entry, while "apb1" is
    // its divider list.
    const QMap<QString, QLineEdit*> entries = {
        {"hext", w.hext},       {"sclk", w.sclk},       {"rtcclk", w.rtc},      {"i2s", w.i2s},
        {"systick", w.systick}, {"sdio", w.sdio},       {"dma", w.dma},         {"ahb5", w.ahb5},
        {"apb1clk", w.apb1},    {"apb1tmr", w.apb1tmr}, {"adcclk", w.adc},      {"apb2clk", w.apb2},
        {"apb2tmr", w.apb2tmr}, {"apb1mul", w.apb1mul}, {"apb2mul", w.apb2mul}, {"emac", w.emac},
        {"ms", w.pllMs},        {"ns", w.pllNs},        {"apb3clk", w.apb3},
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
        // A radio's "text" is its checked state, so checks like "sclkpll=checked" work like text
        // checks.
        text = radio->isChecked() ? "checked" : "unchecked";
        return true;
    }
    return false;
}

QString ModelValue(const PageWidgets& w, const QString& name)
{
    // Keys end with '#' so that Failures can tell model checks from widget checks. Clock values
    // use three decimals, so a clock of 48 reads "48.000".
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
        {"fp#", [&] { return QString::number(w.model->Get_PLL_FP()); }},
        {"fu#", [&] { return QString::number(w.model->Get_PLL_FU()); }},
        {"usbclk#", [&] { return QString::number(w.model->Get_USBCLKValue(), 'f', 3); }},
        {"pin#", [&] { return QString::number(w.model->Get_CLKOUT_PinSelect()); }},
        {"rtcdiv#", [&] { return QString::number(w.model->Get_RTC_DIV()); }},
        {"fr#", [&] { return QString::number(w.model->Get_PLL_FR()); }},
        {"clkout1#", [&] { return QString::number(w.model->Get_CLKOUT1()); }},
        {"clkout2#", [&] { return QString::number(w.model->Get_CLKOUT2()); }},
        {"mode#", [&] { return QString::number(w.model->Get_ConfigMode()); }},
        {"pllrc#", [&] { return QString::number(w.model->Get_PLLRC()); }},
        {"sclksel#", [&] { return QString::number(w.model->Get_SYSCLKSelect()); }},
        {"pll#", [&] { return QString::number(w.model->Get_PLLCLKValue(), 'f', 3); }},
        {"apb3div#", [&] { return QString::number(w.model->Get_APB3DIV()); }},
        {"can#", [&] { return QString::number(w.model->Get_can1_Clock_Source()); }},
        {"canswitch#", [&] { return QString::number(w.model->Get_CAN1_Switch()); }},
        {"hextinuse#", [&] { return QString(w.model->hext_isEnable() ? "yes" : "no"); }},
    };
    // An unknown key yields a marker text that names it, so the check fails with that name in the
    // message.
    return values.contains(name) ? values.value(name)() : QString("<no model value %1>").arg(name);
}

QString ColourName(const QColor& colour)
{
    const QMap<QRgb, QString> names = {{QColor(Qt::red).rgb(), "red"},
                                       {QColor(Qt::darkGreen).rgb(), "green"},
                                       {QColor(Qt::gray).rgb(), "gray"},
                                       {QColor(Qt::black).rgb(), "black"}};
    // Colours not in the map fall back to QColor::name(), as "#rrggbb", so a failure still says
    // which colour was shown.
    return names.value(colour.rgb(), colour.name());
}

QColor TextColour(QWidget* widget)
{
    // Labels draw their text in the WindowText role and entries in the Text role, so each kind is
    // read from the role it paints with.
    if (qobject_cast<QLabel*>(widget))
        return widget->palette().color(QPalette::WindowText);
    return widget->palette().color(QPalette::Text);
}

QStringList Tokens(const QString& list)
{
    QStringList tokens;
    // Empty tokens are dropped, and leading spaces are stripped so steps may be written "a:1;
    // b:2". Trailing spaces stay part of the token.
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
    // Numbers are compared by value rather than by format: "48" and "48.000" both become
    // "48.000000". Any other text stays as it is.
    const double value = text.toDouble(&isNumber);
    return isNumber ? QString::number(value, 'f', 6) : text;
}

// Whether an entry of the page has a text that waits for Enter.
bool EntryWaits(QWidget* page)
{
    // A single waiting entry is enough; ShownAgainstModel then treats the derived results as
    // stale.
    for (const QLineEdit* entry : page->findChildren<QLineEdit*>()) {
        if (entry->styleSheet().contains(kPendingBackground))
            return true;
    }
    return false;
}

// The clock box of a switched-off peripheral and its unit keep the text they
// showed before: what they show is the page's history, not its design.
bool KeepsAnEarlierText(QWidget* page, QWidget* widget)
{
    // "m_tousart1_lineEdit" captures "usart1" and looks for "m_usart1switch_ComboBox". Index 0 of
    // that combo means off. A box without such a switch is never left out.
    static const QRegularExpression peripheralBox("^m_to(\\w+)_(lineEdit|Label)$");
    const QRegularExpressionMatch match = peripheralBox.match(widget->objectName());
    if (!match.hasMatch())
        return false;
    const auto* onOff = page->findChild<QComboBox*>("m_" + match.captured(1) + "switch_ComboBox");
    return onOff && onOff->currentIndex() == 0;
}

// The enabled widgets of a kind on `page`, and only those shown unless `hiddenToo`.
template <class T> QList<T*> Enabled(QWidget* page, bool hiddenToo)
{
    QList<T*> enabled;
    for (T* widget : page->findChildren<T*>()) {
        // isVisibleTo(window()) judges visibility relative to the top-level window, so widgets
        // count even when that window was never shown. With hiddenToo, the visibility test is
        // dropped.
        if (widget->isEnabled() && (hiddenToo || widget->isVisibleTo(widget->window())))
            enabled.append(widget);
    }
    return enabled;
}

// An entry a user can type into: enabled, shown and not read-only.
bool Editable(const QLineEdit* entry)
{
    // Random typing goes only into entries a user could reach. A null entry, from a field the page
    // lacks, is not editable.
    return entry && entry->isEnabled() && entry->isVisibleTo(entry->window()) && !entry->isReadOnly();
}
} // namespace

bool ShownOnPage(QWidget* widget, QWidget* page)
{
    // The walk stops at the page, so the page's own hidden state is ignored. Any explicitly hidden
    // widget on the way, the widget itself included, makes it not shown.
    for (QWidget* w = widget; w && w != page; w = w->parentWidget()) {
        if (w->isHidden())
            return false;
    }
    return true;
}

QString RandomEdit(const PageWidgets& w, QRandomGenerator& random, const RandomEdits& edits)
{
    // The kind picks a band: with kinds 10, resetBelow 1, comboBelow 5 and radioBelow 7, kind 0
    // resets, 1 to 4 set a combo, 5 and 6 click a radio, and 7 to 9 fall to the typing bands.
    const int kind = random.bounded(edits.kinds);
    if (kind < edits.resetBelow) {
        w.page->InitAllControl();
        return "Config Reset";
    }
    if (kind < edits.comboBelow) {
        const QList<QComboBox*> combos = Enabled<QComboBox>(w.page, edits.hiddenToo);
        // Both the widget and its index come from the same generator, so a seeded generator
        // replays the same edits on the same page.
        QComboBox* combo = combos.at(random.bounded(combos.size()));
        const int index = random.bounded(combo->count());
        combo->setCurrentIndex(index);
        return QString("%1:%2").arg(combo->objectName()).arg(index);
    }
    if (kind < edits.radioBelow) {
        const QList<QRadioButton*> radios = Enabled<QRadioButton>(w.page, edits.hiddenToo);
        QRadioButton* radio = radios.at(random.bounded(radios.size()));
        radio->click();
        return "click " + radio->objectName();
    }
    // Drawn before the typing bands are searched. With enterOrNot, one draw in four leaves the
    // text waiting for Enter; without it, Enter always follows.
    const bool enter = !edits.enterOrNot || random.bounded(4) != 0;
    for (const RandomTyping& typing : edits.typing) {
        // typing.entry is a pointer to a PageWidgets member, so one RandomTyping list serves pages
        // of every series.
        QLineEdit* entry = w.*typing.entry;
        // A band whose entry is missing, greyed, hidden or read-only is passed over. When no band
        // takes the kind, the edit is "nothing".
        if (kind < typing.from || kind >= typing.below || !Editable(entry))
            continue;
        const QString text = typing.texts.at(random.bounded(typing.texts.size()));
        Type(entry, text);
        if (enter)
            Enter(entry);
        // The log uses Run's step syntax with object names (":" for Enter, "~" for pending), as do
        // the combo and radio logs, so a failing sequence can be fed back to Run.
        return entry->objectName() + (enter ? ":" : "~") + text;
    }
    return "nothing";
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that can't be opened reads as empty, which callers report as "was not written".
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // QVERIFY and QCOMPARE return from WriteFile on failure and mark the current test failed.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
}

QByteArray WithChanges(QByteArray design, const QString& changes)
{
    for (const QString& change : changes.split(';', Qt::SkipEmptyParts)) {
        const QString name = change.section('=', 0, 0).trimmed();
        const QString text = change.section('=', 1);
        // Matches a whole element line without nested tags, together with the newline and indent
        // before it, so the replacement keeps the file's layout. A name that is absent leaves the
        // design unchanged.
        const QRegularExpression element("\n *<" + name + ">[^<]*</" + name + ">");
        QString content = QString::fromUtf8(design);
        // A text of "-" deletes the element. Otherwise "hext=12" rewrites it as "\n
        // <hext>12</hext>". section('=', 1) keeps any further '=' in the text.
        content.replace(element, text == "-" ? QString() : "\n    <" + name + ">" + text + "</" + name + ">");
        design = content.toUtf8();
    }
    return design;
}

QByteArray SaveAfterSteps(KV58MCUSERIALS series, const QString& steps, const QString& answer,
                          ScriptedDialogs& dialogs, const QString& path)
{
    const ProbedPage probed = MakePage(series);
    // The steps run before the boxes are cleared, so `messages` then holds only the boxes shown
    // while saving.
    Run(probed.w, steps);
    dialogs.messages.clear();
    if (!answer.isEmpty())
        dialogs.messageAnswers.enqueue(answer == "yes" ? QMessageBox::Yes : QMessageBox::Cancel);
    return Save(probed.page, series, dialogs, path);
}

ProbedPage OpenChangedDefaultDesign(KV58MCUSERIALS series, const QString& changes, ScriptedDialogs& dialogs,
                                    const QString& folder)
{
    // Saving a fresh page gives a design with every element in the page's own format. The
    // temporary page is destroyed once the save finishes.
    const QByteArray design = Save(MakePage(series).page, series, dialogs, folder + "/base.QCFG");
    const QString path = folder + "/changed.QCFG";
    WriteFile(path, WithChanges(design, changes));
    ProbedPage opened = MakePage(series);
    // Cleared after both saves, so only boxes shown while opening the changed file remain.
    dialogs.messages.clear();
    opened.page->OpenFromFile(path);
    return opened;
}

QStringList CodeFailures(const QString& folder, const QStringList& expected)
{
    QStringList failures;
    for (const QString& expectation : expected) {
        // Each expectation is "file:text" or "!file:text"; a leading '!' requires the text to be
        // absent.
        const bool absent = expectation.startsWith('!');
        const QString file = expectation.section(':', 0, 0).mid(absent ? 1 : 0);
        const QByteArray content = ReadFile(folder + "/" + file);
        if (content.isEmpty())
            failures.append(file + " was not written");
        else if (content.contains(expectation.section(':', 1).toUtf8()) == absent)
            failures.append(expectation);
    }
    return failures;
}

QStringList StoredDifferences(const PageWidgets& w, const QString& expected)
{
    QStringList differences;
    for (const QString& element : expected.split(';')) {
        const QString name = element.section('=', 0, 0);
        // `expected` is "name=text;name=text"; each name is compared with the text the page would
        // store for it.
        if (w.stored(name) != element.section('=', 1))
            differences.append(
                QString("%1: stores '%2', expected '%3'").arg(name, w.stored(name), element.section('=', 1)));
    }
    return differences;
}

QStringList OpenedFailures(const ProbedPage& opened, const YesDialogs& dialogs, const QString& stored,
                           const QString& checks)
{
    QStringList failures = StoredDifferences(opened.w, stored);
    // Any box shown while opening counts as a failure, so the design must open silently.
    for (const QString& text : dialogs.MessageTexts())
        failures.append("box shown: " + text);
    failures += Failures(opened.w, checks);
    failures += ShownAgainstModel(opened.w);
    return failures;
}

QByteArray DesignFile(const QStringList& elements)
{
    QByteArray file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n";
    for (const QString& element : elements)
        file +=
            QString("    <%1>%2</%1>\n").arg(element.section('=', 0, 0), element.section('=', 1)).toUtf8();
    return file + "</Configuration>";
}

QStringList BoxLines(const QList<MessageBoxRequest>& boxes)
{
    QStringList lines;
    for (const MessageBoxRequest& box : boxes)
        lines << box.title + " | " + box.text + " | " + ScriptedDialogs::buttonCaptions(box).join(", ");
    return lines;
}

QByteArray Save(ClockTreePage* page, KV58MCUSERIALS series, ScriptedDialogs& dialogs, const QString& path)
{
    // Queues the file-dialog answer, so the save needs the path for the series name given below.
    dialogs.pathAnswers.enqueue(path);
    page->SaveToFile(KV58SeriesName(series));
    // An unused path answer is dropped so it can't answer a later dialog.
    dialogs.pathAnswers.clear();
    // An empty result means nothing was written, or the file can't be read.
    return ReadFile(path);
}

void VerifySave(KV58MCUSERIALS series, const QString& steps, const QString& answer,
                const QStringList& messages, bool saved, const QString& path)
{
    YesDialogs dialogs;
    // A save counts as done exactly when the file has content.
    QCOMPARE(!SaveAfterSteps(series, steps, answer, dialogs, path).isEmpty(), saved);
    QCOMPARE(dialogs.MessageTexts(), messages);
    // Exactly one file dialog when the save went through; none when a box cancelled it first.
    QCOMPARE(dialogs.dialogCaptions.size(), saved ? 1 : 0);
    // Errors must be titled "Error" with only Ok, and warnings "Warning" with Yes and Cancel.
    for (const MessageBoxRequest& box : dialogs.messages) {
        if (box.icon == QMessageBox::Critical) {
            QCOMPARE(box.title, QString("Error"));
            QCOMPARE(ScriptedDialogs::buttonCaptions(box), QStringList{"Ok"});
        }
        if (box.icon == QMessageBox::Warning) {
            QCOMPARE(box.title, QString("Warning"));
            QCOMPARE(ScriptedDialogs::buttonCaptions(box), (QStringList{"Yes", "Cancel"}));
        }
    }
}

void VerifyEdit(KV58MCUSERIALS series, const QString& steps, const QString& checks,
                const QStringList& messages)
{
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    Run(probed.w, steps);
    // A QVERIFY2 inside Run returns only from Run, so the test stops here instead of checking a
    // half-edited page.
    if (QTest::currentTestFailed())
        return;
    const QStringList failures = Failures(probed.w, checks);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QCOMPARE(dialogs.MessageTexts(), messages);
    const QStringList differences = ShownAgainstModel(probed.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

void VerifyReset(KV58MCUSERIALS series, const QString& steps, const QString& rtcClock,
                 const ResetChecks& more)
{
    YesDialogs dialogs;
    const ProbedPage fresh = MakePage(series);
    const ProbedPage edited = MakePage(series);
    Run(edited.w, steps);
    // The steps must change something visible, or the reset would prove nothing.
    QVERIFY(Snapshot(edited.page) != Snapshot(fresh.page));
    dialogs.messages.clear();
    edited.page->InitAllControl();
    // The RTC box is checked against the given text and left out of the snapshot comparison below.
    QCOMPARE(edited.w.rtc->text(), rtcClock);
    QCOMPARE(Snapshot(edited.page, edited.w.rtc), Snapshot(fresh.page, fresh.w.rtc));
    QCOMPARE(edited.page->DesignElements(), fresh.page->DesignElements());
    // `more` gets both pages' widgets and the texts of the boxes shown during the reset.
    if (more)
        more(edited.w, fresh.w, dialogs.MessageTexts());
}

void InitPageTests()
{
    kv58InitResources();
    // qInstallMessageHandler(nullptr) puts back the default handler and returns the one before it.
    // Keeping it in a static lets the captureless lambda below call it, since that lambda must
    // convert to a plain function pointer.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // Only messages containing "propagateSizeHints" are dropped; every other message reaches
        // the handler that was installed before.
        if (!message.contains("propagateSizeHints"))
            previous(type, context, message);
    });
}

void Type(QLineEdit* entry, const QString& text)
{
    // Clearing with Select All and Delete, then typing one key at a time, drives the entry through
    // the same key events a user would send.
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_Delete);
    QTest::keyClicks(entry, text);
}

void Enter(QLineEdit* entry)
{
    // Kept apart from Type so a step can leave text waiting for Enter.
    QTest::keyClick(entry, Qt::Key_Return);
}

void Run(const PageWidgets& w, const QString& steps)
{
    for (const QString& step : Tokens(steps)) {
        // A step is "click key", "name:value" (type, then Enter), "name~value" (type only),
        // "out:N" (click clock-output source N) or "key:index" (set a combo).
        const int colon = step.indexOf(QRegExp("[:~]"));
        const QString name = colon < 0 ? step : step.left(colon);
        const QString value = colon < 0 ? QString() : step.mid(colon + 1);
        // Tested first, so a "click ..." step is never taken for an entry or a combo.
        if (step.startsWith("click ")) {
            QRadioButton* radio = Radio(w, step.mid(6));
            QVERIFY2(radio, qPrintable("no radio button " + step));
            radio->click();
        } else if (QLineEdit* entry = name == "sclk"   ? w.sclk
                                      : name == "hext" ? w.hext
                                      : name == "ms"   ? w.pllMs
                                      : name == "ns"   ? w.pllNs
                                                       : Named<QLineEdit>(w, name)) {
            Type(entry, value);
            // ':' presses Enter; '~' leaves the text pending, which shows as the pending
            // background.
            if (step.at(colon) == ':')
                Enter(entry);
        } else if (name == "out") {
            // N is the source value in clockOut, not the radio's position.
            QVERIFY2(w.clockOut.contains(value.toInt()), qPrintable("no clock-output source " + step));
            w.clockOut.value(value.toInt())->click();
        } else {
            QComboBox* combo = Combo(w, name);
            QVERIFY2(combo, qPrintable("no combo box " + step));
            // The value is an index, not a caption: "ahb:2" selects the third item of the AHB
            // divider list.
            combo->setCurrentIndex(value.toInt());
        }
    }
}

namespace
{
// A check of a widget's state: "name.holds" or "name.fails".
struct StateCheck {
    // `test` answers for the `holds` word; the `fails` word is its negation.
    QString holds, fails;
    std::function<bool(QWidget*)> test;
};

const StateCheck* StateCheckOf(const QString& check)
{
    static const QVector<StateCheck> checks = {
        {".pending", ".applied", [](QWidget* w) { return w->styleSheet().contains(kPendingBackground); }},
        {".hidden", ".shown", [](QWidget* w) { return w->isHidden(); }},
        {".on", ".off", [](QWidget* w) { return w->isEnabled(); }},
    };
    for (const StateCheck& state : checks) {
        // Matched by suffix, so a check like "sclk.pending" is a state check and never a text
        // check.
        if (check.endsWith(state.holds) || check.endsWith(state.fails))
            return &state;
    }
    return nullptr;
}
} // namespace

QStringList Failures(const PageWidgets& w, const QString& checks)
{
    QStringList failures;
    for (const QString& check : Tokens(checks)) {
        if (const StateCheck* state = StateCheckOf(check)) {
            const bool wanted = check.endsWith(state->holds);
            QWidget* widget = nullptr;
            QString text;
            // A missing widget fails too. The message gives the opposite state without its dot, as
            // in "sclk.pending: applied".
            if (!Shown(w, check.left(check.lastIndexOf('.')), widget, text) || state->test(widget) != wanted)
                failures.append(check + ": " + (wanted ? state->fails : state->holds).mid(1));
            continue;
        }
        const int equals = check.indexOf('=');
        const QString name = check.left(equals);
        // A check is "name=text" with an optional "@colour", split at the last '@':
        // "sclk=48.000@red" wants the text "48.000" drawn in red.
        QString expected = check.mid(equals + 1);
        QString colour;
        const int at = expected.lastIndexOf('@');
        if (at >= 0) {
            colour = expected.mid(at + 1);
            expected = expected.left(at);
        }
        // A name ending in '#' reads the model through ModelValue, not a widget; any colour given
        // is ignored.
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
        // Text and colour are reported separately, so one check can add two failures.
        if (text != expected)
            failures.append(QString("%1: shows '%2', expected '%3'").arg(name, text, expected));
        if (!colour.isEmpty() && ColourName(TextColour(widget)) != colour)
            failures.append(
                QString("%1: colour %2, expected %3").arg(name, ColourName(TextColour(widget)), colour));
    }
    return failures;
}

QStringList Snapshot(QWidget* page, QWidget* leftOut)
{
    QStringList shown;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        // Widgets that aren't shown, the left-out widget, and boxes of switched-off peripherals
        // are not compared.
        if (widget == leftOut || !ShownOnPage(widget, page) || KeepsAnEarlierText(page, widget))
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
        // A disabled widget gets a " greyed" suffix, so greying differences show even when values
        // match.
        shown.append(state + (widget->isEnabled() ? "" : " greyed"));
    }
    return shown;
}

namespace
{
// The differences of one shown value from the model's.
void Expect(QStringList& differences, const QString& what, const QString& shown, const QString& held)
{
    // Uses the same message format as the expect lambda in ShownAgainstModel.
    if (shown != held)
        differences.append(QString("%1: page shows %2, model holds %3").arg(what, shown, held));
}

// The number a divider list shows ("  /16" shows 16).
QString DividerShown(const QComboBox* combo)
{
    return combo->currentText().mid(3);
}

// The flexible PLL's entries (while not waiting for Enter), its output dividers and the other
// divider lists of the flexible-PLL pages, where the page has them.
QStringList FlexiblePllAgainstModel(const PageWidgets& w)
{
    const KV58ConfigCLK* m = w.model;
    QStringList differences;
    const QMap<QString, std::function<int()>> dividers = {
        {"m_pllfp_ComboBox", [m] { return m->Get_PLL_FP(); }},
        {"m_pll_fu_ComboBox", [m] { return m->Get_PLL_FU(); }},
        {"m_apb3div_ComboBox", [m] { return m->Get_APB3DIV(); }},
        {"m_hickdiv_ComboBox", [m] { return m->Get_SCLKHICK_DIV(); }},
        {"m_rtcdiv_ComboBox", [m] { return m->Get_RTC_DIV(); }},
        {"m_clockoutdiv1_ComboBox", [m] { return m->Get_CLKOUT_Div1(); }},
        {"m_clockoutdiv2_ComboBox", [m] { return m->Get_CLKOUT_Div2(); }},
        {"m_ahbdiv_ComboBox", [m] { return m->Get_AHBDIV(); }},
    };
    for (auto it = dividers.begin(); it != dividers.end(); ++it) {
        // A page without a given list is skipped, so one table serves every series.
        if (const auto* combo = w.page->findChild<QComboBox*>(it.key()))
            Expect(differences, it.key(), DividerShown(combo), QString::number(it.value()()));
    }
    const QMap<QString, std::function<int()>> entries = {
        {"m_pllms_lineEdit", [m] { return m->Get_PLL_MS(); }},
        {"m_pllns_lineEdit", [m] { return m->Get_PLL_NS(); }},
    };
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const auto* entry = w.page->findChild<QLineEdit*>(it.key());
        // Entries that are greyed or still waiting for Enter are not compared. The first character
        // of the text is skipped and the rest read as a number.
        if (entry && entry->isEnabled() && !entry->styleSheet().contains(kPendingBackground))
            Expect(differences, it.key(), QString::number(entry->text().mid(1).toInt()),
                   QString::number(it.value()()));
    }
    if (const auto* apb3 = w.page->findChild<QLineEdit*>("m_toapb3peripheral_lineEdit"))
        Expect(differences, "apb3", apb3->text(), QString::number(m->Get_APB3CLKValue(), 'f', 3));
    return differences;
}

// Each peripheral clock selector the page has: the source checked and the
// switch are the model's, and, with `resultsCurrent`, where the selector has a
// box with a clock the tests know, it shows the clock of that source while on
// (off, the greyed box keeps its last text).
QStringList PeripheralClocksAgainstModel(const PageWidgets& w, bool resultsCurrent)
{
    const KV58ConfigCLK* m = w.model;
    const bool hickUndivided =
        (m->Get_TO_USB_Switch() == TO_USB_SWITCH_ENABLE && m->Get_HICK_TO_USB() == HICK_TO_USB_ENABLE) ||
        (m->Get_SYSCLKSelect() == SYSCLK_HICK && m->Get_HICK_TO_SCLK() == HICK_TO_SCLK_NODIV) ||
        (m->Get_SYSCLKSelect() == SYSCLK_PLL && m->Get_PLLRC() == PLLRC_HICK);
    // The HICK clock the selectors expect is 48 when any of the three conditions above holds, and
    // 8 otherwise.
    const double hick = hickUndivided ? 48.0 : 8.0;
    struct Selector {
        QString peripheral;
        int source;
        bool on;
        // Per model value, the radio keys that stand for it (a design offers one of them).
        QVector<QStringList> keys;
        QMap<QString, double> clockOf; // the clock behind each radio key, where the tests know it
    };
    // The index is the model's source value. "hick" stands at both 2 and 4, so a checked "hick"
    // radio fits either source.
    const QVector<QStringList> usartKeys = {{"pclk"}, {"sclk"}, {"hick48", "hick"}, {"lext"}, {"hick"}};
    const auto usart = [&](const QString& name, int source, bool on, double pclk) {
        return Selector{name,
                        source,
                        on,
                        usartKeys,
                        {{"pclk", pclk},
                         {"sclk", m->Get_SYSCLKValue()},
                         {"hick", hick},
                         {"lext", m->Get_Lext_Input_Value()}}};
    };
    // Shared by the three numbered CAN selectors, which have no known clocks, so only their switch
    // and source are compared.
    const QVector<QStringList> can = {{"hext"}, {"pllu"}, {"pclk"}};
    const QVector<Selector> selectors = {
        usart("usart1", m->Get_usart1_Clock_Source(), m->Get_USART1_Switch(), m->Get_APB2CLKValue()),
        usart("usart2", m->Get_usart2_Clock_Source(), m->Get_USART2_Switch(), m->Get_APB1CLKValue()),
        usart("usart3", m->Get_usart3_Clock_Source(), m->Get_USART3_Switch(), m->Get_APB1CLKValue()),
        {"i2c1",
         m->Get_i2c1_Clock_Source(),
         m->Get_I2C1_Switch(),
         {{"pclk"}, {"sclk"}, {"hick48", "hick"}, {"hick"}},
         {{"pclk", m->Get_APB1CLKValue()}, {"sclk", m->Get_SYSCLKValue()}, {"hick", hick}}},
        {"adc",
         m->Get_adc_Clock_Source(),
         m->Get_ToADC_Switch(),
         {{"hclk"}, {"pllclk"}},
         {{"hclk", m->Get_AHBCLKValue()}, {"pllclk", m->Get_PLLCLKValue()}}},
        // CAN from the crystal, from the "pll" input, which carries the PLL clock, or from APB1.
        {"can",
         m->Get_can1_Clock_Source(),
         m->Get_CAN1_Switch(),
         {{"hext"}, {"pll"}, {"pclk"}},
         {{"hext", m->Get_Hext_Input_Value()},
          {"pll", m->Get_PLLCLKValue()},
          {"pclk", m->Get_APB1CLKValue()}}},
        {"can1", m->Get_can1_Clock_Source(), m->Get_CAN1_Switch(), can, {}},
        {"can2", m->Get_can2_Clock_Source(), m->Get_CAN2_Switch(), can, {}},
        {"can3", m->Get_can3_Clock_Source(), m->Get_CAN3_Switch(), can, {}},
        {"i2sf5",
         m->Get_i2sf5_Clock_Source(),
         m->Get_I2SF5_Switch(),
         {{"pclk"}, {"sclk"}, {"hick"}, {"external"}},
         {}},
    };
    QStringList differences;
    for (const Selector& selector : selectors) {
        const QString prefix = "m_" + selector.peripheral;
        const auto* onOff = w.page->findChild<QComboBox*>(prefix + "switch_ComboBox");
        // A page without this peripheral's switch has no selector for it.
        if (!onOff)
            continue;
        Expect(differences, selector.peripheral + " switch", onOff->currentIndex() ? "on" : "off",
               selector.on ? "on" : "off");
        QString checked = "none";
        for (const QStringList& keys : selector.keys) {
            for (const QString& key : keys) {
                const auto* radio =
                    w.page->findChild<QRadioButton*>(prefix + "clocksel_" + key + "_RadioButton");
                // The last checked key in key order wins; "none" remains when nothing is checked.
                if (radio && radio->isChecked())
                    checked = key;
            }
        }
        // A source value outside the key list gives an empty list, so any checked radio is
        // reported.
        const QStringList expected = selector.keys.value(selector.source);
        if (!expected.contains(checked))
            Expect(differences, selector.peripheral + " source", checked, expected.join(" or "));
        const auto* box = w.page->findChild<QLineEdit*>("m_to" + selector.peripheral + "_lineEdit");
        // "hick48" has no entry in clockOf, so its box is never compared.
        if (box && resultsCurrent && selector.on && selector.clockOf.contains(checked))
            Expect(differences, selector.peripheral + " clock", box->text(),
                   QString::number(selector.clockOf.value(checked), 'f', 3));
    }
    return differences;
}

// Source, dividers and pin of each output of a page with two clock outputs.
QStringList ClockOutputsAgainstModel(const PageWidgets& w)
{
    const KV58ConfigCLK* m = w.model;
    QStringList differences;
    struct Output {
        QString name;
        QStringList sources;
        int source, div1, div2, pin;
    };
    const QVector<Output> outputs = {{"m_clockout1",
                                      {"hick", "lext", "hext", "pll"},
                                      m->Get_CLKOUT1(),
                                      m->Get_CLKOUT1_Div1(),
                                      m->Get_CLKOUT1_Div2(),
                                      m->Get_CLKOUT1_PinSelect()},
                                     {"m_clockout2",
                                      {"sclk", "hext", "pll", "usb", "hick", "adcclk", "lick", "lext"},
                                      m->Get_CLKOUT2(),
                                      m->Get_CLKOUT2_Div1(),
                                      m->Get_CLKOUT2_Div2(),
                                      m->Get_CLKOUT2_PinSelect()}};
    for (const Output& output : outputs) {
        QComboBox* pin = Named<QComboBox>(w, output.name + "pin_ComboBox");
        // A page without this output's pin list has no such output.
        if (!pin)
            continue;
        // Stays -1 when no source radio is checked, which never equals a model source.
        int checked = -1;
        for (int i = 0; i < output.sources.size(); ++i) {
            if (Named<QRadioButton>(w, output.name + "_" + output.sources.at(i) + "_RadioButton")
                    ->isChecked())
                checked = i;
        }
        Expect(differences, output.name + " source", QString::number(checked),
               QString::number(output.source));
        Expect(differences, output.name + " pin", QString::number(pin->currentIndex()),
               QString::number(output.pin));
        Expect(differences, output.name + " divider 1",
               Named<QComboBox>(w, output.name + "div1_ComboBox")->currentText().mid(3),
               QString::number(output.div1));
        Expect(differences, output.name + " divider 2",
               Named<QComboBox>(w, output.name + "div2_ComboBox")->currentText().mid(3),
               QString::number(output.div2));
    }
    return differences;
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
    const auto pending = [](QLineEdit* entry) { return entry->styleSheet().contains(kPendingBackground); };
    // While an entry waits, the results worked out from the settings are the last calculation's.
    const bool resultsCurrent = !EntryWaits(w.page);
    if (resultsCurrent)
        expect("system clock", f3(w.sclk->text().toDouble()), f3(m->Get_SYSCLKValue()));
    if (!pending(w.hext))
        expect("crystal", QString::number(w.hext->text().toDouble(), 'f', 5),
               QString::number(m->Get_Hext_Input_Value(), 'f', 5));
    if (has(w.sdio))
        expect("ahb", w.sdio->text(), f3(m->Get_AHBCLKValue()));
    expect("apb1", w.apb1->text(), f3(m->Get_APB1CLKValue()));
    expect("apb2", w.apb2->text(), f3(m->Get_APB2CLKValue()));
    // Without an ADC clock of its own the adc box shows the AHB clock; the box of
    // an ADC clock selector is compared with the selectors.
    const bool adcSelector = w.page->findChild<QComboBox*>("m_adcswitch_ComboBox");
    // A page with an ADC selector has its ADC box compared in PeripheralClocksAgainstModel
    // instead.
    if (has(w.adc) && !adcSelector)
        expect("adc", w.adc->text(), f3(w.adcSwitch ? m->Get_ADCCLK_Value() : m->Get_AHBCLKValue()));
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
        // Keys are walked in ascending order, so the highest checked source wins; with none
        // checked the expected value is CLKOUT_NOCLK.
        int checkedSource = CLKOUT_NOCLK;
        for (auto it = w.clockOut.begin(); it != w.clockOut.end(); ++it) {
            if (it.value()->isChecked())
                checkedSource = it.key();
        }
        expect("clock-out source", QString::number(checkedSource), QString::number(m->Get_CLKOUT()));
    }
    if (has(w.usbClock))
        expect("usb clock", w.usbClock->text(), f3(m->Get_USBCLKValue()) + " MHz");
    if (w.pllClock && w.pllClock->isEnabled() && resultsCurrent)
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
    if (w.usbFromPll)
        expect("usb source", w.usbFromPll->isChecked() ? "0" : "1", QString::number(m->Get_HICK_TO_USB()));
    if (w.hickDiv6)
        expect("hick to sclk", w.hickDiv6->isChecked() ? "0" : "1", QString::number(m->Get_HICK_TO_SCLK()));
    auto* phy = w.page->findChild<QLineEdit*>("m_tousbhsphy_lineEdit");
    if (phy && resultsCurrent)
        expect("usbhs phy", phy->text(), f3(m->Get_Hext_Input_Value()));
    if (w.pllMode)
        expect("pll mode", QString::number(w.pllMode->currentIndex()), QString::number(m->Get_ConfigMode()));
    if (has(w.pllFr))
        expect("fr", divider(w.pllFr), QString::number(m->Get_PLL_FR()));
    if (has(w.pllFr) && has(w.pllRegister) && w.pllRegister->isEnabled() && resultsCurrent) {
        const QVector<int> frCodes = {1, 2, 4, 8, 16, 32};
        // MS fills bits 0 to 5, NS starts at bit 6, and the FR code sits at bit 16; bit 22 marks a
        // HEXT PLL source. MS 2, NS 100, FR 4 and HEXT give 0x00421902. An FR value not in frCodes
        // gives code 0.
        const uint value = uint(m->Get_PLL_MS()) | uint(m->Get_PLL_NS()) << 6 |
                           uint(qMax(0, frCodes.indexOf(m->Get_PLL_FR()))) << 16 |
                           (m->Get_PLLRC() == PLLRC_HEXT ? 1u << 22 : 0u);
        expect("CRM_PLLCFG", w.pllRegister->text(), QString("0x%1").arg(value, 8, 16, QChar('0')));
    }
    differences += FlexiblePllAgainstModel(w);
    differences += PeripheralClocksAgainstModel(w, resultsCurrent);
    differences += ClockOutputsAgainstModel(w);
    return differences;
}

QStringList GenerateCodeFailures(ClockTreePage* page, YesDialogs& dialogs, const QString& folder,
                                 QMessageBox::StandardButton answer, const QStringList& expected)
{
    dialogs.messages.clear();
    dialogs.dialogCaptions.clear();
    dialogs.openedUrls.clear();
    // One folder answer and one box answer are queued, after the earlier records are cleared, so
    // the checks below see only this run.
    dialogs.pathAnswers.enqueue(folder);
    dialogs.messageAnswers.enqueue(answer);
    // Runs as if the user pressed the button, which brings up the folder dialog and the finish box
    // checked below.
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
    // Exactly one box, titled "Information", listing the four files in order, with the buttons "
    // Open Folder  " and "OK".
    expect(dialogs.messages.size() == 1 && dialogs.messages.first().title == "Information" &&
               dialogs.messages.first().text == listed &&
               ScriptedDialogs::buttonCaptions(dialogs.messages.first()) ==
                   QStringList{" Open Folder  ", "OK"},
           "boxes shown: " + dialogs.MessageTexts().join(" | "));
    expect(!dialogs.messages.isEmpty() && dialogs.messages.first().defaultButton == QMessageBox::Ok &&
               dialogs.messages.first().escapeButton == QMessageBox::Ok,
           "Enter and Escape close the finished box with OK");
    const QList<QUrl> opened =
        answer == QMessageBox::Open ? QList<QUrl>{QUrl::fromLocalFile(folder)} : QList<QUrl>();
    expect(dialogs.openedUrls == opened, "the folder opened or not as answered");
    for (const QString& file : files)
        expect(!ReadFile(folder + "/" + file).isEmpty(), file + " was not written");
    // After the four standard files, each expectation is checked as in CodeFailures.
    failures += CodeFailures(folder, expected);
    return failures;
}
} // namespace PageScript
