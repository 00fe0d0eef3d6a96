/*
 * Drives OnlineUpdate end to end against local TLS test servers and scripted dialogs, and checks
 * which requests it makes, which message boxes and folder dialogs it shows and which files it
 * writes. initTestCase builds a test PKI with a trusted and an untrusted server. It also creates a
 * work folder holding a foreign file with the manifest's name and makes that folder the current
 * directory. init empties the target folder, clears both servers' routes and creates a fresh
 * ScriptedDialogs. Each test then sets routes and queued answers, runs an update from newUpdate,
 * and reads the server's requests and the recorded dialogs. cleanup checks after every test that
 * the work folder is unchanged.
 */
#include "OnlineUpdate.h"
#include "ScriptedDialogs.h"
#include "TestPki.h"
#include "TlsTestServer.h"
#include "kv58resources.h"

#include <QDir>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace
{
const QString kManifestPath = "/download/QuorvaneDownloadResource.xml";
const QString kChineseManifestPath = "/download-zh/QuorvaneDownloadResource.xml";
// Content of the user's own file in the work folder; cleanup compares against it byte for byte.
const QByteArray kForeignManifest = "keep me";

// The "<missing>" marker keeps an absent file from comparing equal to an empty one.
QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Hidden entries are included so that even a stray dotfile breaks a comparison; joining with
// commas means that comparing with a single name asserts exactly one entry.
QString entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(',');
}
} // namespace

class TestOnlineUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void comparesWithRunningVersion_data();
    void comparesWithRunningVersion();
    void unreadableManifestCountsAsUpToDate_data();
    void unreadableManifestCountsAsUpToDate();
    void failedManifestFetchShowsNothing_data();
    void failedManifestFetchShowsNothing();
    void downloadsPackage_data();
    void downloadsPackage();
    void cancelledFolderDialogDownloadsNothing();
    void packageFailureShowsNoSuccess_data();
    void packageFailureShowsNoSuccess();
    void secondCheckWhileOneRunsIsRefused();
    void textsComeFromTheCatalogue();

private:
    // Builds a fresh update per run, pointed at the given server and trusting only the test PKI.
    std::unique_ptr<OnlineUpdate> newUpdate(TlsTestServer& server) const;
    // A null address selects this server's default package path. An empty string drops that
    // address element from the manifest.
    QByteArray manifest(const QString& version, const QString& englishAddress = QString(),
                        const QString& chineseAddress = QString()) const;
    void verifyWorkingFolderUntouched() const;
    QString targetFolder() const { return m_root.filePath("target"); }
    QString workFolder() const { return m_root.filePath("work"); }

    // Supplies both the trusted and the untrusted server identity, plus the client SSL
    // configuration that accepts only the trusted one.
    TestPki m_pki;
    std::unique_ptr<TlsTestServer> m_server;
    std::unique_ptr<TlsTestServer> m_untrustedServer;
    // Parent of the "work" and "target" folders; it lives for the whole test case.
    QTemporaryDir m_root;
    // Recreated in init, so queued answers and recorded requests never leak between tests.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

void TestOnlineUpdate::initTestCase()
{
    QVERIFY(QSslSocket::supportsSsl());
    // Bypasses any system proxy so requests reach the local servers directly.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QVERIFY2(m_pki.make(), qPrintable(m_pki.error()));
    m_server = std::make_unique<TlsTestServer>(m_pki.trusted);
    m_untrustedServer = std::make_unique<TlsTestServer>(m_pki.untrusted);
    QVERIFY(m_server->start());
    QVERIFY(m_untrustedServer->start());

    // A file of the manifest's name in the working folder is the user's, not ours.
    QVERIFY(m_root.isValid());
    QVERIFY(QDir(m_root.path()).mkdir("work"));
    QFile foreign(QDir(workFolder()).filePath("QuorvaneDownloadResource.xml"));
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    foreign.write(kForeignManifest);
    foreign.close();
    // Anything the update writes relative to the current directory lands here and is caught by
    // cleanup.
    QVERIFY(QDir::setCurrent(workFolder()));
}

void TestOnlineUpdate::init()
{
    // Each test starts with an empty target folder, which entries() then checks exactly.
    QDir(targetFolder()).removeRecursively();
    QVERIFY(QDir(m_root.path()).mkdir("target"));
    m_server->clearRoutes();
    m_untrustedServer->clearRoutes();
    m_dialogs = std::make_unique<ScriptedDialogs>();
}

