/*
 * Drives HttpsDownload against local TLS servers and checks what it leaves behind. initTestCase
 * makes the test PKI and three servers, one per identity, that live for the whole run. init gives
 * each test a fresh temporary root with an empty target folder, clears routes and request logs,
 * and installs a ScriptedDialogs that records every box. Each test sets routes, downloads, and
 * compares the result, the returned save path, folderEntries(), the request log and the recorded
 * boxes. Progress hooks observe or act on the ProgressDialog during a transfer, and two tests
 * measure memory with PeakResidentSize after a warm-up download.
 */
#include "HttpsDownload.h"
#include "PeakResidentSize.h"
#include "ProgressDialog.h"
#include "RealDialogProbe.h"
#include "ScriptedDialogs.h"
#include "ServerInThread.h"
#include "TestPki.h"
#include "TlsTestServer.h"

#include <QDir>
#include <QNetworkProxy>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Inactivity timeout for rows whose server goes silent, so a stall ends the transfer in well under
// a second instead of the 5000 ms that newDownloader sets.
const int kShortTimeoutMs = 400;
const qint64 kMiB = 1024 * 1024;

QByteArray payload(int size)
{
    // Letters a to z repeating, e.g. payload(28) is the alphabet then "ab"; known content lets a
    // stored file be compared byte for byte.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

TestRoute redirect(const QByteArray& location)
{
    // A 302 whose short body is sent with its length, like any other route.
    TestRoute route;
    route.status = 302;
    route.location = location;
    route.body = "moved";
    return route;
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as "<missing>", which differs from every payload it is
    // compared with.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The offset of the first byte of `path` that is not the streamed body, or its size when all are.
qint64 streamedBodyEnd(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The offset runs on across the 1 MiB reads, so each byte is checked against streamedByte at
    // its place in the whole file; an unopenable file gives -1, which never equals a size.
    qint64 offset = 0;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(kMiB);
        for (int i = 0; i < chunk.size(); ++i, ++offset) {
            if (chunk.at(i) != TestRoute::streamedByte(offset))
                return offset;
        }
    }
    // All bytes matched: a full 128 MiB body returns 134217728, its size.
    return offset;
}

// Writes bit fields the way a compressed stream packs them: from the lowest bit of each byte up.
class BitWriter
{
public:
    void put(quint32 value, int bits)
    {
        // New bits go above those already waiting and leave from the bottom a byte at a time.
        // put(1, 1) then put(2, 2) leaves 0b101 in three pending bits. value must fit in bits,
        // since it is not masked, and m_pendingBits stays below 8 after each call, so up to 25
        // bits fit the 32-bit buffer.
        m_pending |= value << m_pendingBits;
        m_pendingBits += bits;
        for (; m_pendingBits >= 8; m_pendingBits -= 8, m_pending >>= 8)
            m_bytes.append(char(m_pending & 0xff));
    }
    // A code, which the stream stores from its highest bit down.
    void putCode(quint32 code, int bits)
    {
        // putCode(0b10, 2) puts a 1 and then a 0.
        for (int bit = bits - 1; bit >= 0; --bit)
            put((code >> bit) & 1, 1);
    }
    // A partial last byte is padded with zero bits above those written.
    QByteArray bytes() const { return m_pendingBits > 0 ? m_bytes + char(m_pending) : m_bytes; }

private:
    QByteArray m_bytes;
    quint32 m_pending = 0;
    int m_pendingBits = 0;
};

QByteArray littleEndian32(quint32 value)
{
    // Lowest byte first: 0x01020304 gives 04 03 02 01.
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
    return bytes;
}

// A gzip body of 256 KiB that unpacks to kGzipUnpackedSize zero bytes: one literal zero,
// then 2^20 copies of the 258 bytes before it, in a block with its own codes where a copy
// takes two bits.
const qint64 kGzipUnpackedSize = 1 + 258 * (qint64(1) << 20);
const quint32 kGzipUnpackedCrc = 0x8e88a2ba; // CRC-32 of kGzipUnpackedSize zero bytes

// 1 + 258 × 2^20 = 270532609 bytes unpack from 2^20 copy codes of two bits each, which is 2^21
// bits or 256 KiB of deflate data.
QByteArray gzipOfZeros()
{
    BitWriter deflate;
    deflate.put(1, 1);         // the last block,
    deflate.put(2, 2);         // with its own codes:
    // Counts are stored less their minimum: 286 - 257 = 29 literal and length codes, one distance
    // code stored as 0, and 18 - 4 = 14 code length codes.
    deflate.put(286 - 257, 5); // literals and lengths up to 285 (length 258),
    deflate.put(1 - 1, 5);     // one distance code,
    deflate.put(18 - 4, 4); // code length codes up to the 18th of the order 16, 17, 18, 0, 8, ... 2, 14, 1.
    // In that order: a run of zeros (18) is coded 0, length 1 is coded 10 and length 2 is 11.
    for (const int length : {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2})
        deflate.put(length, 3);
    // The code lengths: literal 0 and the end of block take 2 bits, length 258 and distance 1 one.
    const auto zeroRun = [&deflate](int count) {
        // A zero run is code 0 followed by its count less 11 in seven bits, so 138 is stored as
        // 127.
        deflate.putCode(0, 1);
        deflate.put(count - 11, 7);
    };
    deflate.putCode(0b11, 2); // literal 0
    zeroRun(138);             // literals 1 to 138
    zeroRun(117);             // literals 139 to 255
    deflate.putCode(0b11, 2); // end of block
    // The literal 0 plus 138 and 117 zeros covers 256 literals; the end of block, these 28 and
    // length 258 bring the total to 286, the count declared above.
    zeroRun(28);              // lengths 257 to 284
    deflate.putCode(0b10, 2); // length 258
    deflate.putCode(0b10, 2); // distance 1
    // So literal 0 is coded 10, the end of block 11, and a copy of 258 bytes from 1 back 0 0.
    deflate.putCode(0b10, 2);
    // Each copy is the one-bit length code 0 followed by the one-bit distance code 0, so put(0, 2)
    // writes a whole 258-byte copy.
    for (int i = 0; i < (1 << 20); ++i)
        deflate.put(0, 2);
    // The end of block closes the only block.
    deflate.putCode(0b11, 2);
    // Ten header bytes, the deflate data, then the CRC-32 and the unpacked size modulo 2^32, both
    // little-endian; 270532609 fits in 32 bits as it is.
    return QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10) + deflate.bytes() +
           littleEndian32(kGzipUnpackedCrc) + littleEndian32(quint32(kGzipUnpackedSize));
}

