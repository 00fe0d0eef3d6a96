// The generated code of the real templates: what each writer keeps, drops and
// rewrites for the settings of the model, and whole files of a few designs.
#include "CodegenTestSupport.h"
#include "KV58ConfigCLK.h"
#include "KV58SeriesTraits.h"
#include "kv58resources.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>

using Setup = std::function<void(KV58ConfigCLK&)>;
// Registered so the setup functions can be carried in a QTest data column.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(KV58MCUSERIALS)

class TestCodegenOutput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void templatesAreWellFormed();
    void generated_data();
    void generated();
    void mainKeepsTheIndentationOfRemovedCalls();
    void keptBlocksAreFollowedByOneEmptyLine();
    void generationLeavesTheModelUnchanged();
    void goldenFiles_data();
    void goldenFiles();
};

namespace
{
// The arguments of every call of `function`, in the order of the text.
QString Call(const QString& function)
{
    // Captures the text between the call's opening parenthesis and the first ")". For example,
    // Call("crm_ahb_div_set") on "crm_ahb_div_set(CRM_AHB_DIV_4);" captures "CRM_AHB_DIV_4".
    // Call("crm_pll_config") does not match "crm_pll_config2(", because "(" must follow the name
    // directly.
    return QRegularExpression::escape(function) + "\\(([^)]*)\\)";
}

QString CommentValue(const QString& label)
{
    // Matches a comment line of "*", nine blanks, the label, one or more blanks, then "= ", and
    // captures the rest of the line. For example, "*         - sclk = 144000000" gives "144000000"
    // for the label "- sclk".
    return "\\*         " + QRegularExpression::escape(label) + " += ([^\\n]*)";
}

void PllFromHext(KV58ConfigCLK& m, PLLCONFIGMODE mode, double crystal)
{
    // The crystal runs at `crystal` MHz and feeds the PLL undivided, and the PLL drives the system
    // clock. Callers add the multiplier or the flexible factors.
    m.Set_Hext_Input_Value(crystal);
    m.Set_SYSCLKSelect(SYSCLK_PLL);
    m.Set_ConfigMode(mode);
    m.Set_PLLRC(PLLRC_HEXT);
    m.Set_PLLHEXTDIV(PLLHEXT_NODIV);
}

// FR and FP get the same output divider.
void Flexible(KV58ConfigCLK& m, int ms, int ns, int outputDivider)
{
    m.Set_PLL_MS(ms);
    m.Set_PLL_NS(ns);
    m.Set_PLL_FR(outputDivider);
    m.Set_PLL_FP(outputDivider);
}

// A common baseline applied before each row's own setup, so rows state only what they change. The
// PLL mode follows the series' PLL kind: normal for multiplier PLLs, flexible otherwise.
void Quiet(KV58ConfigCLK& m)
{
    m.Set_TO_USB_Switch(TO_USB_SWITCH_DISABLE);
    m.Set_HICK_TO_USB(HICK_TO_USB_DISABLE);
    m.Set_HICK_TO_SCLK(HICK_TO_SCLK_DIV6);
    m.Set_HEXT_DIV(2);
    m.Set_SCLKHICK_DIV(1);
    m.Set_RTC_DIV(2);
    m.Set_PLL_MUL(12);
    m.Set_ConfigMode(m.Traits().pll == KV58PllKind::Multiplier ? PLLMODE_NORMAL : PLLMODE_FLEXIBLE);
}

void Row(const char* name, KV58MCUSERIALS series, const Setup& setup, const QString& file,
         const QString& pattern, const QStringList& matches)
{
    QTest::newRow(name) << series << setup << file << pattern << matches;
}

// Order matters: series defaults, then Quiet, then the row's setup, which may override anything
// Quiet set, then CalculateCLK, then generation.
QMap<QString, QString> Generate(KV58MCUSERIALS series, const Setup& setup)
{
    KV58ConfigCLK model(series);
    Quiet(model);
    setup(model);
    // Called once every setter has run, so whatever it computes reflects the final settings when
    // the files are generated.
    model.CalculateCLK();
    return GenerateFiles(model);
}
} // namespace

void TestCodegenOutput::initTestCase()
{
    kv58InitResources();
}

// Every template: CR LF line ends, the standard file header, and each marker
// at the end of its line, paired with its end marker and properly nested.
void TestCodegenOutput::templatesAreWellFormed()
{
    // The four template kinds for every series prefix.
    const QStringList names =
        QDir(":/image").entryList({"kv58*_clock.c", "kv58*_clock.h", "kv58*_main.c", "kv58*_conf.h"});
    // TemplatePrefix yields 6 shared prefixes and 11 single ones, 17 in all, so 17 × 4 = 68
    // templates are expected. An added or missing template changes the count.
    QCOMPARE(names.size(), 17 * 4);
    // "[#name]" opens a block and "[/#name]" closes it. Group 1 is "/" or empty, and group 2 is
    // the block name.
    const QRegularExpression marker("\\[(/?)#([^\\]]+)\\]");
    for (const QString& name : names) {
        QFile file(":/image/" + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray raw = file.readAll();
        // Every LF must belong to a CR LF pair and so must every CR, so a lone CR or lone LF fails
        // the template.
        QVERIFY2(raw.count('\n') == raw.count("\r\n") && raw.count('\r') == raw.count("\r\n"),
                 qPrintable(name));
        QVERIFY2(raw.startsWith("/**\r\n  ****"), qPrintable(name));
        // Latin-1 maps each byte to one character, so match offsets equal byte offsets in the raw
        // file.
        const QString text = QString::fromLatin1(raw);
        QStringList open;
        QRegularExpressionMatchIterator it = marker.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const QString where = name + ": " + match.captured(0);
            // The two characters right after a marker must be CR LF, so each marker ends its line.
            QVERIFY2(text.midRef(match.capturedEnd(), 2) == "\r\n",
                     qPrintable(where + " is not at its line end"));
            if (match.captured(1).isEmpty()) {
                open << match.captured(2);
            } else {
                // The open names act as a stack. A closing marker must name the innermost open
                // block, and one with no open block is unpaired.
                QVERIFY2(!open.isEmpty() && open.takeLast() == match.captured(2),
                         qPrintable(where + " unpaired"));
            }
        }
        // Any name still open at the end of the file is reported.
        QVERIFY2(open.isEmpty(), qPrintable(name + ": unclosed " + open.join(", ")));
    }
}

