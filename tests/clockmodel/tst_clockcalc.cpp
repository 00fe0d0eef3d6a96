// Frequency calculation of the clock model: defaults, series groups, PLL input, system and bus
// clocks with the automatic APB divider correction, ADC and USB clocks, and the clock-path predicates.

#include "KV58ConfigCLK.h"
#include "KV58Series.h"
#include "KV58SeriesTraits.h"

#include <QtTest>

#include <functional>

using Setup = std::function<void(KV58ConfigCLK&)>;
// Registering the series enum as a metatype lets it sit in a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(KV58MCUSERIALS)
Q_DECLARE_METATYPE(Setup)

namespace
{
// Gives each data row its series name as bytes; the temporary lives until the end of the newRow
// statement, so its constData stays valid there.
QByteArray Name(KV58MCUSERIALS s)
{
    return KV58SeriesName(s).toLatin1();
}

// The system clock comes from a PLL multiplier of 1 fed by the crystal, so it takes any value exactly.
void DriveSystemClock(KV58ConfigCLK& m, double sysclk)
{
    // Normal mode with a multiplier of 1 makes the PLL output equal to its input, so the crystal
    // value alone fixes the result.
    m.Set_ConfigMode(PLLMODE_NORMAL);
    m.Set_PLL_MUL(1);
    m.Set_PLLRC(PLLRC_HEXT);
    m.Set_PLLHEXTDIV(PLLHEXT_NODIV);
    // KV58F752 and KV58A752 run the PLL at twice the system clock (the systemClock rows check
    // this), so the crystal is set to double. For example, 150 MHz wanted gives a 300 MHz crystal
    // and PLL, and a 150 MHz system clock.
    const bool doubled = m.Get_MCUType() == KV58F752 || m.Get_MCUType() == KV58A752;
    m.Set_Hext_Input_Value(doubled ? 2.0 * sysclk : sysclk);
    m.Set_SYSCLKSelect(SYSCLK_PLL);
}
} // namespace

// Each slot with a _data twin runs once per row of that table; the model is used without widgets,
// which is why QTEST_APPLESS_MAIN is enough.
class TestClockCalc : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void seriesGroups_data();
    void seriesGroups();
    void sysclkMaximum_data();
    void sysclkMaximum();
    void pllInput_data();
    void pllInput();
    void systemClock_data();
    void systemClock();
    void apbCorrection_data();
    void apbCorrection();
    void adcAndUsbClocks_data();
    void adcAndUsbClocks();
    void pllClockKeptWhileUnused();
    void predicates_data();
    void predicates();
    void clkoutPinFromText_data();
    void clkoutPinFromText();
    void clkoutPinToText_data();
    void clkoutPinToText();
};

void TestClockCalc::defaults_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    // One row for each series AllKV58Series returns, so a series added there is checked here
    // without editing the test.
    for (KV58MCUSERIALS s : AllKV58Series())
        QTest::newRow(Name(s).constData()) << s;
}

void TestClockCalc::defaults()
{
    QFETCH(KV58MCUSERIALS, series);
    KV58ConfigCLK m(series);

    QCOMPARE(m.Get_MCUType(), series);
    // A new model starts in flexible mode with the PLL factors below, even on series whose groups
    // do not use them.
    QCOMPARE(m.Get_ConfigMode(), PLLMODE_FLEXIBLE);
    QCOMPARE(m.Get_PLL_MS(), 2);
    QCOMPARE(m.Get_PLL_NS(), 192);
    QCOMPARE(m.Get_PLL_FR(), 8);
    QCOMPARE(m.Get_PLL_FP(), 2);
    QCOMPARE(m.Get_PLL_FU(), 18);
    QCOMPARE(m.Get_SYSCLKSelect(), SYSCLK_HICK);
    QCOMPARE(m.Get_PLLRC(), PLLRC_HEXT);
    QCOMPARE(m.Get_PLLHEXTDIV(), PLLHEXT_NODIV);
    QCOMPARE(m.Get_Hext_Input_Value(), 8.0);
    QCOMPARE(m.Get_Lext_Input_Value(), 32.768);
    // A product of 1 checks all four bus dividers in one comparison: with each divider at 1 it
    // holds.
    QCOMPARE(m.Get_AHBDIV() * m.Get_APB1DIV() * m.Get_APB2DIV() * m.Get_APB3DIV(), 1);
    QCOMPARE(m.Get_USBDIV(), 1.0);
    QCOMPARE(m.Get_TO_USB_Switch(), TO_USB_SWITCH_ENABLE);
    QCOMPARE(m.Get_ToADC_Switch(), false);
    QCOMPARE(m.Get_ToADCDIV(), 2);
    QCOMPARE(m.Get_can1_Clock_Source(), CAN_CLOCK_SOURCE_PCLK);
    QCOMPARE(m.Get_CLKOUT(), CLKOUT_NOCLK);
    QCOMPARE(m.Get_CLKOUT_PinSelect(), CLKOUTPIN_NONE);
    // Construction computes nothing: every derived frequency reads 0 until CalculateCLK runs.
    for (double computed :
         {m.Get_SYSCLKValue(), m.Get_PLLCLKValue(), m.Get_AHBCLKValue(), m.Get_APB1CLKValue(),
          m.Get_APB2CLKValue(), m.Get_APB3CLKValue(), m.Get_APB1TMRCLK_Value(), m.Get_APB2TMRCLK_Value(),
          m.Get_ADCCLK_Value(), m.Get_USBCLKValue()})
        QCOMPARE(computed, 0.0);

    // The fields the pages set start at values their pages offer, so a calculation before the
    // page's reset divides by nothing undefined.
    QCOMPARE(m.Get_RTC_DIV(), 2);
    QCOMPARE(m.Get_HEXT_DIV(), 2);
    QCOMPARE(m.Get_SCLKHICK_DIV(), 1);
    QCOMPARE(m.Get_PLL_MUL(), 2);
    QCOMPARE(m.Get_HICK_TO_USB(), HICK_TO_USB_DISABLE);
    QCOMPARE(m.Get_HICK_TO_SCLK(), HICK_TO_SCLK_DIV6);
    QCOMPARE(m.Get_CLKOUT1_PinSelect(), CLKOUT1PIN_NONE);
    QCOMPARE(m.Get_CLKOUT2_PinSelect(), CLKOUT2PIN_NONE);
    QCOMPARE(m.Get_CLKOUT_Div1(), 1);
    QCOMPARE(m.Get_CLKOUT_Div2(), 1);
    QCOMPARE(m.Get_can2_Clock_Source(), CAN_CLOCK_SOURCE_PCLK);
    QCOMPARE(m.Get_can3_Clock_Source(), CAN_CLOCK_SOURCE_PCLK);

    // HICK is 8 MHz on KV58F712 and 48 MHz elsewhere: undivided into the system clock it shows.
    m.Set_HICK_TO_SCLK(HICK_TO_SCLK_NODIV);
    // Without this call the system clock would still read 0, as the loop above proved.
    m.CalculateCLK();
    QCOMPARE(m.Get_SYSCLKValue(), series == KV58F712 ? 8.0 : 48.0);
}

