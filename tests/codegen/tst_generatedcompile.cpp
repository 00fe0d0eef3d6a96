// Every series over a matrix of settings: the generation succeeds, leaves no
// marker line behind, and the C files compile against our declarations of the
// firmware library with -Wall -Wextra -Werror.
#include "CodegenTestSupport.h"
#include "KV58ConfigCLK.h"
#include "KV58Series.h"
#include "KV58SeriesTraits.h"
#include "kv58resources.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// Qt Test case whose private slots run in declaration order: initTestCase locates the compiler, a
// probe shows the compiler flags turn a library mismatch into a failure, and then every generated
// series is compiled.
class TestGeneratedCompile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void compilerRejectsWhatTheLibraryLacks();
    void everySeriesOverTheSettingsMatrix();

private:
    QStringList compilerArguments(const QStringList& files) const;
    // Path to the "cc" executable found by initTestCase; both compile slots start their QProcess
    // with it.
    QString m_cc;
};

namespace
{
using Setup = std::function<void(KV58ConfigCLK&)>;

// One entry of the settings matrix: a label for failure messages, a setup applied on top of Base,
// and a filter that skips series the setup does not fit.
struct Variant {
    const char* name;
    Setup setup;
    bool (*applies)(KV58MCUSERIALS);
};

bool Always(KV58MCUSERIALS)
{
    return true;
}

// True for the Multiplier and DualMode PLL kinds, the series that accept the normal PLL mode.
bool HasNormalPll(KV58MCUSERIALS s)
{
    const KV58PllKind pll = KV58Traits(s).pll;
    return pll == KV58PllKind::Multiplier || pll == KV58PllKind::DualMode;
}

// True for every PLL kind except Multiplier, so a DualMode series passes both this filter and
// HasNormalPll and gets both families of PLL variants.
bool HasFlexiblePll(KV58MCUSERIALS s)
{
    return KV58Traits(s).pll != KV58PllKind::Multiplier;
}

// What a page's reset leaves: nothing in use but the internal oscillator.
void Base(KV58ConfigCLK& m)
{
    m.Set_GenerateCodeMode(MODE_CODE_VIEW);
    // Multiplier series start in normal mode and every other series in flexible mode. "everything
    // at once" reads this choice back, so it needs no filter.
    m.Set_ConfigMode(m.Traits().pll == KV58PllKind::Multiplier ? PLLMODE_NORMAL : PLLMODE_FLEXIBLE);
    m.Set_SYSCLKSelect(SYSCLK_HICK);
    m.Set_HICK_TO_SCLK(HICK_TO_SCLK_DIV6);
    m.Set_HEXT_DIV(2);
    m.Set_SCLKHICK_DIV(1);
    m.Set_RTC_DIV(2);
    m.Set_PLL_MUL(12);
    m.Set_TO_USB_Switch(TO_USB_SWITCH_DISABLE);
    m.Set_HICK_TO_USB(HICK_TO_USB_DISABLE);
}

// Makes the PLL the system clock with fixed MS, NS, FR and FP values. Variants choose only the
// mode and the reference; HasNormalPll and HasFlexiblePll keep each mode on series that support
// it.
void PllSystemClock(KV58ConfigCLK& m, PLLCONFIGMODE mode, PLLRC source)
{
    m.Set_SYSCLKSelect(SYSCLK_PLL);
    m.Set_ConfigMode(mode);
    m.Set_PLLRC(source);
    m.Set_PLL_MS(1);
    m.Set_PLL_NS(100);
    m.Set_PLL_FR(4);
    m.Set_PLL_FP(4);
}

// The one bypass flag is written to both the LEXT and HEXT bypass settings, whichever source is
// chosen. RTC_DIV 31 replaces the 2 that Base sets.
void Rtc(KV58ConfigCLK& m, RTCSEL source, bool bypass)
{
    m.Set_ToRTC_Switch(true);
    m.Set_RTCSEL(source);
    m.Set_Lext_Bypass_Value(bypass);
    m.Set_Hext_Bypass_Value(bypass);
    m.Set_RTC_DIV(31);
}

void ClockOutputs(KV58ConfigCLK& m)
{
    m.Set_CLKOUT_PinSelect(CLKOUTPIN_PA9);
    m.Set_CLKOUT(CLKOUT_PLLDIV4);
    m.Set_CLKOUT_Div(4);
    m.Set_CLKOUT_Div1(3);
    m.Set_CLKOUT_Div2(8);
    m.Set_CLKOUT1_PinSelect(CLKOUT1PIN_PE4);
    m.Set_CLKOUT1(CLKOUT1_PLL);
    m.Set_CLKOUT1_Div1(2);
    m.Set_CLKOUT1_Div2(16);
    m.Set_CLKOUT2_PinSelect(CLKOUT2PIN_PC9);
    m.Set_CLKOUT2(CLKOUT2_HEXT);
    m.Set_CLKOUT2_Div2(4);
}

void Peripherals(KV58ConfigCLK& m)
{
    m.Set_ToADC_Switch(true);
    m.Set_ToADCDIV(6);
    m.Set_adc_Clock_Source(ADC_CLOCK_SOURCE_PLLCLK);
    m.Set_I2C1_Switch(true);
    m.Set_i2c1_Clock_Source(I2C1_CLOCK_SOURCE_SCLK);
    m.Set_USART1_Switch(true);
    m.Set_USART2_Switch(true);
    m.Set_USART3_Switch(true);
    m.Set_usart1_Clock_Source(USART_CLOCK_SOURCE_HICK48);
    m.Set_usart2_Clock_Source(USART_CLOCK_SOURCE_LEXT);
    m.Set_usart3_Clock_Source(USART_CLOCK_SOURCE_SCLK);
    m.Set_Lext_Bypass_Value(true);
    m.Set_I2SF5_Switch(true);
    m.Set_i2sf5_Clock_Source(I2SF5_CLOCK_SOURCE_HICK);
    m.Set_CAN1_Switch(true);
    m.Set_CAN2_Switch(true);
    m.Set_CAN3_Switch(true);
    m.Set_can1_Clock_Source(CAN_CLOCK_SOURCE_PLL);
    m.Set_can2_Clock_Source(CAN_CLOCK_SOURCE_HEXT);
    m.Set_can3_Clock_Source(CAN_CLOCK_SOURCE_PCLK);
}

// Function-local static, so the list is built once on the first call and shared by later loops.
const QList<Variant>& Variants()
{
    static const QList<Variant> variants = {
        {"hick 8", [](KV58ConfigCLK&) {}, Always},
        {"hick 48 divided",
         [](KV58ConfigCLK& m) {
             m.Set_HICK_TO_SCLK(HICK_TO_SCLK_NODIV);
             m.Set_SCLKHICK_DIV(4);
         },
         Always},
        {"hext in bypass, divided",
         [](KV58ConfigCLK& m) {
             m.Set_SYSCLKSelect(SYSCLK_HEXT);
             m.Set_Hext_Bypass_Value(true);
             m.Set_HEXT_DIV(4);
         },
         Always},
        {"pll normal from hext", [](KV58ConfigCLK& m) { PllSystemClock(m, PLLMODE_NORMAL, PLLRC_HEXT); },
         HasNormalPll},
        {"pll normal from the divided hext at 200 MHz",
         [](KV58ConfigCLK& m) {
             PllSystemClock(m, PLLMODE_NORMAL, PLLRC_HEXT);
             m.Set_PLLHEXTDIV(PLLHEXT_DIV);
             m.Set_PLL_MUL(50);
         },
         HasNormalPll},
        {"pll normal from hick", [](KV58ConfigCLK& m) { PllSystemClock(m, PLLMODE_NORMAL, PLLRC_HICK); },
         HasNormalPll},
        {"pll flexible from hext", [](KV58ConfigCLK& m) { PllSystemClock(m, PLLMODE_FLEXIBLE, PLLRC_HEXT); },
         HasFlexiblePll},
        {"pll flexible from hick", [](KV58ConfigCLK& m) { PllSystemClock(m, PLLMODE_FLEXIBLE, PLLRC_HICK); },
         HasFlexiblePll},
        {"usb from the pll",
         [](KV58ConfigCLK& m) {
             m.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
             m.Set_USBDIV(2.5);
             m.Set_PLL_FU(16);
         },
         Always},
        {"usb from hick",
         [](KV58ConfigCLK& m) {
             m.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
             m.Set_HICK_TO_USB(HICK_TO_USB_ENABLE);
         },
         Always},
        {"rtc from lick", [](KV58ConfigCLK& m) { Rtc(m, RTCSEL_LICK, false); }, Always},
        {"rtc from lext", [](KV58ConfigCLK& m) { Rtc(m, RTCSEL_LEXT, false); }, Always},
        {"rtc from lext in bypass", [](KV58ConfigCLK& m) { Rtc(m, RTCSEL_LEXT, true); }, Always},
        {"rtc from hext", [](KV58ConfigCLK& m) { Rtc(m, RTCSEL_HEXT, false); }, Always},
        {"rtc from hext in bypass", [](KV58ConfigCLK& m) { Rtc(m, RTCSEL_HEXT, true); }, Always},
        {"clock outputs", ClockOutputs, Always},
        {"peripheral clocks", Peripherals, Always},
        {"only the third can and the second usart",
         [](KV58ConfigCLK& m) {
             m.Set_CAN3_Switch(true);
             m.Set_can3_Clock_Source(CAN_CLOCK_SOURCE_PLL);
             m.Set_USART2_Switch(true);
             m.Set_usart2_Clock_Source(USART_CLOCK_SOURCE_LEXT);
         },
         Always},
        {"everything at once",
         [](KV58ConfigCLK& m) {
             // Reuses the mode Base chose for this series, so this PLL setup fits every series,
             // including Multiplier ones.
             PllSystemClock(m, m.Get_ConfigMode(), PLLRC_HEXT);
             m.Set_PLL_MUL(15);
             m.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
             Rtc(m, RTCSEL_HEXT, true);
             ClockOutputs(m);
             Peripherals(m);
         },
         Always},
    };
    return variants;
}
} // namespace

