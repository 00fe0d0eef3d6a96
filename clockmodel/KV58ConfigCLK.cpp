#include "KV58ConfigCLK.h"

#include "KV58Dividers.h"
#include "KV58SeriesTraits.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace
{
using KV58Dividers::CodeOf;
using KV58Dividers::kHickDivider;
using KV58Dividers::kPllFp;
using KV58Dividers::kPllFr;
using KV58Dividers::kPllFu;

// The PLL oscillator itself, NS x input / MS, as a row of the divider 1.
const int kOscillatorOnly[] = {1};

// The USB divider of the doubled PLL is whole, from 2 up.
const double kDoubledPllUsbDividerMin = 2.0;
// Bits of the CRM_PLLCFG word.
const quint32 kRegisterFromHext = 1u << 22;
const quint32 kFpRegisterUsbFromPll = 1u << 29;
const quint32 kFpRegisterFromHext = 1u << 30;
const double kSystemTargetWithoutPll = 192.0;
// Highest PLL oscillator of the FP series while USB takes its clock from the PLL.
const double kFPUSBOscillatorMax = 960.0;
const double kInitialDistance = 10000.0;
// Candidates whose distances differ by less than this are treated as equally close, so that
// rounding does not decide a tie that the visiting order is meant to decide.
const double kDistanceTieTolerance = 1e-9;
// Whole-MHz values beyond this are not used for the USB divider rules.
const double kWholeMHzLimit = 1e9;

bool AtLeast(double value, double limit)
{
    return value >= limit - FREQ_COMPARE_TOLERANCE_MHZ;
}
bool AtMost(double value, double limit)
{
    return value <= limit + FREQ_COMPARE_TOLERANCE_MHZ;
}
bool Exceeds(double value, double limit)
{
    return !AtMost(value, limit);
}
bool WithinLimits(double value, double low, double high)
{
    return AtLeast(value, low) && AtMost(value, high);
}

bool IsUsablePllInput(double pllInput)
{
    return std::isfinite(pllInput) && pllInput > 0.0;
}

// The integer part of a frequency, when it is a finite number of sensible size.
bool WholeMHz(double value, long long& whole)
{
    if (!(std::fabs(value) < kWholeMHzLimit))
        return false;
    whole = static_cast<long long>(std::trunc(value));
    return true;
}

double PllTargetFromSystemTarget(const KV58SeriesTraits& traits, double systemTarget)
{
    return traits.pllDoubled ? 2.0 * systemTarget : systemTarget;
}

// The setting found by a search and its distance from the target.
struct PllChoice {
    int ms = 0;
    int ns = 0;
    int divider = 0;
    double distance = kInitialDistance;

    bool Found() const { return ms != 0; }
};

// A candidate replaces the best one only when it is closer to the target by more than the tie
// tolerance, so that of equally close candidates the first one offered stays.
void Offer(PllChoice& best, double clock, double target, int ms, int ns, int divider)
{
    const double distance = std::fabs(clock - target);
    if (distance < best.distance - kDistanceTieTolerance)
        best = {ms, ns, divider, distance};
}

double PllClock(int ns, double pllInput, int divider, int ms)
{
    return ns * pllInput / (divider * ms);
}

// The smallest n in [first, last] for which `holds` is true, or last + 1 when there is none; `holds`
// must switch from false to true once along n. `estimate` is a guess of the switching point; the
// result is checked against `holds` itself, so it is the one a scan over n finds.
template <typename Predicate> int FirstWhere(int first, int last, double estimate, Predicate holds)
{
    int n = first;
    if (estimate > last)
        n = last + 1;
    else if (estimate > first)
        n = static_cast<int>(std::ceil(estimate));
    while (n > first && holds(n - 1))
        --n;
    while (n <= last && !holds(n))
        ++n;
    return n;
}

// Offers the NS candidates of one row (one MS and one divider) in visiting order. The clock grows
// with NS, so the distance falls up to the target and rises after it: only the NS just below and
// the NS at or above the target can replace the best one, as in a scan over the whole row, as long
// as one NS step (PLL input / (divider x MS)) is far above the tie tolerance: any input above a few Hz.
void OfferRow(PllChoice& best, double pllInput, double target, int divider, int ms, int nsSmallest,
              int nsLargest, bool descending)
{
    const int crossing = FirstWhere(nsSmallest, nsLargest, target * (divider * ms) / pllInput,
                                    [&](int n) { return PllClock(n, pllInput, divider, ms) >= target; });
    const int first = std::max(nsSmallest, crossing - 1);
    const int last = std::min(nsLargest, crossing);
    for (int i = 0; i <= last - first; ++i) {
        const int ns = descending ? last - i : first + i;
        Offer(best, PllClock(ns, pllInput, divider, ms), target, ms, ns, divider);
    }
}

// The rows of the valid MS and NS ranges for each divider of the table, from its last entry to its
// first, MS ascending, NS in the given order.
template <typename Table>
PllChoice SearchRows(const KV58ConfigCLK& m, double pllInput, const Table& dividers, double target,
                     bool nsDescending)
{
    PllChoice best;
    int msLargest = 0;
    int msSmallest = 0;
    m.Get_PLL_MS_ValidRange(pllInput, msLargest, msSmallest);
    for (auto divider = std::rbegin(dividers); divider != std::rend(dividers); ++divider) {
        for (int ms = msSmallest; ms <= msLargest; ++ms) {
            int nsLargest = 0;
            int nsSmallest = 0;
            m.Get_PLL_NS_ValidRange(pllInput, ms, nsLargest, nsSmallest);
            OfferRow(best, pllInput, target, *divider, ms, nsSmallest, nsLargest, nsDescending);
        }
    }
    return best;
}

// The FP divider, from 30 down to 1, that brings the given oscillator setting closest to the target.
PllChoice SearchFP(const PllChoice& oscillator, double pllInput, double target)
{
    PllChoice best;
    for (auto fp = std::rbegin(kPllFp); fp != std::rend(kPllFp); ++fp)
        Offer(best, PllClock(oscillator.ns, pllInput, *fp, oscillator.ms), target, oscillator.ms,
              oscillator.ns, *fp);
    return best;
}
} // namespace

