// The design file: the envelope every page writes and the one element reader.
#include "ScriptedDialogs.h"
#include "TestPage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace
{
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteAll(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// Lets no process write a file beyond `bytes` while it lives, as a full disk would.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
};

// Translates the envelope's texts in the context of the test page only.
class PageTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        return QLatin1String(context) == "TestPage" ? QString("zh:") + sourceText : QString();
    }
};
} // namespace

class TestDesignFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void envelopeBytes();
    void saveReplacesWholeOldFile();
    void saveEndsSilently_data();
    void saveEndsSilently();
    void saveThatCannotOpenReportsFailure();
    void failedWriteKeepsOldFile();
    void envelopeTextsUsePageContext();
    void readerFindsElement_data();
    void readerFindsElement();
    void readerOfMissingFileIsEmpty();
    void readerRefusesOversizedFile();
    void readerRefusesEntityBombAtOnce();

private:
    QString WriteFixture(const QByteArray& content);
    std::unique_ptr<QTemporaryDir> m_dir;
    int m_fixtureCount = 0;
};

void TestDesignFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TestDesignFile::WriteFixture(const QByteArray& content)
{
    const QString path = m_dir->filePath(QString("fixture%1.QCFG").arg(++m_fixtureCount));
    WriteAll(path, content);
    return path;
}

void TestDesignFile::envelopeBytes()
{
    ScriptedDialogs dialogs;
    const QString path = m_dir->filePath("design.QCFG");
    dialogs.pathAnswers.enqueue(path);
    TestPage page;
    page.elements = {{"hext", "8.000000"}, {"usbdiv", "1.5"}, {"note", "a<b> & \"c\""}};

    page.SaveToFile("KV58F712");

    QCOMPARE(ReadAll(path), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<Configuration>\n"
                                       "    <MCU>KV58F712</MCU>\n"
                                       "    <hext>8.000000</hext>\n"
                                       "    <usbdiv>1.5</usbdiv>\n"
                                       "    <note>a&lt;b&gt; &amp; &quot;c&quot;</note>\n"
                                       "</Configuration>"));
    QCOMPARE(dialogs.dialogCaptions, QStringList{"Save"});
    QCOMPARE(dialogs.proposedPaths, QStringList{"KV58F712_Clock"});
    QCOMPARE(dialogs.filters, QStringList{"Config file (*.QCFG)"});
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].icon, QMessageBox::Information);
    QCOMPARE(dialogs.messages[0].title, QString("Information"));
    QCOMPARE(dialogs.messages[0].text, QString("Save file succeed!"));
    QCOMPARE(ScriptedDialogs::buttonCaptions(dialogs.messages[0]), QStringList{"Ok"});
    QCOMPARE(KV58MCUPLL::GetXMLElementString(path, "note"), QString("a<b> & \"c\""));
}

void TestDesignFile::saveReplacesWholeOldFile()
{
    ScriptedDialogs dialogs;
    const QString path = m_dir->filePath("old.QCFG");
    WriteAll(path, QByteArray(4096, 'x'));
    dialogs.pathAnswers.enqueue(path);
    TestPage page;

    page.SaveToFile("KV58F726");

    QCOMPARE(ReadAll(path), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n"
                                       "    <MCU>KV58F726</MCU>\n</Configuration>"));
}

void TestDesignFile::saveEndsSilently_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("dialogs");
    QTest::newRow("no series name: no dialog") << QString() << 0;
    QTest::newRow("dialog cancelled") << QString("KV58F712") << 1;
}

void TestDesignFile::saveEndsSilently()
{
    QFETCH(QString, series);
    QFETCH(int, dialogs);
    ScriptedDialogs scripted;
    TestPage page;

    page.SaveToFile(series);

    QCOMPARE(scripted.dialogCaptions.size(), dialogs);
    QVERIFY(scripted.messages.isEmpty());
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
}

void TestDesignFile::saveThatCannotOpenReportsFailure()
{
    ScriptedDialogs dialogs;
    const QString notAFolder = WriteFixture("plain file");
    dialogs.pathAnswers.enqueue(notAFolder + "/design.QCFG");
    TestPage page;

    page.SaveToFile("KV58F712");

    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(dialogs.messages[0].title, QString("Error"));
    QCOMPARE(dialogs.messages[0].text, QString("Save file failed!"));
    QCOMPARE(ScriptedDialogs::buttonCaptions(dialogs.messages[0]), QStringList{"Ok"});
}

void TestDesignFile::failedWriteKeepsOldFile()
{
    ScriptedDialogs dialogs;
    const QString path = m_dir->filePath("kept.QCFG");
    const QByteArray old("<Configuration><MCU>KV58F712</MCU></Configuration>");
    WriteAll(path, old);
    dialogs.pathAnswers.enqueue(path);
    TestPage page;
    page.elements = {{"hext", QString(256, '8')}};

    {
        FileSizeLimit diskFull(64);
        page.SaveToFile("KV58F712");
    }

    QCOMPARE(ReadAll(path), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"kept.QCFG"});
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QString("Save file failed!"));
}

