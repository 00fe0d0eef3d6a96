// Design files and code generation of the multiplier-PLL pages: the
// checks and warnings before a save, the file written, the reading of a file
// with the fallbacks for values outside their settings, and the four code files
// with the boxes around them.
#include "KV58Series.h"
#include "PageScript.h"
#include "PageTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// Registers the series enum with Qt's meta-type system, so that QTest data columns can hold it and
// QFETCH can read it back in every data-driven test below.
Q_DECLARE_METATYPE(KV58MCUSERIALS)

namespace
{
// The ADC warning expected from the KV58F712 page only; the other designs answer with kAdcWarning,
// as the saveChecks rows for 726 and 719 show. The box text is compared exactly, so its spacing
// and case must stay as written.
const char* const kAdcWarning712 =
    "The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong.  "
    "please confirm whether to continue?";

// Turns the series name into a QString for the proposed file name "<series>_Clock" in defaultFile
// and for the row tags in chineseBoxes_data.
QString SeriesName(KV58MCUSERIALS series)
{
    return KV58SeriesName(series);
}

using PageScript::ReadFile;
using PageScript::Save;
using PageScript::WithChanges;
using PageScript::WriteFile;

} // namespace

// Every test shares the one temporary directory m_dir. Most tests keep their files apart by naming
// them after the current data tag or a fixed subfolder, but defaultFile rewrites the same
// "default.QCFG" for each of its rows.
class TestPagesFiles : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the page setup in PageScript is done a single time for
    // the whole run.
    void initTestCase() { PageScript::InitPageTests(); }
    // Runs before every test function and every data row, so each one stops at once if the
    // temporary directory could not be created.
    void init() { QVERIFY(m_dir.isValid()); }

    void defaultFile_data();
    void defaultFile();
    void saveChecks_data();
    void saveChecks();
    void saveAppliesPendingCrystal();
    void openFallbacks_data();
    void openFallbacks();
    void openUnreadableFile();
    void openPreDividedDesign_data();
    void openPreDividedDesign();
    void generateCode_data();
    void generateCode();
    void generateCodeFolders();
    void generateCodeStopsOnChecks();
    void generateCodeFailure();
    void generatedFilesStayInTheFolder_data();
    void generatedFilesStayInTheFolder();
    void chineseBoxes_data();
    void chineseBoxes();
    void detailTextsInChinese();

private:
    // Created with the test object and kept for the whole run, so files written by one test stay
    // on disk while later tests run.
    QTemporaryDir m_dir;
};

// Builds each expected file byte for byte from shared fragments. The fragments place the same
// elements in a different order per design. KV58F712 has no hicktousb, hicktosclk or clkoutdiv,
// and its tousbswitch and clkout follow the bus dividers directly. The pre-dividing designs add
// hextdiv between pllhextdiv and pllrcs.
void TestPagesFiles::defaultFile_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QByteArray>("expected");
    // The file ends with "</Configuration>" and no newline after it, because the adc fragment
    // closes it that way and is always the last fragment.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n";
    const QByteArray crystal = "    <lextbypass>0</lextbypass>\n    <rtcsel>0</rtcsel>\n"
                               "    <rtcswitch>0</rtcswitch>\n    <hext>8.000000</hext>\n"
                               "    <hextbypass>0</hextbypass>\n    <pllhextdiv>0</pllhextdiv>\n";
    // The fragment from the low-speed crystal up to the PLL source, shared by KV58F712 and
    // KV58F726, which have no pre-divider.
    const QByteArray crystalToUsb = crystal + "    <pllrcs>0</pllrcs>\n";
    const QByteArray busToUsb =
        "    <sclkselect>1</sclkselect>\n    <ahbdiv>1</ahbdiv>\n"
        "    <apb1div>2</apb1div>\n    <apb2div>2</apb2div>\n    <usbdiv>4.0</usbdiv>\n";
    const QByteArray adc = "    <clkoutpinselect>0</clkoutpinselect>\n    <adcswitch>0</adcswitch>\n"
                           "    <adcdiv>2</adcdiv>\n</Configuration>";
    // The default multipliers differ per design: 24 for KV58F712, 25 for KV58F726 and KV58A712A,
    // and 30 for KV58F712A and KV58F719.
    QTest::newRow("KV58F712") << KV58F712
                              << head + "    <MCU>KV58F712</MCU>\n" + crystalToUsb +
                                     "    <pllmult>24</pllmult>\n" + busToUsb +
                                     "    <tousbswitch>1</tousbswitch>\n    <clkout>0</clkout>\n" + adc;
    // The tail that every design except KV58F712 shares, from the HICK-to-USB choice through the
    // clock-out divider to the ADC fragment.
    const QByteArray usbToAdc = "    <hicktousb>0</hicktousb>\n    <tousbswitch>1</tousbswitch>\n"
                                "    <hicktosclk>0</hicktosclk>\n    <clkout>0</clkout>\n"
                                "    <clkoutdiv>1</clkoutdiv>\n" +
                                adc;
    QTest::newRow("KV58F726") << KV58F726
                              << head + "    <MCU>KV58F726</MCU>\n" + crystalToUsb +
                                     "    <pllmult>25</pllmult>\n" + busToUsb + usbToAdc;
    // The pre-divider stands before the PLL source and multiplier.
    const QByteArray preDivided = crystal + "    <hextdiv>2</hextdiv>\n    <pllrcs>0</pllrcs>\n";
    QTest::newRow("KV58F712A") << KV58F712A
                               << head + "    <MCU>KV58F712A</MCU>\n" + preDivided +
                                      "    <pllmult>30</pllmult>\n" + busToUsb + usbToAdc;
    QTest::newRow("KV58F719") << KV58F719
                              << head + "    <MCU>KV58F719</MCU>\n" + preDivided +
                                     "    <pllmult>30</pllmult>\n" + busToUsb + usbToAdc;
    QTest::newRow("KV58A712A") << KV58A712A
                               << head + "    <MCU>KV58A712A</MCU>\n" + preDivided +
                                      "    <pllmult>25</pllmult>\n" + busToUsb + usbToAdc;
}

