// The design file: the envelope every page writes and the one element reader.
#include "KV58DesignFile.h"
#include "ScriptedDialogs.h"
#include "TestPage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <chrono>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <memory>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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
    // Only the soft limit is lowered and the old pair is kept, so the destructor can raise it back
    // without privileges, because the hard limit stays where it was.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
        // test process.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit lasts only while the object lives, so scoping it to a block keeps later reads and
    // writes in the same test unlimited.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
};

// `levels` elements named `name`, each inside the one before, around `text`.
QByteArray Nested(int levels, const QByteArray& name, const QByteArray& text)
{
    // Nested(2, "a", "12") gives "<a><a>12</a></a>", two levels below wherever the result is
    // placed.
    return ("<" + name + ">").repeated(levels) + text + ("</" + name + ">").repeated(levels);
}

// A Unix socket bound at `path`; its handle, -1 when it could not be made.
int BindSocket(const QString& path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // sun_path must hold the name and its terminating NUL, so a name of sizeof(sun_path) bytes or
    // more is refused rather than cut short.
    if (name.size() >= int(sizeof(address.sun_path)))
        return -1;
    qstrcpy(address.sun_path, name.constData());
    const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // If socket() failed, the handle is already -1 and is returned as is. If bind fails, the
    // handle is closed before returning -1. A successful bind leaves a socket file at `path`.
    if (handle >= 0 && ::bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(handle);
        return -1;
    }
    return handle;
}

// Translates the envelope's texts in the context of the test page only.
class PageTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        // An empty result means no translation here, so other contexts fall back to their source
        // text. Only texts looked up under "TestPage" get the "zh:" prefix, which lets the test
        // tell which context the envelope used.
        return QLatin1String(context) == "TestPage" ? QString("zh:") + sourceText : QString();
    }
};
} // namespace

// Qt Test calls init before each test function, so every test and every data row starts in a new,
// empty temporary folder.
class TestDesignFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void envelopeBytes();
    void saveReplacesWholeOldFile();
    void savedNameGetsTheDesignSuffix_data();
    void savedNameGetsTheDesignSuffix();
    void saveEndsSilently_data();
    void saveEndsSilently();
    void saveThatCannotOpenReportsFailure();
    void failedWriteKeepsOldFile();
    void envelopeTextsUsePageContext();
    void readerFindsElement_data();
    void readerFindsElement();
    void savedDesignReadsElementByElement();
    void readerRefusesWhatIsNoRegularFile_data();
    void readerRefusesWhatIsNoRegularFile();
    void readerRefusesDocumentBeyondLimits_data();
    void readerRefusesDocumentBeyondLimits();
    void readerRefusesOversizedFile();
    void readerRefusesEntityBombAtOnce();

private:
    QString WriteFixture(const QByteArray& content);
    std::unique_ptr<QTemporaryDir> m_dir;
    // Never reset, so fixture names stay distinct even when one test writes several fixtures.
    int m_fixtureCount = 0;
};

void TestDesignFile::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder. The
    // entryList checks depend on starting empty.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TestDesignFile::WriteFixture(const QByteArray& content)
{
    // The counter is incremented before use, so the first call writes fixture1.QCFG and a second
    // call in the same test writes fixture2.QCFG.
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

    // The expected bytes pin the envelope: a UTF-8 declaration, the Configuration root, MCU first
    // with the series, then the page's elements in order. Each child is indented four spaces,
    // there is no newline after the root, and <, >, & and " are escaped.
    QCOMPARE(ReadAll(path), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<Configuration>\n"
                                       "    <MCU>KV58F712</MCU>\n"
                                       "    <hext>8.000000</hext>\n"
                                       "    <usbdiv>1.5</usbdiv>\n"
                                       "    <note>a&lt;b&gt; &amp; &quot;c&quot;</note>\n"
                                       "</Configuration>"));
    QCOMPARE(dialogs.dialogCaptions, QStringList{"Save"});
    // The proposed name is the series with "_Clock" appended.
    QCOMPARE(dialogs.proposedPaths, QStringList{"KV58F712_Clock"});
    QCOMPARE(dialogs.filters, QStringList{"Config file (*.QCFG)"});
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].icon, QMessageBox::Information);
    QCOMPARE(dialogs.messages[0].title, QString("Information"));
    QCOMPARE(dialogs.messages[0].text, QString("Save file succeed!"));
    QCOMPARE(ScriptedDialogs::buttonCaptions(dialogs.messages[0]), QStringList{"Ok"});
    // Reading the escaped note back yields the original text, so writer and reader agree on
    // escaping.
    QCOMPARE(KV58MCUPLL::GetXMLElementString(path, "note"), QString("a<b> & \"c\""));
}

