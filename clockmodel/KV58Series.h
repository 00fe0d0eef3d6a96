#pragma once

#include "KV58Types.h"

#include <QList>
#include <QString>

// The 24 series in the order of their enum values, and their text names
// ("KV58F712" ...), as written in design files and shown on the page button.
const QList<KV58MCUSERIALS>& AllKV58Series();
QString KV58SeriesName(KV58MCUSERIALS series);
// Exact, case-sensitive match against the 24 names; false leaves `series` untouched.
bool KV58SeriesFromName(const QString& name, KV58MCUSERIALS& series);
