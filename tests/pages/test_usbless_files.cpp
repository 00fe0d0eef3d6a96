// Design files and code generation of the pages of the dual-mode PLL without
// USB: the file of a new design, the checks and the warning before a save,
// the reading of a file with the fallbacks for values outside their settings,
// and the four code files with the boxes around them.
#include "KV58Series.h"
#include "KV58SeriesTraits.h"
#include "PageScript.h"
#include "PageTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// Registers the series enum with Qt's meta-type system so it can be a QTest data column and be
// read back with QFETCH; without it `addColumn<KV58MCUSERIALS>` does not compile.
Q_DECLARE_METATYPE(KV58MCUSERIALS)

namespace
{
using PageScript::ReadFile;
using PageScript::Save;
using PageScript::WithChanges;
using PageScript::WriteFile;

using Elements = QVector<QPair<QByteArray, QByteArray>>;

// The setting elements of a new KV58F745 design, in file order.
Elements F745Elements()
{
    // The order matters as much as the values: `DesignFile` writes the elements in this order, and
    // `defaultFile` compares whole saved files byte for byte, so an element out of place fails
    // even when its text is right.
    return {{"lextbypass", "0"}, {"rtcsel", "0"},     {"rtcswitch", "0"}, {"hext", "8.000000"},
            {"hextbypass", "0"}, {"pllhextdiv", "0"}, {"pllrcs", "0"},    {"pllmode", "0"},
            {"pllmult", "15"},   {"pllms", "1"},      {"pllns", "120"},   {"pllfr", "8"},
            {"sclkselect", "1"}, {"ahbdiv", "1"},     {"apb1div", "1"},   {"apb2div", "1"},
            {"hicktosclk", "0"}, {"clkout", "0"},     {"clkoutdiv", "1"}, {"clkoutpinselect", "0"},
            {"adcswitch", "0"},  {"adcdiv", "2"}};
}

// `elements` with the text of `name` changed, or, when there is no such element, with it added
// behind `after` (at the end without one).
Elements With(Elements elements, const QByteArray& name, const QByteArray& text, const QByteArray& after = "")
{
    // A name that is already present keeps its position and only gets the new text, so chained
    // `With` calls on existing names never reorder the file.
    for (auto& element : elements) {
        if (element.first == name) {
            element.second = text;
            return elements;
        }
    }
    // The loop keeps the last match, so a new element goes just behind `after`; if nothing
    // matches, it is appended. Example: `With(F745Elements(), "apb3div", "4", "apb2div")` finds
    // apb2div at index 15 and inserts at 16, ahead of hicktosclk.
    int at = elements.size();
    for (int i = 0; i < elements.size(); ++i) {
        if (elements.at(i).first == after)
            at = i + 1;
    }
    elements.insert(at, {name, text});
    return elements;
}

// Builds the expected saved bytes for a series: an `MCU=` line with the series name, then one
// `name=text` line per element in list order. `PageScript::DesignFile` turns these lines into the
// layout that `Save` returns.
QByteArray DesignFile(KV58MCUSERIALS series, const Elements& elements)
{
    QStringList lines{"MCU=" + KV58SeriesName(series)};
    for (const auto& element : elements)
        lines.append(QString::fromUtf8(element.first + "=" + element.second));
    return PageScript::DesignFile(lines);
}

// The prefix of the generated file names. The generateCode rows show that 748 and 763 share one
// prefix, so both write `kv58f748_763_*` files.
QString TemplatePrefix(KV58MCUSERIALS series)
{
    return QString::fromLatin1(KV58Traits(series).templatePrefix);
}
} // namespace

class TestUsbLessFiles : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any test function, to set up what the page tests need.
    void initTestCase() { PageScript::InitPageTests(); }
    // Runs before every test function. The one temporary directory is created with the test object
    // and is shared by all tests and rows.
    void init() { QVERIFY(m_dir.isValid()); }

    void defaultFile_data();
    void defaultFile();
    void saveChecks_data();
    void saveChecks();
    void saveAppliesPendingEntries();
    void openFallbacks_data();
    void openFallbacks();
    void openUnreadableFile_data();
    void openUnreadableFile();
    void generateCode_data();
    void generateCode();
    void generateCodeStopsOnChecks();
    void generateCodeChecksTheApb3Clock_data();
    void generateCodeChecksTheApb3Clock();
    void chineseBoxes_data();
    void chineseBoxes();

private:
    // A new page of `series` that has opened the default design with `changes`; the boxes it showed in
    // `dialogs`.
    ProbedPage OpenChangedDefaultDesign(KV58MCUSERIALS series, const QString& changes, YesDialogs& dialogs);

    // QTemporaryDir removes itself and everything written into it when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

