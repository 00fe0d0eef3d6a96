/*
 * Maps each series value to its text name through one table, kSeries, whose order is the order
 * that AllKV58Series returns.
 */
#include "KV58Series.h"

#include <utility>

namespace
{
struct SeriesEntry {
    KV58MCUSERIALS series;
    const char* name;
};

const SeriesEntry kSeries[] = {
    {KV58F712, "KV58F712"}, {KV58F726, "KV58F726"},   {KV58F731, "KV58F731"},   {KV58F712A, "KV58F712A"},
    {KV58F719, "KV58F719"}, {KV58F745, "KV58F745"},   {KV58F766, "KV58F766"},   {KV58F774, "KV58F774"},
    {KV58F757, "KV58F757"}, {KV58L608, "KV58L608"},   {KV58WB731, "KV58WB731"}, {KV58F752, "KV58F752"},
    {KV58F718, "KV58F718"}, {KV58F716, "KV58F716"},   {KV58F781, "KV58F781"},   {KV58F782, "KV58F782"},
    {KV58F783, "KV58F783"}, {KV58A712A, "KV58A712A"}, {KV58M835, "KV58M835"},   {KV58M839, "KV58M839"},
    {KV58A752, "KV58A752"}, {KV58F803, "KV58F803"},   {KV58F748, "KV58F748"},   {KV58F763, "KV58F763"},
};
} // namespace

const QList<KV58MCUSERIALS>& AllKV58Series()
{
    // Built on the first call only; every later call returns the same list by reference.
    static const QList<KV58MCUSERIALS> all = [] {
        QList<KV58MCUSERIALS> list;
        for (const SeriesEntry& e : kSeries)
            list.append(e.series);
        return list;
    }();
    return all;
}

QString KV58SeriesName(KV58MCUSERIALS series)
{
    for (const SeriesEntry& e : kSeries) {
        if (e.series == series)
            return QString::fromLatin1(e.name);
    }
    // A value that kSeries lacks gives a null QString.
    return QString();
}

bool KV58SeriesFromName(const QString& name, KV58MCUSERIALS& series)
{
    for (const SeriesEntry& e : kSeries) {
        // The first match wins; names in kSeries are unique, so at most one matches.
        if (name == QLatin1String(e.name)) {
            series = e.series;
            return true;
        }
    }
    return false;
}
