#pragma once

#include <QMessageBox>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVector>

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
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                 const QString& filter);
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

    static Dialogs& instance();
    // Installs a replacement (tests); nullptr restores the real dialogs. Not owned.
    static void setInstance(Dialogs* dialogs);

    // Convenience for the common one-button and two-button boxes.
    static QMessageBox::StandardButton
    show(QMessageBox::Icon icon, const QString& title, const QString& text,
         const QVector<QPair<QMessageBox::StandardButton, QString>>& buttons,
         QMessageBox::StandardButton escapeButton = QMessageBox::NoButton, QWidget* parent = nullptr);
};