// Saves a fresh default design of the series first, so the changes edit a real file in that
// series' layout. The result is then opened on a second, new page, so no state from the saving
// page can stand in for values that were read.
ProbedPage TestUsbLessFiles::OpenChangedDefaultDesign(KV58MCUSERIALS series, const QString& changes,
                                                      YesDialogs& dialogs)
{
    // `Save` returns the bytes written; these are the untouched default design.
    const QByteArray design = Save(MakePage(series).page, series, dialogs, m_dir.filePath("base.QCFG"));
    const QString path = m_dir.filePath("changed.QCFG");
    // `changes` is a `name=text;...` list, as in the openFallbacks rows, applied over the saved
    // default.
    WriteFile(path, WithChanges(design, changes));
    ProbedPage opened = MakePage(series);
    // Drops the box shown by the first save, so the caller sees only the boxes raised while
    // opening.
    dialogs.messages.clear();
    opened.page->OpenFromFile(path);
    return opened;
}

// Each row pairs a series with the exact file that an untouched page of that series must save,
// built by editing the 745 list.
void TestUsbLessFiles::defaultFile_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("KV58F745") << KV58F745 << DesignFile(KV58F745, F745Elements());
    // The 608 default differs from the 745 one in multiplier 10 and NS 80. Six USART/I2C elements,
    // all 0, are added at the end because they have no `after`.
    Elements l608 = With(With(F745Elements(), "pllmult", "10"), "pllns", "80");
    for (const char* element :
         {"usart1clocksel", "usart2clocksel", "i2c1clocksel", "usart1switch", "usart2switch", "i2c1switch"})
        l608 = With(l608, element, "0");
    QTest::newRow("KV58L608") << KV58L608 << DesignFile(KV58L608, l608);
    // The 748 default takes multiplier 25, NS 75 and FR 4, and adds apb3div 4 right behind
    // apb2div. It sets adcdiv to 6 and appends the two CAN elements.
    Elements f748 = With(With(With(F745Elements(), "pllmult", "25"), "pllns", "75"), "pllfr", "4");
    f748 = With(With(With(With(f748, "apb3div", "4", "apb2div"), "adcdiv", "6"), "canclocksel", "0"),
                "canswitch", "0");
    QTest::newRow("KV58F748") << KV58F748 << DesignFile(KV58F748, f748);
    // The 763 file holds the same elements as the 748 one; only the MCU line differs.
    QTest::newRow("KV58F763") << KV58F763 << DesignFile(KV58F763, f748);
}

// An untouched page must save exactly the expected bytes. It must show only the saved box and
// propose `<series name>_Clock` in the save dialog.
void TestUsbLessFiles::defaultFile()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QByteArray, expected);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    QCOMPARE(Save(probed.page, series, dialogs, m_dir.filePath("default.QCFG")), expected);
    QCOMPARE(dialogs.MessageTexts(), QStringList{kSaved});
    QCOMPARE(dialogs.proposedPaths, QStringList{KV58SeriesName(series) + "_Clock"});
}

// `steps` drives the page through PageScript. `answer` is the reply to a Yes/Cancel box, or empty
// when none is expected. `messages` lists the box texts in order, and `saved` says whether a file
// was written.
void TestUsbLessFiles::saveChecks_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("saved");

    // The system-clock limit is inclusive: exactly 120 MHz saves, and the next row, above it, is
    // refused.
    QTest::newRow("745 system clock of exactly 120 MHz") << KV58F745 << "sclk:120"
                                                         << "" << QStringList{kSaved} << true;
    QTest::newRow("745 system clock above 120 MHz")
        << KV58F745 << "mult:15"
        << "" << QStringList{"Can not support sclk greater than 120MHz"} << false;
    QTest::newRow("608 system clock above 80 MHz")
        << KV58L608 << "mult:9"
        << "" << QStringList{"Can not support sclk greater than 80MHz"} << false;
    QTest::newRow("745 PLL above 120 MHz in use for the clock output")
        << KV58F745 << "click sclkhick; pin:1; out:8; mult:15"
        << "" << QStringList{"Can not support pll clock greater than 120MHz"} << false;
    // This row and the next bracket the 16 MHz lower bound of the multiplier output with a 4 MHz
    // crystal. 16 MHz itself passes.
    QTest::newRow("745 multiplier output below 16 MHz")
        << KV58F745 << "hext:4; mult:1"
        << "" << QStringList{"Can not support pll clock less than 16MHz"} << false;
    QTest::newRow("745 multiplier output of 16 MHz") << KV58F745 << "hext:4; mult:2"
                                                     << "" << QStringList{kSaved} << true;
    // The 16 MHz lower bound is not applied to the flexible output, nor, in the next row, to a PLL
    // that no clock uses.
    QTest::newRow("745 flexible output below 16 MHz") << KV58F745 << "mode:1; sclk:12"
                                                      << "" << QStringList{kSaved} << true;
    QTest::newRow("745 PLL below 16 MHz not in use") << KV58F745 << "hext:4; mult:1; click sclkhick"
                                                     << "" << QStringList{kSaved} << true;
    // The ADC warning is a question: Yes lets the save go on to the saved box, while Cancel, in
    // the 608 row, stops it with nothing written.
    QTest::newRow("745 ADC warning passed") << KV58F745 << "adc:1"
                                            << "yes" << QStringList{kAdcWarning, kSaved} << true;
    QTest::newRow("608 ADC warning cancelled") << KV58L608 << "adc:1"
                                               << "cancel" << QStringList{kAdcWarning} << false;
    // The ADC check works on the rounded clock, so a value that rounds to 28 MHz passes without
    // the warning.
    QTest::newRow("745 ADC of 28 MHz after rounding") << KV58F745 << "hext:4.48; mult:23; adc:1; adcdiv:1"
                                                      << "" << QStringList{kSaved} << true;
    // `~` types a value without confirming it, as saveAppliesPendingEntries describes. An
    // out-of-range pending entry still stops the save with an input error.
    QTest::newRow("745 typed crystal out of range") << KV58F745 << "hext~30"
                                                    << "" << QStringList{"hext input error!"} << false;
    QTest::newRow("745 typed system clock out of range") << KV58F745 << "sclk~121"
                                                         << "" << QStringList{"sclk input error!"} << false;
    QTest::newRow("748 system clock above 200 MHz")
        << KV58F748 << "mult:24"
        << "" << QStringList{"Can not support sclk greater than 200MHz"} << false;
    // On the 763, an APB3 above 90 MHz does not stop a save. The generateCodeChecksTheApb3Clock
    // rows show the same step stopping code generation.
    QTest::newRow("763 APB3 above 90 MHz saves") << KV58F763 << "apb3:1"
                                                 << "" << QStringList{kSaved} << true;
}

