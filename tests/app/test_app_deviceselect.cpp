// The device-selection dialog: product lines and their series, the default,
// the search with completion and the exact-name rule, OK and Cancel.
#include "AppStartup.h"
#include "CustomQControl.h"
#include "MCUSelect_Form.h"
#include "kv58resources.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace
{
// The search field, product-line box, series box and OK button of one dialog.
struct DialogParts {
    CustomComboBox1* search;
    CustomComboBox1* productLine;
    CustomComboBox1* series;
    QPushButton* ok;
};

// The widgets in the order the dialog makes them: search field, product
// lines, series; OK before Cancel.
DialogParts Parts(const MCUSelect_Form& dialog)
{
    // Relies on findChildren returning the boxes in creation order; at(0) to at(2) would pick the
    // wrong boxes if the order changed.
    const QList<CustomComboBox1*> boxes = dialog.findChildren<CustomComboBox1*>();
    return {boxes.at(0), boxes.at(1), boxes.at(2), dialog.findChildren<QPushButton*>().at(0)};
}

QStringList Items(const QComboBox* box)
{
    // Lists every item text of a box in order.
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}
} // namespace

class TestDeviceSelect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsAtFirstSeriesOfFirstLine();
    void productLines_data();
    void productLines();
    void closing_data();
    void closing();
    void search_data();
    void search();
    void leavingSearchByOkSelectsFirst();
    void completionOffersMatchingSeries();
    void chineseLineNames();
};

void TestDeviceSelect::initTestCase()
{
    kv58InitResources();
}

void TestDeviceSelect::startsAtFirstSeriesOfFirstLine()
{
    QWidget owner;
    // Although built with an owner, the dialog has no parent widget and is its own window, as the
    // checks below require.
    MCUSelect_Form dialog(&owner);
    const DialogParts parts = Parts(dialog);

    QVERIFY(dialog.isWindow());
    QCOMPARE(dialog.parentWidget(), nullptr);
    QCOMPARE(dialog.windowTitle(), QString("MCU Select"));
    QCOMPARE(parts.productLine->currentText(), QString("Mainstream"));
    QCOMPARE(parts.series->currentText(), QString("KV58F716"));
    QCOMPARE(parts.search->currentText(), QString());
    // The search field offers the same 20 names as the dialog's device list, sorted.
    QCOMPARE(dialog.GetAllDevicesName().size(), 20);
    QStringList sorted = dialog.GetAllDevicesName();
    sorted.sort();
    QCOMPARE(Items(parts.search), sorted);
}

void TestDeviceSelect::productLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("series");
    // The line index, its shown name and its series in order; the first series of each line is the
    // one OK returns right after switching to it.
    QTest::newRow("0") << 0 << "Mainstream" << QStringList{"KV58F716", "KV58F712A", "KV58F718", "KV58F719",
                                                           "KV58F726", "KV58F781",  "KV58F782", "KV58F783"};
    QTest::newRow("1") << 1 << "Value line" << QStringList{"KV58F731", "KV58F745", "KV58F752", "KV58F757"};
    QTest::newRow("2") << 2 << "High performance" << QStringList{"KV58F766", "KV58F774"};
    QTest::newRow("3") << 3 << "Automotive" << QStringList{"KV58A712A", "KV58A752"};
    QTest::newRow("4") << 4 << "Low Power" << QStringList{"KV58L608"};
    QTest::newRow("5") << 5 << "Wireless BLE" << QStringList{"KV58WB731"};
    QTest::newRow("6") << 6 << "Motor" << QStringList{"KV58M835", "KV58M839"};
}