// Saves an untouched page and checks four things: the whole file against the expected bytes, that
// exactly one box (the saved message) appears, that the proposed file name is the series name plus
// "_Clock", and that the file filter is the single QCFG filter.
void TestPagesFiles::defaultFile()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QByteArray, expected);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    QCOMPARE(Save(probed.page, series, dialogs, m_dir.filePath("default.QCFG")), expected);
    QCOMPARE(dialogs.MessageTexts(), QStringList{kSaved});
    QCOMPARE(dialogs.proposedPaths, QStringList{SeriesName(series) + "_Clock"});
    QCOMPARE(dialogs.filters, QStringList{"Config file (*.QCFG)"});
}

// In each row, steps is a script run on the page before the save and answer is the reply given to
// a warning box. messages lists every box text in the order it appears, and saved says whether a
// file must result. The rows probe the limits on both sides: exactly 200 MHz saves, while above it
// fails on KV58F712 and KV58A712A; KV58F712A and KV58F719 allow up to 240 MHz.
void TestPagesFiles::saveChecks_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("saved");

    QTest::newRow("system clock above 200 MHz")
        << KV58F712 << "mult:62"
        << "" << QStringList{"Can not support sclk greater than 200MHz"} << false;
    QTest::newRow("system clock of exactly 200 MHz") << KV58F712 << "sclk:200"
                                                     << "" << QStringList{kSaved} << true;
    // The PLL limit applies only while the PLL still feeds something. With the system clock moved
    // to HICK but USB on the PLL, a multiplier of 62 is refused. The same multiplier is saved once
    // the PLL is left unused.
    QTest::newRow("PLL above 200 MHz in use for USB")
        << KV58F712 << "click sclkhick; usb:0; mult:62"
        << "" << QStringList{"Can not support pll clock greater than 200MHz"} << false;
    QTest::newRow("PLL above 200 MHz not in use") << KV58F712 << "mult:62; click sclkhick"
                                                  << "" << QStringList{kSaved} << true;
    QTest::newRow("USB clock not 48 MHz, passed") << KV58F712 << "usb:0; usbdiv:4"
                                                  << "yes" << QStringList{kUsbWarning, kSaved} << true;
    QTest::newRow("USB clock of 48 MHz") << KV58F726 << "usb:0"
                                         << "" << QStringList{kSaved} << true;
    // Cancelling the USB warning ends the save before the ADC warning can be shown, so only one
    // box appears even though both conditions hold.
    QTest::newRow("USB and ADC warnings, USB cancelled") << KV58F712 << "usb:0; usbdiv:4; adc:1"
                                                         << "cancel" << QStringList{kUsbWarning} << false;
    QTest::newRow("712 ADC warning passed") << KV58F712 << "adc:1"
                                            << "yes" << QStringList{kAdcWarning712, kSaved} << true;
    QTest::newRow("ADC clock on 28 MHz after rounding") << KV58F712 << "hext:4.48; mult:23; adc:1"
                                                        << "" << QStringList{kSaved} << true;
    QTest::newRow("726 ADC warning cancelled") << KV58F726 << "adc:1"
                                               << "cancel" << QStringList{kAdcWarning} << false;
    // A "~" step types text without applying it. The save still checks the typed crystal and
    // refuses it, as the row shows.
    QTest::newRow("typed crystal out of range") << KV58F712 << "hext~30"
                                                << "" << QStringList{"hext input error!"} << false;
    QTest::newRow("712A system clock of exactly 240 MHz") << KV58F712A << "sclk:240"
                                                          << "" << QStringList{kSaved} << true;
    QTest::newRow("719 system clock above 240 MHz")
        << KV58F719 << "mult:29"
        << "" << QStringList{"Can not support sclk greater than 240MHz"} << false;
    QTest::newRow("712A PLL above 240 MHz in use for USB")
        << KV58F712A << "click sclkhick; usb:0; mult:29"
        << "" << QStringList{"Can not support pll clock greater than 240MHz"} << false;
    QTest::newRow("A712A system clock above 200 MHz")
        << KV58A712A << "mult:24"
        << "" << QStringList{"Can not support sclk greater than 200MHz"} << false;
    QTest::newRow("719 ADC warning passed") << KV58F719 << "adc:1"
                                            << "yes" << QStringList{kAdcWarning, kSaved} << true;
}