void TestUsbLessFiles::saveChecks()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, saved);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    PageScript::Run(probed.w, steps);
    // Boxes raised while the steps ran are dropped, so only the save's boxes are compared.
    dialogs.messages.clear();
    // An answer is queued only for rows that expect a question: Yes for "yes", Cancel for anything
    // else.
    if (!answer.isEmpty())
        dialogs.messageAnswers.enqueue(answer == "yes" ? QMessageBox::Yes : QMessageBox::Cancel);
    // The file is named after the data tag, so each row writes its own file.
    const QString path = m_dir.filePath(QTest::currentDataTag() + QString(".QCFG"));
    // `Save` returns empty bytes when no file was written, which is how a refused save is told
    // apart.
    QCOMPARE(!Save(probed.page, series, dialogs, path).isEmpty(), saved);
    QCOMPARE(dialogs.MessageTexts(), messages);
    // The file dialog appears only when every check passed, so a refused save must not have asked
    // for a path.
    QCOMPARE(dialogs.dialogCaptions.size(), saved ? 1 : 0);
    // Error boxes must be Critical with the title "Error" and a single Ok button. Warning boxes
    // must offer Yes and Cancel.
    for (const MessageBoxRequest& box : dialogs.messages) {
        if (box.icon == QMessageBox::Critical) {
            QCOMPARE(box.title, QString("Error"));
            QCOMPARE(ScriptedDialogs::buttonCaptions(box), QStringList{"Ok"});
        }
        if (box.icon == QMessageBox::Warning)
            QCOMPARE(ScriptedDialogs::buttonCaptions(box), (QStringList{"Yes", "Cancel"}));
    }
}