void TestOnlineUpdate::cleanup()
{
    m_dialogs.reset();
    // Runs after every test row, so any write into the current directory fails the test that made
    // it.
    verifyWorkingFolderUntouched();
}

void TestOnlineUpdate::verifyWorkingFolderUntouched() const
{
    QCOMPARE(entries(workFolder()), QString("QuorvaneDownloadResource.xml"));
    QCOMPARE(fileContent(QDir(workFolder()).filePath("QuorvaneDownloadResource.xml")), kForeignManifest);
}

std::unique_ptr<OnlineUpdate> TestOnlineUpdate::newUpdate(TlsTestServer& server) const
{
    auto update = std::make_unique<OnlineUpdate>(nullptr);
    // The English and Chinese base addresses differ, so a request for kChineseManifestPath shows
    // the language choice.
    update->setBaseAddresses(server.address("/download/"), server.address("/download-zh/"));
    update->downloader().setSslConfiguration(m_pki.sslConfiguration());
    // A short inactivity timeout lets the stalled-server rows end without waiting long.
    update->downloader().setInactivityTimeout(400);
    return update;
}

QByteArray TestOnlineUpdate::manifest(const QString& version, const QString& englishAddress,
                                      const QString& chineseAddress) const
{
    const QString english = englishAddress.isNull() ? m_server->address("/pkg/en/Setup.run") : englishAddress;
    const QString chinese = chineseAddress.isNull() ? m_server->address("/pkg/zh/Setup.run") : chineseAddress;
    QString xml = "<?xml version=\"1.0\"?><Resources><QuorvaneTool><Tool><Name>KV58 Clockwright Linux</Name>"
                  "<Version>" +
                  version + "</Version><Size>6</Size>";
    if (!chinese.isEmpty())
        xml += "<URL>" + chinese.toHtmlEscaped() + "</URL>";
    if (!english.isEmpty())
        xml += "<URLEN>" + english.toHtmlEscaped() + "</URLEN>";
    return (xml + "</Tool></QuorvaneTool></Resources>").toUtf8();
}

void TestOnlineUpdate::comparesWithRunningVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("newer");
    QTest::newRow("same") << "3.0.17" << false;
    QTest::newRow("older") << "3.0.9" << false;
    QTest::newRow("newer") << "3.0.18" << true;
    // Parts are read as hexadecimal, so 3.0.20 becomes 0x30020 and is compared with 0x30017 for
    // the running 3.0.17.
    QTest::newRow("hexadecimal patch") << "3.0.20" << true;
    // A lone "3" repeats its part into all three, giving 0x030303, which is above 0x030017.
    QTest::newRow("bare major counts as newer") << "3" << true;
    // "3.0" reads as 0x030000, which is below the running version.
    QTest::newRow("major and minor only") << "3.0" << false;
    // A prefix makes the version unreadable (0), so it is never newer.
    QTest::newRow("unreadable") << "V3.0.18" << false;
}

void TestOnlineUpdate::comparesWithRunningVersion()
{
    QFETCH(QString, version);
    QFETCH(bool, newer);
    m_server->setRoute(kManifestPath, TestRoute::serving(manifest(version)));

    newUpdate(*m_server)->run(UI_EN);

    // Only the manifest is fetched: with no scripted answer queued, the question leads to no
    // download and no folder dialog.
    QCOMPARE(m_server->requests, QStringList{kManifestPath});
    QCOMPARE(m_dialogs->messages.size(), 1);
    const MessageBoxRequest& box = m_dialogs->messages.first();
    if (newer) {
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.title, QString("Infomation"));
        QCOMPARE(
            box.text,
            QString("A new version of \"KV58 Clockwright\" has been detected, do you want to download it?"));
        QCOMPARE(ScriptedDialogs::buttonCaptions(box), QStringList({"Ok", "Cancel"}));
    } else {
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.title, QString("Information"));
        QCOMPARE(box.text, QString("The current tool is the latest version."));
        QCOMPARE(ScriptedDialogs::buttonCaptions(box), QStringList{"Ok"});
    }
    QVERIFY(m_dialogs->dialogCaptions.isEmpty());
}

