#pragma once

#include <QProgressDialog>

class QUrl;

// The progress of one download, with a Cancel button.
class ProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    ProgressDialog(const QUrl& url, QWidget* parent);

    // The expected size, used as the bar's maximum while the server names none.
    void setTotalBytes(qint64 totalBytes);

public slots:
    // totalBytes is -1 while the server has not named the size.
    void networkReplyProgress(qint64 bytesRead, qint64 totalBytes);

private:
    qint64 m_totalBytes = 0;
};
