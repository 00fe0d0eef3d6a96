// Design files and code generation of the KV58F752 and KV58A752 pages: the
// checks and the warning before a save, the file written, the reading of a
// file with the fallbacks for values outside their settings and the sources
// of the peripheral selectors, and the code files with the checks before them.
#include "KV58Series.h"
#include "PageScript.h"
#include "PageTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// Registers KV58MCUSERIALS with the meta-type system so QTest data columns can carry it. This file
// builds its own test program through QTEST_MAIN, so it declares the type itself.
Q_DECLARE_METATYPE(KV58MCUSERIALS)

namespace
{

using PageScript::ReadFile;
using PageScript::Save;
using PageScript::WithChanges;

// Builds the exact bytes a new design saves for the given series: the MCU entry first, then the
// elements in the order listed, passed to PageScript::DesignFile. defaultFile compares Save's
// output to these bytes one for one, so reordering an element or writing it differently (for
// example "usbdiv=6" instead of "usbdiv=6.0") breaks that test. openFallbacks also builds each row
// from these bytes through WithChanges.
QByteArray DefaultFile(const QString& series)
{
    // These are the values of a new design, not the fallbacks used when reading. After reading a
    // file with no elements, openUnreadableFile expects pllns 63, pllfr 1, sclkselect 0, usbdiv
    // 2.0 and tousbswitch 0, where this list has 75, 2, 1, 6.0 and 1.
    const QStringList elements = {
        "lextbypass=0",     "rtcsel=0",         "rtcswitch=0",    "rtcdiv=2",          "hext=8.000000",
        "hextbypass=0",     "hextdiv=1",        "hickdiv=1",      "pllrcs=0",          "pllms=1",
        "pllns=75",         "pllfr=2",          "sclkselect=1",   "ahbdiv=1",          "apb1div=2",
        "apb2div=1",        "usbdiv=6.0",       "hicktousb=0",    "tousbswitch=1",     "hicktosclk=0",
        "clkout=5",         "clkoutdiv1=1",     "clkoutdiv2=1",   "clkoutpinselect=0", "usart1clocksel=0",
        "usart2clocksel=0", "usart3clocksel=0", "i2c1clocksel=0", "adcclocksel=0",     "usart1switch=0",
        "usart2switch=0",   "usart3switch=0",   "i2c1switch=0",   "adcswitch=0",
    };
    return PageScript::DesignFile(QStringList{"MCU=" + series} + elements);
}
} // namespace

class TestSelectorPllFiles : public QObject
{
    Q_OBJECT

private slots:
    // Prepares the shared page-test setup once, before any test function calls MakePage.
    void initTestCase() { PageScript::InitPageTests(); }
    // Runs before every test function and every data row, so a temporary directory that could not
    // be created fails at once instead of surfacing later as a failed file write.
    void init() { QVERIFY(m_dir.isValid()); }

    void defaultFile_data();
    void defaultFile();
    void saveChecks_data();
    void saveChecks();
    void saveAppliesPendingEntries();
    void openFallbacks_data();
    void openFallbacks();
    void openUnreadableFile();
    void generateCode_data();
    void generateCode();
    void generateCodeChecks_data();
    void generateCodeChecks();
    void chineseBoxes_data();
    void chineseBoxes();

private:
    // Writes the default design with the given changes, opens it in a new page of that series and
    // returns the page; dialogs records the boxes the opening raises.
    ProbedPage OpenChangedDefaultDesign(KV58MCUSERIALS series, const QString& changes, YesDialogs& dialogs);

    // Every file the tests write goes inside this directory. Most are named after the current data
    // tag; changed.QCFG is rewritten by each openFallbacks row.
    QTemporaryDir m_dir;
};

ProbedPage TestSelectorPllFiles::OpenChangedDefaultDesign(KV58MCUSERIALS series, const QString& changes,
                                                          YesDialogs& dialogs)
{
    // All openFallbacks rows share this one name, and WriteFile rewrites it before each open, so a
    // row always reads its own changes.
    const QString path = m_dir.filePath("changed.QCFG");
    PageScript::WriteFile(path, WithChanges(DefaultFile(KV58SeriesName(series)), changes));
    ProbedPage opened = MakePage(series);
    // Drops any boxes recorded while the page was being made, so the caller compares only the
    // boxes raised by OpenFromFile.
    dialogs.messages.clear();
    opened.page->OpenFromFile(path);
    return opened;
}