KV58ConfigCLK::KV58ConfigCLK(KV58MCUSERIALS mcuType) : m_MCUType(mcuType), m_traits(&KV58Traits(mcuType))
{
    m_replaceflag = false;
    InitValue();
}

void KV58ConfigCLK::InitValue()
{
    m_lick_Input_Value = 40.0;
    m_lext_Input_Value = 32.768;
    m_lext_Bypass = false;
    m_hext_Input_Value = 8.0;
    m_hick_Input_Value = Traits().hickMHz;
    m_hext_Bypass = false;
    m_rtcsel = RTCSEL_LICK;
    m_rtc_Swith = false;
    m_pllhext_div = PLLHEXT_NODIV;
    m_PLLRC = PLLRC_HEXT;
    m_PLL_MS = 2;
    m_PLL_NS = 192;
    m_PLL_FR = 8;
    m_PLL_FP = 2;
    m_PLL_FU = 18;
    m_sclk_select = SYSCLK_HICK;
    m_AHBDIV = 1;
    m_APB1DIV = 1;
    m_APB2DIV = 1;
    m_APB3DIV = 1;
    m_PLLCLK_Value = 0.0;
    m_SYSCLK_Value = 0.0;
    m_AHBCLK_Value = 0.0;
    m_APB1CLK_Value = 0.0;
    m_APB1TMR_MUL = 1;
    m_APB1TMRCLK_Value = 0.0;
    m_APB2CLK_Value = 0.0;
    m_APB3CLK_Value = 0.0;
    m_APB2TMR_MUL = 1;
    m_APB2TMRCLK_Value = 0.0;
    m_ToADC_Switch = false;
    m_ToADCDIV = 2;
    m_ADCCLK_Value = 0.0;
    m_USBDIV = 1.0;
    m_ToUSBSwitch = TO_USB_SWITCH_ENABLE;
    m_USBCLK_Value = 0.0;
    m_CLKOUT1_Div1 = 1;
    m_CLKOUT1_Div2 = 1;
    m_CLKOUT2_Div1 = 1;
    m_CLKOUT2_Div2 = 1;
    m_CLKOUT1 = CLKOUT1_HICK;
    m_CLKOUT2 = CLKOUT2_SCLK;
    m_CLKOUT_Div = 1;
    m_CLKOUT_PinSelect = CLKOUTPIN_NONE;
    m_CLKOUT = CLKOUT_NOCLK;
    m_USART1Switch = false;
    m_USART2Switch = false;
    m_USART3Switch = false;
    m_I2CSwitch = false;
    m_I2SF5Switch = false;
    m_CAN1Switch = false;
    m_CAN2Switch = false;
    m_CAN3Switch = false;
    m_ConfigMode = PLLMODE_FLEXIBLE;
    m_usart1_Clock_Source = USART_CLOCK_SOURCE_PCLK;
    m_usart2_Clock_Source = USART_CLOCK_SOURCE_PCLK;
    m_usart3_Clock_Source = USART_CLOCK_SOURCE_PCLK;
    m_i2c1_Clock_Source = I2C1_CLOCK_SOURCE_PCLK;
    m_adc_Clock_Source = ADC_CLOCK_SOURCE_HCLK;
    m_i2sf5_Clock_Source = I2SF5_CLOCK_SOURCE_PCLK;
    m_can1_Clock_Source = CAN_CLOCK_SOURCE_PCLK;
}

