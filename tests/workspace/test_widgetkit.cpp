// The kit's further widgets: framed entries and the lists driven by
// semaphores and pin signals.
#include "CustomQControl.h"
#include "SharedArrowIcons.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace
{
// Builds a ModeSignal with only its name and I/O mode set; a call without a mode, as with
// Signal("PA9"), leaves the mode an empty string.
ModeSignal Signal(const QString& name, const QString& ioMode = QString())
{
    ModeSignal signal;
    signal.signalName = name;
    signal.signalIOMode = ioMode;
    return signal;
}

// Reads an item's enabled flag through the combo's model. Precondition: the model must be a
// QStandardItemModel and index must be in range, because neither the cast nor item() is checked
// before use.
bool ItemEnabled(const QComboBox& combo, int index)
{
    auto* model = qobject_cast<QStandardItemModel*>(combo.model());
    return model->item(index)->isEnabled();
}
} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that QtTest runs its
// namesake with, once per row.
class TestWidgetKit : public QObject
{
    Q_OBJECT

private slots:
    void lineEditSheets_data();
    void lineEditSheets();
    void proLabelStatus_data();
    void proLabelStatus();
    void proComboFollowsSemaphores();
    void proComboIgnoresListedSemaphores();
    void proComboChoosesItemOfPinSignals_data();
    void proComboChoosesItemOfPinSignals();
    void proCheckBoxFollowsSemaphoresAndSignals();
    void comboListShowsCurrentEntry();
    void arrowIconsDrawAsQtDraws_data();
    void arrowIconsDrawAsQtDraws();
};

// One row per line-edit class. The sheets are whole strings: CustomLineEdit1 adds a background in
// front of the border rules, and the disabled sheets also change the border colour to gray.
void TestWidgetKit::lineEditSheets_data()
{
    QTest::addColumn<bool>("variant1");
    QTest::addColumn<QString>("enabledSheet");
    QTest::addColumn<QString>("disabledSheet");
    QTest::newRow("CustomLineEdit")
        << false
        << "border-style: outset; border-width: 2px; border-color: rgb(0, 176, "
           "240);border-radius:6px;padding:1px 2px;"
        << "border-style: outset; border-width: 2px; border-color: gray;border-radius:6px;padding:1px 2px;";
    QTest::newRow("CustomLineEdit1")
        << true
        << "background: rgb(255, 255, 255);border-style: outset; border-width: 2px; "
           "border-color: rgb(0, 176, 240);border-radius:6px;padding:1px 2px;"
        << "background: rgb(152, 251, 152);border-style: outset; border-width: 2px; "
           "border-color: gray;border-radius:6px;padding:1px 2px;";
}

void TestWidgetKit::lineEditSheets()
{
    QFETCH(bool, variant1);
    QFETCH(QString, enabledSheet);
    QFETCH(QString, disabledSheet);
    // Both classes are held through the base type, so one body checks both and the clicked spy can
    // use CustomLineEdit's signal.
    std::unique_ptr<CustomLineEdit> edit(variant1 ? new CustomLineEdit1 : new CustomLineEdit);
    QSignalSpy clicked(edit.get(), &CustomLineEdit::clicked);

    // Two presses but one click expected: only the left button emits clicked.
    QTest::mousePress(edit.get(), Qt::LeftButton);
    QTest::mousePress(edit.get(), Qt::RightButton);
    QCOMPARE(clicked.size(), 1);
    // setEnabledStatus both disables the widget and swaps the style sheet. Enabling it again must
    // give back the enabled sheet exactly, since QCOMPARE checks spacing and order too.
    edit->setEnabledStatus(false);
    QVERIFY(!edit->isEnabled());
    QCOMPARE(edit->styleSheet(), disabledSheet);
    edit->setEnabledStatus(true);
    QCOMPARE(edit->styleSheet(), enabledSheet);
}

