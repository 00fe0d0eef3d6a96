// PLL entry checks, valid ranges and the PLL searches of the clock model. The searches are
// compared with an exhaustive search written here from the rules: every valid candidate is
// listed, the smallest distance is taken, and among equally close candidates the one the tie
// rule names wins.

#include "KV58ConfigCLK.h"
#include "KV58Series.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

// Tests the PLL checks and searches of KV58ConfigCLK against checks written here from the rules.
// ValidMS and ValidNS list the allowed MS and NS values, AllCandidates forms every divider, MS and
// NS combination, and Closest picks the nearest one using a tie rule; ClosestMultiplier does the
// same for the normal-mode multiplier. Each test first builds a model through Model, which sets
// the mode, the PLL source, the crystal and the USB switch, and then calls a search. The data
// slots fill QtTest rows, and the enum macros let QFETCH read the series and mode columns.
Q_DECLARE_METATYPE(KV58MCUSERIALS)
Q_DECLARE_METATYPE(PLLCONFIGMODE)

namespace
{
// Distances closer than this are the same distance up to rounding.
const double kSameDistance = 1e-9;
// Tolerance of the range limits.
const double kLimitTolerance = 1e-6;
// Zero is a marker, not a frequency: PllInput and Model compare the crystal with it, so a zero
// crystal in these rows picks HICK. unusableInputKeepsSetting passes 0.0 straight to
// Set_Hext_Input_Value, where it is a real, unusable crystal value.
const double kHick = 0.0; // as a crystal value: the PLL takes the internal oscillator

// AddSeriesBySourceRows makes one row per series for each entry; the kHick entry produces the rows
// named "HICK".
const double kPllSources[] = {4.0, 8.0, 12.0, 12.288, 25.0, kHick};
// Besides round values, clocks that lie exactly halfway between two candidates of the same
// divider, where rounding alone would decide the tie (for example 94.9 MHz between 94.8 and 95.0).
const double kWantedClocks[] = {4.0,   17.1,  24.0,  29.2,  33.3,  35.7,  48.0,  72.0,  94.9, 99.1,
                                100.0, 120.5, 144.0, 168.0, 191.5, 216.0, 250.0, 288.0, 400.0};
// The FR values that the oracle tries for series outside FPSeries, where the PLL clock is NS *
// input / (FR * MS).
const int kFRDividers[] = {1, 2, 4, 8, 16, 32};
// The FP values that the oracle tries for FPSeries, where FR is expected to stay 0 and FP takes
// the divider role.
const int kFPDividers[] = {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};

// QTest::addRow takes a C format string, so the series name is converted to Latin-1 bytes.
QByteArray Name(KV58MCUSERIALS s)
{
    return KV58SeriesName(s).toLatin1();
}

// Plain membership test on a short literal list; the order of the list and any duplicates do not
// change the result.
bool OneOf(KV58MCUSERIALS s, std::initializer_list<KV58MCUSERIALS> list)
{
    return std::find(list.begin(), list.end(), s) != list.end();
}
// These series divide the oscillator by FP instead of FR, and with USB from the PLL their
// oscillator ceiling in OscillatorMax drops to 960.
bool FPSeries(KV58MCUSERIALS s)
{
    return OneOf(s, {KV58F716, KV58F718, KV58F803, KV58F781, KV58F782, KV58F783});
}
// For these series the PLL target is twice the limited system clock, and the system clock reads
// back as half the PLL clock.
bool Doubled(KV58MCUSERIALS s)
{
    return OneOf(s, {KV58F752, KV58A752});
}
// These series are tested in normal mode through ClosestMultiplier. With HICK their PLL input is 4
// MHz, from the rules in PllInput.
bool MultiplierSeries(KV58MCUSERIALS s)
{
    return OneOf(s, {KV58F712, KV58F726, KV58F712A, KV58F719, KV58A712A});
}
// These series take part in both the multiplier oracle and the flexible searches.
bool DualModeSeries(KV58MCUSERIALS s)
{
    return OneOf(s, {KV58F731, KV58F745, KV58F757, KV58L608, KV58WB731, KV58F748, KV58F763});
}
// These series are left out of usbSearchMatchesOracle.
bool USBLess(KV58MCUSERIALS s)
{
    return OneOf(s, {KV58F745, KV58L608, KV58F748, KV58F763});
}

// Returns any crystal other than kHick unchanged. For HICK the input is 8 / 2 = 4 MHz on KV58F712,
// 48 / 12 = 4 MHz on the multiplier and dual-mode series, and 48 / 6 = 8 MHz on the rest. For
// example, KV58F726 on HICK has a 4 MHz input, so a 150 MHz target gives multiplier 38 and 152
// MHz.
double PllInput(KV58MCUSERIALS s, double crystal)
{
    if (crystal != kHick)
        return crystal;
    if (s == KV58F712)
        return 8.0 / 2;
    return (MultiplierSeries(s) || DualModeSeries(s)) ? 48.0 / 12 : 48.0 / 6;
}

// The limit is read from the model itself, so the oracle clamps a wanted clock such as 400 MHz in
// the same way the model does.
double MaximumSystemClock(KV58MCUSERIALS s)
{
    return KV58ConfigCLK(s).GetSYSCLKValidMaxValue();
}

// KV58F781, KV58F782 and KV58F783 are in both lists. They end at 960 with USB from the PLL and at
// 1200 without it, which matches the validRanges rows.
double OscillatorMax(KV58MCUSERIALS s, bool usbFromPll)
{
    if (FPSeries(s) && usbFromPll)
        return 960.0;
    return OneOf(s, {KV58F766, KV58F774, KV58F781, KV58F782, KV58F783}) ? 1200.0 : 1000.0;
}

// Both ends are inclusive and widened by kLimitTolerance, so a bound reached only through
// floating-point rounding still counts as inside.
bool Within(double v, double lo, double hi)
{
    return v >= lo - kLimitTolerance && v <= hi + kLimitTolerance;
}

// Keeps each MS in 1..15 whose reference p / MS lies in 2..16 MHz. At 25 MHz, MS 1 gives 25 (too
// high) and MS 13 gives about 1.92 (too low), so 2..12 remain. If no MS fits, as with a 1 MHz
// input, all 15 values are returned, which matches the model's "nothing valid" range.
QVector<int> ValidMS(double p)
{
    QVector<int> valid;
    for (int m = 1; m <= 15; ++m)
        if (Within(p / m, 2.0, 16.0))
            valid << m;
    if (valid.isEmpty())
        for (int m = 1; m <= 15; ++m)
            valid << m;
    return valid;
}

// Keeps each NS in 31..500 whose oscillator NS * p / MS lies in 500..oscillatorMax. With 8 MHz, MS
// 1 and a ceiling of 1000, NS 62 gives 496 (too low), so the range is 63 (504) to 125 (1000). When
// nothing fits, all of 31..500 is returned; a 1 MHz input leaves only NS 500, which gives exactly
// 500.
QVector<int> ValidNS(double p, int ms, double oscillatorMax)
{
    QVector<int> valid;
    for (int n = 31; n <= 500; ++n)
        if (Within(n * p / ms, 500.0, oscillatorMax))
            valid << n;
    if (valid.isEmpty())
        for (int n = 31; n <= 500; ++n)
            valid << n;
    return valid;
}

// One PLL setting the oracle considers. The divider is FR or FP depending on the list it came
// from, and distance stays 0 until Closest fills it in.
struct Candidate {
    int divider = 0;
    int ms = 0;
    int ns = 0;
    double clock = 0.0;
    double distance = 0.0;
};

// Forms the full product of the dividers with the valid MS and NS values. Only MS and NS are
// range-checked, not the divider. Dividers is a template so that both a plain array and an
// initializer_list can be passed.
template <typename Dividers>
QVector<Candidate> AllCandidates(double p, const Dividers& dividers, double oscillatorMax)
{
    QVector<Candidate> all;
    for (int d : dividers)
        for (int m : ValidMS(p))
            for (int n : ValidNS(p, m, oscillatorMax))
                all.append({d, m, n, n * p / (d * m), 0.0});
    return all;
}

// The closest candidate; among equally close ones the first by `before`.
Candidate Closest(QVector<Candidate> all, double target,
                  std::function<bool(const Candidate&, const Candidate&)> before)
{
    // Works in two passes: the first pass computes every distance and the minimum, and the second
    // keeps the candidate that `before` prefers among those within kSameDistance of that minimum.
    // The vector is a copy, so the caller's list can be reused for the next target. An empty list
    // returns a default Candidate with all fields zero.
    double smallest = std::numeric_limits<double>::infinity();
    for (Candidate& c : all) {
        c.distance = std::fabs(c.clock - target);
        smallest = std::min(smallest, c.distance);
    }
    Candidate best;
    bool have = false;
    for (const Candidate& c : all) {
        // `!have` is needed because best starts as a zeroed Candidate, which must not take part in
        // the comparison.
        if (c.distance <= smallest + kSameDistance && (!have || before(c, best))) {
            best = c;
            have = true;
        }
    }
    return best;
}

// Tie rule for the system search: the larger divider wins, then the smaller MS, then the smaller
// NS. Equal candidates are never "before" each other, so the first one found stays.
bool LargerDividerSmallerMSSmallerNS(const Candidate& a, const Candidate& b)
{
    if (a.divider != b.divider)
        return a.divider > b.divider;
    if (a.ms != b.ms)
        return a.ms < b.ms;
    return a.ns < b.ns;
}

bool SmallerMSLargerNS(const Candidate& a, const Candidate& b)
{
    if (a.ms != b.ms)
        return a.ms < b.ms;
    return a.ns > b.ns;
}

// The multiplier in 2..64 closest to the target in whole kHz; a tie goes to the larger one.
int ClosestMultiplier(double p, double target)
{
    // The cast drops the fraction, so 8.0004 MHz becomes 8000 kHz, and 12.289 MHz with target
    // 55.3007 becomes 12289 and 55300. Multiplier 4 is then 6144 away and multiplier 5 is 6145
    // away, so 4 wins.
    const long long input = static_cast<long long>(p * 1000.0);
    const long long wanted = static_cast<long long>(target * 1000.0);
    int best = 2;
    // best starts at 2 and `<=` lets a later, larger multiplier take a tie. With 8 MHz and target
    // 36, both 32 and 40 are 4 away, so 5 wins.
    for (int m = 3; m <= 64; ++m)
        if (std::llabs(m * input - wanted) <= std::llabs(best * input - wanted))
            best = m;
    return best;
}

// The crystal is only set for an external source, so HICK rows keep whatever external value the
// model holds. HICK_TO_USB is switched off so that, when usbFromPll is true, USB comes from the
// PLL.
KV58ConfigCLK Model(KV58MCUSERIALS s, double crystal, PLLCONFIGMODE mode, bool usbFromPll)
{
    KV58ConfigCLK m(s);
    m.Set_ConfigMode(mode);
    m.Set_PLLRC(crystal == kHick ? PLLRC_HICK : PLLRC_HEXT);
    if (crystal != kHick)
        m.Set_Hext_Input_Value(crystal);
    m.Set_TO_USB_Switch(usbFromPll ? TO_USB_SWITCH_ENABLE : TO_USB_SWITCH_DISABLE);
    m.Set_HICK_TO_USB(HICK_TO_USB_DISABLE);
    return m;
}

// The failure message for QVERIFY2. The expected divider is printed once because it stands for FP
// on FPSeries and for FR on the other series.
QString Describe(const char* what, double target, const KV58ConfigCLK& m, const Candidate& o)
{
    return QString::asprintf(
        "%s %g: found MS %d NS %d FR %d FP %d (%.9f), expected MS %d NS %d divider %d (%.9f)", what, target,
        m.Get_PLL_MS(), m.Get_PLL_NS(), m.Get_PLL_FR(), m.Get_PLL_FP(), m.Get_PLLCLKValue(), o.ms, o.ns,
        o.divider, o.clock);
}

// Adds the columns series and crystal, then one row for each accepted series and each kPllSources
// value. The data slots pass capture-free lambdas, which convert to this function pointer.
void AddSeriesBySourceRows(bool (*include)(KV58MCUSERIALS))
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<double>("crystal");
    for (KV58MCUSERIALS s : AllKV58Series()) {
        if (!include(s))
            continue;
        for (double crystal : kPllSources) {
            if (crystal == kHick)
                QTest::addRow("%s HICK", Name(s).constData()) << s << crystal;
            else
                QTest::addRow("%s %g MHz", Name(s).constData(), crystal) << s << crystal;
        }
    }
}