void TestDesignFile::saveReplacesWholeOldFile()
{
    ScriptedDialogs dialogs;
    const QString path = m_dir->filePath("old.QCFG");
    // The old content is longer than the new envelope, so the exact comparison below only passes
    // if the file is truncated, not overwritten in place with an old tail left behind.
    WriteAll(path, QByteArray(4096, 'x'));
    dialogs.pathAnswers.enqueue(path);
    TestPage page;

    page.SaveToFile("KV58F726");

    // A page with no elements still writes the declaration, the root and MCU.
    QCOMPARE(ReadAll(path), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n"
                                       "    <MCU>KV58F726</MCU>\n</Configuration>"));
}

void TestDesignFile::savedNameGetsTheDesignSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    // The suffix is added only when the file name itself has no dot. The last row shows that a dot
    // in a folder name does not count.
    QTest::newRow("no suffix") << "KV58F731_Clock"
                               << "KV58F731_Clock.QCFG";
    QTest::newRow("the design suffix") << "mine.QCFG"
                                       << "mine.QCFG";
    QTest::newRow("a suffix of its own") << "mine.xml"
                                         << "mine.xml";
    QTest::newRow("a dot in the folder only") << "v1.2/design"
                                              << "v1.2/design.QCFG";
}

// Every saved design carries a suffix, so that one saved without it still shows in Open (*.QCFG).
void TestDesignFile::savedNameGetsTheDesignSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    // The v1.2 folder must exist for that row's save to succeed. The other rows ignore it.
    QVERIFY(QDir(m_dir->path()).mkpath("v1.2"));
    ScriptedDialogs dialogs;
    dialogs.pathAnswers.enqueue(m_dir->filePath(typed));
    TestPage page;

    page.SaveToFile("KV58F712");

    QVERIFY(QFile::exists(m_dir->filePath(saved)));
    // The typed name exists only when it equals the saved name, so nothing is also written under
    // the unsuffixed name.
    QCOMPARE(QFile::exists(m_dir->filePath(typed)), typed == saved);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QString("Save file succeed!"));
}

void TestDesignFile::saveEndsSilently_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("dialogs");
    // With no series the save stops before any dialog. With a series but no queued path answer,
    // the one dialog shown comes back without a path.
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
    // Neither case may leave a file behind or show a message.
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
}

void TestDesignFile::saveThatCannotOpenReportsFailure()
{
    ScriptedDialogs dialogs;
    const QString notAFolder = WriteFixture("plain file");
    // A regular file cannot act as a folder, so opening a path beneath it fails.
    dialogs.pathAnswers.enqueue(notAFolder + "/design.QCFG");
    TestPage page;

    page.SaveToFile("KV58F712");

    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(dialogs.messages[0].title, QString("Error"));
    QCOMPARE(dialogs.messages[0].text, QString("Save file failed!"));
    QCOMPARE(ScriptedDialogs::buttonCaptions(dialogs.messages[0]), QStringList{"Ok"});
    // The details hold exactly two lines: the path that failed and a non-empty system reason.
    const QStringList details = dialogs.messages[0].informativeText.split('\n');
    QCOMPARE(details.size(), 2);
    QCOMPARE(details.first(), notAFolder + "/design.QCFG");
    QVERIFY2(!details.last().isEmpty(), "the system's reason");
}

void TestDesignFile::failedWriteKeepsOldFile()
{
    ScriptedDialogs dialogs;
    const QString path = m_dir->filePath("kept.QCFG");
    const QByteArray old("<Configuration><MCU>KV58F712</MCU></Configuration>");
    WriteAll(path, old);
    dialogs.pathAnswers.enqueue(path);
    TestPage page;
    // A 256-character value makes the new envelope larger than the 64-byte limit below, while the
    // old file is smaller than that.
    page.elements = {{"hext", QString(256, '8')}};

    {
        FileSizeLimit diskFull(64);
        page.SaveToFile("KV58F712");
    }

    QCOMPARE(ReadAll(path), old);
    // Only the old file remains, so a failed save leaves no partial or extra file next to it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"kept.QCFG"});
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QString("Save file failed!"));
    // The system's reason, not a short write taken for an unknown error.
    QCOMPARE(dialogs.messages[0].informativeText, path + "\n" + qt_error_string(EFBIG));
}