// One row per QTCONTROLSTATUS value. The status goes through an int column and is cast back in the
// test.
void TestWidgetKit::proLabelStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("normal") << int(CONTROLSTATUS_NORMAL) << "background-color: rgb(255, 255, 255);";
    QTest::newRow("warning") << int(CONTROLSTATUS_WARNING) << "background-color: rgb(243, 233, 110);";
    QTest::newRow("error") << int(CONTROLSTATUS_ERROR) << "background-color: rgb(255, 0, 127);";
}

void TestWidgetKit::proLabelStatus()
{
    QFETCH(int, status);
    QFETCH(QString, sheet);
    ProLabel label("CAN1", "", "");

    // The setter both stores the status, which the getter returns, and sets a background sheet
    // made from it.
    label.SetControlBackGroundStatus(QTCONTROLSTATUS(status));
    QCOMPARE(label.styleSheet(), sheet);
    QCOMPARE(int(label.GetControlBackGroundStatus()), status);

    // Disabling resets the status to NORMAL and the sheet to white, whatever was set before; the
    // error row checks the reset from the furthest state.
    label.setEnabledStatus(false);
    QVERIFY(!label.isEnabled());
    QCOMPARE(label.GetControlBackGroundStatus(), CONTROLSTATUS_NORMAL);
    QCOMPARE(label.styleSheet(), QString("background-color: rgb(255, 255, 255);"));
}

// Items given a semaphore list in the fifth argument start disabled after
// SetComboboxInitDisplayStatus. The combo itself stays enabled, because it was built with no
// semaphore of its own.
void TestWidgetKit::proComboFollowsSemaphores()
{
    ProLabel label("mode", "", "");
    ProComboBox combo(&label, "mode", "", "", {});
    combo.addCustomItem("off", "OFF", {}, {}, {});
    // The CAN item has an empty user name, yet its text is still CAN; the next line's lookup by
    // user name works for usb.
    combo.addCustomItem("", "CAN", {}, {}, {"needs clock", "CANCLK"});
    combo.addCustomItem("usb", "USB", {}, {}, {"needs clock", "USBCLK"});
    combo.SetComboboxInitDisplayStatus();
    QVERIFY(combo.isEnabled());
    QVERIFY(!ItemEnabled(combo, 1));
    QVERIFY(!ItemEnabled(combo, 2));
    QCOMPARE(combo.itemText(1), QString("CAN"));
    QCOMPARE(combo.GetItemNameFromUserName("usb"), QString("USB"));

    // The same semaphore is enabled twice on purpose: two cancels are then needed below before the
    // CAN item goes disabled. m_lastSemaphore records the latest one.
    combo.EnableSemaphore("CANCLK");
    combo.EnableSemaphore("CANCLK");
    QCOMPARE(combo.m_lastSemaphore, QString("CANCLK"));
    // Only the named item is enabled; USB stays disabled because USBCLK never arrived.
    combo.SetEnableItemSelect("CAN");
    QVERIFY(ItemEnabled(combo, 1));
    QVERIFY(!ItemEnabled(combo, 2));
    // CAN is selected so that the final cancel shows the selection falling back to index 0.
    combo.setCurrentIndex(1);

    // After the first cancel one enable is still counted, so the item stays enabled. After the
    // second the item is disabled, the selection moves to 0 and m_lastSemaphoreStatus is cleared.
    combo.CancelSemaphore("CANCLK");
    QVERIFY(ItemEnabled(combo, 1));
    combo.CancelSemaphore("CANCLK");
    QVERIFY(!ItemEnabled(combo, 1));
    QCOMPARE(combo.currentIndex(), 0);
    QVERIFY(!combo.m_lastSemaphoreStatus);
}

