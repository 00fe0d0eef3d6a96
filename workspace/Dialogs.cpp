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

// Characters that would start a line, turn the text around or hide.
bool IsHiddenOrLayout(uint character)
{
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

bool IsWritableFolder(const QString& path)
{
    return QDir().mkpath(path) && QFileInfo(path).isWritable();
}

// While it lives, every label that joins a message box is made plain before
// the box gives it its text, so no path, file content or server text in it is
// read as markup. That holds for the program's own boxes and for the ones Qt's
// file dialog raises itself (the question before a file is replaced or
// deleted, "File not found"), which quote the names of files.
class PlainBoxLabels : public QObject
{
public:
    PlainBoxLabels() { QCoreApplication::instance()->installEventFilter(this); }
    ~PlainBoxLabels() override { QCoreApplication::instance()->removeEventFilter(this); }
    PlainBoxLabels(const PlainBoxLabels&) = delete;
    PlainBoxLabels& operator=(const PlainBoxLabels&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && qobject_cast<QMessageBox*>(watched)) {
            if (auto* label = qobject_cast<QLabel*>(static_cast<QChildEvent*>(event)->child()))
                Dialogs::SetPlainText(label, label->text());
        }
        return false;
    }
};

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
    const PlainBoxLabels plainLabels;
    QMessageBox box(request.icon, request.title, request.text, QMessageBox::NoButton, request.parent);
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
    const PlainBoxLabels plainLabels;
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
    const PlainBoxLabels plainLabels;
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString Dialogs::existingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    const PlainBoxLabels plainLabels;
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
    return ShownPath(path) + QLatin1Char('\n') + reason;
}

// A file's name may hold any character but '/' and NUL: shown as it stands, a
// name could add lines of its own to a box or reverse the text after it.
QString Dialogs::ShownPath(const QString& path)
{
    return OneLine(QDir::toNativeSeparators(path));
}

QString Dialogs::OneLine(const QString& text)
{
    QVector<uint> characters = text.toUcs4();
    for (uint& character : characters) {
        if (IsHiddenOrLayout(character))
            character = QChar::ReplacementCharacter;
    }
    return QString::fromUcs4(characters.constData(), characters.size());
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
