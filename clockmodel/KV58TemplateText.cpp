/*
 * Edits generator templates with regular expressions. BlockPattern finds named blocks, which are
 * then kept, dropped or replaced, and CallPattern finds library calls, which are rewritten with
 * new arguments. Every pattern is compiled through Pattern's cache, and every substitution goes
 * through ReplaceAll, which leaves the text untouched when nothing matches.
 */
#include "KV58TemplateText.h"

#include <QHash>

namespace KV58Template
{
QRegularExpression Pattern(const QString& pattern, QRegularExpression::PatternOptions options)
{
    // Keyed by pattern text and options together, so the same text with other options is compiled
    // and cached separately.
    static QHash<QPair<QString, int>, QRegularExpression> cache;
    const QPair<QString, int> key(pattern, static_cast<int>(options));
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, QRegularExpression(pattern, options));
    return *it;
}

QRegularExpression BlockPattern(const QString& name)
{
    const QString escaped = QRegularExpression::escape(name);
    // The name is escaped, so it matches literally; for "A" the pattern is
    // "\[#A\]\n(.+)\[/#A\]\n+".
    return Pattern(QStringLiteral("\\[#%1\\]\\n(.+)\\[/#%1\\]\\n+").arg(escaped),
                   QRegularExpression::DotMatchesEverythingOption);
}

bool FindBlock(const QString& text, const QString& name, QString* content)
{
    const QRegularExpressionMatch match = BlockPattern(name).match(text);
    if (!match.hasMatch())
        return false;
    if (content)
        *content = match.captured(1);
    return true;
}

bool ReplaceBlock(QString& text, const QString& name, const QString& replacement)
{
    return ReplaceAll(text, BlockPattern(name), replacement) > 0;
}

bool KeepOrDropBlock(QString& text, const QString& name, bool keep)
{
    QString content;
    if (!FindBlock(text, name, &content))
        return false;
    // For "[#A]\nx\n[/#A]\n\n" the content is "x\n". Keeping gives "x\n\n", one empty line after.
    // Dropping removes the markers and every line feed that follows.
    return ReplaceBlock(text, name, keep ? content + QLatin1Char('\n') : QString());
}

QRegularExpression CallPattern(const QString& function, const QString& argumentGroup)
{
    // Only the function name is escaped; `argumentGroup` stays a live expression. For "f" and
    // "(\\d+)", both "f(3);" and "f(3)" match.
    return Pattern(QRegularExpression::escape(function) + QStringLiteral("\\(") + argumentGroup +
                   QStringLiteral("\\);?"));
}

int ReplaceAll(QString& text, const QRegularExpression& pattern, const QString& replacement)
{
    QString result;
    int copiedUpTo = 0;
    int count = 0;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // The result is assembled from the unmatched stretches between matches and the
        // replacement, which is added as plain text.
        result += text.midRef(copiedUpTo, match.capturedStart() - copiedUpTo);
        result += replacement;
        copiedUpTo = match.capturedEnd();
        ++count;
    }
    // With no match, `text` is left as it was and 0 is returned.
    if (count > 0) {
        result += text.midRef(copiedUpTo);
        text = result;
    }
    return count;
}

bool RewriteCall(QString& text, const QString& function, const QString& argumentGroup,
                 const QString& arguments)
{
    // A semicolon is always appended, so a matched call that had none gains one.
    const QString call = function + QLatin1Char('(') + arguments + QStringLiteral(");");
    return ReplaceAll(text, CallPattern(function, argumentGroup), call) > 0;
}

bool RewriteLastCall(QString& text, const QString& function, const QString& argumentGroup,
                     const QString& arguments)
{
    const QRegularExpression pattern = CallPattern(function, argumentGroup);
    int lastStart = -1;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext())
        lastStart = it.next().capturedStart();
    if (lastStart < 0)
        return false;
    // Only the tail from the last match is rewritten, so everything before that call stays byte
    // for byte.
    QString tail = text.mid(lastStart);
    RewriteCall(tail, function, argumentGroup, arguments);
    text = text.left(lastStart) + tail;
    return true;
}

bool Contains(const QString& text, const QRegularExpression& pattern)
{
    return pattern.match(text).hasMatch();
}
} // namespace KV58Template