// Holds every divider, multiplier and clock the tests read, so that VerifySame can show a rejected
// call left the model unchanged.
struct Snapshot {
    int ms, ns, fr, fp, fu, mul, apb1Div, apb2Div;
    double usbDiv, pll, sys, ahb, apb1, apb2, usb;

    explicit Snapshot(const KV58ConfigCLK& m)
        : ms(m.Get_PLL_MS()), ns(m.Get_PLL_NS()), fr(m.Get_PLL_FR()), fp(m.Get_PLL_FP()), fu(m.Get_PLL_FU()),
          mul(m.Get_PLL_MUL()), apb1Div(m.Get_APB1DIV()), apb2Div(m.Get_APB2DIV()), usbDiv(m.Get_USBDIV()),
          pll(m.Get_PLLCLKValue()), sys(m.Get_SYSCLKValue()), ahb(m.Get_AHBCLKValue()),
          apb1(m.Get_APB1CLKValue()), apb2(m.Get_APB2CLKValue()), usb(m.Get_USBCLKValue())
    {
    }
};

// On a mismatch QCOMPARE records the failure and returns from this function. It is the last call
// in unusableInputKeepsSetting, so nothing is skipped there.
void VerifySame(const Snapshot& after, const Snapshot& before)
{
    QCOMPARE(after.ms, before.ms);
    QCOMPARE(after.ns, before.ns);
    QCOMPARE(after.fr, before.fr);
    QCOMPARE(after.fp, before.fp);
    QCOMPARE(after.fu, before.fu);
    QCOMPARE(after.mul, before.mul);
    QCOMPARE(after.apb1Div, before.apb1Div);
    QCOMPARE(after.apb2Div, before.apb2Div);
    QCOMPARE(after.usbDiv, before.usbDiv);
    QCOMPARE(after.pll, before.pll);
    QCOMPARE(after.sys, before.sys);
    QCOMPARE(after.ahb, before.ahb);
    QCOMPARE(after.apb1, before.apb1);
    QCOMPARE(after.apb2, before.apb2);
    QCOMPARE(after.usb, before.usb);
}
} // namespace