void TestDeviceSelect::productLines()
{
    QFETCH(int, line);
    QFETCH(QString, name);
    QFETCH(QStringList, series);
    MCUSelect_Form dialog;
    const DialogParts parts = Parts(dialog);
    // Start from another line so that every row changes the line.
    parts.productLine->setCurrentIndex(line == 6 ? 5 : 6);

    parts.productLine->setCurrentIndex(line);

    QCOMPARE(parts.productLine->itemText(line), name);
    QCOMPARE(Items(parts.series), series);
    // Switching the line resets the series to its first entry, and OK copies that entry into
    // m_MCUName.
    QCOMPARE(parts.series->currentIndex(), 0);
    dialog.ok_button_clicked();
    QCOMPARE(dialog.m_MCUName, series.first());
}

void TestDeviceSelect::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("nameIsNull");
    QTest::newRow("OK") << "ok" << 1 << "KV58F716" << false;
    // Cancel and Enter on Cancel leave an empty but non-null name, while Escape leaves the name
    // null; nameIsNull tells these two cases apart.
    QTest::newRow("Cancel") << "cancel" << 0 << "" << false;
    QTest::newRow("Escape") << "escape" << 0 << "" << true;
    QTest::newRow("Enter on OK") << "enter ok" << 1 << "KV58F716" << false;
    QTest::newRow("Enter on Cancel") << "enter cancel" << 0 << "" << false;
    // Enter in the series list accepts the dialog, like OK.
    QTest::newRow("Enter in the series list") << "enter series" << 1 << "KV58F716" << false;
}

void TestDeviceSelect::closing()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    QFETCH(QString, name);
    QFETCH(bool, nameIsNull);
    MCUSelect_Form dialog;
    const DialogParts parts = Parts(dialog);
    // A zero-delay timer fires only after exec has started its loop, so each action hits the
    // running dialog.
    QTimer::singleShot(0, &dialog, [&] {
        if (how == "ok")
            dialog.ok_button_clicked();
        else if (how == "cancel")
            dialog.cancel_button_clicked();
        else if (how == "escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else if (how == "enter ok")
            QTest::keyClick(parts.ok, Qt::Key_Return);
        else if (how == "enter cancel")
            QTest::keyClick(dialog.findChildren<QPushButton*>().at(1), Qt::Key_Return);
        else
            QTest::keyClick(parts.series, Qt::Key_Return);
    });
    // A key that does nothing must not leave the dialog waiting.
    QTimer::singleShot(500, &dialog, [&] { dialog.done(-1); });

    // exec returns 1 on accept, 0 on reject and -1 if only the fallback timer closed the dialog.
    QCOMPARE(dialog.exec(), result);

    QCOMPARE(dialog.m_MCUName, name);
    QCOMPARE(dialog.m_MCUName.isNull(), nameIsNull);
}

void TestDeviceSelect::search_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("series");
    // A full name selects its line and series whether Enter is pressed or the field is left; a
    // part of a name, a name with spaces around it, an unknown word or a name the dialog does not
    // offer keeps the default Mainstream and KV58F716.
    QTest::newRow("name, Enter") << "KV58F774" << true << "High performance"
                                 << "KV58F774";
    QTest::newRow("name, field left") << "KV58WB731" << false << "Wireless BLE"
                                      << "KV58WB731";
    QTest::newRow("name in the same line") << "KV58F783" << false << "Mainstream"
                                           << "KV58F783";
    QTest::newRow("part of a name") << "KV58F77" << false << "Mainstream"
                                    << "KV58F716";
    // The field's completion ignores case: a full name in lower case becomes that name.
    QTest::newRow("lower case") << "kv58f774" << false << "High performance"
                                << "KV58F774";
    QTest::newRow("spaces around") << " KV58F774 " << false << "Mainstream"
                                   << "KV58F716";
    // KV58F712 is not offered, only KV58F712A, so the exact-name rule rejects it.
    QTest::newRow("series not offered") << "KV58F712" << true << "Mainstream"
                                        << "KV58F716";
    QTest::newRow("unknown, Enter") << "hello" << true << "Mainstream"
                                    << "KV58F716";
}

