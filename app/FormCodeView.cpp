/*
 * Shows the four generated source files of a design as read-only, syntax-coloured editors, one per
 * tab on the left of a tab widget. Editors(), the file list built in LoadCode and m_tabLable_List
 * share one order, so index k in each names the same tab. LoadCode fills the editors from a folder
 * and then restyles the labels, and each tab click restyles them again, so the highlighted label
 * follows m_TabWidgetIndex. Each editor carries its own context menu, retranslated through
 * TranslatorUI.
 */
#include "FormCodeView.h"

#include "KV58Series.h"
#include "KV58SeriesTraits.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>

#include <Qsci/qscilexercpp.h>

namespace
{
const char kCodeFont[] = "Consolas";
const char kScrollBarRules[] =
    "QScrollBar::handle{background:rgb(36, 183, 181); border:2px solid transparent; border-radius:5px;}"
    "QScrollBar::handle:hover{background:rgb(36, 183, 181);}QScrollBar::sub-line{background:transparent;}"
    "QScrollBar::add-line{background:transparent;}";
// These two label styles use the same colours as the tab and selected-tab rules set in the
// constructor, so a label blends with the tab that carries it.
const char kSelectedLabelStyle[] = "background:rgb(123, 199, 233); color:white; border: 0px;";
const char kLabelStyle[] = "background:rgb(57, 169, 220); color:white; border: 0px;";
const int kKeywordStyle = 5; // the keyword style of the C-family lexer

QFont CodeFont(int pointSize, int weight)
{
    QFont font(kCodeFont, pointSize, weight);
    font.setStyleHint(QFont::Monospace);
    return font;
}

void StyleScrollBars(QsciScintilla* editor)
{
    editor->horizontalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar{background:rgb(217, 233, 246); height:12px;}") + kScrollBarRules);
    editor->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar{background:rgb(217, 233, 246); width: 12px;}") + kScrollBarRules);
}

QSpacerItem* Spacer(QSizePolicy::Policy vertical)
{
    return new QSpacerItem(20, 20, QSizePolicy::Expanding, vertical);
}
} // namespace

MyQsciScintilla::MyQsciScintilla(QWidget* parent)
    : QsciScintilla(parent), m_contextMenu(new QMenu(this)), m_copyAction(new QAction(this)),
      m_selectAllAction(new QAction(this)), m_foldAllAction(new QAction(this)),
      m_clearFoldsAction(new QAction(this))
{
    m_copyAction->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_C));
    m_selectAllAction->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_A));
    connect(m_copyAction, &QAction::triggered, this, &QsciScintilla::copy);
    connect(m_selectAllAction, &QAction::triggered, this, [this] { selectAll(); });
    connect(m_foldAllAction, &QAction::triggered, this, &MyQsciScintilla::FoldAll);
    connect(m_clearFoldsAction, &QAction::triggered, this, &MyQsciScintilla::ExpandAll);

    m_contextMenu->addAction(m_foldAllAction);
    m_contextMenu->addAction(m_clearFoldsAction);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_copyAction);
    m_contextMenu->addAction(m_selectAllAction);
    TranslatorUI();
}

void MyQsciScintilla::TranslatorUI()
{
    m_copyAction->setText(tr("Copy"));
    m_selectAllAction->setText(tr("Select All"));
    m_foldAllAction->setText(tr("Fold All"));
    m_clearFoldsAction->setText(tr("Expand All"));
}

// QScintilla's foldAll toggles: with any line folded it unfolds them all. The flag stops a second
// Fold All from undoing the first.
void MyQsciScintilla::FoldAll()
{
    if (m_FoldAllFlag)
        return;
    foldAll(false);
    m_FoldAllFlag = true;
}

void MyQsciScintilla::ExpandAll()
{
    clearFolds();
    m_FoldAllFlag = false;
}