// QtTest runs each slot once for every row that its matching _data slot adds; the slots without a
// data slot run once.
class TestPllSearch : public QObject
{
    Q_OBJECT

private slots:
    void msCheck_data();
    void msCheck();
    void nsCheck_data();
    void nsCheck();
    void validRanges_data();
    void validRanges();
    void multiplierSearch_data();
    void multiplierSearch();
    void flexibleSearchExamples();
    void usbDividerRules_data();
    void usbDividerRules();
    void usbDividerOnlyForUsbFromPll();
    void systemSearchMatchesOracle_data();
    void systemSearchMatchesOracle();
    void multiplierSearchMatchesOracle_data();
    void multiplierSearchMatchesOracle();
    void usbSearchMatchesOracle_data();
    void usbSearchMatchesOracle();
    void unusableInputKeepsSetting_data();
    void unusableInputKeepsSetting();
};

void TestPllSearch::msCheck_data()
{
    QTest::addColumn<double>("pllInput");
    QTest::addColumn<int>("ms");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("suggestion");

    // At 8 MHz, MS 1..4 keep the reference at 2 MHz or more (8 / 4 = 2). Every accepted row
    // expects suggestion 1.
    for (int ms = 1; ms <= 4; ++ms)
        QTest::addRow("8 MHz, MS %d", ms) << 8.0 << ms << true << 1;
    // MS 5 gives 1.6 MHz, so the expected suggestion is the largest valid MS, 4. The 25 MHz rows
    // likewise expect 2 for an MS that is too small and 12 for one that is too large.
    QTest::newRow("8 MHz, MS 5 too large") << 8.0 << 5 << false << 4;
    QTest::newRow("8 MHz, MS 15 too large") << 8.0 << 15 << false << 4;
    QTest::newRow("25 MHz, MS 1 too small") << 25.0 << 1 << false << 2;
    QTest::newRow("25 MHz, MS 12") << 25.0 << 12 << true << 1;
    QTest::newRow("25 MHz, MS 13 too large") << 25.0 << 13 << false << 12;
    QTest::newRow("16 MHz, MS 1 at the bound") << 16.0 << 1 << true << 1;
    QTest::newRow("2 MHz, MS 1 at the bound") << 2.0 << 1 << true << 1;
    // Neither 1 MHz (1 / 1 < 2) nor 250 MHz (250 / 15 > 16) has a valid MS, and the suggestion
    // falls back to 1.
    QTest::newRow("1 MHz, nothing valid") << 1.0 << 3 << false << 1;
    QTest::newRow("250 MHz, nothing valid") << 250.0 << 1 << false << 1;
}

void TestPllSearch::msCheck()
{
    QFETCH(double, pllInput);
    QFETCH(int, ms);
    QFETCH(bool, valid);
    QFETCH(int, suggestion);

    // The check is run against the crystal value of a KV58F766 model. MS 7 is stored first so that
    // the last QCOMPARE proves the check does not write MS.
    KV58ConfigCLK m(KV58F766);
    m.Set_Hext_Input_Value(pllInput);
    m.Set_PLL_MS(7);
    // Starting at -1 makes an untouched out parameter fail every row.
    int suggested = -1;
    QCOMPARE(m.PLL_MS_Valid_Check(ms, suggested), valid);
    QCOMPARE(suggested, suggestion);
    QCOMPARE(m.Get_PLL_MS(), 7);
}

void TestPllSearch::nsCheck_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<double>("pllInput");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("ns");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("suggestion");

    // At 8 MHz and MS 1, NS 62 gives 496 MHz, below 500, so the lowest valid NS, 63, is suggested.
    // NS 126 gives 1008, so the highest valid NS, 125, is suggested. Accepted rows expect
    // suggestion 31.
    QTest::newRow("496 MHz below") << KV58F731 << 8.0 << 1 << 62 << false << 63;
    QTest::newRow("504 MHz") << KV58F731 << 8.0 << 1 << 63 << true << 31;
    QTest::newRow("1000 MHz bound") << KV58F731 << 8.0 << 1 << 125 << true << 31;
    QTest::newRow("1008 MHz above") << KV58F731 << 8.0 << 1 << 126 << false << 125;
    QTest::newRow("MS 2, 500 MHz bound") << KV58F752 << 8.0 << 2 << 125 << true << 31;
    QTest::newRow("MS 2, 496 MHz below") << KV58F752 << 8.0 << 2 << 124 << false << 125;
    QTest::newRow("F766 1200 MHz bound") << KV58F766 << 8.0 << 1 << 150 << true << 31;
    QTest::newRow("F766 1208 MHz above") << KV58F766 << 8.0 << 1 << 151 << false << 150;
    QTest::newRow("F781 1200 MHz bound") << KV58F781 << 8.0 << 1 << 150 << true << 31;
    // nsCheck builds its model with USB from the PLL, yet this row expects the 1000 MHz ceiling.
    // The validRanges row for KV58F716 with USB from the PLL ends at 960 instead.
    QTest::newRow("F716 USB from PLL still 1000") << KV58F716 << 8.0 << 1 << 125 << true << 31;
    QTest::newRow("F716 1008 MHz above") << KV58F716 << 8.0 << 1 << 126 << false << 125;
    // 25 * 500 = 12500 MHz, and the largest NS that stays at or below 1000 is 1000 / 25 = 40.
    QTest::newRow("25 MHz, NS 500 far above") << KV58F731 << 25.0 << 1 << 500 << false << 40;
    // 0.5 MHz * 500 is only 250 MHz, so no NS is valid and the suggestion is 31.
    QTest::newRow("nothing reaches 500 MHz") << KV58F731 << 0.5 << 1 << 31 << false << 31;
}