// ---- Frequency calculation ----

double KV58ConfigCLK::GetPllInPutValue() const
{
    if (m_PLLRC == PLLRC_HEXT) {
        if (!IsFlexibleOnly(Traits()) && m_pllhext_div == PLLHEXT_DIV)
            return m_hext_Input_Value / m_hext_div;
        return m_hext_Input_Value;
    }
    return m_hick_Input_Value / Traits().hickPllDivider;
}

void KV58ConfigCLK::CalculatePLLCLK()
{
    const double pllInput = GetPllInPutValue();
    if (m_ConfigMode == PLLMODE_NORMAL)
        m_PLLCLK_Value = m_PLL_MUL * pllInput;
    else if (IsFP(Traits()))
        m_PLLCLK_Value = PllClock(m_PLL_NS, pllInput, m_PLL_FP, m_PLL_MS);
    else
        m_PLLCLK_Value = PllClock(m_PLL_NS, pllInput, m_PLL_FR, m_PLL_MS);
}

void KV58ConfigCLK::CalculateCLK()
{
    if (m_sclk_select == SYSCLK_HEXT || m_sclk_select == SYSCLK_HICK) {
        m_SYSCLK_Value = (m_sclk_select == SYSCLK_HEXT) ? HextToSCLK() : HickToSCLK();
        if (pll_isEnable())
            CalculatePLLCLK();
    } else {
        CalculatePLLCLK();
        m_SYSCLK_Value = SYSCLKFromPLLCLK();
    }
    CalculateBusChain();
    if (usbpll_isEnable())
        m_USBCLK_Value = PllUsbOutputClock();
    else if (Traits().usb != KV58UsbClock::None && m_HickToUSB == HICK_TO_USB_ENABLE)
        m_USBCLK_Value = USB_OUTPUT_CLK_VALUE; // HICK's 48 MHz stage
}

double KV58ConfigCLK::HextToSCLK() const
{
    if (Traits().systemDividers)
        return m_hext_Input_Value / m_hext_div;
    return m_hext_Input_Value;
}

double KV58ConfigCLK::HickToSCLK() const
{
    if (!Traits().hickSclkChoice)
        return m_hick_Input_Value;
    const double hick =
        (m_HickToSclk != HICK_TO_SCLK_DIV6) ? m_hick_Input_Value : m_hick_Input_Value / kHickDivider;
    if (Traits().systemDividers)
        return hick / m_sclkhick_div;
    return hick;
}

double KV58ConfigCLK::SYSCLKFromPLLCLK() const
{
    return Traits().pllDoubled ? m_PLLCLK_Value / 2.0 : m_PLLCLK_Value;
}

double KV58ConfigCLK::PllUsbOutputClock() const
{
    if (IsFP(Traits()))
        return m_PLLCLK_Value * m_PLL_FP / m_PLL_FU;
    return m_PLLCLK_Value / m_USBDIV;
}