// Names the output file after the data tag, so every row writes its own file and a refused save
// cannot be mistaken for an earlier row's output.
void TestPagesFiles::saveChecks()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, saved);
    PageScript::VerifySave(series, steps, answer, messages, saved,
                           m_dir.filePath(QTest::currentDataTag() + QString(".QCFG")));
}

// Values only typed into the entries are applied before saving. The typed 12 MHz crystal is
// stored, and a multiplier is searched for the typed 100 MHz system clock. Multiplier 8 gives 12 ×
// 8 = 96 MHz, which the page then shows as 96.000 in place of the typed 100.
void TestPagesFiles::saveAppliesPendingCrystal()
{
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F712);
    PageScript::Run(probed.w, "hext~12; sclk~100");
    const QByteArray saved = Save(probed.page, KV58F712, dialogs, m_dir.filePath("pending.QCFG"));
    QVERIFY(saved.contains("<hext>12.000000</hext>"));
    QVERIFY2(saved.contains("<pllmult>8</pllmult>"), "the typed system clock is searched before saving");
    QCOMPARE(probed.w.sclk->text(), QString("96.000"));
    // After the save, every shown value must agree with the model, so the applied values reach
    // both the file and the widgets.
    const QStringList differences = PageScript::ShownAgainstModel(probed.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

// Each row edits the default design file with the key=value pairs in changes, then opens it.
// expected lists the stored values after reading. Values outside their settings fall back to fixed
// values rather than to the design defaults. For example, a multiplier of 1, 0, 65, "-" or "ten"
// becomes 2, while 10 is kept. A bypass of 7 becomes 1, not 0.
void TestPagesFiles::openFallbacks_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("multiplier 10") << KV58F712 << "pllmult=10"
                                   << "pllmult=10";
    // addRow builds the tag from the format, so each bad multiplier text gets its own row, such as
    // "multiplier 65".
    for (const char* text : {"1", "0", "65", "-", "ten"})
        QTest::addRow("multiplier %s", text) << KV58F712 << QString("pllmult=") + text << "pllmult=2";
    QTest::newRow("system-clock source 3") << KV58F712 << "sclkselect=3"
                                           << "sclkselect=0";
    QTest::newRow("712 clock output 1") << KV58F712 << "clkoutpinselect=1;clkout=1"
                                        << "clkout=0";
    QTest::newRow("726 clock output 1") << KV58F726 << "clkoutpinselect=1;clkout=1"
                                        << "clkout=1";
    QTest::newRow("726 clock output 10") << KV58F726 << "clkout=10"
                                         << "clkout=0";
    // The USB divider must be a whole value: 4 is stored as 4.0, while 4.5 and nan both fall back
    // to 1.0.
    QTest::newRow("USB divider 4") << KV58F712 << "usbdiv=4"
                                   << "usbdiv=4.0";
    QTest::newRow("USB divider 4.5") << KV58F712 << "usbdiv=4.5"
                                     << "usbdiv=1.0";
    QTest::newRow("USB divider nan") << KV58F712 << "usbdiv=nan"
                                     << "usbdiv=1.0";
    QTest::newRow("USB switch 5") << KV58F712 << "tousbswitch=5"
                                  << "tousbswitch=0";
    QTest::newRow("pin 2") << KV58F712 << "clkoutpinselect=2"
                           << "clkoutpinselect=0";
    QTest::newRow("AHB divider 32") << KV58F712 << "ahbdiv=32"
                                    << "ahbdiv=1";
    QTest::newRow("bypass 7") << KV58F712 << "lextbypass=7"
                              << "lextbypass=1";
    QTest::newRow("crystal 12.5") << KV58F712 << "hext=12.5;pllhextdiv=1"
                                  << "hext=12.500000";
    // Every bad crystal text, including the empty one, falls back to 8.000000. Here 30 and 3.99
    // are refused as numbers outside the accepted range, while 4.004 is accepted elsewhere in this
    // file.
    for (const char* text : {"nan", "inf", "30", "3.99", "-", ""})
        QTest::addRow("crystal '%s'", text) << KV58F712 << QString("hext=") + text << "hext=8.000000";
    // The entry holds eight characters: the page shows, and the model takes, the crystal rounded to them.
    QTest::newRow("crystal longer than its entry") << KV58F712 << "hext=11.9999999"
                                                   << "hext=12.000000";
    QTest::newRow("crystal longer than its entry, rounded down") << KV58F712 << "hext=4.123456789"
                                                                 << "hext=4.123457";
    // Appends 1 << 19 = 524,288 zeros after 12.5. The value still reads as 12.500000, so the
    // length of the text alone does not make the entry fall back.
    QTest::newRow("crystal of a megabyte of digits")
        << KV58F712 << "hext=12.5" + QString(1 << 19, '0') << "hext=12.500000";
    QTest::newRow("USB source 2") << KV58F726 << "hicktousb=2"
                                  << "hicktousb=0";
    QTest::newRow("HICK to system clock 5") << KV58F726 << "hicktosclk=5"
                                            << "hicktosclk=0";
    QTest::newRow("clock-out divider 32") << KV58F726 << "clkoutdiv=32"
                                          << "clkoutdiv=1";
    QTest::newRow("clock-out divider 0") << KV58F726 << "clkoutdiv=0"
                                         << "clkoutdiv=1";
    // The clock-out divider keeps 512, yet 32 and 0 both fall back to 1, so the accepted values
    // are not a simple range from 1 to 512.
    QTest::newRow("clock-out divider 512") << KV58F726 << "clkoutdiv=512"
                                           << "clkoutdiv=512";
    // With the PLL feeding neither the system clock nor USB, opening runs no search for a
    // multiplier, so the 10 read from the file stays in the model.
    QTest::newRow("712 no search replaces the multiplier read")
        << KV58F712 << "sclkselect=0;tousbswitch=0;pllmult=10"
        << "pllmult=10;sclkselect=0;tousbswitch=0";
    QTest::newRow("726 no search replaces the multiplier read")
        << KV58F726 << "tousbswitch=0;hicktousb=0;pllmult=10"
        << "pllmult=10;tousbswitch=0";
    QTest::newRow("pre-divider 3") << KV58F712A << "pllhextdiv=1;hextdiv=3"
                                   << "hextdiv=3;pllhextdiv=1";
    // On KV58A712A a pre-divider of 5 is kept while the PLL is not fed through it (pllhextdiv
    // stays 0).
    QTest::newRow("pre-divider 5 unused") << KV58A712A << "hextdiv=5"
                                          << "hextdiv=5;pllhextdiv=0";
    // For KV58F719, the values 1, 6, 0, text, nan and 2.5 all fall back to the pre-divider 2,
    // while 3, 4 and 5 are kept in other rows.
    for (const char* text : {"1", "6", "0", "-", "three", "nan", "2.5"})
        QTest::addRow("pre-divider '%s'", text) << KV58F719 << QString("hextdiv=") + text << "hextdiv=2";
    QTest::newRow("719 no search replaces the multiplier read through the pre-divider")
        << KV58F719 << "pllhextdiv=1;hextdiv=4;pllmult=40;tousbswitch=0"
        << "pllmult=40;hextdiv=4;tousbswitch=0";
}

