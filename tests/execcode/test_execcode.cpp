// The generated code configures the clocks the page shows. For every series,
// designs a user makes on the page (opened through the workspace): the new
// design; every source of every clock selector, clock output, the RTC and the
// USB clock chosen on its own, with the system clock from HICK so that nothing
// else starts what that source needs (and, where the page greys the source
// until then, with what it needs switched on); every pin of each clock output;
// and seeded random edits. Each design is
// generated as the code preview does, compiled with a host-side stand-in of the
// firmware library and run up to the endless loop of its main program. The
// clock each consumer then receives must be what the page's box shows (within
// its three decimals) and what the model says (to the Hz), every source the
// code selects must have been started, a multiplier PLL must have the output
// range of its clock, and each clock output must leave on the pin the page
// shows, set to the function that takes it there.
#include "ExecutedClocks.h"
#include "KV58PLLConfig.h"
#include "KV58Series.h"
#include "KV58SeriesTraits.h"
#include "PageScript.h"
#include "StandinProgram.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <optional>

Q_DECLARE_METATYPE(KV58MCUSERIALS)

namespace
{
const int kRandomDesigns = 16;
const int kLongestEdits = 14;
// The clocks every design uses: compared with the model also while their box is greyed.
const QStringList kAlwaysInUse = {"system clock", "AHB", "APB1", "APB1 timers", "APB2", "APB2 timers"};
// A frequency compared with the model: equal to the Hz.
const double kModelToleranceHz = 0.5;
// A page shows three decimals of its unit.
const double kShownTolerance = 0.0005 + 1e-9;
// A multiplier PLL above 72 MHz takes the upper output range; frequencies compare
// within 1 Hz, so that one of 72 MHz takes the lower range.
const double kPllRangeLimitHz = 72e6;
const double kCompareToleranceHz = 1.0;

const QStringList kCrystals = {"4",      "8",   "12",    "16",     "20",    "25",
                               "8.0005", "6.5", "10.25", "24.999", "12.288"};
const QStringList kWantedClocks = {"4",   "8",   "16",  "24",  "36",  "48",  "64",
                                   "72",  "96",  "100", "108", "120", "144", "150",
                                   "168", "180", "192", "200", "216", "240", "288"};
const QStringList kMs = {"1", "2", "3", "4", "6"};
const QStringList kNs = {"72", "96", "100", "120", "144", "192", "250"};

// Where a page shows the clock of a consumer: its box (a line edit beside the
// label of its unit, or a label whose text carries the unit), the first of
// `boxes` the page has, and the unit of a box without a unit label.
struct ShownBox {
    struct Box {
        const char* name;
        const char* unitLabel;
    };
    QVector<Box> boxes;
    const char* unit;
};

const QMap<QString, ShownBox>& ShownBoxes()
{
    static const QMap<QString, ShownBox> boxes = {
        {"system clock", {{{"m_sclk_lineEdit", nullptr}}, "MHz"}},
        {"AHB", {{{"m_todma_lineEdit", nullptr}}, "MHz"}},
        {"APB1", {{{"m_toapb1peripheral_lineEdit", nullptr}}, "MHz"}},
        {"APB1 timers", {{{"m_toapb1tmr_lineEdit", nullptr}}, "MHz"}},
        {"APB2", {{{"m_toapb2peripheral_lineEdit", nullptr}}, "MHz"}},
        {"APB2 timers", {{{"m_toapb2tmr_lineEdit", nullptr}}, "MHz"}},
        {"APB3", {{{"m_toapb3peripheral_lineEdit", nullptr}}, "MHz"}},
        {"PLL", {{{"m_pllclk_Label", nullptr}}, nullptr}},
        {"USB", {{{"m_usbclock_Label", nullptr}}, nullptr}},
        {"ADC", {{{"m_toadc_lineEdit", nullptr}}, "MHz"}},
        {"clock output", {{{"m_clockout_Value_QLabel", nullptr}}, nullptr}},
        {"clock output 1", {{{"m_clockout1_Value_QLabel", nullptr}}, nullptr}},
        {"clock output 2", {{{"m_clockout2_Value_QLabel", nullptr}}, nullptr}},
        {"RTC", {{{"m_tortc_lineEdit", nullptr}}, "kHz"}},
        {"USART1", {{{"m_tousart1_lineEdit", "m_tousart1_Label"}}, "MHz"}},
        {"USART2", {{{"m_tousart2_lineEdit", "m_tousart2_Label"}}, "MHz"}},
        {"USART3", {{{"m_tousart3_lineEdit", "m_tousart3_Label"}}, "MHz"}},
        {"I2C1", {{{"m_toi2c1_lineEdit", "m_toi2c1_Label"}}, "MHz"}},
        {"I2SF5", {{{"m_toi2sf5_lineEdit", "m_toi2sf5_Label"}}, "MHz"}},
        // The designs with one CAN name it without a number.
        {"CAN1", {{{"m_tocan1_lineEdit", "m_tocan1_Label"}, {"m_tocan_lineEdit", "m_tocan_Label"}}, "MHz"}},
        {"CAN2", {{{"m_tocan2_lineEdit", "m_tocan2_Label"}}, "MHz"}},
        {"CAN3", {{{"m_tocan3_lineEdit", "m_tocan3_Label"}}, "MHz"}},
    };
    return boxes;
}

// The frequency a box shows: the number in its text and its unit.
struct Shown {
    QString text;
    double value = 0.0;
    double unitHz = 1e6;
};

double UnitHz(const QString& unit)
{
    return unit.contains("kHz") ? 1e3 : 1e6;
}

// The frequency `widget` shows: a line edit's number in the unit of `unitLabel`
// (`unit` without one), or the number and unit of a label's text.
std::optional<Shown> ShownIn(QWidget* widget, QLabel* unitLabel, const char* unit)
{
    Shown shown;
    bool number = false;
    if (auto* entry = qobject_cast<QLineEdit*>(widget)) {
        // A unit label reads "(MHz)", "(kHz)", or nothing beside a text that is no frequency.
        const QString unitText = unitLabel ? unitLabel->text().remove('(').remove(')') : QString(unit);
        shown.text = entry->text() + " " + unitText;
        shown.value = entry->text().toDouble(&number);
        shown.unitHz = UnitHz(unitText);
        return number && !unitText.isEmpty() ? std::optional<Shown>(shown) : std::nullopt;
    }
    shown.text = qobject_cast<QLabel*>(widget)->text();
    static const QRegularExpression frequency("([0-9]+\\.[0-9]+)\\s*(MHz|kHz)");
    const QRegularExpressionMatch match = frequency.match(shown.text);
    if (!match.hasMatch())
        return std::nullopt;
    shown.value = match.captured(1).toDouble();
    shown.unitHz = UnitHz(match.captured(2));
    return shown;
}

// What the page shows of `consumer`; nothing when it has no such box, or the
// box is greyed, hidden or empty, or shows no frequency.
std::optional<Shown> ShownClock(ClockTreePage* page, const QString& consumer)
{
    const ShownBox& shownBox = ShownBoxes()[consumer];
    for (const ShownBox::Box& box : shownBox.boxes) {
        if (QWidget* widget = page->findChild<QWidget*>(box.name)) {
            QLabel* unitLabel = box.unitLabel ? page->findChild<QLabel*>(box.unitLabel) : nullptr;
            return PageScript::ShownOnPage(widget, page) && widget->isEnabled()
                       ? ShownIn(widget, unitLabel, shownBox.unit)
                       : std::nullopt;
        }
    }
    return std::nullopt;
}

// What the model says of `consumer` (MHz); nothing where it gives no value for it.
std::optional<double> ModelClock(const KV58ConfigCLK& model, const QString& consumer)
{
    const QMap<QString, std::function<double()>> values = {
        {"system clock", [&] { return model.Get_SYSCLKValue(); }},
        {"AHB", [&] { return model.Get_AHBCLKValue(); }},
        {"APB1", [&] { return model.Get_APB1CLKValue(); }},
        {"APB1 timers", [&] { return model.Get_APB1TMRCLK_Value(); }},
        {"APB2", [&] { return model.Get_APB2CLKValue(); }},
        {"APB2 timers", [&] { return model.Get_APB2TMRCLK_Value(); }},
        {"APB3", [&] { return model.Get_APB3CLKValue(); }},
        {"PLL", [&] { return model.Get_PLLCLKValue(); }},
        {"USB", [&] { return model.Get_USBCLKValue(); }},
    };
    if (values.contains(consumer))
        return values.value(consumer)();
    if (consumer == "ADC" && model.Get_ToADC_Switch())
        return model.Get_ADCCLK_Value();
    return std::nullopt;
}

// A clock output: the pin box the page shows its pin in, and the name of the output in the code.
struct ClockOutput {
    const char* consumer;
    const char* pinBox;
    const char* code;
};
const ClockOutput kClockOutputs[] = {
    {"clock output", "m_clockoutpin_ComboBox", "clkout"},
    {"clock output 1", "m_clockout1pin_ComboBox", "clkout1"},
    {"clock output 2", "m_clockout2pin_ComboBox", "clkout2"},
};

// A design made on the page: what was done, and what the page and the model
// then showed of each consumer and the pin of each clock output.
struct Design {
    QString name;
    QString edits;
    QMap<QString, Shown> shown;
    QMap<QString, double> model;
    QMap<QString, QString> pins;
};

// Where the pin the code sets up for `output` differs from the pin `shown` on the page
// ("none": no pin); with its multiplexed function when the code sets one or the device needs one.
QStringList PinDifferences(const ExecutedClocks& clocks, const ClockOutput& output, const QString& shown,
                           const ChipState& state)
{
    const QString key = output.code;
    const QString pin = state.Text(key + ".pin");
    const QString expected = shown == "none" ? "-" : shown;
    if (pin != expected)
        return {QString("the page shows pin %1, the code sets up %2").arg(shown, pin)};
    const bool muxSet = state.Text(key + ".muxpin") != "-";
    if (!muxSet && output.code == QLatin1String("clkout") && clocks.NeedsPinMux() && expected != "-")
        return {QString("the code never sets %1 to its multiplexed function").arg(shown)};
    if (!muxSet)
        return {};
    if (state.Text(key + ".muxpin") != pin)
        return {QString("the code sets up %1 but multiplexes %2").arg(pin, state.Text(key + ".muxpin"))};
    if (state.Number(key + ".mux") != clocks.PinMux(pin))
        return {QString("the code sets %1 to multiplexed function %2, expected %3")
                    .arg(pin, state.Text(key + ".mux"))
                    .arg(clocks.PinMux(pin))};
    return {};
}

// Edits with valid values a user can make: combo boxes and radio buttons shown
// and enabled, and typing with Enter; the wanted system clocks up to the series' maximum.
PageScript::RandomEdits ValidEdits(KV58MCUSERIALS series)
{
    QStringList wanted;
    for (const QString& clock : kWantedClocks) {
        if (clock.toDouble() <= KV58Traits(series).sysclkMax)
            wanted << clock;
    }
    PageScript::RandomEdits edits;
    edits.kinds = 100;
    edits.comboBelow = 40;
    edits.radioBelow = 80;
    edits.typing = {{&PageWidgets::hext, 80, 87, kCrystals},
                    {&PageWidgets::pllMs, 80, 91, kMs},
                    {&PageWidgets::pllNs, 80, 95, kNs},
                    {&PageWidgets::sclk, 80, 100, wanted}};
    return edits;
}

// One source of a consumer chosen on its own: the steps that switch the
// consumer on and choose the source, with the system clock from HICK so that
// nothing else starts the crystal or the PLL; and the steps that switch on
// what the source needs, taken when the page greys its radio without them.
struct SourceChoice {
    QString name;
    QString steps;
    QString radio;
    QString prerequisite;
};

// What a source needs switched on before the page offers it.
const QMap<QString, QString>& Prerequisites()
{
    static const QMap<QString, QString> steps = {
        {"usb", "m_tousbswitch_ComboBox:0"},
        {"usbfs", "m_tousbswitch_ComboBox:0"},
        {"adcclk", "m_toadcswitch_ComboBox:1"},
    };
    return steps;
}

QString ChoiceSteps(const QString& switchName, int onIndex, const QString& radio)
{
    return QString("click m_sclkselect_hick_RadioButton; %1:%2; click %3")
        .arg(switchName)
        .arg(onIndex)
        .arg(radio);
}

// The source a clock output's pins are tried with: the system clock, or the
// first source of an output without it.
QString PinSource(ClockTreePage* page, const QString& output)
{
    const QRegularExpression sourceRadio("^" + output + "_(?!noclk_)\\w+_RadioButton$");
    QString first;
    for (const QRadioButton* radio : page->findChildren<QRadioButton*>(sourceRadio)) {
        if (radio->objectName() == output + "_sclk_RadioButton")
            return radio->objectName();
        if (first.isEmpty())
            first = radio->objectName();
    }
    return first;
}

// Every pin of every clock output but the first (which the sources take), each with one source.
QVector<SourceChoice> EveryOtherClockOutPin(ClockTreePage* page)
{
    QVector<SourceChoice> choices;
    for (const ClockOutput& output : kClockOutputs) {
        const QComboBox* pins = page->findChild<QComboBox*>(output.pinBox);
        if (!pins)
            continue;
        const QString name = QString(output.pinBox).section("pin_", 0, 0);
        const QString radio = PinSource(page, name);
        const QString source = radio.mid(name.size() + 1).section('_', 0, 0);
        for (int index = 2; index < pins->count(); ++index) {
            choices.append({name.mid(2) + " on " + pins->itemText(index) + " from " + source,
                            ChoiceSteps(output.pinBox, index, radio), radio, QString()});
        }
    }
    return choices;
}

// Every source of every clock selector, clock output, the RTC and the USB
// clock of the page, found by the names of their radio buttons and switches;
// then every other pin of each clock output.
QVector<SourceChoice> EverySourceChoice(ClockTreePage* page)
{
    // A source's radio names the consumer (the first part) and the source (the
    // second); the consumer's switch is named after the first part.
    struct Kind {
        QRegularExpression radio;
        const char* switchName;
        int onIndex;
    };
    static const QVector<Kind> kinds = {
        {QRegularExpression("^m_(\\w+?)clocksel_(\\w+)_RadioButton$"), "m_%1switch_ComboBox", 1},
        {QRegularExpression("^m_(clockout\\d?)_(\\w+)_RadioButton$"), "m_%1pin_ComboBox", 1},
        {QRegularExpression("^m_(rtc)sel_(\\w+)_RadioButton$"), "m_to%1_ComboBox", 1},
        {QRegularExpression("^m_to(usb)_(\\w+)_RadioButton$"), "m_to%1switch_ComboBox", 0},
    };
    QStringList radios;
    for (const QRadioButton* radio : page->findChildren<QRadioButton*>())
        radios << radio->objectName();
    radios.sort();
    QVector<SourceChoice> choices;
    for (const QString& radio : radios) {
        for (const Kind& kind : kinds) {
            const QRegularExpressionMatch match = kind.radio.match(radio);
            const QString switchName = QString(kind.switchName).arg(match.captured(1));
            if (!match.hasMatch() || match.captured(2) == "noclk" || !page->findChild<QComboBox*>(switchName))
                continue;
            choices.append({match.captured(1) + " from " + match.captured(2),
                            ChoiceSteps(switchName, kind.onIndex, radio), radio,
                            Prerequisites().value(match.captured(2))});
        }
    }
    return choices + EveryOtherClockOutPin(page);
}

QString Hz(double hz)
{
    return QString::number(hz, 'f', std::fabs(hz - std::round(hz)) < 1e-6 ? 0 : 3) + " Hz";
}

// Where the output range the code gives a multiplier PLL differs from the PLL clock it configures.
QStringList PllRangeDifferences(const ExecutedClocks& clocks, const ChipState& state)
{
    const QString range = state.Text("pll.range");
    const CodeClock pll = clocks.Of("PLL");
    // The form without a range, or a PLL that never ran (a difference of its own).
    if (range == "-" || !pll.unstarted.isEmpty())
        return {};
    const QString expected = pll.hz > kPllRangeLimitHz + kCompareToleranceHz ? "gt72" : "le72";
    if (range == expected)
        return {};
    return {QString("the PLL gives %1, the code sets its output range %2 (expected %3)")
                .arg(Hz(pll.hz), range, expected)};
}
} // namespace