// Lowers this process's file size limit while it lives, with the signal that would end the
// process ignored: a write past the limit then fails as on a full disk.
class FileSizeLimit
{
public:
    // The signal is ignored before the limit drops, and the old handler is kept for the
    // destructor.
    explicit FileSizeLimit(rlim_t bytes) : m_oldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        // If the limit cannot be read nothing is lowered and active() stays false, yet SIGXFSZ
        // stays ignored until destruction.
        if (getrlimit(RLIMIT_FSIZE, &m_limit) != 0)
            return;
        rlimit lowered = m_limit;
        // Only the soft limit drops; the hard limit stays, so the old soft limit can be set back.
        lowered.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        // The limit is restored only when this object lowered it; the old handler is restored in
        // any case.
        if (m_active)
            setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return m_active; }

private:
    void (*m_oldHandler)(int);
    rlimit m_limit{};
    bool m_active = false;
};

} // namespace

class TestHttpsDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void storesUnderSafeName_data();
    void storesUnderSafeName();
    void refusesAddress_data();
    void refusesAddress();
    void failsWithoutLeavingFile_data();
    void failsWithoutLeavingFile();
    void addressShownWithoutUserInfo_data();
    void addressShownWithoutUserInfo();
    void redirectToHttpIsNotFollowed();
    void followsRelativeRedirectIntoSameFile();
    void withoutLengthRunsAgainstExpectedSize();
    void completesWithoutLength();
    void sizeMustMatch_data();
    void sizeMustMatch();
    void linkInFolderIsRefused_data();
    void linkInFolderIsRefused();
    void cancelMidDownloadLeavesNothing_data();
    void cancelMidDownloadLeavesNothing();
    void existingTarget_data();
    void existingTarget();
    void saveFailureGivesPathAndReason_data();
    void saveFailureGivesPathAndReason();
    void memoryFetchIsCapped_data();
    void memoryFetchIsCapped();
    void progressBarFitsLargeSizes_data();
    void progressBarFitsLargeSizes();
    void progressLabelShowsAddressAsPlainText_data();
    void progressLabelShowsAddressAsPlainText();
    void busyProgramHoldsNetworkBack();
    void encodedReplyIsStoredAsSent_data();
    void encodedReplyIsStoredAsSent();

private:
    std::unique_ptr<HttpsDownload> newDownloader(bool showErrors) const;
    bool warmedUp(HttpsDownload& downloader, const QString& address) const;
    QString folderEntries() const;
    QString targetFolder() const { return m_root->filePath("target"); }

    // Made once in initTestCase; its certificates serve the whole run.
    TestPki m_pki;
    // These servers outlive every test; init clears their routes and request logs.
    std::unique_ptr<TlsTestServer> m_server;
    std::unique_ptr<TlsTestServer> m_wrongHostServer;
    std::unique_ptr<TlsTestServer> m_untrustedServer;
    std::unique_ptr<QTemporaryDir> m_root;
    // Installed while a test runs; cleanup removes it before the temporary root.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

void TestHttpsDownload::initTestCase()
{
    // Without TLS support no test can run, so the run stops here.
    QVERIFY(QSslSocket::supportsSsl());
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QVERIFY2(m_pki.make(), qPrintable(m_pki.error()));
    m_server = std::make_unique<TlsTestServer>(m_pki.trusted);
    m_wrongHostServer = std::make_unique<TlsTestServer>(m_pki.wrongHost);
    m_untrustedServer = std::make_unique<TlsTestServer>(m_pki.untrusted);
    // The _data functions build rows from m_server's address, and its port is known only after
    // this.
    QVERIFY(m_server->start());
    QVERIFY(m_wrongHostServer->start());
    QVERIFY(m_untrustedServer->start());
}

void TestHttpsDownload::init()
{
    // A fresh root per test, removed in cleanup, so folderEntries() sees only this test's files.
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QVERIFY(QDir(m_root->path()).mkdir("target"));
    // Constructing it installs it, so every box in this test is recorded and answered from its
    // queues.
    m_dialogs = std::make_unique<ScriptedDialogs>();
    for (TlsTestServer* server : {m_server.get(), m_wrongHostServer.get(), m_untrustedServer.get()})
        server->clearRoutes();
}

void TestHttpsDownload::cleanup()
{
    m_dialogs.reset();
    m_root.reset();
}

std::unique_ptr<HttpsDownload> TestHttpsDownload::newDownloader(bool showErrors) const
{
    auto downloader = std::make_unique<HttpsDownload>(nullptr);
    // Trusts only the test CA, so the self-signed server fails and the trusted one passes.
    downloader->setSslConfiguration(m_pki.sslConfiguration());
    // 5000 ms leaves room on a busy machine; tests that expect a stall lower it.
    downloader->setInactivityTimeout(5000);
    // With this true the tests expect one recorded box per failure; with it false, none.
    downloader->SetErrorInfoFlag(showErrors);
    return downloader;
}

// Everything below the temporary root, so a file written outside the target
// folder or a temporary file left behind shows up too.
// A first download, removed again, brings up what every transfer shares
// (threads, TLS, the dialog's window), so that the memory growth measured
// afterwards is what the next transfer holds.
bool TestHttpsDownload::warmedUp(HttpsDownload& downloader, const QString& address) const
{
    // The folder goes in, the stored file's path is expected back, and that file is removed, so
    // later checks of the folder see no trace of the warm-up.
    QString warmUpPath = targetFolder();
    return downloader.downloadFile(address, warmUpPath, "", 0) && QFile::remove(warmUpPath);
}

