#pragma once

#include <QVector>

#include <functional>

class KV58ConfigCLK;
class KV58MCUPLL;
class QLineEdit;

// One result box of a page: the frequency it shows, the frequency its colour
// compares with the limit (the shown one when none is given) and whether its
// path is in use (grey while it is not; always in use when not given).
struct ResultRow {
    using Quantity = std::function<double(const KV58ConfigCLK& model)>;

    QLineEdit* box;
    Quantity value;
    double limit;
    Quantity colourBy = nullptr;
    std::function<bool(const KV58ConfigCLK& model)> inUse = nullptr;
};

// Each box, in order: its colour (red above its limit, dark green up to it,
// grey off its path), then its frequency with three decimals.
void ShowResultRows(KV58MCUPLL* page, const KV58ConfigCLK& model, const QVector<ResultRow>& rows);
