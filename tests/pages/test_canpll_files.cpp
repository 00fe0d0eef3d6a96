// Design files and code generation of the pages of the flexible-PLL design
// with the CAN clock (KV58M835, KV58M839): the file of a new design, the
// checks before a save, the values a file may hold and their fallbacks, the
// checks before a code generation and the four code files, and the boxes in
// Chinese.
#include "KV58Series.h"
#include "PageScript.h"
#include "PageTexts.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// Registers the series enum with Qt's meta-type system, so that QTest::addColumn and QFETCH can
// carry it as a data column.
Q_DECLARE_METATYPE(KV58MCUSERIALS)

namespace
{

using PageScript::ReadFile;
using PageScript::Save;

// Builds the exact bytes that saving an untouched page must write for the given series name.
// defaultFile compares a save with it byte for byte, and openFallbacks and openRunsNoSearch start
// from it and change single elements. Any change in element order, indentation, the six decimals
// of the crystal value or the missing final newline breaks all three tests.
QByteArray DefaultDesign(const QString& series)
{
    // Only the MCU element depends on the argument, which is taken as UTF-8. Every other value is
    // fixed. With crystal 8, MS 1, NS 90 and FR 4, the PLL gives 8 × 90 / 1 / 4 = 180 MHz.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n    <MCU>" + series.toUtf8() +
           "</MCU>\n"
           "    <lextbypass>0</lextbypass>\n    <rtcsel>0</rtcsel>\n    <rtcswitch>0</rtcswitch>\n"
           "    <rtcdiv>2</rtcdiv>\n    <hext>8.000000</hext>\n    <hextbypass>0</hextbypass>\n"
           "    <hextdiv>1</hextdiv>\n    <hickdiv>1</hickdiv>\n    <pllrcs>0</pllrcs>\n"
           "    <pllms>1</pllms>\n    <pllns>90</pllns>\n    <pllfr>4</pllfr>\n"
           "    <sclkselect>1</sclkselect>\n    <ahbdiv>1</ahbdiv>\n    <apb1div>1</apb1div>\n"
           "    <apb2div>1</apb2div>\n    <apb3div>4</apb3div>\n    <hicktosclk>0</hicktosclk>\n"
           "    <clkout>5</clkout>\n    <clkoutdiv1>1</clkoutdiv1>\n    <clkoutdiv2>1</clkoutdiv2>\n"
           "    <clkoutpinselect>0</clkoutpinselect>\n    <canclocksel>0</canclocksel>\n"
           "    <canswitch>0</canswitch>\n</Configuration>";
}

} // namespace

// Each slot builds its own page through MakePage. The temporary directory is the only state the
// slots share. saveChecks and the code tests name their paths after the data tag, while
// openFallbacks rewrites the same changed.QCFG for every row.
class TestCanPllFiles : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any test slot.
    void initTestCase() { PageScript::InitPageTests(); }
    // Runs before each test function and each data row. It fails the row at once if the temporary
    // directory could not be created, because every test writes into it.
    void init() { QVERIFY(m_dir.isValid()); }

    void defaultFile_data();
    void defaultFile();
    void saveChecks_data();
    void saveChecks();
    void saveAppliesPendingEntries();
    void openFallbacks_data();
    void openFallbacks();
    void openRunsNoSearch();
    void generateCode_data();
    void generateCode();
    void generateCodeChecks_data();
    void generateCodeChecks();
    void chineseBoxes();

private:
    // One directory for the whole test object. QTemporaryDir deletes it, with everything in it,
    // when the object is destroyed.
    QTemporaryDir m_dir;
};

void TestCanPllFiles::defaultFile_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::newRow("KV58M835") << KV58M835;
    QTest::newRow("KV58M839") << KV58M839;
}