// Entries typed without Enter count for a save: the wanted clock is searched,
// and MS and NS typed in flexible mode are checked and taken.
void TestUsbLessFiles::saveAppliesPendingEntries()
{
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F745);
    // 96 is typed but not confirmed; the save itself must search for it.
    PageScript::Run(probed.w, "sclk~96");
    QByteArray saved = Save(probed.page, KV58F745, dialogs, m_dir.filePath("pending.QCFG"));
    // With the default 8 MHz crystal in normal mode, the search finds multiplier 12, since 8 × 12
    // = 96.
    QVERIFY2(saved.contains("<pllmult>12</pllmult>"), saved);
    // Switches to flexible mode and leaves MS 2 and NS 200 unconfirmed for the second save to
    // take.
    PageScript::Run(probed.w, "mode:1; ms~2; ns~200");
    saved = Save(probed.page, KV58F745, dialogs, m_dir.filePath("pending.QCFG"));
    QVERIFY2(saved.contains("<pllms>2</pllms>") && saved.contains("<pllns>200</pllns>"), saved);
    // The page must show what was taken: 8 MHz / 2 × 200 / FR 8 = 100 MHz.
    const QStringList failures = PageScript::Failures(probed.w, "sclk=100.000; ms=/2; ns=*200");
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    // Every shown value must match the page's model, so the save did not update one without the
    // other.
    const QStringList differences = PageScript::ShownAgainstModel(probed.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

// `changes` edits the saved default. `expected` lists the element values the opened page must
// store, and `checks` lists what it must show; an empty `checks` only tests the stored values.
void TestUsbLessFiles::openFallbacks_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("checks");

    // A multiplier out of range or not a number falls back to 2, which shows 8 MHz × 2 = 16 MHz.
    for (const char* text : {"1", "65", "-"})
        QTest::addRow("multiplier '%s'", text) << KV58F745 << QString("pllmult=") + text << "pllmult=2"
                                               << "mult=  * 2; sclk=16.000";
    // A valid multiplier with system-clock source 2 is kept as read, and the shown clock comes
    // from that source (8.000), not from 8 × 20.
    QTest::newRow("multiplier 20 not searched again") << KV58F745 << "pllmult=20;sclkselect=2"
                                                      << "pllmult=20;sclkselect=2"
                                                      << "mult=  * 20; sclk=8.000";
    // MS 0 and 16 both fall back to 1.
    for (const char* text : {"0", "16"})
        QTest::addRow("MS %s", text) << KV58F745 << QString("pllmode=1;pllms=") + text << "pllms=1"
                                     << "ms=/1";
    // The stored MS drops the leading zero while the field keeps the text as read. The clock is 12
    // / 5 × 250 / 8 = 75 MHz.
    QTest::newRow("MS with a leading zero") << KV58F745 << "hext=12;pllmode=1;pllms=05;pllns=250;pllfr=8"
                                            << "pllms=5"
                                            << "ms=/05; ns=*250; sclk=75.000";
    // NS below and above its range both fall back to 31; neither is moved to the nearer bound.
    for (const char* text : {"30", "501"})
        QTest::addRow("NS %s", text) << KV58F745 << QString("pllns=") + text << "pllns=31"
                                     << "ns=*31";
    // An FR value of 3 falls back to 1.
    QTest::newRow("FR 3") << KV58F745 << "pllfr=3"
                          << "pllfr=1"
                          << "fr=  /1";
    // A consistent flexible design is kept whole: 8 / 2 × 150 / 8 = 75 MHz.
    QTest::newRow("flexible design keeps its parameters")
        << KV58F745 << "pllmode=1;pllms=2;pllns=150;pllfr=8"
        << "pllmode=1;pllms=2;pllns=150;pllfr=8"
        << "ms=/2; ns=*150; fr=  /8; sclk=75.000; m_pllCFG_Value_lineEdit=0x00432582";
    // Flexible designs read with the system clock from the PLL: no search replaces what the file holds,
    // neither one for the clock the page showed before nor one for the clock read (which takes MS 1).
    QTest::newRow("608 flexible design read with the system clock from the PLL")
        << KV58L608 << "pllmode=1;pllms=4;pllns=250;pllfr=8;sclkselect=1"
        << "pllmode=1;pllms=4;pllns=250;pllfr=8"
        << "ms=/4; ns=*250; fr=  /8; sclk=62.500@green";
    // The halved crystal gives a PLL input of 8 / 2 = 4 MHz, so the clock is 4 / 2 × 300 / 4 = 150
    // MHz.
    QTest::newRow("748 flexible design from the halved crystal")
        << KV58F748 << "pllmode=1;pllhextdiv=1;pllms=2;pllns=300;pllfr=4;sclkselect=1"
        << "pllhextdiv=1;pllms=2;pllns=300;pllfr=4"
        << "pllin#=4.000; ms=/2; ns=*300; fr=  /4; sclk=150.000@green";
    // HICK shows as a 4 MHz PLL input: 4 / 2 × 400 / 4 = 200 MHz.
    QTest::newRow("763 flexible design from HICK")
        << KV58F763 << "pllmode=1;pllrcs=1;pllms=2;pllns=400;pllfr=4;sclkselect=1"
        << "pllrcs=1;pllms=2;pllns=400;pllfr=4"
        << "pllin#=4.000; ms=/2; ns=*400; fr=  /4; sclk=200.000@green";
    QTest::newRow("mode 2") << KV58F745 << "pllmode=2"
                            << "pllmode=0"
                            << "mode=normal";
    // An unknown ERTC source falls back to 0 while the switch is kept on.
    QTest::newRow("ERTC source 5") << KV58F745 << "rtcsel=5;rtcswitch=1"
                                   << "rtcsel=0;rtcswitch=1"
                                   << "rtcclk=40";
    QTest::newRow("ERTC from the crystal") << KV58F745 << "rtcsel=2;rtcswitch=1;hext=16"
                                           << "rtcsel=2"
                                           << "rtcclk=500.000";
    // With no changes, the default's switch of 0 shows an ERTC clock of 0.
    QTest::newRow("ERTC off shows 0") << KV58F745 << ""
                                      << "rtcswitch=0"
                                      << "rtcclk=0";
    QTest::newRow("system-clock source 3") << KV58F745 << "sclkselect=3"
                                           << "sclkselect=0"
                                           << "sclk=8.000";
    // An unknown pre-divider falls back to 1, halving the crystal to a 4 MHz PLL input.
    QTest::newRow("pre-divider 2") << KV58F745 << "pllhextdiv=2"
                                   << "pllhextdiv=1"
                                   << "pllin#=4.000";
    // An unknown PLL source falls back to 1, which shows the same 4 MHz input as the HICK row.
    QTest::newRow("PLL source 7") << KV58F745 << "pllrcs=7"
                                  << "pllrcs=1"
                                  << "pllin#=4.000";
    QTest::newRow("AHB divider 32") << KV58F745 << "ahbdiv=32"
                                    << "ahbdiv=1"
                                    << "";
    QTest::newRow("clock-out divider 32") << KV58F745 << "clkoutdiv=32"
                                          << "clkoutdiv=1"
                                          << "";
    QTest::newRow("clock output 6") << KV58F745 << "clkout=6;clkoutpinselect=1"
                                    << "clkout=0"
                                    << "";
    // A valid output is kept as read: the default 120 MHz PLL halved shows 60 MHz.
    QTest::newRow("clock output pll/2 on PA9") << KV58F745 << "clkout=8;clkoutpinselect=2"
                                               << "clkout=8;clkoutpinselect=2"
                                               << "outvalue8=(60.000 MHz)";
    // Pin 3 does not exist on the 745 and falls back to 0, but the 608 row keeps it as PB13.
    QTest::newRow("745 pin 3") << KV58F745 << "clkoutpinselect=3"
                               << "clkoutpinselect=0"
                               << "pin=none";
    QTest::newRow("608 pin 3") << KV58L608 << "clkoutpinselect=3"
                               << "clkoutpinselect=3"
                               << "pin=PB13";
    QTest::newRow("608 pin -1") << KV58L608 << "clkoutpinselect=-1"
                                << "clkoutpinselect=0"
                                << "pin=none";
    // ADC divider 3 falls back to 2 on the 745 and the 748, but the 608 keeps it.
    QTest::newRow("745 ADC divider 3") << KV58F745 << "adcdiv=3"
                                       << "adcdiv=2"
                                       << "adcdiv= /2";
    QTest::newRow("608 ADC divider 3") << KV58L608 << "adcdiv=3"
                                       << "adcdiv=3"
                                       << "adcdiv= /3";
    // Switch 2 falls back to 1. The enabled ADC then shows 120 / 2 = 60 MHz in red.
    QTest::newRow("ADC switch 2") << KV58F745 << "adcswitch=2"
                                  << "adcswitch=1"
                                  << "adcclk=60.000@red";
    // Every crystal text that is not a number, is out of range or is empty falls back to 8 MHz,
    // giving 8 × 15 = 120 MHz.
    for (const char* text : {"nan", "inf", "30", "3.9", "-", ""})
        QTest::addRow("crystal '%s'", text) << KV58F745 << QString("hext=") + text << "hext=8.000000"
                                            << "hext=8; sclk=120.000";
    // A 12 MHz crystal is kept, and 12 × 15 = 180 MHz shows red.
    QTest::newRow("crystal 12") << KV58F745 << "hext=12"
                                << "hext=12.000000"
                                << "hext=12; sclk=180.000@red";
    QTest::newRow("608 USART1 source 7") << KV58L608 << "usart1clocksel=7;usart1switch=1"
                                         << "usart1clocksel=3;usart1switch=1"
                                         << "m_tousart1_lineEdit=32.768@green; m_tousart1_Label=(kHz)";
    // USART2 from sclk shows the 608 default system clock, 8 × 10 = 80 MHz.
    QTest::newRow("608 USART2 from sclk") << KV58L608 << "usart2clocksel=1;usart2switch=1"
                                          << "usart2clocksel=1"
                                          << "m_tousart2_lineEdit=80.000@green";
    // An out-of-range source falls back to 2, and an out-of-range switch falls back to 1.
    QTest::newRow("608 I2C1 source 5, switch 2") << KV58L608 << "i2c1clocksel=5;i2c1switch=2"
                                                 << "i2c1clocksel=2;i2c1switch=1"
                                                 << "m_toi2c1_lineEdit=48.000@green";
    // A switched-off peripheral keeps its source but shows 0 in gray.
    QTest::newRow("608 switches off") << KV58L608 << "usart1clocksel=1;usart1switch=0"
                                      << "usart1clocksel=1;usart1switch=0"
                                      << "m_tousart1_lineEdit=0@gray";
    // APB3 divider 3 falls back to 4, so the 748 default clock of 8 × 25 = 200 MHz shows as 50
    // MHz.
    QTest::newRow("748 APB3 divider 3") << KV58F748 << "apb3div=3"
                                        << "apb3div=4"
                                        << "apb3=  /4; apb3clk=50.000";
    // 16 is a valid divider: 200 / 16 = 12.5 MHz.
    QTest::newRow("748 APB3 divider 16") << KV58F748 << "apb3div=16"
                                         << "apb3div=16"
                                         << "apb3clk=12.500";
    QTest::newRow("748 ADC divider 3") << KV58F748 << "adcdiv=3"
                                       << "adcdiv=2"
                                       << "adcdiv= /2";
    // Unknown, negative and non-numeric CAN sources all fall back to the crystal, which shows 8
    // MHz.
    for (const char* text : {"3", "7", "-1", "x"})
        QTest::addRow("748 CAN source '%s'", text)
            << KV58F748 << QString("canswitch=1;canclocksel=") + text << "canclocksel=0;canswitch=1"
            << "m_canclocksel_hext_RadioButton=checked; m_tocan_lineEdit=8.000@green";
    // The pclk source on the 763 shows the 200 MHz clock in red.
    QTest::newRow("763 CAN from pclk") << KV58F763 << "canswitch=1;canclocksel=2"
                                       << "canclocksel=2"
                                       << "m_tocan_lineEdit=200.000@red";
    QTest::newRow("763 CAN switch 2") << KV58F763 << "canswitch=2"
                                      << "canswitch=1"
                                      << "m_tocan_Label.on";
}