void TestCodegenOutput::generated_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<Setup>("setup");
    // The suffix is joined to the series' template prefix in generated(). main.c is used as it
    // stands.
    QTest::addColumn<QString>("file"); // "clock.c", "main.c" or "conf.h"
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("matches");

    // The system clock is taken straight from the crystal at `mhz` MHz.
    const auto hextAt = [](double mhz) {
        return Setup([mhz](KV58ConfigCLK& m) {
            m.Set_SYSCLKSelect(SYSCLK_HEXT);
            m.Set_Hext_Input_Value(mhz);
        });
    };
    // At exactly 108.0 MHz the call is absent. At 108.5 MHz it appears twice, first with TRUE and
    // then with FALSE.
    Row("auto step mode dropped at exactly 108 MHz", KV58F726, hextAt(108.0), "clock.c",
        Call("crm_auto_step_mode_enable"), {});
    Row("auto step mode kept above 108 MHz", KV58F726, hextAt(108.5), "clock.c",
        Call("crm_auto_step_mode_enable"), {"TRUE", "FALSE"});

    // An 8 MHz crystal times `mult`: 21 gives 168 MHz and 20 gives 160 MHz. The AHB target divider
    // is 4 in both cases.
    const auto f712At = [](int mult) {
        return Setup([mult](KV58ConfigCLK& m) {
            PllFromHext(m, PLLMODE_NORMAL, 8.0);
            m.Set_PLL_MUL(mult);
            m.Set_AHBDIV(4);
        });
    };
    // At 168 MHz the divider steps through 1, 8 and 2 before the final call sets the target 4.
    Row("from 168 MHz the AHB divider steps down, the last call is the target", KV58F712, f712At(21),
        "clock.c", Call("crm_ahb_div_set"),
        {"CRM_AHB_DIV_1", "CRM_AHB_DIV_8", "CRM_AHB_DIV_2", "CRM_AHB_DIV_4"});
    Row("below 168 MHz one AHB call", KV58F712, f712At(20), "clock.c", Call("crm_ahb_div_set"),
        {"CRM_AHB_DIV_4"});

    Row("dual-mode series in flexible mode: NS before MS", KV58F731,
        [](KV58ConfigCLK& m) {
            PllFromHext(m, PLLMODE_FLEXIBLE, 8.0);
            Flexible(m, 1, 100, 4);
        },
        "clock.c", "(crm_pll_config2?)\\(", {"crm_pll_config2"});
    Row("dual-mode flexible arguments", KV58F731,
        [](KV58ConfigCLK& m) {
            PllFromHext(m, PLLMODE_FLEXIBLE, 8.0);
            Flexible(m, 2, 150, 4);
        },
        "clock.c", Call("crm_pll_config2"), {"CRM_PLL_SOURCE_HEXT, 150, 2, CRM_PLL_FR_4"});
    Row("dual-mode series in normal mode", KV58F731,
        [](KV58ConfigCLK& m) {
            PllFromHext(m, PLLMODE_NORMAL, 8.0);
            m.Set_PLL_MUL(18);
        },
        "clock.c", "(crm_pll_config2?)\\((?:\\w+, \\w+)\\)", {"crm_pll_config"});
    Row("multiplier PLL from the divided crystal", KV58F712A,
        [](KV58ConfigCLK& m) {
            PllFromHext(m, PLLMODE_NORMAL, 12.0);
            m.Set_PLLHEXTDIV(PLLHEXT_DIV);
            m.Set_HEXT_DIV(3);
            m.Set_PLL_MUL(50);
        },
        "clock.c", "(crm_hext_clock_div_set\\(\\w+\\)|crm_pll_config\\([^)]*\\))",
        {"crm_hext_clock_div_set(CRM_HEXT_DIV_3)",
         "crm_pll_config(CRM_PLL_SOURCE_HEXT_DIV, CRM_PLL_MULT_50, CRM_PLL_OUTPUT_RANGE_GT72MHZ)"});
    Row("flexible-only FR series", KV58M835,
        [](KV58ConfigCLK& m) {
            m.Set_SYSCLKSelect(SYSCLK_PLL);
            m.Set_PLLRC(PLLRC_HICK);
            Flexible(m, 1, 90, 4);
        },
        "clock.c", Call("crm_pll_config"), {"CRM_PLL_SOURCE_HICK, 90, 1, CRM_PLL_FR_4"});

    // The bypass is set, but while the system clock is not on HEXT no bypass call is emitted. The
    // next row puts HEXT in use and the TRUE call appears.
    Row("hext bypass dropped while hext is not in use", KV58F726,
        [](KV58ConfigCLK& m) { m.Set_Hext_Bypass_Value(true); }, "clock.c", Call("crm_hext_bypass"), {});
    Row("hext bypass kept while hext is in use", KV58F726,
        [=](KV58ConfigCLK& m) {
            hextAt(8.0)(m);
            m.Set_Hext_Bypass_Value(true);
        },
        "clock.c", Call("crm_hext_bypass"), {"TRUE"});

    // The PLL gets 8 MHz × 96 / (1 × 4) with FU 16. The three flags choose the USB source, whether
    // CAN1 is on and from the PLL, and CAN2's source. CAN3 stays on PCLK.
    const auto f781 = [](bool usbFromHick, bool can1On, CAN_CLOCK_SOURCE can2Source) {
        return Setup([=](KV58ConfigCLK& m) {
            PllFromHext(m, PLLMODE_FLEXIBLE, 8.0);
            Flexible(m, 1, 96, 4);
            m.Set_PLL_FU(16);
            if (usbFromHick) {
                m.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
                m.Set_HICK_TO_USB(HICK_TO_USB_ENABLE);
            }
            m.Set_CAN1_Switch(can1On);
            m.Set_can1_Clock_Source(can1On ? CAN_CLOCK_SOURCE_PLL : CAN_CLOCK_SOURCE_PCLK);
            m.Set_can2_Clock_Source(can2Source);
            m.Set_can3_Clock_Source(CAN_CLOCK_SOURCE_PCLK);
        });
    };
    // Captures the PLLU and USB-source calls in text order.
    const QString pllu = "(crm_pllu_\\w+\\(\\w+\\)|crm_usb_clock_source_select\\(\\w+\\))";
    Row("USB from HICK, CAN from the PLL: PLL output kept without selecting it for USB", KV58F781,
        f781(true, true, CAN_CLOCK_SOURCE_PCLK), "clock.c", pllu,
        {"crm_pllu_div_set(CRM_PLL_FU_16)", "crm_pllu_output_set(TRUE)",
         "crm_usb_clock_source_select(CRM_USB_CLOCK_SOURCE_HICK)"});
    // CAN2 is off but its source is the PLL. This alone writes FU 16, with no output enable and no
    // USB source select.
    Row("a CAN switched off but set to the PLL still sets the USB divider of the PLL", KV58F781,
        f781(false, false, CAN_CLOCK_SOURCE_PLL), "clock.c", pllu, {"crm_pllu_div_set(CRM_PLL_FU_16)"});
    // With no user of the PLL's USB output, the divider call still reads FU_18 though 16 was set,
    // and nothing else appears.
    Row("no user of the USB output of the PLL: its divider stays", KV58F781,
        f781(false, false, CAN_CLOCK_SOURCE_PCLK), "clock.c", pllu, {"crm_pllu_div_set(CRM_PLL_FU_18)"});
    Row("USB from the PLL on the FP series", KV58F716,
        [](KV58ConfigCLK& m) {
            m.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
            m.Set_PLL_FU(13);
        },
        "clock.c", pllu,
        {"crm_pllu_div_set(CRM_PLL_FU_13)", "crm_usb_clock_source_select(CRM_USB_CLOCK_SOURCE_PLLU)",
         "crm_pllu_output_set(TRUE)"});
    Row("USB divider of the PLL", KV58F726,
        [](KV58ConfigCLK& m) {
            m.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
            // A fractional divider becomes an underscore in the constant: 2.5 gives
            // CRM_USB_DIV_2_5.
            m.Set_USBDIV(2.5);
        },
        "clock.c", Call("crm_usb_clock_div_set"), {"CRM_USB_DIV_2_5"});

    Row("crystal divided before the system clock switch", KV58F752,
        [=](KV58ConfigCLK& m) {
            hextAt(16.0)(m);
            m.Set_HEXT_DIV(4);
        },
        "clock.c", "(crm_h\\w+_sclk_\\w+)\\(", {"crm_hext_sclk_div_set"});
    Row("hext divider argument", KV58F752,
        [=](KV58ConfigCLK& m) {
            hextAt(16.0)(m);
            m.Set_HEXT_DIV(4);
        },
        "clock.c", Call("crm_hext_sclk_div_set"), {"CRM_HEXT_SCLK_DIV_4"});
    // Quiet's HICK_TO_SCLK_DIV6 leaves only the divider call, as the next row shows. NODIV adds
    // the 48 MHz frequency select before it.
    Row("hick at 48 MHz divided by 2", KV58F752,
        [](KV58ConfigCLK& m) {
            m.Set_HICK_TO_SCLK(HICK_TO_SCLK_NODIV);
            m.Set_SCLKHICK_DIV(2);
        },
        "clock.c", "(crm_hick_sclk_\\w+\\(\\w+\\))",
        {"crm_hick_sclk_frequency_select(CRM_HICK_SCLK_48MHZ)",
         "crm_hick_sclk_div_set(CRM_HICK_SCLK_DIV_2)"});
    Row("hick at 8 MHz", KV58F752, [](KV58ConfigCLK&) {}, "clock.c", "(crm_hick_sclk_\\w+\\(\\w+\\))",
        {"crm_hick_sclk_div_set(CRM_HICK_SCLK_DIV_1)"});
    Row("flash wait cycles and LDO voltage", KV58F752,
        [](KV58ConfigCLK& m) {
            PllFromHext(m, PLLMODE_FLEXIBLE, 8.0);
            // 8 MHz × 72 / (1 × 2) = 288 MHz, halved on this series to 144 MHz (see the "KV58F752
            // halves the PLL" row). This gives 4 wait cycles and 1.3 V.
            Flexible(m, 1, 72, 2);
        },
        "clock.c", "(flash_psr_set\\(\\w+\\)|pwc_ldo_output_voltage_set\\(\\w+\\))",
        {"flash_psr_set(FLASH_WAIT_CYCLE_4)", "pwc_ldo_output_voltage_set(PWC_LDO_OUTPUT_1V3)"});
    Row("flash clock divider", KV58F766, hextAt(25.0), "clock.c", Call("flash_clock_divider_set"),
        {"FLASH_CLOCK_DIV_2"});
    Row("bus dividers", KV58F783,
        [](KV58ConfigCLK& m) {
            m.Set_AHBDIV(2);
            m.Set_APB1DIV(4);
            m.Set_APB2DIV(8);
            m.Set_APB3DIV(16);
        },
        "clock.c", "(crm_a\\w+_div_set\\(\\w+\\))",
        {"crm_ahb_div_set(CRM_AHB_DIV_2)", "crm_apb2_div_set(CRM_APB2_DIV_8)",
         "crm_apb1_div_set(CRM_APB1_DIV_4)", "crm_apb3_div_set(CRM_APB3_DIV_16)"});

    // System-clock comment.
    Row("PLL from HICK on KV58F712: formula", KV58F712,
        [](KV58ConfigCLK& m) {
            m.Set_SYSCLKSelect(SYSCLK_PLL);
            m.Set_PLLRC(PLLRC_HICK);
            m.Set_PLL_MUL(18);
        },
        "clock.c",
        CommentValue("system clock (sclk)") + "|" + CommentValue("system clock source") + "|" +
            CommentValue("- pll_range") + "|" + CommentValue("- hext"),
        {"hick / 2 * pll_mult", "HICK_VALUE", "LE72MHZ (less than 72 mhz or equal to 72 mhz)"});
    Row("multiplier mode on KV58F748 at 200 MHz", KV58F748,
        [](KV58ConfigCLK& m) {
            PllFromHext(m, PLLMODE_NORMAL, 8.0);
            m.Set_PLL_MUL(25);
        },
        "clock.c",
        CommentValue("- flash_wtcyc") + "|" + CommentValue("- pll_range") + "|" + Call("flash_psr_set"),
        {"4 cycle", "FLASH_WAIT_CYCLE_6"});
    Row("flexible mode on a dual-mode series", KV58F731,
        [](KV58ConfigCLK& m) {
            PllFromHext(m, PLLMODE_FLEXIBLE, 8.0);
            Flexible(m, 2, 150, 4);
        },
        "clock.c", "\\*         - (pll_\\w+|flash_wtcyc) ", {"pll_ns", "pll_ms", "pll_fr"});
    Row("KV58F752 halves the PLL", KV58F752,
        [](KV58ConfigCLK& m) {
            PllFromHext(m, PLLMODE_FLEXIBLE, 8.0);
            Flexible(m, 1, 72, 2);
        },
        "clock.c", CommentValue("system clock (sclk)") + "|" + CommentValue("- sclk"),
        {"(hext * pll_ns)/(pll_ms * pll_fr) / 2", "144000000"});
    // 1.005 MHz times one million is not exact in binary floating point and may fall just below
    // 1005000. Rounding to the nearest Hz gives 1005000 where truncation could give 1004999.
    Row("frequencies rounded to the nearest Hz", KV58F726, hextAt(1.005), "clock.c",
        CommentValue("- hext") + "|" + CommentValue("- sclk") + "|" + CommentValue("- ahbclk"),
        {"1005000", "1005000", "1005000"});
    // Quiet leaves the system clock off the PLL and the crystal, so neither pll_* nor hext comment
    // lines are written.
    Row("no PLL lines while the PLL is not in use", KV58F726, [](KV58ConfigCLK&) {}, "clock.c",
        "\\*         - (pll_\\w+|hext) ", {});

    // Main program.
    Row("no clock-output pin, RTC and ADC off: main calls the clock setup only", KV58F712,
        [](KV58ConfigCLK&) {}, "main.c", "(mx_\\w+|system_clock_config)\\(\\)", {"system_clock_config"});
    Row("RTC from the low-speed crystal in bypass", KV58F712,
        [](KV58ConfigCLK& m) {
            m.Set_ToRTC_Switch(true);
            m.Set_RTCSEL(RTCSEL_LEXT);
            m.Set_Lext_Bypass_Value(true);
            m.Set_Hext_Bypass_Value(true);
        },
        "main.c", "(crm_\\w+_bypass\\(\\w+\\)|crm_rtc_clock_select\\(\\w+\\)|mx_rtc_clock_init\\(\\);)",
        {"crm_lext_bypass(TRUE)", "crm_rtc_clock_select(CRM_RTC_CLOCK_LEXT)", "mx_rtc_clock_init();"});
    Row("RTC from LICK", KV58F712,
        [](KV58ConfigCLK& m) {
            m.Set_ToRTC_Switch(true);
            m.Set_RTCSEL(RTCSEL_LICK);
        },
        "main.c", "(crm_\\w+_bypass\\(\\w+\\)|crm_rtc_clock_select\\(\\w+\\))",
        {"crm_rtc_clock_select(CRM_RTC_CLOCK_LICK)"});
    Row("RTC from the crystal through the ERTC divider", KV58F752,
        [](KV58ConfigCLK& m) {
            m.Set_ToRTC_Switch(true);
            m.Set_RTCSEL(RTCSEL_HEXT);
            m.Set_RTC_DIV(17);
        },
        "main.c", Call("crm_ertc_clock_select"), {"CRM_ERTC_CLOCK_HEXT_DIV_17"});
    Row("RTC from the crystal in bypass with its fixed divider", KV58F726,
        [](KV58ConfigCLK& m) {
            m.Set_ToRTC_Switch(true);
            m.Set_RTCSEL(RTCSEL_HEXT);
            m.Set_Hext_Bypass_Value(true);
        },
        "main.c", "(crm_\\w+_bypass\\(\\w+\\)|crm_rtc_clock_select\\(\\w+\\))",
        {"crm_hext_bypass(TRUE)", "crm_rtc_clock_select(CRM_RTC_CLOCK_HEXT_DIV_128)"});
    const QString rtcSelect = "(crm_rtc_clock_select\\(\\w+\\))";
    const auto rtcFromCrystal = [](KV58ConfigCLK& m) {
        m.Set_ToRTC_Switch(true);
        m.Set_RTCSEL(RTCSEL_HEXT);
    };
    Row("RTC from the crystal divided by 32 on KV58F745", KV58F745, rtcFromCrystal, "main.c", rtcSelect,
        {"crm_rtc_clock_select(CRM_RTC_CLOCK_HEXT_DIV_32)"});
    Row("RTC from the crystal divided by 32 on KV58L608", KV58L608, rtcFromCrystal, "main.c", rtcSelect,
        {"crm_rtc_clock_select(CRM_RTC_CLOCK_HEXT_DIV_32)"});
    Row("RTC from the crystal divided by 32 on KV58F763", KV58F763, rtcFromCrystal, "main.c", rtcSelect,
        {"crm_rtc_clock_select(CRM_RTC_CLOCK_HEXT_DIV_32)"});
    // A clock output starts the low-speed oscillator it takes; the RTC's set-up is not needed for it.
    const QString starts =
        "(crm_clock_source_enable\\(\\w+, \\w+\\)|crm_lext_bypass\\(\\w+\\)|mx_\\w+_init\\(\\);)";
    Row("clock output from LEXT in bypass starts LEXT", KV58F752,
        [](KV58ConfigCLK& m) {
            m.Set_CLKOUT_PinSelect(CLKOUTPIN_PA8);
            m.Set_CLKOUT(CLKOUT_LEXT);
            m.Set_Lext_Bypass_Value(true);
        },
        "main.c", starts,
        {"crm_lext_bypass(TRUE)", "crm_clock_source_enable(CRM_CLOCK_SOURCE_LEXT, TRUE)",
         "mx_clkout_init();"});
    Row("clock output from LICK starts LICK", KV58F745,
        [](KV58ConfigCLK& m) {
            m.Set_CLKOUT_PinSelect(CLKOUTPIN_PA9);
            m.Set_CLKOUT(CLKOUT_LICK);
        },
        "main.c", starts, {"crm_clock_source_enable(CRM_CLOCK_SOURCE_LICK, TRUE)", "mx_clkout_init();"});
    Row("clock output from the system clock starts no low-speed oscillator", KV58F726,
        [](KV58ConfigCLK& m) {
            m.Set_CLKOUT_PinSelect(CLKOUTPIN_PA8);
            m.Set_CLKOUT(CLKOUT_SCLK);
        },
        "main.c", starts, {"mx_clkout_init();"});
    // A CAN starts the crystal or the PLL it takes before anything selects it.
    const QString clockStarts = Call("crm_clock_source_enable");
    Row("CAN from the crystal alone starts the crystal", KV58F781,
        [](KV58ConfigCLK& m) {
            m.Set_CAN2_Switch(true);
            m.Set_can2_Clock_Source(CAN_CLOCK_SOURCE_HEXT);
        },
        "clock.c", clockStarts, {"CRM_CLOCK_SOURCE_HEXT, TRUE", "CRM_CLOCK_SOURCE_HICK, TRUE"});
    Row("CAN from the PLL beside a system clock from HICK starts the crystal and the PLL", KV58F748,
        [](KV58ConfigCLK& m) {
            m.Set_CAN1_Switch(true);
            m.Set_can1_Clock_Source(CAN_CLOCK_SOURCE_PLL);
        },
        "clock.c", clockStarts,
        {"CRM_CLOCK_SOURCE_HEXT, TRUE", "CRM_CLOCK_SOURCE_HICK, TRUE", "CRM_CLOCK_SOURCE_PLL, TRUE"});
    Row("CAN from pclk starts no PLL", KV58F783,
        [](KV58ConfigCLK& m) {
            m.Set_CAN1_Switch(true);
            m.Set_can1_Clock_Source(CAN_CLOCK_SOURCE_PCLK);
        },
        "clock.c", clockStarts, {"CRM_CLOCK_SOURCE_HICK, TRUE"});
    Row("ADC source on KV58F752", KV58F752,
        [](KV58ConfigCLK& m) {
            m.Set_ToADC_Switch(true);
            m.Set_adc_Clock_Source(ADC_CLOCK_SOURCE_PLLCLK);
        },
        "main.c", "(crm_adc_clock_\\w+\\(\\w+\\))", {"crm_adc_clock_select(CRM_ADC_CLOCK_SOURCE_PLLCLK)"});
    Row("ADC divider on KV58F712", KV58F712,
        [](KV58ConfigCLK& m) {
            m.Set_ToADC_Switch(true);
            m.Set_ToADCDIV(6);
        },
        "main.c", "(crm_adc_clock_\\w+\\(\\w+\\)|mx_adc_clock_init\\(\\);)",
        {"crm_adc_clock_div_set(CRM_ADC_DIV_6)", "mx_adc_clock_init();"});
    // With the ADC switch off, not one word containing "adc" remains, although the divider was set
    // to 6.
    Row("ADC off", KV58F712, [](KV58ConfigCLK& m) { m.Set_ToADCDIV(6); }, "main.c", "(\\w*adc\\w*)", {});
    Row("only the third CAN on", KV58F781,
        [](KV58ConfigCLK& m) {
            m.Set_CAN3_Switch(true);
            m.Set_can3_Clock_Source(CAN_CLOCK_SOURCE_PLL);
        },
        "main.c", "(crm_can_clock_select\\([^)]*\\)|mx_can_clock_init\\(\\);)",
        {"crm_can_clock_select(CRM_CAN3, CRM_CAN_CLOCK_SOURCE_PLLU)", "mx_can_clock_init();"});
    Row("one CAN from the PLL", KV58M835,
        [](KV58ConfigCLK& m) {
            m.Set_CAN1_Switch(true);
            m.Set_can1_Clock_Source(CAN_CLOCK_SOURCE_PLL);
        },
        "main.c", Call("crm_can_clock_select"), {"CRM_CAN1, CRM_CAN_CLOCK_SOURCE_PLL"});
    Row("second USART from the low-speed crystal", KV58L608,
        [](KV58ConfigCLK& m) {
            m.Set_USART2_Switch(true);
            m.Set_usart2_Clock_Source(USART_CLOCK_SOURCE_LEXT);
        },
        "main.c", "(crm_usart_clock_select\\([^)]*\\)|crm_clock_source_enable\\([^)]*\\)|crm_lext_bypass)",
        {"crm_clock_source_enable(CRM_CLOCK_SOURCE_LEXT, TRUE)",
         "crm_usart_clock_select(CRM_USART2, CRM_USART_CLOCK_SOURCE_LEXT)"});
    Row("a USART switched off on the low-speed crystal beside one on HICK starts no LEXT", KV58L608,
        [](KV58ConfigCLK& m) {
            m.Set_usart1_Clock_Source(USART_CLOCK_SOURCE_LEXT);
            m.Set_USART2_Switch(true);
            m.Set_usart2_Clock_Source(USART_CLOCK_SOURCE_HICK);
        },
        "main.c", "(crm_usart_clock_select\\([^)]*\\)|crm_clock_source_enable\\([^)]*\\)|crm_lext_bypass)",
        {"crm_usart_clock_select(CRM_USART2, CRM_USART_CLOCK_SOURCE_HICK)"});
    Row("USARTs off with a source left on the low-speed crystal", KV58L608,
        [](KV58ConfigCLK& m) { m.Set_usart1_Clock_Source(USART_CLOCK_SOURCE_LEXT); }, "main.c",
        "(\\w*usart\\w*)", {});
    Row("third USART on KV58F752 from HICK", KV58F752,
        [](KV58ConfigCLK& m) {
            m.Set_USART3_Switch(true);
            m.Set_usart3_Clock_Source(USART_CLOCK_SOURCE_HICK);
        },
        "main.c", Call("crm_usart_clock_select"), {"CRM_USART3, CRM_USART_CLOCK_SOURCE_HICK"});
    Row("I2C source follows the comma without a blank", KV58L608,
        [](KV58ConfigCLK& m) {
            m.Set_I2C1_Switch(true);
            m.Set_i2c1_Clock_Source(I2C1_CLOCK_SOURCE_HICK48);
        },
        "main.c", Call("crm_i2c_clock_select"), {"CRM_I2C1,CRM_I2C_CLOCK_SOURCE_HICK48"});
    Row("I2SF5 from the external pin", KV58F716,
        [](KV58ConfigCLK& m) {
            m.Set_I2SF5_Switch(true);
            m.Set_i2sf5_Clock_Source(I2SF5_CLOCK_SOURCE_EXTERNAL);
        },
        "main.c", Call("crm_i2sf5_clock_select"), {"CRM_I2SF5_CLOCK_SOURCE_EXTERNAL"});
    Row("clock output on PA9 with its multiplexer", KV58F745,
        [](KV58ConfigCLK& m) {
            m.Set_CLKOUT_PinSelect(CLKOUTPIN_PA9);
            m.Set_CLKOUT(CLKOUT_HEXT);
            // The whole sequence is checked in order: GPIOA clock, default init, pin mask, init,
            // mux 5 for pin 9, then the source and the divider.
            m.Set_CLKOUT_Div(4);
        },
        "main.c", "((?:gpio_\\w+|crm_\\w+)\\([^)]*\\)|gpio_pins = \\w+)",
        {"crm_periph_clock_enable(CRM_GPIOA_PERIPH_CLOCK, TRUE)", "gpio_default_para_init(&gpio_init_struct)",
         "gpio_pins = GPIO_PINS_9", "gpio_init(GPIOA, &gpio_init_struct)",
         "gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE9, GPIO_MUX_5)", "crm_clock_out_set(CRM_CLKOUT_HEXT)",
         "crm_clkout_div_set(CRM_CLKOUT_DIV_4)"});
    Row("clock output on PF2 with two dividers", KV58F752,
        [](KV58ConfigCLK& m) {
            m.Set_CLKOUT_PinSelect(CLKOUTPIN_PF2);
            m.Set_CLKOUT(CLKOUT_PLL);
            m.Set_CLKOUT_Div1(3);
            m.Set_CLKOUT_Div2(8);
        },
        "main.c", "((?:gpio_init|gpio_pin_mux_config|crm_\\w+)\\([^)]*\\))",
        {"crm_periph_clock_enable(CRM_GPIOF_PERIPH_CLOCK, TRUE)", "gpio_init(GPIOF, &gpio_init_struct)",
         "gpio_pin_mux_config(GPIOF, GPIO_PINS_SOURCE2, GPIO_MUX_0)", "crm_clock_out_set(CRM_CLKOUT_PLL)",
         "crm_clkout_div_set(CRM_CLKOUT_DIV1_3, CRM_CLKOUT_DIV2_8)"});
    Row("first of two clock outputs", KV58F766,
        [](KV58ConfigCLK& m) {
            m.Set_CLKOUT1_PinSelect(CLKOUT1PIN_PE4);
            m.Set_CLKOUT1(CLKOUT1_PLL);
            m.Set_CLKOUT1_Div1(2);
            m.Set_CLKOUT1_Div2(16);
        },
        "main.c", "((?:gpio_init|crm_\\w+)\\([^)]*\\)|mx_clkout\\d_init\\(\\);)",
        {"crm_periph_clock_enable(CRM_GPIOE_PERIPH_CLOCK, TRUE)", "gpio_init(GPIOE, &gpio_init_struct)",
         "crm_clock_out1_set(CRM_CLKOUT1_PLL)",
         "crm_clkout_div_set(CRM_CLKOUT_INDEX_1, CRM_CLKOUT_DIV1_2, "
         "CRM_CLKOUT_DIV2_16)",
         "mx_clkout1_init();"});
    Row("second of two clock outputs keeps its pin", KV58F774,
        [](KV58ConfigCLK& m) {
            m.Set_CLKOUT2_PinSelect(CLKOUT2PIN_PC9);
            m.Set_CLKOUT2(CLKOUT2_LEXT);
            m.Set_CLKOUT2_Div2(4);
        },
        "main.c", "((?:gpio_init|crm_\\w+)\\([^)]*\\)|mx_clkout\\d_init\\(\\);)",
        {"crm_periph_clock_enable(CRM_GPIOC_PERIPH_CLOCK, TRUE)", "gpio_init(GPIOC, &gpio_init_struct)",
         "crm_periph_clock_enable(CRM_PWC_PERIPH_CLOCK, TRUE)",
         "crm_clock_source_enable(CRM_CLOCK_SOURCE_LEXT, TRUE)", "crm_flag_get(CRM_LEXT_STABLE_FLAG)",
         "crm_clock_out2_set(CRM_CLKOUT2_LEXT)",
         "crm_clkout_div_set(CRM_CLKOUT_INDEX_2, CRM_CLKOUT_DIV1_1, "
         "CRM_CLKOUT_DIV2_4)",
         "mx_clkout2_init();"});

    // Configuration header.
    const QString hextValue = "#define HEXT_VALUE +\\(\\(uint32_t\\)(\\d+)\\)";
    Row("crystal 8 MHz", KV58F712, [](KV58ConfigCLK&) {}, "conf.h", hextValue, {"8000000"});
    Row("crystal 12.288 MHz", KV58F712, [](KV58ConfigCLK& m) { m.Set_Hext_Input_Value(12.288); }, "conf.h",
        hextValue, {"12288000"});
    Row("crystal 4.004 MHz rounded, not truncated", KV58F731,
        [](KV58ConfigCLK& m) { m.Set_Hext_Input_Value(4.004); }, "conf.h", hextValue, {"4004000"});
    // Per the row name, the template holds 12 MHz. The generated value follows the model's
    // crystal, which this setup leaves at 8 MHz.
    Row("12 MHz template of KV58F716 set to 8 MHz", KV58F716, [](KV58ConfigCLK&) {}, "conf.h", hextValue,
        {"8000000"});
    // 5000 MHz is 5000000000 Hz, above the uint32_t maximum of 4294967295, so the line keeps
    // 8000000.
    Row("crystal too large for uint32_t keeps the template value", KV58F726,
        [](KV58ConfigCLK& m) { m.Set_Hext_Input_Value(5000.0); }, "conf.h", hextValue, {"8000000"});
}

