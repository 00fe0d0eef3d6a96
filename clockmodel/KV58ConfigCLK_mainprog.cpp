// Writers of the main-program template (one init function per clock output,
// the real-time clock and each peripheral clock) and of the configuration header.
#include "KV58CodegenFrequency.h"
#include "KV58CodegenLog.h"
#include "KV58ConfigCLK.h"
#include "KV58SeriesTraits.h"
#include "KV58TemplateText.h"

#include <functional>
#include <limits>
#include <optional>

using namespace KV58Codegen;
using namespace KV58Template;

namespace
{
// One call rewritten in the copy of a kept function block.
struct CallRewrite {
    // Matches the call and its argument group as built by CallPattern; one pattern serves both for
    // the presence check in the whole text and for the replacement in the block's copy.
    QRegularExpression pattern;
    // The full new call, from the function name through ");", written over each match.
    QString replacement;
};

// Builds the rewrite of one call: the pattern captures the old arguments in `argumentGroup`, and
// the replacement spells the call out again. For example, Rewrite("crm_adc_clock_div_set",
// "(\\w+)", "X") turns a matched call into "crm_adc_clock_div_set(X);".
CallRewrite Rewrite(const QString& function, const QString& argumentGroup, const QString& arguments)
{
    return {CallPattern(function, argumentGroup),
            function + QLatin1Char('(') + arguments + QStringLiteral(");")};
}

// Keeps a function block whose calls are first checked in the whole text and
// then rewritten in the block's copy only; `inner` edits the blocks inside the copy.
bool KeepFunctionBlock(QString& text, const QString& name, const QList<CallRewrite>& rewrites,
                       const std::function<bool(QString& copy)>& inner = {})
{
    QString content;
    // A block the template lacks fails the writer before anything in `text` changes.
    if (!FindBlock(text, name, &content))
        return false;
    // The rewrites and inner edits work on this copy, with a line feed added after the found
    // content. The original stays in `text` until ReplaceBlock swaps it.
    QString copy = content + QLatin1Char('\n');
    for (const CallRewrite& rewrite : rewrites) {
        // Presence is tested against the whole text, not against the copy. A call found anywhere
        // in it passes, and ReplaceAll then rewrites whatever matches inside the copy.
        if (!Contains(text, rewrite.pattern))
            return false;
        ReplaceAll(copy, rewrite.pattern, rewrite.replacement);
    }
    // The inner edits run after every call rewrite, so they see the rewritten calls. A false from
    // them returns before `text` is touched.
    if (inner && !inner(copy))
        return false;
    // This is the only point where `text` changes. Every earlier false leaves it exactly as it
    // came in.
    return ReplaceBlock(text, name, copy);
}

// Block `name` of `text`, put back as its lines alone while `keep`, dropped otherwise. A block that
// starts LEXT gives `lextBypass`: its inner block lext bypass is kept while that is true.
bool KeepStartBlock(QString& text, const QString& name, bool keep,
                    std::optional<bool> lextBypass = std::nullopt)
{
    QString content;
    if (!FindBlock(text, name, &content))
        return false;
    // The bypass sub-block is settled only in a kept block. A dropped block goes away whole, so
    // its inner block does not matter.
    if (keep && lextBypass && !KeepOrDropBlock(content, QStringLiteral("lext bypass"), *lextBypass))
        return false;
    // An empty replacement removes the block. Otherwise its content goes back in place of the
    // whole block.
    return ReplaceBlock(text, name, keep ? content : QString());
}

// The library names of the pin of a clock output.
struct PinNames {
    // Argument of crm_periph_clock_enable, written before ", TRUE".
    QString portClock;
    // Value assigned to gpio_init_struct.gpio_pins.
    QString pins;
    // First argument of both gpio_init and gpio_pin_mux_config.
    QString port;
    // Second argument of gpio_pin_mux_config.
    QString source;
    // Third argument of gpio_pin_mux_config.
    QString mux;
};

// The rewrites of the pin set-up of a clock output, its multiplexer only when `withMux`.
QList<CallRewrite> PinRewrites(const PinNames& pin, bool withMux)
{
    // The port clock, pin assignment and gpio_init rewrites apply to every pin. Each must be
    // present in the text, or KeepFunctionBlock fails.
    QList<CallRewrite> rewrites = {
        // The port's clock only: the start of LEXT in the same function enables the power control's.
        Rewrite(QStringLiteral("crm_periph_clock_enable"), QStringLiteral("(CRM_GPIO\\w+,\\s*\\w+)"),
                pin.portClock + QStringLiteral(", TRUE")),
        {Pattern(QStringLiteral("gpio_init_struct.gpio_pins\\s*=\\s*\\w+;?")),
         QStringLiteral("gpio_init_struct.gpio_pins = ") + pin.pins + QLatin1Char(';')},
        Rewrite(QStringLiteral("gpio_init"), QStringLiteral("(\\w+,\\s*\\&\\w+)"),
                pin.port + QStringLiteral(", &gpio_init_struct")),
    };
    // Without the multiplexer, no rewrite is added for gpio_pin_mux_config and its presence is not
    // checked.
    if (withMux) {
        rewrites << Rewrite(QStringLiteral("gpio_pin_mux_config"), QStringLiteral("(\\w+,\\s*\\w+,\\s*\\w+)"),
                            pin.port + QStringLiteral(", ") + pin.source + QStringLiteral(", ") + pin.mux);
    }
    return rewrites;
}

// A call line in `main`: the call, its line feeds and the indentation of the next line.
QRegularExpression MainCallPattern(const QString& function)
{
    // The match takes in the line feeds and the next line's indentation, so a removal closes the
    // gap. For example, "  a();\n\n  b();" with a removed becomes "  b();", keeping the
    // indentation that stood before a.
    return Pattern(QRegularExpression::escape(function) + QStringLiteral("\\(\\s*\\);\\n+\\s*"));
}

// One "  function(CRM_XXXn, source);" line of the CAN or USART block: rewritten
// when its controller is on, removed otherwise; false when the line is missing.
bool RewriteSelectLine(QString& copy, const QString& function, const QString& controller, bool on,
                       const QString& source)
{
    // The controller follows the parenthesis and the comma follows it with no blank. For example,
    // "  crm_can_clock_select(CRM_CAN1,". A line indented with anything other than two spaces is
    // not matched.
    const QString head = QStringLiteral("  ") + function + QLatin1Char('(') + controller + QLatin1Char(',');
    // The group takes the old source with its leading blanks. The trailing line feed belongs to
    // the match, so a removed line leaves no empty line behind.
    const QRegularExpression line =
        Pattern(QRegularExpression::escape(head) + QStringLiteral("(\\s*\\w+)\\);\\n"));
    if (!Contains(copy, line))
        return false;
    // With the controller on and source S, the line becomes "  crm_can_clock_select(CRM_CAN1,
    // S);\n". With it off, the whole line, line feed included, is deleted.
    ReplaceAll(copy, line, on ? head + QLatin1Char(' ') + source + QStringLiteral(");\n") : QString());
    return true;
}
} // namespace

