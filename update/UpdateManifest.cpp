#include "UpdateManifest.h"

#include <QDomDocument>
#include <QXmlStreamReader>

#include <optional>

namespace UpdateManifest
{
namespace
{
// Splits `text` at its first "."; without one, both halves are the whole text.
QPair<QString, QString> splitAtFirstDot(const QString& text)
{
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return {text, text};
    return {text.left(dot), text.mid(dot + 1)};
}

// A manifest is a few levels deep; text with some markup inside a field is
// still far from this. Deeper documents are refused before a document tree is
// built, whose reading and freeing recurse once per level.
const int kMaxManifestDepth = 64;

// No document type declaration (nothing can be declared, expanded or fetched)
// and no deeper nesting than kMaxManifestDepth; malformed XML is left to the
// document reader to refuse.
bool plainShallowXml(const QByteArray& xmlContent)
{
    QXmlStreamReader reader(xmlContent);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return false;
        case QXmlStreamReader::StartElement:
            if (++depth > kMaxManifestDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

QDomElement firstChildElementTagged(const QDomElement& parent, const QString& tag)
{
    for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement() && node.toElement().tagName() == tag)
            return node.toElement();
    }
    return {};
}

std::optional<QString> fieldOfNamedItem(const QDomElement& item, const QString& name, const QString& field)
{
    bool nameSeen = false;
    for (QDomElement child = item.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.text() == name)
            nameSeen = true;
        if (nameSeen && child.tagName() == field)
            return child.text();
    }
    return std::nullopt;
}
} // namespace

int VersionString2Int(const QString& strVersion)
{
    const auto [first, rest] = splitAtFirstDot(strVersion);
    const auto [second, third] = splitAtFirstDot(rest);
    quint32 number = 0;
    for (const QString& part : {first, second, third}) {
        bool ok = false;
        const int value = part.toInt(&ok, 16);
        if (!ok)
            return 0;
        number = (number << 8) + static_cast<quint32>(value);
    }
    return static_cast<int>(number);
}

QString GetURLDownloadXMLElement(const QByteArray& xmlContent, const QString& strNode1,
                                 const QString& strNode2, const QString& strNode3)
{
    QDomDocument document;
    if (!plainShallowXml(xmlContent) || !document.setContent(xmlContent))
        return {};
    const QDomElement group = firstChildElementTagged(document.documentElement(), strNode1);
    for (QDomElement item = group.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
        if (const auto field = fieldOfNamedItem(item, strNode2, strNode3))
            return *field;
    }
    return {};
}
} // namespace UpdateManifest
