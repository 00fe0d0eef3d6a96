#include "formconfiguration.h"

#include "AppStartup.h"
#include "Dialogs.h"
#include "FormCodeView.h"
#include "KV58PLLConfig.h"
#include "KV58Series.h"
#include "MCUSelect_Form.h"
#include "OnlineUpdate.h"
#include "VersionAbout.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace
{
const char kActiveButtonStyle[] = "background-color: rgb(57, 169, 220); color: white";
const char kInactiveButtonStyle[] = "background-color: rgb(0, 32, 82); color: white";
const char kWindowIcon[] = ":/image/KV58_tool_CRM.ico.ico";
const QSize kLeastSize(1000, 800);
// How long the window's state and geometry keep still before the restored window is fitted.
const int kRestoredFitDelayMs = 100;
// How long after the restore its geometry may come.
const int kRestoredGeometryWaitMs = 3000;
const Qt::WindowStates kNotRestored = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

QFont TitleFont()
{
    return QFont("Arial", 13, QFont::Bold);
}
} // namespace

FormConfiguration::FormConfiguration(QWidget* parent, KV58PLLConfig* workspace)
    : QWidget(parent), m_main_VBoxlayout(new QVBoxLayout(this)), m_restoredFit(new QTimer(this))
{
    m_restoredFit->setSingleShot(true);
    m_restoredFit->setInterval(kRestoredFitDelayMs);
    connect(m_restoredFit, &QTimer::timeout, this, &FormConfiguration::KeepRestoredWindowOnScreen);
    setWindowIcon(QIcon(kWindowIcon));
    CreateActions();
    CreateMenuBar();
    CreateTopLayout();
    m_main_VBoxlayout->addLayout(m_Title_HBoxLayout, 0);
    CreateMainFuncLayout();
    m_main_VBoxlayout->addLayout(m_Mainfunc_HBoxLayout, 1);

    m_clockConfigForm = workspace ? workspace : new KV58PLLConfig(nullptr);
    m_main_VBoxlayout->addWidget(m_clockConfigForm, 2);
    m_codeViewForm = new FormCodeView(this);
    m_main_VBoxlayout->addWidget(m_codeViewForm, 3);
    ShowPage(false);

    setStyleSheet("background-color: rgb(255, 255, 255);");
    setContentsMargins(0, 0, 0, 0);
    FitMinimumSizeToScreen();
    setWindowTitle(QStringLiteral("Quorvane Clockwright V" KV58_VERSION));
    setWindowState(Qt::WindowMaximized);
    TranslatorUI();

    connect(m_ClockConfig_PushButton, &QPushButton::clicked, this,
            &FormConfiguration::ClockConfig_PushButton_Slot);
    connect(m_CodeView_PushButton, &QPushButton::clicked, this,
            &FormConfiguration::CodeView_PushButton_Clicked);
}

// The least size, where the screen's available area holds it; a smaller
// screen (a 1366 x 768 laptop) bounds it, frame included once the window
// manager has drawn one, so that the whole window lies on the screen.
// A maximized window is never smaller than its least size, so a least size
// that leaves no room for a title bar pushes the window's bottom off the screen.
void FormConfiguration::FitMinimumSizeToScreen()
{
    QSize least = kLeastSize;
    if (const QScreen* shownOn = screen()) {
        const QSize frame = frameGeometry().size() - geometry().size();
        least = least.boundedTo(shownOn->availableGeometry().size() - frame);
    }
    setMinimumSize(least);
}

// A window just restored from maximized or full screen whose frame runs past
// the screen's available area is made to fit it: its size leaves room for the
// frame, and its frame is placed on the area. The window manager restores a
// maximized window to the size it had before its frame was known, which is too
// tall for a laptop screen once the title bar is added. Only the restore is
// fitted: the user may still move the window partly off the screen or stretch
// it over two screens.
void FormConfiguration::KeepRestoredWindowOnScreen()
{
    const QScreen* shownOn = screen();
    if (!shownOn || !isVisible() || !RestoredJustNow() || (windowState() & kNotRestored))
        return;
    const QRect available = shownOn->availableGeometry();
    const QRect framed = frameGeometry();
    if (framed.width() <= available.width() && framed.height() <= available.height())
        return;
    const QSize frame = framed.size() - size();
    const QSize fitting = size().boundedTo(available.size() - frame);
    const QSize fittingFramed = fitting + frame;
    const QPoint frameOnArea(
        qBound(available.left(), framed.left(), available.right() + 1 - fittingFramed.width()),
        qBound(available.top(), framed.top(), available.bottom() + 1 - fittingFramed.height()));
    // One request for both, so that the window manager draws its frame around the new size.
    setGeometry(QRect(frameOnArea + (geometry().topLeft() - framed.topLeft()), fitting));
}

