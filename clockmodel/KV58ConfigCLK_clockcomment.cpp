// The documentation comment of the clock setup function: how the system clock
// is made and the frequencies of the generated configuration.
#include "KV58CodegenFrequency.h"
#include "KV58ConfigCLK.h"
#include "KV58SeriesTraits.h"

#include <QRegularExpression>

using namespace KV58Codegen;

namespace
{
// Pads the label with spaces to 22 characters so the "=" signs line up; a longer label is not cut,
// so "- sclk" gets 16 spaces before "= ".
QString CommentLine(const QString& label, const QString& value)
{
    return QStringLiteral("  *         ") + label.leftJustified(22) + QStringLiteral("= ") + value;
}

// Takes a frequency in MHz and prints the value FrequencyInHz returns, so the comment lists clocks
// in Hz.
QString HzLine(const QString& label, double mhz)
{
    return CommentLine(label, QString::number(FrequencyInHz(mhz)));
}
} // namespace

bool KV58ConfigCLK::GenerateCode_result(QString& fileStr)
{
    // The greedy (.+) with DotMatchesEverythingOption spans line breaks and runs to the last "*
    // @retval none" in the text, so it takes the whole old comment body between the two markers.
    // Being static, the pattern is compiled once.
    static const QRegularExpression comment(
        QStringLiteral("\\* @brief  system clock config program(.+)\\* @retval none"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = comment.match(fileStr);
    // A template without this comment is left unchanged and reports false.
    if (!match.hasMatch())
        return false;
    // The new text starts with the @brief marker and ends with the @retval line, so both markers
    // survive the replacement.
    fileStr.replace(match.capturedStart(), match.capturedLength(), ClockComment());
    return true;
}

QString KV58ConfigCLK::ClockComment() const
{
    QStringList lines;
    lines << QStringLiteral("* @brief  system clock config program")
          << QStringLiteral("  * @note   the system clock is configured as follow:")
          << CommentLine(QStringLiteral("system clock (sclk)"), SystemClockFormula())
          << CommentLine(QStringLiteral("system clock source"), SystemClockSource());
    // The hext line appears only when the oscillator is enabled. PLL lines appear only when the
    // PLL is enabled. The flash wait cycle line appears only on dual-mode PLL series outside
    // flexible mode.
    if (hext_isEnable())
        lines << HzLine(QStringLiteral("- hext"), Get_Hext_Input_Value());
    lines << HzLine(QStringLiteral("- sclk"), Get_SYSCLKValue())
          << CommentLine(QStringLiteral("- ahbdiv"), QString::number(Get_AHBDIV()))
          << HzLine(QStringLiteral("- ahbclk"), Get_AHBCLKValue())
          << CommentLine(QStringLiteral("- apb1div"), QString::number(Get_APB1DIV()))
          << HzLine(QStringLiteral("- apb1clk"), Get_APB1CLKValue())
          << CommentLine(QStringLiteral("- apb2div"), QString::number(Get_APB2DIV()))
          << HzLine(QStringLiteral("- apb2clk"), Get_APB2CLKValue());
    if (pll_isEnable())
        lines << PllCommentLines();
    if (m_ConfigMode != PLLMODE_FLEXIBLE && Traits().pll == KV58PllKind::DualMode)
        lines << FlashWaitCycleCommentLine();
    lines << QStringLiteral("  * @param  none") << QStringLiteral("  * @retval none");
    // The lines are joined without a trailing newline, so the text after the matched marker keeps
    // its place.
    return lines.join(QLatin1Char('\n'));
}

QString KV58ConfigCLK::SystemClockFormula() const
{
    // HEXT with a divider of 4 in flexible mode on a series with system dividers gives "(hext /
    // 4)". Undivided HICK gives "(hick 48)" only in flexible mode or where the series offers the
    // choice; otherwise it gives "(hick 8)".
    const bool flexible = m_ConfigMode == PLLMODE_FLEXIBLE;
    const bool systemDivider = flexible && Traits().systemDividers;
    if (Get_SYSCLKSelect() == SYSCLK_HEXT)
        return systemDivider ? QStringLiteral("(hext / %1)").arg(Get_HEXT_DIV()) : QStringLiteral("(hext)");
    if (Get_SYSCLKSelect() == SYSCLK_HICK) {
        const bool hick48 = Get_HICK_TO_SCLK() == HICK_TO_SCLK_NODIV && (flexible || Traits().hickSclkChoice);
        const QString hick = hick48 ? QStringLiteral("hick 48") : QStringLiteral("hick 8");
        return systemDivider ? QStringLiteral("(%1 / %2)").arg(hick).arg(Get_SCLKHICK_DIV())
                             : QStringLiteral("(%1)").arg(hick);
    }

    QString input;
    if (Get_PLLRC() != PLLRC_HEXT) {
        input = QStringLiteral("hick / %1").arg(Traits().hickPllDivider);
    } else if (hextdiv_isEnable()) {
        input = QStringLiteral("hext / %1").arg(m_hext_div);
    } else {
        input = QStringLiteral("hext");
    }
    // Outside flexible mode the formula is a plain product, e.g. "hext / 2 * pll_mult". In
    // flexible mode it reads "(hext * pll_ns)/(pll_ms * pll_fr) / 2" on series that halve the
    // output.
    if (!flexible)
        return input + QStringLiteral(" * pll_mult");
    const QString outputDivider = IsFP(Traits()) ? QStringLiteral("pll_fp") : QStringLiteral("pll_fr");
    const QString halved = Traits().pllDoubled ? QStringLiteral(" / 2") : QString();
    return QStringLiteral("(%1 * pll_ns)/(pll_ms * %2)%3").arg(input, outputDivider, halved);
}

QString KV58ConfigCLK::SystemClockSource() const
{
    if (Get_SYSCLKSelect() == SYSCLK_HEXT)
        return QStringLiteral("hext");
    if (Get_SYSCLKSelect() == SYSCLK_HICK)
        return QStringLiteral("hick");
    // For the PLL, the source names the PLL input's value macro rather than the PLL itself.
    return Get_PLLRC() != PLLRC_HEXT ? QStringLiteral("HICK_VALUE") : QStringLiteral("HEXT_VALUE");
}

QStringList KV58ConfigCLK::PllCommentLines() const
{
    // Flexible mode lists ns, ms and the output divider, which is FP on FP series and FR
    // elsewhere; the other modes list the multiplier.
    if (m_ConfigMode == PLLMODE_FLEXIBLE) {
        const bool fp = IsFP(Traits());
        return {CommentLine(QStringLiteral("- pll_ns"), QString::number(Get_PLL_NS())),
                CommentLine(QStringLiteral("- pll_ms"), QString::number(Get_PLL_MS())),
                CommentLine(fp ? QStringLiteral("- pll_fp") : QStringLiteral("- pll_fr"),
                            QString::number(fp ? Get_PLL_FP() : Get_PLL_FR()))};
    }
    QStringList lines = {CommentLine(QStringLiteral("- pll_mult"), QString::number(Get_PLL_MUL()))};
    // The plain multiplier's templates name the range of its output.
    if (Traits().pll == KV58PllKind::Multiplier) {
        lines << CommentLine(QStringLiteral("- pll_range"),
                             Above(m_PLLCLK_Value, 72.0)
                                 ? QStringLiteral("GT72MHZ (greater than 72 mhz)")
                                 : QStringLiteral("LE72MHZ (less than 72 mhz or equal to 72 mhz)"));
    }
    return lines;
}

QString KV58ConfigCLK::FlashWaitCycleCommentLine() const
{
    const double limits[4] = {32.0, 64.0, 96.0, 128.0};
    int cycles = 0;
    // Counts how many limits the clock exceeds, stopping at the first it does not. For example,
    // 100 MHz exceeds 32, 64 and 96 but not 128, giving "3 cycle"; the count tops out at 4.
    while (cycles < 4 && Above(m_SYSCLK_Value, limits[cycles]))
        ++cycles;
    return CommentLine(QStringLiteral("- flash_wtcyc"), QStringLiteral("%1 cycle").arg(cycles));
}