class TestExecutedCode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void codeConfiguresWhatThePageShows_data();
    void codeConfiguresWhatThePageShows();

private:
    // The edits of a design on the page: their description, or nothing when they do not apply to the page.
    using Edits = std::function<std::optional<QString>(const PageWidgets&)>;
    // The design `edits` make on the workspace's page from the series
    // defaults, its code generated as the code preview does and its files put
    // side by side into `folder`; nothing when the edits do not apply or the
    // code preview refused the design (a limit).
    std::optional<Design> MakeDesign(KV58PLLConfig& workspace, YesDialogs& dialogs, const QString& name,
                                     const Edits& edits, const QString& folder);
    QStringList Differences(KV58MCUSERIALS series, const Design& design, const ChipState& state) const;

    QTemporaryDir m_dir;
    int m_refused = 0;
};

void TestExecutedCode::initTestCase()
{
    PageScript::InitPageTests();
    RegisterClockTreePages();
    QVERIFY(m_dir.isValid());
    QVERIFY2(!QStandardPaths::findExecutable("cc").isEmpty(), "a C compiler (cc) is needed to run the code");
}

// Every series; with KV58_EXECCODE_SHARD=i/n only every n-th of them, starting at the i-th.
void TestExecutedCode::codeConfiguresWhatThePageShows_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    const QStringList shard = qEnvironmentVariable("KV58_EXECCODE_SHARD", "0/1").split('/');
    const int step = qMax(1, shard.value(1).toInt());
    const QList<KV58MCUSERIALS>& series = AllKV58Series();
    for (int i = shard.value(0).toInt(); i < series.size(); i += step)
        QTest::newRow(qPrintable(KV58SeriesName(series.at(i)))) << series.at(i);
}