// Takes out of main the init call of each clock output or peripheral group that is turned off. It
// first requires that every call belonging to this series is present.
bool KV58ConfigCLK::GenerateCode_mainFunc(QString& fileStr)
{
    // `applies` says whether this series' template has the call at all, and `remove` whether the
    // call is deleted.
    struct Row {
        bool applies;
        const char* function;
        bool remove;
    };
    const KV58SeriesTraits& t = Traits();
    const bool twoOutputs = t.clockOutputs == KV58ClockOutputs::Two;
    // USART3 counts only on series with three USARTs. With fewer, its switch is ignored.
    const bool allUsartsOff =
        !Get_USART1_Switch() && !Get_USART2_Switch() && (t.usarts < 3 || !Get_USART3_Switch());
    // CAN2 and CAN3 count only on series with three CAN controllers. With fewer, only CAN1
    // decides.
    const bool allCansOff = !Get_CAN1_Switch() && (t.cans < 3 || (!Get_CAN2_Switch() && !Get_CAN3_Switch()));
    const Row rows[] = {
        {!twoOutputs, "mx_clkout_init", Get_CLKOUT_PinSelect() == CLKOUTPIN_NONE},
        {twoOutputs, "mx_clkout1_init", Get_CLKOUT1_PinSelect() == CLKOUT1PIN_NONE},
        {twoOutputs, "mx_clkout2_init", Get_CLKOUT2_PinSelect() == CLKOUT2PIN_NONE},
        {true, "mx_rtc_clock_init", !Get_ToRTC_Switch()},
        {t.adcSwitch, "mx_adc_clock_init", !Get_ToADC_Switch()},
        {t.usarts != 0, "mx_i2c_clock_init", !Get_I2C1_Switch()},
        {t.usarts != 0, "mx_usart_clock_init", allUsartsOff},
        {HasI2SF5(t), "mx_i2sf5_clock_init", !Get_I2SF5_Switch()},
        {t.cans != 0, "mx_can_clock_init", allCansOff},
    };
    // Rows that do not apply are neither checked nor edited.
    for (const Row& row : rows) {
        if (!row.applies)
            continue;
        const QRegularExpression call = MainCallPattern(QLatin1String(row.function));
        // A missing call fails the writer even when it would have been kept. Rows handled before
        // it stay removed in `fileStr`.
        if (!Contains(fileStr, call))
            return false;
        if (row.remove)
            ReplaceAll(fileStr, call, QString());
    }
    return true;
}

