// Writers of the clock-source template: the oscillators, the PLL, the system
// clock switch, the USB clock and the bus dividers.
#include "KV58CodegenFrequency.h"
#include "KV58CodegenLog.h"
#include "KV58ConfigCLK.h"
#include "KV58SeriesTraits.h"
#include "KV58TemplateText.h"

using namespace KV58Codegen;
using namespace KV58Template;

namespace
{
// Capture groups for the argument lists that RewriteCall replaces; this one allows blanks before
// the single word.
const QString kOneWordWithBlanks = QStringLiteral("(\\s*\\w+)");
const QString kOneWord = QStringLiteral("(\\w+)");
// The arguments here are separated by a comma followed by at least one blank.
const QString kTwoWords = QStringLiteral("(\\w+, \\s*\\w+)");
const QString kThreeWords = QStringLiteral("(\\w+, \\s*\\w+, \\s*\\w+)");
// Matches a source, two decimal numbers and a divider name; the last comma need not be followed by
// a blank.
const QString kWordTwoNumbersWord = QStringLiteral("(\\w+, \\s*\\d+, \\s*\\d+,\\s*\\w+)");

QString JoinArguments(const QStringList& arguments)
{
    return arguments.join(QStringLiteral(", "));
}
} // namespace

bool KV58ConfigCLK::GenerateCode_flashpsr(QString& fileStr)
{
    qCDebug(lcKV58Codegen).noquote() << "clock source template:\n" << fileStr;
    // The && stops at the first failure, so the call is rewritten only after KeepOrDropBlock has
    // succeeded for the flash psr block.
    return KeepOrDropBlock(fileStr, QStringLiteral("flash psr"), true) &&
           RewriteCall(fileStr, QStringLiteral("flash_psr_set"), kOneWordWithBlanks,
                       GetOutPutString_OscInitType_FlashPsr());
}

bool KV58ConfigCLK::GenerateCode_PWC_LDO_OUTPUT(QString& fileStr)
{
    return RewriteCall(fileStr, QStringLiteral("pwc_ldo_output_voltage_set"), kOneWordWithBlanks,
                       GetOutPutString_PWC_LDO_OUTPUT_Define_String());
}

bool KV58ConfigCLK::GenerateCode_hext(QString& fileStr)
{
    return KeepOrDropBlock(fileStr, QStringLiteral("enable hext"), hext_isEnable());
}

bool KV58ConfigCLK::GenerateCode_hextbypass(QString& fileStr)
{
    // Bypass is kept only when hext itself is enabled and bypass is set.
    return KeepOrDropBlock(fileStr, QStringLiteral("hext bypass"),
                           hext_isEnable() && Get_Hext_Bypass_Value());
}

bool KV58ConfigCLK::GenerateCode_hick(QString& fileStr)
{
    return KeepOrDropBlock(fileStr, QStringLiteral("enable hick"), hick_isEnable());
}

bool KV58ConfigCLK::GenerateCode_hextdiv(QString& fileStr)
{
    const bool keep = hextdiv_isEnable();
    if (!KeepOrDropBlock(fileStr, QStringLiteral("enable hextdiv"), keep))
        return false;
    // With the block dropped there is no divider call left to rewrite, so the result depends only
    // on the block.
    return !keep || RewriteCall(fileStr, QStringLiteral("crm_hext_clock_div_set"), kOneWord,
                                GetOutPutString_OscInitType_HextDiv());
}

// The PLL sub-writers see only the text of the kept enable pll block; a call
// or block they miss stays as the template has it.
bool KV58ConfigCLK::GenerateCode_pll(QString& fileStr)
{
    const QString name = QStringLiteral("enable pll");
    QString content;
    // A template without the enable pll block reports false and is left as it is.
    if (!FindBlock(fileStr, name, &content))
        return false;
    if (!pll_isEnable())
        return ReplaceBlock(fileStr, name, QString());
    // The sub-writers work on a copy of the block's content with a newline appended, and their
    // results are ignored. The rewritten copy then replaces the whole block.
    QString pllText = content + QLatin1Char('\n');
    GenerateCode_pll_normal(pllText);
    // On dual-mode series, the normal and flexible writers each drop their own block unless their
    // mode is chosen.
    GenerateCode_pll_flexible(pllText);
    GenerateCode_plludiv(pllText);
    return ReplaceBlock(fileStr, name, pllText);
}