void TestSelectorPllFiles::defaultFile_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::newRow("KV58F752") << KV58F752;
    QTest::newRow("KV58A752") << KV58A752;
}

void TestSelectorPllFiles::defaultFile()
{
    QFETCH(KV58MCUSERIALS, series);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    // Save answers the file dialog with the given path and returns the written bytes; an untouched
    // page must produce DefaultFile exactly.
    QCOMPARE(Save(probed.page, series, dialogs, m_dir.filePath("default.QCFG")),
             DefaultFile(KV58SeriesName(series)));
    // A new design passes every check, so the only box is the saved notice.
    QCOMPARE(dialogs.MessageTexts(), QStringList{kSaved});
    // The file dialog proposes the series name with "_Clock" appended.
    QCOMPARE(dialogs.proposedPaths, QStringList{KV58SeriesName(series) + "_Clock"});
}

void TestSelectorPllFiles::saveChecks_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    // "steps" is a script for PageScript::Run: "name:value" applies a value, "name~value" types it
    // without Enter and "click name" presses a button. "answer" is empty when no question is
    // expected, otherwise "yes" or "cancel".
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("saved");

    // NS 100 on the default F752 design pushes the system clock past 150 MHz. The check stops the
    // save before the file dialog, so there is no file and no caption.
    QTest::newRow("system clock above 150 MHz")
        << KV58F752 << "m_pllns_lineEdit:100"
        << "" << QStringList{"Can not support sclk greater than 150MHz"} << false;
    // The 150 MHz limit is inclusive: a wanted clock of exactly 150 saves.
    QTest::newRow("system clock of exactly 150 MHz") << KV58A752 << "sclk:150"
                                                     << "" << QStringList{kSaved} << true;
    // A very low system clock reached through the crystal dividers is not a save error; only the
    // upper limit is checked.
    QTest::newRow("system clock of 0.25 MHz from the dividers")
        << KV58F752 << "click sclkhext; m_hextdiv_ComboBox:5"
        << "" << QStringList{kSaved} << true;
    // "usb:0" switches the USB clock on. The changed divider moves the clock away from 48 MHz, so
    // the warning comes before the file dialog, and Yes lets the save go on.
    QTest::newRow("USB clock not 48 MHz, passed") << KV58F752 << "usb:0; usbdiv:1"
                                                  << "yes" << QStringList{kUsbWarning, kSaved} << true;
    // Cancelling the warning ends the save with no file dialog and no saved box.
    QTest::newRow("USB clock not 48 MHz, cancelled") << KV58A752 << "usb:0; usbdiv:1"
                                                     << "cancel" << QStringList{kUsbWarning} << false;
    // Once USB is switched off again its divider no longer matters, so no warning appears.
    QTest::newRow("USB clock off at any value") << KV58F752 << "usb:0; usbdiv:1; usb:1"
                                                << "" << QStringList{kSaved} << true;
    // Taking USB from HICK gives 48 MHz whatever the divider, so the save passes without the
    // warning.
    QTest::newRow("USB clock of 48 MHz from HICK") << KV58F752 << "usb:0; click usbhick"
                                                   << "" << QStringList{kSaved} << true;
    // A crystal that was typed but never applied is still checked at save. Here 30 is rejected,
    // just as openFallbacks reads "hext=30" back as 8.
    QTest::newRow("typed crystal out of range") << KV58F752 << "hext~30"
                                                << "" << QStringList{"hext input error!"} << false;
    // The pending NS text is applied before the check, so it fails exactly like the applied value
    // in the first row.
    QTest::newRow("NS typed without Enter")
        << KV58F752 << "m_pllns_lineEdit~100"
        << "" << QStringList{"Can not support sclk greater than 150MHz"} << false;
    // An empty wanted-clock box and one holding only "." both fail the check with the same text.
    QTest::newRow("typed wanted clock that is empty") << KV58A752 << "sclk~"
                                                      << "" << QStringList{"sclk input error!"} << false;
    QTest::newRow("typed wanted clock that is no number") << KV58F752 << "sclk~."
                                                          << "" << QStringList{"sclk input error!"} << false;
}

