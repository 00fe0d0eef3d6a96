#include "Dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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
} // namespace

QMessageBox::StandardButton Dialogs::message(const MessageBoxRequest& request)
{
    QMessageBox box(request.icon, request.title, request.text, QMessageBox::NoButton, request.parent);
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
                              const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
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
    MessageBoxRequest request;
    request.icon = icon;
    request.title = title;
    request.text = text;
    request.buttons = buttons;
    request.escapeButton = escapeButton;
    request.parent = parent;
    return instance().message(request);
}
