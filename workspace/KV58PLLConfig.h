#pragma once

#include "KV58DesignFile.h"
#include "KV58PageHandle.h"
#include "KV58Types.h"

#include <QString>
#include <QWidget>

#include <memory>

class QAction;
class QGroupBox;
class QToolBar;
class QVBoxLayout;

// The clock-configuration area of the main window: a tool bar (zoom in, zoom
// reset, zoom out, configuration reset) above the one open clock-tree page.
class KV58PLLConfig : public QWidget
{
    Q_OBJECT
public:
    explicit KV58PLLConfig(QWidget* parent = nullptr);
    ~KV58PLLConfig() override;

    bool HaveActivedConfig() const;
    void newConfig(KV58MCUSERIALS MCUSerial);
    // On success `MCUName` receives the series read from the file; otherwise
    // it keeps what the caller put there, and a warning gives the file and why
    // it was not opened.
    void OpenFromFile(QString filePath, QString& MCUName);
    void SaveToFile();
    bool GenerateCode(GENERATE_CODE_MODE mode);
    void TranslatorUI();

public slots:
    void ZoomIn();
    void ZoomOut();
    void ZoomReset();
    void ConfigReset();

protected:
    // The page of the series with the workspace as parent, from the pages
    // registered at start-up; null for a series that has no page.
    virtual std::unique_ptr<KV58PageHandle> CreatePage(KV58MCUSERIALS MCUSerial);

private:
    void CreateActions();
    void NewMCUConfig(KV58MCUSERIALS MCUSerial);
    void AllConfigFormClose();
    void InitParameters();
    KV58MCUPLL* OpenPage() const;
    static QString NotSupportedReason(const KV58DesignFile& design);

    QVBoxLayout* m_main_VBoxLayout = nullptr;
    QGroupBox* m_toolBarGroupBox = nullptr;
    // Series of the open page; no series before the first page opens.
    KV58MCUSERIALS m_MCUSerial = KV58MCUSERIALS(0);
    QString m_MCUName;
    QToolBar* m_ToolBar = nullptr;
    QAction* m_ZoomIn_Action = nullptr;
    QAction* m_ZoomOut_Action = nullptr;
    QAction* m_ZoomReset_Action = nullptr;
    QAction* m_ConfigReset_Action = nullptr;
    std::unique_ptr<KV58PageHandle> m_page;
};