bool KV58ConfigCLK::GenerateCode_clockout(QString& fileStr)
{
    const QString name = QStringLiteral("clkout function");
    // With no pin chosen, the whole clkout function block is dropped and none of its calls are
    // checked.
    if (Get_CLKOUT_PinSelect() == CLKOUTPIN_NONE)
        return KeepOrDropBlock(fileStr, name, false);
    const PinNames pin = {
        GetOutPutString_CLKOUT_GPIO_clock_type_String(), GetOutPutString_CLKOUT_GPIO_PINS_Num_String(),
        GetOutPutString_CLKOUT_GPIO_type_String(), GetOutPutString_CLKOUT_gpio_pins_source_type_String(),
        GetOutPutString_CLKOUT_gpio_mux_sel_type_String()};
    // The pin multiplexer is rewritten only on series whose traits set clockOutPinMux.
    QList<CallRewrite> rewrites = PinRewrites(pin, Traits().clockOutPinMux);
    rewrites << Rewrite(QStringLiteral("crm_clock_out_set"), QStringLiteral("(\\w+)"),
                        GetOutPutString_CLKOUT_Define_String());
    // The two-stage divider takes precedence. A series with neither divider keeps the template's
    // crm_clkout_div_set as written.
    if (Traits().twoStageClockOutDivider) {
        rewrites << Rewrite(QStringLiteral("crm_clkout_div_set"), QStringLiteral("(\\w+,\\s*\\w+)"),
                            GetOutPutString_CLKOUT_DIV1_Define_String(m_CLKOUT_Div1) + QStringLiteral(", ") +
                                GetOutPutString_CLKOUT_DIV2_Define_String(m_CLKOUT_Div2));
    } else if (Traits().clockOutDivider) {
        rewrites << Rewrite(QStringLiteral("crm_clkout_div_set"), QStringLiteral("(\\w+)"),
                            GetOutPutString_CLKOUT_DIV_Define_String(m_CLKOUT_Div));
    }
    // The LICK and LEXT start blocks are kept only when they match the selected source. The LEXT
    // block also keeps its bypass sub-block while m_lext_Bypass is set.
    return KeepFunctionBlock(fileStr, name, rewrites, [this](QString& copy) {
        return KeepStartBlock(copy, QStringLiteral("clkout lick"), m_CLKOUT == CLKOUT_LICK) &&
               KeepStartBlock(copy, QStringLiteral("clkout lext"), m_CLKOUT == CLKOUT_LEXT, m_lext_Bypass);
    });
}