// Saves an untouched page and expects three things: the DefaultDesign bytes, the saved message as
// the only box, and the series name plus "_Clock" as the only proposed file name.
void TestCanPllFiles::defaultFile()
{
    QFETCH(KV58MCUSERIALS, series);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    // Save returns the bytes it wrote. The expected bytes name the series through KV58SeriesName,
    // so both rows check their own MCU element.
    QCOMPARE(Save(probed.page, series, dialogs, m_dir.filePath("default.QCFG")),
             DefaultDesign(KV58SeriesName(series)));
    QCOMPARE(dialogs.MessageTexts(), QStringList{kSaved});
    QCOMPARE(dialogs.proposedPaths, QStringList{KV58SeriesName(series) + "_Clock"});
}

// Each row is a step script and the box texts a save must show. saveChecks treats a row as a
// successful save exactly when its last message is kSaved.
void TestCanPllFiles::saveChecks_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("messages");
    const QString pllLimit = "Can not support pll clock greater than 180MHz";

    // Multiplying NS by 100 instead of 90 lifts the system clock from 180 MHz to 8 × 100 / 1 / 4 =
    // 200 MHz, so the limit refuses the save.
    QTest::newRow("system clock above 180 MHz")
        << "m_pllns_lineEdit:*100" << QStringList{"Can not support sclk greater than 180MHz"};
    // Going to 100 first makes the final 180 an edit rather than the untouched default. It then
    // shows that the limit is inclusive.
    QTest::newRow("system clock of exactly 180 MHz") << "sclk:100; sclk:180" << QStringList{kSaved};
    // The system clock leaves the PLL, but the clock output still uses it. Its limit therefore
    // still applies, while the row "not in use" saves the same FR change.
    QTest::newRow("PLL above 180 MHz for the clock output")
        << "pin:1; out:10; click sclkhick; m_pllfr_ComboBox:1" << QStringList{pllLimit};
    // The same PLL limit is reached here because the CAN clock is taken from the PLL.
    QTest::newRow("PLL above 180 MHz for the CAN")
        << "m_canswitch_ComboBox:1; click m_canclocksel_pll_RadioButton; click sclkhick; m_pllfr_ComboBox:1"
        << QStringList{pllLimit};
    QTest::newRow("PLL above 180 MHz not in use")
        << "m_pllfr_ComboBox:1; click sclkhick" << QStringList{kSaved};
    // At save the APB3 limit is not checked. An undivided APB3 at 180 MHz is saved here, while
    // generateCodeChecks refuses the same setting.
    QTest::newRow("APB3 above 90 MHz is saved") << "m_apb3div_ComboBox:0" << QStringList{kSaved};
    // Steps written with "~" type text without applying it, so the save itself must find the bad
    // entry.
    QTest::newRow("typed crystal out of range") << "hext~30" << QStringList{"hext input error!"};
    QTest::newRow("typed wanted clock out of range") << "sclk~181" << QStringList{"sclk input error!"};
    // An empty wanted-clock text counts as an input error, not as zero.
    QTest::newRow("typed wanted clock that is empty") << "sclk~" << QStringList{"sclk input error!"};
    QTest::newRow("typed MS out of range") << "m_pllms_lineEdit~16" << QStringList{"pll_ms input error!"};
}

// The messages are cleared after the steps, so the comparison sees only the boxes of the save.
// Save returns empty bytes when it refuses, so "not empty" stands for "saved".
void TestCanPllFiles::saveChecks()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, messages);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58M835);
    PageScript::Run(probed.w, steps);
    dialogs.messages.clear();
    const QString path = m_dir.filePath(QTest::currentDataTag() + QString(".QCFG"));
    const bool saved = messages.last() == kSaved;
    QCOMPARE(!Save(probed.page, KV58M835, dialogs, path).isEmpty(), saved);
    QCOMPARE(dialogs.MessageTexts(), messages);
    // A successful save records exactly one dialog caption, and a refused one records none.
    QCOMPARE(dialogs.dialogCaptions.size(), saved ? 1 : 0);
    // Every critical box must be titled "Error" and carry only an Ok button. Boxes with other
    // icons are not checked here.
    for (const MessageBoxRequest& box : dialogs.messages) {
        if (box.icon == QMessageBox::Critical) {
            QCOMPARE(box.title, QString("Error"));
            QCOMPARE(ScriptedDialogs::buttonCaptions(box), QStringList{"Ok"});
        }
    }
}