QString TestHttpsDownload::folderEntries() const
{
    QStringList entries;
    // Hidden and system entries are listed too, so a dot file or a dangling link shows; links are
    // not followed, so a link to a folder counts as one entry.
    QDirIterator it(m_root->path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(m_root->path()).relativeFilePath(it.next()));
    entries.sort();
    return entries.join(',');
}

void TestHttpsDownload::storesUnderSafeName_data()
{
    // Each row gives the requested path, a version, and the name the file must get inside target.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("storedName");
    QTest::newRow("version built in") << "/pkg/Setup.run"
                                      << "3.0.18"
                                      << "Setup_V3.0.18.run";
    QTest::newRow("no version") << "/pkg/Setup.run"
                                << ""
                                << "Setup.run";
    QTest::newRow("encoded slashes stay inside the folder") << "/pkg/..%2F..%2Fescape.run"
                                                            << ""
                                                            << "escape.run";
    QTest::newRow("hidden name made visible") << "/pkg/%2Ebashrc"
                                              << ""
                                              << "bashrc";
    QTest::newRow("control characters dropped") << "/pkg/ev%0Ail%1B.run"
                                                << ""
                                                << "evil.run";
    QTest::newRow("backslashes") << "/pkg/..%5C..%5Cwin.run"
                                 << ""
                                 << "win.run";
    // A version that would add path parts is dropped, leaving the plain name.
    QTest::newRow("version that is a path is not used") << "/pkg/Setup.run"
                                                        << "../../x"
                                                        << "Setup.run";
}

void TestHttpsDownload::storesUnderSafeName()
{
    QFETCH(QString, path);
    QFETCH(QString, version);
    QFETCH(QString, storedName);
    const QByteArray body = payload(70000);
    // One wildcard route answers every row's path.
    m_server->setRoute("/pkg/*", TestRoute::serving(body));

    auto downloader = newDownloader(true);
    QString savePath = targetFolder();
    QVERIFY(downloader->downloadFile(m_server->address(path), savePath, version, body.size()));

    // savePath goes in as the folder and must come back as the full stored path.
    QCOMPARE(savePath, QDir(targetFolder()).filePath(storedName));
    QCOMPARE(fileContent(savePath), body);
    // Exactly one file, with no temporary file left beside it.
    QCOMPARE(folderEntries(), "target,target/" + storedName);
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestHttpsDownload::refusesAddress_data()
{
    // Rows use m_server's address, so they can only be built after initTestCase has started it.
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("showErrors");
    QTest::newRow("blank") << "   " << true;
    QTest::newRow("path ends in slash") << m_server->address("/pkg/") << true;
    QTest::newRow("no path") << m_server->address("") << true;
    QTest::newRow("dot dot name") << m_server->address("/pkg/%2E%2E") << true;
    QTest::newRow("plain http") << " http://127.0.0.1:" + QString::number(m_server->serverPort()) +
                                       "/pkg/a.run"
                                << true;
    QTest::newRow("no scheme taken as http") << "127.0.0.1/pkg/a.run" << true;
    // The same address as "path ends in slash", but with showErrors false, which must record no
    // box.
    QTest::newRow("silent") << m_server->address("/pkg/") << false;
}

void TestHttpsDownload::refusesAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, showErrors);
    // A route exists, so an empty request log shows the address was refused before any connection,
    // not answered with 404.
    m_server->setRoute("/pkg/*", TestRoute::serving("data"));

    auto downloader = newDownloader(showErrors);
    QString savePath = targetFolder();
    QVERIFY(!downloader->downloadFile(address, savePath, "3.0.18", 0));

    QCOMPARE(savePath, targetFolder());
    QCOMPARE(folderEntries(), QString("target"));
    QVERIFY(m_server->requests.isEmpty());
    QCOMPARE(m_dialogs->messages.size(), showErrors ? 1 : 0);
    if (showErrors) {
        const MessageBoxRequest& box = m_dialogs->messages.first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, QString("Error"));
        // The box repeats the address exactly as given, spaces included.
        QCOMPARE(box.text, "Invalid URL : " + address);
        QCOMPARE(ScriptedDialogs::buttonCaptions(box), QStringList{"Ok"});
    }
}

void TestHttpsDownload::failsWithoutLeavingFile_data()
{
    // Each row gives the server, the path, whether errors are shown, and a text the box must
    // contain, unused when silent.
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("showErrors");
    QTest::addColumn<QString>("errorPart");
    QTest::newRow("404") << "trusted"
                         << "/missing.run" << true << "Not Found";
    QTest::newRow("404, silent") << "trusted"
                                 << "/missing.run" << false << "";
    // A 401 with a Basic challenge, and the download has no password to send.
    QTest::newRow("password wanted, none sent") << "trusted"
                                                << "/auth.run" << true << "Download failed: ";
    QTest::newRow("redirect loop ends") << "trusted"
                                        << "/loop.run" << true << "Download failed: ";
    QTest::newRow("stalled server times out") << "trusted"
                                              << "/stall.run" << true << "The transfer timed out.";
    QTest::newRow("untrusted certificate") << "untrusted"
                                           << "/pkg/a.run" << true << "Download failed: ";
    QTest::newRow("untrusted certificate, silent") << "untrusted"
                                                   << "/pkg/a.run" << false << "";
    QTest::newRow("certificate for another host") << "wronghost"
                                                  << "/pkg/a.run" << true << "Download failed: ";
    QTest::newRow("certificate for another host, silent") << "wronghost"
                                                          << "/pkg/a.run" << false << "";
}