bool KV58ConfigCLK::GenerateCode_clockout1(QString& fileStr)
{
    const QString name = QStringLiteral("clkout1 function");
    if (Get_CLKOUT1_PinSelect() == CLKOUT1PIN_NONE)
        return KeepOrDropBlock(fileStr, name, false);
    const PinNames pin = {
        GetOutPutString_CLKOUT1_GPIO_clock_type_String(), GetOutPutString_CLKOUT1_GPIO_PINS_Num_String(),
        GetOutPutString_CLKOUT1_GPIO_type_String(), GetOutPutString_CLKOUT1_gpio_pins_source_type_String(),
        GetOutPutString_CLKOUT1_gpio_mux_sel_type_String()};
    // The clkout1 pins always get the multiplexer rewrite, and their divider call names output
    // index 1.
    QList<CallRewrite> rewrites = PinRewrites(pin, true);
    rewrites << Rewrite(QStringLiteral("crm_clock_out1_set"), QStringLiteral("(\\w+)"),
                        GetOutPutString_CLKOUT1_Define_String())
             << Rewrite(QStringLiteral("crm_clkout_div_set"), QStringLiteral("(\\w+,\\s*\\w+,\\s*\\w+)"),
                        GetOutPutString_CLKOUT_INDEX_Num_String(1) + QStringLiteral(", ") +
                            GetOutPutString_CLKOUT_DIV1_Define_String(m_CLKOUT1_Div1) + QStringLiteral(", ") +
                            GetOutPutString_CLKOUT_DIV2_Define_String(m_CLKOUT1_Div2));
    return KeepFunctionBlock(fileStr, name, rewrites, [this](QString& copy) {
        return KeepStartBlock(copy, QStringLiteral("clkout1 lext"), m_CLKOUT1 == CLKOUT1_LEXT, m_lext_Bypass);
    });
}

bool KV58ConfigCLK::GenerateCode_clockout2(QString& fileStr)
{
    const QString name = QStringLiteral("clkout2 function");
    if (Get_CLKOUT2_PinSelect() == CLKOUT2PIN_NONE)
        return KeepOrDropBlock(fileStr, name, false);
    // Clock output 2 has no pin set-up to rewrite: only its source and its three-argument divider
    // call change.
    const QList<CallRewrite> rewrites = {
        Rewrite(QStringLiteral("crm_clock_out2_set"), QStringLiteral("(\\w+)"),
                GetOutPutString_CLKOUT2_Define_String()),
        Rewrite(QStringLiteral("crm_clkout_div_set"), QStringLiteral("(\\w+,\\s*\\w+,\\s*\\w+)"),
                GetOutPutString_CLKOUT_INDEX_Num_String(2) + QStringLiteral(", ") +
                    GetOutPutString_CLKOUT_DIV1_Define_String(m_CLKOUT2_Div1) + QStringLiteral(", ") +
                    GetOutPutString_CLKOUT_DIV2_Define_String(m_CLKOUT2_Div2)),
    };
    return KeepFunctionBlock(fileStr, name, rewrites, [this](QString& copy) {
        return KeepStartBlock(copy, QStringLiteral("clkout2 lick"), m_CLKOUT2 == CLKOUT2_LICK) &&
               KeepStartBlock(copy, QStringLiteral("clkout2 lext"), m_CLKOUT2 == CLKOUT2_LEXT, m_lext_Bypass);
    });
}

bool KV58ConfigCLK::GenerateCode_rtc(QString& fileStr)
{
    // The block's presence is required whether or not the RTC clock is on.
    if (!KeepOrDropBlock(fileStr, QStringLiteral("rtc function"), Get_ToRTC_Switch()))
        return false;
    // The source sub-blocks are settled only inside a kept block. Each of the three keeps its code
    // only when it matches RTCSEL.
    if (Get_ToRTC_Switch()) {
        GenerateCode_rtc_lick(fileStr);
        GenerateCode_rtc_lext(fileStr);
        GenerateCode_rtc_hext(fileStr);
    }
    return true;
}

bool KV58ConfigCLK::GenerateCode_rtc_lick(QString& fileStr)
{
    return KeepStartBlock(fileStr, QStringLiteral("rtc lick"), Get_RTCSEL() == RTCSEL_LICK);
}

bool KV58ConfigCLK::GenerateCode_rtc_lext(QString& fileStr)
{
    // The LEXT block carries the bypass value, so its "lext bypass" sub-block follows that
    // setting.
    return KeepStartBlock(fileStr, QStringLiteral("rtc lext"), Get_RTCSEL() == RTCSEL_LEXT,
                          Get_Lext_Bypass_Value());
}

