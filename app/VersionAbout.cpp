/*
 * Builds a fixed about box: a logo spanning four rows on the left and four lines of text on the
 * right, separated by a column of spacers.
 */
#include "VersionAbout.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>

namespace
{
QLabel* TextLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(QFont("Arial", 10, 0));
    return label;
}
} // namespace

VersionAbout::VersionAbout(QWidget* /*parent*/) : QDialog(nullptr)
{
    setWindowTitle(tr("About"));
    setWindowIcon(QIcon(":/image/KV58_tool_CRM.ico.ico"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    resize(220, 160);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);

    QLabel* picture = TextLabel(QString(), this);
    const QPixmap logo(":/image/Quorvane_log.png");
    // A logo that fails to load leaves the label empty; a loaded one is shrunk to fit 150 x 150
    // with its proportions kept.
    if (!logo.isNull())
        picture->setPixmap(logo.scaled(150, 150, Qt::KeepAspectRatio, Qt::FastTransformation));
    layout->addWidget(picture, 0, 0, 4, 1);
    for (int row = 0; row < 4; ++row)
        layout->addItem(new QSpacerItem(30, 20, QSizePolicy::Fixed, QSizePolicy::Expanding), row, 1);

    layout->addWidget(TextLabel("KV58 Clockwright", this), 0, 2);
    // KV58_VERSION must be a string literal, since it is joined to "V" at compile time.
    layout->addWidget(TextLabel(QStringLiteral("V" KV58_VERSION), this), 1, 2);
    QLabel* notice = TextLabel(QStringLiteral("<span style=\"color:#e9a96f\">Copyright &copy; 2024</span> ") +
                                   tr("Quorvane Technology"),
                               this);
    // Rich text, so the coloured span and the &copy; entity are rendered rather than shown as
    // markup.
    notice->setTextFormat(Qt::RichText);
    layout->addWidget(notice, 2, 2);
    layout->addWidget(TextLabel(tr("(Quorvane Microelectronics Co., Ltd.)"), this), 3, 2);
}
