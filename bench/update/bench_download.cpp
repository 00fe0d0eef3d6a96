// Download benchmarks: one package of the given size from a loopback HTTPS
// server that sends as fast as the program takes it, into a file, silently.
// The busy variants hold the program's event loop for a few seconds soon
// after the transfer starts, as a slow disk or a busy window would. Counters:
// the peak growth of the resident size over the transfer (MiB) and the rate
// (MiB/s, busy spell included).
#include "HttpsDownload.h"
#include "PeakResidentSize.h"
#include "ServerInThread.h"
#include "TestPki.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace
{
const qint64 kMiB = 1024 * 1024;
const int kBusyAfterMs = 200;

TestPki& Pki()
{
    static TestPki pki;
    static const bool made = pki.make();
    if (!made)
        qFatal("test CA: %s", qPrintable(pki.error()));
    return pki;
}

// Arguments: the package size in MiB, the busy spell in ms (0: none).
void BM_Download(benchmark::State& state)
{
    const qint64 size = state.range(0) * kMiB;
    const int busyMs = int(state.range(1));
    ServerInThread server(Pki().trusted);
    TestRoute route;
    route.streamedSize = size;
    server.setRoute("/pkg/package.run", route);
    route.streamedSize = 4 * kMiB;
    server.setRoute("/pkg/warm.run", route);
    QTemporaryDir folder;
    HttpsDownload downloader(nullptr);
    downloader.setSslConfiguration(Pki().sslConfiguration());
    // What every transfer shares (threads, TLS) is brought up before measuring.
    QString warmPath = folder.path();
    if (!server.listening() || !downloader.downloadFile(server.address("/pkg/warm.run"), warmPath, "", 0)) {
        state.SkipWithError("the server does not answer");
        return;
    }
    QFile::remove(warmPath);

    double growth = 0;
    double seconds = 0;
    for (auto _ : state) {
        QString savePath = folder.path();
        if (busyMs > 0)
            QTimer::singleShot(kBusyAfterMs, [busyMs] { QThread::msleep(busyMs); });
        PeakResidentSize peak;
        QElapsedTimer clock;
        clock.start();
        const bool stored = downloader.downloadFile(server.address("/pkg/package.run"), savePath, "", size);
        seconds += clock.elapsed() / 1000.0;
        growth = std::max(growth, double(peak.growth()) / kMiB);
        QFile::remove(savePath);
        if (!stored) {
            state.SkipWithError("the download failed");
            return;
        }
    }
    state.counters["peak_growth_MiB"] = growth;
    state.counters["MiB_per_s"] = double(state.range(0)) * state.iterations() / seconds;
}
BENCHMARK(BM_Download)
    ->ArgNames({"MiB", "busy_ms"})
    ->Args({256, 0})
    ->Args({256, 3000})
    ->Args({1024, 0})
    ->Args({1024, 3000})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