void TestOnlineUpdate::unreadableManifestCountsAsUpToDate_data()
{
    QTest::addColumn<QByteArray>("content");
    // Truncated XML, an item of another name and a DOCTYPE each leave the version unreadable,
    // which the check reports as up to date.
    QTest::newRow("not xml") << QByteArray("<Resources><QuorvaneTool><Tool>");
    QTest::newRow("no such item") << QByteArray(
        "<R><QuorvaneTool><T><Name>Other</Name><Version>9.0.0</Version></T></QuorvaneTool></R>");
    QTest::newRow("document type") << QByteArray(
        "<!DOCTYPE R [<!ENTITY v \"9.0.0\">]><R><QuorvaneTool><T><Name>KV58 Clockwright Linux"
        "</Name><Version>&v;</Version></T></QuorvaneTool></R>");
}

void TestOnlineUpdate::unreadableManifestCountsAsUpToDate()
{
    QFETCH(QByteArray, content);
    m_server->setRoute(kManifestPath, TestRoute::serving(content));

    newUpdate(*m_server)->run(UI_EN);

    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages.first().text, QString("The current tool is the latest version."));
}

void TestOnlineUpdate::failedManifestFetchShowsNothing_data()
{
    QTest::addColumn<bool>("untrusted");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("padding");
    QTest::addColumn<bool>("stall");
    QTest::newRow("not found") << false << 404 << 0 << false;
    // The padding goes inside an XML comment, so the body is still a valid manifest offering 9.0.0
    // but exceeds 1 MiB.
    QTest::newRow("larger than 1 MiB") << false << 200 << 1024 * 1024 << false;
    QTest::newRow("untrusted certificate") << true << 200 << 0 << false;
    QTest::newRow("stalled server") << false << 200 << 0 << true;
}

void TestOnlineUpdate::failedManifestFetchShowsNothing()
{
    QFETCH(bool, untrusted);
    QFETCH(int, status);
    QFETCH(int, padding);
    QFETCH(bool, stall);
    // The untrusted server's certificate is outside the client SSL configuration set in newUpdate.
    TlsTestServer& server = untrusted ? *m_untrustedServer : *m_server;
    // A newer version that would be offered if the manifest were taken.
    TestRoute route = TestRoute::serving(manifest("9.0.0") + "<!--" + QByteArray(padding, ' ') + "-->");
    route.status = status;
    // -1 leaves the route sending normally; a stalled route relies on the downloader's inactivity
    // timeout.
    route.stallAfter = stall ? 40 : -1;
    server.setRoute(kManifestPath, route);

    newUpdate(server)->run(UI_EN);

    // Every failed fetch is silent: no message box and no folder dialog.
    QVERIFY(m_dialogs->messages.isEmpty());
    QVERIFY(m_dialogs->dialogCaptions.isEmpty());
}

void TestOnlineUpdate::downloadsPackage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("manifestPath");
    QTest::addColumn<QString>("packagePath");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<bool>("openFolder");
    QTest::addColumn<bool>("folderOpens");
    QTest::newRow("english") << int(UI_EN) << kManifestPath << "/pkg/en/Setup.run"
                             << "Setup_V3.0.18.run" << true << true;
    QTest::newRow("chinese") << int(UI_ZH) << kChineseManifestPath << "/pkg/zh/Setup.run"
                             << "Setup_V3.0.18.run" << false << true;
    QTest::newRow("address names the version") << int(UI_EN) << kManifestPath << "/pkg/en/Setup_V3.0.18.run"
                                               << "Setup_V3.0.18.run" << false << true;
    // Any single character between the version parts counts as a match, so a name that already
    // carries the version is stored as is.
    QTest::newRow("any character between the parts counts")
        << int(UI_EN) << kManifestPath << "/pkg/en/Setup_V3x0y18.run"
        << "Setup_V3x0y18.run" << false << true;
    // The encoded "../.profile" keeps only its base name, with the leading dot stripped; having no
    // suffix, it gets the version appended at the end.
    QTest::newRow("hostile name kept in the folder")
        << int(UI_EN) << kManifestPath << "/pkg/en/..%2F%2Eprofile"
        << "profile_V3.0.18" << false << true;
    // A failing open adds a third, critical message after the success box.
    QTest::newRow("no program opens the folder") << int(UI_EN) << kManifestPath << "/pkg/en/Setup.run"
                                                 << "Setup_V3.0.18.run" << true << false;
}

