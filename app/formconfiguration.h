#pragma once

#include "KV58Types.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QString>
#include <QWidget>

class FormCodeView;
class KV58PLLConfig;
class QAction;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class QTranslator;
class QVBoxLayout;

// The main window: a title row with the logo and the menus, the two page
// buttons, and the clock-tree workspace or the code preview below them.
class FormConfiguration : public QWidget
{
    Q_OBJECT

public:
    // `workspace` stands in for the workspace the window makes itself (tests);
    // the window takes it over.
    explicit FormConfiguration(QWidget* parent = nullptr, KV58PLLConfig* workspace = nullptr);

    // Stores the language in use and checks its menu entry; loads nothing.
    void SetLanguage(LANGUAGE language);
    // The one catalogue object of the program, reloaded by the language switch.
    void SetQTranslator(QTranslator* translator);
    // The catalogue object of Qt's own texts, which follows the language switch.
    void SetQtCatalogue(QTranslator* translator);
    // Generation into the preview folder: 0 success, 1 no design open (the user
    // was warned), 2 the generation failed.
    int GeneralCode_For_CodeView();
    // Re-applies the window's texts in the language now installed.
    void TranslatorUI();
    void OnlineDownload();

public slots:
    void ClockConfig_PushButton_Slot();
    void CodeView_PushButton_Clicked();
    void NewDesign_Slot();
    void OpenDesign_Slot();
    void SaveDesign_Slot();
    void GenerateCode_Slot();
    void OpenManual_Slot();
    void NewVersionDownload_Slot();
    void OpenAbout_Slot();
    void SetLanguage_English_Slot();
    void SetLanguage_Chinese_Slot();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateActions();
    QAction* NewAction(bool checkable, void (FormConfiguration::*slot)());
    void CreateMenuBar();
    void CreateTopLayout();
    void CreateMainFuncLayout();
    void FitMinimumSizeToScreen();
    void KeepRestoredWindowOnScreen();
    bool RestoredJustNow() const;
    void FitToScreen();
    void ShowPage(bool codeView);
    void UpdateClockConfigCaption();
    bool Confirm(QMessageBox::Icon icon, const QString& text);
    void WarnNoConfiguration();
    void SwitchLanguage(LANGUAGE language);
    void SwitchQtCatalogue();

    QTranslator* m_translator = nullptr;
    QTranslator* m_qtTranslator = nullptr;
    LANGUAGE m_language = UI_EN;
    QString m_MCUSerials;

    QVBoxLayout* m_main_VBoxlayout;
    QTimer* m_restoredFit;
    // Runs from the moment the window manager restored the window.
    QElapsedTimer m_sinceRestored;
    QHBoxLayout* m_Title_HBoxLayout;
    QLabel* m_picTitle_Label;
    QGroupBox* m_Title_GroupBox;
    QHBoxLayout* m_Mainfunc_HBoxLayout;
    QPushButton* m_ClockConfig_PushButton;
    QPushButton* m_CodeView_PushButton;
    KV58PLLConfig* m_clockConfigForm;
    FormCodeView* m_codeViewForm;

    QMenu* m_FileMenu;
    QMenu* m_LanguageMenu;
    QMenu* m_GeneralCodeMenu;
    QMenu* m_HelpMenu;
    QAction* m_New_Action;
    QAction* m_Open_Action;
    QAction* m_Save_Action;
    QAction* m_English_Action;
    QAction* m_Chinese_Action;
    QAction* m_GeneralCode_Action;
    QAction* m_OpenManual_Action;
    QAction* m_NewVersionDownload_Action;
    QAction* m_Version_Action;
    QMenuBar* m_MenuBar;
};