void TestUsbLessFiles::openFallbacks()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, changes);
    QFETCH(QString, expected);
    QFETCH(QString, checks);
    YesDialogs dialogs;
    const ProbedPage opened = OpenChangedDefaultDesign(series, changes, dialogs);
    // Collects every difference in messages, stored values and shown values, so one run reports
    // all of them at once.
    const QStringList failures = PageScript::OpenedFailures(opened, dialogs, expected, checks);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestUsbLessFiles::openUnreadableFile_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("fallbacks");
    // Fallbacks shared by both series. Each row appends its own series' elements, and the test
    // splits the list on ';'.
    const QString common = "hext=8.000000;pllmode=0;pllmult=2;pllms=1;pllns=31;pllfr=1;sclkselect=0;"
                           "ahbdiv=1;adcdiv=2;clkout=0;lextbypass=0;pllhextdiv=0;pllrcs=0";
    QTest::newRow("KV58L608") << KV58L608 << common + ";usart1clocksel=0;i2c1clocksel=0;usart1switch=0";
    QTest::newRow("KV58F748") << KV58F748 << common + ";apb3div=4;canclocksel=0;canswitch=0";
}

// A file that is no design: every element reads as 0 and takes its fallback.
void TestUsbLessFiles::openUnreadableFile()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, fallbacks);
    YesDialogs dialogs;
    const QString path = m_dir.filePath("garbage.QCFG");
    WriteFile(path, "not a design file");
    const ProbedPage opened = MakePage(series);
    // Moves the page away from its defaults first, so the values checked must come from the file's
    // fallbacks, not from what was left on the page.
    PageScript::Run(opened.w, "mode:1; sclk:72");
    dialogs.messages.clear();
    opened.page->OpenFromFile(path);

    // An unreadable file shows no box at all.
    QCOMPARE(dialogs.MessageTexts(), QStringList());
    for (const QString& element : fallbacks.split(';'))
        QCOMPARE(opened.w.stored(element.section('=', 0, 0)), element.section('=', 1));
    QStringList failures = PageScript::Failures(opened.w, "sclk=8.000; sclk.off; mult=  * 2; rtcclk=0");
    failures += PageScript::ShownAgainstModel(opened.w);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

