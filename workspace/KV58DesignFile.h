#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QString>

// A design file read and parsed once, then asked for the text of its elements.
//
// Design files come from anywhere, so the reader trusts none: it reads only a
// regular file of at most 1 MiB (a FIFO, a device, a folder or a socket is
// refused before it is opened, so that nothing can block), and it refuses a
// document that is not well-formed XML (its names held to the rules design
// files have always been read with), that has a document type declaration
// (nothing is ever expanded or fetched), or that nests elements deeper or
// holds more of them than a design file can. A refused file reads as a design
// without elements that tells why it was refused.
//
// The parser streams through the document once, counting its depth and its
// elements, and keeps the text of the first direct child element of the root
// of each name: the text of all character data inside it, where a run of
// character data between two pieces of markup that is nothing but white space
// (a no-break space included) counts for nothing, while CDATA always counts.
// Line ends are read as XML has them: CR LF and a lone CR become LF.
class KV58DesignFile
{
    Q_DECLARE_TR_FUNCTIONS(KV58DesignFile)

public:
    // Files larger than this are refused.
    static constexpr qint64 MaxFileSize = 1024 * 1024;
    // The deepest element nesting read: the root is level 1, its text elements
    // level 2; anything deeper than this is refused.
    static constexpr int MaxDepth = 16;
    // The most elements read, the root included: a design file holds a few
    // dozen. Stopping there bounds the time a file of any shape takes to read.
    static constexpr int MaxElements = 4096;

    // The design in the file `filePath`; an empty design when it is refused.
    static KV58DesignFile Read(const QString& filePath);
    // The design in `content`, the bytes of a design file.
    static KV58DesignFile Parse(const QByteArray& content);

    // False when the file was refused or is not XML.
    bool IsReadable() const { return m_readable; }
    // Why the file was refused, in the language in force when it was read: the
    // size limit, not a regular file, the system's error, or the parser's with
    // its line and column. Empty when it was read.
    QString Refusal() const { return m_refusal; }
    // True when the root has a direct child element named `name`.
    bool HasElement(const QString& name) const { return m_elements.contains(name); }
    // The text of the first direct child element of the root named `name`
    // (case-sensitive); empty when there is none.
    QString Element(const QString& name) const { return m_elements.value(name); }

private:
    static KV58DesignFile Refused(const QString& refusal);

    bool m_readable = false;
    QString m_refusal;
    QHash<QString, QString> m_elements;
};