void TestSelectorPllFiles::saveChecks()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, saved);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    PageScript::Run(probed.w, steps);
    dialogs.messages.clear();
    // Only rows that expect the USB question queue an answer.
    if (!answer.isEmpty())
        dialogs.messageAnswers.enqueue(answer == "yes" ? QMessageBox::Yes : QMessageBox::Cancel);
    // Naming the file after the data tag keeps each row's file apart inside m_dir.
    const QString path = m_dir.filePath(QTest::currentDataTag() + QString(".QCFG"));
    // Save returns an empty array when nothing was written, so a non-empty result means the save
    // happened.
    QCOMPARE(!Save(probed.page, series, dialogs, path).isEmpty(), saved);
    QCOMPARE(dialogs.MessageTexts(), messages);
    // The file dialog opens only after every check and the USB question have passed, so a caption
    // is recorded for saved rows only.
    QCOMPARE(dialogs.dialogCaptions.size(), saved ? 1 : 0);
}

// Typed entries that were never applied with Enter are applied by the save: the crystal first,
// then the wanted clock, searched with that crystal.
void TestSelectorPllFiles::saveAppliesPendingEntries()
{
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F752);
    // The tilde steps leave both texts pending in their boxes.
    PageScript::Run(probed.w, "hext~12; sclk~100");
    const QByteArray saved = Save(probed.page, KV58F752, dialogs, m_dir.filePath("pending.QCFG"));
    // The crystal is written with six decimals, as in DefaultFile.
    QVERIFY(saved.contains("<hext>12.000000</hext>"));
    // For 100 MHz from a 12 MHz crystal the search picks MS 3 and NS 200 (12 / 3 × 200 = 800
    // before the FR divider). The three elements must appear next to each other, in this order and
    // with this indentation.
    QVERIFY2(saved.contains("<pllms>3</pllms>\n    <pllns>200</pllns>\n    <pllfr>4</pllfr>"),
             "the typed system clock is searched with the typed crystal before saving");
    // Once applied, the wanted clock is shown again with three decimals.
    QCOMPARE(probed.w.sclk->text(), QString("100.000"));
    // After the save every shown value must agree with the model, which proves that applying at
    // save also refreshed the widgets.
    const QStringList differences = PageScript::ShownAgainstModel(probed.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

void TestSelectorPllFiles::openFallbacks_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("expected");

    // The ERTC divider reads 31 but rejects 1, 32 and non-numbers; each rejected text falls back
    // to 2.
    for (const char* text : {"1", "32", "-", "x"})
        QTest::addRow("ERTC divider '%s'", text) << KV58F752 << QString("rtcdiv=") + text << "rtcdiv=2";
    QTest::newRow("ERTC divider 31") << KV58F752 << "rtcdiv=31"
                                     << "rtcdiv=31";
    // Non-finite, out-of-range and empty crystal texts fall back to 8. Both "30" and "3.99" are
    // rejected, while the next row keeps 12.5.
    for (const char* text : {"nan", "inf", "30", "3.99", "-", ""})
        QTest::addRow("crystal '%s'", text) << KV58F752 << QString("hext=") + text << "hext=8.000000";
    QTest::newRow("crystal 12.5") << KV58A752 << "hext=12.5;sclkselect=0"
                                  << "hext=12.500000";
    // A HEXT divider of 3 falls back to 1, while the next row keeps 32.
    QTest::newRow("HEXT divider 3") << KV58F752 << "hextdiv=3"
                                    << "hextdiv=1";
    QTest::newRow("HEXT divider 32") << KV58F752 << "hextdiv=32;sclkselect=0"
                                     << "hextdiv=32";
    QTest::newRow("HICK divider 32") << KV58F752 << "hickdiv=32"
                                     << "hickdiv=1";
    // An unknown PLL source falls back to 1, not to the 0 of the default design.
    QTest::newRow("PLL source 5") << KV58F752 << "pllrcs=5"
                                  << "pllrcs=1";
    // MS rejects 0, 16 and the non-integer text "2.0". The next row reads "07" as 7.
    for (const char* text : {"0", "16", "2.0"})
        QTest::addRow("MS '%s'", text) << KV58F752 << QString("pllms=") + text << "pllms=1";
    QTest::newRow("MS 07") << KV58F752 << "pllms=07;sclkselect=2"
                           << "pllms=7";
    // NS 30 and 501 both fall back to 31, while the next row keeps 500.
    for (const char* text : {"30", "501"})
        QTest::addRow("NS '%s'", text) << KV58F752 << QString("sclkselect=2;pllns=") + text << "pllns=31";
    QTest::newRow("NS 500") << KV58F752 << "sclkselect=2;pllns=500"
                            << "pllns=500";
    QTest::newRow("FR 3") << KV58F752 << "pllfr=3"
                          << "pllfr=1";
    QTest::newRow("system-clock source 3") << KV58F752 << "sclkselect=3"
                                           << "sclkselect=0";
    QTest::newRow("AHB divider 32") << KV58F752 << "ahbdiv=32"
                                    << "ahbdiv=1";
    // A whole-number USB divider is stored back with one decimal, so "4" reads as 4.0.
    QTest::newRow("USB divider 4") << KV58F752 << "usbdiv=4"
                                   << "usbdiv=4.0";
    // 4.5, 9.0, 1.0 and non-numbers all fall back to 2.0, while the row above keeps 4.
    for (const char* text : {"4.5", "9.0", "1.0", "nan", "-"})
        QTest::addRow("USB divider '%s'", text) << KV58F752 << QString("usbdiv=") + text << "usbdiv=2.0";
    // Out-of-range switch values on either side, 5 and -1, both fall back to 0.
    QTest::newRow("USB switch 5") << KV58F752 << "tousbswitch=5;hicktousb=1"
                                  << "tousbswitch=0";
    QTest::newRow("USB switch -1") << KV58F752 << "tousbswitch=-1;hicktousb=1"
                                   << "tousbswitch=0";
    QTest::newRow("USB source 2") << KV58F752 << "hicktousb=2"
                                  << "hicktousb=0";
    QTest::newRow("HICK to the system clock 5") << KV58F752 << "hicktosclk=5"
                                                << "hicktosclk=0";
    // Pin 4 is read as is, while the next row turns pin 5 into 0.
    QTest::newRow("pin 4") << KV58F752 << "clkoutpinselect=4"
                           << "clkoutpinselect=4";
    QTest::newRow("pin 5") << KV58F752 << "clkoutpinselect=5"
                           << "clkoutpinselect=0";
    // Clock-output sources 0, 8, 9 and 11 fall back to 5, while the next row keeps 10, the PLL.
    for (const char* text : {"0", "8", "9", "11"})
        QTest::addRow("clock output '%s'", text) << KV58F752 << QString("clkout=") + text << "clkout=5";
    QTest::newRow("clock output from the PLL") << KV58A752 << "clkout=10;clkoutpinselect=2"
                                               << "clkout=10";
    // Each clock-output divider is checked on its own: 6 and 32 fall back to 1, while 5 and 512
    // are read as they are.
    QTest::newRow("clock-output dividers 6 and 32") << KV58F752 << "clkoutdiv1=6;clkoutdiv2=32"
                                                    << "clkoutdiv1=1;clkoutdiv2=1";
    QTest::newRow("clock-output dividers 5 and 512") << KV58F752 << "clkoutdiv1=5;clkoutdiv2=512"
                                                     << "clkoutdiv1=5;clkoutdiv2=512";
    // A bypass of 7 reads as 1, not as the default 0.
    QTest::newRow("bypass 7") << KV58F752 << "lextbypass=7"
                              << "lextbypass=1";

    // The peripheral selectors: a source the selector does not know changes nothing.
    QTest::newRow("usart2 from lext") << KV58F752 << "usart1clocksel=1;usart2clocksel=3"
                                      << "usart1clocksel=1;usart2clocksel=3";
    // Source 9 is unknown to usart1, so its default 0 stays, while the row above keeps 3, LEXT,
    // for usart2.
    QTest::newRow("usart1 source 9 changes nothing") << KV58F752 << "usart1clocksel=9"
                                                     << "usart1clocksel=0";
    // HICK48 (2) is read as is while the selector's switch is off. With the switch on it becomes
    // the HICK source: 4 for the usart selectors, 3 for i2c1.
    QTest::newRow("usart1 HICK48 kept while off") << KV58F752 << "usart1clocksel=2"
                                                  << "usart1clocksel=2;usart1switch=0";
    QTest::newRow("usart3 HICK48 becomes HICK when on") << KV58A752 << "usart3clocksel=2;usart3switch=1"
                                                        << "usart3clocksel=4;usart3switch=1";
    QTest::newRow("i2c1 HICK48 kept while off") << KV58F752 << "i2c1clocksel=2"
                                                << "i2c1clocksel=2";
    QTest::newRow("i2c1 HICK48 becomes HICK when on") << KV58F752 << "i2c1clocksel=2;i2c1switch=1"
                                                      << "i2c1clocksel=3;i2c1switch=1";
    // i2c1 does not know source 4, the HICK value of the usart selectors, so its default 0 stays.
    QTest::newRow("i2c1 source 4 changes nothing") << KV58F752 << "i2c1clocksel=4"
                                                   << "i2c1clocksel=0";
    // With the ADC switch on, an unknown ADC source falls back to 1.
    QTest::newRow("ADC source 7") << KV58F752 << "adcclocksel=7;adcswitch=1"
                                  << "adcclocksel=1;adcswitch=1";
    // A switch value of 2 reads as on, 1.
    QTest::newRow("usart switch 2") << KV58F752 << "usart2switch=2"
                                    << "usart2switch=1";

    // No search replaces a PLL setting read.
    QTest::newRow("USB from HICK with the system clock from the PLL")
        << KV58F752 << "tousbswitch=0;hicktousb=1;pllns=100;pllfr=4"
        << "pllms=1;pllns=100;pllfr=4;tousbswitch=0;hicktousb=1";
    // The expected strings list MS, NS and FR together, so a search that rewrote any of them after
    // reading would show up as a difference.
    QTest::newRow("USB from the PLL") << KV58A752 << "tousbswitch=0;pllns=120;pllfr=4"
                                      << "pllms=1;pllns=120;pllfr=4;tousbswitch=0";
}