bool KV58ConfigCLK::GenerateCode_rtc_hext(QString& fileStr)
{
    const QString name = QStringLiteral("rtc hext");
    QString copy;
    // The block is fetched before the source test, so a template without it fails even when HEXT
    // is not selected.
    if (!FindBlock(fileStr, name, &copy))
        return false;
    if (Get_RTCSEL() != RTCSEL_HEXT)
        return ReplaceBlock(fileStr, name, QString());
    // The "hext bypass" sub-block is kept only while the HEXT bypass setting is on.
    if (!KeepOrDropBlock(copy, QStringLiteral("hext bypass"), Get_Hext_Bypass_Value()))
        return false;
    // Only on series whose rtcCrystalDivider trait is zero does crm_ertc_clock_select receive the
    // ERTC divider name. On other series, the template's argument stays.
    if (Traits().rtcCrystalDivider == 0)
        RewriteCall(copy, QStringLiteral("crm_ertc_clock_select"), QStringLiteral("(\\w+)"),
                    GetOutPutString_ERTCDIV_Define_String());
    return ReplaceBlock(fileStr, name, copy);
}

bool KV58ConfigCLK::GenerateCode_adc(QString& fileStr)
{
    const QString name = QStringLiteral("adc function");
    if (!Get_ToADC_Switch())
        return KeepOrDropBlock(fileStr, name, false);
    // Series with an ADC source selector rewrite the source call. All others rewrite the divider
    // call, and the other call is not checked.
    if (Traits().adcSourceSelector) {
        return KeepFunctionBlock(fileStr, name,
                                 {Rewrite(QStringLiteral("crm_adc_clock_select"), QStringLiteral("(\\w+)"),
                                          GetOutPutString_ADCClockSource_Define_String())});
    }
    return KeepFunctionBlock(fileStr, name,
                             {Rewrite(QStringLiteral("crm_adc_clock_div_set"), QStringLiteral("(\\w+)"),
                                      GetOutPutString_ADCDIV_Define_String())});
}

bool KV58ConfigCLK::GenerateCode_i2c(QString& fileStr)
{
    const QString name = QStringLiteral("i2c function");
    QString content;
    if (!FindBlock(fileStr, name, &content))
        return false;
    // The block is looked up first, so a missing block fails even when I2C1 is off.
    if (!Get_I2C1_Switch())
        return ReplaceBlock(fileStr, name, QString());
    QString copy = content + QLatin1Char('\n');
    // The library name follows the comma without a blank, as it always has.
    if (!RewriteCall(copy, QStringLiteral("crm_i2c_clock_select"), QStringLiteral("CRM_I2C1,(\\s*\\w+)"),
                     QStringLiteral("CRM_I2C1,") + GetOutPutString_I2CClockSource_Define_String()))
        return false;
    return ReplaceBlock(fileStr, name, copy);
}

bool KV58ConfigCLK::GenerateCode_i2sf5(QString& fileStr)
{
    const QString name = QStringLiteral("i2sf5 function");
    QString content;
    if (!FindBlock(fileStr, name, &content))
        return false;
    if (!Get_I2SF5_Switch())
        return ReplaceBlock(fileStr, name, QString());
    QString copy = content + QLatin1Char('\n');
    // The group includes the leading blanks, so the new name directly follows the parenthesis.
    if (!RewriteCall(copy, QStringLiteral("crm_i2sf5_clock_select"), QStringLiteral("(\\s*\\w+)"),
                     GetOutPutString_i2sf5ClockSource_Define_String()))
        return false;
    return ReplaceBlock(fileStr, name, copy);
}

bool KV58ConfigCLK::GenerateCode_can(QString& fileStr)
{
    const QString name = QStringLiteral("can function");
    QString content;
    if (!FindBlock(fileStr, name, &content))
        return false;
    // All three CAN switches are read here, whatever the series' CAN count.
    if (!Get_CAN1_Switch() && !Get_CAN2_Switch() && !Get_CAN3_Switch())
        return ReplaceBlock(fileStr, name, QString());
    QString copy = content + QLatin1Char('\n');
    const QString function = QStringLiteral("crm_can_clock_select");
    if (!RewriteSelectLine(copy, function, QStringLiteral("CRM_CAN1"), Get_CAN1_Switch(),
                           GetOutPutString_CANClockSource_Define_String(m_can1_Clock_Source)))
        return false;
    // The CAN2 and CAN3 lines are required and rewritten only on three-CAN series. Elsewhere they
    // stay as in the template.
    if (Traits().cans == 3 &&
        (!RewriteSelectLine(copy, function, QStringLiteral("CRM_CAN2"), Get_CAN2_Switch(),
                            GetOutPutString_CANClockSource_Define_String(m_can2_Clock_Source)) ||
         !RewriteSelectLine(copy, function, QStringLiteral("CRM_CAN3"), Get_CAN3_Switch(),
                            GetOutPutString_CANClockSource_Define_String(m_can3_Clock_Source))))
        return false;
    return ReplaceBlock(fileStr, name, copy);
}

