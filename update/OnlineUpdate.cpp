/*
 * Runs the update check: run() returns at once while another check is running, then check()
 * silently fetches the manifest into memory, reads this program's version, size and package
 * address from it, and compares that version with the running one. Only when the manifest's
 * version is higher, the user agrees and a folder is chosen does a second, reporting download
 * store the package there. The stored path is then shown with an offer to open the folder. One
 * downloader serves both transfers, and the base addresses can be replaced for tests.
 */
#include "OnlineUpdate.h"

#include "Dialogs.h"
#include "UpdateManifest.h"

#include <QRegularExpression>
#include <QUrl>

namespace
{
const char* const kEnglishDownloadBase = "https://www.quorvane.com/en/download/";
const char* const kChineseDownloadBase = "https://www.quorvane.com/download/";
const char* const kManifestName = "QuorvaneDownloadResource.xml";
const char* const kGroup = "QuorvaneTool";
const char* const kItem = "KV58 Clockwright Linux";
const char* const kRunningVersion = KV58_RUNNING_VERSION;
// The manifest is read whole into memory; a reply larger than 1 MiB fails the fetch rather than
// growing without bound.
constexpr qint64 kManifestMaxBytes = 1024 * 1024;

// A plain global, so the mark is shared by every OnlineUpdate object rather than kept per
// instance.
bool g_checkRunning = false;

// Clears the running mark however the check ends.
class RunningCheck
{
public:
    RunningCheck() { g_checkRunning = true; }
    ~RunningCheck() { g_checkRunning = false; }
    RunningCheck(const RunningCheck&) = delete;
    RunningCheck& operator=(const RunningCheck&) = delete;
};

qint64 expectedSize(const QString& sizeText)
{
    bool ok = false;
    const qint64 size = sizeText.toLongLong(&ok, 10);
    // Text that is not a base-10 integer, or is zero or negative, gives 0, which the downloader
    // treats as an unknown size: "12345" gives 12345, while "-5" and "abc" give 0.
    return ok && size > 0 ? size : 0;
}

// A package address that already names a version keeps its file name.
bool carriesVersion(const QString& packageAddress)
{
    // Matches "_V" followed by three digit groups, as in Setup_V3.0.18.run; such a name is then
    // left as it is, with no second version built into it.
    static const QRegularExpression versionMark(QStringLiteral("_V(\\d+).(\\d+).(\\d+)"));
    return versionMark.match(packageAddress).hasMatch();
}
} // namespace

OnlineUpdate::OnlineUpdate(QWidget* parent)
    : m_parent(parent), m_englishBase(QString::fromLatin1(kEnglishDownloadBase)),
      m_chineseBase(QString::fromLatin1(kChineseDownloadBase)), m_downloader(nullptr)
{
}

void OnlineUpdate::setBaseAddresses(const QString& english, const QString& chinese)
{
    m_englishBase = english;
    m_chineseBase = chinese;
}

HttpsDownload& OnlineUpdate::downloader()
{
    return m_downloader;
}

void OnlineUpdate::run(LANGUAGE language)
{
    // The downloader waits in a nested event loop, where another menu click can arrive while a
    // check runs; that second call ends here.
    if (g_checkRunning)
        return;
    // Sets the mark now and clears it in its destructor, on every return path of check().
    const RunningCheck running;
    check(language);
}

void OnlineUpdate::check(LANGUAGE language)
{
    const bool english = language == UI_EN;
    // The base address is joined directly to the manifest name, so it must end in a slash.
    const QString manifestAddress = (english ? m_englishBase : m_chineseBase) + QLatin1String(kManifestName);
    // Silent transfer: a failed manifest fetch shows nothing and simply ends the check.
    m_downloader.SetErrorInfoFlag(false);
    QByteArray manifest;
    if (!m_downloader.downloadToMemory(manifestAddress, manifest, kManifestMaxBytes))
        return;

    const auto field = [&manifest](const char* name) {
        return UpdateManifest::GetURLDownloadXMLElement(manifest, QLatin1String(kGroup), QLatin1String(kItem),
                                                        QLatin1String(name));
    };
    const QString onlineVersion = field("Version");
    const qint64 packageSize = expectedSize(field("Size"));
    // Both versions are packed the same way; a manifest version that cannot be read gives 0 and so
    // never counts as newer. Running 3.0.17 (0x30017) against 3.0.18 (0x30018) goes on to the
    // offer.
    const int runningNumber = UpdateManifest::VersionString2Int(QLatin1String(kRunningVersion));
    if (UpdateManifest::VersionString2Int(onlineVersion) <= runningNumber) {
        showUpToDate();
        return;
    }
    if (!askToDownload())
        return;
    const QString folder = Dialogs::instance().existingDirectory(m_parent, tr("Select directory"), QString());
    // An empty folder ends the check without downloading.
    if (folder.isEmpty())
        return;

    const QString packageAddress = field(english ? "URLEN" : "URL");
    // The manifest version is passed on to be built into the file name only when the package
    // address does not already carry one.
    const QString versionSuffix = carriesVersion(packageAddress) ? QString() : onlineVersion;
    // Unlike the manifest fetch, this transfer shows progress and reports its failures.
    m_downloader.SetErrorInfoFlag(true);
    // Goes in as the folder and comes back holding the full target path.
    QString storedPath = folder;
    if (m_downloader.downloadFile(packageAddress, storedPath, versionSuffix, packageSize))
        showStored(storedPath, folder + QLatin1Char('/'));
}

void OnlineUpdate::showUpToDate() const
{
    Dialogs::show(QMessageBox::Information, tr("Information"), tr("The current tool is the latest version."),
                  {{QMessageBox::Ok, tr("Ok")}}, QMessageBox::Ok);
}

bool OnlineUpdate::askToDownload() const
{
    const auto answer = Dialogs::show(
        QMessageBox::Question, tr("Infomation"),
        tr("A new version of \"KV58 Clockwright\" has been detected, do you want to download it?"),
        {{QMessageBox::Ok, tr("Ok")}, {QMessageBox::Cancel, tr("Cancel")}}, QMessageBox::Cancel);
    return answer == QMessageBox::Ok;
}

void OnlineUpdate::showStored(const QString& storedPath, const QString& folder) const
{
    const QString text =
        tr("Download succeeded, storage location: ") + QLatin1Char('\n') + Dialogs::ShownPath(storedPath);
    if (!Dialogs::offerFolder(tr("Information"), text, tr(" Open Folder  "), tr("OK"), folder))
        Dialogs::showDetailed(QMessageBox::Critical, tr("Error"), tr("Can't open folder!"),
                              Dialogs::ShownPath(folder), {{QMessageBox::Ok, tr("Ok")}});
}
