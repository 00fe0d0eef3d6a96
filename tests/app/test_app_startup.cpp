// The real program on a real X display (Xvfb): it starts in each language and
// shows its main window with its title, at no less than its minimum size, and
// on a laptop screen the whole window lies on the screen, the frame that a
// window manager (openbox) draws around it included, maximized and restored.
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
const char kTitle[] = "Quorvane Clockwright V3.0.17";
const int kWindowTimeoutMs = 10000;
const int kDisplayTimeoutMs = 10000;
const int kLaunches = 2;
// A window manager frames and maximizes the window, and the program answers the
// frame with a new least size: the placement counts once it has kept still this
// long. Without a window manager nothing moves the window once it is there.
const int kSettleMs = 500;
const QSize kDesktopScreen(1280, 1024);
const QSize kLaptopScreen(1366, 768);
const QSize kSmallLaptopScreen(1280, 720);

// Where the program's main window lies in root coordinates: the window itself, and
// the top-level window that holds it, which is the window manager's frame where
// one runs and the window itself where none does.
struct Placement {
    QRect window;
    QRect framed;

    bool Found() const { return window.isValid(); }
    bool operator==(const Placement& other) const { return window == other.window && framed == other.framed; }
};

QString Describe(const QRect& rect)
{
    return QString::asprintf("%dx%d%+d%+d", rect.width(), rect.height(), rect.x(), rect.y());
}

QString Describe(const Placement& placement)
{
    return QString("window %1, with its frame %2")
        .arg(Describe(placement.window), Describe(placement.framed));
}

// A window line of `xwininfo -root -tree`: its indentation, which grows with
// the depth in the tree, and its size and position in root coordinates (the
// last "+x+y" of the line; xwininfo writes a negative one as "+-x").
struct TreeLine {
    int depth;
    QString text;
    QRect rect;
};

std::vector<TreeLine> WindowTree(const QString& display)
{
    static const QRegularExpression windowLine(
        R"(^( *)0x[0-9a-f]+ .* (\d+)x(\d+)\+?-?\d+\+?-?\d+ +\+?(-?\d+)\+?(-?\d+)$)");
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-root", "-tree", "-display", display});
    std::vector<TreeLine> tree;
    if (!xwininfo.waitForFinished(3000))
        return tree;
    for (const QString& line : QString::fromUtf8(xwininfo.readAllStandardOutput()).split('\n')) {
        const QRegularExpressionMatch match = windowLine.match(line);
        if (match.hasMatch())
            tree.push_back({match.capturedLength(1), line,
                            QRect(match.captured(4).toInt(), match.captured(5).toInt(),
                                  match.captured(2).toInt(), match.captured(3).toInt())});
    }
    return tree;
}

Placement PlacementOn(const QString& display)
{
    const std::vector<TreeLine> tree = WindowTree(display);
    const auto window = std::find_if(tree.cbegin(), tree.cend(), [](const TreeLine& line) {
        return line.text.contains(QString("\"%1\"").arg(kTitle));
    });
    if (window == tree.cend())
        return Placement();
    const int topLevel =
        std::min_element(tree.cbegin(), tree.cend(), [](const TreeLine& a, const TreeLine& b) {
            return a.depth < b.depth;
        })->depth;
    auto holder = window;
    while (holder->depth > topLevel)
        --holder;
    return {window->rect, holder->rect};
}

// True once the window manager owns the display's screen.
bool WindowManagerRuns(const QString& display)
{
    QElapsedTimer clock;
    clock.start();
    do {
        QProcess xprop;
        xprop.start("xprop", {"-root", "-display", display, "_NET_SUPPORTING_WM_CHECK"});
        if (xprop.waitForFinished(3000) && xprop.readAllStandardOutput().contains("window id"))
            return true;
        QThread::msleep(100);
    } while (clock.elapsed() < kDisplayTimeoutMs);
    return false;
}

// True once a client can connect to the display and read its root window.
bool DisplayAnswers(const QString& display)
{
    QElapsedTimer clock;
    clock.start();
    do {
        QProcess xwininfo;
        xwininfo.start("xwininfo", {"-root", "-display", display});
        if (xwininfo.waitForFinished(3000) && xwininfo.exitCode() == 0)
            return true;
        QThread::msleep(100);
    } while (clock.elapsed() < kDisplayTimeoutMs);
    return false;
}