void TestOnlineUpdate::downloadsPackage()
{
    QFETCH(int, language);
    QFETCH(QString, manifestPath);
    QFETCH(QString, packagePath);
    QFETCH(QString, storedName);
    QFETCH(bool, openFolder);
    QFETCH(bool, folderOpens);
    const bool english = language == UI_EN;
    const QString packageAddress = m_server->address(packagePath);
    // The other language's address points at port 1, so the exactly-two-requests check proves that
    // only the chosen language's package is fetched.
    m_server->setRoute(manifestPath, TestRoute::serving(manifest(
                                         "3.0.18", english ? packageAddress : "https://127.0.0.1:1/x",
                                         english ? "https://127.0.0.1:1/x" : packageAddress)));
    m_server->setRoute("/pkg/*", TestRoute::serving("binary"));
    // The first answer accepts the download question; the second either clicks Open Folder or
    // dismisses the success box.
    m_dialogs->messageAnswers << QMessageBox::Ok << (openFolder ? QMessageBox::Open : QMessageBox::Ok);
    m_dialogs->pathAnswers << targetFolder();
    m_dialogs->openUrlResult = folderOpens;

    newUpdate(*m_server)->run(LANGUAGE(language));

    QCOMPARE(m_server->requests.size(), 2);
    QCOMPARE(m_server->requests.first(), manifestPath);
    QCOMPARE(m_dialogs->dialogCaptions, QStringList{"Select directory"});
    // The folder dialog is offered no starting path.
    QCOMPARE(m_dialogs->proposedPaths, QStringList{QString()});
    const QString storedPath = QDir(targetFolder()).filePath(storedName);
    QCOMPARE(entries(targetFolder()), storedName);
    QCOMPARE(fileContent(storedPath), QByteArray("binary"));

    // Question and success box, plus the open failure when the folder can't be opened.
    QCOMPARE(m_dialogs->messages.size(), folderOpens ? 2 : 3);
    const MessageBoxRequest& box = m_dialogs->messages.at(1);
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.title, QString("Information"));
    QCOMPARE(box.text, "Download succeeded, storage location: \n" + storedPath);
    QCOMPARE(ScriptedDialogs::buttonCaptions(box), QStringList({" Open Folder  ", "OK"}));
    QCOMPARE(box.defaultButton, QMessageBox::Ok);
    QCOMPARE(box.escapeButton, QMessageBox::Ok);
    const QList<QUrl> opened =
        openFolder ? QList<QUrl>{QUrl::fromLocalFile(targetFolder() + "/")} : QList<QUrl>{};
    QCOMPARE(m_dialogs->openedUrls, opened);
    if (!folderOpens) {
        const MessageBoxRequest& failure = m_dialogs->messages.last();
        QCOMPARE(failure.icon, QMessageBox::Critical);
        QCOMPARE(failure.text, QString("Can't open folder!"));
        QCOMPARE(failure.informativeText, targetFolder() + "/");
    }
}

void TestOnlineUpdate::cancelledFolderDialogDownloadsNothing()
{
    m_server->setRoute(kManifestPath, TestRoute::serving(manifest("3.0.18")));
    m_server->setRoute("/pkg/*", TestRoute::serving("binary"));
    // No path answer is queued, so the folder dialog returns nothing, as if cancelled.
    m_dialogs->messageAnswers << QMessageBox::Ok;

    newUpdate(*m_server)->run(UI_EN);

    QCOMPARE(m_dialogs->dialogCaptions.size(), 1);
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_server->requests, QStringList{kManifestPath});
    QCOMPARE(entries(targetFolder()), QString());
}

void TestOnlineUpdate::packageFailureShowsNoSuccess_data()
{
    QTest::addColumn<QString>("packageAddress");
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<QString>("message");
    // With "" there is no URLEN element, so the English run has no package address.
    QTest::newRow("no address for this language") << "" << QByteArray() << "Invalid URL : ";
    // The error page is longer than the manifest's size: the server's error is what tells.
    QTest::newRow("not found") << m_server->address("/missing/Setup.run") << QByteArray() << "Not Found";
    // The manifest gives the size 6.
    QTest::newRow("shorter than the manifest's size")
        << m_server->address("/pkg/en/Setup.run") << QByteArray("bin")
        << "Download failed: The file is incomplete.";
    QTest::newRow("longer than the manifest's size")
        << m_server->address("/pkg/en/Setup.run") << QByteArray("binary and more")
        << "Download failed: The file is too large.";
}