// Select All is greyed out while the editor holds no text, as before the first LoadCode.
void MyQsciScintilla::contextMenuEvent(QContextMenuEvent* event)
{
    m_selectAllAction->setEnabled(!text().isEmpty());
    m_contextMenu->exec(event->globalPos());
}

FormCodeView::FormCodeView(QWidget* parent)
    : QWidget(parent), m_CodeViewGridLayout(new QGridLayout(this)), m_CodeViewTabWidget(new QTabWidget),
      m_main_c_CodeEditor(new MyQsciScintilla(this)), m_clock_c_CodeEditor(new MyQsciScintilla(this)),
      m_conf_h_CodeEditor(new MyQsciScintilla(this)), m_clock_h_CodeEditor(new MyQsciScintilla(this))
{
    m_CodeViewTabWidget->setFont(CodeFont(10, 0));
    connect(m_CodeViewTabWidget, &QTabWidget::tabBarClicked, this, &FormCodeView::TabWidgetTabBarClicked);

    m_CodeViewGridLayout->setContentsMargins(0, 0, 0, 0);
    // A 3 x 3 grid with fixed rows above and below, and in the middle the tab widget between two
    // expanding spacers. The column stretches 1:8:1 give the tabs about 80% of the width, e.g. 800
    // of 1000 pixels.
    m_CodeViewGridLayout->addItem(Spacer(QSizePolicy::Fixed), 0, 0, 1, 3);
    m_CodeViewGridLayout->addItem(Spacer(QSizePolicy::Expanding), 1, 0);
    m_CodeViewGridLayout->addWidget(m_CodeViewTabWidget, 1, 1);
    m_CodeViewGridLayout->addItem(Spacer(QSizePolicy::Expanding), 1, 2);
    m_CodeViewGridLayout->addItem(Spacer(QSizePolicy::Fixed), 2, 0, 1, 3);
    m_CodeViewGridLayout->setColumnStretch(0, 1);
    m_CodeViewGridLayout->setColumnStretch(1, 8);
    m_CodeViewGridLayout->setColumnStretch(2, 1);

    for (MyQsciScintilla* editor : Editors())
        StyleScrollBars(editor);
    keywordDeal();
    for (MyQsciScintilla* editor : Editors())
        m_CodeViewTabWidget->addTab(editor, QString());

    // Tab captions stay empty; each tab instead carries a label as its right-side button, which
    // LoadFile fills with the file name. With the tabs on the west side, the 200 x 78 label fills
    // the 202 x 80 tab inside its 1-pixel border.
    for (int tab = 0; tab < m_TabNumber; ++tab) {
        auto* label = new QLabel(this);
        label->setFont(CodeFont(11, 0));
        label->setAlignment(Qt::AlignCenter);
        m_tabLable_List.append(label);
        m_CodeViewTabWidget->tabBar()->setTabButton(tab, QTabBar::RightSide, label);
        label->setFixedSize(200, 78);
    }
    m_CodeViewTabWidget->setStyleSheet(
        "QTabBar::tab {background: rgb(57, 169, 220); color:white;  width:202px; height: 80px; border: 1px "
        "solid white;}QTabBar::tab:selected {background:rgb(123, 199, 233); }");
    m_CodeViewTabWidget->setTabPosition(QTabWidget::West);
}

QList<MyQsciScintilla*> FormCodeView::Editors() const
{
    return {m_main_c_CodeEditor, m_clock_c_CodeEditor, m_conf_h_CodeEditor, m_clock_h_CodeEditor};
}

void FormCodeView::keywordDeal()
{
    // One lexer, owned by this view, serves all four editors, so a colour or font set on it shows
    // in every tab. A style of -1 applies the font to all of the lexer's styles.
    m_textLexer = new QsciLexerCPP(this, true);
    m_textLexer->setFont(CodeFont(11, QFont::Normal), -1);
    m_textLexer->setColor(Qt::blue, kKeywordStyle);
    for (MyQsciScintilla* editor : Editors())
        SetCodeEditorAttribute(m_textLexer, editor);
}

