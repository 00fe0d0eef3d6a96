/*
 * Tests the pure helpers behind the update: parsing version strings to integers, reading a field
 * of a named item out of a manifest, and building a safe versioned file name for a downloaded
 * package. Each test feeds data rows into a single call and compares the result, so no network,
 * dialogs or GUI application are needed.
 */
#include "PackageFileName.h"
#include "UpdateManifest.h"

#include <QtTest>

class TestUpdateManifest : public QObject
{
    Q_OBJECT

private slots:
    void versionNumbers_data();
    void versionNumbers();
    void manifestFields_data();
    void manifestFields();
    void safeBaseNames_data();
    void safeBaseNames();
    void versionedNames_data();
    void versionedNames();
};

void TestUpdateManifest::versionNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    // Each part is read as hexadecimal and shifted into its own byte, so 3.0.17 becomes 3<<16 |
    // 0<<8 | 0x17 = 0x030017 = 196631.
    QTest::newRow("running version") << "3.0.17" << 196631;
    QTest::newRow("next patch") << "3.0.18" << 196632;
    QTest::newRow("parts are hexadecimal") << "3.0.20" << 196640;
    QTest::newRow("older patch") << "3.0.9" << 196617;
    QTest::newRow("minor") << "3.1.0" << 196864;
    // 0x100 does not fit the patch byte and carries into the minor byte, giving 0x030100, the same
    // as 3.1.0.
    QTest::newRow("patch runs into minor") << "3.0.100" << 196864;
    QTest::newRow("major") << "4.0.0" << 262144;
    // The lone part is repeated into all three bytes: 0x030303 = 197379.
    QTest::newRow("no dots repeats the part") << "3" << 197379;
    // The second part is repeated into the patch byte: 3,0,0 gives 0x030000.
    QTest::newRow("one dot repeats the rest") << "3.0" << 196608;
    // Four parts, a letter prefix or an empty string all give 0.
    QTest::newRow("four parts") << "3.0.17.1" << 0;
    QTest::newRow("prefix") << "V3.0.18" << 0;
    QTest::newRow("empty") << "" << 0;
    // 0x8000 shifted left by 16 gives 0x80000000, which reads as a negative int.
    QTest::newRow("major into the sign bit wraps, no overflow") << "8000.0.0" << int(0x80000000u);
}

void TestUpdateManifest::versionNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(UpdateManifest::VersionString2Int(text), number);
}

void TestUpdateManifest::manifestFields_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // The same name under another group and another item within the group must both be skipped.
    const QByteArray item =
        "<Root><Other><Item><Name>KV58 Clockwright Linux</Name><Version>9.9.9</Version></Item>"
        "</Other><QuorvaneTool><Item><Name>Other tool</Name><Version>1.0.0</Version></Item>"
        "<Item><Name>KV58 Clockwright Linux</Name><Version>3.0.18</Version><Size>1234</Size>"
        "<URL>https://zh/Setup.run</URL><URLEN>https://en/Setup.run</URLEN></Item>"
        "</QuorvaneTool></Root>";
    QTest::newRow("version of the named item in the group") << item << "Version"
                                                            << "3.0.18";
    QTest::newRow("size") << item << "Size"
                          << "1234";
    QTest::newRow("chinese address") << item << "URL"
                                     << "https://zh/Setup.run";
    QTest::newRow("english address") << item << "URLEN"
                                     << "https://en/Setup.run";
    QTest::newRow("missing field") << item << "Notes"
                                   << "";
    // A field counts only when it follows the name within the item.
    QTest::newRow("field before the name does not count")
        << QByteArray("<R><QuorvaneTool><I><Version>3.0.18</Version><N>KV58 Clockwright Linux</N></I>"
                      "</QuorvaneTool></R>")
        << "Version"
        << "";
    // The search moves on to a later item of the same name when the first has no such field.
    QTest::newRow("second item of that name when the first lacks the field")
        << QByteArray("<R><QuorvaneTool><I><N>KV58 Clockwright Linux</N></I>"
                      "<I><N>KV58 Clockwright Linux</N><Version>3.0.19</Version></I></QuorvaneTool></R>")
        << "Version"
        << "3.0.19";
    // An empty first group ends the search, even though a later group has the item.
    QTest::newRow("only the first group is read")
        << QByteArray(
               "<R><QuorvaneTool/><QuorvaneTool><I><N>KV58 Clockwright Linux</N><Version>3.0.18</Version>"
               "</I></QuorvaneTool></R>")
        << "Version"
        << "";
    // Text of nested elements is concatenated and the leading space kept.
    QTest::newRow("text includes nested elements, untrimmed")
        << QByteArray("<R><QuorvaneTool><I><N>KV58 Clockwright Linux</N><Version> 3.<b>0</b>.18</Version></I>"
                      "</QuorvaneTool></R>")
        << "Version"
        << " 3.0.18";
    QTest::newRow("not well-formed") << QByteArray("<R><QuorvaneTool><I>") << "Version"
                                     << "";
    // A DOCTYPE is refused outright, so the entity is never expanded.
    QTest::newRow("document type refused")
        << QByteArray("<!DOCTYPE R [<!ENTITY v \"3.0.18\">]><R><QuorvaneTool><I><N>KV58 Clockwright Linux</N>"
                      "<Version>&v;</Version></I></QuorvaneTool></R>")
        << "Version"
        << "";
    // Nesting this deep would exhaust the stack of a recursive reader.
    const int depth = 200000;
    // The whole document is refused rather than just the deep field.
    QTest::newRow("nesting far deeper than a manifest's refused")
        << "<R><QuorvaneTool><I><N>KV58 Clockwright Linux</N><Version>" + QByteArray("<b>").repeated(depth) +
               "3.0.18" + QByteArray("</b>").repeated(depth) + "</Version></I></QuorvaneTool></R>"
        << "Version"
        << "";
}

