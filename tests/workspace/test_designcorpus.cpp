// The fuzzers' corpus replayed: every seed design and every input a fuzzing
// campaign found failing goes through the design-file reader and through the
// workspace's open with the real pages, with the fuzzers' own checks.
#include "DesignFuzzing.h"
#include "KV58DesignFile.h"
#include "PageScript.h"

#include <QDir>
#include <QtTest>

#include <memory>

namespace
{
const QString kCorpusDir = KV58_FUZZ_CORPUS_DIR;
const QStringList kCorpusFolders = {"seeds", "crashers"};

QByteArray ReadCorpusFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestDesignCorpus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void corpusFilePasses_data();
    void corpusFilePasses();

private:
    std::unique_ptr<DesignFuzzing::WorkspaceOpener> m_opener;
};

void TestDesignCorpus::initTestCase()
{
    PageScript::InitPageTests();
    QVERIFY(!QDir(kCorpusDir + "/seeds").entryList(QDir::Files).isEmpty());
    m_opener = std::make_unique<DesignFuzzing::WorkspaceOpener>();
}

void TestDesignCorpus::corpusFilePasses_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& folder : kCorpusFolders) {
        const QDir dir(kCorpusDir + "/" + folder);
        for (const QString& file : dir.entryList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(folder + "/" + file)) << dir.filePath(file);
    }
}

void TestDesignCorpus::corpusFilePasses()
{
    QFETCH(QString, path);
    const QByteArray bytes = ReadCorpusFile(path);
    QVERIFY(QFileInfo(path).size() == bytes.size());

    const QString readerFailure = DesignFuzzing::CheckReader(bytes);
    QVERIFY2(readerFailure.isEmpty(), qPrintable(readerFailure));
    QString series;
    const QString openFailure = m_opener->CheckOpen(bytes, &series);
    QVERIFY2(openFailure.isEmpty(), qPrintable(openFailure));
    // A seed is a design of a series the program has a page for: its open must reach the page.
    if (path.contains("/seeds/"))
        QCOMPARE(series, KV58DesignFile::Parse(bytes).Element("MCU"));
}

QTEST_MAIN(TestDesignCorpus)
#include "test_designcorpus.moc"