// Each row lists `file:text` expectations in the form explained in the test body.
void TestUsbLessFiles::generateCode_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("expected");

    // The default 745 uses the normal-mode config call and not the flexible one. Its conf header
    // holds the 8 MHz crystal as 8000000.
    QTest::newRow("745 new design")
        << KV58F745 << ""
        << QStringList{"src/kv58f745_clock.c:crm_pll_config(CRM_PLL_SOURCE_HEXT, CRM_PLL_MULT_15",
                       "!src/kv58f745_clock.c:crm_pll_config2", "inc/kv58f745_conf.h:((uint32_t)8000000)",
                       "src/main.c:#include \"kv58f745_clock.h\"", "inc/kv58f745_clock.h:"};
    // The flexible call carries the parameters found for 96 MHz from HICK: 4 / 1 × 192 / 8 = 96.
    // The clock-output init is added to main.
    QTest::newRow("745 flexible from HICK, clock output")
        << KV58F745 << "mode:1; click pllhick; sclk:96; pin:2; out:9"
        << QStringList{"src/kv58f745_clock.c:crm_pll_config2(CRM_PLL_SOURCE_HICK, 192, 1, CRM_PLL_FR_8)",
                       "src/main.c:mx_clkout_init();"};
    // With the 608's USART and I2C switches off by default, main holds neither init call.
    QTest::newRow("608 new design") << KV58L608 << ""
                                    << QStringList{"src/kv58l608_clock.c:CRM_PLL_MULT_10",
                                                   "!src/main.c:mx_usart_clock_init();",
                                                   "!src/main.c:mx_i2c_clock_init();",
                                                   "inc/kv58l608_clock.h:"};
    // Only the peripherals switched on appear: the USART1 and I2C1 selections are written, and no
    // USART2 line is.
    QTest::newRow("608 USART1 from lext, I2C1 from sclk")
        << KV58L608
        << "m_usart1switch_ComboBox:1; click m_usart1clocksel_lext_RadioButton; m_i2c1switch_ComboBox:1; "
           "click m_i2c1clocksel_sclk_RadioButton"
        << QStringList{"src/main.c:mx_usart_clock_init();",
                       "src/main.c:crm_usart_clock_select(CRM_USART1, CRM_USART_CLOCK_SOURCE_LEXT);",
                       "!src/main.c:crm_usart_clock_select(CRM_USART2",
                       "src/main.c:crm_i2c_clock_select(CRM_I2C1,CRM_I2C_CLOCK_SOURCE_SCLK);"};
    QTest::newRow("748 new design") << KV58F748 << ""
                                    << QStringList{
                                           "src/kv58f748_763_clock.c:CRM_PLL_MULT_25",
                                           "src/kv58f748_763_clock.c:crm_apb3_div_set(CRM_APB3_DIV_4);",
                                           "!src/main.c:mx_can_clock_init();",
                                           "inc/kv58f748_763_conf.h:((uint32_t)8000000)"};
    // APB3 /2 and a CAN source from the PLL add the divider call and the CAN init to the code.
    QTest::newRow("763 CAN from pll, APB3 /2")
        << KV58F763 << "sclk:150; apb3:1; m_canswitch_ComboBox:1; click m_canclocksel_pll_RadioButton"
        << QStringList{"src/kv58f748_763_clock.c:crm_apb3_div_set(CRM_APB3_DIV_2);",
                       "src/main.c:mx_can_clock_init();", "src/main.c:CRM_CAN_CLOCK_SOURCE_PLL"};
}