struct Launch {
    Placement placement;
    // The window manager was asked to restore the window from maximized.
    bool restored = false;
    QByteArray output;
};

// One Xvfb server with one screen of the given size, with or without a window manager.
struct Display {
    QSize screen;
    bool managed = false;
    std::unique_ptr<QProcess> xvfb = std::make_unique<QProcess>();
    std::unique_ptr<QTemporaryFile> log = std::make_unique<QTemporaryFile>();
    std::unique_ptr<QProcess> windowManager = std::make_unique<QProcess>();
    std::unique_ptr<QTemporaryFile> windowManagerLog = std::make_unique<QTemporaryFile>();
    QString name;
};
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowAppears_data();
    void windowAppears();

private:
    void StartDisplay(const QSize& screen, bool managed);
    void StartWindowManager(Display& display);
    const Display& DisplayOf(const QSize& screen, bool managed) const;
    Launch LaunchProgram(const Display& display, const QString& locale, bool restore) const;

    std::vector<Display> m_displays;
};

void TestStartup::initTestCase()
{
    // Missing tools fail the test: a skip would count as a pass and hide that the program never ran.
    for (const char* tool : {"Xvfb", "xwininfo", "xprop", "openbox", "wmctrl"})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(QString("%1 is needed (packages xvfb, x11-utils, openbox, wmctrl; ./test.sh "
                                    "installs them)")
                                .arg(tool)));
    StartDisplay(kDesktopScreen, false);
    StartDisplay(kLaptopScreen, false);
    StartDisplay(kLaptopScreen, true);
    StartDisplay(kSmallLaptopScreen, true);
}

// Xvfb picks a free display and writes its number to standard output. It must not reset
// when its last client leaves: a program started during a reset cannot connect.
void TestStartup::StartDisplay(const QSize& screen, bool managed)
{
    Display display;
    display.screen = screen;
    display.managed = managed;
    QVERIFY(display.log->open());
    display.xvfb->setStandardErrorFile(display.log->fileName());
    const QString size = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
    display.xvfb->start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", size, "-nolisten", "tcp"});
    QVERIFY(display.xvfb->waitForStarted());
    QElapsedTimer clock;
    clock.start();
    while (!display.xvfb->canReadLine() && clock.elapsed() < 5000)
        display.xvfb->waitForReadyRead(100);
    const QString number = QString::fromLatin1(display.xvfb->readLine()).trimmed();
    QVERIFY2(!number.isEmpty(), "Xvfb did not report its display");
    display.name = ":" + number;
    QVERIFY2(DisplayAnswers(display.name), display.log->readAll().constData());
    m_displays.push_back(std::move(display));
    if (managed)
        StartWindowManager(m_displays.back());
}

// The program is launched only once openbox owns the screen, so that openbox
// manages its window from the start.
void TestStartup::StartWindowManager(Display& display)
{
    QVERIFY(display.windowManagerLog->open());
    display.windowManager->setStandardOutputFile(display.windowManagerLog->fileName());
    display.windowManager->setStandardErrorFile(display.windowManagerLog->fileName(), QIODevice::Append);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display.name);
    display.windowManager->setProcessEnvironment(environment);
    display.windowManager->start("openbox", {"--sm-disable"});
    QVERIFY(display.windowManager->waitForStarted());
    QVERIFY2(WindowManagerRuns(display.name), display.windowManagerLog->readAll().constData());
}

const Display& TestStartup::DisplayOf(const QSize& screen, bool managed) const
{
    return *std::find_if(m_displays.cbegin(), m_displays.cend(), [&](const Display& display) {
        return display.screen == screen && display.managed == managed;
    });
}

void TestStartup::cleanupTestCase()
{
    for (Display& display : m_displays) {
        display.windowManager->terminate();
        display.windowManager->waitForFinished(3000);
        display.xvfb->terminate();
        display.xvfb->waitForFinished(3000);
    }
}