void TestDesignFile::envelopeTextsUsePageContext()
{
    PageTranslator translator;
    // The translator is removed right after the save, before any check that could end the test
    // early returns, so later tests are not translated.
    QCoreApplication::installTranslator(&translator);
    ScriptedDialogs dialogs;
    dialogs.pathAnswers.enqueue(m_dir->filePath("translated.QCFG"));
    TestPage page;

    page.SaveToFile("KV58F712");

    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(dialogs.dialogCaptions, QStringList{"zh:Save"});
    QCOMPARE(dialogs.filters, QStringList{"zh:Config file (*.QCFG)"});
    // value(0) gives an empty message rather than failing an assertion when nothing was recorded,
    // so the comparison itself reports the absence.
    QCOMPARE(dialogs.messages.value(0).title, QString("zh:Information"));
    QCOMPARE(dialogs.messages.value(0).text, QString("zh:Save file succeed!"));
    QCOMPARE(ScriptedDialogs::buttonCaptions(dialogs.messages.value(0)), QStringList{"zh:Ok"});
}

void TestDesignFile::readerFindsElement_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // These rows set the reader's rules: only direct children of the root count, the first match
    // wins, names are case-sensitive, and text is returned untrimmed. Any malformed or refused
    // part anywhere in the document makes every lookup empty.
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
    // Text of child elements inside the matched one is joined in document order.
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
    // Any DOCTYPE is refused, even one with no internal subset, so no entity is ever declared.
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
    // A run of only white space between markup is dropped; a run holding other characters is kept
    // whole, white space included.
    QTest::newRow("white space between markup dropped")
        << QByteArray("<Configuration><MCU>\n  <!-- series -->\n  KV58F712\n</MCU></Configuration>") << "MCU"
        << "\n  KV58F712\n";
    QTest::newRow("no-break space counts as white space")
        << QByteArray("<Configuration><MCU>&#160;</MCU></Configuration>") << "MCU"
        << "";
    QTest::newRow("white space of CDATA kept")
        << QByteArray("<Configuration><MCU><![CDATA[ ]]></MCU></Configuration>") << "MCU"
        << " ";
    // Literal CR LF and lone CR become LF, as XML line-end handling requires, while a CR written
    // as a character reference survives.
    QTest::newRow("line ends as XML reads them")
        << QByteArray("<Configuration><MCU>a\r\nb\rc&#13;</MCU></Configuration>") << "MCU"
        << "a\nb\nc\r";
    QTest::newRow("prefixed name")
        << QByteArray("<Configuration xmlns:k=\"urn:k\"><k:MCU>KV58F712</k:MCU></Configuration>") << "k:MCU"
        << "KV58F712";
    QTest::newRow("character beyond U+FFFF")
        << QByteArray("<Configuration><MCU>&#x1F600;</MCU></Configuration>") << "MCU"
        << QString::fromUtf8("\xf0\x9f\x98\x80");
    // "xmle" is a processing instruction, not the XML declaration, so its encoding is ignored and
    // the bytes are read as UTF-8.
    QTest::newRow("only the declaration names the encoding")
        << QByteArray("<?xmle encoding=\"ISO-8859-1\"?><Configuration><MCU>\xc3\xa9</MCU></Configuration>")
        << "MCU" << QString::fromUtf8("\xc3\xa9");
    QTest::newRow("attribute name not a name")
        << QByteArray("<Configuration xmlns:k$=\"urn:k\"><MCU a$=\"1\">KV58F712</MCU></Configuration>")
        << "MCU"
        << "";
    QTest::newRow("middle dot in a name") << QByteArray("<Configuration><MCU a\xc2\xb7"
                                                        "b=\"1\">KV58F712</MCU></Configuration>")
                                          << "MCU"
                                          << "";
    // A prefix matches by its full qualified name only when declared; an undeclared prefix makes
    // the document unreadable.
    QTest::newRow("undeclared prefix")
        << QByteArray("<Configuration><k:MCU>KV58F712</k:MCU></Configuration>") << "k:MCU"
        << "";
}

