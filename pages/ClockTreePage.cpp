/*
 * Shared behaviour of the clock-tree pages. It checks limits before saving or generating code,
 * turns a page's DesignSetting list into a design file and back, and writes the code files. The
 * code files go into inc and src subfolders of a chosen or preview folder. A press on the drawing
 * closes any open peripheral lists before the base class handles it.
 */
#include "ClockTreePage.h"

#include "Dialogs.h"
#include "KV58ConfigCLK.h"
#include "PageKit.h"

#include <QButtonGroup>
#include <QDir>
#include <QUrl>

ClockTreePage::ClockTreePage(KV58MCUSERIALS MCUSerials, QWidget* parent) : KV58MCUPLL(MCUSerials, parent) {}

QButtonGroup* ClockTreePage::NewButtonGroup(std::initializer_list<QAbstractButton*> buttons)
{
    auto* group = new QButtonGroup(this);
    for (QAbstractButton* button : buttons)
        group->addButton(button);
    return group;
}

void ClockTreePage::ShowError(const QString& text) const
{
    Dialogs::show(QMessageBox::Critical, PageText("Error"), text, {{QMessageBox::Ok, PageText("Ok")}});
}

bool ClockTreePage::PassLimitChecks(const QVector<HardLimit>& limits,
                                    const QVector<LimitWarning>& warnings) const
{
    for (const HardLimit& limit : limits) {
        // Hard limits are checked in order and stop at the first failure, with no warning asked.
        // The message reads, for example, "<phrase> 216MHz".
        if (PageKit::AboveLimit(limit.value, limit.limit)) {
            ShowError(PageText(limit.phrase) + " " + QString::number(limit.limit) + "MHz");
            return false;
        }
    }
    for (const LimitWarning& warning : warnings) {
        if (!warning.raised)
            continue;
        // Cancel is the default button; each raised warning is asked in turn, and only Cancel ends
        // the checks.
        const auto answer =
            Dialogs::show(QMessageBox::Warning, PageText("Warning"), PageText(warning.text),
                          {{QMessageBox::Yes, PageText("Yes")}, {QMessageBox::Cancel, PageText("Cancel")}},
                          QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return false;
    }
    return true;
}

void ClockTreePage::SaveDesign(const QString& MCUName, const QVector<DesignSetting>& settings)
{
    DesignFileElements elements;
    // Elements are written in the order of `settings`.
    for (const DesignSetting& setting : settings)
        elements.append({setting.name, setting.write()});
    SaveDesignFile(MCUName, elements);
}

void ClockTreePage::ReadDesign(const KV58DesignFile& design, const QVector<DesignSetting>& settings)
{
    for (const DesignSetting& setting : settings)
        setting.read(design.Element(setting.name));
}

bool ClockTreePage::WriteCodeFiles(const QString& prefix)
{
    const bool userFolder = m_KV58ClockConf->Get_GenerateCodeMode() == MODE_USER_BUTTON;
    const QString folder =
        userFolder ? Dialogs::instance().existingDirectory(this, PageText("Select directory"), QString())
                   : Dialogs::codeSampleDir();
    // An empty folder, such as a cancelled directory choice, returns false without any message.
    if (folder.isEmpty())
        return false;
    const QString incDir = folder + "/inc";
    const QString srcDir = folder + "/src";
    if (!CreateFolder(incDir, "Creating \"inc\" folder error!") ||
        !CreateFolder(srcDir, "Creating \"src\" folder error!"))
        return false;
    if (!m_KV58ClockConf->GenerateCode(incDir, srcDir, prefix)) {
        Dialogs::show(QMessageBox::Critical, PageText("Error"), PageText("Generate code failed!"),
                      {{QMessageBox::Ok, PageText("OK")}});
        return false;
    }
    // The file list and the "Open Folder" offer appear only when the user picked the folder.
    if (userFolder)
        ShowCodeFiles(folder, prefix);
    return true;
}

bool ClockTreePage::CreateFolder(const QString& path, const char* failure) const
{
    // An existing folder counts as success; `failure` is translated before it is shown.
    if (QDir(path).exists() || QDir().mkpath(path))
        return true;
    ShowError(PageText(failure));
    return false;
}

void ClockTreePage::ShowCodeFiles(const QString& folder, const QString& prefix) const
{
    // For prefix "x" the list names src/main.c, src/x_clock.c, inc/x_clock.h and inc/x_conf.h.
    const QStringList files = {"src/main.c", "src/" + prefix + "_clock.c", "inc/" + prefix + "_clock.h",
                               "inc/" + prefix + "_conf.h"};
    QString text = PageText("Generate code finished!  Files:") + "\n\n";
    for (const QString& file : files)
        text += file + "\n";
    const auto answer =
        Dialogs::show(QMessageBox::Information, PageText("Information"), text,
                      {{QMessageBox::Open, PageText(" Open Folder  ")}, {QMessageBox::Ok, PageText("OK")}});
    if (answer == QMessageBox::Open)
        Dialogs::instance().openUrl(QUrl::fromLocalFile(folder));
}

void ClockTreePage::mousePressEvent(QMouseEvent* event)
{
    // The lists close before the base class sees the press.
    m_peripheralLists.CloseAll();
    KV58MCUPLL::mousePressEvent(event);
}