std::optional<Design> TestExecutedCode::MakeDesign(KV58PLLConfig& workspace, YesDialogs& dialogs,
                                                   const QString& name, const Edits& edits,
                                                   const QString& folder)
{
    ClockTreePage* page = workspace.findChild<ClockTreePage*>();
    const std::optional<QString> done = edits(FindWidgets(page));
    if (!done)
        return std::nullopt;
    dialogs.appDir = folder + "/app";
    QDir().mkpath(dialogs.appDir);
    if (!workspace.GenerateCode(MODE_CODE_VIEW)) {
        ++m_refused;
        return std::nullopt;
    }
    for (const QString& sub : {QString("/Code_Sample/src/"), QString("/Code_Sample/inc/")}) {
        for (const QString& file : QDir(dialogs.appDir + sub).entryList(QDir::Files))
            QFile::copy(dialogs.appDir + sub + file, folder + "/" + file);
    }
    Design design;
    design.name = name;
    design.edits = *done;
    for (const QString& consumer : ExecutedClocks::Consumers()) {
        if (const std::optional<Shown> shown = ShownClock(page, consumer))
            design.shown.insert(consumer, *shown);
        if (const std::optional<double> value = ModelClock(page->ClockModel(), consumer))
            design.model.insert(consumer, *value);
    }
    for (const ClockOutput& output : kClockOutputs) {
        if (const QComboBox* pin = page->findChild<QComboBox*>(output.pinBox))
            design.pins.insert(output.consumer, pin->currentText());
    }
    return design;
}