void TestHttpsDownload::failsWithoutLeavingFile()
{
    QFETCH(QString, server);
    QFETCH(QString, path);
    QFETCH(bool, showErrors);
    QFETCH(QString, errorPart);
    // Any other name falls back to the trusted server.
    TlsTestServer* target = server == "untrusted"   ? m_untrustedServer.get()
                            : server == "wronghost" ? m_wrongHostServer.get()
                                                    : m_server.get();
    // Every row installs the same routes; on the untrusted and wrong-host servers, TLS fails
    // before any route is used.
    target->setRoute("/pkg/*", TestRoute::serving("secret"));
    TestRoute auth;
    auth.status = 401;
    auth.extraHeaders = "WWW-Authenticate: Basic realm=\"test\"\r\n";
    target->setRoute("/auth.run", auth);
    // /loop.run redirects to itself, so only a redirect limit ends it.
    target->setRoute("/loop.run", redirect("/loop.run"));
    TestRoute stall = TestRoute::serving(payload(100000));
    // 100000 bytes are announced and 1000 sent in two parts, then silence until kShortTimeoutMs
    // runs out.
    stall.stallAfter = 1000;
    target->setRoute("/stall.run", stall);

    auto downloader = newDownloader(showErrors);
    downloader->setInactivityTimeout(kShortTimeoutMs);
    QString savePath = targetFolder();
    QVERIFY(!downloader->downloadFile(target->address(path), savePath, "", 0));

    QCOMPARE(folderEntries(), QString("target"));
    // Five redirects at most: six requests, plus the odd resend Qt makes when a kept-alive
    // connection closes under a busy machine. Without the cap Qt would follow fifty.
    QVERIFY2(target->requests.size() <= 8, qPrintable(target->requests.join(',')));
    QCOMPARE(m_dialogs->messages.size(), showErrors ? 1 : 0);
    if (showErrors) {
        const MessageBoxRequest& box = m_dialogs->messages.first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, QString("Error"));
        QVERIFY(box.text.startsWith("Download failed: "));
        QVERIFY2(box.text.contains(errorPart), qPrintable(box.text));
        // The path where the file would have been stored, e.g. target/missing.run for
        // "/missing.run".
        QCOMPARE(box.informativeText, QDir(targetFolder()).filePath(QFileInfo(path).fileName()));
    }
}

void TestHttpsDownload::addressShownWithoutUserInfo_data()
{
    // In the addresses, %1 stands for the test server's host and port.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shownStart");
    QTest::addColumn<QString>("shownAddress");
    QTest::newRow("failed download") << "https://user:secret@%1/missing.run"
                                     << "Download failed: "
                                     << "https://%1/missing.run";
    QTest::newRow("password with a space") << "https://user:se%20cret@%1/missing.run"
                                           << "Download failed: "
                                           << "https://%1/missing.run";
    // There is no password, yet the user name alone must still be hidden.
    QTest::newRow("user name only") << "https://user@%1/missing.run"
                                    << "Download failed: "
                                    << "https://%1/missing.run";
    QTest::newRow("invalid address") << "https://user:secret@%1/pkg/"
                                     << "Invalid URL : "
                                     << "https://%1/pkg/";
    QTest::newRow("stored, progress label") << "https://user:secret@%1/pkg/a.run"
                                            << "Downloading "
                                            << "https://%1/pkg/a.run";
    // Addresses that do not parse are shown from their host on.
    QTest::newRow("at sign in the user name") << "https://us@er:secret@%1/pkg/"
                                              << "Invalid URL : "
                                              << "%1/pkg/";
    QTest::newRow("at sign in the password") << "https://user:se@cret@%1/pkg/a.run"
                                             << "Invalid URL : "
                                             << "%1/pkg/a.run";
    QTest::newRow("no scheme") << "user:secret@%1/pkg/"
                               << "Invalid URL : "
                               << "%1/pkg/";
    QTest::newRow("backslashes") << "https:\\\\user:secret@%1/pkg/a.run"
                                 << "Invalid URL : "
                                 << "%1/pkg/a.run";
    QTest::newRow("one slash") << "https:/user:secret@%1/pkg/a.run"
                               << "Invalid URL : "
                               << "%1/pkg/a.run";
    QTest::newRow("space before the slashes") << "https: //user:secret@%1/pkg/a.run"
                                              << "Invalid URL : "
                                              << "%1/pkg/a.run";
    QTest::newRow("slash in the password") << "https://user:se/cret@%1/pkg/a.run"
                                           << "Invalid URL : "
                                           << "%1/pkg/a.run";
    QTest::newRow("hash in the password") << "https://user:se#cret@%1/pkg/a.run"
                                          << "Invalid URL : "
                                          << "%1/pkg/a.run";
    QTest::newRow("line break in the password") << "https://user:se\ncret@%1/pkg/"
                                                << "Invalid URL : "
                                                << "https://%1/pkg/";
    QTest::newRow("full-width at sign")
        << QString::fromUtf8("https://user:secret\xef\xbc\xa0%1/pkg/a.run") << "Invalid URL : "
        << "%1/pkg/a.run";
}

// Only the address without the user information is shown: in the progress
// dialog, in a box, and inside the network module's error texts.
void TestHttpsDownload::addressShownWithoutUserInfo()
{
    QFETCH(QString, address);
    QFETCH(QString, shownStart);
    QFETCH(QString, shownAddress);
    m_server->setRoute("/pkg/*", TestRoute::serving(payload(70000)));
    const QString hostAndPort = "127.0.0.1:" + QString::number(m_server->serverPort());

    auto downloader = newDownloader(true);
    QStringList shown;
    // Every progress update adds the label text, so a text seen in any update counts.
    downloader->setProgressHook([&shown](ProgressDialog& dialog) { shown << dialog.labelText(); });
    QString savePath = targetFolder();
    // The result is not checked, since some rows succeed and some fail.
    downloader->downloadFile(address.arg(hostAndPort), savePath, "", 0);
    for (const MessageBoxRequest& box : m_dialogs->messages)
        shown << box.text << box.informativeText;

    const auto showsAddress = [&](const QString& text) {
        // One text must start as the row expects and carry the address without user info.
        return text.startsWith(shownStart) && text.contains(shownAddress.arg(hostAndPort));
    };
    QVERIFY2(std::any_of(shown.cbegin(), shown.cend(), showsAddress), qPrintable(shown.join('|')));
    // "cret" catches every password spelling in the rows, including those split by %20, @, /, # or
    // a line break.
    for (const QString& text : shown)
        QVERIFY2(!text.contains("user") && !text.contains("cret"), qPrintable(text));
}