// The ADC clock: from the AHB clock or the PLL where the source is selected, else APB2 divided.
double KV58ConfigCLK::AdcClock() const
{
    if (!m_ToADC_Switch)
        return 0.0;
    if (Traits().adcSourceSelector)
        return m_adc_Clock_Source == ADC_CLOCK_SOURCE_PLLCLK ? m_PLLCLK_Value : m_AHBCLK_Value;
    return m_APB2CLK_Value / m_ToADCDIV;
}

void KV58ConfigCLK::CalculateBusChain()
{
    m_AHBCLK_Value = m_SYSCLK_Value / m_AHBDIV;
    m_APB1CLK_Value = m_AHBCLK_Value / m_APB1DIV;
    m_APB2CLK_Value = m_AHBCLK_Value / m_APB2DIV;
    m_APB3CLK_Value = m_AHBCLK_Value / m_APB3DIV;
    CorrectAPBDividers();
    m_APB1TMR_MUL = (m_APB1DIV == 1) ? 1 : 2;
    m_APB2TMR_MUL = (m_APB2DIV == 1) ? 1 : 2;
    m_APB1TMRCLK_Value = m_APB1TMR_MUL * m_APB1CLK_Value;
    m_APB2TMRCLK_Value = m_APB2TMR_MUL * m_APB2CLK_Value;
    m_ADCCLK_Value = AdcClock();
}

void KV58ConfigCLK::CorrectAPBDividers()
{
    auto correct = [this](int& divider, double& clock) {
        if (divider == 1)
            divider = 2;
        clock = m_AHBCLK_Value / divider;
    };
    const KV58SeriesTraits& traits = Traits();
    if (traits.apbRaise == KV58ApbRaise::HalfMaximum) {
        const double limit = static_cast<double>(traits.sysclkMax / 2);
        if (Exceeds(m_APB1CLK_Value, limit))
            correct(m_APB1DIV, m_APB1CLK_Value);
        if (Exceeds(m_APB2CLK_Value, limit))
            correct(m_APB2DIV, m_APB2CLK_Value);
    } else if (traits.apbRaise == KV58ApbRaise::Apb1AboveLimit) {
        if (Exceeds(m_AHBCLK_Value, traits.apb1Max))
            correct(m_APB1DIV, m_APB1CLK_Value);
    }
}

int KV58ConfigCLK::RtcCrystalDivider() const
{
    return Traits().rtcCrystalDivider ? Traits().rtcCrystalDivider : m_rtc_div;
}

double KV58ConfigCLK::RtcFromCrystal(double crystalMHz) const
{
    return crystalMHz * 1000.0 / RtcCrystalDivider();
}

double KV58ConfigCLK::Get_RTCCLK_Value() const
{
    if (!m_rtc_Swith)
        return 0.0;
    if (m_rtcsel == RTCSEL_LICK)
        return m_lick_Input_Value;
    if (m_rtcsel == RTCSEL_LEXT)
        return m_lext_Input_Value;
    return RtcFromCrystal(m_hext_Input_Value);
}

quint32 KV58ConfigCLK::Get_CRM_PLLCFG_Value() const
{
    const quint32 parameters = quint32(m_PLL_MS) | quint32(m_PLL_NS) << 6;
    const bool fromHext = (int(m_PLLRC) & 1) == 0;
    if (!IsFP(Traits()))
        return parameters | quint32(CodeOf(kPllFr, m_PLL_FR)) << 16 | (fromHext ? kRegisterFromHext : 0u);
    return parameters | quint32(CodeOf(kPllFp, m_PLL_FP)) << 16 | quint32(CodeOf(kPllFu, m_PLL_FU)) << 20 |
           (Paths().UsbFromPll() ? kFpRegisterUsbFromPll : 0u) | (fromHext ? kFpRegisterFromHext : 0u);
}

// ---- Clock-path predicates ----

bool KV58ConfigCLK::pll_isEnable() const
{
    return Paths().PllInUse();
}

bool KV58ConfigCLK::UsbFromPll() const
{
    return m_ToUSBSwitch == TO_USB_SWITCH_ENABLE && m_HickToUSB == HICK_TO_USB_DISABLE;
}

// The model computes a USB clock from the PLL for the USB on the PLL path. The dual-mode series
// without USB never do; KV58M835 and KV58M839 follow their USB fields as the model holds them,
// though no page of theirs shows a USB clock.
bool KV58ConfigCLK::usbpll_isEnable() const
{
    const KV58SeriesTraits& t = Traits();
    if (t.usb == KV58UsbClock::None)
        return t.pll != KV58PllKind::DualMode && UsbFromPll();
    return Paths().UsbFromPll();
}