void TestDesignFile::envelopeTextsUsePageContext()
{
    PageTranslator translator;
    QCoreApplication::installTranslator(&translator);
    ScriptedDialogs dialogs;
    dialogs.pathAnswers.enqueue(m_dir->filePath("translated.QCFG"));
    TestPage page;

    page.SaveToFile("KV58F712");

    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(dialogs.dialogCaptions, QStringList{"zh:Save"});
    QCOMPARE(dialogs.filters, QStringList{"zh:Config file (*.QCFG)"});
    QCOMPARE(dialogs.messages.value(0).title, QString("zh:Information"));
    QCOMPARE(dialogs.messages.value(0).text, QString("zh:Save file succeed!"));
    QCOMPARE(ScriptedDialogs::buttonCaptions(dialogs.messages.value(0)), QStringList{"zh:Ok"});
}

void TestDesignFile::readerFindsElement_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    const QByteArray design = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n"
                              "    <MCU>KV58F712</MCU>\n    <pllmult>12</pllmult>\n</Configuration>";
    QTest::newRow("series") << design << "MCU"
                            << "KV58F712";
    QTest::newRow("setting") << design << "pllmult"
                             << "12";
    QTest::newRow("name is case-sensitive") << design << "mcu"
                                            << "";
    QTest::newRow("missing element") << design << "hext"
                                     << "";
    QTest::newRow("any root name") << QByteArray("<Other><MCU>KV58F726</MCU></Other>") << "MCU"
                                   << "KV58F726";
    QTest::newRow("direct child only")
        << QByteArray("<Configuration><group><MCU>KV58F712</MCU></group></Configuration>") << "MCU"
        << "";
    QTest::newRow("first of several")
        << QByteArray("<Configuration><MCU>KV58F726</MCU><MCU>KV58F712</MCU></Configuration>") << "MCU"
        << "KV58F726";
    QTest::newRow("text untrimmed") << QByteArray("<Configuration><MCU> KV58F712\n</MCU></Configuration>")
                                    << "MCU"
                                    << " KV58F712\n";
    QTest::newRow("nested text run together")
        << QByteArray("<Configuration><MCU>KV<b>58</b>F712</MCU></Configuration>") << "MCU"
        << "KV58F712";
    QTest::newRow("escaped characters")
        << QByteArray("<Configuration><MCU>a&amp;b&#65;</MCU></Configuration>") << "MCU"
        << "a&bA";
    QTest::newRow("not xml") << QByteArray("MCU=KV58F712") << "MCU"
                             << "";
    QTest::newRow("broken after the element")
        << QByteArray("<Configuration><MCU>KV58F712</MCU><hext>8</Configuration>") << "MCU"
        << "";
    QTest::newRow("empty file") << QByteArray() << "MCU"
                                << "";
    QTest::newRow("document type declaration")
        << QByteArray("<!DOCTYPE Configuration><Configuration><MCU>KV58F712</MCU></Configuration>") << "MCU"
        << "";
    QTest::newRow("external entity") << QByteArray(
                                            "<!DOCTYPE c [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
                                            "<Configuration><MCU>&x;</MCU></Configuration>")
                                     << "MCU"
                                     << "";
    QTest::newRow("undeclared entity") << QByteArray("<Configuration><MCU>&x;</MCU></Configuration>") << "MCU"
                                       << "";
}

void TestDesignFile::readerFindsElement()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(KV58MCUPLL::GetXMLElementString(WriteFixture(content), name), expected);
}

void TestDesignFile::readerOfMissingFileIsEmpty()
{
    QCOMPARE(KV58MCUPLL::GetXMLElementString(m_dir->filePath("absent.QCFG"), "MCU"), QString());
    QCOMPARE(KV58MCUPLL::GetXMLElementString(m_dir->path(), "MCU"), QString());
}

void TestDesignFile::readerRefusesOversizedFile()
{
    const QByteArray head = "<Configuration><MCU>KV58F712</MCU><!--";
    const QByteArray tail = "--></Configuration>";
    const int limit = 1024 * 1024;
    const QByteArray atLimit = head + QByteArray(limit - head.size() - tail.size(), ' ') + tail;
    QCOMPARE(atLimit.size(), limit);

    QCOMPARE(KV58MCUPLL::GetXMLElementString(WriteFixture(atLimit), "MCU"), QString("KV58F712"));
    QCOMPARE(KV58MCUPLL::GetXMLElementString(WriteFixture(head + ' ' + atLimit.mid(head.size())), "MCU"),
             QString());
}

void TestDesignFile::readerRefusesEntityBombAtOnce()
{
    QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE Configuration [\n<!ENTITY a0 \"lol\">\n";
    for (int i = 1; i <= 10; ++i)
        bomb +=
            QString("<!ENTITY a%1 \"%2\">\n").arg(i).arg(QString("&a%1;").arg(i - 1).repeated(10)).toUtf8();
    bomb += "]>\n<Configuration><MCU>&a10;</MCU></Configuration>";
    const QString path = WriteFixture(bomb);

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(KV58MCUPLL::GetXMLElementString(path, "MCU"), QString());
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString("took %1 ms").arg(timer.elapsed())));
}

QTEST_MAIN(TestDesignFile)
#include "test_designfile.moc"
