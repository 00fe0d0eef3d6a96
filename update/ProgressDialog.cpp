#include "ProgressDialog.h"

#include "Dialogs.h"

#include <QLabel>
#include <QStyle>
#include <QUrl>

#include <limits>

namespace
{
// The bar counts in 32-bit units: sizes beyond that are shown in KiB.
int barUnits(qint64 bytes, bool inKiB)
{
    return static_cast<int>(inKiB ? bytes / 1024 : bytes);
}

// The label shows the address, text from outside: as it is, never as markup or a link.
QLabel* plainTextLabel(const QWidget* dialog)
{
    auto* label = new QLabel;
    Dialogs::SetPlainText(label, QString());
    label->setAlignment(Qt::Alignment(
        dialog->style()->styleHint(QStyle::SH_ProgressDialog_TextLabelAlignment, nullptr, dialog)));
    return label;
}
} // namespace

ProgressDialog::ProgressDialog(const QUrl& url, QWidget* parent) : QProgressDialog(parent)
{
    setWindowTitle(tr("Download Progress"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setLabel(plainTextLabel(this));
    setLabelText(tr("Downloading ") + tr("%1.").arg(url.toDisplayString(QUrl::RemoveUserInfo)));
    setMinimum(0);
    setValue(0);
    setMinimumDuration(0);
}

void ProgressDialog::setTotalBytes(qint64 totalBytes)
{
    m_totalBytes = totalBytes;
}

void ProgressDialog::networkReplyProgress(qint64 bytesRead, qint64 totalBytes)
{
    if (totalBytes != -1)
        m_totalBytes = totalBytes;
    const bool inKiB = qMax(m_totalBytes, bytesRead) > std::numeric_limits<int>::max();
    setMaximum(barUnits(m_totalBytes, inKiB));
    setValue(barUnits(bytesRead, inKiB));
}
