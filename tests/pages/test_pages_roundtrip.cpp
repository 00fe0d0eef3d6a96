// A design saved by a page opens to the same design: random sequences of the
// edits a user can make, each saved, opened into a new page and saved again.
// The two files are the same bytes, the two pages show the same, the page
// shows what its model holds after every edit and after the save, and both
// pages generate the same code.
#include "KV58Series.h"
#include "PageScript.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(KV58MCUSERIALS)

namespace
{
const int kSequences = 200;
const int kLongestSequence = 12;
const int kNewReaderEvery = 10;
const QStringList kCrystals = {"4",      "8", "12", "25",  "16",    "20",
                               "8.0005", "3", "30", "6.5", "10.25", "24.999"};
const QStringList kWantedClocks = {"72", "100",   "150", "200", "48",   "36",
                                   "4",  "199.9", "250", "96",  "33.3", "240"};
// Typed into the MS and NS entries of a flexible PLL, in range or not.
const QStringList kMs = {"1", "2", "3", "4", "6", "15", "16", "0"};
const QStringList kNs = {"31", "72", "96", "144", "192", "250", "500", "30", "501"};

// One edit in 40 a "Config Reset", then combo boxes and radio buttons (hidden
// ones too), and the others typing, not always with Enter.
PageScript::RandomEdits RoundTripEdits()
{
    PageScript::RandomEdits edits;
    edits.kinds = 40;
    edits.resetBelow = 1;
    edits.comboBelow = 16;
    edits.radioBelow = 30;
    edits.hiddenToo = true;
    edits.enterOrNot = true;
    edits.typing = {{&PageWidgets::hext, 30, 35, kCrystals},
                    {&PageWidgets::pllMs, 35, 36, kMs},
                    {&PageWidgets::pllNs, 36, 37, kNs},
                    {&PageWidgets::sclk, 30, 40, kWantedClocks}};
    return edits;
}

using PageScript::ReadFile;
using PageScript::Save;

// The four generated files, one after the other.
QByteArray GeneratedCode(ClockTreePage* page, ScriptedDialogs& dialogs, const QString& folder)
{
    dialogs.appDir = folder;
    page->Set_GenerateCodeMode(MODE_CODE_VIEW);
    if (!page->GenerateCode())
        return QByteArray();
    QByteArray code;
    for (const QString& file : QDir(folder + "/Code_Sample/src").entryList(QDir::Files))
        code += ReadFile(folder + "/Code_Sample/src/" + file);
    for (const QString& file : QDir(folder + "/Code_Sample/inc").entryList(QDir::Files))
        code += ReadFile(folder + "/Code_Sample/inc/" + file);
    return code;
}
} // namespace

class TestPagesRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PageScript::InitPageTests(); }
    void savedDesignOpensToTheSameDesign_data();
    void savedDesignOpensToTheSameDesign();
};

// Every page the registry knows; with KV58_ROUNDTRIP_SHARD=i/n only every
// n-th of them, starting at the i-th, so that ctest can run them side by side.
void TestPagesRoundTrip::savedDesignOpensToTheSameDesign_data()
{
    RegisterClockTreePages();
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<quint32>("seed");
    const QMap<KV58MCUSERIALS, quint32> seeds = {
        {KV58F712, 712u}, {KV58F726, 726u}, {KV58F712A, 7121u}, {KV58F719, 719u}, {KV58A712A, 7122u}};
    const QStringList shard = qEnvironmentVariable("KV58_ROUNDTRIP_SHARD", "0/1").split('/');
    const int first = shard.value(0).toInt();
    const int step = qMax(1, shard.value(1).toInt());
    const QList<KV58MCUSERIALS> series = KV58PageRegistry::Series();
    for (int i = first; i < series.size(); i += step)
        QTest::newRow(qPrintable(KV58SeriesName(series.at(i))))
            << series.at(i) << seeds.value(series.at(i), 1000u + quint32(series.at(i)));
}

void TestPagesRoundTrip::savedDesignOpensToTheSameDesign()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(quint32, seed);
    QTemporaryDir dir;
    YesDialogs dialogs;
    QRandomGenerator random(seed);
    const PageScript::RandomEdits userEdits = RoundTripEdits();
    const ProbedPage original = MakePage(series);
    ProbedPage reopened;
    int saved = 0;
    for (int sequence = 0; sequence < kSequences; ++sequence) {
        QStringList edits;
        const int length = random.bounded(1, kLongestSequence + 1);
        for (int i = 0; i < length; ++i) {
            edits.append(PageScript::RandomEdit(original.w, random, userEdits));
            const QStringList differences = PageScript::ShownAgainstModel(original.w);
            QVERIFY2(differences.isEmpty(), qPrintable(QString("sequence %1: %2\n%3")
                                                           .arg(sequence)
                                                           .arg(edits.join("; "), differences.join('\n'))));
        }
        const QString context = QString("sequence %1: %2").arg(sequence).arg(edits.join("; "));

        const QString first = dir.filePath(QString("first%1.QCFG").arg(sequence));
        const QByteArray firstFile = Save(original.page, series, dialogs, first);
        if (firstFile.isEmpty())
            continue; // a limit or an entry check refused the save
        ++saved;
        const QStringList differences = PageScript::ShownAgainstModel(original.w);
        QVERIFY2(differences.isEmpty(), qPrintable(context + "\n" + differences.join('\n')));

        // Opening starts from the series defaults, so a page that has read a
        // file before reads the next as a new page would; a new page now and then.
        if (saved % kNewReaderEvery == 1)
            reopened = MakePage(series);
        reopened.page->OpenFromFile(first);
        const QByteArray secondFile =
            Save(reopened.page, series, dialogs, dir.filePath(QString("second%1.QCFG").arg(sequence)));
        QVERIFY2(secondFile == firstFile, qPrintable(context + "\n" + firstFile + "\n---\n" + secondFile));
        // A page whose ERTC clock was never worked out keeps the 40 it was built
        // with in its greyed ERTC box; a page that read a design shows the clock.
        const bool rtcBoxAsBuilt =
            original.w.rtcSwitch->currentIndex() == 0 && original.w.rtc->text() == "40";
        const QStringList before =
            PageScript::Snapshot(original.page, rtcBoxAsBuilt ? original.w.rtc : nullptr);
        const QStringList after =
            PageScript::Snapshot(reopened.page, rtcBoxAsBuilt ? reopened.w.rtc : nullptr);
        for (int i = 0; i < before.size(); ++i)
            QVERIFY2(
                before.at(i) == after.value(i),
                qPrintable(
                    QString("%1\nwidget %2: %3 | %4").arg(context).arg(i).arg(before.at(i), after.value(i))));

        if (sequence % 8 == 0) {
            dialogs.messages.clear();
            const QByteArray code = GeneratedCode(original.page, dialogs, dir.filePath("code1"));
            const QStringList boxes = dialogs.MessageTexts();
            // A check of the code generation may refuse a saved design (a clock that only the
            // generation limits), but never without a box saying so.
            QVERIFY2(!code.isEmpty() || !boxes.isEmpty(), qPrintable(context));
            dialogs.messages.clear();
            QVERIFY2(code == GeneratedCode(reopened.page, dialogs, dir.filePath("code2")),
                     qPrintable(context));
            QVERIFY2(dialogs.MessageTexts() == boxes, qPrintable(context + "\n" + boxes.join('\n')));
        }
    }
    QVERIFY2(saved > kSequences / 2, qPrintable(QString("only %1 designs saved").arg(saved)));
}

QTEST_MAIN(TestPagesRoundTrip)
#include "test_pages_roundtrip.moc"