void TestPllSearch::nsCheck()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(double, pllInput);
    QFETCH(int, ms);
    QFETCH(int, ns);
    QFETCH(bool, valid);
    QFETCH(int, suggestion);

    KV58ConfigCLK m = Model(series, pllInput, PLLMODE_FLEXIBLE, true);
    // Every row's pllInput is nonzero, so Model treats it as an external crystal; this check
    // confirms that it reaches the PLL unchanged.
    QCOMPARE(m.GetPllInPutValue(), pllInput);
    int suggested = -1;
    QCOMPARE(m.PLL_NS_Valid_Check(ns, ms, suggested), valid);
    QCOMPARE(suggested, suggestion);
}

void TestPllSearch::validRanges_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<bool>("usbFromPll");
    QTest::addColumn<double>("pllInput");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("msSmallest");
    QTest::addColumn<int>("msLargest");
    QTest::addColumn<int>("nsSmallest");
    QTest::addColumn<int>("nsLargest");

    QTest::newRow("F731 8 MHz") << KV58F731 << true << 8.0 << 1 << 1 << 4 << 63 << 125;
    QTest::newRow("F731 25 MHz, MS 2") << KV58F731 << false << 25.0 << 2 << 2 << 12 << 40 << 80;
    // 12.288 / 6 = 2.048 while 12.288 / 7 is below 2, so MS ends at 6. NS 41 gives about 503.8 and
    // NS 82 gives about 1007.6, so NS runs from 41 to 81.
    QTest::newRow("F731 12.288 MHz") << KV58F731 << false << 12.288 << 1 << 1 << 6 << 41 << 81;
    // MS 3 on 12 MHz gives a 4 MHz reference, so 500..1000 MHz needs NS 125..250.
    QTest::newRow("F731 12 MHz, MS 3 bounds") << KV58F731 << false << 12.0 << 3 << 1 << 6 << 125 << 250;
    QTest::newRow("F716 USB from PLL ends at 960") << KV58F716 << true << 8.0 << 1 << 1 << 4 << 63 << 120;
    QTest::newRow("F716 USB off") << KV58F716 << false << 8.0 << 1 << 1 << 4 << 63 << 125;
    QTest::newRow("F781 USB from PLL ends at 960") << KV58F781 << true << 8.0 << 1 << 1 << 4 << 63 << 120;
    QTest::newRow("F781 USB off ends at 1200") << KV58F781 << false << 8.0 << 1 << 1 << 4 << 63 << 150;
    QTest::newRow("F766 ends at 1200") << KV58F766 << true << 8.0 << 1 << 1 << 4 << 63 << 150;
    // 0.5 MHz has no valid MS or NS, so both full ranges are expected. At 1 MHz only the MS range
    // falls back to 1..15, because NS 500 reaches exactly 500 MHz.
    QTest::newRow("nothing valid") << KV58F731 << false << 0.5 << 1 << 1 << 15 << 31 << 500;
    QTest::newRow("1 MHz, NS 500 alone") << KV58F731 << false << 1.0 << 1 << 1 << 15 << 500 << 500;
}

void TestPllSearch::validRanges()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(bool, usbFromPll);
    QFETCH(double, pllInput);
    QFETCH(int, ms);
    QFETCH(int, msSmallest);
    QFETCH(int, msLargest);
    QFETCH(int, nsSmallest);
    QFETCH(int, nsLargest);

    // The model's own crystal is 8 MHz, but the ranges are computed for the pllInput argument. The
    // series and the USB switch set the oscillator ceiling.
    const KV58ConfigCLK m = Model(series, 8.0, PLLMODE_FLEXIBLE, usbFromPll);
    int largest = 0;
    int smallest = 0;
    m.Get_PLL_MS_ValidRange(pllInput, largest, smallest);
    QCOMPARE(smallest, msSmallest);
    QCOMPARE(largest, msLargest);
    m.Get_PLL_NS_ValidRange(pllInput, ms, largest, smallest);
    QCOMPARE(smallest, nsSmallest);
    QCOMPARE(largest, nsLargest);
}

void TestPllSearch::multiplierSearch_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<double>("crystal");
    QTest::addColumn<int>("preDivider"); // 0: undivided
    QTest::addColumn<double>("wanted");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<double>("pllClock");

    QTest::newRow("72 MHz") << KV58F712 << 8.0 << 0 << 72.0 << 9 << 72.0;
    // 600 / 8 = 75 is above the top multiplier, so 64 is used and gives 512. A 4 MHz target is
    // raised to the lowest multiplier, 2, which gives 16.
    QTest::newRow("600 MHz capped") << KV58F712 << 8.0 << 0 << 600.0 << 64 << 512.0;
    QTest::newRow("4 MHz raised") << KV58F712 << 8.0 << 0 << 4.0 << 2 << 16.0;
    // Dividing the 12 MHz crystal by 2 gives 6 MHz. 100 / 6 is about 16.7, so multiplier 17 gives
    // 102.
    QTest::newRow("12 MHz halved, 100 MHz") << KV58F726 << 12.0 << 2 << 100.0 << 17 << 102.0;
    QTest::newRow("half rounds up") << KV58F726 << 8.0 << 0 << 36.0 << 5 << 40.0;
    QTest::newRow("HICK, 150 MHz") << KV58F726 << kHick << 0 << 150.0 << 38 << 152.0;
    // 100 / 12.288 is about 8.14, so multiplier 8 gives 98.304.
    QTest::newRow("12.288 MHz, 100 MHz") << KV58F731 << 12.288 << 0 << 100.0 << 8 << 98.304;
    QTest::newRow("input truncated to whole kHz") << KV58F712 << 8.0004 << 0 << 72.0 << 9 << 72.0;
    QTest::newRow("target truncated to whole kHz") << KV58F719 << 12.289 << 0 << 55.3007 << 4 << 49.156;
}