void TestUsbLessFiles::generateCode()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QStringList, expected);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    PageScript::Run(probed.w, steps);
    // The output folder is named after the data tag and is created before the run, since the
    // queued folder answer must already exist.
    const QString folder = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    dialogs.messages.clear();
    // Queues the folder for the directory dialog and Ok for the finished box.
    dialogs.pathAnswers.enqueue(folder);
    dialogs.messageAnswers.enqueue(QMessageBox::Ok);
    probed.page->Set_GenerateCodeMode(MODE_USER_BUTTON);
    QVERIFY(probed.page->GenerateCode());

    const QString prefix = TemplatePrefix(series);
    // Exactly one box, the finished box, which lists the four files under the series prefix.
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.first().text,
             QString("Generate code finished!  Files:\n\nsrc/main.c\nsrc/%1_clock.c\ninc/%1_clock.h\n"
                     "inc/%1_conf.h\n")
                 .arg(prefix));
    // "file:text" the file holds the text, "!file:text" it does not.
    for (const QString& expectation : expected) {
        const bool absent = expectation.startsWith('!');
        const QString file = expectation.section(':', 0, 0).mid(absent ? 1 : 0);
        const QByteArray content = ReadFile(folder + "/" + file);
        // A missing file is reported on its own first, so a `!` expectation cannot pass just
        // because the file was never written.
        QVERIFY2(!content.isEmpty(), qPrintable(file + " was not written"));
        QVERIFY2(content.contains(expectation.section(':', 1).toUtf8()) != absent, qPrintable(expectation));
    }
}

// Three checks in turn each stop `GenerateCode` with false, each with its own single box.
void TestUsbLessFiles::generateCodeStopsOnChecks()
{
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F745);
    probed.page->Set_GenerateCodeMode(MODE_USER_BUTTON);
    PageScript::Run(probed.w, "hext~26");
    QVERIFY(!probed.page->GenerateCode());
    QCOMPARE(dialogs.MessageTexts(), QStringList{"hext input error!"});

    PageScript::Run(probed.w, "hext:4; mult:1");
    dialogs.messages.clear();
    QVERIFY(!probed.page->GenerateCode());
    QCOMPARE(dialogs.MessageTexts(), QStringList{"Can not support pll clock less than 16MHz"});

    PageScript::Run(probed.w, "hext:8; mult:13; adc:1");
    dialogs.messages.clear();
    // Cancelling the ADC warning must stop generation before the folder dialog.
    dialogs.messageAnswers.enqueue(QMessageBox::Cancel);
    QVERIFY(!probed.page->GenerateCode());
    QCOMPARE(dialogs.MessageTexts(), QStringList{kAdcWarning});
    QVERIFY2(dialogs.dialogCaptions.isEmpty(), "no folder is asked for after a failed check");
}

// The APB3 clock of the settings the code will hold, AHB over the APB3
// divider, is checked after the entries and before any limit or folder.
void TestUsbLessFiles::generateCodeChecksTheApb3Clock_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("dialogs");
    // The error text and the folder-dialog caption the rows expect.
    const QStringList apb3Error{"apb3div input error!"};
    const QStringList folder{"Select directory"};
    // The 748 default clock of 200 MHz over APB3 divider 2 gives 100 MHz, which is refused.
    QTest::newRow("748 APB3 of 100 MHz") << KV58F748 << "apb3:1" << apb3Error << QStringList();
    QTest::newRow("763 APB3 of 100 MHz") << KV58F763 << "apb3:1" << apb3Error << QStringList();
    // 12 × 15 = 180 MHz over 2 gives 90 MHz, which passes the check: no box, and the run reaches
    // the folder dialog.
    QTest::newRow("763 APB3 of 90 MHz") << KV58F763 << "hext:12; sclk:180; apb3:1" << QStringList() << folder;
    // A pending out-of-range system-clock entry is reported before the APB3 check.
    QTest::newRow("748 system clock entry first")
        << KV58F748 << "apb3:1; sclk~250" << QStringList{"sclk input error!"} << QStringList();
    // The APB3 check uses the unconfirmed 200 MHz, not the confirmed 100 MHz.
    QTest::newRow("748 APB3 of a wanted clock typed without Enter")
        << KV58F748 << "apb3:1; sclk:100; sclk~200" << apb3Error << QStringList();
}