QStringList TestExecutedCode::Differences(KV58MCUSERIALS series, const Design& design,
                                          const ChipState& state) const
{
    const ExecutedClocks clocks(series, state);
    const QString where = KV58SeriesName(series) + " design " + design.name + ": ";
    QStringList differences;
    if (!clocks.Stuck().isEmpty())
        differences << where + "the code waits for ever: while(" + clocks.Stuck() + ")";
    for (const QString& key : clocks.UnknownValues())
        differences << where + "the code selects a library value for " + key +
                           " that the stand-in of the library knows no meaning of";
    for (const QString& consumer : ExecutedClocks::Consumers()) {
        const CodeClock code = clocks.Of(consumer);
        const QString what = where + consumer + ": ";
        if (code.configured && !code.unstarted.isEmpty())
            differences << what + "the code selects " + code.unstarted + " but never starts it";
        const bool shown = design.shown.contains(consumer);
        if (!shown && !kAlwaysInUse.contains(consumer))
            continue;
        if (!code.configured) {
            differences << what + "the page shows " + design.shown[consumer].text +
                               ", the code never configures it";
            continue;
        }
        if (!code.known)
            continue;
        if (shown && std::fabs(code.hz / design.shown[consumer].unitHz - design.shown[consumer].value) >
                         kShownTolerance)
            differences << what + QString("expected %1 (the page shows %2), the code gives %3")
                                      .arg(Hz(design.shown[consumer].value * design.shown[consumer].unitHz),
                                           design.shown[consumer].text, Hz(code.hz));
        if (design.model.contains(consumer) &&
            std::fabs(code.hz - design.model[consumer] * 1e6) > kModelToleranceHz)
            differences << what + QString("expected %1 (the model's value), the code gives %2")
                                      .arg(Hz(design.model[consumer] * 1e6), Hz(code.hz));
    }
    for (const QString& difference : PllRangeDifferences(clocks, state))
        differences << where + "PLL: " + difference;
    for (const ClockOutput& output : kClockOutputs) {
        if (!design.pins.contains(output.consumer))
            continue;
        for (const QString& difference : PinDifferences(clocks, output, design.pins[output.consumer], state))
            differences << where + output.consumer + ": " + difference;
    }
    return differences;
}