void TestPllSearch::multiplierSearch()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(double, crystal);
    QFETCH(int, preDivider);
    QFETCH(double, wanted);
    QFETCH(int, multiplier);
    QFETCH(double, pllClock);

    KV58ConfigCLK m = Model(series, crystal, PLLMODE_NORMAL, false);
    // A nonzero pre-divider sends the crystal through the HEXT divider before the PLL. Otherwise
    // the undivided crystal is used.
    if (preDivider) {
        m.Set_PLLHEXTDIV(PLLHEXT_DIV);
        m.Set_HEXT_DIV(preDivider);
    }
    m.Set_SYSCLKSelect(SYSCLK_PLL);
    m.Set_SYSCLKValue(wanted);
    m.CalculateParam_From_SYSCLK();
    QCOMPARE(m.Get_PLL_MUL(), multiplier);
    QCOMPARE(m.Get_PLLCLKValue(), pllClock);
    QCOMPARE(m.Get_SYSCLKValue(), pllClock);
    QCOMPARE(m.Get_AHBCLKValue(), pllClock);
}

void TestPllSearch::flexibleSearchExamples()
{
    // KV58F752 runs the PLL at twice the system clock: 200 MHz is limited to 150 and doubled.
    KV58ConfigCLK f752 = Model(KV58F752, 8.0, PLLMODE_FLEXIBLE, false);
    // 150 MHz in the comment above is the KV58F752 system limit. The PLL is aimed at 300, which 8
    // MHz reaches with NS 75 and FR 2.
    f752.Set_SYSCLKSelect(SYSCLK_PLL);
    f752.Set_SYSCLKValue(200.0);
    f752.CalculateParam_From_SYSCLK();
    QCOMPARE(f752.Get_PLL_MS(), 1);
    QCOMPARE(f752.Get_PLL_NS(), 75);
    QCOMPARE(f752.Get_PLL_FR(), 2);
    QCOMPARE(f752.Get_PLL_FP(), 0);
    QCOMPARE(f752.Get_PLLCLKValue(), 300.0);
    QCOMPARE(f752.Get_SYSCLKValue(), 150.0);
    QCOMPARE(f752.Get_AHBCLKValue(), 150.0);
    QCOMPARE(f752.Get_APB1DIV(), 2);

    // An FP series keeps FR at 0.
    KV58ConfigCLK f781 = Model(KV58F781, 8.0, PLLMODE_FLEXIBLE, false);
    f781.Set_SYSCLKSelect(SYSCLK_PLL);
    f781.Set_SYSCLKValue(192.0);
    f781.CalculateParam_From_SYSCLK();
    QCOMPARE(f781.Get_PLL_FR(), 0);
    QCOMPARE(f781.Get_SYSCLKValue(), 192.0);

    // USB search with FU 18: the oscillator is aimed at 864 MHz, then FP at the 192 MHz system target.
    KV58ConfigCLK f716 = Model(KV58F716, 8.0, PLLMODE_FLEXIBLE, true);
    // CalculateCLK settles the current clocks first, so sysclk is the value that the USB search
    // has to leave unchanged.
    f716.CalculateCLK();
    const double sysclk = f716.Get_SYSCLKValue();
    f716.CalculateParam_From_USBCLK();
    QCOMPARE(f716.Get_PLL_MS(), 1);
    // 8 * 108 = 864 = 18 * 48 MHz. FP 4 gives 216, which lies 24 from 192, while FP 6 gives 144,
    // which lies 48 from 192.
    QCOMPARE(f716.Get_PLL_NS(), 108);
    QCOMPARE(f716.Get_PLL_FP(), 4);
    QCOMPARE(f716.Get_PLL_FR(), 0);
    QCOMPARE(f716.Get_PLL_FU(), 18);
    QCOMPARE(f716.Get_PLLCLKValue(), 216.0);
    QCOMPARE(f716.Get_USBCLKValue(), 48.0);
    QCOMPARE(f716.Get_SYSCLKValue(), sysclk);

    // 528 MHz for FU 11 lies halfway between NS 137 and 138 of a 3.84 MHz input: the larger NS wins.
    KV58ConfigCLK tie = Model(KV58F718, 3.84, PLLMODE_FLEXIBLE, true);
    // The USB target becomes 11 * 48 = 528 MHz. With FP 4 the PLL clock is 529.92 / 4 = 132.48
    // MHz.
    tie.Set_PLL_FU(11);
    tie.CalculateParam_From_USBCLK();
    QCOMPARE(tie.Get_PLL_MS(), 1);
    QCOMPARE(tie.Get_PLL_NS(), 138);
    QCOMPARE(tie.Get_PLL_FP(), 4);
    QCOMPARE(tie.Get_USBCLKValue(), 529.92 / 11);
}

