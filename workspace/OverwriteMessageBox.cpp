/*
 * Shows a modal warning box whose label, check box and Yes and Cancel buttons are placed into
 * QMessageBox's own grid layout. It returns whether Yes was pressed and whether the box was
 * checked.
 */
#include "OverwriteMessageBox.h"

#include "Dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

OverwritePromptAnswer OverwriteMessageBox::ask(const OverwritePromptRequest& request)
{
    // The message text is left empty because the text goes into a separate label set through
    // Dialogs::SetPlainText.
    QMessageBox box(QMessageBox::Warning, request.title, QString(), QMessageBox::NoButton);
    auto* checkBox = new QCheckBox(request.checkBoxText, &box);
    checkBox->setChecked(request.checkBoxChecked);
    auto* label = new QLabel(&box);
    Dialogs::SetPlainText(label, request.text);
    auto* wideSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto* gapSpacer = new QSpacerItem(30, 30, QSizePolicy::Fixed, QSizePolicy::Fixed);
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    yes->setText(request.yesCaption);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->setText(request.cancelCaption);

    // This relies on QMessageBox's layout being a QGridLayout.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    grid->addWidget(label, 0, 1, 1, 4);
    grid->addItem(gapSpacer, 1, 1, 1, 4);
    grid->addWidget(checkBox, 3, 0, 1, 4);
    grid->addItem(wideSpacer, 4, 1);
    grid->addWidget(yes, 4, 2);
    grid->addWidget(cancel, 4, 3);

    OverwritePromptAnswer answer;
    answer.yes = box.exec() == QMessageBox::Yes;
    // A check only counts with Yes, so Cancel never carries the choice forward.
    answer.checkBoxChecked = answer.yes && checkBox->isChecked();
    return answer;
}