void TestStartup::windowAppears_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("managed");
    QTest::addColumn<bool>("restored");
    QTest::newRow("English") << "en_US.UTF-8" << kDesktopScreen << false << false;
    QTest::newRow("Chinese") << "zh_CN.UTF-8" << kDesktopScreen << false << false;
    QTest::newRow("English, laptop screen") << "en_US.UTF-8" << kLaptopScreen << false << false;
    QTest::newRow("English, laptop screen, window manager")
        << "en_US.UTF-8" << kLaptopScreen << true << false;
    QTest::newRow("English, laptop screen, window manager, restored")
        << "en_US.UTF-8" << kLaptopScreen << true << true;
    QTest::newRow("English, 1280 x 720, window manager")
        << "en_US.UTF-8" << kSmallLaptopScreen << true << false;
    QTest::newRow("English, 1280 x 720, window manager, restored")
        << "en_US.UTF-8" << kSmallLaptopScreen << true << true;
}

namespace
{
// Waits until the program's window has kept its placement for the settle time
// of the display, or until the time is up or the program has ended.
void Settle(QProcess& program, const Display& display, Launch& launch)
{
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer still;
    const int settleMs = display.managed ? kSettleMs : 0;
    while (clock.elapsed() < kWindowTimeoutMs && program.state() == QProcess::Running) {
        program.waitForFinished(100);
        const Placement placement = PlacementOn(display.name);
        if (!placement.Found() || !(placement == launch.placement)) {
            launch.placement = placement;
            still.start();
        } else if (still.elapsed() >= settleMs) {
            break;
        }
    }
}

// Un-maximizes the window through the window manager, as a double click on its title bar does.
bool Restore(const Display& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display.name);
    QProcess wmctrl;
    wmctrl.setProcessEnvironment(environment);
    wmctrl.start("wmctrl", {"-r", kTitle, "-b", "remove,maximized_vert,maximized_horz"});
    return wmctrl.waitForFinished(3000) && wmctrl.exitStatus() == QProcess::NormalExit &&
           wmctrl.exitCode() == 0;
}

} // namespace

Launch TestStartup::LaunchProgram(const Display& display, const QString& locale, bool restore) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("DISPLAY", display.name);
    environment.insert("LANG", locale);
    environment.insert("LANGUAGE", locale.section('.', 0, 0));
    environment.insert("LC_ALL", locale);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(KV58_CLOCK_EXE, QStringList());
    Launch launch;
    if (!program.waitForStarted())
        return launch;
    Settle(program, display, launch);
    if (restore && launch.placement.Found()) {
        launch.restored = Restore(display);
        Settle(program, display, launch);
    }
    launch.output = program.readAll();
    program.terminate();
    program.waitForFinished(3000);
    return launch;
}

void TestStartup::windowAppears()
{
    QFETCH(QString, locale);
    QFETCH(QSize, screen);
    QFETCH(bool, managed);
    QFETCH(bool, restored);
    const Display& display = DisplayOf(screen, managed);
    // A display that answered a moment ago can still refuse one connection on a loaded
    // machine; a second launch tells that apart from a program that never shows.
    Launch launch;
    for (int attempt = 0; attempt < kLaunches && !launch.placement.Found(); ++attempt) {
        QVERIFY2(DisplayAnswers(display.name), display.log->readAll().constData());
        launch = LaunchProgram(display, locale, restored);
    }
    const Placement& placement = launch.placement;
    QVERIFY2(placement.Found(), launch.output.constData());
    QCOMPARE(launch.restored, restored);
    const QString where = Describe(placement);
    // 1000 x 800 wherever the screen holds it with the frame, and all of the window
    // with its frame on the screen.
    const QSize frame = placement.framed.size() - placement.window.size();
    QVERIFY2(placement.window.width() >= std::min(1000, screen.width() - frame.width()), qPrintable(where));
    QVERIFY2(placement.window.height() >= std::min(800, screen.height() - frame.height()), qPrintable(where));
    QVERIFY2(QRect(QPoint(0, 0), screen).contains(placement.framed), qPrintable(where));
    // The window manager keeps it maximized: with its frame it fills the screen. Restored,
    // it is narrower than the screen.
    if (managed && !restored)
        QCOMPARE(Describe(placement.framed), Describe(QRect(QPoint(0, 0), screen)));
    if (restored)
        QVERIFY2(placement.framed.width() < screen.width(), qPrintable(where));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "test_app_startup.moc"