bool KV58ConfigCLK::hext_isEnable() const
{
    return Paths().HextStarted();
}

bool KV58ConfigCLK::hick_isEnable() const
{
    return Paths().HickStarted();
}

bool KV58ConfigCLK::hextdiv_isEnable() const
{
    return Paths().HextDividerInUse();
}

int KV58ConfigCLK::GetSYSCLKValidMaxValue() const
{
    return Traits().sysclkMax;
}

namespace
{
struct PinName {
    CLKOUTPIN pin;
    const char* name;
};
const PinName kClkoutPins[] = {
    {CLKOUTPIN_PA8, "PA8"}, {CLKOUTPIN_PA9, "PA9"}, {CLKOUTPIN_PB13, "PB13"},
    {CLKOUTPIN_PC9, "PC9"}, {CLKOUTPIN_PF2, "PF2"}, {CLKOUTPIN_PE4, "PE4"},
};
} // namespace

CLKOUTPIN KV58ConfigCLK::GetCLKOUTPINEnumFromPinText(const QString& pinText)
{
    for (const PinName& p : kClkoutPins) {
        if (pinText == QLatin1String(p.name))
            return p.pin;
    }
    return CLKOUTPIN_NONE;
}

QString KV58ConfigCLK::GetCLKOUTPINTextFromEnum(CLKOUTPIN pin)
{
    for (const PinName& p : kClkoutPins) {
        if (p.pin == pin)
            return QString::fromLatin1(p.name);
    }
    return QStringLiteral("NONE");
}

// ---- PLL entry checks and valid ranges ----

bool KV58ConfigCLK::PLL_MS_Valid_Check(int ms, int& suggestedMS) const
{
    suggestedMS = PLL_MS_MIN_VALUE;
    const double pllInput = GetPllInPutValue();
    const double ratio = pllInput / ms;
    if (WithinLimits(ratio, PLL_MS_CHECK_MIN_VALUE, PLL_MS_CHECK_MAX_VALUE))
        return true;
    if (ratio < PLL_MS_CHECK_MIN_VALUE) {
        for (int m = ms; m >= PLL_MS_MIN_VALUE; --m) {
            if (AtLeast(pllInput / m, PLL_MS_CHECK_MIN_VALUE)) {
                suggestedMS = m;
                break;
            }
        }
    } else {
        for (int m = std::max(ms, 1); m <= PLL_MS_MAX_VALUE; ++m) {
            if (AtMost(pllInput / m, PLL_MS_CHECK_MAX_VALUE)) {
                suggestedMS = m;
                break;
            }
        }
    }
    return false;
}

bool KV58ConfigCLK::PLL_NS_Valid_Check(int ns, int ms, int& suggestedNS) const
{
    suggestedNS = PLL_NS_MIN_VALUE;
    const double pllInput = GetPllInPutValue();
    auto oscillator = [&](int n) { return n * pllInput / ms; };
    const double low = Traits().pllOscillatorMin;
    const double high = Traits().pllOscillatorMax;
    if (WithinLimits(oscillator(ns), low, high))
        return true;
    if (oscillator(ns) < low) {
        for (int n = ns; n <= PLL_NS_MAX_VALUE; ++n) {
            if (AtLeast(oscillator(n), low)) {
                suggestedNS = n;
                break;
            }
        }
    } else {
        for (int n = ns; n >= PLL_NS_MIN_VALUE; --n) {
            if (AtMost(oscillator(n), high)) {
                suggestedNS = n;
                break;
            }
        }
    }
    return false;
}

void KV58ConfigCLK::Get_PLL_MS_ValidRange(double pllInput, int& largestMS, int& smallestMS) const
{
    largestMS = PLL_MS_MAX_VALUE;
    smallestMS = PLL_MS_MIN_VALUE;
    int smallest = 0;
    int largest = 0;
    for (int m = PLL_MS_MIN_VALUE; m <= PLL_MS_MAX_VALUE; ++m) {
        if (!WithinLimits(pllInput / m, PLL_MS_CHECK_MIN_VALUE, PLL_MS_CHECK_MAX_VALUE))
            continue;
        if (smallest == 0)
            smallest = m;
        largest = m;
    }
    if (smallest != 0) {
        smallestMS = smallest;
        largestMS = largest;
    }
}