void TestPllSearch::usbDividerRules_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<double>("sysclk");
    QTest::addColumn<int>("fp");
    QTest::addColumn<double>("usbDivBefore");
    QTest::addColumn<int>("fuBefore");
    QTest::addColumn<double>("usbDiv");
    QTest::addColumn<int>("fu");
    QTest::addColumn<double>("usbClock");

    // Each row sets the system clock, FP, the USB divider and FU, then checks the divider and FU
    // after the search. For example, 144 MHz with divider 3 gives 48 MHz USB.
    QTest::newRow("F731 144: /3") << KV58F731 << 144.0 << 2 << 1.0 << 18 << 3.0 << 18 << 48.0;
    QTest::newRow("F731 150 keeps /2") << KV58F731 << 150.0 << 2 << 2.0 << 18 << 2.0 << 18 << 75.0;
    QTest::newRow("F731 150 limits /6 to /4") << KV58F731 << 150.0 << 2 << 6.0 << 18 << 4.0 << 18 << 37.5;
    QTest::newRow("F731 24 raised to /1") << KV58F731 << 24.0 << 2 << 3.0 << 18 << 1.0 << 18 << 24.0;
    QTest::newRow("F731 288 limited to /4") << KV58F731 << 288.0 << 2 << 1.0 << 18 << 4.0 << 18 << 72.0;
    QTest::newRow("F766 288: /6") << KV58F766 << 288.0 << 2 << 1.0 << 18 << 6.0 << 18 << 48.0;
    QTest::newRow("F766 limits /9 to /7") << KV58F766 << 100.0 << 2 << 9.0 << 18 << 7.0 << 18 << 100.0 / 7;
    // KV58F752 doubles the system clock, so 120 MHz means a 240 MHz PLL and divider 5 gives 48.
    QTest::newRow("F752 120: /5") << KV58F752 << 120.0 << 2 << 1.0 << 18 << 5.0 << 18 << 48.0;
    QTest::newRow("F752 150 keeps /4") << KV58F752 << 150.0 << 2 << 4.0 << 18 << 4.0 << 18 << 75.0;
    QTest::newRow("A752 150 raises /1 to /2") << KV58A752 << 150.0 << 2 << 1.0 << 18 << 2.0 << 18 << 150.0;
    QTest::newRow("A752 216 limited to /8") << KV58A752 << 216.0 << 2 << 1.0 << 18 << 8.0 << 18 << 54.0;
    // On FPSeries, USB is system clock * FP / FU. For example, 168 * 4 / 14 = 48 and 120 * 6 / 16
    // = 45.
    QTest::newRow("F716 FP 2, 216: FU 11") << KV58F716 << 216.0 << 2 << 1.0 << 18 << 1.0 << 11 << 432.0 / 11;
    QTest::newRow("F718 FP 4, 168: FU 14") << KV58F718 << 168.0 << 4 << 1.0 << 18 << 1.0 << 14 << 48.0;
    QTest::newRow("F803 FP 6, 120: FU 15 to 16") << KV58F803 << 120.0 << 6 << 1.0 << 18 << 1.0 << 16 << 45.0;
    QTest::newRow("F781 FP 8, 96: FU 16") << KV58F781 << 96.0 << 8 << 1.0 << 11 << 1.0 << 16 << 48.0;
    // The expected FU here is 18 where FU 17 was set, and 20 where FU 19 was set. Both rows then
    // give 180 * 2 / FU.
    QTest::newRow("F782 keeps FU 17 as 18") << KV58F782 << 180.0 << 2 << 1.0 << 17 << 1.0 << 18 << 20.0;
    QTest::newRow("F783 keeps FU 19 as 20") << KV58F783 << 180.0 << 2 << 1.0 << 19 << 1.0 << 20 << 18.0;
    QTest::newRow("F716 FU 25 limited to 20") << KV58F716 << 180.0 << 2 << 1.0 << 25 << 1.0 << 20 << 18.0;
}

void TestPllSearch::usbDividerRules()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(double, sysclk);
    QFETCH(int, fp);
    QFETCH(double, usbDivBefore);
    QFETCH(int, fuBefore);
    QFETCH(double, usbDiv);
    QFETCH(int, fu);
    QFETCH(double, usbClock);

    // With the system clock on the crystal the stored system clock is used as it is.
    KV58ConfigCLK m = Model(series, 8.0, PLLMODE_FLEXIBLE, true);
    m.Set_SYSCLKSelect(SYSCLK_HEXT);
    m.Set_SYSCLKValue(sysclk);
    // FP is set before the search because on FPSeries the oscillator, and through it the USB
    // clock, is worked out from the system clock times FP.
    m.Set_PLL_FP(fp);
    m.Set_USBDIV(usbDivBefore);
    m.Set_PLL_FU(fuBefore);
    m.CalculateParam_From_SYSCLK();
    QCOMPARE(m.Get_SYSCLKValue(), sysclk);
    QCOMPARE(m.Get_AHBCLKValue(), sysclk);
    QCOMPARE(m.Get_USBDIV(), usbDiv);
    QCOMPARE(m.Get_PLL_FU(), fu);
    QCOMPARE(m.Get_USBCLKValue(), usbClock);
}

void TestPllSearch::usbDividerOnlyForUsbFromPll()
{
    // KV58F712 counts USB as a PLL user whatever the HICK choice, but adapts the divider only for
    // USB from the PLL.
    for (HICK_TO_USB hickToUsb : {HICK_TO_USB_ENABLE, HICK_TO_USB_DISABLE}) {
        KV58ConfigCLK m = Model(KV58F712, 8.0, PLLMODE_NORMAL, true);
        m.Set_HICK_TO_USB(hickToUsb);
        m.Set_SYSCLKSelect(SYSCLK_HEXT);
        m.Set_SYSCLKValue(144.0);
        // 1.5 and 7.0 are values the search would not produce, so they survive only when the
        // divider is not adapted. When it is adapted, 144 / 3 = 48.
        m.Set_USBDIV(1.5);
        m.Set_USBCLKValue(7.0);
        m.CalculateParam_From_SYSCLK();
        const bool adapted = hickToUsb == HICK_TO_USB_DISABLE;
        QCOMPARE(m.Get_USBDIV(), adapted ? 3.0 : 1.5);
        QCOMPARE(m.Get_USBCLKValue(), adapted ? 48.0 : 7.0);
    }
}

void TestPllSearch::systemSearchMatchesOracle_data()
{
    AddSeriesBySourceRows([](KV58MCUSERIALS) { return true; });
}

void TestPllSearch::systemSearchMatchesOracle()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(double, crystal);

    const double p = PllInput(series, crystal);
    const bool fp = FPSeries(series);
    // The candidate list is built once for each USB setting and reused for every wanted clock.
    // Closest leaves the list itself unchanged.
    for (bool usbFromPll : {false, true}) {
        if (usbFromPll && !fp)
            continue; // the USB path changes the search only on the FP series
        const QVector<Candidate> all = fp ? AllCandidates(p, kFPDividers, OscillatorMax(series, usbFromPll))
                                          : AllCandidates(p, kFRDividers, OscillatorMax(series, usbFromPll));
        for (double wanted : kWantedClocks) {
            const double limited = std::min(wanted, MaximumSystemClock(series));
            // The wanted clock is first clamped to the model's maximum and then doubled for the
            // Doubled series, just as the model is expected to do.
            const double target = Doubled(series) ? 2 * limited : limited;
            const Candidate expected = Closest(all, target, LargerDividerSmallerMSSmallerNS);

            KV58ConfigCLK m = Model(series, crystal, PLLMODE_FLEXIBLE, usbFromPll);
            m.Set_SYSCLKSelect(SYSCLK_PLL);
            m.Set_SYSCLKValue(wanted);
            m.CalculateParam_From_SYSCLK();

            const QString what = Describe("wanted", wanted, m, expected);
            // Checking the distance before the parameters lets the message show, on a mismatch,
            // whether the model missed the nearest clock or only the tie rule.
            QVERIFY2(std::fabs(std::fabs(m.Get_PLLCLKValue() - target) - expected.distance) <= kSameDistance,
                     qPrintable(what));
            QVERIFY2(m.Get_PLL_MS() == expected.ms && m.Get_PLL_NS() == expected.ns, qPrintable(what));
            // FPSeries must report the divider in FP with FR at 0, and the other series the other
            // way round.
            QVERIFY2(m.Get_PLL_FP() == (fp ? expected.divider : 0), qPrintable(what));
            QVERIFY2(m.Get_PLL_FR() == (fp ? 0 : expected.divider), qPrintable(what));
            QCOMPARE(m.Get_PLLCLKValue(), expected.clock);
            QCOMPARE(m.Get_SYSCLKValue(), Doubled(series) ? expected.clock / 2 : expected.clock);
        }
    }
}

