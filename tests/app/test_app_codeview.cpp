// The code preview: which files it loads for a series, what it keeps when a
// file is missing, the scroll position across reloads, the read-only editors
// with their context menu and folding, the tab highlight; and the about box.
#include "AppStartup.h"
#include "FormCodeView.h"
#include "VersionAbout.h"
#include "kv58resources.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace
{
// Label styles of the clicked tab and of every other tab, compared exactly against each file
// label's style sheet in clickedTabStaysHighlighted.
const char kSelectedLabelStyle[] = "background:rgb(123, 199, 233); color:white; border: 0px;";
const char kLabelStyle[] = "background:rgb(57, 169, 220); color:white; border: 0px;";

// Two top-level blocks; the first folds at line 0, the second at line 3.
const char kFoldableCode[] = "int f(void) {\n    return 1;\n}\nint g(void) {\n    return 2;\n}\n";

// Creates the parent directories first, so a path such as "inc/x_conf.h" works in an empty
// temporary directory; a failed open fails the test and leaves this helper before writing.
void WriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Builds count numbered declarations, one per line; for example Lines("a", 2) gives "int a0 =
// 0;\nint a1 = 0;\n", so a reload with another tag shows at once in the first line.
QByteArray Lines(const QByteArray& tag, int count)
{
    QByteArray text;
    for (int line = 0; line < count; ++line)
        text += "int " + tag + QByteArray::number(line) + " = 0;\n";
    return text;
}

bool Folded(QsciScintilla* editor, int line)
{
    // Scintilla answers nonzero for an expanded fold line, so zero means the block starting at
    // that line is folded.
    return !editor->SendScintilla(QsciScintillaBase::SCI_GETFOLDEXPANDED, line);
}

// Runs the editor's context menu and returns the entries it showed:
// "text" or "text (disabled)", "-" for a separator.
QStringList ContextMenuEntries(MyQsciScintilla* editor)
{
    QStringList entries;
    // The queued lambda runs only once an event loop turns; when the editor shows its menu with a
    // nested loop, it runs while the popup is up, records its actions and closes it, so that
    // sendEvent below can return.
    QTimer::singleShot(0, [&entries] {
        QWidget* popup = QApplication::activePopupWidget();
        if (auto* menu = qobject_cast<QMenu*>(popup)) {
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    entries.append("-");
                else
                    entries.append(action->text() + (action->isEnabled() ? "" : " (disabled)"));
            }
        }
        if (popup)
            popup->close();
    });
    // A mouse-reason context event at (5, 5), with the matching global position, is sent to the
    // viewport, which takes the scroll-area editor's input events.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), editor->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(editor->viewport(), &event);
    // The entries are filled only if the menu ran and was closed by the lambda; otherwise the list
    // comes back empty and the comparison fails.
    return entries;
}
} // namespace

class TestCodeView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loadsTheFourFilesOfTheSeries_data();
    void loadsTheFourFilesOfTheSeries();
    void unreadableFileKeepsItsTab();
    void reloadKeepsScrollPosition();
    void editorsAreReadOnly();
    void contextMenu_data();
    void contextMenu();
    void foldAllAndExpandAll();
    void clickedTabStaysHighlighted();
    void aboutBox_data();
    void aboutBox();

private:
    // The view holds one tab widget; each of its pages is taken to be an editor.
    QTabWidget* Tabs() const { return m_view->findChild<QTabWidget*>(); }
    MyQsciScintilla* Editor(int tab) const { return static_cast<MyQsciScintilla*>(Tabs()->widget(tab)); }
    QLabel* Label(int tab) const
    {
        // A file's name is shown by a label set as the tab's right-side button, not by the tab
        // text, and its style sheet carries the highlight.
        return static_cast<QLabel*>(Tabs()->tabBar()->tabButton(tab, QTabBar::RightSide));
    }
    void WriteSeriesFiles(const QString& prefix, const QByteArray& tag);

    // Both are replaced in init before each test function, so every test gets an empty directory
    // and a new view.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FormCodeView> m_view;
};

void TestCodeView::initTestCase()
{
    kv58InitResources();
}

void TestCodeView::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_view = std::make_unique<FormCodeView>();
    // A fixed size keeps scrolling and layout independent of the platform's default window size.
    m_view->resize(1200, 700);
}

void TestCodeView::WriteSeriesFiles(const QString& prefix, const QByteArray& tag)
{
    // The layout LoadCode reads: main.c under src with no prefix, the series clock source under
    // src, and the conf and clock headers under inc; each text names its file plus the tag, so a
    // test can tell which write a shown text came from.
    WriteFile(m_dir->filePath("src/main.c"), "main " + tag);
    WriteFile(m_dir->filePath("src/" + prefix + "_clock.c"), "clock.c " + tag);
    WriteFile(m_dir->filePath("inc/" + prefix + "_conf.h"), "conf.h " + tag);
    WriteFile(m_dir->filePath("inc/" + prefix + "_clock.h"), "clock.h " + tag);
}

