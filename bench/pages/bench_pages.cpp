// Page benchmarks, offscreen. A new design constructs the page and resets it
// once more, as the workspace does. An edit picks another AHB divider in its
// combo box and lasts until the drawing view has repainted the results.
#include "CustomQControl.h"
#include "KV58F712PLL.h"
#include "KV58F719PLL.h"
#include "KV58F726PLL.h"
#include "kv58resources.h"
#include "pingraphicsview.h"

#include <QApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace
{
const int kMaxEventPasses = 100;

// The page with the two widgets the benchmark drives and watches.
template <class Page> class BenchPage : public Page
{
public:
    BenchPage() : Page(nullptr) {}
    CustomComboBox1* AhbDivider() const { return this->m_ahbdiv_ComboBox; }
    QWidget* DrawingViewport() const { return this->m_GraphicsView->viewport(); }
};

// Counts the paint events of one widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Runs the event loop until `counter` has seen a paint; false when none came.
bool ProcessUntilPainted(const PaintCounter& counter)
{
    const int before = counter.paints;
    for (int pass = 0; pass < kMaxEventPasses && counter.paints == before; ++pass)
        QCoreApplication::processEvents();
    return counter.paints != before;
}

template <class Page> void BM_NewDesign(benchmark::State& state)
{
    for (auto _ : state) {
        auto page = std::make_unique<BenchPage<Page>>();
        page->InitAllControl();
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}

template <class Page> void BM_FirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        auto page = std::make_unique<BenchPage<Page>>();
        page->InitAllControl();
        PaintCounter counter;
        page->DrawingViewport()->installEventFilter(&counter);
        page->resize(1408, 830);
        page->show();
        if (!ProcessUntilPainted(counter))
            state.SkipWithError("the page was not painted");
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}

template <class Page> void BM_Edit(benchmark::State& state)
{
    BenchPage<Page> page;
    page.InitAllControl();
    PaintCounter counter;
    page.DrawingViewport()->installEventFilter(&counter);
    page.resize(1408, 830);
    page.show();
    ProcessUntilPainted(counter);
    CustomComboBox1* divider = page.AhbDivider();
    for (auto _ : state) {
        divider->setCurrentIndex(divider->currentIndex() == 0 ? 1 : 0);
        if (!ProcessUntilPainted(counter)) {
            state.SkipWithError("the edit was not repainted");
            break;
        }
    }
}

void Configure(benchmark::internal::Benchmark* b)
{
    b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

QtMessageHandler standardMessageHandler = nullptr;

// The offscreen platform's notice for every embedded dialog would drown the figures.
void DropSizeHintNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains("propagateSizeHints"))
        standardMessageHandler(type, context, message);
}
} // namespace

BENCHMARK_TEMPLATE(BM_NewDesign, KV58F712PLL)->Apply(Configure);
BENCHMARK_TEMPLATE(BM_NewDesign, KV58F726PLL)->Apply(Configure);
BENCHMARK_TEMPLATE(BM_NewDesign, KV58F719PLL)->Apply(Configure);
BENCHMARK_TEMPLATE(BM_FirstPaint, KV58F712PLL)->Apply(Configure);
BENCHMARK_TEMPLATE(BM_FirstPaint, KV58F726PLL)->Apply(Configure);
BENCHMARK_TEMPLATE(BM_FirstPaint, KV58F719PLL)->Apply(Configure);
BENCHMARK_TEMPLATE(BM_Edit, KV58F712PLL)->Apply(Configure);
BENCHMARK_TEMPLATE(BM_Edit, KV58F726PLL)->Apply(Configure);
BENCHMARK_TEMPLATE(BM_Edit, KV58F719PLL)->Apply(Configure);

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    standardMessageHandler = qInstallMessageHandler(DropSizeHintNotices);
    kv58InitResources();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
