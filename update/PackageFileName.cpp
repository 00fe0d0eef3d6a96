/*
 * Reduces a file name taken from a download address to a bare name that can be joined to a chosen
 * folder, and builds a plain version text in before its suffix.
 */
#include "PackageFileName.h"

#include <QRegularExpression>

namespace PackageFileName
{
namespace
{
bool isUnsafeCharacter(uint codePoint)
{
    const QChar::Category category = QChar::category(codePoint);
    return category == QChar::Other_Control || category == QChar::Other_Format ||
           category == QChar::Other_Surrogate || category == QChar::Other_NotAssigned ||
           category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

QString lastSegment(const QString& name)
{
    // lastIndexOf gives -1 when a separator is absent, so mid(0) keeps the whole name; both
    // separators count on every platform.
    const int separator = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return name.mid(separator + 1);
}
} // namespace

QString safeBaseName(const QString& name)
{
    QString cleaned;
    // Works on whole code points, so a character outside the basic plane is judged once rather
    // than as two surrogates.
    for (const uint codePoint : lastSegment(name).toUcs4()) {
        if (!isUnsafeCharacter(codePoint))
            cleaned.append(QString::fromUcs4(&codePoint, 1));
    }
    // Leading dots are skipped as well as spaces, so ".." becomes empty and ".hidden" becomes
    // "hidden".
    int firstKept = 0;
    while (firstKept < cleaned.size() &&
           (cleaned.at(firstKept) == QLatin1Char('.') || cleaned.at(firstKept).isSpace()))
        ++firstKept;
    return cleaned.mid(firstKept).trimmed();
}

bool isPlainVersion(const QString& version)
{
    static const QRegularExpression plain(QStringLiteral("\\A[0-9A-Fa-f]{1,8}(\\.[0-9A-Fa-f]{1,8}){0,2}\\z"));
    return plain.match(version).hasMatch();
}

QString withVersion(const QString& fileName, const QString& version)
{
    if (!isPlainVersion(version))
        return fileName;
    // The last dot is used, so pkg.tar.gz with 1.2 gives pkg.tar_V1.2.gz.
    const int lastDot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString versionPart = QStringLiteral("_V") + version;
    if (lastDot < 0)
        return fileName + versionPart;
    return fileName.left(lastDot) + versionPart + fileName.mid(lastDot);
}
} // namespace PackageFileName