void TestClockCalc::seriesGroups_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>(
        "groups"); // M multiplier, D dual-mode, X flexible-only, P FP, S system divider, U USB-less

    // Each letter present demands that its predicate holds and each letter absent that it fails;
    // for example, KV58F716 "XPS" must be flexible-only, FP and have system dividers, while being
    // neither M, D nor U.
    const QList<QPair<KV58MCUSERIALS, QString>> rows = {
        {KV58F712, "M"},   {KV58F726, "M"},   {KV58F712A, "M"},  {KV58F719, "M"},   {KV58A712A, "M"},
        {KV58F731, "D"},   {KV58WB731, "D"},  {KV58F757, "D"},   {KV58F745, "DU"},  {KV58L608, "DU"},
        {KV58F748, "DU"},  {KV58F763, "DU"},  {KV58F766, "X"},   {KV58F774, "X"},   {KV58F752, "XS"},
        {KV58A752, "XS"},  {KV58M835, "XS"},  {KV58M839, "XS"},  {KV58F716, "XPS"}, {KV58F718, "XPS"},
        {KV58F803, "XPS"}, {KV58F781, "XPS"}, {KV58F782, "XPS"}, {KV58F783, "XPS"},
    };
    for (const auto& r : rows)
        QTest::newRow(Name(r.first).constData()) << r.first << r.second;
}

void TestClockCalc::seriesGroups()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, groups);
    const KV58SeriesTraits& t = KV58Traits(series);
    QCOMPARE(t.pll == KV58PllKind::Multiplier, groups.contains('M'));
    QCOMPARE(t.pll == KV58PllKind::DualMode, groups.contains('D'));
    // X covers both the plain flexible series and the FP ones, so IsFlexibleOnly is true for every
    // row whose letters begin with X.
    QCOMPARE(IsFlexibleOnly(t), groups.contains('X'));
    QCOMPARE(t.pll == KV58PllKind::FlexibleFP, groups.contains('P'));
    // P is checked twice, against the PLL kind and against IsFP, so these two must never disagree.
    QCOMPARE(IsFP(t), groups.contains('P'));
    QCOMPARE(t.systemDividers, groups.contains('S'));
    // U marks a series with no USB clock only inside the dual-mode group; a flexible series
    // without USB would not carry it.
    QCOMPARE(t.usb == KV58UsbClock::None && t.pll == KV58PllKind::DualMode, groups.contains('U'));
}

void TestClockCalc::sysclkMaximum_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<int>("maximum");
    // Maxima in MHz, highest first; a series left out of this list goes untested here.
    const QList<QPair<KV58MCUSERIALS, int>> rows = {
        {KV58F766, 288}, {KV58F774, 288}, {KV58F712A, 240}, {KV58F719, 240},  {KV58F716, 216},
        {KV58F718, 216}, {KV58F803, 216}, {KV58F712, 200},  {KV58F726, 200},  {KV58A712A, 200},
        {KV58F748, 200}, {KV58F763, 200}, {KV58F781, 192},  {KV58F782, 192},  {KV58F783, 192},
        {KV58M835, 180}, {KV58M839, 180}, {KV58F731, 150},  {KV58WB731, 150}, {KV58F752, 150},
        {KV58A752, 150}, {KV58F745, 120}, {KV58F757, 96},   {KV58L608, 80},
    };
    for (const auto& r : rows)
        QTest::newRow(Name(r.first).constData()) << r.first << r.second;
}

void TestClockCalc::sysclkMaximum()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(int, maximum);
    QCOMPARE(KV58ConfigCLK(series).GetSYSCLKValidMaxValue(), maximum);
}