bool FormConfiguration::RestoredJustNow() const
{
    return m_sinceRestored.isValid() && m_sinceRestored.elapsed() <= kRestoredGeometryWaitMs;
}

// The window manager tells the window its new state and its new geometry in
// either order: a window being maximized can have its new size while it still
// counts as restored. The check of a restored window waits until both have come.
void FormConfiguration::FitToScreen()
{
    FitMinimumSizeToScreen();
    if (RestoredJustNow())
        m_restoredFit->start();
}

void FormConfiguration::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (QWindow* window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &FormConfiguration::FitToScreen, Qt::UniqueConnection);
    FitToScreen();
}

// The window manager frames the window only after it is shown, and the frame
// becomes known with the move or resize that framing brings (the client moves
// below the title bar, a maximized window takes the screen's area).
void FormConfiguration::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    FitToScreen();
}

void FormConfiguration::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitToScreen();
}

void FormConfiguration::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    if ((before & (Qt::WindowMaximized | Qt::WindowFullScreen)) && !(windowState() & kNotRestored))
        m_sinceRestored.start();
    FitToScreen();
}

QAction* FormConfiguration::NewAction(bool checkable, void (FormConfiguration::*slot)())
{
    auto* action = new QAction(this);
    action->setFont(QFont("Arial", 11, 0));
    action->setCheckable(checkable);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void FormConfiguration::CreateActions()
{
    m_New_Action = NewAction(false, &FormConfiguration::NewDesign_Slot);
    m_Open_Action = NewAction(false, &FormConfiguration::OpenDesign_Slot);
    m_Save_Action = NewAction(false, &FormConfiguration::SaveDesign_Slot);
    m_English_Action = NewAction(true, &FormConfiguration::SetLanguage_English_Slot);
    m_Chinese_Action = NewAction(true, &FormConfiguration::SetLanguage_Chinese_Slot);
    m_GeneralCode_Action = NewAction(false, &FormConfiguration::GenerateCode_Slot);
    m_OpenManual_Action = NewAction(false, &FormConfiguration::OpenManual_Slot);
    m_NewVersionDownload_Action = NewAction(false, &FormConfiguration::NewVersionDownload_Slot);
    m_Version_Action = NewAction(false, &FormConfiguration::OpenAbout_Slot);
}

void FormConfiguration::CreateMenuBar()
{
    m_MenuBar = new QMenuBar;
    m_MenuBar->setFont(TitleFont());
    // The menus inherit the title row's white text; they get the menu bar's colour and the active
    // page button's highlight so their entries can be read.
    m_MenuBar->setStyleSheet("QMenuBar{background-color: rgb(255, 255, 255); spacing: 40px;}"
                             "QMenuBar::item{background-color: rgb(255, 255, 255); color: rgb(0, 32, 82);}"
                             "QMenu{color: rgb(0, 32, 82); border: 1px solid rgb(0, 32, 82);}"
                             "QMenu::item:selected{background-color: rgb(57, 169, 220); color: white;}");
    m_FileMenu = m_MenuBar->addMenu(QString());
    m_FileMenu->setFont(TitleFont());
    m_FileMenu->addActions({m_New_Action, m_Open_Action, m_Save_Action});
    m_LanguageMenu = m_MenuBar->addMenu(QString());
    m_LanguageMenu->addActions({m_English_Action, m_Chinese_Action});
    m_GeneralCodeMenu = m_MenuBar->addMenu(QString());
    m_GeneralCodeMenu->addAction(m_GeneralCode_Action);
    m_HelpMenu = m_MenuBar->addMenu(QString());
    m_HelpMenu->addActions({m_OpenManual_Action, m_NewVersionDownload_Action, m_Version_Action});
}

void FormConfiguration::CreateTopLayout()
{
    m_Title_HBoxLayout = new QHBoxLayout;
    m_Title_HBoxLayout->setSpacing(0);

    m_picTitle_Label = new QLabel;
    m_picTitle_Label->setPixmap(QPixmap(":/image/Logo_1.png"));
    m_picTitle_Label->setFixedHeight(60);
    m_Title_HBoxLayout->addWidget(m_picTitle_Label);
    m_Title_HBoxLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));

    m_Title_GroupBox = new QGroupBox;
    m_Title_GroupBox->setStyleSheet("background-color: rgb(255, 255, 255); color: white; border:none");
    m_Title_GroupBox->setFixedHeight(60);
    auto* menuLayout = new QVBoxLayout(m_Title_GroupBox);
    menuLayout->addItem(new QSpacerItem(5, 5, QSizePolicy::Fixed, QSizePolicy::Fixed));
    menuLayout->addWidget(m_MenuBar);
    m_Title_HBoxLayout->addWidget(m_Title_GroupBox);
    m_Title_HBoxLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Expanding));
}

