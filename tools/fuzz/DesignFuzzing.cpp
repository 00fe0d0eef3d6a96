#include "DesignFuzzing.h"

#include "ClockTreePages.h"

#include "KV58DesignFile.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>

namespace DesignFuzzing
{
namespace
{
// What the reader before the design file was parsed once made of a document:
// whether it read it, and the text of the first root child of each name.
struct EarlierDesign {
    bool readable = false;
    QVector<QPair<QString, QString>> elements;
};

// That reader: a stream reader's check for well-formed XML without a document
// type declaration, then a DOM parse. The DOM recurses on nesting, so this is
// safe on shallow documents only.
EarlierDesign ReadAsEarlier(const QByteArray& bytes)
{
    EarlierDesign design;
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::DTD)
            return design;
    }
    QDomDocument document;
    if (reader.hasError() || !document.setContent(bytes, false))
        return design;
    design.readable = true;
    QSet<QString> seen;
    for (QDomNode node = document.documentElement().firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement() && !seen.contains(node.nodeName())) {
            seen.insert(node.nodeName());
            design.elements.append({node.nodeName(), node.toElement().text()});
        }
    }
    return design;
}

// True when `bytes` hold more than a design file can: more bytes, deeper
// nesting or more elements.
bool BeyondLimits(const QByteArray& bytes)
{
    if (bytes.size() > KV58DesignFile::MaxFileSize)
        return true;
    QXmlStreamReader reader(bytes);
    int depth = 0;
    int elements = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement &&
            (++depth > KV58DesignFile::MaxDepth || ++elements > KV58DesignFile::MaxElements))
            return true;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return false;
}

// The character references of `bytes` as written, with any white space in
// them ("&#13" U+00A0 ";").
QStringList CharacterReferences(const QByteArray& bytes)
{
    static const QRegularExpression reference("&#x?[0-9A-Fa-f\\s]*;",
                                              QRegularExpression::UseUnicodePropertiesOption);
    QStringList references;
    QRegularExpressionMatchIterator matches =
        reference.globalMatch(QString::fromUtf8(bytes.constData(), bytes.size()));
    while (matches.hasNext())
        references.append(matches.next().captured());
    return references;
}

// The stream reader takes a character reference with white space beyond
// ASCII in it, which the earlier reader refused: such a document may be read
// now.
bool HasLaxCharacterReference(const QStringList& references)
{
    return std::any_of(references.begin(), references.end(), [](const QString& reference) {
        return std::any_of(reference.begin(), reference.end(), [](QChar c) { return c.unicode() >= 0x80; });
    });
}

// The earlier reader cut a character reference beyond U+FFFF to 16 bits.
bool HasReferenceBeyond16Bits(const QStringList& references)
{
    return std::any_of(references.begin(), references.end(), [](const QString& reference) {
        const bool hexadecimal = reference.startsWith("&#x");
        const QString digits = reference.mid(hexadecimal ? 3 : 2).chopped(1);
        bool ok = false;
        return digits.toUInt(&ok, hexadecimal ? 16 : 10) > 0xFFFF && ok;
    });
}

// A processing instruction whose target begins with "xml" where the XML
// declaration would be: the earlier reader took an encoding named in it for
// the document's, the stream reader rightly does not.
bool BeginsWithXmlLikeInstruction(const QByteArray& bytes)
{
    const QByteArray byteOrderMark = "\xEF\xBB\xBF";
    const QByteArray start = bytes.startsWith(byteOrderMark) ? bytes.mid(byteOrderMark.size()) : bytes;
    const QByteArray declaration = "<?xml";
    if (!start.startsWith(declaration) || start.size() == declaration.size())
        return false;
    const char next = start.at(declaration.size());
    return !QChar::isSpace(uchar(next)) && next != '?';
}

// Line breaks left out: a carriage return read as a line feed may make one
// of CR LF, or stay one of its own where CR and LF fall into two runs of
// character data.
QString WithoutLineBreaks(QString text)
{
    return text.remove('\r').remove('\n');
}

// Equal texts; a document with literal carriage returns may differ in them.
bool SameText(const QString& text, const QString& earlier, bool literalCarriageReturns)
{
    return text == earlier ||
           (literalCarriageReturns && WithoutLineBreaks(text) == WithoutLineBreaks(earlier));
}

QString Shown(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding(" <>/=\"'.:"));
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A handle on a page that another handle owns. Before a design is opened the
// page is set back to the series defaults, as a new page would hold them.
class BorrowedPageHandle : public KV58PageHandle
{
public:
    explicit BorrowedPageHandle(KV58PageHandle& owner) : m_owner(owner) {}

