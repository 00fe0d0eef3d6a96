// libFuzzer target: any bytes as a design file opened by the workspace with
// the real pages, then saved, reopened and saved again.
#include "DesignFuzzing.h"

#include "KV58Series.h"
#include "kv58resources.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
QApplication* application = nullptr;
DesignFuzzing::WorkspaceOpener* opener = nullptr;

// The offscreen platform's notice for every embedded dialog would drown the fuzzer's output.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}
// Opens a design of every series once, so that no input pays for
// constructing a page or for the first use of the fonts.
void OpenEverySeries()
{
    for (KV58MCUSERIALS series : AllKV58Series())
        opener->CheckOpen("<Configuration><MCU>" + KV58SeriesName(series).toUtf8() +
                          "</MCU></Configuration>");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);
    kv58InitResources();
    application = new QApplication(*argc, *argv);
    opener = new DesignFuzzing::WorkspaceOpener();
    // The opener's temporary folder goes with it.
    std::atexit([] { delete opener; });
    OpenEverySeries();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QString failure = opener->CheckOpen(bytes);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        std::abort();
    }
    return 0;
}