void TestClockCalc::pllInput_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("preDivider"); // 0: undivided, else m_hext_div with PLLHEXT_DIV
    QTest::addColumn<double>("crystal");
    QTest::addColumn<double>("expected");

    // Columns: series, PLL reference, pre-divider, crystal in MHz, and expected PLL input in MHz.
    QTest::newRow("F712 crystal") << KV58F712 << int(PLLRC_HEXT) << 0 << 8.0 << 8.0;
    // 12 MHz divided by 3 gives 4 MHz.
    QTest::newRow("F712 crystal /3") << KV58F712 << int(PLLRC_HEXT) << 3 << 12.0 << 4.0;
    // HICK on KV58F712 is 8 MHz and reaches the PLL halved: 8 / 2 = 4.
    QTest::newRow("F712 HICK /2") << KV58F712 << int(PLLRC_HICK) << 0 << 8.0 << 4.0;
    // The crystal column plays no part here: the 48 MHz HICK divided by 12 gives 4.
    QTest::newRow("F726 HICK /12") << KV58F726 << int(PLLRC_HICK) << 0 << 8.0 << 4.0;
    QTest::newRow("F731 crystal /2") << KV58F731 << int(PLLRC_HEXT) << 2 << 12.0 << 6.0;
    QTest::newRow("F745 HICK /12") << KV58F745 << int(PLLRC_HICK) << 0 << 8.0 << 4.0;
    // On the flexible series the 48 MHz HICK reaches the PLL divided by 6, giving 8.
    QTest::newRow("F766 HICK /6") << KV58F766 << int(PLLRC_HICK) << 0 << 8.0 << 8.0;
    // The pre-divider is set to 3, yet the 12 MHz crystal reaches the PLL whole.
    QTest::newRow("F766 ignores pre-divider") << KV58F766 << int(PLLRC_HEXT) << 3 << 12.0 << 12.0;
    QTest::newRow("F752 crystal") << KV58F752 << int(PLLRC_HEXT) << 0 << 25.0 << 25.0;
    QTest::newRow("F781 HICK /6") << KV58F781 << int(PLLRC_HICK) << 0 << 8.0 << 8.0;
    QTest::newRow("F716 ignores pre-divider") << KV58F716 << int(PLLRC_HEXT) << 2 << 12.288 << 12.288;
}

void TestClockCalc::pllInput()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(int, reference);
    QFETCH(int, preDivider);
    QFETCH(double, crystal);
    QFETCH(double, expected);

    KV58ConfigCLK m(series);
    m.Set_PLLRC(reference);
    m.Set_Hext_Input_Value(crystal);
    // A zero pre-divider selects the undivided path and leaves HEXT_DIV at its default, so that
    // divider value cannot leak into the undivided rows.
    m.Set_PLLHEXTDIV(preDivider ? PLLHEXT_DIV : PLLHEXT_NODIV);
    if (preDivider)
        m.Set_HEXT_DIV(preDivider);
    QCOMPARE(m.GetPllInPutValue(), expected);
}

void TestClockCalc::systemClock_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<double>("sysclk");
    QTest::addColumn<double>("ahb");

    // The lambdas capture by value because each Setup is stored in the data table and runs later,
    // after this function has returned.
    auto hick = [](HICK_TO_SCLK toSclk, int sclkHickDiv) {
        return Setup([=](KV58ConfigCLK& m) {
            m.Set_SYSCLKSelect(SYSCLK_HICK);
            m.Set_HICK_TO_SCLK(toSclk);
            m.Set_SCLKHICK_DIV(sclkHickDiv);
        });
    };
    auto hext = [](double crystal, int hextDiv) {
        return Setup([=](KV58ConfigCLK& m) {
            m.Set_SYSCLKSelect(SYSCLK_HEXT);
            m.Set_Hext_Input_Value(crystal);
            m.Set_HEXT_DIV(hextDiv);
        });
    };
    auto flexiblePll = [](int ms, int ns, int fr, int fp, int ahbDiv) {
        return Setup([=](KV58ConfigCLK& m) {
            m.Set_SYSCLKSelect(SYSCLK_PLL);
            m.Set_PLL_MS(ms);
            m.Set_PLL_NS(ns);
            m.Set_PLL_FR(fr);
            m.Set_PLL_FP(fp);
            m.Set_AHBDIV(ahbDiv);
        });
    };

    // HICK_TO_SCLK_DIV6 has no effect on KV58F712: its 8 MHz HICK goes straight through.
    QTest::newRow("F712 HICK is never divided") << KV58F712 << hick(HICK_TO_SCLK_DIV6, 1) << 8.0 << 8.0;
    // 48 MHz / 6 = 8 MHz.
    QTest::newRow("F726 HICK /6") << KV58F726 << hick(HICK_TO_SCLK_DIV6, 1) << 8.0 << 8.0;
    // The system divider of 4 is ignored because KV58F726 has no system dividers; HICK stays 48.
    QTest::newRow("F726 HICK undivided") << KV58F726 << hick(HICK_TO_SCLK_NODIV, 4) << 48.0 << 48.0;
    QTest::newRow("F766 no system divider") << KV58F766 << hick(HICK_TO_SCLK_NODIV, 4) << 48.0 << 48.0;
    // KV58F752 has system dividers: 48 / 4 = 12.
    QTest::newRow("F752 HICK undivided /4") << KV58F752 << hick(HICK_TO_SCLK_NODIV, 4) << 12.0 << 12.0;
    // Both dividers apply on KV58M835: 48 / 6 / 2 = 4.
    QTest::newRow("M835 HICK /6 /2") << KV58M835 << hick(HICK_TO_SCLK_DIV6, 2) << 4.0 << 4.0;
    // KV58F731 and KV58F774 lack system dividers, so HEXT_DIV leaves the crystal untouched;
    // KV58F781 has them and halves 8 to 4.
    QTest::newRow("F731 crystal undivided") << KV58F731 << hext(8.0, 2) << 8.0 << 8.0;
    QTest::newRow("F781 crystal /2") << KV58F781 << hext(8.0, 2) << 4.0 << 4.0;
    QTest::newRow("F774 crystal undivided") << KV58F774 << hext(25.0, 4) << 25.0 << 25.0;
    // The rows fit crystal / MS × NS / FR with the 8 MHz default crystal: 8 / 1 × 150 / 4 = 300
    // MHz PLL, halved to 150 on this series.
    QTest::newRow("F752 PLL at twice") << KV58F752 << flexiblePll(1, 150, 4, 0, 1) << 150.0 << 150.0;
    // 8 / 2 × 200 / 2 = 400 MHz PLL, 200 MHz system clock, and AHB / 2 gives 100.
    QTest::newRow("A752 PLL at twice, AHB /2") << KV58A752 << flexiblePll(2, 200, 2, 0, 2) << 200.0 << 100.0;
    // On FP series FP takes FR's place: 8 / 2 × 216 / 4 = 216.
    QTest::newRow("F716 PLL through FP") << KV58F716 << flexiblePll(2, 216, 0, 4, 1) << 216.0 << 216.0;
    // 8 / 1 × 144 / 4 = 288, the KV58F766 maximum.
    QTest::newRow("F766 PLL through FR") << KV58F766 << flexiblePll(1, 144, 4, 0, 1) << 288.0 << 288.0;
    QTest::newRow("F712 PLL multiplier") << KV58F712 << Setup([](KV58ConfigCLK& m) {
        // Multiplier mode: 8 MHz crystal × 24 = 192 MHz.
        m.Set_ConfigMode(PLLMODE_NORMAL);
        m.Set_PLL_MUL(24);
        m.Set_SYSCLKSelect(SYSCLK_PLL);
    }) << 192.0 << 192.0;
}