void TestCodeView::loadsTheFourFilesOfTheSeries_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("prefix");
    // Several series share one set of files, for example KV58F782 maps to prefix kv58f78x, and the
    // lower-case row shows that the series name is matched regardless of case.
    QTest::newRow("KV58F712") << "KV58F712"
                              << "kv58f712";
    QTest::newRow("KV58F726") << "KV58F726"
                              << "kv58f726";
    QTest::newRow("KV58F782") << "KV58F782"
                              << "kv58f78x";
    QTest::newRow("kv58f782") << "kv58f782"
                              << "kv58f78x";
    QTest::newRow("KV58F774") << "KV58F774"
                              << "kv58f766_774";
    QTest::newRow("KV58F719") << "KV58F719"
                              << "kv58f712a_719";
    QTest::newRow("KV58F716") << "KV58F716"
                              << "kv58f716_718";
    QTest::newRow("KV58M839") << "KV58M839"
                              << "kv58m835_839";
    QTest::newRow("KV58F763") << "KV58F763"
                              << "kv58f748_763";
    QTest::newRow("KV58A752") << "KV58A752"
                              << "kv58a752";
}

void TestCodeView::loadsTheFourFilesOfTheSeries()
{
    QFETCH(QString, series);
    QFETCH(QString, prefix);
    WriteSeriesFiles(prefix, "one");

    m_view->LoadCode(series, m_dir->path());

    // Tabs hold main.c, clock source, conf header and clock header in that order, and the labels
    // show the file name without its directory.
    const QStringList labels = {"main.c", prefix + "_clock.c", prefix + "_conf.h", prefix + "_clock.h"};
    const QStringList texts = {"main one", "clock.c one", "conf.h one", "clock.h one"};
    for (int tab = 0; tab < 4; ++tab) {
        QCOMPARE(Label(tab)->text(), labels.at(tab));
        QCOMPARE(Editor(tab)->text(), texts.at(tab));
    }
    QCOMPARE(Tabs()->tabPosition(), QTabWidget::West);
}

void TestCodeView::unreadableFileKeepsItsTab()
{
    WriteSeriesFiles("kv58f712", "one");
    m_view->LoadCode("KV58F712", m_dir->path());
    WriteSeriesFiles("kv58f726", "two");
    // The second load finds every file of KV58F726 except its conf header.
    QFile::remove(m_dir->filePath("inc/kv58f726_conf.h"));

    m_view->LoadCode("KV58F726", m_dir->path());

    QCOMPARE(Label(1)->text(), QString("kv58f726_clock.c"));
    QCOMPARE(Editor(1)->text(), QString("clock.c two"));
    // The tab whose file could not be read keeps both the label and the text of the previous load,
    // while the other tabs switch to the new series.
    QCOMPARE(Label(2)->text(), QString("kv58f712_conf.h"));
    QCOMPARE(Editor(2)->text(), QString("conf.h one"));
}

void TestCodeView::reloadKeepsScrollPosition()
{
    // Shown so the editor is laid out and its scroll bar has a range reaching 150.
    m_view->show();
    WriteFile(m_dir->filePath("src/main.c"), Lines("a", 400));
    m_view->LoadCode("KV58F712", m_dir->path());
    Editor(0)->verticalScrollBar()->setValue(150);
    WriteFile(m_dir->filePath("src/main.c"), Lines("b", 400));

    m_view->LoadCode("KV58F712", m_dir->path());

    QVERIFY(Editor(0)->text().startsWith("int b0"));
    // After the reload the text is new but the scroll value stays 150, and it still equals the
    // first visible line, so the bar counts lines.
    QCOMPARE(Editor(0)->verticalScrollBar()->value(), 150);
    QCOMPARE(Editor(0)->firstVisibleLine(), 150);
}

void TestCodeView::editorsAreReadOnly()
{
    m_view->show();
    WriteSeriesFiles("kv58f712", "one");
    m_view->LoadCode("KV58F712", m_dir->path());
    MyQsciScintilla* editor = Editor(1);
    editor->setFocus();

    // Typing and Delete leave the text unchanged, while the Ctrl+C below still copies: the editor
    // is read-only, not disabled.
    QTest::keyClicks(editor, "xyz");
    QTest::keyClick(editor, Qt::Key_Delete);
    QCOMPARE(editor->text(), QString("clock.c one"));

    editor->setSelection(0, 0, 0, 7);
    // Cleared so that text from an earlier copy cannot satisfy the comparison.
    QApplication::clipboard()->clear();
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("clock.c"));
}