void TestSelectorPllFiles::openFallbacks()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, changes);
    QFETCH(QString, expected);
    YesDialogs dialogs;
    const ProbedPage opened = OpenChangedDefaultDesign(series, changes, dialogs);
    // StoredDifferences lists every element whose stored value differs from the expected text.
    const QStringList stored = PageScript::StoredDifferences(opened.w, expected);
    QVERIFY2(stored.isEmpty(), qPrintable(stored.join('\n')));
    // Fallbacks are taken without any box: a bad value read from the file raises nothing.
    QCOMPARE(dialogs.MessageTexts(), QStringList());
    const QStringList differences = PageScript::ShownAgainstModel(opened.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

// Every element takes its fallback: the USB clock on from the PLL with NS 31, whose
// oscillator is too slow, so that the recalculation after reading offers NS 63.
void TestSelectorPllFiles::openUnreadableFile()
{
    YesDialogs dialogs;
    const QString path = m_dir.filePath("garbage.QCFG");
    PageScript::WriteFile(path, "not a design file");
    const ProbedPage opened = MakePage(KV58A752);
    // These steps move the crystal, the wanted clock and the usart1 switch away from their
    // fallbacks, so each expected fallback proves the reading reset it.
    PageScript::Run(opened.w, "hext:12; sclk:100; m_usart1switch_ComboBox:1");
    dialogs.messages.clear();
    opened.page->OpenFromFile(path);

    // The only box is the NS question raised by the recalculation after reading; NS 63 in the
    // stored values shows the offered adjustment was taken.
    QCOMPARE(dialogs.MessageTexts(), QStringList{kNsQuestionTo1000MHz});
    const QString fallbacks = "hext=8.000000;rtcdiv=2;hextdiv=1;pllms=1;pllns=63;pllfr=1;sclkselect=0;"
                              "usbdiv=2.0;tousbswitch=0;hicktousb=0;clkout=5;usart1clocksel=0;usart1switch=0";
    const QStringList stored = PageScript::StoredDifferences(opened.w, fallbacks);
    QVERIFY2(stored.isEmpty(), qPrintable(stored.join('\n')));
    // The 252 MHz USB clock is shown in red because it is not 48 MHz, while the system clock shows
    // 8.000 from sclkselect 0.
    const QStringList failures =
        PageScript::Failures(opened.w, "sclk=8.000; usbclock=252.000 MHz@red; m_pllns_lineEdit=*63");
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    const QStringList differences = PageScript::ShownAgainstModel(opened.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

void TestSelectorPllFiles::generateCode_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("expected");

    // The conf header carries the crystal in Hz: 8000000 for the default 8 MHz, and 12000000 after
    // "hext:12" in the third row.
    QTest::newRow("F752 new design")
        << KV58F752 << ""
        << QStringList{"src/kv58f752_clock.c:crm_pll_config(CRM_PLL_SOURCE_HEXT, 75, 1, CRM_PLL_FR_2);",
                       "src/kv58f752_clock.c:crm_apb1_div_set(CRM_APB1_DIV_2);",
                       "inc/kv58f752_conf.h:((uint32_t)8000000)", "src/main.c:#include \"kv58f752_clock.h\"",
                       "!src/main.c:mx_usart_clock_init();"};
    QTest::newRow("A752 new design") << KV58A752 << ""
                                     << QStringList{"src/kv58a752_clock.c:CRM_PLL_FR_2",
                                                    "inc/kv58a752_clock.h:", "inc/kv58a752_conf.h:"};
    // Asking for 100 MHz from 12 MHz gives the same MS 3 and NS 200 as saveAppliesPendingEntries.
    // The selector clicks make main.c select LEXT for USART2 and the PLL clock for the ADC.
    QTest::newRow("F752 wanted clock and selectors")
        << KV58F752
        << "hext:12; sclk:100; m_usart2switch_ComboBox:1; click m_usart2clocksel_lext_RadioButton; "
           "m_adcswitch_ComboBox:1; click m_adcclocksel_pllclk_RadioButton"
        << QStringList{"src/kv58f752_clock.c:crm_pll_config(CRM_PLL_SOURCE_HEXT, 200, 3, CRM_PLL_FR_4);",
                       "inc/kv58f752_conf.h:((uint32_t)12000000)",
                       "src/main.c:crm_usart_clock_select(CRM_USART2, CRM_USART_CLOCK_SOURCE_LEXT);",
                       "src/main.c:crm_adc_clock_select(CRM_ADC_CLOCK_SOURCE_PLLCLK);"};
    // With HICK on the system clock and its divider combo at index 2, the HICK divider call with
    // /4 and the HICK clock switch are written.
    QTest::newRow("A752 system clock from HICK /4")
        << KV58A752 << "click sclkhick; click hicknodiv; m_hickdiv_ComboBox:2"
        << QStringList{"src/kv58a752_clock.c:crm_hick_sclk_div_set(CRM_HICK_SCLK_DIV_4);",
                       "src/kv58a752_clock.c:crm_sysclk_switch(CRM_SCLK_HICK);"};
}

void TestSelectorPllFiles::generateCode()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QStringList, expected);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    PageScript::Run(probed.w, steps);
    // Each row gets its own folder, created before it is queued as the answer to the path dialog.
    const QString folder = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    dialogs.messages.clear();
    // In MODE_USER_BUTTON the folder answer and then the Ok for the finished box are queued, in
    // that order, before GenerateCode runs.
    dialogs.pathAnswers.enqueue(folder);
    dialogs.messageAnswers.enqueue(QMessageBox::Ok);
    probed.page->Set_GenerateCodeMode(MODE_USER_BUTTON);
    QVERIFY(probed.page->GenerateCode());

    // The generated file names use the lower-case series name, for example kv58f752_clock.c.
    const QString prefix = KV58SeriesName(series).toLower();
    // The finished box names the four files in this order, including the double space and the
    // trailing newline.
    QCOMPARE(
        dialogs.MessageTexts(),
        QStringList{QString("Generate code finished!  Files:\n\nsrc/main.c\nsrc/%1_clock.c\ninc/%1_clock.h\n"
                            "inc/%1_conf.h\n")
                        .arg(prefix)});
    const QStringList failures = PageScript::CodeFailures(folder, expected);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestSelectorPllFiles::generateCodeChecks_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("generated");
    // A typed crystal of 3.9 and a wanted clock of 150.5 MHz, just above the limit that saveChecks
    // accepts at 150, both stop code generation.
    QTest::newRow("typed crystal of 3.9") << "hext~3.9" << QStringList{"hext input error!"} << false;
    QTest::newRow("typed wanted clock of 150.5") << "sclk~150.5" << QStringList{"sclk input error!"} << false;
    // An applied NS that pushes the system clock past 150 MHz is reported here as "sclk input
    // error!", while saveChecks shows a different text for the same step.
    QTest::newRow("system clock above 150 MHz")
        << "m_pllns_lineEdit:100" << QStringList{"sclk input error!"} << false;
    // With the system clock from HICK at 0.5 MHz there is no box and the code is written.
    QTest::newRow("crystal out of use, system clock of 0.5 MHz from HICK")
        << "click sclkhick; m_hickdiv_ComboBox:4" << QStringList() << true;
    // During generation the USB warning appears but the code is still written.
    QTest::newRow("USB clock of 144 MHz passed") << "usb:0; usbdiv:0" << QStringList{kUsbWarning} << true;
}

