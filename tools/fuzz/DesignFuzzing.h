#pragma once

#include "Dialogs.h"
#include "KV58PLLConfig.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <memory>

// The checks the design-file fuzzers run on every input, shared with the test
// that replays the corpus. Each returns an empty text when the input passes,
// otherwise what went wrong.
namespace DesignFuzzing
{
// The reader over `bytes`: a document larger, nested deeper or with more
// elements than a design file can have is refused; any other document reads
// as the reader before the design file was parsed once read it (readable or
// not, the same text for every direct child of the root), except that line
// ends in element texts are read as XML has them (CR LF and CR as LF), that
// a character reference with white space beyond ASCII in it is taken, that
// only the XML declaration names the encoding and that a character beyond
// U+FFFF is kept whole.
QString CheckReader(const QByteArray& bytes);

// Answers every box with Yes where it has Yes, otherwise with its first
// button, and every save dialog with the one path it is given.
class AnsweringDialogs : public Dialogs
{
public:
    explicit AnsweringDialogs(const QString& savePath);
    ~AnsweringDialogs() override;

    QMessageBox::StandardButton message(const MessageBoxRequest& request) override;
    QString askSaveFileName(QWidget*, const QString&, const QString&, const QString&,
                            const QString&) override;
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override;
    QString existingDirectory(QWidget*, const QString&, const QString&) override;
    bool openUrl(const QUrl&) override;

private:
    QString m_savePath;
};

// The workspace with the real page switch, whose pages live as long as the
// workspace: each series' page is constructed once and opened again and again.
class ReusingWorkspace : public KV58PLLConfig
{
protected:
    std::unique_ptr<KV58PageHandle> CreatePage(KV58MCUSERIALS MCUSerial) override;

private:
    std::map<KV58MCUSERIALS, std::unique_ptr<KV58PageHandle>> m_pages;
};

// Opens files through the workspace. Needs a QApplication.
class WorkspaceOpener
{
public:
    WorkspaceOpener();

    // Opens `bytes` as a design file. When the workspace takes it, its design
    // is saved, the saved file opened and saved again: the two saved files
    // must be the same bytes. `series` (when given) receives the series the
    // workspace took the file for, empty when it refused it.
    QString CheckOpen(const QByteArray& bytes, QString* series = nullptr);

private:
    // The series the workspace reports; empty when it refused the file.
    QString Open(const QString& path);
    // The bytes saved; empty when the page refused to save.
    QByteArray Save();
    // Where the save dialog saves.
    QString SavedPath() const { return m_dir.filePath("saved.QCFG"); }

    QTemporaryDir m_dir;
    AnsweringDialogs m_dialogs;
    ReusingWorkspace m_workspace;
};
} // namespace DesignFuzzing
