#include "HttpsDownload.h"

#include "Dialogs.h"
#include "KV58FileWrite.h"
#include "PackageFileName.h"
#include "ProgressDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSaveFile>

#include <limits>

namespace
{
constexpr int kMaxRedirects = 5;
constexpr qint64 kNoLimit = std::numeric_limits<qint64>::max();
constexpr int kDefaultInactivityTimeoutMs = 30000;
// The most the reply holds for the program: when the program falls behind
// (a slow disk, a busy window), the network waits instead of the memory growing.
constexpr qint64 kReadPieceBytes = 1024 * 1024;

// `text` with the user name and password left out of every address in it: an
// address may carry them, and the network module's error texts quote it whole,
// written as QUrl writes it. There they run from the scheme's "//" to the one
// "@" before the host, and may hold spaces, which error texts show decoded.
QString withoutUserInfo(const QString& text)
{
    static const QRegularExpression userInfo(QStringLiteral("([A-Za-z][A-Za-z0-9+.-]*://)[^/?#@\\r\\n]*@"));
    return QString(text).replace(userInfo, QStringLiteral("\\1"));
}

// An address as the manifest gives it, without its user name and password,
// whatever its shape. An address that parses with a host is shown as parsed.
// In any other the user information may run up to the last "@" (or a
// look-alike), so only what follows it, the host and the path, is shown.
QString shownAddress(const QString& address)
{
    static const QRegularExpression atSign(QStringLiteral("[@\\x{FE6B}\\x{FF20}]"));
    if (!address.contains(atSign))
        return address;
    const QUrl url(address.trimmed());
    const QString parsed = url.toDisplayString(QUrl::RemoveUserInfo);
    if (url.isValid() && !url.host().isEmpty() && !parsed.contains(atSign))
        return parsed;
    return address.mid(address.lastIndexOf(atSign) + 1);
}
} // namespace

HttpsDownload::HttpsDownload(QWidget* parent) : m_parent(parent)
{
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    // The package as it stands: a compressed reply would be unpacked in memory
    // whole, whatever the read limit, and its size would escape the checks.
    // Asked for explicitly, the network module unpacks nothing.
    request.setRawHeader("Accept-Encoding", "identity");
    m_inactivityTimer.setSingleShot(true);
    m_inactivityTimer.setInterval(kDefaultInactivityTimeoutMs);
    connect(&m_inactivityTimer, &QTimer::timeout, this, &HttpsDownload::transferTimedOut);
}

HttpsDownload::~HttpsDownload() = default;

void HttpsDownload::SetErrorInfoFlag(bool showErrorInfo)
{
    m_showErrorInfoFlag = showErrorInfo;
}

void HttpsDownload::setSslConfiguration(const QSslConfiguration& configuration)
{
    request.setSslConfiguration(configuration);
}

void HttpsDownload::setInactivityTimeout(int msecs)
{
    m_inactivityTimer.setInterval(msecs);
}

void HttpsDownload::setProgressHook(std::function<void(ProgressDialog&)> hook)
{
    m_progressHook = std::move(hook);
}

bool HttpsDownload::downloadFile(const QString& urlString, QString& savePath, const QString& verisonString,
                                 qint64 totalBytes)
{
    const QUrl source = httpsUrl(urlString);
    const QString baseName = PackageFileName::safeBaseName(source.fileName(QUrl::FullyDecoded));
    if (baseName.isEmpty()) {
        reportInvalidUrl(urlString);
        return false;
    }
    const QString targetPath = QDir(savePath).filePath(PackageFileName::withVersion(baseName, verisonString));
    if (QFileInfo(targetPath).isSymLink()) {
        reportLinkRefused(targetPath);
        return false;
    }
    if (QFileInfo::exists(targetPath) && m_showErrorInfoFlag && !confirmOverwrite(targetPath))
        return false;
    file = openFileForWrite(targetPath);
    if (!file)
        return false;
    savePath = targetPath;
    return runTransfer(source, totalBytes, totalBytes > 0 ? totalBytes : kNoLimit);
}