void TestDesignFile::readerFindsElement()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // Each row reads its own fresh fixture through the one-shot reader.
    QCOMPARE(KV58MCUPLL::GetXMLElementString(WriteFixture(content), name), expected);
}

void TestDesignFile::savedDesignReadsElementByElement()
{
    ScriptedDialogs dialogs;
    const QString path = m_dir->filePath("saved.QCFG");
    dialogs.pathAnswers.enqueue(path);
    TestPage page;
    // Values include an empty string and characters needing escapes, so the round trip covers
    // both.
    page.elements = {{"lextbypass", "0"}, {"rtcsel", "1"},         {"hext", "10.250000"}, {"pllmult", "24"},
                     {"usbdiv", "2.5"},   {"sclkselect", "2"},     {"ahbdiv", "16"},      {"clkout", "8"},
                     {"empty", ""},       {"note", "a<b> & \"c\""}};
    page.SaveToFile("KV58F726");

    const KV58DesignFile design = KV58DesignFile::Read(path);
    QVERIFY(design.IsReadable());
    QCOMPARE(design.Element("MCU"), QString("KV58F726"));
    for (const auto& element : page.elements) {
        QCOMPARE(design.Element(element.first), element.second);
        QCOMPARE(KV58MCUPLL::GetXMLElementString(path, element.first), element.second);
    }
    // The root's own text is not offered as an element, so asking for it gives an empty string.
    QCOMPARE(design.Element("Configuration"), QString());
}

void TestDesignFile::readerRefusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO x.QCFG") << "fifo";
    QTest::newRow("link to a FIFO") << "link to fifo";
    QTest::newRow("socket") << "socket";
    QTest::newRow("/dev/null") << "/dev/null";
    QTest::newRow("/dev/zero") << "/dev/zero";
}

void TestDesignFile::readerRefusesWhatIsNoRegularFile()
{
    QFETCH(QString, kind);
    const QString fifo = m_dir->filePath("x.QCFG");
    // Every row creates the FIFO, link and socket, but reads only the path its kind selects.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QVERIFY(QFile::link(fifo, m_dir->filePath("link.QCFG")));
    const int socket = BindSocket(m_dir->filePath("socket.QCFG"));
    QVERIFY(socket >= 0);
    const QMap<QString, QString> paths = {{"missing", m_dir->filePath("absent.QCFG")},
                                          {"folder", m_dir->path()},
                                          {"fifo", fifo},
                                          {"link to fifo", m_dir->filePath("link.QCFG")},
                                          {"socket", m_dir->filePath("socket.QCFG")}};
    // Kinds without an entry, such as "/dev/null", are used as the path itself.
    const QString path = paths.value(kind, kind);

    // A reader that waits for a writer is let go by one, so that the test fails rather than hangs.
    auto reading = std::async(std::launch::async, [path] { return KV58DesignFile::Read(path); });
    // Opening a FIFO for reading blocks until a writer appears. After two seconds, opening and
    // closing the write end lets the reader see end of file. The blocked thread is released, and
    // get() can join it instead of hanging.
    const bool returned = reading.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    if (!returned)
        ::close(::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK));
    // get() joins the reading thread before any check can return from the test.
    const KV58DesignFile design = reading.get();
    ::close(socket);

    QVERIFY2(returned, "the reader waited");
    QVERIFY(!design.IsReadable());
    QCOMPARE(design.Element("MCU"), QString());
}