void TestOnlineUpdate::packageFailureShowsNoSuccess()
{
    QFETCH(QString, packageAddress);
    QFETCH(QByteArray, package);
    QFETCH(QString, message);
    m_server->setRoute(kManifestPath, TestRoute::serving(manifest("3.0.18", packageAddress)));
    if (!package.isEmpty()) {
        TestRoute route = TestRoute::serving(package);
        // Without a length header, the body's size is judged only against the manifest's Size.
        route.sendLength = false;
        m_server->setRoute("/pkg/*", route);
    }
    m_dialogs->messageAnswers << QMessageBox::Ok;
    m_dialogs->pathAnswers << targetFolder();

    newUpdate(*m_server)->run(UI_EN);

    QCOMPARE(m_dialogs->messages.size(), 2);
    QCOMPARE(m_dialogs->messages.last().icon, QMessageBox::Critical);
    QVERIFY2(m_dialogs->messages.last().text.contains(message), qPrintable(m_dialogs->messages.last().text));
    // A failed package leaves no partial file behind.
    QCOMPARE(entries(targetFolder()), QString());
    QVERIFY(m_dialogs->openedUrls.isEmpty());
}

void TestOnlineUpdate::secondCheckWhileOneRunsIsRefused()
{
    TestRoute stalled = TestRoute::serving(manifest("3.0.18"));
    stalled.stallAfter = 40;
    m_server->setRoute(kManifestPath, stalled);
    auto first = newUpdate(*m_server);
    auto second = newUpdate(*m_server);
    bool secondRan = false;
    // Fires about 100 into the first run, while its stalled manifest fetch is still spinning the
    // event loop.
    QTimer::singleShot(100, this, [&] {
        second->run(UI_EN);
        secondRan = true;
    });

    first->run(UI_EN);

    QVERIFY(secondRan);
    // The refused second run sent no request of its own.
    QCOMPARE(m_server->requests, QStringList{kManifestPath});
    QVERIFY(m_dialogs->messages.isEmpty());

    // Once the first has ended, a new check runs.
    m_server->setRoute(kManifestPath, TestRoute::serving(manifest("3.0.17")));
    second->run(UI_EN);
    QCOMPARE(m_dialogs->messages.size(), 1);
}

// The check's texts are the main window's, the downloader's its own.
void TestOnlineUpdate::textsComeFromTheCatalogue()
{
    // Registers the resources holding the Chinese catalogue.
    kv58InitResources();
    QTranslator chinese;
    QVERIFY(chinese.load(":/image/tr_zh.qm"));
    QVERIFY(QCoreApplication::installTranslator(&chinese));
    m_server->setRoute(kManifestPath, TestRoute::serving(manifest("3.0.18")));
    // Three bytes against a Size of 6, so the download fails as incomplete and produces the
    // second, error message.
    m_server->setRoute("/pkg/*", TestRoute::serving("bin"));
    m_dialogs->messageAnswers << QMessageBox::Ok;
    m_dialogs->pathAnswers << targetFolder();

    // The run uses UI_EN, yet its texts come through the installed translator.
    newUpdate(*m_server)->run(UI_EN);
    // Removed at once so later tests see English texts again.
    QCoreApplication::removeTranslator(&chinese);

    QCOMPARE(m_dialogs->messages.size(), 2);
    QCOMPARE(ScriptedDialogs::buttonCaptions(m_dialogs->messages.first()), QStringList({"确定", "取消"}));
    QCOMPARE(m_dialogs->dialogCaptions, QStringList{"选择目录"});
    QCOMPARE(m_dialogs->messages.last().title, QString("错误"));
    QCOMPARE(m_dialogs->messages.last().text, QString("下载失败：文件不完整。"));
    // The error names the path the package would have been stored under.
    QCOMPARE(m_dialogs->messages.last().informativeText, QDir(targetFolder()).filePath("Setup_V3.0.18.run"));
}

QTEST_MAIN(TestOnlineUpdate)
#include "test_onlineupdate.moc"