bool KV58ConfigCLK::GenerateCode_pll_normal(QString& fileStr)
{
    const QString function = QStringLiteral("crm_pll_config");
    // On multiplier series the single call takes three arguments: source, multiplier and output
    // range.
    if (Traits().pll == KV58PllKind::Multiplier) {
        return RewriteCall(
            fileStr, function, kThreeWords,
            JoinArguments({GetOutPutString_OscInitType_PLLRC(), GetOutPutString_OscInitType_PLLMULT(),
                           GetOutPutString_OscInitType_PLLOutputRange()}));
    }
    // The dual-mode templates hold the multiplier mode in a block of its own; a flexible-only
    // template may hold one too (KV58F752's), which the flexible PLL never keeps.
    const QString name = QStringLiteral("pll normal");
    QString content;
    const bool found = FindBlock(fileStr, name, &content);
    // A series with neither kind of block has nothing to do here; only dual-mode series must have
    // the block.
    if (Traits().pll != KV58PllKind::DualMode && !found)
        return true;
    if (!found)
        return false;
    if (m_ConfigMode != PLLMODE_NORMAL)
        return ReplaceBlock(fileStr, name, QString());
    QString kept = content + QLatin1Char('\n');
    // The rewrite runs on a copy. If the two-argument call is missing, false is returned and the
    // block stays as the template had it.
    if (!RewriteCall(
            kept, function, kTwoWords,
            JoinArguments({GetOutPutString_OscInitType_PLLRC(), GetOutPutString_OscInitType_PLLMULT()})))
        return false;
    return ReplaceBlock(fileStr, name, kept);
}

bool KV58ConfigCLK::GenerateCode_pll_flexible(QString& fileStr)
{
    const KV58PllKind pll = Traits().pll;
    if (pll == KV58PllKind::Multiplier)
        return true;
    const QString source = GetOutPutString_OscInitType_PLLRC();
    const QString ns = GetOutPutString_OscInitType_PLLNS();
    const QString ms = GetOutPutString_OscInitType_PLLMS();
    // Flexible-only series rewrite crm_pll_config in place with four arguments, using FP or FR by
    // series.
    if (pll != KV58PllKind::DualMode) {
        const QString outputDivider =
            IsFP(Traits()) ? GetOutPutString_OscInitType_PLLFP() : GetOutPutString_OscInitType_PLLFR();
        return RewriteCall(fileStr, QStringLiteral("crm_pll_config"), kWordTwoNumbersWord,
                           JoinArguments({source, ns, ms, outputDivider}));
    }
    const QString name = QStringLiteral("pll flexible");
    QString content;
    if (!FindBlock(fileStr, name, &content))
        return false;
    if (m_ConfigMode != PLLMODE_FLEXIBLE)
        return ReplaceBlock(fileStr, name, QString());
    QString kept = content + QLatin1Char('\n');
    // Dual-mode series use crm_pll_config2 and always pass the FR divider.
    if (!RewriteCall(kept, QStringLiteral("crm_pll_config2"), kWordTwoNumbersWord,
                     JoinArguments({source, ns, ms, GetOutPutString_OscInitType_PLLFR()})))
        return false;
    return ReplaceBlock(fileStr, name, kept);
}

bool KV58ConfigCLK::GenerateCode_plludiv(QString& fileStr)
{
    if (!IsFP(Traits()))
        return true;
    const QRegularExpression call = CallPattern(QStringLiteral("crm_pllu_div_set"), kOneWord);
    // On FP series the call must be present, else false is returned, even when it would not be
    // rewritten.
    if (!Contains(fileStr, call))
        return false;
    // A CAN set to the PLL's USB output counts here whether or not it is switched on.
    const bool canFromPll = Traits().canFromPllUsbOutput && (m_can1_Clock_Source == CAN_CLOCK_SOURCE_PLL ||
                                                             m_can2_Clock_Source == CAN_CLOCK_SOURCE_PLL ||
                                                             m_can3_Clock_Source == CAN_CLOCK_SOURCE_PLL);
    // When neither USB nor a CAN takes the PLL's USB output, the divider call keeps the template's
    // argument and true is still returned.
    if (Paths().UsbFromPll() || canFromPll)
        RewriteCall(fileStr, QStringLiteral("crm_pllu_div_set"), kOneWord,
                    GetOutPutString_OscInitType_PLLFU());
    return true;
}

bool KV58ConfigCLK::GenerateCode_autostepmode(QString& fileStr)
{
    // Both auto step blocks are kept together above 108 MHz and dropped together otherwise.
    const bool keep = Above(Get_SYSCLKValue(), 108.0);
    return KeepOrDropBlock(fileStr, QStringLiteral("enable auto step mode"), keep) &&
           KeepOrDropBlock(fileStr, QStringLiteral("disable auto step mode"), keep);
}

bool KV58ConfigCLK::GenerateCode_pllsysclock(QString& fileStr)
{
    const bool keep = Get_SYSCLKSelect() == SYSCLK_PLL;
    if (!KeepOrDropBlock(fileStr, QStringLiteral("pll sysclock"), keep))
        return false;
    if (!keep || !Traits().ahbStepsForFastPll)
        return true;
    const QString below = QStringLiteral("sysclock < 168");
    const QString atOrAbove = QStringLiteral("sysclock >= 168");
    // Both sub-blocks are checked before either is touched, so a missing one fails before the
    // choice is half made.
    if (!FindBlock(fileStr, below) || !FindBlock(fileStr, atOrAbove))
        return false;
    // 168 MHz itself counts as high: 168 keeps the ">= 168" block, while 150 keeps the "< 168"
    // block.
    const bool high = AtLeast(Get_SYSCLKValue(), 168.0);
    return KeepOrDropBlock(fileStr, below, !high) && KeepOrDropBlock(fileStr, atOrAbove, high);
}

