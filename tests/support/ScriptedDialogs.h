#pragma once

#include "Dialogs.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// A stand-in for the real dialogs: records every box and dialog that would have
// been shown and plays scripted answers. Installed for its lifetime.
class ScriptedDialogs : public Dialogs
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    QMessageBox::StandardButton message(const MessageBoxRequest& request) override;
    QString askSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                            const QString& filter, const QString& defaultSuffix) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override;
    QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir) override;
    bool openUrl(const QUrl& url) override;
    QString applicationDirPath() override;

    // Answers, taken in order. A box without a scripted answer gets its escape
    // button, or its first button when it has no escape button.
    QQueue<QMessageBox::StandardButton> messageAnswers;
    // File and folder answers, taken in order; an empty queue answers "" (cancel).
    QQueue<QString> pathAnswers;
    bool openUrlResult = true;
    QString appDir;

    // What was shown.
    QList<MessageBoxRequest> messages;
    QStringList dialogCaptions;
    QStringList proposedPaths;
    QStringList filters;
    QList<QUrl> openedUrls;

    // Caption texts of one recorded box, in order.
    static QStringList buttonCaptions(const MessageBoxRequest& request);
};