void KV58ConfigCLK::Get_PLL_NS_ValidRange(double pllInput, double ms, int& largestNS, int& smallestNS) const
{
    largestNS = PLL_NS_MAX_VALUE;
    smallestNS = PLL_NS_MIN_VALUE;
    const double low = Traits().pllOscillatorMin;
    const double high = IsFP(Traits()) && UsbFromPll() ? kFPUSBOscillatorMax : Traits().pllOscillatorMax;
    // The oscillator grows with NS, so the valid NS form one run: from the first NS that reaches
    // the lower limit to the last one before the upper limit is exceeded.
    auto oscillator = [&](int n) { return n * pllInput / ms; };
    const int first = FirstWhere(PLL_NS_MIN_VALUE, PLL_NS_MAX_VALUE, low * ms / pllInput,
                                 [&](int n) { return AtLeast(oscillator(n), low); });
    const int pastLast = FirstWhere(PLL_NS_MIN_VALUE, PLL_NS_MAX_VALUE, high * ms / pllInput,
                                    [&](int n) { return Exceeds(oscillator(n), high); });
    if (first < pastLast) {
        smallestNS = first;
        largestNS = pastLast - 1;
    }
}

// ---- PLL searches ----

// Not a number when the wanted clock is not finite, so that no candidate comes close to it.
double KV58ConfigCLK::LimitedWantedSYSCLK() const
{
    if (!std::isfinite(m_SYSCLK_Value))
        return std::numeric_limits<double>::quiet_NaN();
    const double maximum = GetSYSCLKValidMaxValue();
    return Exceeds(m_SYSCLK_Value, maximum) ? maximum : m_SYSCLK_Value;
}

void KV58ConfigCLK::StoreFlexibleSetting(int ms, int ns, int divider, double pllInput)
{
    m_PLL_MS = ms;
    m_PLL_NS = ns;
    m_PLL_FP = IsFP(Traits()) ? divider : 0;
    m_PLL_FR = IsFP(Traits()) ? 0 : divider;
    m_PLLCLK_Value = PllClock(ns, pllInput, divider, ms);
}

bool KV58ConfigCLK::SearchMultiplier(double pllInput, int targetFlag)
{
    if (!IsUsablePllInput(pllInput))
        return false;
    const double inputKHz = std::trunc(pllInput * 1000.0);
    const double wanted = (targetFlag == 0) ? m_SYSCLK_Value : USB_OUTPUT_CLK_VALUE * m_USBDIV;
    const double targetKHz = std::trunc(wanted * 1000.0);
    if (!(inputKHz >= 1.0) || !std::isfinite(inputKHz) || !std::isfinite(targetKHz))
        return false;
    const double multiplier = std::round(targetKHz / inputKHz);
    m_PLL_MUL = (multiplier <= 1.0) ? 2 : (multiplier > 64.0) ? 64 : static_cast<int>(multiplier);
    m_PLLCLK_Value = m_PLL_MUL * inputKHz / 1000.0;
    if (targetFlag == 0)
        m_SYSCLK_Value = m_PLLCLK_Value;
    return true;
}

bool KV58ConfigCLK::SearchFlexibleSYSCLK(double pllInput)
{
    if (!IsUsablePllInput(pllInput))
        return false;
    const double target = PllTargetFromSystemTarget(Traits(), LimitedWantedSYSCLK());
    const PllChoice best = IsFP(Traits()) ? SearchRows(*this, pllInput, kPllFp, target, false)
                                          : SearchRows(*this, pllInput, kPllFr, target, false);
    if (!best.Found())
        return false;
    StoreFlexibleSetting(best.ms, best.ns, best.divider, pllInput);
    m_SYSCLK_Value = SYSCLKFromPLLCLK();
    return true;
}