void TestHttpsDownload::redirectToHttpIsNotFollowed()
{
    // A plain server that answers nothing; only its connection count matters.
    QTcpServer plainServer;
    QVERIFY(plainServer.listen(QHostAddress::LocalHost, 0));
    int plainConnections = 0;
    connect(&plainServer, &QTcpServer::newConnection, this, [&] { ++plainConnections; });
    // The redirect points at plain http on that server's port.
    m_server->setRoute("/pkg/a.run", redirect("http://127.0.0.1:" +
                                              QByteArray::number(plainServer.serverPort()) + "/a.run"));

    auto downloader = newDownloader(true);
    QString savePath = targetFolder();
    QVERIFY(!downloader->downloadFile(m_server->address("/pkg/a.run"), savePath, "", 0));
    // Gives a connection already under way time to be counted before the check.
    QTest::qWait(50);

    QCOMPARE(plainConnections, 0);
    QCOMPARE(folderEntries(), QString("target"));
    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY(m_dialogs->messages.first().text.startsWith("Download failed: "));
}

void TestHttpsDownload::followsRelativeRedirectIntoSameFile()
{
    const QByteArray body = payload(5000);
    // Relative to /old/Setup.run, "../new/Final.run" resolves to /new/Final.run.
    m_server->setRoute("/old/Setup.run", redirect("../new/Final.run"));
    m_server->setRoute("/new/Final.run", TestRoute::serving(body));

    auto downloader = newDownloader(true);
    QString savePath = targetFolder();
    QVERIFY(downloader->downloadFile(m_server->address("/old/Setup.run"), savePath, "3.0.18", 0));

    QCOMPARE(m_server->requests, QStringList({"/old/Setup.run", "/new/Final.run"}));
    // The name comes from the first address with the version added, not from the redirect target.
    QCOMPARE(savePath, QDir(targetFolder()).filePath("Setup_V3.0.18.run"));
    QCOMPARE(fileContent(savePath), body);
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestHttpsDownload::withoutLengthRunsAgainstExpectedSize()
{
    TestRoute route = TestRoute::serving(payload(3000));
    route.sendLength = false;
    // No length, and 1000 of 3000 bytes followed by silence: the server names no total, so the bar
    // can only use the caller's 5000.
    route.stallAfter = 1000;
    m_server->setRoute("/pkg/a.run", route);

    auto downloader = newDownloader(true);
    downloader->setInactivityTimeout(kShortTimeoutMs);
    QList<int> maxima;
    downloader->setProgressHook([&maxima](ProgressDialog& dialog) { maxima.append(dialog.maximum()); });
    QString savePath = targetFolder();
    // The short timeout ends it; only the bar's maximum matters here.
    QVERIFY(!downloader->downloadFile(m_server->address("/pkg/a.run"), savePath, "", 5000));

    QVERIFY(!maxima.isEmpty());
    QCOMPARE(maxima.first(), 5000);
}

void TestHttpsDownload::completesWithoutLength()
{
    // 300000 bytes with no length, so the body ends when the connection closes.
    const QByteArray body = payload(300000);
    TestRoute route = TestRoute::serving(body);
    route.sendLength = false;
    m_server->setRoute("/pkg/a.run", route);

    auto downloader = newDownloader(true);
    QString savePath = targetFolder();
    QVERIFY(downloader->downloadFile(m_server->address("/pkg/a.run"), savePath, "", 0));
    QCOMPARE(fileContent(savePath), body);
}

void TestHttpsDownload::sizeMustMatch_data()
{
    // The caller expects 40000 bytes in most rows.
    const int size = 40000;
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("sendLength");
    QTest::addColumn<QByteArray>("extraHeaders");
    QTest::addColumn<int>("stallAfter");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<QString>("failure");
    QTest::newRow("no length, cut at half") << payload(size / 2) << false << QByteArray() << -1
                                            << qint64(size) << "Download failed: The file is incomplete.";
    QTest::newRow("no length, longer than expected")
        << payload(2 * size) << false << QByteArray() << -1 << qint64(size)
        << "Download failed: The file is too large.";
    QTest::newRow("length, longer than expected")
        << payload(2 * size) << true << QByteArray() << -1 << qint64(size)
        << "Download failed: The file is too large.";
    // The server goes on sending: the transfer ends as soon as it passes the size, not by the timeout.
    QTest::newRow("ends once past the size") << payload(4 * size) << false << QByteArray() << size + 20000
                                             << qint64(size) << "Download failed: The file is too large.";
    // A 40000-byte Content-Length is written by hand while only 20000 bytes follow before the
    // close; with expected 0, the network error alone fails it.
    QTest::newRow("closed before the announced length")
        << payload(size / 2) << false << "Content-Length: " + QByteArray::number(size) + "\r\n"
        << -1 << qint64(0) << "Download failed: ";
    QTest::newRow("no length, exact size")
        << payload(size) << false << QByteArray() << -1 << qint64(size) << "";
    QTest::newRow("length, exact size") << payload(size) << true << QByteArray() << -1 << qint64(size) << "";
}

// A package is stored only with the size the caller expects and the server announced.
void TestHttpsDownload::sizeMustMatch()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, sendLength);
    QFETCH(QByteArray, extraHeaders);
    QFETCH(int, stallAfter);
    QFETCH(qint64, expected);
    QFETCH(QString, failure);
    TestRoute route = TestRoute::serving(body);
    route.sendLength = sendLength;
    route.extraHeaders = extraHeaders;
    // A stallAfter of 60000 sends 30000 bytes now and 30000 after 150 ms, so "ends once past the
    // size" passes 40000 long before the 5000 ms timeout.
    route.stallAfter = stallAfter;
    m_server->setRoute("/pkg/a.run", route);

    auto downloader = newDownloader(true);
    QString savePath = targetFolder();
    const bool stored = downloader->downloadFile(m_server->address("/pkg/a.run"), savePath, "", expected);

    // An empty failure text marks the rows that must be stored.
    QCOMPARE(stored, failure.isEmpty());
    if (stored) {
        QCOMPARE(fileContent(savePath), body);
        QVERIFY(m_dialogs->messages.isEmpty());
        return;
    }
    QCOMPARE(folderEntries(), QString("target"));
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages.first().icon, QMessageBox::Critical);
    QVERIFY2(m_dialogs->messages.first().text.startsWith(failure),
             qPrintable(m_dialogs->messages.first().text));
    // The box names the file that would have been stored.
    QCOMPARE(m_dialogs->messages.first().informativeText, QDir(targetFolder()).filePath("a.run"));
}

