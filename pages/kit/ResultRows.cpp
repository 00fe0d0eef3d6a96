#include "ResultRows.h"

#include "KV58MCUPLL.h"
#include "PageKit.h"

#include <QLineEdit>

void ShowResultRows(KV58MCUPLL* page, const KV58ConfigCLK& model, const QVector<ResultRow>& rows)
{
    for (const ResultRow& row : rows) {
        const double value = row.value(model);
        const double compared = row.colourBy ? row.colourBy(model) : value;
        const bool inUse = !row.inUse || row.inUse(model);
        page->SetLineEditColor(row.box, inUse ? PageKit::LimitColour(compared, row.limit) : QColor(Qt::gray));
        const QString text = PageKit::Frequency(value);
        // A read-only box keeps a text it shows already; an entry takes it anew.
        if (!row.box->isReadOnly() || row.box->text() != text)
            row.box->setText(text);
    }
}
