// The real program on a real X display (Xvfb): it starts in each language and
// shows its main window with its title, at no less than its minimum size, and
// on a laptop screen the whole window lies on the screen.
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
const QSize kDesktopScreen(1280, 1024);
const QSize kLaptopScreen(1366, 768);

// The line of `xwininfo -root -tree` that names the program's main window.
QString WindowLine(const QString& display)
{
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-root", "-tree", "-display", display});
    if (!xwininfo.waitForFinished(3000))
        return QString();
    for (const QString& line : QString::fromUtf8(xwininfo.readAllStandardOutput()).split('\n')) {
        if (line.contains(QString("\"%1\"").arg(kTitle)))
            return line;
    }
    return QString();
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
    QString windowLine;
    QByteArray output;
};

// One Xvfb server with one screen of the given size.
struct Display {
    QSize screen;
    std::unique_ptr<QProcess> xvfb = std::make_unique<QProcess>();
    std::unique_ptr<QTemporaryFile> log = std::make_unique<QTemporaryFile>();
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
    void StartDisplay(const QSize& screen);
    const Display& DisplayOf(const QSize& screen) const;
    Launch LaunchProgram(const Display& display, const QString& locale) const;

    std::vector<Display> m_displays;
};

void TestStartup::initTestCase()
{
    // Missing tools fail the test: a skip would count as a pass and hide that the program never ran.
    QVERIFY2(!QStandardPaths::findExecutable("Xvfb").isEmpty() &&
                 !QStandardPaths::findExecutable("xwininfo").isEmpty(),
             "Xvfb and xwininfo are needed (packages xvfb, x11-utils; ./test.sh installs them)");
    StartDisplay(kDesktopScreen);
    StartDisplay(kLaptopScreen);
}

// Xvfb picks a free display and writes its number to standard output. It must not reset
// when its last client leaves: a program started during a reset cannot connect.
void TestStartup::StartDisplay(const QSize& screen)
{
    Display display;
    display.screen = screen;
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
}

const Display& TestStartup::DisplayOf(const QSize& screen) const
{
    return *std::find_if(m_displays.cbegin(), m_displays.cend(),
                         [&screen](const Display& display) { return display.screen == screen; });
}

void TestStartup::cleanupTestCase()
{
    for (Display& display : m_displays) {
        display.xvfb->terminate();
        display.xvfb->waitForFinished(3000);
    }
}

void TestStartup::windowAppears_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QSize>("screen");
    QTest::newRow("English") << "en_US.UTF-8" << kDesktopScreen;
    QTest::newRow("Chinese") << "zh_CN.UTF-8" << kDesktopScreen;
    QTest::newRow("English, laptop screen") << "en_US.UTF-8" << kLaptopScreen;
}

Launch TestStartup::LaunchProgram(const Display& display, const QString& locale) const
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

    QElapsedTimer clock;
    clock.start();
    while (launch.windowLine.isEmpty() && clock.elapsed() < kWindowTimeoutMs &&
           program.state() == QProcess::Running) {
        program.waitForFinished(100);
        launch.windowLine = WindowLine(display.name);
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
    const Display& display = DisplayOf(screen);
    // A display that answered a moment ago can still refuse one connection on a loaded
    // machine; a second launch tells that apart from a program that never shows.
    Launch launch;
    for (int attempt = 0; attempt < kLaunches && launch.windowLine.isEmpty(); ++attempt) {
        QVERIFY2(DisplayAnswers(display.name), display.log->readAll().constData());
        launch = LaunchProgram(display, locale);
    }
    const QString line = launch.windowLine;
    QVERIFY2(!line.isEmpty(), launch.output.constData());
    const QRegularExpressionMatch geometry =
        QRegularExpression(R"((\d+)x(\d+)([+-]\d+)([+-]\d+))").match(line);
    QVERIFY2(geometry.hasMatch(), qPrintable(line));
    const QRect window(geometry.captured(3).toInt(), geometry.captured(4).toInt(),
                       geometry.captured(1).toInt(), geometry.captured(2).toInt());
    // 1000 x 800 wherever the screen holds it, and all of the window on the screen.
    QVERIFY2(window.width() >= std::min(1000, screen.width()), qPrintable(line));
    QVERIFY2(window.height() >= std::min(800, screen.height()), qPrintable(line));
    QVERIFY2(QRect(QPoint(0, 0), screen).contains(window), qPrintable(line));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "test_app_startup.moc"