// The fourth constructor argument names the semaphore the combo waits for, and the fifth lists
// semaphores to ignore. Until PINS arrives, both combo and label stay disabled after init.
void TestWidgetKit::proComboIgnoresListedSemaphores()
{
    ProLabel label("mode", "", "");
    ProComboBox combo(&label, "mode", "", "PINS", {"IGNORED"});
    combo.addCustomItem("a", "A", {"OWN"}, {}, {});
    combo.SetComboboxInitDisplayStatus();
    QVERIFY(!combo.isEnabled());
    QVERIFY(!label.isEnabled());

    // Neither an ignored semaphore nor one an item lists (OWN) enables the combo or is recorded in
    // m_RecvSemaphoreList.
    combo.EnableSemaphore("IGNORED");
    combo.EnableSemaphore("OWN");
    QVERIFY(!combo.isEnabled());
    QVERIFY(combo.m_RecvSemaphoreList.isEmpty());

    // The combo's own semaphore enables combo and label together, and it is the only entry
    // recorded.
    combo.EnableSemaphore("PINS");
    QVERIFY(combo.isEnabled());
    QVERIFY(label.isEnabled());
    QCOMPARE(combo.m_RecvSemaphoreList, QStringList{"PINS"});
}

// Indexes: 0 NONE, 1 RX, 2 RXTX, 3 CK. With RX alone the expected index is 0, not the RX-only
// item, because RX also belongs to the RXTX item; an empty pin list also gives 0.
void TestWidgetKit::proComboChoosesItemOfPinSignals_data()
{
    QTest::addColumn<QStringList>("pins");
    QTest::addColumn<int>("current");
    QTest::newRow("rx and tx: the full item") << QStringList{"RX", "TX"} << 2;
    QTest::newRow("rx alone: part of the full item") << QStringList{"RX"} << 0;
    QTest::newRow("ck alone") << QStringList{"CK"} << 3;
    QTest::newRow("nothing in use") << QStringList{} << 0;
}

void TestWidgetKit::proComboChoosesItemOfPinSignals()
{
    QFETCH(QStringList, pins);
    QFETCH(int, current);
    // The combo is built with a null label.
    ProComboBox combo(nullptr, "uart", "", "", {});
    combo.addCustomItem("none", "NONE", {}, {}, {});
    combo.addCustomItem("rx only", "RX", {}, {Signal("RX", "in")}, {});
    combo.addCustomItem("rx tx", "RXTX", {}, {Signal("RX", "in"), Signal("TX", "out")}, {});
    combo.addCustomItem("clock", "CK", {}, {Signal("CK", "out")}, {});
    // The selected text matches no item.
    combo.m_SelectedText = "not an item";

    combo.UpdateSelectItemAccordPinSignals(pins);

    QCOMPARE(combo.currentIndex(), current);
    // TX appears only in RXTX, so its mode is "out" only when that item is chosen and empty for
    // every other row.
    QCOMPARE(combo.GetValidSignalIOMode("TX"), QString(current == 2 ? "out" : ""));
}

// The third argument is the box's semaphore. The box is checked when all its signals are among the
// pins in use; pin order and extra pins such as PB1 do not matter.
void TestWidgetKit::proCheckBoxFollowsSemaphoresAndSignals()
{
    ProCheckBox box("remap", "", "REMAP", {});
    box.m_SignalsList = {Signal("PA8", "af"), Signal("PA9")};

    box.UpdateStateAccordPinSignals({"PA9", "PA8", "PB1"});
    QVERIFY(box.isChecked());
    QCOMPARE(box.GetValidSignalIOMode("PA8"), QString("af"));
    // With PA9 missing the box unchecks, and the mode lookup for PA8 goes empty.
    box.UpdateStateAccordPinSignals({"PA8"});
    QVERIFY(!box.isChecked());
    QCOMPARE(box.GetValidSignalIOMode("PA8"), QString());

    // SetEnableControl does nothing until REMAP has arrived. After that, enabling sets the status
    // to NORMAL and SetDisableControl sets it to ERROR.
    box.SetEnableControl();
    QVERIFY(!box.isEnabled());
    box.EnableSemaphore("REMAP");
    box.SetEnableControl();
    QVERIFY(box.isEnabled());
    QCOMPARE(box.m_CurrentStatus, CONTROLSTATUS_NORMAL);
    box.SetDisableControl();
    QCOMPARE(box.m_CurrentStatus, CONTROLSTATUS_ERROR);

    // The box is enabled and checked by hand first, so the cancel is shown to disable and uncheck
    // it regardless.
    box.setEnabled(true);
    box.setChecked(true);
    box.CancelSemaphore("REMAP");
    QVERIFY(!box.isEnabled());
    QVERIFY(!box.isChecked());
}

