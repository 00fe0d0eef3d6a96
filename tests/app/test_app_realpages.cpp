// The shell with the real workspace and every real page, through the dialog
// layer: for each series the device dialog offers, a new design saved, opened
// again, generated and previewed; each series it does not offer reached
// through a design file.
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

// The series that have a page, with the prefix of their code templates, that
// the device dialog offers (`offered`) or not: those are reached through
// design files only.
QMap<QString, QString> SeriesWithPage(bool offered)
{
    RegisterClockTreePages();
    const QStringList inDialog = MCUSelect_Form().GetAllDevicesName();
    QMap<QString, QString> series;
    for (KV58MCUSERIALS value : KV58PageRegistry::Series()) {
        if (inDialog.contains(KV58SeriesName(value)) == offered)
            series.insert(KV58SeriesName(value), QString(KV58Traits(value).templatePrefix));
    }
    return series;
}

void AddSeriesWithPage(bool offered)
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("prefix");
    const QMap<QString, QString> series = SeriesWithPage(offered);
    for (auto it = series.begin(); it != series.end(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
}

QString ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

void WriteFile(const QString& path, const QString& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write(text.toUtf8());
}
} // namespace

class TestRealPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void saveAndOpenAgain_data() { AddSeriesWithPage(true); }
    void saveAndOpenAgain();
    void previewShowsWhatGenerationWrote_data() { AddSeriesWithPage(true); }
    void previewShowsWhatGenerationWrote();
    void opensSeriesTheDialogDoesNotOffer_data() { AddSeriesWithPage(false); }
    void opensSeriesTheDialogDoesNotOffer();

private:
    void NewDesign(FormConfiguration& window, const QString& series);
    // The code view of `window` shows the four files the generation wrote, named with `prefix`.
    void ExpectPreviewOfWrittenCode(FormConfiguration& window, const QString& prefix);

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

void TestRealPages::previewShowsWhatGenerationWrote()
{
    QFETCH(QString, series);
    QFETCH(QString, prefix);
    FormConfiguration window;
    NewDesign(window, series);
    ExpectPreviewOfWrittenCode(window, prefix);
}

void TestRealPages::ExpectPreviewOfWrittenCode(FormConfiguration& window, const QString& prefix)
{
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

// A series reached only through a design file: a design its page wrote, with the
// LEXT bypass on, opens in the main window on the page of the series, saves
// again to the same file, and the code view shows the code written for it.
void TestRealPages::opensSeriesTheDialogDoesNotOffer()
{
    QFETCH(QString, series);
    QFETCH(QString, prefix);
    KV58MCUSERIALS value = KV58F712;
    QVERIFY(KV58SeriesFromName(series, value));
    const QString design = m_dir->filePath("design.QCFG");
    m_dialogs->pathAnswers.enqueue(design);
    KV58PageRegistry::Create(value, nullptr)->SaveToFile(series);
    const QString bypassed =
        ReadFile(design).replace("<lextbypass>0</lextbypass>", "<lextbypass>1</lextbypass>");
    QVERIFY(bypassed.contains("<lextbypass>1</lextbypass>"));
    WriteFile(design, bypassed);

    FormConfiguration window;
    m_dialogs->pathAnswers.enqueue(design);
    Entry(window, 0, 1)->trigger();
    QCOMPARE(window.findChild<QPushButton*>("ClockConfig_PushButton")->text(),
             "Clock Configuration---" + series);
    QCOMPARE(QString(window.findChild<KV58MCUPLL*>()->metaObject()->className()), series + "PLL");

    const QString saved = m_dir->filePath("saved.QCFG");
    m_dialogs->pathAnswers.enqueue(saved);
    Entry(window, 0, 2)->trigger();
    QCOMPARE(ReadFile(saved), bypassed);
    ExpectPreviewOfWrittenCode(window, prefix);
}

QTEST_MAIN(TestRealPages)
#include "test_app_realpages.moc"