void FormConfiguration::CreateMainFuncLayout()
{
    m_Mainfunc_HBoxLayout = new QHBoxLayout;
    m_Mainfunc_HBoxLayout->setSpacing(1);
    m_ClockConfig_PushButton = new QPushButton;
    m_ClockConfig_PushButton->setObjectName("ClockConfig_PushButton");
    m_CodeView_PushButton = new QPushButton;
    m_CodeView_PushButton->setObjectName("CodeView_PushButton");
    for (QPushButton* button : {m_ClockConfig_PushButton, m_CodeView_PushButton}) {
        button->setFont(TitleFont());
        m_Mainfunc_HBoxLayout->addWidget(button, 0);
    }
}

void FormConfiguration::ShowPage(bool codeView)
{
    m_clockConfigForm->setVisible(!codeView);
    m_codeViewForm->setVisible(codeView);
    m_ClockConfig_PushButton->setStyleSheet(codeView ? kInactiveButtonStyle : kActiveButtonStyle);
    m_CodeView_PushButton->setStyleSheet(codeView ? kActiveButtonStyle : kInactiveButtonStyle);
}

void FormConfiguration::SetLanguage(LANGUAGE language)
{
    m_language = language;
    m_English_Action->setChecked(language == UI_EN);
    m_Chinese_Action->setChecked(language == UI_ZH);
}

void FormConfiguration::SetQTranslator(QTranslator* translator)
{
    m_translator = translator;
}

void FormConfiguration::SetQtCatalogue(QTranslator* translator)
{
    m_qtTranslator = translator;
}

void FormConfiguration::ClockConfig_PushButton_Slot()
{
    if (m_clockConfigForm->isHidden())
        ShowPage(false);
}

void FormConfiguration::CodeView_PushButton_Clicked()
{
    if (!m_codeViewForm->isHidden())
        return;
    if (GeneralCode_For_CodeView() != 0) {
        ShowPage(false);
        return;
    }
    m_codeViewForm->LoadCode(m_MCUSerials, Dialogs::codeSampleDir());
    ShowPage(true);
}

int FormConfiguration::GeneralCode_For_CodeView()
{
    if (!m_clockConfigForm->HaveActivedConfig()) {
        WarnNoConfiguration();
        return 1;
    }
    return m_clockConfigForm->GenerateCode(MODE_CODE_VIEW) ? 0 : 2;
}

bool FormConfiguration::Confirm(QMessageBox::Icon icon, const QString& text)
{
    const QMessageBox::StandardButton answer = Dialogs::show(
        icon, tr("Warning"), text, {{QMessageBox::Yes, tr("Yes")}, {QMessageBox::Cancel, tr("Cancel")}},
        QMessageBox::Cancel);
    return answer != QMessageBox::Cancel;
}

void FormConfiguration::WarnNoConfiguration()
{
    Dialogs::show(QMessageBox::Warning, tr("Warning"), tr("Currently no configuration."),
                  {{QMessageBox::Ok, tr("Ok")}});
}

void FormConfiguration::closeEvent(QCloseEvent* event)
{
    if (m_clockConfigForm->HaveActivedConfig() &&
        !Confirm(QMessageBox::Question,
                 tr("The current configuration will be closed. Please confirm whether to continue?")))
        event->ignore();
}

void FormConfiguration::NewDesign_Slot()
{
    if (m_clockConfigForm->HaveActivedConfig() &&
        !Confirm(QMessageBox::Warning, tr("The current configuration will be closed before creating a new "
                                          "project. . Please confirm whether to continue?")))
        return;
    MCUSelect_Form dialog(this);
    if (dialog.exec() == 1) {
        m_MCUSerials = dialog.m_MCUName;
        KV58MCUSERIALS series;
        if (KV58SeriesFromName(m_MCUSerials, series))
            m_clockConfigForm->newConfig(series);
        UpdateClockConfigCaption();
    }
    if (!m_codeViewForm->isHidden())
        ShowPage(false);
}

