// The generation driver: the four files, the overwrite prompt and its
// replace-all choice, and what stays on disk when a generation fails.
#include "KV58ConfigCLK.h"
#include "ScriptedOverwritePrompt.h"
#include "kv58resources.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

// Registered so failures_data can use KV58MCUSERIALS as a QTest column type.
Q_DECLARE_METATYPE(KV58MCUSERIALS)

class TestCodegenDriver : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void codeViewOverwritesWithoutAsking();
    void prompts_data();
    void prompts();
    void promptShowsItsTexts();
    void promptSpeaksTheCatalogueLanguage_data();
    void promptSpeaksTheCatalogueLanguage();
    void replaceChoiceHoldsForOneGeneration();
    void cancelAtMainKeepsTheFirstTwoFiles();
    void failures_data();
    void failures();
    void failedWriteFailsTheGeneration();
    void writeCutShortKeepsTheOldFile();
    void carriageReturnsAreDropped();
    void withoutPromptExistingFilesStay();
    void linksAreNotWrittenThrough_data();
    void linksAreNotWrittenThrough();

private:
    QString path(const QString& name) const;
    void createAll(const QStringList& names, const QByteArray& content = "old\n") const;
    QByteArray read(const QString& name) const;
    bool generate(KV58ConfigCLK& model, const QString& prefix = QStringLiteral("kv58f712")) const;

    // Replaced in init() before every test, so each test starts in an empty folder. The old folder
    // is deleted with it.
    QScopedPointer<QTemporaryDir> m_dir;
};

namespace
{
// The four outputs relative to the test folder, in the order the tests expect them to be asked
// about: 0 clock source, 1 clock header, 2 main.c, 3 configuration header. Tests index this list
// by those positions.
const QStringList kOutputs = {"src/kv58f712_clock.c", "inc/kv58f712_clock.h", "src/main.c",
                              "inc/kv58f712_conf.h"};
} // namespace

void TestCodegenDriver::initTestCase()
{
    // Runs once before the first test, ahead of any generation or any read of the ":/image"
    // templates.
    kv58InitResources();
}

void TestCodegenDriver::init()
{
    // Each test gets a fresh folder holding empty inc and src subfolders, so files left by one
    // test never reach the next.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(QDir(m_dir->path()).mkpath("inc"));
    QVERIFY(QDir(m_dir->path()).mkpath("src"));
}

QString TestCodegenDriver::path(const QString& name) const
{
    return m_dir->filePath(name);
}