bool KV58ConfigCLK::SearchFlexibleUSBCLK(double pllInput)
{
    if (!IsUsablePllInput(pllInput))
        return false;
    PllChoice best;
    if (IsFP(Traits())) {
        const double systemTarget = PllTargetFromSystemTarget(
            Traits(), m_sclk_select == SYSCLK_PLL ? LimitedWantedSYSCLK() : kSystemTargetWithoutPll);
        const PllChoice oscillator =
            SearchRows(*this, pllInput, kOscillatorOnly, std::trunc(m_PLL_FU * USB_OUTPUT_CLK_VALUE), true);
        if (oscillator.Found())
            best = SearchFP(oscillator, pllInput, systemTarget);
    } else {
        best = SearchRows(*this, pllInput, kPllFr, std::trunc(USB_OUTPUT_CLK_VALUE * m_USBDIV), false);
    }
    if (!best.Found())
        return false;
    StoreFlexibleSetting(best.ms, best.ns, best.divider, pllInput);
    if (m_sclk_select == SYSCLK_PLL)
        m_SYSCLK_Value = SYSCLKFromPLLCLK();
    return true;
}

bool KV58ConfigCLK::SearchPLL(double pllInput, int targetFlag)
{
    if (m_ConfigMode == PLLMODE_NORMAL)
        return SearchMultiplier(pllInput, targetFlag);
    return (targetFlag != 0) ? SearchFlexibleUSBCLK(pllInput) : SearchFlexibleSYSCLK(pllInput);
}

void KV58ConfigCLK::CalculateParam_From_ResultCLK_Normal(double pllInput, int targetFlag)
{
    SearchMultiplier(pllInput, targetFlag);
}

void KV58ConfigCLK::CalculateParam_From_ResultCLK_Flexible(double pllInput, int targetFlag)
{
    if (targetFlag != 0)
        SearchFlexibleUSBCLK(pllInput);
    else
        SearchFlexibleSYSCLK(pllInput);
}

void KV58ConfigCLK::CalculateParam_From_ResultCLK_Flexible_SYSCLK(double pllInput)
{
    SearchFlexibleSYSCLK(pllInput);
}

void KV58ConfigCLK::CalculateParam_From_ResultCLK_Flexible_USBCLK(double pllInput)
{
    SearchFlexibleUSBCLK(pllInput);
}

void KV58ConfigCLK::CalculateParam_From_SYSCLK()
{
    if (m_sclk_select == SYSCLK_PLL && !SearchPLL(GetPllInPutValue(), 0)) {
        // Nothing usable was found: the PLL keeps its setting and the system clock its frequency.
        m_SYSCLK_Value = SYSCLKFromPLLCLK();
        return;
    }
    CalculateBusChain();
    if (usbpll_isEnable())
        AdaptUSBDivider();
}

void KV58ConfigCLK::CalculateParam_From_USBCLK()
{
    if (usbpll_isEnable() && SearchPLL(GetPllInPutValue(), 1))
        m_USBCLK_Value = PllUsbOutputClock();
}

void KV58ConfigCLK::AdaptUSBDivider()
{
    const double sysclk = m_SYSCLK_Value;
    long long whole = 0;
    const bool hasWhole = WholeMHz(sysclk, whole);
    if (Traits().pllDoubled) {
        if (hasWhole && (2 * whole) % 48 == 0)
            m_USBDIV = 2 * whole / 48.0;
        m_USBDIV = std::clamp(m_USBDIV, kDoubledPllUsbDividerMin, Traits().usbDividerMax);
        m_USBCLK_Value = (sysclk + sysclk) / m_USBDIV;
    } else if (IsFP(Traits())) {
        double fu = m_PLL_FU;
        if (hasWhole && (m_PLL_FP * whole) % 48 == 0)
            fu = std::trunc(m_PLL_FP * whole / 48.0);
        m_PLL_FU = static_cast<int>(std::clamp(fu, 11.0, 20.0));
        if (m_PLL_FU == 15 || m_PLL_FU == 17 || m_PLL_FU == 19)
            ++m_PLL_FU;
        m_USBCLK_Value = m_PLL_FP * sysclk / m_PLL_FU;
    } else if (UsbFromPll()) {
        if (hasWhole && whole % 24 == 0)
            m_USBDIV = whole / 48.0;
        m_USBDIV = std::clamp(m_USBDIV, 1.0, Traits().usbDividerMax);
        m_USBCLK_Value = sysclk / m_USBDIV;
    }
}
