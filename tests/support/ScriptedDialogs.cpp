/*
 * Test double for the Dialogs interface. The constructor installs it as the instance, and each
 * dialog call appends what it was asked to the public lists. Answers come from queues the test
 * fills beforehand, with fixed fallbacks once a queue is empty.
 */
#include "ScriptedDialogs.h"

ScriptedDialogs::ScriptedDialogs()
{
    Dialogs::setInstance(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // A stand-in that took over from this one stays installed.
    if (&Dialogs::instance() == this)
        Dialogs::setInstance(nullptr);
}

QMessageBox::StandardButton ScriptedDialogs::message(const MessageBoxRequest& request)
{
    messages.append(request);
    // A scripted answer is returned as it stands, even when it names a button the box does not
    // offer.
    if (!messageAnswers.isEmpty())
        return messageAnswers.dequeue();
    if (request.escapeButton != QMessageBox::NoButton)
        return request.escapeButton;
    // With no escape button the box gets the StandardButton of its first pair, and a box with no
    // buttons gets NoButton.
    return request.buttons.isEmpty() ? QMessageBox::NoButton : request.buttons.first().first;
}

QString ScriptedDialogs::askSaveFileName(QWidget*, const QString& caption, const QString& proposed,
                                         const QString& filter, const QString&)
{
    dialogCaptions.append(caption);
    proposedPaths.append(proposed);
    filters.append(filter);
    return pathAnswers.isEmpty() ? QString() : pathAnswers.dequeue();
}

QString ScriptedDialogs::openFileName(QWidget*, const QString& caption, const QString& dir,
                                      const QString& filter)
{
    dialogCaptions.append(caption);
    proposedPaths.append(dir);
    filters.append(filter);
    return pathAnswers.isEmpty() ? QString() : pathAnswers.dequeue();
}

QString ScriptedDialogs::existingDirectory(QWidget*, const QString& caption, const QString& dir)
{
    dialogCaptions.append(caption);
    proposedPaths.append(dir);
    // The empty filter keeps dialogCaptions, proposedPaths and filters the same length across all
    // three path dialogs, so index i of each belongs to the same dialog.
    filters.append(QString());
    return pathAnswers.isEmpty() ? QString() : pathAnswers.dequeue();
}

bool ScriptedDialogs::openUrl(const QUrl& url)
{
    openedUrls.append(url);
    return openUrlResult;
}

QString ScriptedDialogs::applicationDirPath()
{
    // An empty appDir falls back to the base class's answer.
    return appDir.isEmpty() ? Dialogs::applicationDirPath() : appDir;
}

QStringList ScriptedDialogs::buttonCaptions(const MessageBoxRequest& request)
{
    QStringList captions;
    for (const auto& button : request.buttons)
        captions.append(button.second);
    return captions;
}