// Besides the stored values, opening must show no box at all, and every widget must agree with the
// model after the fallbacks.
void TestPagesFiles::openFallbacks()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, changes);
    QFETCH(QString, expected);
    YesDialogs dialogs;
    const ProbedPage opened = PageScript::OpenChangedDefaultDesign(series, changes, dialogs, m_dir.path());
    const QStringList stored = PageScript::StoredDifferences(opened.w, expected);
    QVERIFY2(stored.isEmpty(), qPrintable(stored.join('\n')));
    QCOMPARE(dialogs.MessageTexts(), QStringList());
    const QStringList differences = PageScript::ShownAgainstModel(opened.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

// The page is first moved away from its defaults, so the check can tell that an unreadable file
// resets the stored values rather than keeping the edited ones. The result is not the new-design
// values either (for example pllmult is 2, not 24). Messages are cleared just before opening, so
// only boxes raised by the open would count, and none may appear.
void TestPagesFiles::openUnreadableFile()
{
    YesDialogs dialogs;
    const QString path = m_dir.filePath("garbage.QCFG");
    PageScript::WriteFile(path, "not a design file");
    const ProbedPage opened = MakePage(KV58F712);
    PageScript::Run(opened.w, "hext:12; sclk:100");
    dialogs.messages.clear();
    opened.page->OpenFromFile(path);

    QCOMPARE(dialogs.MessageTexts(), QStringList());
    const QString fallbacks = "hext=8.000000;pllmult=2;sclkselect=0;ahbdiv=1;apb1div=1;usbdiv=1.0;"
                              "tousbswitch=0;adcswitch=0;adcdiv=2;clkoutpinselect=0;clkout=0;rtcswitch=0";
    const QStringList stored = PageScript::StoredDifferences(opened.w, fallbacks);
    QVERIFY2(stored.isEmpty(), qPrintable(stored.join('\n')));
    // After the reset the system clock shows 8.000 and the USB clock 16.000 MHz in red, so the
    // fallback design is drawn as flagged rather than hidden.
    const QStringList failures = PageScript::Failures(opened.w, "sclk=8.000; usbclock=16.000 MHz@red");
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    const QStringList differences = PageScript::ShownAgainstModel(opened.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

// Worked numbers for the rows below. 12 MHz / 3 = 4 MHz into the PLL, and × 50 = 200 MHz, which is
// green. 25 / 5 = 5, and × 48 = 240, green on KV58F719. 16 / 4 = 4, and × 52 = 208, red on
// KV58A712A, whose limit is 200. With pllhextdiv unset the /4 is shown but off, so 8 MHz × 20 =
// 160.
void TestPagesFiles::openPreDividedDesign_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("checks");
    QTest::newRow("KV58F712A /3") << KV58F712A << "hext=12;pllhextdiv=1;hextdiv=3;pllmult=50"
                                  << "hextdiv=  /3; hextdiv.on; pllin#=4.000; mult#=50; sclk=200.000@green; "
                                     "pll=200.000MHz@green";
    QTest::newRow("KV58F719 /5") << KV58F719 << "hext=25;pllhextdiv=1;hextdiv=5;pllmult=48"
                                 << "hextdiv=  /5; pllin#=5.000; sclk=240.000@green; emac=240.000@green";
    QTest::newRow("KV58A712A /4 above 200 MHz") << KV58A712A << "hext=16;pllhextdiv=1;hextdiv=4;pllmult=52"
                                                << "pllin#=4.000; mult#=52; sclk=208.000@red";
    QTest::newRow("KV58F712A /4 unused") << KV58F712A << "hextdiv=4;pllmult=20"
                                         << "hextdiv=  /4; hextdiv.off; pllin#=8.000; sclk=160.000";
}

void TestPagesFiles::openPreDividedDesign()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, changes);
    QFETCH(QString, checks);
    YesDialogs dialogs;
    const ProbedPage opened = PageScript::OpenChangedDefaultDesign(series, changes, dialogs, m_dir.path());
    const QStringList failures = PageScript::Failures(opened.w, checks);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QCOMPARE(dialogs.MessageTexts(), QStringList());
}

