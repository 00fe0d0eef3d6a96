#pragma once

#include "ExecutedClocks.h"

#include <QString>
#include <QStringList>
#include <QVector>

// One program of the generated designs of a series, built against the
// stand-in of the firmware library and run: each design's main program runs up
// to its endless loop, and the stand-in's state is read back.
//
// The designs share one translation unit, so that a series costs one compile:
// each design's files are included in turn, with its functions renamed after
// the design and its header guards and crystal undefined after it. The loops
// of the generated code run through the stand-in's hooks (a loop with a
// constant condition is the main program's endless loop and ends the run).
class StandinProgram
{
public:
    // `folder` receives the program; `prefix` is the series' template prefix.
    StandinProgram(const QString& folder, const QString& prefix);

    // Adds the four generated files in `designFolder` (headers and sources side
    // by side); false with `error` set when they are not as expected.
    bool AddDesign(const QString& designFolder, QString& error);
    // Compiles the program with cc -std=c99 -Wall -Wextra -Werror and runs it; false
    // with `error` set when either fails. Then State(i) is the state of design i.
    bool Run(QString& error);
    const ChipState& State(int design) const { return m_states.at(design); }

private:
    QString DesignText(int index, const QString& designFolder, QString& error) const;
    bool ReadStates(const QByteArray& output, QString& error);

    QString m_folder;
    QString m_prefix;
    QStringList m_designTexts;
    QVector<ChipState> m_states;
};
