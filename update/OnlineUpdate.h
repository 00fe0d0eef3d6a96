#pragma once

#include "HttpsDownload.h"
#include "KV58Types.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

// The Help menu's "New version download": fetches the maker's update manifest
// silently, compares its version of this program with the running one, and on
// the user's consent downloads the new package into a folder the user picks.
// Only one check runs at a time; a second one started meanwhile does nothing.
class OnlineUpdate
{
    // The check is part of the main window; its texts are translated there.
    Q_DECLARE_TR_FUNCTIONS(FormConfiguration)

public:
    // `parent` is the parent of the folder dialog.
    explicit OnlineUpdate(QWidget* parent);

    void run(LANGUAGE language);

    // Test seams: the base addresses of the two download sites (each ending in
    // "/download/"), and the downloader, to trust a test CA and watch progress.
    void setBaseAddresses(const QString& english, const QString& chinese);
    HttpsDownload& downloader();

private:
    void check(LANGUAGE language);
    bool askToDownload() const;
    void showUpToDate() const;
    void showStored(const QString& storedPath, const QString& folder) const;

    QWidget* m_parent;
    QString m_englishBase;
    QString m_chineseBase;
    HttpsDownload m_downloader;
};