// Entries that were typed but not yet applied must be taken by the save itself: first a pending
// crystal and wanted clock, then a pending NS.
void TestCanPllFiles::saveAppliesPendingEntries()
{
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58M839);
    PageScript::Run(probed.w, "hext~12; sclk~100");
    const QByteArray saved = Save(probed.page, KV58M839, dialogs, m_dir.filePath("pending.QCFG"));
    QVERIFY(saved.contains("<hext>12.000000</hext>"));
    // The typed 100 MHz is searched before writing. 12 × 200 / 3 / 8 = 100, so the file holds MS
    // 3, NS 200 and FR 8.
    QVERIFY2(saved.contains("<pllms>3</pllms>\n    <pllns>200</pllns>\n    <pllfr>8</pllfr>"),
             "the typed system clock is searched before saving");
    // After the save, the typed "100" is shown reformatted with three decimals.
    QCOMPARE(probed.w.sclk->text(), QString("100.000"));

    // NS 150 is typed without being applied. The second save must check it and write 150, not the
    // 200 found by the search.
    PageScript::Run(probed.w, "m_pllns_lineEdit~150");
    const QByteArray typedNs = Save(probed.page, KV58M839, dialogs, m_dir.filePath("pendingns.QCFG"));
    QVERIFY2(typedNs.contains("<pllns>150</pllns>"), "a typed NS is checked and taken before saving");
    // After both saves the shown widgets must agree with the model, so no pending text is left out
    // of sync.
    const QStringList differences = PageScript::ShownAgainstModel(probed.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

// Each row gives the changes made to the default file, in the form name=value, and the element
// values the opened design must hold, in the same form. It also gives widget checks in the
// PageScript form. A "-" as a value marks a missing element, as the row "APB3 divider missing"
// shows.
void TestCanPllFiles::openFallbacks_data()
{
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("checks");

    // A divider of 1 or 32, a missing value and a non-number all fall back to 2. The next row
    // shows that 31 is kept.
    for (const char* text : {"1", "32", "-", "x"})
        QTest::addRow("ERTC divider '%s'", text) << QString("rtcdiv=") + text << "rtcdiv=2"
                                                 << "m_rtcdiv_ComboBox=  /2";
    QTest::newRow("ERTC divider 31") << "rtcdiv=31"
                                     << "rtcdiv=31"
                                     << "m_rtcdiv_ComboBox=  /31";
    // NaN, infinity, empty, missing, 3.9 and 25.5 all fall back to 8 MHz, which is shown in both
    // the text and the model.
    for (const char* text : {"nan", "inf", "", "-", "3.9", "25.5"})
        QTest::addRow("crystal '%s'", text) << QString("hext=") + text << "hext=8.000000"
                                            << "hext=8; hext#=8";
    // With sclkselect 0 the system clock comes from the crystal, so 4.004 is kept and shown
    // unchanged as the system clock.
    QTest::newRow("crystal 4.004") << "hext=4.004;sclkselect=0"
                                   << "hext=4.004000"
                                   << "hext=4.004; sclk=4.004";
    QTest::newRow("crystal divider 3") << "hextdiv=3"
                                       << "hextdiv=1"
                                       << "m_hextdiv_ComboBox=  /1";
    // A HICK divider of 16 is kept. sclkselect 2 puts the system clock on HICK, so the shown clock
    // becomes 0.500.
    QTest::newRow("HICK divider 16") << "hickdiv=16;sclkselect=2"
                                     << "hickdiv=16"
                                     << "sclk=0.500";
    // A PLL source of 2 is stored back as 1, which checks the HICK radio.
    QTest::newRow("PLL source 2") << "pllrcs=2"
                                  << "pllrcs=1"
                                  << "pllhick=checked";
    // MS 0, MS 16 and a missing MS all fall back to 1.
    for (const char* text : {"0", "16", "-"})
        QTest::addRow("MS '%s'", text) << QString("pllms=") + text << "pllms=1"
                                       << "m_pllms_lineEdit=/1";
    // "07" is read as 7, but the widget keeps the text as written. 25 × 200 / 7 / 4 = 178.571 MHz,
    // under the 180 limit.
    QTest::newRow("MS 07") << "hext=25;pllms=07;pllns=200"
                           << "pllms=7"
                           << "m_pllms_lineEdit=/07; sclk=178.571";
    // NS 31 makes no valid oscillator of 8 MHz: the PLL is not in use, so nothing asks to adjust it.
    for (const char* text : {"30", "501", "nan"})
        QTest::addRow("NS '%s'", text) << QString("sclkselect=2;pllns=") + text << "pllns=31"
                                       << "m_pllns_lineEdit=*31";
    // An FR value of 3 falls back to 1.
    QTest::newRow("FR 3") << "pllfr=3"
                          << "pllfr=1"
                          << "m_pllfr_ComboBox=  /1";
    // A system-clock source of 3 falls back to 0, the crystal, which shows 8.000.
    QTest::newRow("system-clock source 3") << "sclkselect=3"
                                           << "sclkselect=0"
                                           << "sclkhext=checked; sclk=8.000";
    // An AHB divider of 32 falls back to 1. This row checks no widget.
    QTest::newRow("AHB divider 32") << "ahbdiv=32"
                                    << "ahbdiv=1"
                                    << "";
    // An APB3 divider of 3 falls back to 4. The row with 16 shows that 16 is kept.
    QTest::newRow("APB3 divider 3") << "apb3div=3"
                                    << "apb3div=4"
                                    << "m_apb3div_ComboBox=  /4";
    QTest::newRow("APB3 divider missing") << "apb3div=-"
                                          << "apb3div=4"
                                          << "";
    // 180 MHz / 16 = 11.250 MHz for the APB3 peripherals.
    QTest::newRow("APB3 divider 16") << "apb3div=16"
                                     << "apb3div=16"
                                     << "m_toapb3peripheral_lineEdit=11.250";
    // A value of 2 falls back to 0, which checks the HICK /6 radio.
    QTest::newRow("HICK to the system clock 2") << "hicktosclk=2"
                                                << "hicktosclk=0"
                                                << "hickdiv6=checked";
    // Output sources 0, 6, 8, 9 and 11 all fall back to 5, which checks the system-clock radio.
    for (const char* text : {"0", "6", "8", "9", "11"})
        QTest::addRow("clock output %s", text) << QString("clkout=") + text << "clkout=5"
                                               << "m_clockout_sclk_RadioButton=checked";
    // Output 10 is the PLL. It shows the 180 MHz of the default PLL, and pin value 2 is PA9.
    QTest::newRow("clock output pll") << "clkout=10;clkoutpinselect=2"
                                      << "clkout=10;clkoutpinselect=2"
                                      << "pin=PA9; outvalue10=(180.000 MHz)";
    // 5 with 512 is kept. In the next row, 6 and 32 both fall back to 1.
    QTest::newRow("clock-output dividers 5 and 512") << "clkoutdiv1=5;clkoutdiv2=512"
                                                     << "clkoutdiv1=5;clkoutdiv2=512"
                                                     << "";
    QTest::newRow("clock-output dividers 6 and 32") << "clkoutdiv1=6;clkoutdiv2=32"
                                                    << "clkoutdiv1=1;clkoutdiv2=1"
                                                    << "";
    QTest::newRow("pin 5 is PF2") << "clkoutpinselect=5"
                                  << "clkoutpinselect=5"
                                  << "pin=PF2";
    // Pin values 4, 6 and -1 become 0, "none", and the output text is left empty.
    for (const char* text : {"4", "6", "-1"})
        QTest::addRow("pin %s is none", text) << QString("clkoutpinselect=") + text << "clkoutpinselect=0"
                                              << "pin=none; clockoutpin=";
    // CAN source 2 with the CAN switch on shows 180 MHz in green.
    QTest::newRow("CAN source 2") << "canclocksel=2;canswitch=1"
                                  << "canclocksel=2;canswitch=1"
                                  << "m_tocan_lineEdit=180.000@green";
    // Other CAN sources, including a non-number, fall back to 0, which checks the crystal radio.
    for (const char* text : {"3", "-1", "-", "pll"})
        QTest::addRow("CAN source '%s'", text) << QString("canclocksel=") + text << "canclocksel=0"
                                               << "m_canclocksel_hext_RadioButton=checked";
    // A value of 2 in each of the four switches is stored back as 1.
    QTest::newRow("switches 2") << "lextbypass=2;rtcswitch=2;hextbypass=2;canswitch=2"
                                << "lextbypass=1;rtcswitch=1;hextbypass=1;canswitch=1"
                                << "rtcclk=40";
    // A crystal of 8 MHz through /8 gives 1 MHz, shown as 1000.000 in kHz, and the divider list is
    // enabled.
    QTest::newRow("ERTC from the crystal through /8") << "rtcswitch=1;rtcsel=2;rtcdiv=8"
                                                      << "rtcsel=2;rtcdiv=8"
                                                      << "rtcclk=1000.000; m_rtcdiv_ComboBox.on";
}

// Writes the changed default file, opens it into a fresh KV58M835 page, and collects every
// mismatch so that one failure lists them all.
void TestCanPllFiles::openFallbacks()
{
    QFETCH(QString, changes);
    QFETCH(QString, expected);
    QFETCH(QString, checks);
    YesDialogs dialogs;
    const QString path = m_dir.filePath("changed.QCFG");
    PageScript::WriteFile(path, PageScript::WithChanges(DefaultDesign("KV58M835"), changes));
    const ProbedPage opened = MakePage(KV58M835);
    opened.page->OpenFromFile(path);
    const QStringList failures = PageScript::OpenedFailures(opened, dialogs, expected, checks);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

// A design whose PLL setting is not the one a search finds opens as it was saved: the search
// for its 100 MHz takes MS 3, NS 200 (see saveAppliesPendingEntries), the one for the 180 MHz
// of a new page other settings again.
void TestCanPllFiles::openRunsNoSearch()
{
    YesDialogs dialogs;
    const QString path = m_dir.filePath("kept.QCFG");
    // 12 × 400 / 6 / 8 = 100 MHz: the same clock the search reaches with MS 3, NS 200 and FR 8.
    // The CAN switch is on, with the CAN clock left on the crystal.
    const QByteArray design = PageScript::WithChanges(DefaultDesign("KV58M839"),
                                                      "hext=12.000000;pllms=6;pllns=400;pllfr=8;canswitch=1");
    PageScript::WriteFile(path, design);
    const ProbedPage opened = MakePage(KV58M839);
    opened.page->OpenFromFile(path);
    // The CAN clock shows the 12 MHz crystal, since canclocksel stays 0.
    const QStringList failures = PageScript::Failures(
        opened.w, "sclk=100.000@green; m_pllms_lineEdit=/6; m_pllns_lineEdit=*400; m_pllfr_ComboBox=  /8; "
                  "m_tocan_lineEdit=12.000@green");
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    // Saving again must give back the written bytes unchanged, so opening moved nothing.
    QCOMPARE(Save(opened.page, KV58M839, dialogs, m_dir.filePath("again.QCFG")), design);
}

// Each expected entry is a file path relative to the output directory, then ":", then a text the
// file must contain. A leading "!" marks a text the file must not contain.
void TestCanPllFiles::generateCode_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("expected");
    const QString clock = "src/kv58m835_839_clock.c:";

    // The new design generates the default PLL (NS 90, MS 1, FR 4), APB3 /4 and an 8 MHz crystal.
    // main.c calls neither the CAN-clock nor the clock-output setup.
    QTest::newRow("KV58M835 new design")
        << KV58M835 << ""
        << QStringList{clock + "crm_pll_config(CRM_PLL_SOURCE_HEXT, 90, 1, CRM_PLL_FR_4);",
                       clock + "crm_apb3_div_set(CRM_APB3_DIV_4);",
                       clock + "crm_sysclk_switch(CRM_SCLK_PLL);",
                       "inc/kv58m835_839_conf.h:((uint32_t)8000000)",
                       "src/main.c:#include \"kv58m835_839_clock.h\"",
                       "!src/main.c:mx_can_clock_init",
                       "!src/main.c:mx_clkout_init"};
    QTest::newRow("KV58M839 new design")
        << KV58M839 << "" << QStringList{clock + "crm_pll_config(CRM_PLL_SOURCE_HEXT, 90, 1, CRM_PLL_FR_4);"};
    // The 12 MHz crystal and the wanted 100 MHz give the same MS 3, NS 200 and FR 8 as the save
    // search. Taking the CAN clock from the PLL and putting the output on a pin adds their setup
    // to main.c.
    QTest::newRow("CAN through the PLL, clock output on PF2")
        << KV58M835
        << "hext:12; sclk:100; m_apb3div_ComboBox:1; m_canswitch_ComboBox:1; "
           "click m_canclocksel_pll_RadioButton; pin:4; out:10; m_clockoutdiv2_ComboBox:1"
        << QStringList{clock + "crm_pll_config(CRM_PLL_SOURCE_HEXT, 200, 3, CRM_PLL_FR_8);",
                       clock + "crm_apb3_div_set(CRM_APB3_DIV_2);",
                       "src/main.c:crm_can_clock_select(CRM_CAN1, CRM_CAN_CLOCK_SOURCE_PLL);",
                       "src/main.c:gpio_init(GPIOF, &gpio_init_struct);",
                       "src/main.c:crm_clock_out_set(CRM_CLKOUT_PLL);",
                       "src/main.c:crm_clkout_div_set(CRM_CLKOUT_DIV1_1, CRM_CLKOUT_DIV2_2);",
                       "inc/kv58m835_839_conf.h:((uint32_t)12000000)"};
    // The system clock runs on HICK, but the CAN clock takes the PLL, which is fed from the
    // crystal. The crystal must therefore still be enabled, with its 6 MHz written to the
    // configuration header.
    QTest::newRow("CAN through the PLL starts the crystal checked")
        << KV58M839 << "click sclkhick; m_canswitch_ComboBox:1; click m_canclocksel_pll_RadioButton; hext:6"
        << QStringList{clock + "crm_clock_source_enable(CRM_CLOCK_SOURCE_HEXT, TRUE);",
                       clock + "crm_sysclk_switch(CRM_SCLK_HICK);",
                       "inc/kv58m835_839_conf.h:((uint32_t)6000000)"};
}

// Each row generates into its own directory named after the data tag. GenerateCodeFailures reports
// every expected text that is missing, or present but forbidden, in one list.
void TestCanPllFiles::generateCode()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QStringList, expected);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    PageScript::Run(probed.w, steps);
    const QStringList failures = PageScript::GenerateCodeFailures(
        probed.page, dialogs, m_dir.filePath(QTest::currentDataTag()), QMessageBox::Open, expected);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

