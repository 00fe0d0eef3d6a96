// Page benchmarks, offscreen. A new design constructs the page and resets it
// once more, as the workspace does. An edit picks another AHB divider in its
// combo box and lasts until the drawing view has repainted the results.
#include "CustomQControl.h"
#include "GuiBench.h"
#include "KV58F712PLL.h"
#include "KV58F719PLL.h"
#include "KV58F726PLL.h"
#include "kv58resources.h"
#include "pingraphicsview.h"

#include <QApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
using GuiBench::Configure;
using GuiBench::PaintCounter;
using GuiBench::ProcessUntilPainted;

// The page with the two widgets the benchmark drives and watches.
template <class Page> class BenchPage : public Page
{
public:
    BenchPage() : Page(nullptr) {}
    CustomComboBox1* AhbDivider() const { return this->m_ahbdiv_ComboBox; }
    QWidget* DrawingViewport() const { return this->m_GraphicsView->viewport(); }
};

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
    GuiBench::PrepareGuiBenchmarks();
    kv58InitResources();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
