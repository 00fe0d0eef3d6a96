// Start-up benchmark. Without arguments it runs itself as a fresh process
// again and again, once per platform (offscreen, and xcb on an Xvfb display
// when Xvfb is installed), and reports the time from the start of main to the
// first painted frame of the main window. The first run of each platform warms
// the caches and is reported apart.
//
//   bench_startup [--runs N]     the benchmark (N warm runs per platform, default 10)
//   bench_startup --child        one start-up; prints the milliseconds
#include "AppStartup.h"
#include "formconfiguration.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
const int kChildTimeoutMs = 20000;

// Notes the time once the window's first frame is complete: the paint event
// of the window starts it, the rest of the window is painted in the same pass.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const QElapsedTimer& sinceMain) : m_sinceMain(sinceMain) {}

    qint64 elapsedMs = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && elapsedMs < 0) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                elapsedMs = m_sinceMain.elapsed();
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    const QElapsedTimer& m_sinceMain;
};

// The start-up of main(), with the first-paint watch.
int RunChild(int argc, char** argv, const QElapsedTimer& sinceMain)
{
    FirstPaint firstPaint(sinceMain);
    RunApplication(argc, argv, [&firstPaint](FormConfiguration& window) {
        window.installEventFilter(&firstPaint);
        QTimer::singleShot(kChildTimeoutMs, qApp, &QCoreApplication::quit);
    });
    if (firstPaint.elapsedMs < 0)
        return 1;
    std::printf("%lld\n", static_cast<long long>(firstPaint.elapsedMs));
    return 0;
}

// One start-up in a fresh process; -1 when it failed.
double StartOnce(const QString& program, const QProcessEnvironment& environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(program, {"--child"});
    if (!child.waitForFinished(kChildTimeoutMs + 5000) || child.exitCode() != 0)
        return -1;
    bool ok = false;
    const double ms = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? ms : -1;
}

bool Measure(const QString& label, const QString& program, const QProcessEnvironment& environment, int runs)
{
    const double first = StartOnce(program, environment);
    std::vector<double> warm;
    for (int run = 0; run < runs; ++run) {
        const double ms = StartOnce(program, environment);
        if (ms < 0) {
            std::printf("%-9s start-up failed\n", qPrintable(label));
            return false;
        }
        warm.push_back(ms);
    }
    std::sort(warm.begin(), warm.end());
    std::printf(
        "%-9s main to first paint: warm median %.0f ms (min %.0f, max %.0f, %d runs); first run %.0f ms\n",
        qPrintable(label), warm[warm.size() / 2], warm.front(), warm.back(), runs, first);
    return true;
}

// Starts Xvfb on a free display; returns the display name, or empty.
QString StartXvfb(QProcess& xvfb)
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        return QString();
    xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
    if (!xvfb.waitForStarted())
        return QString();
    QElapsedTimer clock;
    clock.start();
    while (!xvfb.canReadLine() && clock.elapsed() < 5000)
        xvfb.waitForReadyRead(100);
    const QString number = QString::fromLatin1(xvfb.readLine()).trimmed();
    return number.isEmpty() ? QString() : ":" + number;
}

int RunBenchmark(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int runs = 10;
    const QStringList args = app.arguments();
    const int runsAt = args.indexOf("--runs");
    if (runsAt > 0 && runsAt + 1 < args.size())
        runs = std::max(1, args.at(runsAt + 1).toInt());
    const QString program = QCoreApplication::applicationFilePath();

    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    offscreen.insert("QT_QPA_PLATFORM", "offscreen");
    bool ok = Measure("offscreen", program, offscreen, runs);

    QProcess xvfb;
    const QString display = StartXvfb(xvfb);
    if (display.isEmpty()) {
        std::printf("xcb       skipped: Xvfb is not installed or did not start\n");
    } else {
        QProcessEnvironment x11 = QProcessEnvironment::systemEnvironment();
        x11.insert("QT_QPA_PLATFORM", "xcb");
        x11.insert("DISPLAY", display);
        ok = Measure("xcb/Xvfb", program, x11, runs) && ok;
        xvfb.terminate();
        xvfb.waitForFinished(3000);
    }
    return ok ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(argc, argv, sinceMain);
    return RunBenchmark(argc, argv);
}
