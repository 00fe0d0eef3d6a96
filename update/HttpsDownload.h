#pragma once

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class ProgressDialog;
class QNetworkReply;
class QSaveFile;
class QWidget;

// Fetches one file over HTTPS and returns when the transfer has ended, waiting
// in a nested event loop meanwhile. With the error-info flag set, failures are
// reported in message boxes and a progress dialog with Cancel is shown; with it
// clear the transfer is silent and only the result tells.
//
// Transfers use Qt's default TLS configuration: the server certificate is
// verified and any TLS error ends the transfer as a failure. Only https
// addresses are fetched; redirects are followed to https addresses only, at
// most five. A transfer that receives nothing for the inactivity timeout fails.
// A download is written to a temporary file that takes the final name only
// when the transfer has completed with every byte announced: the expected
// size the caller gives and the length the server sends. A transfer that
// passes the expected size ends at once. A target name that is a symbolic
// link is refused, so a download never writes outside the chosen folder.
// The package is asked for as it stands, and stored as sent: a reply the
// server compresses anyway is neither unpacked nor spared the size checks.
// Addresses are shown without their user name and password, and a failure to
// write gives the system's reason.
class HttpsDownload : public QObject
{
    Q_OBJECT

public:
    // `parent` becomes the parent of the progress dialogs only.
    explicit HttpsDownload(QWidget* parent);
    ~HttpsDownload() override;

    void SetErrorInfoFlag(bool showErrorInfo);

    // Downloads `urlString` into the folder `savePath` under the address's
    // file name, reduced to a safe base name, with `verisonString` built into
    // it when that is a plain version. `totalBytes` is the expected size (0
    // when unknown): it seeds the progress bar, and a file of another size is
    // a failed download. Once the target is known, `savePath` holds its full
    // path. True when the file has been received completely and stored.
    bool downloadFile(const QString& urlString, QString& savePath, const QString& verisonString,
                      qint64 totalBytes);

    // Fetches `urlString` into `content`; fails when more than `maxBytes` arrive.
    bool downloadToMemory(const QString& urlString, QByteArray& content, qint64 maxBytes);

    // Test seams: the TLS configuration of every request (tests trust their
    // own CA here), the inactivity timeout, and a hook run each time the
    // progress dialog has moved its bar.
    void setSslConfiguration(const QSslConfiguration& configuration);
    void setInactivityTimeout(int msecs);
    void setProgressHook(std::function<void(ProgressDialog&)> hook);

private slots:
    void cancelDownload();
    void httpFinished();
    void httpReadyRead();
    void transferTimedOut();

private:
    enum class Failure { None, Cancelled, Network, Write, TooLarge, Incomplete, TimedOut };

    QUrl httpsUrl(const QString& urlString) const;
    bool confirmOverwrite(const QString& targetPath) const;
    std::unique_ptr<QSaveFile> openFileForWrite(const QString& fileName) const;
    bool runTransfer(const QUrl& requestedUrl, qint64 totalBytes, qint64 byteLimit);
    void startRequest(const QUrl& requestedUrl, qint64 totalBytes);
    void showProgressDialog(qint64 totalBytes);
    void ProgressDlgHide();
    void fail(Failure failure);
    void failToWrite();
    bool successStatus() const;
    bool receivedWhole() const;
    bool storeReceived();
    void discardReceived();
    void reportFailure(Failure failure, const QString& networkError, const QString& targetPath) const;
    void showDownloadFailure(const QString& reason, const QString& targetPath) const;
    void showSaveFailure(const QString& targetPath, const QString& reason) const;
    void reportInvalidUrl(const QString& urlString) const;
    void reportLinkRefused(const QString& targetPath) const;
    void showError(const QString& text, const QString& informativeText = QString()) const;

    QEventLoop loop;
    bool m_showErrorInfoFlag = false;
    QWidget* m_parent;
    QPointer<ProgressDialog> progressDialog;
    QUrl url;
    QNetworkAccessManager qnam;
    QNetworkReply* reply = nullptr;
    QNetworkRequest request;
    std::unique_ptr<QSaveFile> file;
    QByteArray* m_memory = nullptr;
    // The size the caller expects (0: unknown), the most bytes taken, and the bytes received so far.
    qint64 m_expectedBytes = 0;
    qint64 m_byteLimit = 0;
    qint64 m_receivedBytes = 0;
    Failure m_failure = Failure::None;
    // The system's reason when the file could not be written or stored.
    QString m_writeError;
    bool m_downloadSucessFlag = false;
    QTimer m_inactivityTimer;
    std::function<void(ProgressDialog&)> m_progressHook;
};