void TestCodeView::contextMenu_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("with text") << false << false
                               << QStringList{"Fold All", "Expand All", "-", "Copy", "Select All"};
    // With no code loaded, Select All is disabled, yet Copy stays enabled.
    QTest::newRow("empty") << false << true
                           << QStringList{"Fold All", "Expand All", "-", "Copy", "Select All (disabled)"};
    QTest::newRow("Chinese") << true << false << QStringList{"折叠全部", "展开全部", "-", "拷贝", "全选"};
}

void TestCodeView::contextMenu()
{
    QFETCH(bool, chinese);
    QFETCH(bool, empty);
    QFETCH(QStringList, entries);
    m_view->show();
    // The empty row loads nothing, so editor 0 has no text.
    if (!empty) {
        WriteSeriesFiles("kv58f712", "one");
        m_view->LoadCode("KV58F712", m_dir->path());
    }
    QTranslator catalogue;
    if (chinese) {
        QVERIFY(catalogue.load(CatalogueOf(UI_ZH)));
        QCoreApplication::installTranslator(&catalogue);
        // Installing the catalogue alone does not relabel existing widgets; TranslatorUI makes the
        // view take the translated texts.
        m_view->TranslatorUI();
    }

    const QStringList shown = ContextMenuEntries(Editor(0));
    QCoreApplication::removeTranslator(&catalogue);

    QCOMPARE(shown, entries);
}

void TestCodeView::foldAllAndExpandAll()
{
    m_view->show();
    WriteFile(m_dir->filePath("src/main.c"), kFoldableCode);
    m_view->LoadCode("KV58F712", m_dir->path());
    MyQsciScintilla* editor = Editor(0);
    // Lexes the whole document so fold levels exist before folding; without it the fold headers
    // may not be set yet.
    editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);

    editor->FoldAll();
    QVERIFY(Folded(editor, 0));
    QVERIFY(Folded(editor, 3));

    editor->FoldAll(); // a second Fold All never unfolds
    QVERIFY(Folded(editor, 0));

    editor->ExpandAll();
    QVERIFY(!Folded(editor, 0));
    QVERIFY(!Folded(editor, 3));

    editor->FoldAll(); // folds again after Expand All
    QVERIFY(Folded(editor, 3));

    // New code keeps the Fold All in force: Fold All does nothing until Expand All.
    m_view->LoadCode("KV58F712", m_dir->path());
    editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    editor->FoldAll();
    QVERIFY(!Folded(editor, 0));
}

void TestCodeView::clickedTabStaysHighlighted()
{
    m_view->show();
    WriteSeriesFiles("kv58f712", "one");

    // The click comes before any code is loaded, and the highlight must survive LoadCode.
    m_view->TabWidgetTabBarClicked(2);
    m_view->LoadCode("KV58F712", m_dir->path());

    for (int tab = 0; tab < 4; ++tab)
        QCOMPARE(Label(tab)->styleSheet(), QString(tab == 2 ? kSelectedLabelStyle : kLabelStyle));
    // Index -1, a click beside every tab, leaves the highlight on tab 2.
    m_view->TabWidgetTabBarClicked(-1);
    QCOMPARE(Label(2)->styleSheet(), QString(kSelectedLabelStyle));
}

void TestCodeView::aboutBox_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << false << "About";
    QTest::newRow("Chinese") << true << "关于";
}

void TestCodeView::aboutBox()
{
    QFETCH(bool, chinese);
    QFETCH(QString, title);
    QTranslator catalogue;
    QVERIFY(catalogue.load(CatalogueOf(chinese ? UI_ZH : UI_EN)));
    // The catalogue is installed only while the box is built, so title and texts are fixed in the
    // constructor.
    QCoreApplication::installTranslator(&catalogue);
    QWidget owner;
    VersionAbout about(&owner);
    QCoreApplication::removeTranslator(&catalogue);

    QVERIFY(about.isWindow());
    QCOMPARE(about.windowTitle(), title);
    QStringList texts;
    QPixmap picture;
    // Gathers every label text and keeps the pixmap of the last label that has one.
    for (QLabel* label : about.findChildren<QLabel*>()) {
        texts.append(label->text());
        if (!label->pixmap(Qt::ReturnByValue).isNull())
            picture = label->pixmap(Qt::ReturnByValue);
    }
    QVERIFY(texts.contains("KV58 Clockwright"));
    QVERIFY(texts.contains("V3.0.17"));
    // The picture fits in 150 by 150 and reaches 150 on one side, so it is scaled with its
    // proportions kept.
    QVERIFY(picture.width() <= 150 && picture.height() <= 150);
    QVERIFY(picture.width() == 150 || picture.height() == 150);
}

QTEST_MAIN(TestCodeView)
#include "test_app_codeview.moc"
