/*
 * Builds the clock-configuration area: a white tool-bar strip on top, hidden until a page opens,
 * and at most one clock-tree page below it in the same vertical layout. newConfig and OpenFromFile
 * both close the current page, get a new one through CreatePage and add it under the tool bar. The
 * tool-bar actions and the public zoom, reset, save and generate calls are passed on to the page
 * through its handle, and each does nothing while no page is open. m_page is the page's only
 * owner, and OpenPage reads the widget through it.
 */
#include "KV58PLLConfig.h"

#include "Dialogs.h"
#include "KV58PageRegistry.h"
#include "KV58Series.h"
#include "kv58resources.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{
// A name of any length may stand in a file: its first characters are enough to
// recognise it. They are cut whole, and characters that would add lines or
// reverse the text around them are shown as a visible mark.
QString ShownName(const QString& found)
{
    // Example: a name of 100 characters gives 100 entries, so it is cut to 64 and ends in an
    // ellipsis. A name of exactly 64 characters is shown whole, with no ellipsis.
    const int kShownLength = 64;
    // No more characters than UTF-16 units: the prefix holds one character past the cut.
    QVector<uint> characters = found.left(2 * kShownLength + 1).toUcs4();
    // Each character takes one or two UTF-16 units, so the 129-unit prefix reaches past the 64th
    // character whenever the name has one. A longer name therefore always yields more than 64
    // entries here.
    const bool cut = characters.size() > kShownLength;
    characters.resize(qMin(characters.size(), kShownLength));
    const QString shown = Dialogs::OneLine(QString::fromUcs4(characters.constData(), characters.size()));
    return cut ? shown + QChar(0x2026) : shown;
}
} // namespace

