// The real program under a small file-size limit, started as a shell starts
// it (the signal of that limit at its default disposition): a design save
// that goes over the limit fails with the file and the system's reason in the
// real message box, and the program goes on running.
#include "AppStartup.h"
#include "Dialogs.h"
#include "KV58PLLConfig.h"
#include "RealDialogProbe.h"
#include "formconfiguration.h"

#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

namespace
{
const char kProgramFlag[] = "--run-program-and-save";
// Far below the size of any design file.
const rlim_t kFileSizeLimitBytes = 512;
const char kStillRunning[] = "still running";

// The real dialogs, but for the save dialog, which answers with one path.
class SaveInto : public Dialogs
{
public:
    explicit SaveInto(const QString& path) : m_path(path) {}

protected:
    QString askSaveFileName(QWidget*, const QString&, const QString&, const QString&, const QString&) override
    {
        return m_path;
    }

private:
    QString m_path;
};

// The texts of the box's labels, one per line.
QString LabelTexts(const QWidget* box)
{
    QStringList texts;
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts.join('\n');
}

// The program: opens a design, saves it into `folder` over the limit, writes
// what the box said and whether the window is still there, and ends.
int RunProgramThatSaves(const QString& folder)
{
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{kFileSizeLimitBytes, kFileSizeLimitBytes};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 2;
    SaveInto dialogs(folder + "/design.QCFG");
    Dialogs::setInstance(&dialogs);
    QString shown;
    std::unique_ptr<ModalAnswerer> answerer;
    char name[] = "kv58clock";
    char* argv[] = {name, nullptr};
    int argc = 1;
    return RunApplication(argc, argv, [&](FormConfiguration& window) {
        QTimer::singleShot(0, &window, [&] {
            answerer = std::make_unique<ModalAnswerer>([&](QWidget* modal) {
                shown = LabelTexts(modal);
                qobject_cast<QMessageBox*>(modal)->buttons().first()->click();
            });
            window.findChild<KV58PLLConfig*>()->newConfig(KV58F712);
            window.SaveDesign_Slot();
            std::printf("%s\n%s\n", qPrintable(shown), window.isVisible() ? kStillRunning : "");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
}
} // namespace

class TestFileSizeLimit : public QObject
{
    Q_OBJECT

private slots:
    void saveOverTheLimitIsReported();
};

void TestFileSizeLimit::saveOverTheLimitIsReported()
{
    QTemporaryDir dir;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("LANG", "C.UTF-8");
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(), {kProgramFlag, dir.path()});
    QVERIFY(program.waitForFinished(60000));
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    const QString details = output + QString::fromUtf8(program.readAllStandardError());

    QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(details));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(output.contains("Save file failed!\n" + dir.filePath("design.QCFG") + "\nFile too large\n"),
             qPrintable(details));
    QVERIFY2(output.endsWith(QString(kStillRunning) + "\n"), qPrintable(details));
    QVERIFY(!QFile::exists(dir.filePath("design.QCFG")));
}

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], kProgramFlag) == 0)
        return RunProgramThatSaves(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestFileSizeLimit test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_app_filesizelimit.moc"