void TestCodegenDriver::createAll(const QStringList& names, const QByteArray& content) const
{
    for (const QString& name : names) {
        QFile file(path(name));
        // QVERIFY in a helper returns only from the helper. A failed open still marks the running
        // test as failed, but the caller carries on.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
}

QByteArray TestCodegenDriver::read(const QString& name) const
{
    QFile file(path(name));
    // A missing or unreadable file reads as empty, so the size checks count it as not generated.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TestCodegenDriver::generate(KV58ConfigCLK& model, const QString& prefix) const
{
    // Headers go to inc and sources to src. The default prefix selects the kv58f712 templates.
    return model.GenerateCode(path("inc"), path("src"), prefix);
}

void TestCodegenDriver::codeViewOverwritesWithoutAsking()
{
    ScriptedOverwritePrompt prompt;
    createAll(kOutputs);
    KV58ConfigCLK model(KV58F712);
    model.Set_GenerateCodeMode(MODE_CODE_VIEW);
    QVERIFY(generate(model));
    QVERIFY(prompt.requests.isEmpty());
    // Generated content is told apart from the 4-byte "old\n" placeholder by size: anything over
    // 100 bytes counts as freshly written.
    for (const QString& output : kOutputs)
        QVERIFY2(read(output).size() > 100, qPrintable(output));
}

void TestCodegenDriver::prompts_data()
{
    QTest::addColumn<QStringList>("existing");
    // The answers string is split on blanks. For example, "Y Y+" queues a plain yes and then a yes
    // with the replace-all box ticked.
    QTest::addColumn<QString>("answers");   // Y: yes, Y+: yes with the box ticked, C: cancel
    QTest::addColumn<QStringList>("asked"); // file names, "+" when the box was shown ticked
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("written"); // how many of the four files are new

    // With nothing on disk there is no conflict, so no prompt appears and all four files are
    // written.
    QTest::newRow("nothing exists") << QStringList() << "" << QStringList() << true << 4;
    QTest::newRow("yes without the box: every file asked")
        << kOutputs << "Y Y Y Y"
        << QStringList{"kv58f712_clock.c", "kv58f712_clock.h", "main.c", "kv58f712_conf.h"} << true << 4;
    // A ticked box at the first file covers the other three. Only one request is recorded, yet all
    // four files are replaced.
    QTest::newRow("yes with the box: the rest replaced without asking")
        << kOutputs << "Y+" << QStringList{"kv58f712_clock.c"} << true << 4;
    QTest::newRow("box ticked at the second file")
        << kOutputs << "Y Y+" << QStringList{"kv58f712_clock.c", "kv58f712_clock.h"} << true << 4;
    // mid(1) drops the clock source, which is then written without a question. Only the other
    // three existing files are asked about.
    QTest::newRow("clock source absent: each of the other three asked")
        << QStringList(kOutputs.mid(1)) << "Y Y Y"
        << QStringList{"kv58f712_clock.h", "main.c", "kv58f712_conf.h"} << true << 4;
    QTest::newRow("clock source absent, box ticked at the header")
        << QStringList(kOutputs.mid(1)) << "Y+" << QStringList{"kv58f712_clock.h"} << true << 4;
    // Cancelling the first conflict fails the generation before any file is replaced, so all four
    // keep "old\n".
    QTest::newRow("cancel at the clock source writes nothing")
        << kOutputs << "C" << QStringList{"kv58f712_clock.c"} << false << 0;
    // mid(3) leaves only the configuration header on disk, so the first three files are written
    // silently and one request is made.
    QTest::newRow("only the configuration header exists")
        << QStringList(kOutputs.mid(3)) << "Y" << QStringList{"kv58f712_conf.h"} << true << 4;
}

void TestCodegenDriver::prompts()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, result);
    QFETCH(int, written);

    ScriptedOverwritePrompt prompt;
    // Each blank-separated token becomes one queued answer, in order. Anything other than "C"
    // counts as yes, and only "Y+" ticks the box.
    for (const QString& answer : answers.split(' ', Qt::SkipEmptyParts)) {
        if (answer == "C")
            prompt.answerCancel();
        else
            prompt.answerYes(answer == "Y+");
    }
    createAll(existing);
    KV58ConfigCLK model(KV58F712);
    model.Set_GenerateCodeMode(MODE_USER_BUTTON);
    QCOMPARE(generate(model), result);

    QStringList shown;
    for (const OverwritePromptRequest& request : prompt.requests)
        shown << request.text.section(' ', 0, 0);
    QCOMPARE(shown, asked);
    int fresh = 0;
    for (const QString& output : kOutputs)
        fresh += read(output).size() > 100 ? 1 : 0;
    QCOMPARE(fresh, written);
}

void TestCodegenDriver::promptShowsItsTexts()
{
    ScriptedOverwritePrompt prompt;
    prompt.answerYes(false);
    createAll({kOutputs[0]});
    KV58ConfigCLK model(KV58F712);
    model.Set_GenerateCodeMode(MODE_USER_BUTTON);
    QVERIFY(generate(model));
    QCOMPARE(prompt.requests.size(), 1);
    const OverwritePromptRequest& request = prompt.requests[0];
    // With no translator installed the untranslated texts appear, such as lowercase "warning". The
    // English catalogue in the next test renders it as "Warning".
    QCOMPARE(request.title, QString("warning"));
    // Compared character for character, including the missing blank after the full stop and the
    // trailing blank.
    QCOMPARE(request.text, QString("kv58f712_clock.c file already exists.Do you want to replace it ? "));
    QCOMPARE(request.checkBoxText, QString("Do this for the next conflicts"));
    // The first prompt of a generation always shows the box unticked.
    QVERIFY(!request.checkBoxChecked);
    QCOMPARE(request.yesCaption, QString("Yes"));
    QCOMPARE(request.cancelCaption, QString("Cancel"));
}

void TestCodegenDriver::promptSpeaksTheCatalogueLanguage_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("texts"); // title, text, check box, Yes, Cancel

    QTest::newRow("English") << ":/image/tr_en.qm"
                             << QStringList{"Warning",
                                            "main.c file already exists.Do you want to replace it ? ",
                                            "Do this for the next conflicts", "Yes", "Cancel"};
    QTest::newRow("Chinese") << ":/image/tr_zh.qm"
                             << QStringList{"警告", "main.c 文件已经存在，是否替换？ ",
                                            "为之后的冲突执行此操作", "确定", "取消"};
}