void TestClockCalc::systemClock()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(Setup, setup);
    QFETCH(double, sysclk);
    QFETCH(double, ahb);

    KV58ConfigCLK m(series);
    setup(m);
    m.CalculateCLK();
    QCOMPARE(m.Get_SYSCLKValue(), sysclk);
    QCOMPARE(m.Get_AHBCLKValue(), ahb);
    // The PLL value is checked only when the PLL drives the system clock, since an unused PLL can
    // keep a stale value (see pllClockKeptWhileUnused).
    if (m.Get_SYSCLKSelect() == SYSCLK_PLL) {
        const bool doubled = series == KV58F752 || series == KV58A752;
        QCOMPARE(m.Get_PLLCLKValue(), doubled ? 2.0 * sysclk : sysclk);
    }
}

void TestClockCalc::apbCorrection_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<double>("sysclk");
    QTest::addColumn<int>("ahbDiv");
    QTest::addColumn<int>("apb1DivBefore");
    QTest::addColumn<int>("apb2DivBefore");
    QTest::addColumn<int>("apb1Div");
    QTest::addColumn<int>("apb2Div");

    // Both APB buses limited to half the series maximum.
    for (KV58MCUSERIALS s :
         {KV58F712, KV58A712A, KV58F712A, KV58F719, KV58F726, KV58F731, KV58WB731, KV58F766, KV58F774}) {
        // Half the series maximum, for example 200 / 2 = 100 MHz on KV58F712 and 288 / 2 = 144 on
        // KV58F766.
        const double limit = KV58ConfigCLK(s).GetSYSCLKValidMaxValue() / 2;
        QTest::addRow("%s at %g", Name(s).constData(), limit) << s << limit << 1 << 1 << 1 << 1 << 1;
        QTest::addRow("%s just below", Name(s).constData()) << s << limit - 0.001 << 1 << 1 << 1 << 1 << 1;
        QTest::addRow("%s just above", Name(s).constData()) << s << limit + 0.001 << 1 << 1 << 1 << 2 << 2;
        // An excess of 1e-8 MHz counts as equal to the limit, so the comparison has a tolerance
        // finer than 0.001.
        QTest::addRow("%s rounding above", Name(s).constData()) << s << limit + 1e-8 << 1 << 1 << 1 << 1 << 1;
    }
    // The AHB divider brings 200 MHz down to 100, exactly the limit, so neither APB divider moves.
    QTest::newRow("F712 AHB /2 keeps APB at limit") << KV58F712 << 200.0 << 2 << 1 << 1 << 1 << 1;
    // Limit 120: APB1 at /2 gives 120 and stays, while APB2 at 240 is raised to /2.
    QTest::newRow("F719 only APB2 over") << KV58F719 << 240.0 << 1 << 2 << 1 << 2 << 2;
    QTest::newRow("F726 both raised at maximum") << KV58F726 << 200.0 << 1 << 1 << 1 << 2 << 2;
    // Limit 75: APB1 /4 still gives 100, above it, yet the divider is left alone, and APB2 only
    // goes from /1 to /2 (200 MHz). The rows show a correction only from 1 to 2.
    QTest::newRow("F731 /4 stays though over") << KV58F731 << 400.0 << 1 << 4 << 1 << 4 << 2;

    // APB1 limited through the AHB clock at 120 MHz; APB2 never corrected.
    for (KV58MCUSERIALS s : {KV58F752, KV58A752, KV58F716, KV58F718, KV58F803}) {
        QTest::addRow("%s at 120", Name(s).constData()) << s << 120.0 << 1 << 1 << 1 << 1 << 1;
        QTest::addRow("%s just below", Name(s).constData()) << s << 119.999 << 1 << 1 << 1 << 1 << 1;
        // Only APB1 is raised; APB2 stays at /1 whatever the clock.
        QTest::addRow("%s just above", Name(s).constData()) << s << 120.001 << 1 << 1 << 1 << 2 << 1;
        QTest::addRow("%s 120.5", Name(s).constData()) << s << 120.5 << 1 << 1 << 1 << 2 << 1;
    }
    // An APB1 divider already above 1 stays as it is.
    QTest::newRow("F752 APB1 /2 before") << KV58F752 << 150.0 << 1 << 2 << 1 << 2 << 1;
    // AHB 216 / 2 = 108 is under 120, so APB1 keeps /1.
    QTest::newRow("F716 AHB /2 below") << KV58F716 << 216.0 << 2 << 1 << 1 << 1 << 1;

    for (KV58MCUSERIALS s :
         {KV58F745, KV58L608, KV58F757, KV58F748, KV58F763, KV58M835, KV58M839, KV58F781, KV58F782, KV58F783})
        QTest::addRow("%s no correction", Name(s).constData()) << s << 300.0 << 1 << 1 << 1 << 1 << 1;
}