// Each expected entry is "path:text", and the generated file must contain the text. A leading "!"
// requires that the text is absent, and nothing after the colon names only the file. KV58F712A and
// KV58F719 share the kv58f712a_719 files, while KV58A712A has its own.
void TestPagesFiles::generateCode_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("712 new design") << KV58F712 << ""
                                    << QStringList{"src/kv58f712_clock.c:CRM_PLL_MULT_24",
                                                   "inc/kv58f712_conf.h:((uint32_t)8000000)",
                                                   "src/main.c:#include \"kv58f712_clock.h\""};
    // The edited crystal of 12 MHz and system clock of 72 MHz give multiplier 6 (12 × 6 = 72). The
    // crystal is written in hertz as 12000000.
    QTest::newRow("712 edited design")
        << KV58F712 << "hext:12; sclk:72; pin:1; out:8"
        << QStringList{"src/kv58f712_clock.c:CRM_PLL_MULT_6", "inc/kv58f712_conf.h:((uint32_t)12000000)",
                       "src/main.c:mx_clkout_init();"};
    QTest::newRow("726 new design") << KV58F726 << ""
                                    << QStringList{"src/kv58f726_clock.c:CRM_PLL_MULT_25",
                                                   "inc/kv58f726_conf.h:((uint32_t)8000000)",
                                                   "inc/kv58f726_clock.h:"};
    QTest::newRow("726 edited design")
        << KV58F726 << "hext:4.004; sclk:100; click sclkhext"
        << QStringList{"src/kv58f726_clock.c:CRM_SCLK_HEXT", "inc/kv58f726_conf.h:((uint32_t)4004000)"};
    QTest::newRow("712A new design") << KV58F712A << ""
                                     << QStringList{"src/kv58f712a_719_clock.c:CRM_PLL_MULT_30",
                                                    "!src/kv58f712a_719_clock.c:crm_hext_clock_div_set",
                                                    "inc/kv58f712a_719_conf.h:((uint32_t)8000000)",
                                                    "src/main.c:#include \"kv58f712a_719_clock.h\""};
    // 12 MHz through the pre-divider /3 gives 4 MHz, and 4 × 24 = 96 MHz. So the code sets the /3
    // divider and multiplier 24 with the divided crystal as the PLL source.
    QTest::newRow("719 crystal through the pre-divider /3")
        << KV58F719 << "hext:12; sclk:96; click plldiv; hextdiv:1"
        << QStringList{"src/kv58f712a_719_clock.c:crm_hext_clock_div_set(CRM_HEXT_DIV_3);",
                       "src/kv58f712a_719_clock.c:crm_pll_config(CRM_PLL_SOURCE_HEXT_DIV, CRM_PLL_MULT_24,",
                       "src/kv58f712a_719_clock.c:hext / 3 * pll_mult",
                       "inc/kv58f712a_719_conf.h:((uint32_t)12000000)"};
    QTest::newRow("A712A new design")
        << KV58A712A << ""
        << QStringList{"src/kv58a712a_clock.c:CRM_PLL_MULT_25",
                       "!src/kv58a712a_clock.c:crm_hext_clock_div_set", "inc/kv58a712a_clock.h:"};
    // 20 MHz / 5 = 4 MHz, and 4 × 50 = 200 MHz, the KV58A712A limit, so the divided source is
    // written with multiplier 50.
    QTest::newRow("A712A crystal through the pre-divider /5")
        << KV58A712A << "click plldiv; hext:20; sclk:200; hextdiv:3"
        << QStringList{"src/kv58a712a_clock.c:crm_hext_clock_div_set(CRM_HEXT_DIV_5);",
                       "src/kv58a712a_clock.c:CRM_PLL_SOURCE_HEXT_DIV, CRM_PLL_MULT_50,"};
}