void TestCodegenDriver::promptSpeaksTheCatalogueLanguage()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, texts);
    QTranslator translator;
    QVERIFY(translator.load(catalogue));
    // The translator is installed only around generate(). It is removed before the first check, so
    // a failing QVERIFY cannot leave it installed for later tests.
    QCoreApplication::installTranslator(&translator);
    ScriptedOverwritePrompt prompt;
    prompt.answerYes(false);
    // Only main.c exists, so exactly one request is expected, and its texts come from the loaded
    // catalogue.
    createAll({kOutputs[2]});
    KV58ConfigCLK model(KV58F712);
    model.Set_GenerateCodeMode(MODE_USER_BUTTON);
    const bool generated = generate(model);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(generated);
    QCOMPARE(prompt.requests.size(), 1);
    const OverwritePromptRequest& request = prompt.requests[0];
    QCOMPARE((QStringList{request.title, request.text, request.checkBoxText, request.yesCaption,
                          request.cancelCaption}),
             texts);
}

// The choice to replace the next conflicts holds for one generation: a later
// generation, here into another folder where only main.c exists, asks again
// and shows the box unticked.
void TestCodegenDriver::replaceChoiceHoldsForOneGeneration()
{
    ScriptedOverwritePrompt prompt;
    KV58ConfigCLK model(KV58F712);
    model.Set_GenerateCodeMode(MODE_USER_BUTTON);
    createAll(kOutputs);
    // First generation: every file exists and the box is ticked at the first one, so one request
    // replaces all four.
    prompt.answerYes(true);
    QVERIFY(generate(model));
    QCOMPARE(prompt.requests.size(), 1);

    QTemporaryDir other;
    QVERIFY(QDir(other.path()).mkpath("inc") && QDir(other.path()).mkpath("src"));
    // A second folder where only main.c exists, holding text that must survive the cancel below.
    QFile main(other.filePath("src/main.c"));
    QVERIFY(main.open(QIODevice::WriteOnly));
    main.write("their main\n");
    main.close();
    prompt.answerCancel();
    // Same model, other folder. Cancelling at main.c fails this generation.
    QVERIFY(!model.GenerateCode(other.filePath("inc"), other.filePath("src"), "kv58f712"));
    QCOMPARE(prompt.requests.size(), 2);
    QCOMPARE(prompt.requests[1].text.section(' ', 0, 0), QString("main.c"));
    // The second request shows the box unticked, so the choice ticked in the first generation did
    // not carry over.
    QVERIFY(!prompt.requests[1].checkBoxChecked);
    // The cancelled file still holds its own text.
    QVERIFY(main.open(QIODevice::ReadOnly));
    QCOMPARE(main.readAll(), QByteArray("their main\n"));

    // Third generation, back in the first folder, where all four files now exist. Four plain yes
    // answers give 2 + 4 = 6 requests in total.
    prompt.answerYes(false);
    prompt.answerYes(false);
    prompt.answerYes(false);
    prompt.answerYes(false);
    QVERIFY(generate(model));
    QCOMPARE(prompt.requests.size(), 6);
    // Request 2 is the first of the third generation, and its box is again unticked.
    QVERIFY(!prompt.requests[2].checkBoxChecked);
}

void TestCodegenDriver::cancelAtMainKeepsTheFirstTwoFiles()
{
    ScriptedOverwritePrompt prompt;
    // Yes, yes, cancel: the two clock files are replaced, main.c is refused, and the generation
    // stops there.
    prompt.answerYes(false);
    prompt.answerYes(false);
    prompt.answerCancel();
    createAll(kOutputs);
    KV58ConfigCLK model(KV58F712);
    model.Set_GenerateCodeMode(MODE_USER_BUTTON);
    QVERIFY(!generate(model));
    QCOMPARE(prompt.requests.size(), 3);
    // Files replaced before the cancel are not rolled back. They keep the generated content, while
    // main.c and the configuration header keep "old\n".
    QVERIFY(read(kOutputs[0]).contains("system_clock_config"));
    QVERIFY(read(kOutputs[1]).contains("system_clock_config"));
    QCOMPARE(read(kOutputs[2]), QByteArray("old\n"));
    QCOMPARE(read(kOutputs[3]), QByteArray("old\n"));

    // The cancel cleared the replace choice: every file is asked again.
    prompt.answerYes(false);
    prompt.answerYes(false);
    prompt.answerYes(false);
    prompt.answerYes(false);
    QVERIFY(generate(model));
    // 3 requests from the cancelled run plus 4 from this one make 7. Not one file was skipped by a
    // leftover replace-all choice.
    QCOMPARE(prompt.requests.size(), 7);
}