void TestClockCalc::apbCorrection()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(double, sysclk);
    QFETCH(int, ahbDiv);
    QFETCH(int, apb1DivBefore);
    QFETCH(int, apb2DivBefore);
    QFETCH(int, apb1Div);
    QFETCH(int, apb2Div);

    KV58ConfigCLK m(series);
    // DriveSystemClock makes the system clock exactly the row's value, so the limits are met to
    // the last digit.
    DriveSystemClock(m, sysclk);
    m.Set_AHBDIV(ahbDiv);
    m.Set_APB1DIV(apb1DivBefore);
    m.Set_APB2DIV(apb2DivBefore);
    m.Set_APB3DIV(1);
    // Preset to values the calculation must overwrite: 2 where a divider of 1 needs 1, and 1 where
    // a divider of 2 needs 2.
    m.Set_APB1TMR_MUL(2);
    m.Set_APB2TMR_MUL(1);
    m.CalculateCLK();

    QCOMPARE(m.Get_SYSCLKValue(), sysclk);
    const double ahb = sysclk / ahbDiv;
    QCOMPARE(m.Get_AHBCLKValue(), ahb);
    QCOMPARE(m.Get_APB1DIV(), apb1Div);
    QCOMPARE(m.Get_APB2DIV(), apb2Div);
    QCOMPARE(m.Get_APB1CLKValue(), ahb / apb1Div);
    QCOMPARE(m.Get_APB2CLKValue(), ahb / apb2Div);
    QCOMPARE(m.Get_APB3CLKValue(), ahb);
    // The timer multiplier follows its divider: 1 at /1, otherwise 2.
    QCOMPARE(m.Get_APB1TMR_MUL(), apb1Div == 1 ? 1 : 2);
    QCOMPARE(m.Get_APB2TMR_MUL(), apb2Div == 1 ? 1 : 2);
    QCOMPARE(m.Get_APB1TMRCLK_Value(), m.Get_APB1TMR_MUL() * ahb / apb1Div);
    QCOMPARE(m.Get_APB2TMRCLK_Value(), m.Get_APB2TMR_MUL() * ahb / apb2Div);
}

void TestClockCalc::adcAndUsbClocks_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<double>("adc");
    QTest::addColumn<double>("usb");

    // System clock 96 MHz from the PLL (8 MHz crystal) unless a row changes it; USB clock preset to 1.5.
    auto usbFrom = [](int toUsbSwitch, int hickToUsb) {
        return Setup([=](KV58ConfigCLK& m) {
            m.Set_TO_USB_Switch(toUsbSwitch);
            m.Set_HICK_TO_USB(hickToUsb);
        });
    };
    // APB2 at 96 / 2 = 48, and ADC at 48 / 4 = 12 MHz.
    const Setup adcOn = [](KV58ConfigCLK& m) {
        m.Set_ToADC_Switch(true);
        m.Set_ToADCDIV(4);
        m.Set_APB2DIV(2);
        m.Set_TO_USB_Switch(TO_USB_SWITCH_DISABLE);
    };
    // The divider is set but the ADC switch is left off, so the ADC clock reads 0.
    const Setup adcOffDivider = [](KV58ConfigCLK& m) {
        m.Set_ToADCDIV(4);
        m.Set_TO_USB_Switch(TO_USB_SWITCH_DISABLE);
    };

    QTest::newRow("ADC off") << KV58F712 << adcOffDivider << 0.0 << 1.5;
    QTest::newRow("ADC APB2 /4") << KV58F712 << adcOn << 12.0 << 1.5;
    // The 96 MHz PLL divided by the USB divider of 2 gives 48.
    QTest::newRow("F731 PLL / USB divider") << KV58F731 << Setup([](KV58ConfigCLK& m) {
        m.Set_USBDIV(2.0);
        m.Set_HICK_TO_USB(HICK_TO_USB_DISABLE);
    }) << 0.0 << 48.0;
    QTest::newRow("F781 oscillator / FU") << KV58F781 << Setup([](KV58ConfigCLK& m) {
        m.Set_PLL_FP(4);
        m.Set_PLL_FU(16);
    }) << 0.0 << 24.0;
    // USB takes the 48 MHz HICK directly.
    QTest::newRow("F726 USB from HICK's 48 MHz")
        << KV58F726 << usbFrom(TO_USB_SWITCH_ENABLE, HICK_TO_USB_ENABLE) << 0.0 << 48.0;
    QTest::newRow("F726 USB off unchanged")
        << KV58F726 << usbFrom(TO_USB_SWITCH_DISABLE, HICK_TO_USB_DISABLE) << 0.0 << 1.5;
    // KV58F712 ignores the HICK choice and feeds USB from the 96 MHz PLL with divider 1.
    QTest::newRow("F712 ignores HICK to USB")
        << KV58F712 << usbFrom(TO_USB_SWITCH_ENABLE, HICK_TO_USB_ENABLE) << 0.0 << 96.0;
    // Without a USB clock, the preset 1.5 stays unchanged.
    QTest::newRow("F745 has no USB") << KV58F745 << usbFrom(TO_USB_SWITCH_ENABLE, HICK_TO_USB_DISABLE) << 0.0
                                     << 1.5;
}

