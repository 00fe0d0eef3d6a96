// Page benchmarks, offscreen, for every page the registry knows. A new design
// constructs the page and resets it once more, as the workspace does. An edit
// lasts from the widget's signal until the drawing view has repainted the
// results; each page runs the edits it has: another AHB divider, a wanted
// system clock, another system-clock source, the USB clock switched, a crystal,
// the other PLL mode, the clock output switched on a pin, a peripheral's clock
// switched, the PLL's NS, the CAN clock switched and its source.
#include "ClockTreePage.h"
#include "ClockTreePages.h"
#include "CustomQControl.h"
#include "Dialogs.h"
#include "GuiBench.h"
#include "KV58PageRegistry.h"
#include "KV58Series.h"
#include "kv58resources.h"
#include "pingraphicsview.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace
{
QWidget* DrawingViewport(QWidget* page)
{
    return page->findChild<PinGraphicsView*>()->viewport();
}

void NewDesign(benchmark::State& state, KV58MCUSERIALS series)
{
    for (auto _ : state) {
        std::unique_ptr<KV58PageHandle> page = KV58PageRegistry::Create(series, nullptr);
        page->InitAllControl();
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}

void FirstPaint(benchmark::State& state, KV58MCUSERIALS series)
{
    for (auto _ : state) {
        std::unique_ptr<KV58PageHandle> page = KV58PageRegistry::Create(series, nullptr);
        page->InitAllControl();
        GuiBench::PaintCounter counter;
        DrawingViewport(page->Page())->installEventFilter(&counter);
        page->Page()->resize(1408, 830);
        page->Page()->show();
        if (!GuiBench::ProcessUntilPainted(counter))
            state.SkipWithError("the page was not painted");
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}

// One edit, made alternately in its two directions (`forth` true, then false).
using Edit = std::function<void(QWidget* page, bool forth)>;

void TypeAndEnter(QLineEdit* entry, const QString& text)
{
    entry->setText(text);
    emit entry->returnPressed();
}

// The crystal entry, whichever of its two names the page gives it.
QLineEdit* Crystal(QWidget* page)
{
    QLineEdit* entry = page->findChild<QLineEdit*>("m_hext_lineEdit");
    return entry ? entry : page->findChild<QLineEdit*>("m_hext_LineEdit");
}

struct EditKind {
    const char* name;
    const char* widget; // the page has the edit when it has this widget
    Edit edit;
};

const QVector<EditKind>& EditKinds()
{
    static const QVector<EditKind> kinds = {
        {"ahb divider", "m_ahbdiv_ComboBox",
         [](QWidget* page, bool forth) {
             page->findChild<QComboBox*>("m_ahbdiv_ComboBox")->setCurrentIndex(forth ? 1 : 0);
         }},
        {"wanted system clock", "m_sclk_lineEdit",
         [](QWidget* page, bool forth) {
             TypeAndEnter(page->findChild<QLineEdit*>("m_sclk_lineEdit"), forth ? "72" : "48");
         }},
        {"system-clock source", "m_sclkselect_hick_RadioButton",
         [](QWidget* page, bool forth) {
             page->findChild<QRadioButton*>(forth ? "m_sclkselect_hick_RadioButton"
                                                  : "m_sclkselect_pll_RadioButton")
                 ->click();
         }},
        {"usb switch", "m_tousbswitch_ComboBox",
         [](QWidget* page, bool forth) {
             page->findChild<QComboBox*>("m_tousbswitch_ComboBox")->setCurrentIndex(forth ? 0 : 1);
         }},
        {"crystal", "m_hext_lineEdit",
         [](QWidget* page, bool forth) { TypeAndEnter(Crystal(page), forth ? "12" : "8"); }},
        {"pll mode", "m_pllmode_ComboBox",
         [](QWidget* page, bool forth) {
             page->findChild<QComboBox*>("m_pllmode_ComboBox")->setCurrentIndex(forth ? 1 : 0);
         }},
        {"clock-output pin", "m_clockoutpin_ComboBox",
         [](QWidget* page, bool forth) {
             page->findChild<QComboBox*>("m_clockoutpin_ComboBox")->setCurrentIndex(forth ? 1 : 0);
         }},
        {"peripheral clock switch", "m_usart1switch_ComboBox",
         [](QWidget* page, bool forth) {
             page->findChild<QComboBox*>("m_usart1switch_ComboBox")->setCurrentIndex(forth ? 1 : 0);
         }},
        {"pll ns", "m_pllns_lineEdit",
         [](QWidget* page, bool forth) {
             TypeAndEnter(page->findChild<QLineEdit*>("m_pllns_lineEdit"), forth ? "*92" : "*96");
         }},
        {"can switch", "m_canswitch_ComboBox",
         [](QWidget* page, bool forth) {
             page->findChild<QComboBox*>("m_canswitch_ComboBox")->setCurrentIndex(forth ? 1 : 0);
         }},
        {"can source", "m_canclocksel_pll_RadioButton",
         [](QWidget* page, bool forth) {
             page->findChild<QRadioButton*>(forth ? "m_canclocksel_pll_RadioButton"
                                                  : "m_canclocksel_hext_RadioButton")
                 ->setChecked(true);
         }},
    };
    return kinds;
}

// The widget `kind` edits on `page`, or null when the page has no such edit.
QWidget* EditedWidget(QWidget* page, const EditKind& kind)
{
    if (QString(kind.name) == "crystal")
        return Crystal(page);
    return page->findChild<QWidget*>(kind.widget);
}

// Brings `edited` alive where a new design greys or hides it (the PLL in flexible mode, the CAN clock
// switched on, then the PLL as the system clock), so that its edit repaints what the user sees. False
// when it stays greyed or hidden.
bool MakeLive(QWidget* page, QWidget* edited, GuiBench::PaintCounter& counter)
{
    const auto live = [&] { return edited->isEnabled() && edited->isVisible(); };
    if (!live())
        if (auto* mode = page->findChild<QComboBox*>("m_pllmode_ComboBox"))
            mode->setCurrentIndex(1);
    if (!live())
        if (auto* can = page->findChild<QComboBox*>("m_canswitch_ComboBox"))
            can->setCurrentIndex(1);
    if (!live())
        if (auto* pll = page->findChild<QRadioButton*>("m_sclkselect_pll_RadioButton"))
            pll->click();
    GuiBench::ProcessUntilPainted(counter);
    return live();
}

void RunEdit(benchmark::State& state, KV58MCUSERIALS series, const EditKind& kind)
{
    std::unique_ptr<KV58PageHandle> handle = KV58PageRegistry::Create(series, nullptr);
    QWidget* page = handle->Page();
    handle->InitAllControl();
    GuiBench::PaintCounter counter;
    DrawingViewport(page)->installEventFilter(&counter);
    page->resize(1408, 830);
    page->show();
    GuiBench::ProcessUntilPainted(counter);
    if (!MakeLive(page, EditedWidget(page, kind), counter)) {
        state.SkipWithError("the edited widget stays greyed or hidden");
        return;
    }
    bool forth = true;
    for (auto _ : state) {
        kind.edit(page, forth);
        forth = !forth;
        if (!GuiBench::ProcessUntilPainted(counter)) {
            state.SkipWithError("the edit was not repainted");
            break;
        }
    }
}

void RegisterPageBenchmarks()
{
    for (KV58MCUSERIALS series : KV58PageRegistry::Series()) {
        const std::string name = KV58SeriesName(series).toStdString();
        GuiBench::Configure(benchmark::RegisterBenchmark(("NewDesign/" + name).c_str(), NewDesign, series));
        GuiBench::Configure(benchmark::RegisterBenchmark(("FirstPaint/" + name).c_str(), FirstPaint, series));
        std::unique_ptr<KV58PageHandle> probe = KV58PageRegistry::Create(series, nullptr);
        for (const EditKind& kind : EditKinds()) {
            if (!EditedWidget(probe->Page(), kind))
                continue;
            GuiBench::Configure(benchmark::RegisterBenchmark(("Edit/" + name + "/" + kind.name).c_str(),
                                                             RunEdit, series, kind));
        }
    }
}

// A box would wait for a user: every box takes its escape or first button at once.
class AnsweringDialogs : public Dialogs
{
public:
    QMessageBox::StandardButton message(const MessageBoxRequest& request) override
    {
        if (request.escapeButton != QMessageBox::NoButton)
            return request.escapeButton;
        return request.buttons.isEmpty() ? QMessageBox::NoButton : request.buttons.first().first;
    }
};

} // namespace

int main(int argc, char** argv)
{
    GuiBench::PrepareGuiBenchmarks();
    kv58InitResources();
    QApplication app(argc, argv);
    RegisterClockTreePages();
    AnsweringDialogs dialogs;
    Dialogs::setInstance(&dialogs);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RegisterPageBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
