#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class CustomComboBox1;
class QGridLayout;
class QLabel;
class QPushButton;

struct ProductLineStruct {
    QString ProductLineName;   // translated
    QStringList MCUSerialList; // series names, in table order
};

// The device-selection dialog of the New command: a product line and one of its
// series, or a series typed into the search field. exec() returns 1 after OK
// with the chosen series name in m_MCUName.
class MCUSelect_Form : public QDialog
{
    Q_OBJECT

public:
    // A top-level dialog whatever `parent` is.
    explicit MCUSelect_Form(QWidget* parent = nullptr);
    ~MCUSelect_Form() override;

    QStringList GetAllDevicesName() const;

    QString m_MCUName;

public slots:
    void ok_button_clicked();
    void cancel_button_clicked();
    void on_ProductLineComboBox_IndexChanged(int index);
    void QueryActived(int n);
    void QueryEditingFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitProductLineInfoList();
    void CreateSearchField();
    void CreateProductLineList();
    void CreateSeriesList();
    QLabel* NewLabel(const QString& text);
    CustomComboBox1* NewComboBox();
    void AddRow(int row, QLabel* label, QWidget* field);

    QGridLayout* m_layout;
    QList<ProductLineStruct> m_ProductLineInfoList;
    QLabel* m_QueryDevice_Lable;
    CustomComboBox1* m_QueryDevice_ComboBox;
    QLabel* m_ProductLine_Lable;
    CustomComboBox1* m_ProductLine_ComboBox;
    QLabel* m_MCUSerial_Lable;
    CustomComboBox1* m_MCUSerial_ComboBox;
    QPushButton* m_cancel_PushButton;
    QPushButton* m_ok_PushButton;
};