// Each row writes into its own subfolder, named after the data tag and created beforehand, and
// answers the closing box with Ok.
void TestPagesFiles::generateCode()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QStringList, expected);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    PageScript::Run(probed.w, steps);
    const QString folder = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    const QStringList failures =
        PageScript::GenerateCodeFailures(probed.page, dialogs, folder, QMessageBox::Ok, expected);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

// The steps share one page and one set of scripted dialogs, so their order matters. An empty path
// queue cancels the folder dialog and ends generation without a box. The Open answer then opens
// the chosen folder.
void TestPagesFiles::generateCodeFolders()
{
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F712);
    probed.page->Set_GenerateCodeMode(MODE_USER_BUTTON);

    QVERIFY2(!probed.page->GenerateCode(), "a cancelled folder dialog ends the generation");
    QVERIFY(dialogs.messages.isEmpty());

    const QString folder = m_dir.filePath("open");
    dialogs.pathAnswers.enqueue(folder);
    dialogs.messageAnswers.enqueue(QMessageBox::Open);
    QVERIFY2(probed.page->GenerateCode(), "inc and src are created below a new folder");
    QCOMPARE(dialogs.openedUrls, QList<QUrl>{QUrl::fromLocalFile(folder)});

    const QString unopened = m_dir.filePath("unopened");
    dialogs.messages.clear();
    dialogs.pathAnswers.enqueue(unopened);
    dialogs.messageAnswers.enqueue(QMessageBox::Open);
    // A failed folder open only adds a second box. That box carries the folder as its detail, and
    // generation still reports success.
    dialogs.openUrlResult = false;
    QVERIFY2(probed.page->GenerateCode(), "the code is generated whether or not its folder opens");
    QCOMPARE(dialogs.MessageTexts().size(), 2);
    QCOMPARE(dialogs.MessageTexts().last(), QString("Can't open folder!"));
    QCOMPARE(dialogs.messages.last().informativeText, unopened);
    // Restores the opener so the later steps are not affected by the failure set up above.
    dialogs.openUrlResult = true;

    // A plain file with the chosen name makes creating "inc" below it fail. The box detail holds
    // the path and the system's reason on two lines.
    const QString blocked = m_dir.filePath("blocked");
    PageScript::WriteFile(blocked, "a file, not a folder");
    dialogs.messages.clear();
    dialogs.pathAnswers.enqueue(blocked);
    QVERIFY(!probed.page->GenerateCode());
    QCOMPARE(dialogs.MessageTexts(), QStringList{"Creating \"inc\" folder error!"});
    const QStringList details = dialogs.messages.first().informativeText.split('\n');
    QCOMPARE(details.size(), 2);
    QCOMPARE(details.first(), blocked + "/inc");
    QVERIFY2(!details.last().isEmpty(), "the system's reason");

    dialogs.messages.clear();
    dialogs.dialogCaptions.clear();
    dialogs.appDir = m_dir.filePath("program");
    QVERIFY(QDir().mkpath(dialogs.appDir));
    // In the preview mode no dialog asks for a folder. The code goes under Code_Sample in the
    // program folder that the dialogs report.
    probed.page->Set_GenerateCodeMode(MODE_CODE_VIEW);
    QVERIFY(probed.page->GenerateCode());
    QVERIFY2(dialogs.dialogCaptions.isEmpty() && dialogs.messages.isEmpty(), "the preview asks nothing");
    QVERIFY(QFile::exists(dialogs.appDir + "/Code_Sample/src/kv58f712_clock.c"));
}

