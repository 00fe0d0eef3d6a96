#pragma once

#include <QMessageBox>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVector>

class QLabel;
class QWidget;

// Everything the program shows in a modal dialog or hands to the desktop goes
// through this one layer: message boxes, file and folder dialogs, opening a
// file or folder with the desktop's handler, and the program's own folder.
// The default implementation uses the real Qt dialogs; tests install a
// scripted stand-in (tests/support/ScriptedDialogs.h).
struct MessageBoxRequest {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    // Shown below the text: the details of a failure (the file and the system's reason).
    QString informativeText;
    // Buttons in the order they are added, each with its caption.
    QVector<QPair<QMessageBox::StandardButton, QString>> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    QWidget* parent = nullptr;
};

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // Runs the box modally; returns the button pressed, or the escape button
    // (QMessageBox::NoButton when there is none) when the box is closed.
    virtual QMessageBox::StandardButton message(const MessageBoxRequest& request);
    // Asks for the name of a file to write. A name given without a suffix gets
    // `defaultSuffix` (WithDefaultSuffix), whichever dialog answered; the real
    // dialog adds it before it asks whether to replace an existing file.
    QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                         const QString& filter, const QString& defaultSuffix);
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter);
    virtual QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir);
    // Opens a file or folder with the desktop's default handler.
    virtual bool openUrl(const QUrl& url);
    // The folder that holds the executable.
    virtual QString applicationDirPath();
    // The folder of the code preview: "Code_Sample" beside the executable, or the
    // same folder below the user's application-data folder when the program's own
    // folder can't be written (an installed program). Created when missing.
    static QString codeSampleDir();
    // `name` with "." and `suffix` added when its file name has no suffix (no dot).
    static QString WithDefaultSuffix(const QString& name, const QString& suffix);
    // The informative text of a failure: a file or folder, then the reason on its own line.
    static QString PathAndReason(const QString& path, const QString& reason);
    // A path as the boxes quote it: native separators, on one line (OneLine).
    static QString ShownPath(const QString& path);
    // `text` with every character that would start a line, turn the text around
    // or hide (controls, format characters, line and paragraph separators, lone
    // surrogates) shown as the replacement character U+FFFD.
    static QString OneLine(const QString& text);
    // Shows `text` in `label` as given: never read as markup, no link opened.
    static void SetPlainText(QLabel* label, const QString& text);

    static Dialogs& instance();
    // Installs a replacement (tests); nullptr restores the real dialogs. Not owned.
    static void setInstance(Dialogs* dialogs);

    // Convenience for the common one-button and two-button boxes.
    static QMessageBox::StandardButton
    show(QMessageBox::Icon icon, const QString& title, const QString& text,
         const QVector<QPair<QMessageBox::StandardButton, QString>>& buttons,
         QMessageBox::StandardButton escapeButton = QMessageBox::NoButton, QWidget* parent = nullptr);
    // A box with `informativeText` below its text (the file and the reason of a failure).
    static QMessageBox::StandardButton
    showDetailed(QMessageBox::Icon icon, const QString& title, const QString& text,
                 const QString& informativeText,
                 const QVector<QPair<QMessageBox::StandardButton, QString>>& buttons);
    // An information box that offers to open `folder`: its first button, captioned
    // `openCaption`, opens the folder with the desktop's handler; OK, the default
    // button and the one Escape presses, only closes it. False when the folder was
    // to be opened and no program could open it.
    static bool offerFolder(const QString& title, const QString& text, const QString& openCaption,
                            const QString& okCaption, const QString& folder);

protected:
    // The save dialog itself: the name chosen, or "" when cancelled.
    virtual QString askSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                    const QString& filter, const QString& defaultSuffix);
};