void FormCodeView::SetCodeEditorAttribute(QsciLexerCPP* textLexer, QsciScintilla* CodeEditor)
{
    CodeEditor->setFont(CodeFont(11, QFont::Normal));
    // Margin 0 shows line numbers 30 pixels wide; margin 2 carries the boxed fold markers.
    CodeEditor->setMarginType(0, QsciScintilla::NumberMargin);
    CodeEditor->setMarginLineNumbers(0, true);
    CodeEditor->setMarginWidth(0, 30);
    CodeEditor->setTabWidth(4);
    CodeEditor->setAutoIndent(true);
    CodeEditor->setCaretLineVisible(true);
    CodeEditor->setCaretLineBackgroundColor(QColor("#E8E8FF"));
    CodeEditor->setReadOnly(true);
    CodeEditor->setFolding(QsciScintilla::BoxedTreeFoldStyle, 2);
    CodeEditor->setFoldMarginColors(Qt::lightGray, Qt::lightGray);
    CodeEditor->setLexer(textLexer);
}

QString FormCodeView::CodeFilePrefix(const QString& MCUSerials)
{
    KV58MCUSERIALS series;
    // The name is matched in upper case, so "kv58f716" finds the same series as "KV58F716"; a name
    // that matches no series falls back to itself in lower case.
    if (KV58SeriesFromName(MCUSerials.toUpper(), series))
        return QString::fromLatin1(KV58Traits(series).templatePrefix);
    return MCUSerials.toLower();
}

void FormCodeView::LoadCode(const QString& MCUSerials, const QString& codePath)
{
    const QString srcFolder = codePath + "/src/";
    const QString incFolder = codePath + "/inc/";
    const QString prefix = CodeFilePrefix(MCUSerials);
    // Must follow the order of Editors(). With prefix p, under codePath: src/main.c,
    // src/p_clock.c, inc/p_conf.h, inc/p_clock.h.
    const QStringList files = {srcFolder + "main.c", srcFolder + prefix + "_clock.c",
                               incFolder + prefix + "_conf.h", incFolder + prefix + "_clock.h"};
    const QList<MyQsciScintilla*> editors = Editors();
    for (int tab = 0; tab < m_TabNumber; ++tab)
        LoadFile(editors.at(tab), m_tabLable_List.at(tab), files.at(tab));
    // Labels get no style until the first click or load; this applies the highlight to the
    // remembered tab, which is tab 0 at first.
    TabWidgetTabBarClicked(m_TabWidgetIndex);
}

void FormCodeView::LoadFile(QsciScintilla* editor, QLabel* label, const QString& path)
{
    QFile file(path);
    // An unreadable file leaves the editor's previous code and its label's file name as they were.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const QString code = stream.readAll();
    file.close();
    // The scroll value is read before setText and set again after it, so reloading regenerated
    // code keeps the same place, clamped by the scroll bar to the new text's range.
    const int scrollPosition = editor->verticalScrollBar()->value();
    editor->setText(code);
    label->setText(QFileInfo(path).fileName());
    editor->verticalScrollBar()->setValue(scrollPosition);
}

void FormCodeView::TabWidgetTabBarClicked(int k)
{
    // tabBarClicked reports -1 for a click outside any tab; the selection then stays as it was.
    if (k < 0)
        return;
    m_TabWidgetIndex = k;
    for (int tab = 0; tab < m_tabLable_List.size(); ++tab)
        m_tabLable_List.at(tab)->setStyleSheet(tab == k ? kSelectedLabelStyle : kLabelStyle);
}

void FormCodeView::TranslatorUI()
{
    for (MyQsciScintilla* editor : Editors())
        editor->TranslatorUI();
}

QSize FormCodeView::sizeHint() const
{
    // An invalid (-1, -1) size, so the view offers no preferred size of its own and the
    // surrounding layout's stretch decides.
    return size;
}