// Generation runs the same checks as a save and stops before asking for a folder. The system-clock
// check reports "sclk input error!" here, not the save's limit message. The PLL check uses the
// same text as the save.
void TestPagesFiles::generateCodeStopsOnChecks()
{
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F712);
    probed.page->Set_GenerateCodeMode(MODE_USER_BUTTON);
    PageScript::Run(probed.w, "hext~3");
    QVERIFY(!probed.page->GenerateCode());
    QCOMPARE(dialogs.MessageTexts(), QStringList{"hext input error!"});

    PageScript::Run(probed.w, "hext:8; mult:62");
    dialogs.messages.clear();
    QVERIFY(!probed.page->GenerateCode());
    QCOMPARE(dialogs.MessageTexts(), QStringList{"sclk input error!"});

    PageScript::Run(probed.w, "mult:22; click sclkhick; usb:0; mult:62");
    dialogs.messages.clear();
    QVERIFY(!probed.page->GenerateCode());
    QCOMPARE(dialogs.MessageTexts(), QStringList{"Can not support pll clock greater than 200MHz"});
    QVERIFY2(dialogs.dialogCaptions.isEmpty(), "no folder is asked for after a failed check");
}

// A folder made at the exact path of the clock source makes writing that file fail. The box is
// titled Error, has only an OK button, and gives the path and the system's reason on two lines.
void TestPagesFiles::generateCodeFailure()
{
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F726);
    dialogs.appDir = m_dir.filePath("failing");
    QVERIFY2(QDir().mkpath(dialogs.appDir + "/Code_Sample/src/kv58f726_clock.c"),
             "a folder in the place of the clock source");
    probed.page->Set_GenerateCodeMode(MODE_CODE_VIEW);
    QVERIFY(!probed.page->GenerateCode());
    QCOMPARE(dialogs.MessageTexts(), QStringList{"Generate code failed!"});
    QCOMPARE(dialogs.messages.first().title, QString("Error"));
    QCOMPARE(ScriptedDialogs::buttonCaptions(dialogs.messages.first()), QStringList{"OK"});
    const QStringList details = dialogs.messages.first().informativeText.split('\n');
    QCOMPARE(details.size(), 2);
    QCOMPARE(details.first(), dialogs.appDir + "/Code_Sample/src/kv58f726_clock.c");
    QVERIFY2(!details.last().isEmpty(), "the system's reason");
}

// link is a path below the chosen folder, and linkTo is a path below the temporary root that the
// link points at. A link to a missing target is refused like one to an existing folder. A linked
// main.c is refused with the generation failure rather than a folder error.
void TestPagesFiles::generatedFilesStayInTheFolder_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("linkTo");
    QTest::addColumn<QString>("text");
    QTest::newRow("inc links to a folder") << "inc"
                                           << "outside"
                                           << "Creating \"inc\" folder error!";
    QTest::newRow("src links to a folder") << "src"
                                           << "outside"
                                           << "Creating \"src\" folder error!";
    QTest::newRow("src links to nothing") << "src"
                                          << "outside/none"
                                          << "Creating \"src\" folder error!";
    QTest::newRow("main.c links to a file") << "src/main.c"
                                            << "outside/kept.c"
                                            << "Generate code failed!";
}

