#pragma once

#include <QRegularExpression>
#include <QString>

// The template language of the code generator. A block is the text between a
// start marker line "[#name]" and an end marker "[/#name]"; a block match runs
// from the first start marker of that name to the last end marker of that name
// and takes the line feeds after the end marker with it. Library calls are
// found by their name and the form of their argument list and rewritten with
// new arguments. Every replacement inserts its text literally.
namespace KV58Template
{
// The compiled expression of `pattern`, built once and kept for the run
// (the generator runs on the GUI thread only).
QRegularExpression Pattern(const QString& pattern,
                           QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption);

// The pattern of block `name`: start marker, line feed, content, end marker, line feeds.
QRegularExpression BlockPattern(const QString& name);

// The content of block `name` (the lines between its markers) into `content`;
// false when the text holds no such block.
bool FindBlock(const QString& text, const QString& name, QString* content = nullptr);

// Replaces every match of block `name` by `replacement`; false when there is none.
bool ReplaceBlock(QString& text, const QString& name, const QString& replacement);

// Keeps block `name` (its content followed by one line feed, so one empty line
// follows it) or drops it with the empty lines after it; false when it is missing.
bool KeepOrDropBlock(QString& text, const QString& name, bool keep);

// The pattern of a call: the function name, "(", the argument group, ")" and an
// optional semicolon. `argumentGroup` is a regular expression such as "(\\w+)".
QRegularExpression CallPattern(const QString& function, const QString& argumentGroup);

// Replaces every match of `pattern` by `replacement`; returns the number of matches.
int ReplaceAll(QString& text, const QRegularExpression& pattern, const QString& replacement);

// Rewrites every call of `function` whose arguments fit `argumentGroup` into
// "function(arguments);"; false when there is none.
bool RewriteCall(QString& text, const QString& function, const QString& argumentGroup,
                 const QString& arguments);

// The same for the last such call of the text only; the earlier ones stay.
bool RewriteLastCall(QString& text, const QString& function, const QString& argumentGroup,
                     const QString& arguments);

bool Contains(const QString& text, const QRegularExpression& pattern);
} // namespace KV58Template
