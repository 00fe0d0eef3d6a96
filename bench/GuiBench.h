#pragma once

// What the benchmarks of widgets share: the offscreen platform unless another
// is asked for, without its notices, and the counting of paint events.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace GuiBench
{
const int kMaxEventPasses = 100;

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
inline bool ProcessUntilPainted(const PaintCounter& counter)
{
    const int before = counter.paints;
    for (int pass = 0; pass < kMaxEventPasses && counter.paints == before; ++pass)
        QCoreApplication::processEvents();
    return counter.paints != before;
}

// Five repetitions, their aggregates only, in milliseconds.
inline void Configure(benchmark::internal::Benchmark* b)
{
    b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

inline QtMessageHandler& StandardMessageHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// The offscreen platform's notice for every embedded dialog would drown the figures.
inline void DropSizeHintNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains("propagateSizeHints"))
        StandardMessageHandler()(type, context, message);
}

// Before the application is constructed.
inline void PrepareGuiBenchmarks()
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    StandardMessageHandler() = qInstallMessageHandler(DropSizeHintNotices);
}
} // namespace GuiBench