KV58PLLConfig::KV58PLLConfig(QWidget* parent) : QWidget(parent)
{
    // Runs before CreateActions, whose icons come from ":/image/..." resource paths.
    kv58InitResources();
    CreateActions();

    auto* toolBarLayout = new QHBoxLayout();
    // Expanding spacers on both sides keep the tool bar centred in the strip.
    toolBarLayout->addItem(new QSpacerItem(50, 40, QSizePolicy::Expanding, QSizePolicy::Fixed));
    toolBarLayout->addWidget(m_ToolBar);
    toolBarLayout->addItem(new QSpacerItem(50, 40, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_toolBarGroupBox = new QGroupBox();
    m_toolBarGroupBox->setLayout(toolBarLayout);
    m_toolBarGroupBox->setStyleSheet("background-color: rgb(255, 255, 255); border: none;");
    // Shown only by newConfig or OpenFromFile, so an empty workspace has no tool bar.
    m_toolBarGroupBox->hide();

    // The tool-bar strip is the first item, and NewMCUConfig adds each page below it. Zero spacing
    // and margins keep the page flush with the strip.
    m_main_VBoxLayout = new QVBoxLayout(this);
    m_main_VBoxLayout->addWidget(m_toolBarGroupBox);
    m_main_VBoxLayout->setSpacing(0);
    m_main_VBoxLayout->setContentsMargins(0, 0, 0, 0);
}

// The page goes before the rest of the widget tree: its handle deletes it.
KV58PLLConfig::~KV58PLLConfig() = default;

void KV58PLLConfig::CreateActions()
{
    const QFont font("Arial", 11, 0);
    m_ZoomIn_Action = new QAction(QIcon(":/image/zoomin.png"), tr("Zoom in"), this);
    m_ZoomOut_Action = new QAction(QIcon(":/image/zoomout.png"), tr("Zoom out"), this);
    m_ZoomReset_Action = new QAction(QIcon(":/image/zoomreset.png"), tr("Zoom Reset"), this);
    m_ConfigReset_Action = new QAction(QIcon(":/image/editundo.png"), tr("Config Reset"), this);
    for (QAction* action : {m_ZoomIn_Action, m_ZoomOut_Action, m_ZoomReset_Action, m_ConfigReset_Action})
        action->setFont(font);

    // Created without a parent; it gets one when the constructor adds it to the group box's
    // layout.
    m_ToolBar = new QToolBar();
    m_ToolBar->setStyleSheet("QToolBar{background-color:rgb(255, 255, 255);color:white;spacing:30px;}");
    m_ToolBar->addAction(m_ZoomIn_Action);
    m_ToolBar->addAction(m_ZoomReset_Action);
    m_ToolBar->addAction(m_ZoomOut_Action);
    // The empty label only widens the gap between the zoom group and Config Reset.
    m_ToolBar->addWidget(new QLabel());
    m_ToolBar->addAction(m_ConfigReset_Action);

    connect(m_ZoomIn_Action, &QAction::triggered, this, &KV58PLLConfig::ZoomIn);
    connect(m_ZoomOut_Action, &QAction::triggered, this, &KV58PLLConfig::ZoomOut);
    connect(m_ZoomReset_Action, &QAction::triggered, this, &KV58PLLConfig::ZoomReset);
    connect(m_ConfigReset_Action, &QAction::triggered, this, &KV58PLLConfig::ConfigReset);
}

void KV58PLLConfig::TranslatorUI()
{
    // Must use the same source strings as CreateActions, or a language change would replace a text
    // with a different one.
    m_ZoomIn_Action->setText(tr("Zoom in"));
    m_ZoomOut_Action->setText(tr("Zoom out"));
    m_ZoomReset_Action->setText(tr("Zoom Reset"));
    m_ConfigReset_Action->setText(tr("Config Reset"));
}

bool KV58PLLConfig::HaveActivedConfig() const
{
    // Also false when a handle exists but its page widget is gone, because Page() reads a
    // QPointer.
    return OpenPage() != nullptr;
}

KV58MCUPLL* KV58PLLConfig::OpenPage() const
{
    return m_page ? m_page->Page() : nullptr;
}

void KV58PLLConfig::newConfig(KV58MCUSERIALS MCUSerial)
{
    m_MCUSerial = MCUSerial;
    m_toolBarGroupBox->show();
    // If the series has no page, the tool bar still shows and the zoom reset and control
    // initialisation do nothing.
    NewMCUConfig(MCUSerial);
    // The new page starts at scale 1 before its controls are set to their defaults.
    ZoomReset();
    InitParameters();
}

void KV58PLLConfig::NewMCUConfig(KV58MCUSERIALS MCUSerial)
{
    // Closing first keeps at most one page in the layout.
    AllConfigFormClose();
    m_page = CreatePage(MCUSerial);
    if (KV58MCUPLL* page = OpenPage())
        m_main_VBoxLayout->addWidget(page);
}

void KV58PLLConfig::AllConfigFormClose()
{
    if (KV58MCUPLL* page = OpenPage())
        m_main_VBoxLayout->removeWidget(page);
    // Resetting the handle deletes the page; it was taken out of the layout first.
    m_page.reset();
}

void KV58PLLConfig::OpenFromFile(QString filePath, QString& MCUName)
{
    // The file is read and parsed once; the same design is handed to the page below.
    const KV58DesignFile design = KV58DesignFile::Read(filePath);
    m_MCUName = design.Element("MCU");
    KV58MCUSERIALS series;
    // On an unknown series the current page stays open and untouched, and the caller's MCUName
    // keeps its value.
    if (!KV58SeriesFromName(m_MCUName, series)) {
        m_MCUName.clear();
        Dialogs::showDetailed(QMessageBox::Warning, tr("Warning"), tr("MCU in file not supported."),
                              Dialogs::PathAndReason(filePath, NotSupportedReason(design)),
                              {{QMessageBox::Ok, tr("Ok")}});
        return;
    }
    m_MCUSerial = series;
    m_toolBarGroupBox->show();
    NewMCUConfig(series);
    if (m_page)
        m_page->OpenFromFile(design);
    ZoomReset();
    MCUName = m_MCUName;
}

// What the file holds instead of a series the program has a page for.
QString KV58PLLConfig::NotSupportedReason(const KV58DesignFile& design)
{
    // The checks run in order: a file that cannot be read gives its refusal, a file without an MCU
    // element says so, and otherwise the name is quoted. For example, MCU "ABC" gives: Series in
    // the file: "ABC".
    if (!design.IsReadable())
        return design.Refusal();
    if (!design.HasElement("MCU"))
        return tr("The file has no MCU element.");
    return tr("Series in the file: \"%1\"").arg(ShownName(design.Element("MCU")));
}

void KV58PLLConfig::SaveToFile()
{
    if (m_page)
        m_page->SaveToFile(KV58SeriesName(m_MCUSerial));
}

bool KV58PLLConfig::GenerateCode(GENERATE_CODE_MODE mode)
{
    if (!m_page)
        return false;
    // The mode must be set on the page before it generates.
    m_page->Page()->Set_GenerateCodeMode(mode);
    return m_page->GenerateCode();
}

void KV58PLLConfig::ZoomIn()
{
    if (KV58MCUPLL* page = OpenPage())
        page->ZoomIn();
}

void KV58PLLConfig::ZoomOut()
{
    if (KV58MCUPLL* page = OpenPage())
        page->ZoomOut();
}

void KV58PLLConfig::ZoomReset()
{
    if (KV58MCUPLL* page = OpenPage())
        page->ZoomReset();
}

void KV58PLLConfig::ConfigReset()
{
    if (!m_page)
        return;
    // Cancel is the default button.
    const QMessageBox::StandardButton answer = Dialogs::show(
        QMessageBox::Warning, tr("Warning"),
        tr("The current configuration will be reset. Please confirm whether to continue?"),
        {{QMessageBox::Yes, tr("Yes")}, {QMessageBox::Cancel, tr("Cancel")}}, QMessageBox::Cancel);
    // Only Cancel keeps the configuration; any other answer resets every control on the page.
    if (answer != QMessageBox::Cancel)
        InitParameters();
}

std::unique_ptr<KV58PageHandle> KV58PLLConfig::CreatePage(KV58MCUSERIALS MCUSerial)
{
    // Returns null when no factory was registered for the series.
    return KV58PageRegistry::Create(MCUSerial, this);
}

void KV58PLLConfig::InitParameters()
{
    if (m_page)
        m_page->InitAllControl();
}
