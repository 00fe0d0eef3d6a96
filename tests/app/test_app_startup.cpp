// The real program on a real X display (Xvfb): it starts in each language and
// shows its main window with its title, at no less than its minimum size.
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <QtTest>

namespace
{
const char kTitle[] = "Quorvane Clockwright V3.0.17";
const int kWindowTimeoutMs = 10000;
const int kDisplayTimeoutMs = 10000;
const int kLaunches = 2;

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
    Launch LaunchProgram(const QString& locale) const;

    QProcess m_xvfb;
    QTemporaryFile m_xvfbLog;
    QString m_display;
};

void TestStartup::initTestCase()
{
    // Missing tools fail the test: a skip would count as a pass and hide that the program never ran.
    QVERIFY2(!QStandardPaths::findExecutable("Xvfb").isEmpty() &&
                 !QStandardPaths::findExecutable("xwininfo").isEmpty(),
             "Xvfb and xwininfo are needed (packages xvfb, x11-utils; ./test.sh installs them)");
    // Xvfb picks a free display and writes its number to standard output. It must not reset
    // when its last client leaves: a program started during a reset cannot connect.
    QVERIFY(m_xvfbLog.open());
    m_xvfb.setStandardErrorFile(m_xvfbLog.fileName());
    m_xvfb.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    QVERIFY(m_xvfb.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    while (!m_xvfb.canReadLine() && clock.elapsed() < 5000)
        m_xvfb.waitForReadyRead(100);
    const QString number = QString::fromLatin1(m_xvfb.readLine()).trimmed();
    QVERIFY2(!number.isEmpty(), "Xvfb did not report its display");
    m_display = ":" + number;
    QVERIFY2(DisplayAnswers(m_display), m_xvfbLog.readAll().constData());
}

void TestStartup::cleanupTestCase()
{
    m_xvfb.terminate();
    m_xvfb.waitForFinished(3000);
}

void TestStartup::windowAppears_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << "en_US.UTF-8";
    QTest::newRow("Chinese") << "zh_CN.UTF-8";
}

Launch TestStartup::LaunchProgram(const QString& locale) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("DISPLAY", m_display);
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
        launch.windowLine = WindowLine(m_display);
    }
    launch.output = program.readAll();
    program.terminate();
    program.waitForFinished(3000);
    return launch;
}

void TestStartup::windowAppears()
{
    QFETCH(QString, locale);
    // A display that answered a moment ago can still refuse one connection on a loaded
    // machine; a second launch tells that apart from a program that never shows.
    Launch launch;
    for (int attempt = 0; attempt < kLaunches && launch.windowLine.isEmpty(); ++attempt) {
        QVERIFY2(DisplayAnswers(m_display), m_xvfbLog.readAll().constData());
        launch = LaunchProgram(locale);
    }
    const QString line = launch.windowLine;
    QVERIFY2(!line.isEmpty(), launch.output.constData());
    const QRegularExpressionMatch size = QRegularExpression(R"((\d+)x(\d+)[+-]\d+[+-]\d+)").match(line);
    QVERIFY2(size.hasMatch(), qPrintable(line));
    QVERIFY(size.captured(1).toInt() >= 1000);
    QVERIFY(size.captured(2).toInt() >= 800);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "test_app_startup.moc"
