/*
 * Reads each drawing's place table once from its embedded file and caches it for the program's
 * life. Read follows "base" lines recursively into the same hash, At looks a name up, and Lines
 * writes the table back in the format Read accepts. A table that fails anywhere is cached empty.
 */
#include "KV58Places.h"

#include <QFile>
#include <QMap>
#include <QTextStream>
#include <QtDebug>

#include <algorithm>

namespace
{
// A table may take its places from another, which may do the same; this deep at most.
const int kMaxBaseDepth = 8;

// The caller guarantees six words. For example, "div 120 40 - - 2" gives x=120, y=40, no size and
// z=2. When w is "-", the h word is ignored.
bool ParsePlace(const QStringList& words, KV58Place& place)
{
    bool ok[5] = {};
    place.x = words.at(1).toInt(&ok[0]);
    place.y = words.at(2).toInt(&ok[1]);
    place.sized = words.at(3) != "-";
    place.w = place.sized ? words.at(3).toInt(&ok[2]) : 0;
    place.h = place.sized ? words.at(4).toInt(&ok[3]) : 0;
    // A "-" size counts as parsed, so only numbers that fail to parse fail the line.
    ok[2] = ok[2] || !place.sized;
    ok[3] = ok[3] || !place.sized;
    place.z = words.at(5).toInt(&ok[4]);
    return std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; });
}
} // namespace

const KV58Places& KV58Places::ForDrawing(const QString& drawing)
{
    static QMap<QString, KV58Places> tables;
    auto found = tables.find(drawing);
    if (found == tables.end()) {
        KV58Places places;
        places.m_drawing = drawing;
        // Partial places are dropped, so a table is either fully read or empty.
        if (!places.Read(drawing, 0))
            places.m_places.clear();
        found = tables.insert(drawing, places);
    }
    return found.value();
}

bool KV58Places::Read(const QString& drawing, int depth)
{
    QFile file(":/places/" + drawing + ".places");
    // A cycle such as A base B base A stops at depth 9 and fails instead of recursing forever.
    if (depth > kMaxBaseDepth || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    int number = 0;
    while (!in.atEnd()) {
        ++number;
        const QStringList words =
            in.readLine().section('#', 0, 0).simplified().split(' ', Qt::SkipEmptyParts);
        KV58Place place;
        if (words.isEmpty())
            continue;
        if (words.size() == 2 && words.first() == "base") {
            // A base merges where its line stands, so lines after it override the base's places
            // and lines before it can be overridden by the base.
            if (!Read(words.at(1), depth + 1))
                return false;
        } else if (words.size() == 2 && words.first() == "drop") {
            m_places.remove(words.at(1));
        } else if (words.size() == 6 && ParsePlace(words, place)) {
            m_places.insert(words.first(), place);
        } else {
            // The line number counts from 1, blank and comment lines included.
            qWarning("%s.places:%d: not a place", qPrintable(drawing), number);
            return false;
        }
    }
    return true;
}

KV58Place KV58Places::At(const QString& name) const
{
    const auto found = m_places.constFind(name);
    if (found != m_places.constEnd())
        return found.value();
    qWarning("no place for %s on %s", qPrintable(name), qPrintable(m_drawing));
    // An unknown name gives a place with every field zero and no size.
    return KV58Place();
}

QStringList KV58Places::Lines() const
{
    QStringList lines;
    for (auto it = m_places.constBegin(); it != m_places.constEnd(); ++it) {
        const KV58Place& p = it.value();
        const QString size = p.sized ? QString("%1 %2").arg(p.w).arg(p.h) : QString("- -");
        lines.append(QString("%1 %2 %3 %4 %5").arg(it.key()).arg(p.x).arg(p.y).arg(size).arg(p.z));
    }
    // Each line begins with its name, so sorting the lines sorts by name.
    lines.sort();
    return lines;
}
