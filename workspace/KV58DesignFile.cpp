#include "KV58DesignFile.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
QString TooLargeRefusal()
{
    return KV58DesignFile::tr("The file is larger than 1 MiB.");
}

// Why a file of this type and size is not read; empty when it is read.
QString TypeOrSizeRefusal(const struct stat& info)
{
    if (!S_ISREG(info.st_mode))
        return KV58DesignFile::tr("The file is not a regular file.");
    if (info.st_size > KV58DesignFile::MaxFileSize)
        return TooLargeRefusal();
    return QString();
}

// The bytes of `filePath` when it is a regular file of at most the size
// limit; otherwise why not. The type is looked at before the file is opened,
// for opening a FIFO waits for a writer; the open itself cannot wait either,
// and the opened file is looked at again, for the name may have been given to
// another file since.
QString ReadRegularFile(const QString& filePath, QByteArray& content)
{
    const QByteArray name = QFile::encodeName(filePath);
    struct stat info = {};
    if (name.isEmpty())
        return qt_error_string(ENOENT);
    if (::stat(name.constData(), &info) != 0)
        return qt_error_string(errno);
    QString refusal = TypeOrSizeRefusal(info);
    if (!refusal.isEmpty())
        return refusal;
    const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return qt_error_string(errno);
    QFile file;
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return file.errorString();
    }
    if (::fstat(handle, &info) != 0)
        return qt_error_string(errno);
    refusal = TypeOrSizeRefusal(info);
    if (!refusal.isEmpty())
        return refusal;
    // One byte more than allowed tells a file that grew since.
    content = file.read(KV58DesignFile::MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    if (content.size() > KV58DesignFile::MaxFileSize)
        return TooLargeRefusal();
    return QString();
}

bool IsBlank(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// Names of elements, attributes, namespace prefixes and processing
// instructions as design files have always been held to, which the stream
// reader does not check itself: a letter, '_' or ':' first, then also digits,
// marks, '.' and '-'; outside ASCII by the Unicode category of each UTF-16
// unit.
bool IsNameStart(QChar c)
{
    if (c.unicode() < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
    const QChar::Category category = c.category();
    return (category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other) ||
           category == QChar::Number_Letter;
}

bool IsNameChar(QChar c)
{
    if (IsNameStart(c))
        return true;
    if (c.unicode() < 0x80)
        return (c >= '0' && c <= '9') || c == '.' || c == '-';
    const QChar::Category category = c.category();
    return (category >= QChar::Number_DecimalDigit && category <= QChar::Number_Other) ||
           (category >= QChar::Mark_NonSpacing && category <= QChar::Mark_Enclosing);
}

bool IsName(const QStringRef& name)
{
    return !name.isEmpty() && IsNameStart(name.at(0)) &&
           std::all_of(name.begin() + 1, name.end(), IsNameChar);
}

// One pass of a stream reader over a design document that keeps the text of
// the first root child of each name. Character data comes in runs between
// pieces of markup; a run that is nothing but white space is dropped, a CDATA
// section always counts.
class DesignParser
{
public:
    explicit DesignParser(const QByteArray& content) : m_reader(content) {}

    // Why the document is refused, or empty when it is read.
    QString Run(QHash<QString, QString>& elements)
    {
        while (!m_reader.atEnd()) {
            switch (m_reader.readNext()) {
            case QXmlStreamReader::DTD:
                return AtPosition(KV58DesignFile::tr("a document type declaration is not read"));
            case QXmlStreamReader::StartElement:
                if (++m_depth > KV58DesignFile::MaxDepth)
                    return AtPosition(KV58DesignFile::tr("elements nested deeper than %1 levels")
                                          .arg(KV58DesignFile::MaxDepth));
                if (++m_elementCount > KV58DesignFile::MaxElements)
                    return AtPosition(
                        KV58DesignFile::tr("more than %1 elements").arg(KV58DesignFile::MaxElements));
                if (!HasValidNames())
                    return AtPosition(KV58DesignFile::tr("invalid name"));
                StartElement(elements);
                break;
            case QXmlStreamReader::EndElement:
                EndElement(elements);
                --m_depth;
                break;
            case QXmlStreamReader::Characters:
                Characters();
                break;
            case QXmlStreamReader::ProcessingInstruction:
                if (!IsName(m_reader.processingInstructionTarget()))
                    return AtPosition(KV58DesignFile::tr("invalid name"));
                EndRun();
                break;
            default:
                EndRun();
                break;
            }
        }
        return m_reader.hasError() ? AtPosition(m_reader.errorString()) : QString();
    }

private:
    static constexpr int kRootChildDepth = 2;

    QString AtPosition(const QString& reason) const
    {
        return KV58DesignFile::tr("Line %1, column %2: %3")
            .arg(m_reader.lineNumber())
            .arg(m_reader.columnNumber())
            .arg(reason);
    }

    // The names of the element that starts, of its attributes and of the
    // namespace prefixes it declares.
    bool HasValidNames() const
    {
        if (!IsName(m_reader.qualifiedName()))
            return false;
        for (const QXmlStreamAttribute& attribute : m_reader.attributes()) {
            if (!IsName(attribute.qualifiedName()))
                return false;
        }
        // A declaration's attribute name is "xmlns:" and the prefix.
        for (const QXmlStreamNamespaceDeclaration& declaration : m_reader.namespaceDeclarations()) {
            const QStringRef prefix = declaration.prefix();
            if (!std::all_of(prefix.begin(), prefix.end(), IsNameChar))
                return false;
        }
        return true;
    }

    void StartElement(const QHash<QString, QString>& elements)
    {
        EndRun();
        if (m_depth != kRootChildDepth)
            return;
        m_name = m_reader.qualifiedName().toString();
        m_collecting = !elements.contains(m_name);
        m_text.clear();
    }

    void EndElement(QHash<QString, QString>& elements)
    {
        EndRun();
        if (m_depth == kRootChildDepth && m_collecting) {
            elements.insert(m_name, m_text);
            m_collecting = false;
        }
    }

    void Characters()
    {
        if (!m_collecting)
            return;
        if (m_reader.isCDATA()) {
            EndRun();
            m_text += m_reader.text();
        } else {
            m_run += m_reader.text();
        }
    }

    void EndRun()
    {
        if (!IsBlank(m_run))
            m_text += m_run;
        m_run.clear();
    }

    QXmlStreamReader m_reader;
    int m_depth = 0;
    int m_elementCount = 0;
    // Inside the first root child of its name, whose text is being gathered.
    bool m_collecting = false;
    QString m_name;
    QString m_text;
    QString m_run;
};
} // namespace

KV58DesignFile KV58DesignFile::Read(const QString& filePath)
{
    QByteArray content;
    const QString refusal = ReadRegularFile(filePath, content);
    return refusal.isEmpty() ? Parse(content) : Refused(refusal);
}

KV58DesignFile KV58DesignFile::Parse(const QByteArray& content)
{
    if (content.size() > MaxFileSize)
        return Refused(TooLargeRefusal());
    QHash<QString, QString> elements;
    const QString refusal = DesignParser(content).Run(elements);
    if (!refusal.isEmpty())
        return Refused(refusal);
    KV58DesignFile design;
    design.m_readable = true;
    design.m_elements = elements;
    return design;
}

KV58DesignFile KV58DesignFile::Refused(const QString& refusal)
{
    KV58DesignFile design;
    design.m_refusal = refusal;
    return design;
}