void TestUpdateManifest::manifestFields()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    // Every row looks in the "QuorvaneTool" group for the item named "KV58 Clockwright Linux".
    QCOMPARE(UpdateManifest::GetURLDownloadXMLElement(xml, "QuorvaneTool", "KV58 Clockwright Linux", field),
             expected);
}

void TestUpdateManifest::safeBaseNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Setup.run"
                           << "Setup.run";
    // Only the part after the last slash or backslash is kept.
    QTest::newRow("path") << "../../etc/Setup.run"
                          << "Setup.run";
    QTest::newRow("backslash path") << "..\\..\\Setup.run"
                                    << "Setup.run";
    // A dot, two dots or a trailing slash leave no usable base name, so the result is empty.
    QTest::newRow("dot") << "."
                         << "";
    QTest::newRow("dot dot") << ".."
                             << "";
    QTest::newRow("trailing slash") << "pkg/"
                                    << "";
    // Leading dots are stripped, so a downloaded file can't be hidden.
    QTest::newRow("hidden") << ".bashrc"
                            << "bashrc";
    // Newlines, escapes, DEL and direction overrides are removed, not replaced.
    QTest::newRow("control characters") << "ev\nil\x1b\x7f.run"
                                        << "evil.run";
    QTest::newRow("direction override") << QString("gnp\u202E.run") << "gnp.run";
    QTest::newRow("surrounding spaces") << "  Setup.run \t"
                                        << "Setup.run";
    // After trimming and stripping dots, nothing is left.
    QTest::newRow("dots and spaces only") << " . . "
                                          << "";
    QTest::newRow("non-latin kept") << QString("安装包.run") << QString("安装包.run");
}

void TestUpdateManifest::safeBaseNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(PackageFileName::safeBaseName(name), expected);
}

void TestUpdateManifest::versionedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");
    QTest::newRow("suffix") << "Setup.run"
                            << "3.0.18"
                            << "Setup_V3.0.18.run";
    // The version goes before the last dot only.
    QTest::newRow("last dot") << "a.tar.gz"
                              << "3.0.18"
                              << "a.tar_V3.0.18.gz";
    // With no dot, the version is appended and no dot is added.
    QTest::newRow("no dot, no trailing dot") << "Setup"
                                             << "3.0.18"
                                             << "Setup_V3.0.18";
    QTest::newRow("one part") << "Setup.run"
                              << "3"
                              << "Setup_V3.run";
    // Hexadecimal digits count as valid version parts.
    QTest::newRow("hexadecimal parts") << "Setup.run"
                                       << "3.0.1a"
                                       << "Setup_V3.0.1a.run";
    // An empty, path-like, whitespace-bearing or four-part version leaves the name unchanged.
    QTest::newRow("empty version") << "Setup.run"
                                   << ""
                                   << "Setup.run";
    QTest::newRow("path in version") << "Setup.run"
                                     << "1/../../x"
                                     << "Setup.run";
    QTest::newRow("white space in version") << "Setup.run"
                                            << "3.0.18\n"
                                            << "Setup.run";
    QTest::newRow("four parts") << "Setup.run"
                                << "3.0.18.1"
                                << "Setup.run";
}

void TestUpdateManifest::versionedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(QString, expected);
    QCOMPARE(PackageFileName::withVersion(name, version), expected);
}

QTEST_GUILESS_MAIN(TestUpdateManifest)
#include "test_updatemanifest.moc"