// generated is whether GenerateCode must succeed. On success, and only then, a Code_Sample
// directory must appear.
void TestCanPllFiles::generateCodeChecks_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("generated");

    // 3.9 MHz is below the crystal range. 25 MHz passes with the system clock on the crystal.
    QTest::newRow("typed crystal below 4 MHz") << "hext~3.9" << QStringList{"hext input error!"} << false;
    QTest::newRow("typed crystal of 25 MHz") << "click sclkhext; hext~25" << QStringList() << true;
    QTest::newRow("typed wanted clock above 180 MHz")
        << "sclk~180.5" << QStringList{"sclk input error!"} << false;
    QTest::newRow("typed wanted clock of 180 MHz") << "sclk:100; sclk~180" << QStringList() << true;
    // An undivided APB3 at 180 MHz passes the 90 MHz limit and is refused. /2 gives exactly 90
    // MHz, which is accepted.
    QTest::newRow("APB3 undivided above 90 MHz")
        << "m_apb3div_ComboBox:0" << QStringList{"apb3div input error!"} << false;
    QTest::newRow("APB3 of exactly 90 MHz") << "m_apb3div_ComboBox:1" << QStringList() << true;
    // At 80 MHz an undivided APB3 is fine. The pending crystal of 10 MHz, taken at generation,
    // lifts it past 90 MHz, which brings a different message from the row above.
    QTest::newRow("APB3 above 90 MHz after a typed crystal")
        << "sclk:80; m_apb3div_ComboBox:0; hext~10"
        << QStringList{"Can not support apb3clk greater than 90MHz"} << false;
    QTest::newRow("system clock above 180 MHz after a typed crystal")
        << "hext~9" << QStringList{"Can not support sclk greater than 180MHz"} << false;
    QTest::newRow("PLL above 180 MHz for the clock output")
        << "pin:1; out:10; click sclkhick; m_pllfr_ComboBox:1"
        << QStringList{"Can not support pll clock greater than 180MHz"} << false;
    // NS × 100 would put the PLL over 180 MHz, but with the system clock on HICK nothing uses the
    // PLL, so generation succeeds.
    QTest::newRow("PLL above 180 MHz not in use")
        << "m_pllns_lineEdit:*100; click sclkhick" << QStringList() << true;
}

