#pragma once

#include "KV58ConfigCLK.h"
#include "KV58DesignFile.h"
#include "KV58MCUPLL.h"
#include "pingraphicsview.h"

#include <QStringList>

// A minimal clock-tree page: the five operations the workspace drives, each
// recorded, and the base's factories opened up for the tests.
class TestPage : public KV58MCUPLL
{
    Q_OBJECT
public:
    explicit TestPage(QWidget* parent = nullptr, KV58MCUSERIALS series = KV58F712)
        : KV58MCUPLL(series, parent), series(series)
    {
        ++live;
        InitAllControl();
    }
    ~TestPage() override { --live; }

    void InitAllControl() { ++initCount; }
    void SaveToFile(QString MCUName)
    {
        savedNames.append(MCUName);
        SaveDesignFile(MCUName, elements);
    }
    void OpenFromFile(const KV58DesignFile& design) { openedSeries.append(design.Element("MCU")); }
    bool GenerateCode()
    {
        modeAtGenerate = m_KV58ClockConf->Get_GenerateCodeMode();
        return generateResult;
    }

    PinGraphicsView* view() const { return m_GraphicsView; }
    QGraphicsScene* scene() const { return m_GraphicsScene; }

    using KV58MCUPLL::New_toperipheralControl;
    using KV58MCUPLL::New_toperipheralListButton;
    using KV58MCUPLL::New_toperipheralListGroup;
    using KV58MCUPLL::NewComboBoxInScenePos;
    using KV58MCUPLL::NewCustomLineEditInScenePos;
    using KV58MCUPLL::NewQLabelInScenePos;
    using KV58MCUPLL::NewRadioButtonInScenePos;

    static inline int live = 0;
    static inline bool generateResult = true;

    KV58MCUSERIALS series;
    int initCount = 0;
    QStringList savedNames;
    // The MCU element of each design opened.
    QStringList openedSeries;
    GENERATE_CODE_MODE modeAtGenerate = MODE_USER_BUTTON;
    DesignFileElements elements;
};

// The page class of a second series, for page switches between series.
class TestPage726 : public TestPage
{
public:
    explicit TestPage726(QWidget* parent = nullptr) : TestPage(parent, KV58F726) {}
};