void TestHttpsDownload::linkInFolderIsRefused_data()
{
    QTest::addColumn<QString>("linkTo");
    // The link named a.run points at an existing file, a missing file or a folder, each outside
    // target.
    QTest::newRow("link to a file") << "outside/kept.run";
    QTest::newRow("dangling link") << "outside/new.run";
    QTest::newRow("link to a folder") << "outside";
}

// A symbolic link named like the package would take the download outside the chosen folder.
void TestHttpsDownload::linkInFolderIsRefused()
{
    QFETCH(QString, linkTo);
    QVERIFY(QDir(m_root->path()).mkdir("outside"));
    writeFile(m_root->filePath("outside/kept.run"), "kept");
    const QString link = QDir(targetFolder()).filePath("a.run");
    QVERIFY(QFile::link(m_root->filePath(linkTo), link));
    m_server->setRoute("/pkg/a.run", TestRoute::serving("new"));
    // The snapshot is taken with the link in place, so the check below requires nothing to be
    // added, removed or replaced.
    const QString before = folderEntries();

    auto downloader = newDownloader(true);
    QString savePath = targetFolder();
    // Expected size 3 matches "new", so only the link can make this fail.
    QVERIFY(!downloader->downloadFile(m_server->address("/pkg/a.run"), savePath, "", 3));

    QCOMPARE(folderEntries(), before);
    QCOMPARE(fileContent(m_root->filePath("outside/kept.run")), QByteArray("kept"));
    // The link itself must still point where it did.
    QCOMPARE(QFileInfo(link).symLinkTarget(), m_root->filePath(linkTo));
    QVERIFY(m_server->requests.isEmpty());
    QCOMPARE(m_dialogs->messages.size(), 1);
    const MessageBoxRequest& box = m_dialogs->messages.first();
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.text, "Unable to save the file " + link);
    QCOMPARE(box.informativeText, QString("The name is a symbolic link."));
}

void TestHttpsDownload::cancelMidDownloadLeavesNothing_data()
{
    QTest::addColumn<bool>("byClosing");
    QTest::newRow("cancel button") << false;
    QTest::newRow("window closed") << true;
}

void TestHttpsDownload::cancelMidDownloadLeavesNothing()
{
    QFETCH(bool, byClosing);
    TestRoute route = TestRoute::serving(payload(100000));
    route.stallAfter = 1000;
    m_server->setRoute("/pkg/a.run", route);

    auto downloader = newDownloader(true);
    QPointer<ProgressDialog> seen;
    downloader->setProgressHook([&](ProgressDialog& dialog) {
        seen = &dialog;
        // Updates before any byte arrived are skipped, so the cancel comes mid-transfer.
        if (dialog.value() == 0)
            return;
        if (byClosing)
            dialog.close();
        else
            QTest::mouseClick(dialog.findChild<QPushButton*>(), Qt::LeftButton);
    });
    QString savePath = targetFolder();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!downloader->downloadFile(m_server->address("/pkg/a.run"), savePath, "", 100000));

    QVERIFY(clock.elapsed() < 4000); // ended by the cancel, not by the timeout
    QVERIFY(!seen.isNull());
    // A cancel records no box.
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(folderEntries(), QString("target"));
    // Runs pending deferred deletes, so the QPointer can show the dialog was freed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(seen.isNull());
}

void TestHttpsDownload::existingTarget_data()
{
    // Each row gives whether errors are shown, the scripted answer, the path, the expected result,
    // and what a.run must hold afterwards.
    QTest::addColumn<bool>("showErrors");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("downloaded");
    QTest::addColumn<QByteArray>("finalContent");
    QTest::newRow("overwrite confirmed")
        << true << int(QMessageBox::Ok) << "/pkg/a.run" << true << QByteArray("new");
    QTest::newRow("overwrite declined")
        << true << int(QMessageBox::Cancel) << "/pkg/a.run" << false << QByteArray("old");
    // With errors off the file is replaced without a question being recorded.
    QTest::newRow("silent replaces") << false << 0 << "/pkg/a.run" << true << QByteArray("new");
    // A 404 on /missing/a.run: the old a.run must survive the failure.
    QTest::newRow("failed download keeps the old file")
        << false << 0 << "/missing/a.run" << false << QByteArray("old");
}

void TestHttpsDownload::existingTarget()
{
    QFETCH(bool, showErrors);
    QFETCH(int, answer);
    QFETCH(QString, path);
    QFETCH(bool, downloaded);
    QFETCH(QByteArray, finalContent);
    m_server->setRoute("/pkg/a.run", TestRoute::serving("new"));
    const QString existing = QDir(targetFolder()).filePath("a.run");
    // The old file sits exactly where the package would be stored.
    writeFile(existing, "old");
    m_dialogs->messageAnswers.enqueue(QMessageBox::StandardButton(answer));

    auto downloader = newDownloader(showErrors);
    QString savePath = targetFolder();
    QCOMPARE(downloader->downloadFile(m_server->address(path), savePath, "", 0), downloaded);

    QCOMPARE(fileContent(existing), finalContent);
    // No temporary or second file next to it.
    QCOMPARE(folderEntries(), QString("target,target/a.run"));
    if (showErrors) {
        const MessageBoxRequest& box = m_dialogs->messages.first();
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.title, QString("Overwrite Existing File"));
        QCOMPARE(box.text, existing + " already exists in the current directory. Overwrite?");
        QCOMPARE(ScriptedDialogs::buttonCaptions(box), QStringList({"Ok", "Cancel"}));
    }
}