void TestCodegenOutput::generated()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(Setup, setup);
    QFETCH(QString, file);
    QFETCH(QString, pattern);
    QFETCH(QStringList, matches);

    const QMap<QString, QString> files = Generate(series, setup);
    // For example, KV58F781 with "clock.c" looks up "kv58f78x_clock.c".
    const QString name = file == "main.c" ? file : TemplatePrefix(series) + "_" + file;
    QVERIFY2(files.contains(name), qPrintable(name + " not generated"));
    QStringList found;
    // An empty file string results if the name was missing, but the QVERIFY2 above has already
    // failed the test then.
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(files.value(name));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Collects every capture group of each match in text order. Groups of alternation branches
        // that did not match are null and skipped, so each match adds only what it actually
        // captured.
        for (int group = 1; group <= match.lastCapturedIndex(); ++group) {
            if (!match.captured(group).isNull())
                found << match.captured(group);
        }
    }
    // An empty expected list asserts that the pattern never matches.
    QCOMPARE(found, matches);
}

// A removed call takes its line feeds and the next line's indentation; the
// indentation in front of it becomes the next line's.
void TestCodegenOutput::mainKeepsTheIndentationOfRemovedCalls()
{
    KV58ConfigCLK model(KV58F712);
    model.Set_ToRTC_Switch(true);
    model.Set_GenerateCodeMode(MODE_CODE_VIEW);
    QTemporaryDir dir;
    QVERIFY(model.GenerateCode(dir.path(), dir.path(), "small"));
    QFile main(dir.filePath("main.c"));
    QVERIFY(main.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(main.readAll());
    // The exact tail of the small main.c, spacing included. The blank after "mx_rtc_clock_init(",
    // the three line feeds and the four blanks before while(1) are what the removal leaves.
    QVERIFY2(
        text.endsWith("  system_clock_config();\n\n  mx_rtc_clock_init( );\n\n\n    while(1)\n  {\n  }\n}\n"),
        qPrintable(text.right(120)));
}

void TestCodegenOutput::keptBlocksAreFollowedByOneEmptyLine()
{
    const QMap<QString, QString> files = Generate(KV58F712, [](KV58ConfigCLK& m) {
        m.Set_ToRTC_Switch(true);
        m.Set_RTCSEL(RTCSEL_LEXT);
        m.Set_Lext_Bypass_Value(true);
    });
    const QString main = files.value("main.c");
    // A kept block is followed by exactly one empty line.
    QVERIFY(main.contains("  crm_lext_bypass(TRUE);\n\n  /* enable lext */"));
    QVERIFY(main.contains("}\n\n/**\n  * @brief  main program"));
    // No triple line feed anywhere, so removed blocks never stack empty lines.
    QVERIFY(!main.contains("\n\n\n"));
    QVERIFY(!files.value("kv58f712_clock.c").contains("\n\n\n"));
}

void TestCodegenOutput::generationLeavesTheModelUnchanged()
{
    KV58ConfigCLK model(KV58F783);
    Quiet(model);
    model.Set_SYSCLKSelect(SYSCLK_PLL);
    model.Set_CAN1_Switch(true);
    model.Set_can1_Clock_Source(CAN_CLOCK_SOURCE_PLL);
    model.CalculateCLK();
    // Read before generating, so any change that generation makes to the computed values or the
    // settings shows up below.
    const double sysclk = model.Get_SYSCLKValue();
    const int apb1 = model.Get_APB1DIV();
    QVERIFY(!GenerateFiles(model).isEmpty());
    QCOMPARE(model.Get_SYSCLKValue(), sysclk);
    QCOMPARE(model.Get_APB1DIV(), apb1);
    QCOMPARE(model.Get_SYSCLKSelect(), SYSCLK_PLL);
    // GenerateFiles set this mode. The check shows it stays set, not that generation restores the
    // previous mode.
    QCOMPARE(model.Get_GenerateCodeMode(), MODE_CODE_VIEW);
}

void TestCodegenOutput::goldenFiles_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<Setup>("setup");

    // Each row tag also names the folder that holds the expected files.
    QTest::newRow("kv58f712_pll168_usb_clkout_rtc_adc") << KV58F712 << Setup([](KV58ConfigCLK& m) {
        PllFromHext(m, PLLMODE_NORMAL, 8.0);
        // 8 MHz × 21 = 168 MHz, the value at which the AHB divider steps down, as the
        // generated_data row shows.
        m.Set_PLL_MUL(21);
        m.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
        m.Set_USBDIV(3.5);
        m.Set_CLKOUT_PinSelect(CLKOUTPIN_PA8);
        m.Set_CLKOUT(CLKOUT_PLLDIV2);
        m.Set_ToRTC_Switch(true);
        m.Set_RTCSEL(RTCSEL_LEXT);
        m.Set_Lext_Bypass_Value(true);
        m.Set_ToADC_Switch(true);
        m.Set_ToADCDIV(4);
    });
    QTest::newRow("kv58f731_flexible_usb_from_hick_rtc_hext") << KV58F731 << Setup([](KV58ConfigCLK& m) {
        PllFromHext(m, PLLMODE_FLEXIBLE, 12.0);
        Flexible(m, 1, 100, 8);
        m.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
        m.Set_HICK_TO_USB(HICK_TO_USB_ENABLE);
        m.Set_ToRTC_Switch(true);
        m.Set_RTCSEL(RTCSEL_HEXT);
        m.Set_CLKOUT_PinSelect(CLKOUTPIN_PA8);
        m.Set_CLKOUT(CLKOUT_SCLK);
        m.Set_CLKOUT_Div(2);
    });
    QTest::newRow("kv58f783_can_i2sf5") << KV58F783 << Setup([](KV58ConfigCLK& m) {
        PllFromHext(m, PLLMODE_FLEXIBLE, 8.0);
        Flexible(m, 1, 96, 4);
        m.Set_PLL_FU(16);
        m.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
        m.Set_HICK_TO_USB(HICK_TO_USB_ENABLE);
        m.Set_CAN1_Switch(true);
        m.Set_can1_Clock_Source(CAN_CLOCK_SOURCE_PLL);
        m.Set_CAN3_Switch(true);
        m.Set_can3_Clock_Source(CAN_CLOCK_SOURCE_PCLK);
        m.Set_I2SF5_Switch(true);
        m.Set_i2sf5_Clock_Source(I2SF5_CLOCK_SOURCE_PCLK);
        m.Set_ToRTC_Switch(true);
        m.Set_RTCSEL(RTCSEL_LICK);
        m.Set_CLKOUT_PinSelect(CLKOUTPIN_PA8);
        m.Set_CLKOUT(CLKOUT_SCLK);
        m.Set_CLKOUT_Div1(2);
        m.Set_CLKOUT_Div2(4);
    });
    QTest::newRow("kv58f774_two_clock_outputs") << KV58F774 << Setup([](KV58ConfigCLK& m) {
        m.Set_SYSCLKSelect(SYSCLK_HICK);
        m.Set_HICK_TO_SCLK(HICK_TO_SCLK_NODIV);
        m.Set_CLKOUT1_PinSelect(CLKOUT1PIN_PA8);
        m.Set_CLKOUT1(CLKOUT1_HICK);
        m.Set_CLKOUT1_Div1(4);
        m.Set_CLKOUT2_PinSelect(CLKOUT2PIN_PC9);
        m.Set_CLKOUT2(CLKOUT2_SCLK);
        m.Set_CLKOUT2_Div2(64);
        m.Set_ToRTC_Switch(true);
        m.Set_RTCSEL(RTCSEL_HEXT);
        m.Set_Hext_Bypass_Value(true);
        m.Set_RTC_DIV(31);
    });
    QTest::newRow("kv58l608_hext_usart_i2c") << KV58L608 << Setup([](KV58ConfigCLK& m) {
        m.Set_SYSCLKSelect(SYSCLK_HEXT);
        m.Set_Hext_Input_Value(4.004);
        m.Set_ConfigMode(PLLMODE_NORMAL);
        m.Set_USART2_Switch(true);
        m.Set_usart2_Clock_Source(USART_CLOCK_SOURCE_LEXT);
        m.Set_Lext_Bypass_Value(true);
        m.Set_I2C1_Switch(true);
        m.Set_i2c1_Clock_Source(I2C1_CLOCK_SOURCE_HICK48);
    });
}

void TestCodegenOutput::goldenFiles()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(Setup, setup);

    const QMap<QString, QString> files = Generate(series, setup);
    // Exactly four files, so a missing or extra output fails before any comparison.
    QCOMPARE(files.size(), 4);
    // Expected files live under the fixtures folder, in codegen/golden/<row tag>/, one per
    // generated file name.
    const QString folder = QString(KV58_FIXTURES_DIR) + "/codegen/golden/" + QTest::currentDataTag();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile golden(folder + "/" + it.key());
        QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(golden.fileName()));
        // Whole files are compared as text. Any intended change to the templates or writers means
        // updating these expected files.
        QCOMPARE(it.value(), QString::fromUtf8(golden.readAll()));
    }
}

QTEST_GUILESS_MAIN(TestCodegenOutput)
#include "tst_codegenoutput.moc"