    KV58MCUPLL* Page() const override { return m_owner.Page(); }
    void InitAllControl() override { m_owner.InitAllControl(); }
    void SaveToFile(const QString& MCUName) override { m_owner.SaveToFile(MCUName); }
    void OpenFromFile(const KV58DesignFile& design) override
    {
        m_owner.InitAllControl();
        m_owner.OpenFromFile(design);
    }
    bool GenerateCode() override { return m_owner.GenerateCode(); }

private:
    KV58PageHandle& m_owner;
};
} // namespace

QString CheckReader(const QByteArray& bytes)
{
    const KV58DesignFile design = KV58DesignFile::Parse(bytes);
    if (BeyondLimits(bytes))
        return design.IsReadable() ? "a document beyond the limits was read" : QString();

    // Documents the earlier reader read wrongly are no reference.
    const QStringList references = CharacterReferences(bytes);
    if (BeginsWithXmlLikeInstruction(bytes) || HasReferenceBeyond16Bits(references))
        return QString();
    const EarlierDesign earlier = ReadAsEarlier(bytes);
    if (design.IsReadable() && !earlier.readable && HasLaxCharacterReference(references))
        return QString();
    if (design.IsReadable() != earlier.readable)
        return QString("read as readable %1, earlier %2").arg(design.IsReadable()).arg(earlier.readable);
    const bool literalCarriageReturns = bytes.contains('\r');
    for (const auto& element : earlier.elements) {
        const QString text = design.Element(element.first);
        if (!SameText(text, element.second, literalCarriageReturns))
            return QString("element %1 reads \"%2\", earlier \"%3\"")
                .arg(Shown(element.first), Shown(text), Shown(element.second));
    }
    return QString();
}

AnsweringDialogs::AnsweringDialogs(const QString& savePath) : m_savePath(savePath)
{
    Dialogs::setInstance(this);
}

AnsweringDialogs::~AnsweringDialogs()
{
    Dialogs::setInstance(nullptr);
}

QMessageBox::StandardButton AnsweringDialogs::message(const MessageBoxRequest& request)
{
    const bool hasYes = std::any_of(request.buttons.begin(), request.buttons.end(),
                                    [](const auto& button) { return button.first == QMessageBox::Yes; });
    if (hasYes)
        return QMessageBox::Yes;
    return request.buttons.isEmpty() ? QMessageBox::NoButton : request.buttons.first().first;
}

QString AnsweringDialogs::askSaveFileName(QWidget*, const QString&, const QString&, const QString&,
                                          const QString&)
{
    return m_savePath;
}

QString AnsweringDialogs::openFileName(QWidget*, const QString&, const QString&, const QString&)
{
    return QString();
}

QString AnsweringDialogs::existingDirectory(QWidget*, const QString&, const QString&)
{
    return QString();
}

bool AnsweringDialogs::openUrl(const QUrl&)
{
    return false;
}

std::unique_ptr<KV58PageHandle> ReusingWorkspace::CreatePage(KV58MCUSERIALS MCUSerial)
{
    std::unique_ptr<KV58PageHandle>& page = m_pages[MCUSerial];
    if (!page)
        page = KV58PLLConfig::CreatePage(MCUSerial);
    return page ? std::make_unique<BorrowedPageHandle>(*page) : nullptr;
}

WorkspaceOpener::WorkspaceOpener() : m_dialogs(SavedPath())
{
    RegisterClockTreePages();
}

QString WorkspaceOpener::CheckOpen(const QByteArray& bytes, QString* takenAs)
{
    const QString path = m_dir.filePath("design.QCFG");
    if (!WriteFile(path, bytes))
        return "the design file could not be written";
    const QString series = Open(path);
    if (takenAs)
        *takenAs = series;
    const QByteArray first = series.isEmpty() ? QByteArray() : Save();
    QString failure;
    if (!first.isEmpty()) {
        const QString saved = m_dir.filePath("first.QCFG");
        WriteFile(saved, first);
        if (Open(saved) != series)
            failure = "the saved design opens as another series";
        else if (Save() != first)
            failure = "the reopened design saves differently:\n" + first;
    }
    // The pages are never shown, but what they post must not pile up.
    QCoreApplication::sendPostedEvents();
    return failure;
}

QString WorkspaceOpener::Open(const QString& path)
{
    QString series;
    m_workspace.OpenFromFile(path, series);
    return series;
}

QByteArray WorkspaceOpener::Save()
{
    QFile::remove(SavedPath());
    m_workspace.SaveToFile();
    return ReadFile(SavedPath());
}
} // namespace DesignFuzzing
