// The shell with the real workspace and every real page the device dialog
// offers: a new design saved, opened again, generated and previewed, through the
// dialog layer.
#include "ClockTreePages.h"
#include "DeviceDialogAnswer.h"
#include "Dialogs.h"
#include "FormCodeView.h"
#include "KV58MCUPLL.h"
#include "KV58PageRegistry.h"
#include "KV58Series.h"
#include "KV58SeriesTraits.h"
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

Q_DECLARE_METATYPE(KV58MCUSERIALS)

namespace
{
QAction* Entry(const FormConfiguration& window, int menu, int entry)
{
    return window.findChild<QMenuBar*>()->actions().at(menu)->menu()->actions().at(entry);
}

// The series that have a page and that the device dialog offers (KV58F712,
// KV58F803, KV58F748 and KV58F763 are reached through design files only).
QStringList SeriesOfferedWithPage()
{
    RegisterClockTreePages();
    const QList<KV58MCUSERIALS> fileOnly = {KV58F712, KV58F803, KV58F748, KV58F763};
    QStringList series;
    for (KV58MCUSERIALS value : KV58PageRegistry::Series()) {
        if (!fileOnly.contains(value))
            series.append(KV58SeriesName(value));
    }
    return series;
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
    void opensSeriesTheDialogDoesNotOffer();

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
    for (const QString& series : SeriesOfferedWithPage())
        QTest::newRow(qPrintable(series)) << series;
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
    for (const QString& series : SeriesOfferedWithPage()) {
        KV58MCUSERIALS value;
        KV58SeriesFromName(series, value);
        QTest::newRow(qPrintable(series)) << series << QString(KV58Traits(value).templatePrefix);
    }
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

// KV58F803 is reached only through a design file: it opens, shows its page and saves again.
void TestRealPages::opensSeriesTheDialogDoesNotOffer()
{
    const QString design = m_dir->filePath("kv58f803.QCFG");
    QFile file(design);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n    <MCU>KV58F803</MCU>\n"
               "    <pllns>100</pllns>\n</Configuration>");
    file.close();
    FormConfiguration window;
    m_dialogs->pathAnswers.enqueue(design);
    Entry(window, 0, 1)->trigger();
    QCOMPARE(window.findChild<QPushButton*>("ClockConfig_PushButton")->text(),
             QString("Clock Configuration---KV58F803"));
    QCOMPARE(QString(window.findChild<KV58MCUPLL*>()->metaObject()->className()), QString("KV58F803PLL"));

    // The elements missing read as their fallbacks: USB on from the PLL, not at 48 MHz.
    const QString saved = m_dir->filePath("saved.QCFG");
    m_dialogs->messageAnswers.enqueue(QMessageBox::Yes);
    m_dialogs->pathAnswers.enqueue(saved);
    Entry(window, 0, 2)->trigger();
    QCOMPARE(KV58MCUPLL::GetXMLElementString(saved, "MCU"), QString("KV58F803"));
    QCOMPARE(KV58MCUPLL::GetXMLElementString(saved, "pllns"), QString("100"));
}

QTEST_MAIN(TestRealPages)
#include "test_app_realpages.moc"