void TestCodegenDriver::failures_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<int>("sysclk");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("files");

    // The "small" templates produce all four files for KV58F712 with the system clock on HICK.
    QTest::newRow("small templates are complete for KV58F712")
        << "small" << KV58F712 << int(SYSCLK_HICK) << true
        << QStringList{"src/small_clock.c", "inc/small_clock.h", "src/main.c", "inc/small_conf.h"};
    QTest::newRow("unknown prefix writes nothing")
        << "nosuch" << KV58F712 << int(SYSCLK_HICK) << false << QStringList();
    // The same templates fail on KV58F726 while the system clock is HICK. The next row succeeds
    // with HEXT, so the failure depends on the setting, not on the templates alone.
    QTest::newRow("kept hick sysclock without hick48 fails on KV58F726")
        << "small" << KV58F726 << int(SYSCLK_HICK) << false << QStringList();
    QTest::newRow("hick48 is not needed while hick sysclock is dropped")
        << "small" << KV58F726 << int(SYSCLK_HEXT) << true
        << QStringList{"src/small_clock.c", "inc/small_clock.h", "src/main.c", "inc/small_conf.h"};
    // Both rows fail at main.c. The two clock files written before it remain on disk.
    QTest::newRow("main without its rtc call keeps the first two files")
        << "nortc" << KV58F712 << int(SYSCLK_HICK) << false
        << QStringList{"src/nortc_clock.c", "inc/nortc_clock.h"};
    QTest::newRow("missing main template keeps the first two files")
        << "nomain" << KV58F712 << int(SYSCLK_HICK) << false
        << QStringList{"src/nomain_clock.c", "inc/nomain_clock.h"};
}

void TestCodegenDriver::failures()
{
    QFETCH(QString, prefix);
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(int, sysclk);
    QFETCH(bool, result);
    QFETCH(QStringList, files);

    KV58ConfigCLK model(series);
    model.Set_GenerateCodeMode(MODE_CODE_VIEW);
    model.Set_SYSCLKSelect(sysclk);
    // Fixed for every row, so only the prefix, series and system-clock source vary.
    model.Set_HICK_TO_SCLK(HICK_TO_SCLK_NODIV);
    QCOMPARE(generate(model, prefix), result);
    // Listings of src and inc are merged into one list of bare file names.
    QStringList present = QDir(path("src")).entryList(QDir::Files);
    for (const QString& header : QDir(path("inc")).entryList(QDir::Files))
        present << header;
    QStringList expected;
    for (const QString& file : files)
        expected << file.section('/', 1);
    // Both lists are sorted because listing order differs from the order of the row's file list.
    present.sort();
    expected.sort();
    QCOMPARE(present, expected);
}

// A file that cannot be written (here: a folder stands at its name) fails the
// generation; nothing after it is written.
void TestCodegenDriver::failedWriteFailsTheGeneration()
{
    // A folder stands at the clock header's name, so writing that header must fail.
    QVERIFY(QDir(path("inc")).mkdir("kv58f712_clock.h"));
    KV58ConfigCLK model(KV58F712);
    model.Set_GenerateCodeMode(MODE_CODE_VIEW);
    QVERIFY(!generate(model));
    // The generator does not remove or replace the folder.
    QVERIFY(QFileInfo(path("inc/kv58f712_clock.h")).isDir());
    // The clock source, written before the header, is present. main.c, which comes after it, never
    // appears.
    QVERIFY(QFile::exists(path(kOutputs[0])));
    QVERIFY(!QFile::exists(path(kOutputs[2])));
    // The failure records the path that could not be written and a non-empty reason.
    QCOMPARE(model.Get_WriteFailure().path, path("inc/kv58f712_clock.h"));
    QVERIFY(!model.Get_WriteFailure().reason.isEmpty());

    // An output folder that does not exist also fails the generation.
    QVERIFY(!model.GenerateCode(path("missing"), path("src"), "kv58f712"));
}