void TestClockCalc::adcAndUsbClocks()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(Setup, setup);
    QFETCH(double, adc);
    QFETCH(double, usb);

    KV58ConfigCLK m(series);
    m.Set_SYSCLKSelect(SYSCLK_PLL);
    m.Set_ConfigMode(PLLMODE_NORMAL);
    // 8 MHz crystal × 12 = 96 MHz, which every row must keep.
    m.Set_PLL_MUL(12);
    // Preset USB value: rows expecting 1.5 show that CalculateCLK did not write the USB clock.
    m.Set_USBCLKValue(1.5);
    setup(m);
    m.CalculateCLK();
    QCOMPARE(m.Get_SYSCLKValue(), 96.0);
    QCOMPARE(m.Get_ADCCLK_Value(), adc);
    QCOMPARE(m.Get_USBCLKValue(), usb);
}

void TestClockCalc::pllClockKeptWhileUnused()
{
    // 8 / 1 × 100 / 8 = 100 MHz.
    KV58ConfigCLK m(KV58F731);
    m.Set_TO_USB_Switch(TO_USB_SWITCH_DISABLE);
    m.Set_SYSCLKSelect(SYSCLK_PLL);
    m.Set_PLL_MS(1);
    m.Set_PLL_NS(100);
    m.Set_PLL_FR(8);
    m.CalculateCLK();
    QCOMPARE(m.Get_PLLCLKValue(), 100.0);

    m.Set_SYSCLKSelect(SYSCLK_HEXT);
    // While only the crystal drives the system clock, the NS change is not applied to the PLL
    // value.
    m.Set_PLL_NS(120);
    m.CalculateCLK();
    QCOMPARE(m.Get_SYSCLKValue(), 8.0);
    QCOMPARE(m.Get_PLLCLKValue(), 100.0);

    // A divided PLL clock output puts the PLL back in use.
    m.Set_CLKOUT(CLKOUT_PLLDIV2);
    m.Set_CLKOUT_PinSelect(CLKOUTPIN_PA8);
    m.CalculateCLK();
    QCOMPARE(m.Get_PLLCLKValue(), 120.0);
}

