// The shell with the real workspace and the pages of KV58F726 and of the series
// built on its design, and of KV58M835 and KV58M839: a new design saved, opened
// again, generated and previewed, through the dialog layer.
#include "ClockTreePages.h"
#include "DeviceDialogAnswer.h"
#include "Dialogs.h"
#include "FormCodeView.h"
#include "KV58MCUPLL.h"
#include "ScriptedDialogs.h"
#include "formconfiguration.h"
#include "kv58resources.h"

#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <Qsci/qsciscintilla.h>

namespace
{
QAction* Entry(const FormConfiguration& window, int menu, int entry)
{
    return window.findChild<QMenuBar*>()->actions().at(menu)->menu()->actions().at(entry);
}

QString ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

class TestRealPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void saveAndOpenAgain_data();
    void saveAndOpenAgain();
    void previewShowsWhatGenerationWrote_data();
    void previewShowsWhatGenerationWrote();

private:
    void NewDesign(FormConfiguration& window, const QString& series);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

void TestRealPages::initTestCase()
{
    kv58InitResources();
    RegisterClockTreePages();
}

void TestRealPages::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_dialogs->appDir = m_dir->filePath("bin");
}

void TestRealPages::NewDesign(FormConfiguration& window, const QString& series)
{
    DeviceDialogAnswer answer(series, true);
    Entry(window, 0, 0)->trigger();
    QVERIFY(answer.shown);
}

void TestRealPages::saveAndOpenAgain_data()
{
    QTest::addColumn<QString>("series");
    for (const char* series : {"KV58F726", "KV58F712A", "KV58F719", "KV58A712A", "KV58M835", "KV58M839"})
        QTest::newRow(series) << QString(series);
}

void TestRealPages::saveAndOpenAgain()
{
    QFETCH(QString, series);
    const QString design = m_dir->filePath("board.QCFG");
    {
        FormConfiguration window;
        NewDesign(window, series);
        m_dialogs->pathAnswers.enqueue(design);
        Entry(window, 0, 2)->trigger();
    }
    QCOMPARE(KV58MCUPLL::GetXMLElementString(design, "MCU"), series);

    FormConfiguration window;
    m_dialogs->pathAnswers.enqueue(design);
    Entry(window, 0, 1)->trigger();

    QCOMPARE(window.findChild<QPushButton*>("ClockConfig_PushButton")->text(),
             "Clock Configuration---" + series);
}

void TestRealPages::previewShowsWhatGenerationWrote_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("KV58F726") << "KV58F726"
                              << "kv58f726";
    QTest::newRow("KV58F719") << "KV58F719"
                              << "kv58f712a_719";
    QTest::newRow("KV58A712A") << "KV58A712A"
                               << "kv58a712a";
    QTest::newRow("KV58M835") << "KV58M835"
                              << "kv58m835_839";
    QTest::newRow("KV58M839") << "KV58M839"
                              << "kv58m835_839";
}

void TestRealPages::previewShowsWhatGenerationWrote()
{
    QFETCH(QString, series);
    QFETCH(QString, prefix);
    FormConfiguration window;
    NewDesign(window, series);

    window.findChild<QPushButton*>("CodeView_PushButton")->click();

    auto* tabs = window.findChild<FormCodeView*>()->findChild<QTabWidget*>();
    QVERIFY(!window.findChild<FormCodeView*>()->isHidden());
    const QString folder = Dialogs::codeSampleDir();
    const QStringList files = {"src/main.c", "src/" + prefix + "_clock.c", "inc/" + prefix + "_conf.h",
                               "inc/" + prefix + "_clock.h"};
    for (int tab = 0; tab < files.size(); ++tab) {
        const QString text = ReadFile(folder + "/" + files.at(tab));
        QVERIFY2(!text.isEmpty(), qPrintable(files.at(tab)));
        QCOMPARE(static_cast<QsciScintilla*>(tabs->widget(tab))->text(), text);
        QCOMPARE(tabs->tabBar()->tabButton(tab, QTabBar::RightSide)->property("text").toString(),
                 QFileInfo(files.at(tab)).fileName());
    }
}

QTEST_MAIN(TestRealPages)
#include "test_app_realpages.moc"