void TestSelectorPllFiles::generateCodeChecks()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, messages);
    QFETCH(bool, generated);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F752);
    PageScript::Run(probed.w, steps);
    dialogs.messages.clear();
    // No path answer is queued in MODE_CODE_VIEW; the files are looked for under appDir in
    // Code_Sample.
    dialogs.appDir = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(dialogs.appDir));
    probed.page->Set_GenerateCodeMode(MODE_CODE_VIEW);
    QCOMPARE(probed.page->GenerateCode(), generated);
    QCOMPARE(dialogs.MessageTexts(), messages);
    // The clock source file exists only when generation succeeded, so a refused generation leaves
    // no clock file behind.
    QCOMPARE(QFile::exists(dialogs.appDir + "/Code_Sample/src/kv58f752_clock.c"), generated);
}

void TestSelectorPllFiles::chineseBoxes_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::newRow("KV58F752") << KV58F752;
    QTest::newRow("KV58A752") << KV58A752;
}

// The boxes speak Chinese in the context of each page's own class, the PLL's question included.
void TestSelectorPllFiles::chineseBoxes()
{
    QFETCH(KV58MCUSERIALS, series);
    QTranslator chinese;
    // A failed load of the translation resource fails the test before anything is installed.
    QVERIFY(chinese.load(":/image/tr_zh.qm"));
    // The translator is installed before MakePage, so the page and its boxes are built with the
    // Chinese texts.
    QCoreApplication::installTranslator(&chinese);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    // "hext:30" raises the input error, "hext:25" the MS question and the USB steps the warning at
    // save, so every box in expected comes from this one run.
    PageScript::Run(probed.w, "hext:30; hext:25; usb:0; usbdiv:0");
    dialogs.messageAnswers.enqueue(QMessageBox::Yes);
    const bool saved = !Save(probed.page, series, dialogs, m_dir.filePath("chinese.QCFG")).isEmpty();
    // The translator is removed before the checks, so a failing comparison cannot leave it
    // installed.
    QCoreApplication::removeTranslator(&chinese);

    QVERIFY(saved);
    // BoxLines renders each box as caption, text and buttons separated by " | ".
    const QStringList shown = PageScript::BoxLines(dialogs.messages);
    // The order follows the steps: the error from 30, the MS question from 25, the USB warning
    // during the save, then the saved notice.
    const QStringList expected = {
        "错误 | hext 输入错误！ | 确定",
        "警告 | pll_ms 输入错误，是否自动调整？\n\n必须满足如下条件: \n2MHz <= pll_input / pll_ms <= 16MHz | "
        "确定, 取消",
        "警告 | USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？ | 确定, 取消",
        "信息 | 文件保存成功! | 确定"};
    QCOMPARE(shown, expected);
}

QTEST_MAIN(TestSelectorPllFiles)
#include "test_selectorpll_files.moc"