void TestClockCalc::predicates_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("inUse"); // L pll, E hext, I hick, U usb from pll, D hext pre-divider

    // Every row starts from the system clock on HICK, the PLL fed by the crystal and USB off.
    auto row = [](const char* name, KV58MCUSERIALS s, const char* inUse, Setup setup) {
        QTest::newRow(name) << s << setup << QString::fromLatin1(inUse);
    };
    auto clkout = [](CLKOUT source, CLKOUTPIN pin) {
        return Setup([=](KV58ConfigCLK& m) {
            m.Set_CLKOUT(source);
            m.Set_CLKOUT_PinSelect(pin);
        });
    };
    auto usbFrom = [](HICK_TO_USB hickToUsb) {
        return Setup([=](KV58ConfigCLK& m) {
            m.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
            m.Set_HICK_TO_USB(hickToUsb);
        });
    };
    auto can = [](int n, bool on, CAN_CLOCK_SOURCE source) {
        return Setup([=](KV58ConfigCLK& m) {
            if (n == 1) {
                m.Set_CAN1_Switch(on);
                m.Set_can1_Clock_Source(source);
            } else if (n == 2) {
                m.Set_CAN2_Switch(on);
                m.Set_can2_Clock_Source(source);
            } else {
                m.Set_CAN3_Switch(on);
                m.Set_can3_Clock_Source(source);
            }
        });
    };
    const Setup nothing = [](KV58ConfigCLK&) {};

    // The baseline uses HICK alone, since the system clock runs on it.
    row("F712 nothing", KV58F712, "I", nothing);
    row("F712 USB, HICK choice ignored", KV58F712, "LEIU", usbFrom(HICK_TO_USB_ENABLE));
    row("F712 clkout HEXT", KV58F712, "EI", clkout(CLKOUT_HEXT, CLKOUTPIN_PA8));
    // A clock output without a pin uses no source.
    row("F712 clkout HEXT without pin", KV58F712, "I", clkout(CLKOUT_HEXT, CLKOUTPIN_NONE));
    row("F712 system clock HEXT", KV58F712, "E", [](KV58ConfigCLK& m) { m.Set_SYSCLKSelect(SYSCLK_HEXT); });
    row("F726 USB from PLL", KV58F726, "LEIU", usbFrom(HICK_TO_USB_DISABLE));
    row("F726 USB from HICK", KV58F726, "EI", [](KV58ConfigCLK& m) {
        m.Set_SYSCLKSelect(SYSCLK_HEXT);
        m.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
        m.Set_HICK_TO_USB(HICK_TO_USB_ENABLE);
    });
    row("F726 clkout PLL/4", KV58F726, "LEI", clkout(CLKOUT_PLLDIV4, CLKOUTPIN_PA8));
    // On KV58F726 an undivided PLL output does not count as a PLL user, while PLL/4 does; on
    // KV58F752 the undivided one does.
    row("F726 clkout PLL not a user", KV58F726, "I", clkout(CLKOUT_PLL, CLKOUTPIN_PA8));
    row("F731 PLL from HICK, clkout PLL/2", KV58F731, "LEI", [](KV58ConfigCLK& m) {
        m.Set_SYSCLKSelect(SYSCLK_HEXT);
        m.Set_PLLRC(PLLRC_HICK);
        m.Set_CLKOUT(CLKOUT_PLLDIV2);
        m.Set_CLKOUT_PinSelect(CLKOUTPIN_PA8);
    });
    row("F731 pre-divider", KV58F731, "LEID", [](KV58ConfigCLK& m) {
        m.Set_SYSCLKSelect(SYSCLK_PLL);
        m.Set_PLLHEXTDIV(PLLHEXT_DIV);
        m.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
        m.Set_HICK_TO_USB(HICK_TO_USB_ENABLE);
    });
    // The pre-divider counts only when the crystal feeds the PLL.
    row("F731 pre-divider unused from HICK", KV58F731, "LI", [](KV58ConfigCLK& m) {
        m.Set_SYSCLKSelect(SYSCLK_PLL);
        m.Set_PLLRC(PLLRC_HICK);
        m.Set_PLLHEXTDIV(PLLHEXT_DIV);
    });
    row("F766 no pre-divider", KV58F766, "LE", [](KV58ConfigCLK& m) {
        m.Set_SYSCLKSelect(SYSCLK_PLL);
        m.Set_PLLHEXTDIV(PLLHEXT_DIV);
    });
    row("F745 clkout PLL/2, no USB", KV58F745, "LEI", [](KV58ConfigCLK& m) {
        m.Set_CLKOUT(CLKOUT_PLLDIV2);
        m.Set_CLKOUT_PinSelect(CLKOUTPIN_PA8);
        m.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
        m.Set_HICK_TO_USB(HICK_TO_USB_DISABLE);
    });
    row("F752 ADC from PLL", KV58F752, "LEI", [](KV58ConfigCLK& m) {
        m.Set_ToADC_Switch(true);
        m.Set_adc_Clock_Source(ADC_CLOCK_SOURCE_PLLCLK);
    });
    row("F752 ADC off", KV58F752, "I",
        [](KV58ConfigCLK& m) { m.Set_adc_Clock_Source(ADC_CLOCK_SOURCE_PLLCLK); });
    row("F752 clkout PLL", KV58F752, "LEI", clkout(CLKOUT_PLL, CLKOUTPIN_PA8));
    row("F716 I2SF5 from PLL", KV58F716, "LEI", [](KV58ConfigCLK& m) {
        m.Set_I2SF5_Switch(true);
        m.Set_i2sf5_Clock_Source(I2SF5_CLOCK_SOURCE_PCLK);
    });
    row("F716 I2SF5 from SCLK", KV58F716, "I", [](KV58ConfigCLK& m) {
        m.Set_I2SF5_Switch(true);
        m.Set_i2sf5_Clock_Source(I2SF5_CLOCK_SOURCE_SCLK);
    });
    row("F781 CAN2 from PLL", KV58F781, "LEI", can(2, true, CAN_CLOCK_SOURCE_PLL));
    row("F782 CAN3 from PCLK", KV58F782, "I", can(3, true, CAN_CLOCK_SOURCE_PCLK));
    row("F783 CAN1 from HEXT", KV58F783, "EI", can(1, true, CAN_CLOCK_SOURCE_HEXT));
    row("F781 CAN2 off", KV58F781, "I", can(2, false, CAN_CLOCK_SOURCE_PLL));
    row("M835 CAN1 from PLL", KV58M835, "LEI", can(1, true, CAN_CLOCK_SOURCE_PLL));
    row("M839 CAN1 from PCLK", KV58M839, "I", can(1, true, CAN_CLOCK_SOURCE_PCLK));
    // On KV58M835 USB taken from HICK does not keep HICK in use.
    row("M835 USB from HICK not a HICK user", KV58M835, "E", [](KV58ConfigCLK& m) {
        m.Set_SYSCLKSelect(SYSCLK_HEXT);
        m.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
        m.Set_HICK_TO_USB(HICK_TO_USB_ENABLE);
    });
    row("M835 clkout PLL/2 uses the crystal only", KV58M835, "EI", clkout(CLKOUT_PLLDIV2, CLKOUTPIN_PA8));
    row("F766 clkout1 PLL", KV58F766, "LEI", [](KV58ConfigCLK& m) {
        m.Set_CLKOUT1(CLKOUT1_PLL);
        m.Set_CLKOUT1_PinSelect(CLKOUT1PIN_PA8);
    });
    row("F766 clkout1 PLL without pin", KV58F766, "I", [](KV58ConfigCLK& m) { m.Set_CLKOUT1(CLKOUT1_PLL); });
    row("F774 clkout2 PLL", KV58F774, "LEI", [](KV58ConfigCLK& m) {
        m.Set_CLKOUT2(CLKOUT2_PLL);
        m.Set_CLKOUT2_PinSelect(CLKOUT2PIN_PC9);
    });
    row("F774 clkout2 HEXT", KV58F774, "EI", [](KV58ConfigCLK& m) {
        m.Set_CLKOUT2(CLKOUT2_HEXT);
        m.Set_CLKOUT2_PinSelect(CLKOUT2PIN_PC9);
    });
    row("F766 clkout1 HICK", KV58F766, "EI", [](KV58ConfigCLK& m) {
        m.Set_SYSCLKSelect(SYSCLK_HEXT);
        m.Set_CLKOUT1(CLKOUT1_HICK);
        m.Set_CLKOUT1_PinSelect(CLKOUT1PIN_PE4);
    });
    // KV58F766 reads CLKOUT1 and CLKOUT2 only, so the single clkout fields change nothing.
    row("F766 single clkout field ignored", KV58F766, "I", clkout(CLKOUT_PLLDIV2, CLKOUTPIN_PA8));
    row("F766 USB from HICK", KV58F766, "EI", [](KV58ConfigCLK& m) {
        m.Set_SYSCLKSelect(SYSCLK_HEXT);
        m.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
        m.Set_HICK_TO_USB(HICK_TO_USB_ENABLE);
    });
    row("F766 USB from PLL", KV58F766, "LEIU", usbFrom(HICK_TO_USB_DISABLE));
}