void TestUsbLessFiles::generateCodeChecksTheApb3Clock()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, dialogs);
    YesDialogs shown;
    const ProbedPage probed = MakePage(series);
    PageScript::Run(probed.w, steps);
    shown.messages.clear();
    probed.page->Set_GenerateCodeMode(MODE_USER_BUTTON);
    // Nothing is queued for the folder dialog, so every row ends with false.
    QVERIFY(!probed.page->GenerateCode());
    QCOMPARE(shown.MessageTexts(), messages);
    QCOMPARE(shown.dialogCaptions, dialogs);
    for (const MessageBoxRequest& box : shown.messages) {
        QCOMPARE(box.title, QString("Error"));
        QCOMPARE(ScriptedDialogs::buttonCaptions(box), QStringList{"Ok"});
    }
    // Only the APB3 rows repeat the run under the Chinese catalogue.
    if (messages != QStringList{"apb3div input error!"})
        return;
    QTranslator chinese;
    QVERIFY(chinese.load(":/image/tr_zh.qm"));
    // The translator is installed only around the call and removed before the comparison, so a
    // failure cannot leave it in place for later tests.
    QCoreApplication::installTranslator(&chinese);
    shown.messages.clear();
    probed.page->GenerateCode();
    QCoreApplication::removeTranslator(&chinese);
    QCOMPARE(shown.MessageTexts(), QStringList{"apb3div选择错误!"});
}

void TestUsbLessFiles::chineseBoxes_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    for (KV58MCUSERIALS series : {KV58F745, KV58L608, KV58F748, KV58F763})
        QTest::newRow(qPrintable(KV58SeriesName(series))) << series;
}

// The boxes of each page speak Chinese under the Chinese catalogue, in the context of the page's class.
void TestUsbLessFiles::chineseBoxes()
{
    QFETCH(KV58MCUSERIALS, series);
    QTranslator chinese;
    QVERIFY(chinese.load(":/image/tr_zh.qm"));
    QCoreApplication::installTranslator(&chinese);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    // The steps raise, in order, the error and question boxes that are compared below. The Cancel
    // is queued before the first MS question they provoke.
    PageScript::Run(probed.w, "hext:30; hext:8; mode:1; click pllhick; ms:/0");
    dialogs.messageAnswers.enqueue(QMessageBox::Cancel);
    PageScript::Run(probed.w, "ms:/3");
    PageScript::Run(probed.w, "ms:/3; adc:1; adcdiv:0");
    // Both a save and a code generation are run, so their boxes are checked too; the folder answer
    // is queued before `GenerateCode` asks for it.
    const bool saved = !Save(probed.page, series, dialogs, m_dir.filePath("chinese.QCFG")).isEmpty();
    dialogs.pathAnswers.enqueue(m_dir.filePath(KV58SeriesName(series)));
    probed.page->Set_GenerateCodeMode(MODE_USER_BUTTON);
    const bool generated = probed.page->GenerateCode();
    // Removed before any assertion, so a failing check does not leave later tests translated.
    QCoreApplication::removeTranslator(&chinese);

    QVERIFY2(saved && generated, qPrintable(dialogs.MessageTexts().join(" / ")));
    QStringList shown;
    // Each box becomes `title | text | buttons`, so titles, texts and button captions are all
    // compared.
    for (const MessageBoxRequest& box : dialogs.messages)
        shown << box.title + " | " + box.text + " | " + ScriptedDialogs::buttonCaptions(box).join(",");
    const QString msQuestion =
        "警告 | pll_ms 输入错误，是否自动调整？\n\n必须满足如下条件: \n2MHz <= pll_input / pll_ms <= "
        "16MHz | 确定,取消";
    const QString adcWarning =
        "警告 | ADC 时钟最大为28MHz，当前配置的ADC时钟错误。请确认是否继续？ | 确定,取消";
    const QString prefix = TemplatePrefix(series);
    const QStringList expected = {
        "错误 | hext 输入错误！ | 确定",
        "错误 | pll_ms输入错误！ | 确定",
        msQuestion,
        msQuestion,
        "警告 | pll_ns 输入错误，是否自动调整？\n\n必须满足如下条件: \n500MHz <= pll_input * pll_ns / pll_ms "
        "<= "
        "1000MHz | 确定,取消",
        adcWarning,
        "信息 | 文件保存成功! | 确定",
        adcWarning,
        QString("信息 | 代码产生完成！ "
                "文件如下：\n\nsrc/main.c\nsrc/%1_clock.c\ninc/%1_clock.h\ninc/%1_conf.h\n | "
                " 打开文件夹  ,确定")
            .arg(prefix)};
    // The whole sequence must match in order, including the ADC warning that appears once for the
    // save and once for the code generation.
    QCOMPARE(shown, expected);
}

QTEST_MAIN(TestUsbLessFiles)
#include "test_usbless_files.moc"
