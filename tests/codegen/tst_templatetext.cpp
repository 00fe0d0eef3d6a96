// The template language: block matching, keeping and dropping, call rewriting.
#include "KV58TemplateText.h"

#include <QtTest>

using namespace KV58Template;

class TestTemplateText : public QObject
{
    Q_OBJECT
private slots:
    void keepOrDrop_data();
    void keepOrDrop();
    void missingBlockLeavesTextUnchanged();
    void rewriteCall_data();
    void rewriteCall();
    void rewriteLastCallKeepsEarlierOnes();
    void replacementsAreLiteral();
};

void TestTemplateText::keepOrDrop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("expected");

    // Keeping a block removes both marker lines and collapses the run of empty lines after the end
    // marker to one: three newlines become a single blank line.
    QTest::newRow("kept block is followed by one empty line") << "a\n[#x]\nb\n[/#x]\n\n\nc\n"
                                                              << "x" << true << "a\nb\n\nc\n";
    // Dropping removes the marker lines, the body and every empty line after the end marker, so
    // "a" and "c" become adjacent.
    QTest::newRow("dropped block takes the empty lines after it") << "a\n[#x]\nb\n[/#x]\n\n\nc\n"
                                                                  << "x" << false << "a\nc\n";
    // On the marker's line, text before a start marker survives, but text before an end marker is
    // treated as block content and kept with it.
    QTest::newRow("text before the start marker stays") << "a  [#x]\nb\n[/#x]\nc\n"
                                                        << "x" << false << "a  c\n";
    QTest::newRow("text before the end marker belongs to the block") << "[#x]\nb\n  [/#x]\nc\n"
                                                                     << "x" << true << "b\n  \nc\n";
    QTest::newRow("nested block of another name stays inside the kept text")
        << "[#x]\n[#y]\nb\n[/#y]\n[/#x]\nc\n"
        << "x" << true << "[#y]\nb\n[/#y]\n\nc\n";
    QTest::newRow("inner block dropped inside its outer block") << "[#x]\na\n[#y]\nb\n[/#y]\nd\n[/#x]\n"
                                                                << "y" << false << "[#x]\na\nd\n[/#x]\n";
    // Matching runs from the first start marker to the last end marker of the same name, so inner
    // markers become body text: dropping removes "m" too, and keeping leaves the inner "[/#x]" and
    // "[#x]" in place.
    QTest::newRow("repeated start marker: one match from the first start to the last end")
        << "[#x]\na\n[/#x]\nm\n[#x]\nb\n[/#x]\nc\n"
        << "x" << false << "c\n";
    QTest::newRow("repeated markers kept as one block") << "[#x]\na\n[/#x]\nm\n[#x]\nb\n[/#x]\nc\n"
                                                        << "x" << true << "a\n[/#x]\nm\n[#x]\nb\n\nc\n";
    // Block names are matched literally, so spaces and characters such as < and >= need no
    // escaping, and "hick" never matches the "hick48" block.
    QTest::newRow("names with regular-expression characters")
        << "[#sysclock >= 168]\na\n[/#sysclock >= 168]\n[#sysclock < 168]\nb\n[/#sysclock < 168]\n"
        << "sysclock < 168" << false << "[#sysclock >= 168]\na\n[/#sysclock >= 168]\n";
    QTest::newRow("a name that is the start of another name is a different block")
        << "[#hick]\na\n[/#hick]\n[#hick48]\nb\n[/#hick48]\n"
        << "hick48" << true << "[#hick]\na\n[/#hick]\nb\n\n";
}

void TestTemplateText::keepOrDrop()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(bool, keep);
    QFETCH(QString, expected);
    QVERIFY(KeepOrDropBlock(text, name, keep));
    QCOMPARE(text, expected);
}