void TestPllSearch::multiplierSearchMatchesOracle_data()
{
    // Only the multiplier and dual-mode series have a normal-mode multiplier to check.
    AddSeriesBySourceRows([](KV58MCUSERIALS s) { return MultiplierSeries(s) || DualModeSeries(s); });
}

void TestPllSearch::multiplierSearchMatchesOracle()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(double, crystal);

    const double p = PllInput(series, crystal);
    for (double wanted : kWantedClocks) {
        KV58ConfigCLK m = Model(series, crystal, PLLMODE_NORMAL, false);
        m.Set_SYSCLKSelect(SYSCLK_PLL);
        m.Set_SYSCLKValue(wanted);
        m.CalculateParam_From_SYSCLK();
        const int expected = ClosestMultiplier(p, wanted);
        QVERIFY2(m.Get_PLL_MUL() == expected,
                 qPrintable(QString::asprintf("wanted %g: multiplier %d, expected %d", wanted,
                                              m.Get_PLL_MUL(), expected)));
        // The PLL clock is the multiplier times the input truncated to whole kHz, the same
        // truncation that ClosestMultiplier uses.
        QCOMPARE(m.Get_PLLCLKValue(), expected * std::trunc(p * 1000.0) / 1000.0);
        QCOMPARE(m.Get_SYSCLKValue(), m.Get_PLLCLKValue());
    }
    // The direct normal-mode call with 1 aims the multiplier at 48 MHz times the USB divider,
    // while the system clock set earlier must stay at 33.
    for (double usbDiv : {1.0, 1.5, 2.5, 4.0}) {
        KV58ConfigCLK m = Model(series, crystal, PLLMODE_NORMAL, true);
        m.Set_USBDIV(usbDiv);
        m.Set_SYSCLKValue(33.0);
        m.CalculateParam_From_ResultCLK_Normal(m.GetPllInPutValue(), 1);
        QCOMPARE(m.Get_PLL_MUL(), ClosestMultiplier(p, 48.0 * usbDiv));
        QCOMPARE(m.Get_SYSCLKValue(), 33.0);
    }
}

void TestPllSearch::usbSearchMatchesOracle_data()
{
    AddSeriesBySourceRows([](KV58MCUSERIALS s) { return !USBLess(s); });
}

void TestPllSearch::usbSearchMatchesOracle()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(double, crystal);

    const double p = PllInput(series, crystal);
    // The multiplier series are searched in normal mode and all other series in flexible mode.
    const PLLCONFIGMODE mode = MultiplierSeries(series) ? PLLMODE_NORMAL : PLLMODE_FLEXIBLE;
    auto model = [&](SYSCLKSelect source, double wanted) {
        KV58ConfigCLK m = Model(series, crystal, mode, true);
        m.Set_SYSCLKSelect(source);
        m.Set_SYSCLKValue(wanted);
        return m;
    };

    if (!FPSeries(series)) {
        const QVector<Candidate> all = AllCandidates(p, kFRDividers, OscillatorMax(series, true));
        for (double usbDiv : {1.0, 1.5, 2.5, 3.0, 4.0, 5.0, 7.0, 8.0}) {
            // With HICK as the source the system clock must stay at the wanted 100 MHz. With the
            // PLL as the source it follows the new PLL clock, halved on the Doubled series.
            for (SYSCLKSelect source : {SYSCLK_HICK, SYSCLK_PLL}) {
                KV58ConfigCLK m = model(source, 100.0);
                m.Set_USBDIV(usbDiv);
                m.CalculateParam_From_USBCLK();
                if (mode == PLLMODE_NORMAL) {
                    QCOMPARE(m.Get_PLL_MUL(), ClosestMultiplier(p, 48.0 * usbDiv));
                    QCOMPARE(m.Get_SYSCLKValue(), 100.0);
                } else {
                    // The flexible USB target is 48 MHz times the divider, truncated, for example
                    // 120 for divider 2.5. It is searched with the same tie rule as the system
                    // search.
                    const double target = std::trunc(48.0 * usbDiv);
                    const Candidate expected = Closest(all, target, LargerDividerSmallerMSSmallerNS);
                    const QString what = Describe("USB divider", usbDiv, m, expected);
                    QVERIFY2(m.Get_PLL_MS() == expected.ms && m.Get_PLL_NS() == expected.ns &&
                                 m.Get_PLL_FR() == expected.divider && m.Get_PLL_FP() == 0,
                             qPrintable(what));
                    QCOMPARE(m.Get_PLLCLKValue(), expected.clock);
                    const double sysclk = Doubled(series) ? expected.clock / 2 : expected.clock;
                    QCOMPARE(m.Get_SYSCLKValue(), source == SYSCLK_PLL ? sysclk : 100.0);
                }
                QCOMPARE(m.Get_USBCLKValue(), m.Get_PLLCLKValue() / usbDiv);
            }
        }
        return;
    }

    // FP series: first the oscillator for 48 MHz through FU, then FP for the system target.
    QVector<Candidate> oscillators =
        AllCandidates(p, std::initializer_list<int>{1}, OscillatorMax(series, true));
    for (int fu : {11, 14, 16, 18, 20}) {
        // Aims at FU * 48 MHz, for example 18 * 48 = 864.
        const Candidate osc = Closest(oscillators, std::trunc(fu * 48.0), SmallerMSLargerNS);
        QVector<Candidate> withFP;
        for (int d : kFPDividers)
            withFP.append({d, osc.ms, osc.ns, osc.ns * p / (d * osc.ms), 0.0});
        for (double wanted : {0.0, 72.0, 150.0, 191.5, 216.0, 400.0}) {
            // A wanted value of 0 stands for the HICK source. The model is then expected to aim FP
            // at 192 MHz and to leave the system clock at the stored 0.
            const SYSCLKSelect source = (wanted == 0.0) ? SYSCLK_HICK : SYSCLK_PLL;
            const double systemTarget =
                (source == SYSCLK_PLL) ? std::min(wanted, MaximumSystemClock(series)) : 192.0;
            const Candidate expected =
                Closest(withFP, systemTarget,
                        [](const Candidate& a, const Candidate& b) { return a.divider > b.divider; });

            KV58ConfigCLK m = model(source, wanted);
            m.Set_PLL_FU(fu);
            m.CalculateParam_From_USBCLK();
            const QString what = Describe("FU", fu, m, expected);
            QVERIFY2(m.Get_PLL_MS() == expected.ms && m.Get_PLL_NS() == expected.ns &&
                         m.Get_PLL_FP() == expected.divider && m.Get_PLL_FR() == 0,
                     qPrintable(what));
            QCOMPARE(m.Get_PLL_FU(), fu);
            QCOMPARE(m.Get_PLLCLKValue(), expected.clock);
            QCOMPARE(m.Get_SYSCLKValue(), source == SYSCLK_PLL ? expected.clock : wanted);
            // USB is the oscillator divided by FU, and the oscillator is the PLL clock times FP.
            QCOMPARE(m.Get_USBCLKValue(), expected.clock * expected.divider / fu);
        }
    }
}

