#include "Dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>

namespace
{
Dialogs* g_override = nullptr;
const char kCodeSampleFolder[] = "/Code_Sample";

bool IsWritableFolder(const QString& path)
{
    return QDir().mkpath(path) && QFileInfo(path).isWritable();
}

// A placeholder that makes the box create its informative label, so that the
// label is plain before the real text reaches it.
const QString kPlainPlaceholder = QStringLiteral(" ");

MessageBoxRequest Request(QMessageBox::Icon icon, const QString& title, const QString& text,
                          const QVector<QPair<QMessageBox::StandardButton, QString>>& buttons)
{
    MessageBoxRequest request;
    request.icon = icon;
    request.title = title;
    request.text = text;
    request.buttons = buttons;
    return request;
}
} // namespace

// A message box's texts carry paths, file contents and server texts: its
// labels are made plain before the texts reach them, so nothing in them is
// read as markup (an image to load, a link to follow).
QMessageBox::StandardButton Dialogs::message(const MessageBoxRequest& request)
{
    QMessageBox box(request.icon, request.title, QString(), QMessageBox::NoButton, request.parent);
    if (!request.informativeText.isEmpty())
        box.setInformativeText(kPlainPlaceholder);
    for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
        if (auto* label = box.findChild<QLabel*>(QLatin1String(name)))
            SetPlainText(label, QString());
    }
    box.setText(request.text);
    box.setInformativeText(request.informativeText);
    for (const auto& button : request.buttons)
        box.addButton(button.first)->setText(button.second);
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    if (request.escapeButton != QMessageBox::NoButton)
        box.setEscapeButton(request.escapeButton);
    const int answer = box.exec();
    return static_cast<QMessageBox::StandardButton>(answer);
}

QString Dialogs::saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                              const QString& filter, const QString& defaultSuffix)
{
    const QString chosen = askSaveFileName(parent, caption, proposed, filter, defaultSuffix);
    return chosen.isEmpty() ? chosen : WithDefaultSuffix(chosen, defaultSuffix);
}

QString Dialogs::askSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                 const QString& filter, const QString& defaultSuffix)
{
    QFileDialog dialog(parent, caption, proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString Dialogs::openFileName(QWidget* parent, const QString& caption, const QString& dir,
                              const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString Dialogs::existingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

bool Dialogs::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

QString Dialogs::applicationDirPath()
{
    return QCoreApplication::applicationDirPath();
}

QString Dialogs::codeSampleDir()
{
    const QString besideProgram = instance().applicationDirPath() + kCodeSampleFolder;
    if (IsWritableFolder(besideProgram))
        return besideProgram;
    const QString userData =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + kCodeSampleFolder;
    QDir().mkpath(userData);
    return userData;
}

QString Dialogs::WithDefaultSuffix(const QString& name, const QString& suffix)
{
    if (suffix.isEmpty() || QFileInfo(name).fileName().contains(QLatin1Char('.')))
        return name;
    return name + QLatin1Char('.') + suffix;
}

void Dialogs::SetPlainText(QLabel* label, const QString& text)
{
    label->setTextFormat(Qt::PlainText);
    label->setOpenExternalLinks(false);
    label->setText(text);
}

QString Dialogs::PathAndReason(const QString& path, const QString& reason)
{
    return QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason;
}

Dialogs& Dialogs::instance()
{
    static Dialogs real;
    return g_override ? *g_override : real;
}

void Dialogs::setInstance(Dialogs* dialogs)
{
    g_override = dialogs;
}

QMessageBox::StandardButton Dialogs::show(QMessageBox::Icon icon, const QString& title, const QString& text,
                                          const QVector<QPair<QMessageBox::StandardButton, QString>>& buttons,
                                          QMessageBox::StandardButton escapeButton, QWidget* parent)
{
    MessageBoxRequest request = Request(icon, title, text, buttons);
    request.escapeButton = escapeButton;
    request.parent = parent;
    return instance().message(request);
}

QMessageBox::StandardButton
Dialogs::showDetailed(QMessageBox::Icon icon, const QString& title, const QString& text,
                      const QString& informativeText,
                      const QVector<QPair<QMessageBox::StandardButton, QString>>& buttons)
{
    MessageBoxRequest request = Request(icon, title, text, buttons);
    request.informativeText = informativeText;
    return instance().message(request);
}

bool Dialogs::offerFolder(const QString& title, const QString& text, const QString& openCaption,
                          const QString& okCaption, const QString& folder)
{
    MessageBoxRequest request = Request(QMessageBox::Information, title, text,
                                        {{QMessageBox::Open, openCaption}, {QMessageBox::Ok, okCaption}});
    request.defaultButton = QMessageBox::Ok;
    request.escapeButton = QMessageBox::Ok;
    if (instance().message(request) != QMessageBox::Open)
        return true;
    return instance().openUrl(QUrl::fromLocalFile(folder));
}