// The messages left by the steps are cleared, so only those of the generation are compared. appDir
// points the output into a directory for each row.
void TestCanPllFiles::generateCodeChecks()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, messages);
    QFETCH(bool, generated);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58M835);
    PageScript::Run(probed.w, steps);
    dialogs.messages.clear();
    dialogs.appDir = m_dir.filePath(QTest::currentDataTag());
    probed.page->Set_GenerateCodeMode(MODE_CODE_VIEW);
    QCOMPARE(probed.page->GenerateCode(), generated);
    QCOMPARE(dialogs.MessageTexts(), messages);
    QCOMPARE(QFile::exists(dialogs.appDir + "/Code_Sample"), generated);
}

// The boxes of the page and of its PLL block speak Chinese in the page's own context.
void TestCanPllFiles::chineseBoxes()
{
    // The translation file comes from the application's resources. The test fails at once if it
    // cannot be loaded.
    QTranslator chinese;
    QVERIFY(chinese.load(":/image/tr_zh.qm"));
    QCoreApplication::installTranslator(&chinese);
    YesDialogs dialogs;
    const ProbedPage edited = MakePage(KV58M839);
    // MS 16 brings the MS error and crystal 30 brings the crystal error. Going back to MS 1 and
    // crystal 25 brings the MS and NS adjustment questions. With this design the save then stops
    // at the 180 MHz limit.
    PageScript::Run(edited.w, "m_pllms_lineEdit:/16; m_pllms_lineEdit:/1; hext:30; hext:25");
    const bool saved = !Save(edited.page, KV58M839, dialogs, m_dir.filePath("chinese.QCFG")).isEmpty();
    // A second page checks the APB3 error box of code generation, which needs an undivided APB3 at
    // 180 MHz.
    const ProbedPage apb3Undivided = MakePage(KV58M839);
    PageScript::Run(apb3Undivided.w, "m_apb3div_ComboBox:0");
    apb3Undivided.page->Set_GenerateCodeMode(MODE_CODE_VIEW);
    const bool generated = apb3Undivided.page->GenerateCode();
    // The translator is removed before any check can return early, so later tests get English
    // boxes.
    QCoreApplication::removeTranslator(&chinese);

    // Each box becomes "title | text | buttons", with the buttons joined by ", ". Both pages share
    // one dialogs object, so the list holds the boxes of the save and of the generation in order.
    const QStringList shown = PageScript::BoxLines(dialogs.messages);
    QVERIFY(!saved);
    QVERIFY(!generated);
    const QStringList expected = {
        "错误 | pll_ms输入错误！ | 确定",
        "错误 | hext 输入错误！ | 确定",
        "警告 | pll_ms 输入错误，是否自动调整？\n\n必须满足如下条件: \n2MHz <= pll_input / pll_ms <= 16MHz | "
        "确定, 取消",
        "警告 | pll_ns 输入错误，是否自动调整？\n\n必须满足如下条件: \n500MHz <= pll_input * pll_ns / pll_ms "
        "<= "
        "1000MHz | 确定, 取消",
        "错误 | 不支持sclk大于 180MHz | 确定",
        "错误 | apb3div选择错误! | 确定"};
    QCOMPARE(shown, expected);
}

QTEST_MAIN(TestCanPllFiles)
#include "test_canpll_files.moc"
