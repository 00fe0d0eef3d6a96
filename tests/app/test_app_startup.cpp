// The real program on a real X display (Xvfb): it starts in each language and
// shows its main window with its title, at no less than its minimum size.
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

namespace
{
const char kTitle[] = "Quorvane Clockwright V3.0.17";
const int kWindowTimeoutMs = 10000;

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
    QProcess m_xvfb;
    QString m_display;
};

void TestStartup::initTestCase()
{
    // Missing tools fail the test: a skip would count as a pass and hide that the program never ran.
    QVERIFY2(!QStandardPaths::findExecutable("Xvfb").isEmpty() &&
                 !QStandardPaths::findExecutable("xwininfo").isEmpty(),
             "Xvfb and xwininfo are needed (packages xvfb, x11-utils; ./test.sh installs them)");
    // Xvfb picks a free display and writes its number to standard output.
    m_xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    QVERIFY(m_xvfb.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    while (!m_xvfb.canReadLine() && clock.elapsed() < 5000)
        m_xvfb.waitForReadyRead(100);
    const QString number = QString::fromLatin1(m_xvfb.readLine()).trimmed();
    QVERIFY2(!number.isEmpty(), "Xvfb did not report its display");
    m_display = ":" + number;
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

void TestStartup::windowAppears()
{
    QFETCH(QString, locale);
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
    QVERIFY(program.waitForStarted());

    QString line;
    QElapsedTimer clock;
    clock.start();
    while (line.isEmpty() && clock.elapsed() < kWindowTimeoutMs && program.state() == QProcess::Running) {
        program.waitForFinished(100);
        line = WindowLine(m_display);
    }
    const QByteArray output = program.readAll();
    program.terminate();
    program.waitForFinished(3000);

    QVERIFY2(!line.isEmpty(), output.constData());
    const QRegularExpressionMatch size = QRegularExpression(R"((\d+)x(\d+)[+-]\d+[+-]\d+)").match(line);
    QVERIFY2(size.hasMatch(), qPrintable(line));
    QVERIFY(size.captured(1).toInt() >= 1000);
    QVERIFY(size.captured(2).toInt() >= 800);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "test_app_startup.moc"