// Selects which search entry point a row calls: the two public searches or the three direct ones.
// The metatype declaration lets QFETCH read it.
enum SearchCall { FromSYSCLK, FromUSBCLK, DirectFlexibleSYSCLK, DirectFlexibleUSBCLK, DirectNormal };
Q_DECLARE_METATYPE(SearchCall)

void TestPllSearch::unusableInputKeepsSetting_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<PLLCONFIGMODE>("mode");
    QTest::addColumn<double>("crystal");
    QTest::addColumn<double>("wanted");
    QTest::addColumn<SearchCall>("call");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The bad inputs are crystals of zero, negative, NaN, infinite or huge size, a crystal below 1
    // kHz, and NaN or infinite wanted clocks, applied to both the flexible and the multiplier
    // searches.
    QTest::newRow("F781 crystal 0") << KV58F781 << PLLMODE_FLEXIBLE << 0.0 << 100.0 << FromSYSCLK;
    QTest::newRow("F781 negative crystal") << KV58F781 << PLLMODE_FLEXIBLE << -8.0 << 100.0 << FromSYSCLK;
    QTest::newRow("F766 NaN crystal") << KV58F766 << PLLMODE_FLEXIBLE << nan << 100.0 << FromSYSCLK;
    QTest::newRow("F752 infinite crystal") << KV58F752 << PLLMODE_FLEXIBLE << inf << 100.0 << FromSYSCLK;
    QTest::newRow("F731 NaN wanted") << KV58F731 << PLLMODE_FLEXIBLE << 8.0 << nan << FromSYSCLK;
    QTest::newRow("F752 infinite wanted") << KV58F752 << PLLMODE_FLEXIBLE << 8.0 << inf << FromSYSCLK;
    QTest::newRow("F716 huge crystal, nothing near")
        << KV58F716 << PLLMODE_FLEXIBLE << 1e9 << 100.0 << FromSYSCLK;
    QTest::newRow("F712 crystal 0, multiplier") << KV58F712 << PLLMODE_NORMAL << 0.0 << 100.0 << FromSYSCLK;
    QTest::newRow("F712 crystal under 1 kHz") << KV58F712 << PLLMODE_NORMAL << 1e-4 << 100.0 << FromSYSCLK;
    QTest::newRow("F726 NaN wanted, multiplier") << KV58F726 << PLLMODE_NORMAL << 8.0 << nan << FromSYSCLK;
    QTest::newRow("F726 infinite wanted") << KV58F726 << PLLMODE_NORMAL << 8.0 << inf << FromSYSCLK;
    QTest::newRow("F781 crystal 0, USB") << KV58F781 << PLLMODE_FLEXIBLE << 0.0 << 100.0 << FromUSBCLK;
    QTest::newRow("F731 NaN crystal, USB") << KV58F731 << PLLMODE_FLEXIBLE << nan << 100.0 << FromUSBCLK;
    QTest::newRow("F712 crystal 0, multiplier USB")
        << KV58F712 << PLLMODE_NORMAL << 0.0 << 100.0 << FromUSBCLK;
    QTest::newRow("direct flexible system, inf")
        << KV58F766 << PLLMODE_FLEXIBLE << inf << 100.0 << DirectFlexibleSYSCLK;
    QTest::newRow("direct flexible USB, NaN")
        << KV58F716 << PLLMODE_FLEXIBLE << nan << 100.0 << DirectFlexibleUSBCLK;
    QTest::newRow("direct flexible USB, 0")
        << KV58F752 << PLLMODE_FLEXIBLE << 0.0 << 100.0 << DirectFlexibleUSBCLK;
    QTest::newRow("direct multiplier, -1") << KV58F719 << PLLMODE_NORMAL << -1.0 << 100.0 << DirectNormal;
}

void TestPllSearch::unusableInputKeepsSetting()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(PLLCONFIGMODE, mode);
    QFETCH(double, crystal);
    QFETCH(double, wanted);
    QFETCH(SearchCall, call);

    // A valid 8 MHz, 120 MHz setup is built and settled first, so that the snapshot holds a real
    // result that the bad call must keep.
    KV58ConfigCLK m = Model(series, 8.0, mode, true);
    m.Set_SYSCLKSelect(SYSCLK_PLL);
    m.Set_SYSCLKValue(120.0);
    m.CalculateParam_From_SYSCLK();
    m.CalculateCLK();
    const Snapshot before(m);
    // Rules out a snapshot that is all zeros, which would let an emptied model pass VerifySame.
    QVERIFY(before.sys > 0.0);

    // The "wanted" rows set the crystal back to 8.0 here. The direct calls also receive the bad
    // crystal as their input argument.
    m.Set_Hext_Input_Value(crystal);
    switch (call) {
    case FromSYSCLK:
        m.Set_SYSCLKValue(wanted);
        m.CalculateParam_From_SYSCLK();
        break;
    case FromUSBCLK:
        m.CalculateParam_From_USBCLK();
        break;
    case DirectFlexibleSYSCLK:
        m.CalculateParam_From_ResultCLK_Flexible(crystal, 0);
        break;
    case DirectFlexibleUSBCLK:
        m.CalculateParam_From_ResultCLK_Flexible(crystal, 1);
        break;
    case DirectNormal:
        m.CalculateParam_From_ResultCLK_Normal(crystal, 0);
        break;
    }
    VerifySame(Snapshot(m), before);
}

// The tests need no QApplication, and including the moc file provides the meta-object code for the
// Q_OBJECT class declared in this .cpp file.
QTEST_APPLESS_MAIN(TestPllSearch)
#include "tst_pllsearch.moc"