bool HttpsDownload::downloadToMemory(const QString& urlString, QByteArray& content, qint64 maxBytes)
{
    content.clear();
    const QUrl source = httpsUrl(urlString);
    if (source.isEmpty()) {
        reportInvalidUrl(urlString);
        return false;
    }
    m_memory = &content;
    const bool received = runTransfer(source, 0, maxBytes);
    m_memory = nullptr;
    return received;
}

QUrl HttpsDownload::httpsUrl(const QString& urlString) const
{
    const QString trimmed = urlString.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QUrl candidate = QUrl::fromUserInput(trimmed);
    if (!candidate.isValid() || candidate.scheme() != QLatin1String("https") || candidate.host().isEmpty())
        return {};
    return candidate;
}

bool HttpsDownload::confirmOverwrite(const QString& targetPath) const
{
    const auto answer = Dialogs::show(
        QMessageBox::Question, tr("Overwrite Existing File"),
        Dialogs::ShownPath(targetPath) + tr(" already exists in the current directory. Overwrite?"),
        {{QMessageBox::Ok, tr("Ok")}, {QMessageBox::Cancel, tr("Cancel")}}, QMessageBox::Cancel);
    return answer == QMessageBox::Ok;
}

// Unbuffered, so that every write reaches the system, which tells why it fails.
std::unique_ptr<QSaveFile> HttpsDownload::openFileForWrite(const QString& fileName) const
{
    auto saveFile = std::make_unique<QSaveFile>(fileName);
    if (saveFile->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return saveFile;
    if (m_showErrorInfoFlag)
        showSaveFailure(fileName, saveFile->errorString());
    return nullptr;
}

bool HttpsDownload::runTransfer(const QUrl& requestedUrl, qint64 totalBytes, qint64 byteLimit)
{
    m_failure = Failure::None;
    m_downloadSucessFlag = false;
    m_expectedBytes = totalBytes;
    m_byteLimit = byteLimit;
    m_receivedBytes = 0;
    m_writeError.clear();
    startRequest(requestedUrl, totalBytes);
    // The transfer may already have ended inside a nested event loop.
    if (reply)
        loop.exec();
    return m_downloadSucessFlag;
}

void HttpsDownload::startRequest(const QUrl& requestedUrl, qint64 totalBytes)
{
    url = requestedUrl;
    request.setUrl(url);
    reply = qnam.get(request);
    reply->setReadBufferSize(kReadPieceBytes);
    connect(reply, &QNetworkReply::finished, this, &HttpsDownload::httpFinished);
    connect(reply, &QNetworkReply::readyRead, this, &HttpsDownload::httpReadyRead);
    connect(reply, &QNetworkReply::downloadProgress, &m_inactivityTimer, qOverload<>(&QTimer::start));
    m_inactivityTimer.start();
    if (m_showErrorInfoFlag)
        showProgressDialog(totalBytes);
}

void HttpsDownload::showProgressDialog(qint64 totalBytes)
{
    progressDialog = new ProgressDialog(url, m_parent);
    progressDialog->setWindowModality(Qt::ApplicationModal);
    progressDialog->setTotalBytes(totalBytes);
    connect(progressDialog, &QProgressDialog::canceled, this, &HttpsDownload::cancelDownload);
    connect(reply, &QNetworkReply::downloadProgress, progressDialog.data(),
            &ProgressDialog::networkReplyProgress);
    connect(reply, &QNetworkReply::downloadProgress, this, [this] {
        if (m_progressHook && progressDialog)
            m_progressHook(*progressDialog);
    });
    progressDialog->show();
}

// The dialog is released exactly once, later, as its own Cancel handling may
// still be on the stack when the transfer ends.
void HttpsDownload::ProgressDlgHide()
{
    if (!progressDialog)
        return;
    progressDialog->hide();
    progressDialog->deleteLater();
    progressDialog = nullptr;
}

void HttpsDownload::cancelDownload()
{
    fail(Failure::Cancelled);
}

void HttpsDownload::transferTimedOut()
{
    fail(Failure::TimedOut);
}

void HttpsDownload::fail(Failure failure)
{
    if (!reply || m_failure != Failure::None)
        return;
    m_failure = failure;
    reply->abort();
}

void HttpsDownload::httpReadyRead()
{
    m_inactivityTimer.start();
    const QByteArray data = reply->readAll();
    if (!successStatus())
        return;
    m_receivedBytes += data.size();
    if (m_receivedBytes > m_byteLimit)
        fail(Failure::TooLarge);
    else if (file && !KV58WriteAll(*file, data))
        failToWrite();
    else if (m_memory)
        m_memory->append(data);
}

void HttpsDownload::failToWrite()
{
    m_writeError = file->errorString();
    fail(Failure::Write);
}

void HttpsDownload::httpFinished()
{
    m_inactivityTimer.stop();
    Failure failure = m_failure;
    if (failure == Failure::None && reply->error() != QNetworkReply::NoError)
        failure = Failure::Network;
    if (failure == Failure::None && !receivedWhole())
        failure = Failure::Incomplete;
    const QString networkError = reply->errorString();
    reply->deleteLater();
    reply = nullptr;
    ProgressDlgHide();

    const QString targetPath = file ? file->fileName() : QString();
    if (failure == Failure::None && !storeReceived())
        failure = Failure::Write;
    m_downloadSucessFlag = failure == Failure::None;
    if (!m_downloadSucessFlag) {
        discardReceived();
        reportFailure(failure, networkError, targetPath);
    }
    loop.exit();
}

// An answer without a 2xx status carries an error page, not the file: a
// download neither keeps nor counts it, and fails with the server's error
// when it ends.
bool HttpsDownload::successStatus() const
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

// A server that closes the connection early ends the reply without an error
// when it sent no length: only the byte count tells. Nothing is unpacked, so
// the bytes counted are the bytes sent, whatever the reply's encoding.
bool HttpsDownload::receivedWhole() const
{
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && announced.toLongLong() != m_receivedBytes)
        return false;
    return m_expectedBytes <= 0 || m_receivedBytes == m_expectedBytes;
}