void TestClockCalc::predicates()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(Setup, setup);
    QFETCH(QString, inUse);

    KV58ConfigCLK m(series);
    // The baseline is set before setup runs, so a row can override any part of it.
    m.Set_SYSCLKSelect(SYSCLK_HICK);
    m.Set_PLLRC(PLLRC_HEXT);
    m.Set_TO_USB_Switch(TO_USB_SWITCH_DISABLE);
    setup(m);
    // No CalculateCLK call: the predicates are read from the settings alone.
    QCOMPARE(m.pll_isEnable(), inUse.contains('L'));
    QCOMPARE(m.hext_isEnable(), inUse.contains('E'));
    QCOMPARE(m.hick_isEnable(), inUse.contains('I'));
    QCOMPARE(m.usbpll_isEnable(), inUse.contains('U'));
    QCOMPARE(m.hextdiv_isEnable(), inUse.contains('D'));
}

void TestClockCalc::clkoutPinFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pin");
    QTest::newRow("PA8") << "PA8" << int(CLKOUTPIN_PA8);
    QTest::newRow("PA9") << "PA9" << int(CLKOUTPIN_PA9);
    QTest::newRow("PB13") << "PB13" << int(CLKOUTPIN_PB13);
    QTest::newRow("PC9") << "PC9" << int(CLKOUTPIN_PC9);
    QTest::newRow("PF2") << "PF2" << int(CLKOUTPIN_PF2);
    QTest::newRow("PE4") << "PE4" << int(CLKOUTPIN_PE4);
    // Matching is exact and case-sensitive; lower case, padding, "none" and empty text all give
    // CLKOUTPIN_NONE.
    QTest::newRow("lower case") << "pa8" << int(CLKOUTPIN_NONE);
    QTest::newRow("first item") << "none" << int(CLKOUTPIN_NONE);
    QTest::newRow("padded") << " PA8" << int(CLKOUTPIN_NONE);
    QTest::newRow("empty") << "" << int(CLKOUTPIN_NONE);
}

void TestClockCalc::clkoutPinFromText()
{
    QFETCH(QString, text);
    QFETCH(int, pin);
    QCOMPARE(int(KV58ConfigCLK::GetCLKOUTPINEnumFromPinText(text)), pin);
}

void TestClockCalc::clkoutPinToText_data()
{
    QTest::addColumn<int>("pin");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << int(CLKOUTPIN_NONE) << "NONE";
    QTest::newRow("PA8") << int(CLKOUTPIN_PA8) << "PA8";
    QTest::newRow("PA9") << int(CLKOUTPIN_PA9) << "PA9";
    QTest::newRow("PB13") << int(CLKOUTPIN_PB13) << "PB13";
    QTest::newRow("PC9") << int(CLKOUTPIN_PC9) << "PC9";
    QTest::newRow("PF2") << int(CLKOUTPIN_PF2) << "PF2";
    QTest::newRow("PE4") << int(CLKOUTPIN_PE4) << "PE4";
    // A value outside the named pins gives the same text as CLKOUTPIN_NONE.
    QTest::newRow("unknown") << 7 << "NONE";
}

void TestClockCalc::clkoutPinToText()
{
    QFETCH(int, pin);
    QFETCH(QString, text);
    QCOMPARE(KV58ConfigCLK::GetCLKOUTPINTextFromEnum(static_cast<CLKOUTPIN>(pin)), text);
}

// No QApplication is created: the model needs neither widgets nor an event loop.
QTEST_APPLESS_MAIN(TestClockCalc)
#include "tst_clockcalc.moc"