// A symbolic link inside the chosen folder is refused by name; nothing outside changes.
void TestPagesFiles::generatedFilesStayInTheFolder()
{
    QFETCH(QString, link);
    QFETCH(QString, linkTo);
    QFETCH(QString, text);
    // A fresh root keeps "outside" beside the chosen folder, apart from m_dir and from the other
    // rows.
    QTemporaryDir root;
    const QString folder = root.filePath("chosen");
    // Creates the parent of the link: the chosen folder itself for inc and src, and chosen/src for
    // src/main.c.
    QVERIFY(QDir().mkpath(QFileInfo(folder + "/" + link).path()));
    QVERIFY(QDir().mkpath(root.filePath("outside")));
    WriteFile(root.filePath("outside/kept.c"), "kept");
    QVERIFY(QFile::link(root.filePath(linkTo), folder + "/" + link));
    YesDialogs dialogs;
    dialogs.pathAnswers.enqueue(folder);
    const ProbedPage probed = MakePage(KV58F712);
    probed.page->Set_GenerateCodeMode(MODE_USER_BUTTON);

    QVERIFY(!probed.page->GenerateCode());

    // Nothing may appear outside, and kept.c must keep its content, so a refused link is never
    // written through.
    QCOMPARE(QDir(root.filePath("outside")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"kept.c"});
    QCOMPARE(ReadFile(root.filePath("outside/kept.c")), QByteArray("kept"));
    QCOMPARE(dialogs.MessageTexts(), QStringList{text});
    QCOMPARE(dialogs.messages.first().informativeText,
             folder + "/" + link + "\nThe name is a symbolic link.");
}

// Each page's boxes speak Chinese under the Chinese catalogue: the entries sit in the
// context of the page's own class, and the ADC warning of each design has its own text.
void TestPagesFiles::chineseBoxes_data()
{
    // One row per design, tagged with the series name.
    QTest::addColumn<KV58MCUSERIALS>("series");
    for (KV58MCUSERIALS series : {KV58F712, KV58F726, KV58F712A, KV58F719, KV58A712A})
        QTest::newRow(qPrintable(SeriesName(series))) << series;
}

void TestPagesFiles::chineseBoxes()
{
    QFETCH(KV58MCUSERIALS, series);
    // The translator is removed before any check runs. The result of the save is kept in saved and
    // verified only afterwards, so a failed check cannot end the test with the translator still
    // installed.
    QTranslator chinese;
    QVERIFY(chinese.load(":/image/tr_zh.qm"));
    QCoreApplication::installTranslator(&chinese);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    // The crystal of 30 raises the hext error box, 8 puts it back, and the ADC switch then raises
    // the warning that the queued Yes passes. So three boxes appear in order, each shown as "title
    // | text | buttons".
    PageScript::Run(probed.w, "hext:30; hext:8; adc:1");
    dialogs.messageAnswers.enqueue(QMessageBox::Yes);
    const bool saved = !Save(probed.page, series, dialogs, m_dir.filePath("chinese.QCFG")).isEmpty();
    QCoreApplication::removeTranslator(&chinese);

    QVERIFY(saved);
    const QStringList shown = PageScript::BoxLines(dialogs.messages);
    const QStringList expected = {
        "错误 | hext 输入错误！ | 确定",
        "警告 | ADC 时钟最大为28MHz，当前配置的ADC时钟错误。请确认是否继续？ | 确定, 取消",
        "信息 | 文件保存成功! | 确定"};
    QCOMPARE(shown, expected);
}

// The details the kit adds to its boxes speak Chinese in the context of every page class,
// and so does the generator's reason for a refused name.
void TestPagesFiles::detailTextsInChinese()
{
    // The catalogue is loaded but never installed here; each text is looked up directly by its
    // context.
    QTranslator chinese;
    QVERIFY(chinese.load(":/image/tr_zh.qm"));
    QCOMPARE(chinese.translate("QObject", "The name is a symbolic link."), QString("该名称是符号链接。"));
    // The pages are registered before the registry is asked for its series, so the loop covers
    // each page class it can make.
    RegisterClockTreePages();
    for (KV58MCUSERIALS series : KV58PageRegistry::Series()) {
        const char* page = MakePage(series).page->metaObject()->className();
        QCOMPARE(chinese.translate(page, "The name is a symbolic link."), QString("该名称是符号链接。"));
        QCOMPARE(chinese.translate(page, "Can't open folder!"), QString("无法打开文件夹！"));
    }
}

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestPagesFiles)
#include "test_pages_files.moc"