void TestTemplateText::missingBlockLeavesTextUnchanged()
{
    // Each text lacks a complete block: one has no end marker, one has no start marker, one has
    // text after the start marker on the same line, and one has no newline after the end marker;
    // each must return false and leave the text unchanged.
    const QStringList texts = {"[#x]\na\n", "a\n[/#x]\n", "[#x] a\n[/#x]\n", "[#x]\na\n[/#x]"};
    for (QString text : texts) {
        const QString before = text;
        QVERIFY2(!KeepOrDropBlock(text, "x", true), qPrintable(before));
        QCOMPARE(text, before);
    }
}

void TestTemplateText::rewriteCall_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("expected");

    // The group is a regular expression for the whole argument list between the parentheses; a
    // call is rewritten only if that list matches it fully.
    const QString oneWord = "(\\s*\\w+)";
    // The rows show the rules: a missing semicolon is added, leading blanks before the argument
    // are dropped, every match is rewritten, and a name followed by more word characters is a
    // different call.
    QTest::newRow("semicolon added when missing")
        << "  flash_psr_set(FLASH_WAIT_CYCLE_4)\n"
        << "flash_psr_set" << oneWord << true << "  flash_psr_set(NEW);\n";
    QTest::newRow("leading blanks in the argument") << "f( A);"
                                                    << "f" << oneWord << true << "f(NEW);";
    QTest::newRow("every match rewritten") << "f(A);\nf(B);\n"
                                           << "f" << oneWord << true << "f(NEW);\nf(NEW);\n";
    QTest::newRow("a longer name is another call") << "f2(A);"
                                                   << "f" << oneWord << false << "f2(A);";
    QTest::newRow("arguments that do not fit the group") << "f(A, B);"
                                                         << "f" << oneWord << false << "f(A, B);";
    // The group's literal ", " means "A,B" without a blank does not match; likewise \d+ rejects a
    // word where a number should be.
    QTest::newRow("two words need a comma and a blank") << "g(A,B);"
                                                        << "g"
                                                        << "(\\w+, \\s*\\w+)" << false << "g(A,B);";
    QTest::newRow("word, two numbers, word") << "h(SRC, 72, 1, FR);"
                                             << "h"
                                             << "(\\w+, \\s*\\d+, \\s*\\d+,\\s*\\w+)" << true << "h(NEW);";
    QTest::newRow("word where a number belongs")
        << "h(SRC, NS, 1, FR);"
        << "h"
        << "(\\w+, \\s*\\d+, \\s*\\d+,\\s*\\w+)" << false << "h(SRC, NS, 1, FR);";
}

void TestTemplateText::rewriteCall()
{
    QFETCH(QString, text);
    QFETCH(QString, function);
    QFETCH(QString, group);
    QFETCH(bool, found);
    QFETCH(QString, expected);
    QCOMPARE(RewriteCall(text, function, group, "NEW"), found);
    QCOMPARE(text, expected);
}

void TestTemplateText::rewriteLastCallKeepsEarlierOnes()
{
    // Only the last of the three a(...) calls changes; earlier ones stay even with other calls
    // between them, and the function returns false when no call exists.
    QString text = "a(X8);\nswitch();\na(X2);\nb();\na(X1);\nend\n";
    QVERIFY(RewriteLastCall(text, "a", "(\\s*\\w+)", "NEW"));
    QCOMPARE(text, QString("a(X8);\nswitch();\na(X2);\nb();\na(NEW);\nend\n"));
    QString none = "b();\n";
    QVERIFY(!RewriteLastCall(none, "a", "(\\s*\\w+)", "NEW"));
}

void TestTemplateText::replacementsAreLiteral()
{
    // Backslash sequences, $ and % in kept text and in replacements are inserted verbatim, never
    // read as back-references or argument placeholders.
    QString text = "[#x]\nprintf(\"\\1 \\n $1 %1\");\n[/#x]\n";
    QVERIFY(KeepOrDropBlock(text, "x", true));
    QCOMPARE(text, QString("printf(\"\\1 \\n $1 %1\");\n\n"));
    QString call = "f(A);";
    QVERIFY(RewriteCall(call, "f", "(\\w+)", "\\1$0"));
    QCOMPARE(call, QString("f(\\1$0);"));
}

QTEST_APPLESS_MAIN(TestTemplateText)
#include "tst_templatetext.moc"