// The entry under the highlight of an open page list can be read.
void TestWidgetKit::comboListShowsCurrentEntry()
{
    CustomComboBox1 combo;
    combo.addItems({"  /1", "  /2", "  /4"});
    combo.setCurrentIndex(1);
    // The combo must be exposed on screen before the popup is opened and grabbed, since the grab
    // reads real painted pixels.
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.showPopup();
    QAbstractItemView* list = combo.view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));

    // Inside the row, clear of its dotted focus frame.
    const QRect current = list->visualRect(list->currentIndex()).adjusted(3, 3, -3, -3);
    // Only the inner area of the current row is grabbed. A pixel counts as dark when its gray
    // value is below 128, and the test passes when more than 10 are dark.
    const QImage shown = list->viewport()->grab(current).toImage();
    int darkPixels = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            darkPixels += qGray(shown.pixel(x, y)) < 128;
    }
    // The popup is closed before the check, so a failure does not leave it open; QVERIFY2 prints
    // the dark count when it fails.
    combo.hidePopup();
    QVERIFY2(darkPixels > 10, qPrintable(QString::number(darkPixels)));
}

// QTEST_MAIN makes main() create the application and run each slot of TestWidgetKit.
QTEST_MAIN(TestWidgetKit)

// The combo boxes' arrows come from one decoded image, drawn exactly as Qt's
// own icon engine draws that image; other images keep Qt's engine.
void TestWidgetKit::arrowIconsDrawAsQtDraws_data()
{
    // Each row gives a resource path, a target size and an icon mode, the mode stored as an int.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");
    // The sizes and modes vary, including Disabled and Selected, so scaling, centring and the
    // mode's effect are all compared.
    QTest::newRow("combo arrow, as a page draws it")
        << ":/image/downArrow4.png" << QSize(10, 20) << int(QIcon::Normal);
    QTest::newRow("combo arrow, larger") << ":/image/downArrow4.png" << QSize(64, 40) << int(QIcon::Normal);
    QTest::newRow("combo arrow, disabled")
        << ":/image/downArrow4.png" << QSize(12, 24) << int(QIcon::Disabled);
    QTest::newRow("framed combo arrow") << ":/image/downArrow2.png" << QSize(12, 24) << int(QIcon::Selected);
}

void TestWidgetKit::arrowIconsDrawAsQtDraws()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(int, mode);
    // The icon built from the path is compared with one built from a loaded pixmap, which Qt's
    // pixmap engine draws.
    const QIcon shared(file);
    const QIcon qtOwn(QPixmap{file});
    // Without this check a resource that failed to load would give two blank icons that compare
    // equal, and the test would pass for nothing.
    QVERIFY(!QPixmap(file).isNull());
    // Each icon is painted centred on a white image of the row's size in the same format, so the
    // two results compare pixel for pixel.
    const auto drawn = [&](const QIcon& icon) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        icon.paint(&painter, image.rect(), Qt::AlignCenter, QIcon::Mode(mode));
        return image;
    };
    QCOMPARE(drawn(shared), drawn(qtOwn));
    // The reported size must match as well, because layouts use actualSize rather than the painted
    // pixels.
    QCOMPARE(shared.actualSize(size), qtOwn.actualSize(size));
    // The engine must claim every row's file and refuse an unrelated image.
    QVERIFY(SharedArrowIconEngine::Serves(file));
    QVERIFY(!SharedArrowIconEngine::Serves(":/image/btn_down_slider_hover.png"));
}

#include "test_widgetkit.moc"