void TestDesignFile::readerRefusesDocumentBeyondLimits_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");
    const QByteArray series = "<MCU>KV58F712</MCU>";
    const auto design = [](const QByteArray& elements) {
        return "<Configuration>" + elements + "</Configuration>";
    };
    // The root is the first level, its text elements the second.
    const int deepestInElement = KV58DesignFile::MaxDepth - 2;

    // Depth counts the root as level 1 and pllmult as level 2, so Nested(MaxDepth - 2) puts the
    // innermost "a" exactly at MaxDepth, and one more level is refused. The 25,000 and 80,000 rows
    // check that far deeper input is refused too.
    QTest::newRow("25,000 levels in pllmult")
        << design(series + "<pllmult>" + Nested(25000, "a", "12") + "</pllmult>") << false;
    QTest::newRow("80,000 levels in pllmult")
        << design(series + "<pllmult>" + Nested(80000, "a", "12") + "</pllmult>") << false;
    QTest::newRow("80,000 levels in MCU")
        << design("<MCU>" + Nested(80000, "b", "KV58F712") + "</MCU>") << false;
    QTest::newRow("80,000 levels from the root") << Nested(80000, "C", series) << false;
    QTest::newRow("deepest read") << design(series + "<pllmult>" + Nested(deepestInElement, "a", "12") +
                                            "</pllmult>")
                                  << true;
    QTest::newRow("one level deeper")
        << design(series + "<pllmult>" + Nested(deepestInElement + 1, "a", "12") + "</pllmult>") << false;
    // The root, MCU and pllmult besides the empty elements.
    const int mostEmptyElements = KV58DesignFile::MaxElements - 3;
    // The root, MCU and pllmult plus MaxElements - 3 empty elements make exactly MaxElements.
    QTest::newRow("most elements read")
        << design(series + "<pllmult>12</pllmult>" + QByteArray("<a/>").repeated(mostEmptyElements)) << true;
    QTest::newRow("one element more")
        << design(series + "<pllmult>12</pllmult>" + QByteArray("<a/>").repeated(mostEmptyElements + 1))
        << false;
    QTest::newRow("250,000 empty elements")
        << design(series + "<pllmult>12</pllmult>" + QByteArray("<a/>").repeated(250000)) << false;
}

void TestDesignFile::readerRefusesDocumentBeyondLimits()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);

    // A refused document reports every element empty, even MCU, which comes before the part that
    // breaks a limit.
    const KV58DesignFile design = KV58DesignFile::Read(WriteFixture(content));

    QCOMPARE(design.IsReadable(), readable);
    QCOMPARE(design.Element("MCU"), readable ? QString("KV58F712") : QString());
    QCOMPARE(design.Element("pllmult"), readable ? QString("12") : QString());
}

void TestDesignFile::readerRefusesOversizedFile()
{
    const QByteArray head = "<Configuration><MCU>KV58F712</MCU><!--";
    const QByteArray tail = "--></Configuration>";
    const int limit = 1024 * 1024;
    // head is 38 bytes and tail 19, so the comment is padded with 1,048,519 spaces to reach
    // exactly 1,048,576 bytes.
    const QByteArray atLimit = head + QByteArray(limit - head.size() - tail.size(), ' ') + tail;
    QCOMPARE(atLimit.size(), limit);

    QCOMPARE(KV58MCUPLL::GetXMLElementString(WriteFixture(atLimit), "MCU"), QString("KV58F712"));
    // One extra space after head makes the file 1,048,577 bytes, one over the limit, with the same
    // content otherwise.
    QCOMPARE(KV58MCUPLL::GetXMLElementString(WriteFixture(head + ' ' + atLimit.mid(head.size())), "MCU"),
             QString());
}

void TestDesignFile::readerRefusesEntityBombAtOnce()
{
    // a0 is "lol" and each a(i) is ten references to a(i-1), so a10 would expand to 10^10 copies
    // of "lol", about 3×10^10 characters.
    QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE Configuration [\n<!ENTITY a0 \"lol\">\n";
    for (int i = 1; i <= 10; ++i)
        bomb +=
            QString("<!ENTITY a%1 \"%2\">\n").arg(i).arg(QString("&a%1;").arg(i - 1).repeated(10)).toUtf8();
    bomb += "]>\n<Configuration><MCU>&a10;</MCU></Configuration>";
    const QString path = WriteFixture(bomb);

    QElapsedTimer timer;
    timer.start();
    // Refusal must come from the DOCTYPE itself, before any expansion, so the lookup returns empty
    // within the time bound.
    QCOMPARE(KV58MCUPLL::GetXMLElementString(path, "MCU"), QString());
    // Expanding the entities would take minutes and gigabytes; the bound leaves room for a loaded machine.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString("took %1 ms").arg(timer.elapsed())));
}

QTEST_MAIN(TestDesignFile)
#include "test_designfile.moc"