void TestGeneratedCompile::initTestCase()
{
    // Runs before any generation in this binary. A failed check in initTestCase stops Qt Test from
    // running the other slots, so a missing compiler fails once instead of in each test.
    kv58InitResources();
    m_cc = QStandardPaths::findExecutable("cc");
    QVERIFY2(!m_cc.isEmpty(), "a C compiler (cc) is needed to check the generated code");
}

QStringList TestGeneratedCompile::compilerArguments(const QStringList& files) const
{
    // -Werror turns every warning from -Wall and -Wextra into a failure. -fsyntax-only checks the
    // code without writing object files. The -I argument is built by string-literal concatenation,
    // so KV58_FIXTURES_DIR has to expand to a string literal.
    return QStringList{"-std=c99", "-Wall",         "-Wextra",
                       "-Werror",  "-fsyntax-only", "-I" KV58_FIXTURES_DIR "/kv58_fwlib"} +
           files;
}

// The check is worth something only if a call the library lacks is an error.
void TestGeneratedCompile::compilerRejectsWhatTheLibraryLacks()
{
    // The directory and the probe file in it are removed when this object is destroyed.
    QTemporaryDir dir;
    QFile file(dir.filePath("probe.c"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // HEXT_VALUE and HEXT_STARTUP_TIMEOUT are defined before the library header is included. The
    // call then passes four arguments to crm_pll_config.
    file.write("#include <stdint.h>\n#define HEXT_VALUE ((uint32_t)8000000)\n"
               "#define HEXT_STARTUP_TIMEOUT ((uint16_t)0x3000)\n#include \"kv58f712_fwlib.h\"\n"
               "void probe(void) { crm_pll_config(CRM_PLL_SOURCE_HEXT, 72, 1, CRM_PLL_FR_2); }\n");
    file.close();
    QProcess cc;
    cc.start(m_cc, compilerArguments({file.fileName()}));
    // Waits at most 60 s for the compiler.
    QVERIFY(cc.waitForFinished(60000));
    // A zero exit code would mean these flags let a wrong call through, and then a passing compile
    // below would prove nothing.
    QVERIFY2(cc.exitCode() != 0, "a call with the wrong form of crm_pll_config must not compile");
}

void TestGeneratedCompile::everySeriesOverTheSettingsMatrix()
{
    QTemporaryDir dir;
    QStringList sources;
    // Matches any line that starts, after optional whitespace, with "[#" or "[/#". MultilineOption
    // makes ^ match at the start of every line, not only at the start of the text. For example, a
    // line "  [/#" inside a file matches.
    const QRegularExpression marker("^\\s*\\[/?#", QRegularExpression::MultilineOption);
    for (KV58MCUSERIALS series : AllKV58Series()) {
        for (const Variant& variant : Variants()) {
            if (!variant.applies(series))
                continue;
            const QString name = KV58SeriesName(series) + " / " + variant.name;
            // Each generation gets its own subfolder, named after the number of sources gathered
            // so far.
            const QString folder = dir.filePath(QString::number(sources.size()));
            QVERIFY(QDir().mkpath(folder));
            KV58ConfigCLK model(series);
            Base(model);
            variant.setup(model);
            // Called after Base and the variant's setters, so the calculation sees the combined
            // settings before any code is generated.
            model.CalculateCLK();
            // Headers and sources in one folder, so that each source finds the
            // headers of its own generation.
            QVERIFY2(model.GenerateCode(folder, folder, TemplatePrefix(series)), qPrintable(name));
            // Every generated file is scanned for markers, but only the .c files are passed to the
            // compiler. Their quoted includes find the headers in the same folder.
            for (const QString& file : QDir(folder).entryList(QDir::Files)) {
                QFile generated(folder + "/" + file);
                QVERIFY(generated.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(generated.readAll());
                QVERIFY2(!marker.match(text).hasMatch(), qPrintable(name + ": marker left in " + file));
                if (file.endsWith(".c"))
                    sources << generated.fileName();
            }
        }
    }

    // Between 1 and 4 compiler processes, depending on the thread count the machine reports.
    const int batches = qBound(1, QThread::idealThreadCount(), 4);
    QList<QSharedPointer<QProcess>> compilers;
    for (int b = 0; b < batches; ++b) {
        QStringList batch;
        // Round-robin split. For 10 sources and 4 batches, batch 0 gets 0, 4 and 8, batch 1 gets
        // 1, 5 and 9, batch 2 gets 2 and 6, and batch 3 gets 3 and 7.
        for (int i = b; i < sources.size(); i += batches)
            batch << sources[i];
        auto cc = QSharedPointer<QProcess>::create();
        // Merges stderr into stdout, so readAll below returns the compiler's diagnostics.
        cc->setProcessChannelMode(QProcess::MergedChannels);
        cc->start(m_cc, compilerArguments(batch));
        compilers << cc;
    }
    // Every process is started before the first wait, so the batches compile in parallel.
    for (const auto& cc : compilers) {
        QVERIFY(cc->waitForFinished(300000));
        // A crash or a nonzero exit fails the test. The first 4000 bytes of the merged output
        // become the failure message.
        QVERIFY2(cc->exitStatus() == QProcess::NormalExit && cc->exitCode() == 0,
                 cc->readAll().left(4000).constData());
    }
}

// Supplies a main function that runs the test without a GUI application object.
QTEST_GUILESS_MAIN(TestGeneratedCompile)
#include "tst_generatedcompile.moc"
