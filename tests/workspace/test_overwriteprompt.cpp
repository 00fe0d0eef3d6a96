// The code generator's overwrite prompt as the program installs it: the real
// message box with its texts, its check box answered.
#include "KV58ConfigCLK.h"
#include "OverwriteMessageBox.h"
#include "kv58resources.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestOverwritePrompt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kv58InitResources(); }
    void realPromptAppliesItsCheckBox();
};

void TestOverwritePrompt::realPromptAppliesItsCheckBox()
{
    const QStringList outputs = {"src/kv58f712_clock.c", "inc/kv58f712_clock.h", "src/main.c",
                                 "inc/kv58f712_conf.h"};
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("inc") && QDir(dir.path()).mkpath("src"));
    for (const QString& output : outputs) {
        QFile file(dir.filePath(output));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old\n");
    }
    OverwriteMessageBox prompt;
    KV58OverwritePrompt::setInstance(&prompt);
    KV58ConfigCLK model(KV58F712);
    model.Set_GenerateCodeMode(MODE_USER_BUTTON);

    QStringList seen;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        QStringList labels;
        for (QLabel* label : box->findChildren<QLabel*>())
            labels << label->text();
        QCheckBox* check = box->findChild<QCheckBox*>();
        seen << box->windowTitle() + "|" + labels.filter("exists").join("") + "|" + check->text() + "|" +
                    box->button(QMessageBox::Yes)->text() + "|" + box->button(QMessageBox::Cancel)->text();
        check->setChecked(true);
        box->button(QMessageBox::Yes)->click();
    });
    answerer.start(20);
    const bool generated = model.GenerateCode(dir.filePath("inc"), dir.filePath("src"), "kv58f712");
    answerer.stop();
    KV58OverwritePrompt::setInstance(nullptr);

    QVERIFY(generated);
    QCOMPARE(seen, QStringList{"warning|kv58f712_clock.c file already exists.Do you want to replace it ? |"
                               "Do this for the next conflicts|Yes|Cancel"});
    for (const QString& output : outputs) {
        QFile file(dir.filePath(output));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.size() > 100);
    }
}

QTEST_MAIN(TestOverwritePrompt)
#include "test_overwriteprompt.moc"