bool KV58ConfigCLK::GenerateCode_usart(QString& fileStr)
{
    const QString name = QStringLiteral("usart function");
    QString content;
    if (!FindBlock(fileStr, name, &content))
        return false;
    QString copy = content + QLatin1Char('\n');
    // The LEXT start inside the copy is settled first, kept while the LEXT paths feed a USART
    // consumer. The all-off test below then discards the copy.
    GenerateCode_usart_lext(copy);
    if (!Get_USART1_Switch() && !Get_USART2_Switch() && !Get_USART3_Switch())
        return ReplaceBlock(fileStr, name, QString());
    const QString function = QStringLiteral("crm_usart_clock_select");
    if (!RewriteSelectLine(copy, function, QStringLiteral("CRM_USART1"), Get_USART1_Switch(),
                           GetOutPutString_Usart1ClockSource_Define_String()) ||
        !RewriteSelectLine(copy, function, QStringLiteral("CRM_USART2"), Get_USART2_Switch(),
                           GetOutPutString_Usart2ClockSource_Define_String()))
        return false;
    // The USART3 line is required and rewritten only on three-USART series.
    if (Traits().usarts == 3 &&
        !RewriteSelectLine(copy, function, QStringLiteral("CRM_USART3"), Get_USART3_Switch(),
                           GetOutPutString_Usart3ClockSource_Define_String()))
        return false;
    return ReplaceBlock(fileStr, name, copy);
}

bool KV58ConfigCLK::GenerateCode_usart_lext(QString& fileStr)
{
    // Lext() returns a consumer bit set; the LEXT start is kept only while the USART bit is among
    // them.
    return KeepStartBlock(fileStr, QStringLiteral("usart lext"), (Paths().Lext() & CONSUMER_USART) != 0,
                          Get_Lext_Bypass_Value());
}

// The crystal frequency in Hz, rounded to the nearest Hz. A value that
// uint32_t cannot hold (only a crystal that is not in use can be that far off)
// leaves the template's definition as it stands.
bool KV58ConfigCLK::GenerateCode_hextdefine(QString& fileStr)
{
    // The template must hold the series' crystal frequency literally. For example, a
    // templateCrystalHz of 8000000 matches "#define HEXT_VALUE ((uint32_t)8000000)".
    const QString templateValue = QString::number(Traits().templateCrystalHz);
    const QRegularExpression definition =
        Pattern(QStringLiteral("(#define\\s*HEXT_VALUE\\s*)(\\(\\(uint32_t\\)%1\\))").arg(templateValue));
    // Group 1 keeps "#define HEXT_VALUE" with the template's own spacing. Only the parenthesised
    // value is written anew.
    const QRegularExpressionMatch match = definition.match(fileStr);
    // A template whose definition holds another value fails the writer, even though the crystal
    // would fit.
    if (!match.hasMatch())
        return false;
    qCDebug(lcKV58Codegen).noquote() << match.captured(0) << '\n' << match.captured(1);
    const double mhz = Get_Hext_Input_Value();
    // About 4294.967295 MHz, the largest frequency whose Hz count fits in quint32.
    const double maxMHz = std::numeric_limits<quint32>::max() / 1000000.0;
    // Written as a negation so that NaN also takes the keep branch: every comparison with NaN is
    // false.
    if (!(mhz >= 0.0 && mhz <= maxMHz)) {
        qCDebug(lcKV58Codegen) << "crystal frequency" << mhz << "MHz does not fit HEXT_VALUE; kept as"
                               << templateValue;
        return true;
    }
    // For example, 12 MHz gives "((uint32_t)12000000)".
    const QString value = QStringLiteral("((uint32_t)%1)").arg(FrequencyInHz(mhz));
    ReplaceAll(fileStr, definition, match.captured(1) + value);
    return true;
}