void TestExecutedCode::codeConfiguresWhatThePageShows()
{
    QFETCH(KV58MCUSERIALS, series);
    const QString name = KV58SeriesName(series);
    const QString folder = m_dir.filePath(name);
    StandinProgram program(folder, KV58Traits(series).templatePrefix);
    QVector<Design> designs;
    QStringList failures;
    m_refused = 0;
    YesDialogs dialogs;
    KV58PLLConfig workspace;
    workspace.newConfig(series);
    const auto make = [&](const QString& designName, const Edits& edits) {
        const QString designFolder = folder + QString("/d%1").arg(designs.size());
        // Every design but the first starts from "Config Reset", which gives the series defaults.
        if (!designs.isEmpty())
            workspace.ConfigReset();
        const std::optional<Design> design = MakeDesign(workspace, dialogs, designName, edits, designFolder);
        QString error;
        if (design && !program.AddDesign(designFolder, error))
            failures << name + " design " + designName + ": " + error;
        else if (design)
            designs << *design;
    };

    make("new design", [](const PageWidgets&) { return QString(); });
    for (const SourceChoice& choice : EverySourceChoice(workspace.findChild<ClockTreePage*>())) {
        make("'" + choice.name + "'", [&choice](const PageWidgets& w) -> std::optional<QString> {
            PageScript::Run(w, choice.steps);
            QRadioButton* radio = w.page->findChild<QRadioButton*>(choice.radio);
            if (radio->isChecked())
                return choice.steps;
            // A source the page greys until what it needs is on; one it does not offer at all makes no
            // design.
            if (choice.prerequisite.isEmpty())
                return std::nullopt;
            const QString steps = choice.prerequisite + "; click " + choice.radio;
            PageScript::Run(w, steps);
            return radio->isChecked() ? std::optional<QString>(choice.steps + "; " + steps) : std::nullopt;
        });
    }
    const PageScript::RandomEdits validEdits = ValidEdits(series);
    for (int i = 0; i < kRandomDesigns; ++i) {
        const quint32 seed = quint32(series) * 1000u + quint32(i);
        make(QString("seed %1").arg(seed), [seed, &validEdits](const PageWidgets& w) {
            QRandomGenerator random(seed);
            QStringList edits;
            const int length = random.bounded(1, kLongestEdits + 1);
            for (int e = 0; e < length; ++e)
                edits << PageScript::RandomEdit(w, random, validEdits);
            return edits.join("; ");
        });
    }
    QVERIFY2(m_refused <= kRandomDesigns / 2, qPrintable(QString("%1 designs refused").arg(m_refused)));

    QString error;
    QVERIFY2(program.Run(error), qPrintable(name + ": " + error));
    for (int i = 0; i < designs.size(); ++i) {
        const QStringList differences = Differences(series, designs.at(i), program.State(i));
        if (differences.isEmpty())
            continue;
        const QString design = name + " design " + designs.at(i).name;
        if (!designs.at(i).edits.isEmpty())
            failures << design + " made by: " + designs.at(i).edits;
        failures += differences;
        failures << design + " called: " + program.State(i).calls.join("; ");
    }
    for (const QString& failure : failures)
        qWarning().noquote() << failure;
    QVERIFY2(failures.isEmpty(), qPrintable(QString("%1 lines above").arg(failures.size())));
}

QTEST_MAIN(TestExecutedCode)
#include "test_execcode.moc"
