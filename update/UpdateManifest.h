#pragma once

#include <QByteArray>
#include <QString>

// Reading the maker's update manifest and comparing version texts.
namespace UpdateManifest
{
// The version number of a text major.minor.patch, each part hexadecimal:
// (major << 16) + (minor << 8) + patch; 0 when a part cannot be read.
// 3.0.17 gives 196631 (0x30017).
int VersionString2Int(const QString& strVersion);

// The text of the first element tagged `strNode3` that follows, within the
// same item, an element whose text is `strNode2`, searching the items of the
// first group `strNode1` under the root of `xmlContent`. Empty when there is
// none or when the content is not well-formed XML or declares a document type.
QString GetURLDownloadXMLElement(const QByteArray& xmlContent, const QString& strNode1,
                                 const QString& strNode2, const QString& strNode3);
} // namespace UpdateManifest