bool HttpsDownload::storeReceived()
{
    if (!file)
        return true;
    const bool committed = file->commit();
    if (!committed)
        m_writeError = file->errorString();
    file.reset();
    return committed;
}

void HttpsDownload::discardReceived()
{
    if (file) {
        file->cancelWriting();
        file.reset();
    }
    if (m_memory)
        m_memory->clear();
}

void HttpsDownload::reportFailure(Failure failure, const QString& networkError,
                                  const QString& targetPath) const
{
    if (!m_showErrorInfoFlag)
        return;
    switch (failure) {
    case Failure::None:
    case Failure::Cancelled:
        return;
    case Failure::Write:
        showSaveFailure(targetPath, m_writeError);
        return;
    case Failure::TooLarge:
        showDownloadFailure(tr("The file is too large."), targetPath);
        return;
    case Failure::Incomplete:
        showDownloadFailure(tr("The file is incomplete."), targetPath);
        return;
    case Failure::TimedOut:
        showDownloadFailure(tr("The transfer timed out."), targetPath);
        return;
    case Failure::Network:
        showDownloadFailure(withoutUserInfo(networkError), targetPath);
        return;
    }
}

// The reason, and the file that was not stored below it.
void HttpsDownload::showDownloadFailure(const QString& reason, const QString& targetPath) const
{
    showError(tr("Download failed: ") + reason, Dialogs::ShownPath(targetPath));
}

// The file that was not stored, and the system's reason below it.
void HttpsDownload::showSaveFailure(const QString& targetPath, const QString& reason) const
{
    showError(tr("Unable to save the file ") + Dialogs::ShownPath(targetPath),
              Dialogs::PathAndReason(targetPath, reason));
}

void HttpsDownload::reportInvalidUrl(const QString& urlString) const
{
    if (m_showErrorInfoFlag)
        showError(tr("Invalid URL : ") + shownAddress(urlString));
}

void HttpsDownload::reportLinkRefused(const QString& targetPath) const
{
    if (m_showErrorInfoFlag)
        showError(tr("Unable to save the file ") + Dialogs::ShownPath(targetPath),
                  tr("The name is a symbolic link."));
}

void HttpsDownload::showError(const QString& text, const QString& informativeText) const
{
    Dialogs::showDetailed(QMessageBox::Critical, tr("Error"), text, informativeText,
                          {{QMessageBox::Ok, tr("Ok")}});
}