void TestDeviceSelect::search()
{
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QString, line);
    QFETCH(QString, series);
    MCUSelect_Form dialog;
    const DialogParts parts = Parts(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit* field = parts.search->lineEdit();
    // setText emits no editingFinished, so the test presses Return or emits the signal itself.
    field->setText(typed);

    if (enter)
        QTest::keyClick(field, Qt::Key_Return);
    else
        emit field->editingFinished();

    QCOMPARE(parts.productLine->currentText(), line);
    QCOMPARE(parts.series->currentText(), series);
    // Searching does not narrow the field's item list.
    QCOMPARE(parts.search->count(), 20);
    // Enter only selects: the dialog stays open until OK.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
}

void TestDeviceSelect::leavingSearchByOkSelectsFirst()
{
    MCUSelect_Form dialog;
    const DialogParts parts = Parts(dialog);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    parts.search->setFocus();
    // Typing opens the completion popup, which would eat the first click if left open.
    QTest::keyClicks(parts.search->lineEdit(), "KV58F774");
    // The completion list that typing opened is closed first, as the first click would.
    parts.search->completer()->popup()->hide();

    // Clicking OK ends editing of the field, so the typed name is applied before the dialog
    // accepts.
    QTest::mouseClick(parts.ok, Qt::LeftButton);

    QCOMPARE(dialog.result(), 1);
    QCOMPARE(dialog.m_MCUName, QString("KV58F774"));
}

void TestDeviceSelect::completionOffersMatchingSeries()
{
    MCUSelect_Form dialog;
    const DialogParts parts = Parts(dialog);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    parts.search->setFocus();

    // Completion matches the typed text anywhere in a name and ignores case, so "f78" offers the
    // three KV58F78x series.
    QTest::keyClicks(parts.search->lineEdit(), "f78");

    QCompleter* completer = parts.search->completer();
    QAbstractItemView* popup = completer->popup();
    QTRY_VERIFY(popup->isVisible());
    QStringList offered;
    for (int row = 0; row < completer->completionCount(); ++row) {
        // The current row is moved through each completion to read its text.
        completer->setCurrentRow(row);
        offered.append(completer->currentCompletion());
    }
    QCOMPARE(offered, (QStringList{"KV58F781", "KV58F782", "KV58F783"}));

    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Down);
    // Picking the second entry from the popup selects KV58F782 together with its product line.
    QTest::keyClick(popup, Qt::Key_Return);

    QCOMPARE(parts.productLine->currentText(), QString("Mainstream"));
    QCOMPARE(parts.series->currentText(), QString("KV58F782"));
}

void TestDeviceSelect::chineseLineNames()
{
    QTranslator chinese;
    QVERIFY(chinese.load(CatalogueOf(UI_ZH)));
    // The translator is installed only while the dialog is built, so its texts come from the
    // constructor.
    QCoreApplication::installTranslator(&chinese);
    MCUSelect_Form dialog;
    QCoreApplication::removeTranslator(&chinese);
    const DialogParts parts = Parts(dialog);

    QCOMPARE(Items(parts.productLine),
             (QStringList{"主流型", "超值型", "高性能", "车载型", "低功耗", "无线型蓝牙", "电机"}));
    QCOMPARE(dialog.windowTitle(), QString("选择MCU"));
    QCOMPARE(parts.ok->text(), QString("确定"));
    // Index 2 is the high-performance line; the series names themselves stay untranslated.
    parts.productLine->setCurrentIndex(2);
    QCOMPARE(Items(parts.series), (QStringList{"KV58F766", "KV58F774"}));
    parts.search->lineEdit()->setText("KV58M839");
    emit parts.search->lineEdit()->editingFinished();
    // A search still moves to the matching line, shown by its translated name.
    QCOMPARE(parts.productLine->currentText(), QString("电机"));
}

QTEST_MAIN(TestDeviceSelect)
#include "test_app_deviceselect.moc"