// A write that the system cuts short (here: a file-size limit of 64 bytes)
// fails the generation and leaves the file that was there untouched.
void TestCodegenDriver::writeCutShortKeepsTheOldFile()
{
    createAll({kOutputs[0]});
    KV58ConfigCLK model(KV58F712);
    model.Set_GenerateCodeMode(MODE_CODE_VIEW);

    // The limit is changed only around generate(). The saved limit and signal handler are restored
    // before any check, so a failed check cannot leave the process limited.
    rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 64;
    // By default SIGXFSZ ends the process. Ignoring it makes the oversized write return the EFBIG
    // error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The 64-byte soft limit is far below any generated clock source, which other tests show
    // exceeds 100 bytes.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool generated = generate(model);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!generated);
    QCOMPARE(model.Get_WriteFailure().path, path(kOutputs[0]));
    // The reason is the system's message for EFBIG, the error a write past the file-size limit
    // reports.
    QCOMPARE(model.Get_WriteFailure().reason, qt_error_string(EFBIG));
    // The original 4-byte file is intact, so the cut-short write never touched it.
    QCOMPARE(read(kOutputs[0]), QByteArray("old\n"));
    // src holds only the original file name and inc is empty. Nothing partial or temporary is left
    // behind.
    QCOMPARE(QDir(path("src")).entryList(QDir::Files), QStringList{"kv58f712_clock.c"});
    QVERIFY(QDir(path("inc")).entryList(QDir::Files).isEmpty());
}

void TestCodegenDriver::carriageReturnsAreDropped()
{
    QFile templateFile(":/image/kv58f712_clock.h");
    QVERIFY(templateFile.open(QIODevice::ReadOnly));
    const QByteArray raw = templateFile.readAll();
    // Guards the premise: the check below only means something if the template really has CR LF
    // line ends.
    QVERIFY2(raw.contains("\r\n"), "templates are stored with CR LF line ends");

    KV58ConfigCLK model(KV58F712);
    model.Set_GenerateCodeMode(MODE_CODE_VIEW);
    QVERIFY(generate(model));
    // For these settings the clock header comes out exactly as its template with every CR removed.
    QCOMPARE(read(kOutputs[1]), QByteArray(raw).replace("\r", ""));
    for (const QString& output : kOutputs)
        QVERIFY2(!read(output).contains('\r'), qPrintable(output));
}

// With no prompt installed nobody can be asked: every existing file stays.
void TestCodegenDriver::withoutPromptExistingFilesStay()
{
    createAll(kOutputs);
    KV58ConfigCLK model(KV58F712);
    model.Set_GenerateCodeMode(MODE_USER_BUTTON);

    // No ScriptedOverwritePrompt is alive here, so no one can be asked. The generation fails and
    // all four files keep "old\n".
    QVERIFY(!generate(model));
    for (const QString& output : kOutputs)
        QCOMPARE(read(output), QByteArray("old\n"));
}

void TestCodegenDriver::linksAreNotWrittenThrough_data()
{
    QTest::addColumn<QString>("linkTo");
    // Three link targets: an existing file outside, a missing file outside (a dangling link), and
    // the outside folder itself.
    QTest::newRow("link to a file") << "outside/kept.c";
    QTest::newRow("dangling link") << "outside/new.c";
    QTest::newRow("link to a folder") << "outside";
}

// A symbolic link at a generated name would take the write outside the folder:
// it is refused before anything is asked, and what lies outside stays as it was.
void TestCodegenDriver::linksAreNotWrittenThrough()
{
    QFETCH(QString, linkTo);
    QVERIFY(QDir(m_dir->path()).mkdir("outside"));
    createAll({"outside/kept.c"}, "kept\n");
    // main.c in src becomes a symbolic link whose target lies outside src.
    QVERIFY(QFile::link(path(linkTo), path("src/main.c")));
    ScriptedOverwritePrompt prompt;
    // Four yes answers are queued, so any refusal comes from the link check and not from running
    // out of answers, which would give Cancel.
    for (int i = 0; i < 4; ++i)
        prompt.answerYes(false);
    KV58ConfigCLK model(KV58F712);
    model.Set_GenerateCodeMode(MODE_USER_BUTTON);

    QVERIFY(!generate(model));

    QCOMPARE(read("outside/kept.c"), QByteArray("kept\n"));
    // Nothing new appears outside. This covers the dangling link, which a write through it would
    // create.
    QCOMPARE(QDir(path("outside")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"kept.c"});
    // The link itself is left in place, still pointing at the same target.
    QCOMPARE(QFileInfo(path("src/main.c")).symLinkTarget(), path(linkTo));
    // No request was made, although an existing main.c would normally be asked about. The link is
    // refused before asking.
    QVERIFY(prompt.requests.isEmpty());
    // The failure names the link's own path, not its target.
    QCOMPARE(model.Get_WriteFailure().path, path("src/main.c"));
    QCOMPARE(model.Get_WriteFailure().reason, QString("The name is a symbolic link."));
}

QTEST_MAIN(TestCodegenDriver)
#include "tst_codegendriver.moc"