void TestHttpsDownload::saveFailureGivesPathAndReason_data()
{
    QTest::addColumn<QString>("situation");
    // The most a file may hold (0: no limit); the package is three times as large.
    QTest::addColumn<int>("sizeLimit");
    QTest::addColumn<int>("systemError");
    QTest::addColumn<bool>("beforeTransfer");
    QTest::addColumn<QString>("entriesAfter");
    // In the first three rows the chosen folder is unusable, so the failure comes before any
    // request.
    QTest::newRow("missing folder") << "missing folder" << 0 << ENOENT << true << "target";
    QTest::newRow("folder is a file") << "folder is a file" << 0 << ENOTDIR << true << "file,target";
    QTest::newRow("read-only folder") << "read-only folder" << 0 << EACCES << true << "target";
    // A 100000-byte limit against a 300000-byte package makes a write fail partway with EFBIG,
    // after the transfer started.
    QTest::newRow("file size limit reached partway") << "" << 100000 << EFBIG << false << "target";
    // Smaller than a file's write buffer: its bytes still reach the system as they arrive.
    QTest::newRow("small file over the size limit") << "" << 4096 << EFBIG << false << "target";
    // A folder made at the file's name during the transfer gives EISDIR and is left in place.
    QTest::newRow("name taken by a folder meanwhile")
        << "name taken" << 0 << EISDIR << false << "target,target/a.run";
}

// The file that was not stored and the system's reason, below the failure.
void TestHttpsDownload::saveFailureGivesPathAndReason()
{
    QFETCH(QString, situation);
    QFETCH(int, sizeLimit);
    QFETCH(int, systemError);
    QFETCH(bool, beforeTransfer);
    QFETCH(QString, entriesAfter);
    // Limited rows get three times the limit, e.g. 12288 bytes for 4096; the others get 300000.
    m_server->setRoute("/pkg/a.run", TestRoute::serving(payload(sizeLimit > 0 ? 3 * sizeLimit : 300000)));
    QString folder = targetFolder();
    if (situation == "missing folder") {
        folder = m_root->filePath("missing");
    } else if (situation == "folder is a file") {
        folder = m_root->filePath("file");
        writeFile(folder, "file");
    } else if (situation == "read-only folder") {
        // 0555 takes write permission away from the target folder.
        QVERIFY(chmod(QFile::encodeName(folder).constData(), 0555) == 0);
        if (access(QFile::encodeName(folder).constData(), W_OK) == 0)
            QSKIP("Permission bits do not stop this user's writes.");
    }
    const QString target = QDir(folder).filePath("a.run");
    auto downloader = newDownloader(true);
    // The folder appears once the transfer is under way; mkpath does nothing on later updates,
    // since it already exists.
    downloader->setProgressHook([&](ProgressDialog&) {
        if (situation == "name taken")
            QDir().mkpath(target);
    });
    std::unique_ptr<FileSizeLimit> limit;
    if (sizeLimit > 0) {
        // The limit is set just before the download and lifted right after it, so the test's own
        // file checks are not limited.
        limit = std::make_unique<FileSizeLimit>(sizeLimit);
        QVERIFY(limit->active());
    }
    QString savePath = folder;
    const bool stored = downloader->downloadFile(m_server->address("/pkg/a.run"), savePath, "", 0);
    limit.reset();

    QVERIFY(!stored);
    // Failures before the transfer leave savePath as the folder; later ones return the file's
    // path.
    QCOMPARE(savePath, beforeTransfer ? folder : target);
    QCOMPARE(m_server->requests.isEmpty(), beforeTransfer);
    QCOMPARE(folderEntries(), entriesAfter);
    QCOMPARE(m_dialogs->messages.size(), 1);
    const MessageBoxRequest& box = m_dialogs->messages.first();
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.text, "Unable to save the file " + target);
    // The second text joins the path with the system's message for the row's errno.
    QCOMPARE(box.informativeText, Dialogs::PathAndReason(target, qt_error_string(systemError)));
}

void TestHttpsDownload::memoryFetchIsCapped_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("received");
    // 4096 is exactly the cap passed below and is accepted; one byte more is refused.
    QTest::newRow("at the cap") << 4096 << true;
    QTest::newRow("over the cap") << 4097 << false;
}

void TestHttpsDownload::memoryFetchIsCapped()
{
    QFETCH(int, size);
    QFETCH(bool, received);
    m_server->setRoute("/manifest.xml", TestRoute::serving(payload(size)));

    auto downloader = newDownloader(false);
    QByteArray content;
    QCOMPARE(downloader->downloadToMemory(m_server->address("/manifest.xml"), content, 4096), received);
    // A refused fetch leaves content empty.
    QCOMPARE(content, received ? payload(size) : QByteArray());
    QCOMPARE(folderEntries(), QString("target"));
}

void TestHttpsDownload::progressBarFitsLargeSizes_data()
{
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<qint64>("bytesRead");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    // Each row gives the caller's expected size, the bytes read, the server's total (-1 for none),
    // and the bar's expected maximum and value.
    QTest::newRow("server names no size") << qint64(5000) << qint64(100) << qint64(-1) << 5000 << 100;
    QTest::newRow("server size wins") << qint64(5000) << qint64(100) << qint64(8000) << 8000 << 100;
    // 6 GiB does not fit an int, so the bar counts KiB: 6 << 20 = 6291456 and 3 << 20 = 3145728.
    QTest::newRow("beyond 32 bits shown in KiB")
        << qint64(0) << (qint64(3) << 30) << (qint64(6) << 30) << (6 << 20) << (3 << 20);
}

void TestHttpsDownload::progressBarFitsLargeSizes()
{
    QFETCH(qint64, expected);
    QFETCH(qint64, bytesRead);
    QFETCH(qint64, total);
    QFETCH(int, maximum);
    QFETCH(int, value);
    ProgressDialog dialog(QUrl("https://127.0.0.1/a.run"), nullptr);
    QCOMPARE(dialog.labelText(), QString("Downloading https://127.0.0.1/a.run."));
    dialog.setTotalBytes(expected);
    // A first update with 1 byte, then the row's count.
    dialog.networkReplyProgress(1, total);
    dialog.networkReplyProgress(bytesRead, total);
    QCOMPARE(dialog.maximum(), maximum);
    QCOMPARE(dialog.value(), value);
}