void FormConfiguration::OpenDesign_Slot()
{
    if (m_clockConfigForm->HaveActivedConfig() &&
        !Confirm(QMessageBox::Warning,
                 tr("The current configuration will be closed. Please confirm whether to continue?")))
        return;
    const QString filePath =
        Dialogs::instance().openFileName(this, tr("Open"), QString(), tr("Config file (*.QCFG)"));
    if (filePath.isEmpty())
        return;
    QString MCUName = QLatin1String("");
    m_clockConfigForm->OpenFromFile(filePath, MCUName);
    if (!MCUName.isEmpty()) {
        m_MCUSerials = MCUName;
        UpdateClockConfigCaption();
    }
}

void FormConfiguration::SaveDesign_Slot()
{
    if (!m_clockConfigForm->HaveActivedConfig()) {
        WarnNoConfiguration();
        return;
    }
    m_clockConfigForm->SaveToFile();
}

void FormConfiguration::GenerateCode_Slot()
{
    if (!m_clockConfigForm->HaveActivedConfig()) {
        WarnNoConfiguration();
        return;
    }
    m_clockConfigForm->GenerateCode(MODE_USER_BUTTON);
}

void FormConfiguration::OpenManual_Slot()
{
    const QString manual = m_language == UI_ZH ? QStringLiteral("../Documents/UM_KV58_Clockwright.pdf")
                                               : QStringLiteral("../Documents/UM_KV58_Clockwright_EN.pdf");
    const QString path = QDir::cleanPath(Dialogs::instance().applicationDirPath() + "/" + manual);
    // The desktop reports success for a file that isn't there, so that case is
    // caught here.
    if (QFileInfo::exists(path) && Dialogs::instance().openUrl(QUrl::fromLocalFile(path)))
        return;
    Dialogs::show(QMessageBox::Critical, tr("Error"), tr("Can't open manual!"),
                  {{QMessageBox::Ok, tr("Ok")}});
}

void FormConfiguration::NewVersionDownload_Slot()
{
    OnlineDownload();
}

void FormConfiguration::OnlineDownload()
{
    OnlineUpdate updater(this);
    updater.run(m_language);
}

void FormConfiguration::OpenAbout_Slot()
{
    VersionAbout about(this);
    about.exec();
}

void FormConfiguration::SetLanguage_English_Slot()
{
    SwitchLanguage(UI_EN);
}

void FormConfiguration::SetLanguage_Chinese_Slot()
{
    SwitchLanguage(UI_ZH);
}

void FormConfiguration::SwitchLanguage(LANGUAGE language)
{
    // Removal fails when the catalogue was never installed; the language then
    // stays. A catalogue that fails to load gives way to the one in use, so the
    // marks always name the language shown.
    if (m_language != language && m_translator && QCoreApplication::removeTranslator(m_translator)) {
        if (m_translator->load(CatalogueOf(language)))
            m_language = language;
        else
            m_translator->load(CatalogueOf(m_language));
        SwitchQtCatalogue();
        QCoreApplication::installTranslator(m_translator);
        TranslatorUI();
        m_clockConfigForm->TranslatorUI();
        m_codeViewForm->TranslatorUI();
    }
    // The click on a checkable entry has just toggled it; put both marks back in step.
    SetLanguage(m_language);
}

// Installed before the program's catalogue, which so comes first where both have a text.
void FormConfiguration::SwitchQtCatalogue()
{
    if (!m_qtTranslator)
        return;
    QCoreApplication::removeTranslator(m_qtTranslator);
    if (LoadQtCatalogue(*m_qtTranslator, m_language))
        QCoreApplication::installTranslator(m_qtTranslator);
}

void FormConfiguration::UpdateClockConfigCaption()
{
    QString caption = tr("Clock Configuration");
    if (!m_MCUSerials.isNull())
        caption += tr("---") + m_MCUSerials;
    m_ClockConfig_PushButton->setText(caption);
}

void FormConfiguration::TranslatorUI()
{
    UpdateClockConfigCaption();
    m_CodeView_PushButton->setText(tr("Code View"));
    m_New_Action->setText(tr("New"));
    m_Open_Action->setText(tr("Open"));
    m_Save_Action->setText(tr("Save"));
    // Each language is named in itself, so that it can be found in any language shown.
    m_English_Action->setText(QStringLiteral("English"));
    m_Chinese_Action->setText(QStringLiteral("中文"));
    m_GeneralCode_Action->setText(tr("Generate code"));
    m_OpenManual_Action->setText(tr("Open Manual"));
    m_NewVersionDownload_Action->setText(tr("New version download"));
    m_Version_Action->setText(tr("Version"));
    m_FileMenu->setTitle(tr("Project"));
    m_LanguageMenu->setTitle(tr("Language"));
    m_GeneralCodeMenu->setTitle(tr("Generate code"));
    m_HelpMenu->setTitle(tr("Help"));
}