bool KV58ConfigCLK::GenerateCode_hextsysclock(QString& fileStr)
{
    const QString name = QStringLiteral("hext sysclock");
    QString content;
    if (!FindBlock(fileStr, name, &content))
        return false;
    if (Get_SYSCLKSelect() != SYSCLK_HEXT)
        return ReplaceBlock(fileStr, name, QString());
    QString kept = content + QLatin1Char('\n');
    // The divider rewrite runs only on series with system dividers. Its result is ignored, so a
    // missing call leaves the block as found.
    if (Traits().systemDividers)
        RewriteCall(kept, QStringLiteral("crm_hext_sclk_div_set"), kOneWord,
                    GetOutPutString_HEXTDIV_Define_String());
    return ReplaceBlock(fileStr, name, kept);
}

bool KV58ConfigCLK::GenerateCode_hicksysclock(QString& fileStr)
{
    const QString name = QStringLiteral("hick sysclock");
    QString content;
    if (!FindBlock(fileStr, name, &content))
        return false;
    if (Get_SYSCLKSelect() != SYSCLK_HICK)
        return ReplaceBlock(fileStr, name, QString());
    QString kept = content + QLatin1Char('\n');
    // Where the series offers the 48 MHz choice, the hick48 sub-block must exist. It is kept only
    // when HICK goes to the system clock undivided.
    if (Traits().hickSclkChoice &&
        !KeepOrDropBlock(kept, QStringLiteral("hick48"), Get_HICK_TO_SCLK() == HICK_TO_SCLK_NODIV))
        return false;
    if (Traits().systemDividers)
        RewriteCall(kept, QStringLiteral("crm_hick_sclk_div_set"), kOneWord,
                    GetOutPutString_HICKDIV_Define_String());
    qCDebug(lcKV58Codegen).noquote() << "hick sysclock block:\n" << content << "\nkept as:\n" << kept;
    return ReplaceBlock(fileStr, name, kept);
}

bool KV58ConfigCLK::GenerateCode_pllusbclock(QString& fileStr)
{
    const KV58ClockPaths paths = Paths();
    const bool keep = paths.PllUsbOutputInUse();
    if (!KeepOrDropBlock(fileStr, QStringLiteral("pll usbclock"), keep))
        return false;
    // The FP series divide by FU inside the PLL block; where a CAN may take that output too,
    // the USB clock's own selection is a block of its own.
    if (!keep || (IsFP(Traits()) && !Traits().canFromPllUsbOutput))
        return true;
    if (Traits().canFromPllUsbOutput)
        return KeepOrDropBlock(fileStr, QStringLiteral("pllu usbclock"), paths.UsbFromPll());
    // The remaining series set the USB divider from the model.
    return RewriteCall(fileStr, QStringLiteral("crm_usb_clock_div_set"), kOneWordWithBlanks,
                       GetOutPutString_SysClkInitType_USBDivider());
}

bool KV58ConfigCLK::GenerateCode_hickusbclock(QString& fileStr)
{
    // The block is kept only when the USB clock comes from HICK.
    return KeepOrDropBlock(fileStr, QStringLiteral("hick usbclock"), Paths().UsbFromHick());
}

// Only the last AHB divider call takes the model's divider: on KV58F712 the
// switch to a PLL clock of 168 MHz and above steps the divider down first.
bool KV58ConfigCLK::GenerateCode_ahbclk(QString& fileStr)
{
    qCDebug(lcKV58Codegen).noquote() << "before the ahb divider:\n" << fileStr;
    // Earlier crm_ahb_div_set calls keep their template arguments; the result is whatever
    // RewriteLastCall reports.
    const bool found = RewriteLastCall(fileStr, QStringLiteral("crm_ahb_div_set"), kOneWordWithBlanks,
                                       GetOutPutString_SysClkInitType_AHBClkDivider());
    qCDebug(lcKV58Codegen).noquote() << "after the ahb divider:\n" << fileStr;
    return found;
}

bool KV58ConfigCLK::GenerateCode_apb1clk(QString& fileStr)
{
    // Each bus and flash divider writer returns what RewriteCall reports for its divider call.
    return RewriteCall(fileStr, QStringLiteral("crm_apb1_div_set"), kOneWordWithBlanks,
                       GetOutPutString_SysClkInitType_APB1ClkDivider());
}

bool KV58ConfigCLK::GenerateCode_apb2clk(QString& fileStr)
{
    return RewriteCall(fileStr, QStringLiteral("crm_apb2_div_set"), kOneWordWithBlanks,
                       GetOutPutString_SysClkInitType_APB2ClkDivider());
}

bool KV58ConfigCLK::GenerateCode_apb3clk(QString& fileStr)
{
    return RewriteCall(fileStr, QStringLiteral("crm_apb3_div_set"), kOneWordWithBlanks,
                       GetOutPutString_SysClkInitType_APB3ClkDivider());
}

bool KV58ConfigCLK::GenerateCode_flashclkdiv(QString& fileStr)
{
    return RewriteCall(fileStr, QStringLiteral("flash_clock_divider_set"), kOneWordWithBlanks,
                       GetOutPutString_SysClkInitType_FlashClkDivider());
}