void TestHttpsDownload::progressLabelShowsAddressAsPlainText_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shownName");
    // The address holds the literal text "&lt;" and "&gt;", and the label must show these
    // characters rather than render them as markup.
    QTest::newRow("escaped tag") << "/pkg/a&lt;b&gt;.run"
                                 << "a&lt;b&gt;.run";
    QTest::newRow("escaped image") << "/pkg/&lt;img%20src=/dev/zero&gt;.run"
                                   << "&lt;img src=/dev/zero&gt;.run";
}

// The address is text from outside: the label shows it as it is, never as markup.
void TestHttpsDownload::progressLabelShowsAddressAsPlainText()
{
    QFETCH(QString, path);
    QFETCH(QString, shownName);
    m_server->setRoute("/pkg/*", TestRoute::serving(payload(70000)));

    auto downloader = newDownloader(true);
    QString shown;
    bool shownAsGiven = false;
    downloader->setProgressHook([&](ProgressDialog& dialog) {
        shown = dialog.labelText();
        // Checked inside the hook, while the dialog still exists.
        shownAsGiven = ShowsAsGiven(&dialog, shown);
    });
    QString savePath = targetFolder();
    QVERIFY(downloader->downloadFile(m_server->address(path), savePath, "", 70000));

    QVERIFY2(shown.contains("/pkg/" + shownName), qPrintable(shown));
    QVERIFY(shownAsGiven);
}

// A server faster than the program: while the program is busy, the network
// waits instead of what arrives meanwhile piling up in memory.
void TestHttpsDownload::busyProgramHoldsNetworkBack()
{
    // 128 MiB, far more than the 8 MiB of growth allowed below.
    const qint64 size = 128 * kMiB;
    const int busyMs = 3000;
    // This server keeps sending from its own thread while the hook below sleeps on the main
    // thread.
    ServerInThread server(m_pki.trusted);
    QVERIFY(server.listening());
    TestRoute route;
    route.streamedSize = size;
    server.setRoute("/pkg/big.run", route);
    // The same route object, changed after the first setRoute, sets up a second route of 4 MiB.
    route.streamedSize = 4 * kMiB;
    server.setRoute("/pkg/small.run", route);

    auto downloader = newDownloader(true);
    QVERIFY(warmedUp(*downloader, server.address("/pkg/small.run")));
    int heldAt = 0;
    int furthest = 0;
    // At the maximum the dialog resets its bar, so the furthest value seen tells how far it moved.
    downloader->setProgressHook([&](ProgressDialog& dialog) {
        furthest = std::max(furthest, dialog.value());
        // The first time any progress shows, the main thread sleeps 3000 ms once, holding its
        // event loop.
        if (heldAt == 0 && furthest > 0) {
            heldAt = furthest;
            QThread::msleep(busyMs);
        }
    });
    QString savePath = targetFolder();
    // Measurement covers the big download only, after the warm-up and the hook are in place.
    PeakResidentSize peak;
    const bool stored = downloader->downloadFile(server.address("/pkg/big.run"), savePath, "", size);
    const qint64 growth = peak.growth();

    QVERIFY(stored);
    QVERIFY(heldAt > 0);
    QVERIFY2(growth <= 8 * kMiB, qPrintable(QString("grew by %1 MiB").arg(double(growth) / kMiB)));
    QVERIFY2(furthest > heldAt, "the progress bar moved on after the busy spell");
    // Every byte is in place, up to exactly the streamed size.
    QCOMPARE(streamedBodyEnd(savePath), size);
}

void TestHttpsDownload::encodedReplyIsStoredAsSent_data()
{
    // Whether the caller expects the size sent or the size unpacked.
    QTest::addColumn<bool>("expectSentSize");
    QTest::newRow("unpacked size expected") << false;
    QTest::newRow("sent size expected") << true;
}

// A server that compresses the package although the download asks for it as it
// stands: the bytes sent are what is counted, checked and stored, never unpacked.
void TestHttpsDownload::encodedReplyIsStoredAsSent()
{
    QFETCH(bool, expectSentSize);
    // Built once and shared by both rows.
    static const QByteArray body = gzipOfZeros();
    TestRoute route = TestRoute::serving(body);
    // The header marks the body as compressed, though the test expects it stored as sent.
    route.extraHeaders = "Content-Encoding: gzip\r\n";
    m_server->setRoute("/pkg/zeros.run", route);
    m_server->setRoute("/pkg/small.run", TestRoute::serving(payload(70000)));

    auto downloader = newDownloader(true);
    // The warm-up uses a plain 70000-byte route.
    QVERIFY(warmedUp(*downloader, m_server->address("/pkg/small.run")));
    QString savePath = targetFolder();
    PeakResidentSize peak;
    const bool stored = downloader->downloadFile(m_server->address("/pkg/zeros.run"), savePath, "",
                                                 expectSentSize ? body.size() : kGzipUnpackedSize);
    const qint64 growth = peak.growth();

    // Holding the unpacked bytes would take about 258 MiB, while at most 8 MiB of growth is
    // allowed.
    QVERIFY2(growth <= 8 * kMiB, qPrintable(QString("grew by %1 MiB").arg(double(growth) / kMiB)));
    QCOMPARE(stored, expectSentSize);
    if (stored) {
        QCOMPARE(fileContent(savePath), body);
        return;
    }
    QCOMPARE(folderEntries(), QString("target"));
    QCOMPARE(m_dialogs->messages.size(), 1);
    // Against the unpacked size the sent bytes fall short, so the download reports an incomplete
    // file.
    QCOMPARE(m_dialogs->messages.first().text, QString("Download failed: The file is incomplete."));
}

QTEST_MAIN(TestHttpsDownload)
#include "test_httpsdownload.moc"
