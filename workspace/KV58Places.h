#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Where a page widget sits on its drawing: the top-left corner in scene
// pixels, its size (none for a label, which takes the size of its text) and
// its stacking value.
struct KV58Place {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int z = 0;
    bool sized = false;
};

// The places of every widget of the pages drawn over one drawing, read from
// the embedded table ":/places/<drawing>.places" that the drawing generator
// lays its lines from. A line is "name x y w h z" (w and h "-" for a label);
// "base <drawing>" first takes every place of another table, "drop <name>"
// removes one, and a later line of a name replaces its place.
class KV58Places
{
public:
    // The table of `drawing` ("712PLL"); an empty table when there is none.
    static const KV58Places& ForDrawing(const QString& drawing);

    bool IsEmpty() const { return m_places.isEmpty(); }
    bool Has(const QString& name) const { return m_places.contains(name); }
    // The place of `name`; a missing name has the place (0, 0) and is reported once.
    KV58Place At(const QString& name) const;
    QStringList Names() const { return m_places.keys(); }
    // "name x y w h z" for each widget, sorted by name: what the drawing records.
    QStringList Lines() const;

private:
    bool Read(const QString& drawing, int depth);

    QString m_drawing;
    QHash<QString, KV58Place> m_places;
};
