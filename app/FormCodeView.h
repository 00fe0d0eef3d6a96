#pragma once

#include <QList>
#include <QWidget>

#include <Qsci/qsciscintilla.h>

class QAction;
class QGridLayout;
class QLabel;
class QMenu;
class QTabWidget;
class QsciLexerCPP;

// Read-only editor of the code preview with a context menu of Fold All,
// Expand All, Copy and Select All.
class MyQsciScintilla : public QsciScintilla
{
    Q_OBJECT

public:
    explicit MyQsciScintilla(QWidget* parent = nullptr);

    void TranslatorUI();

public slots:
    void FoldAll();
    void ExpandAll();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QMenu* m_contextMenu;
    QAction* m_copyAction;
    QAction* m_selectAllAction;
    QAction* m_foldAllAction;
    QAction* m_clearFoldsAction;
    // A Fold All is in force until the next Expand All.
    bool m_FoldAllFlag = false;
};

// The code-preview page: the four generated files of the open design, one
// read-only editor per tab.
class FormCodeView : public QWidget
{
    Q_OBJECT

public:
    explicit FormCodeView(QWidget* parent = nullptr);

    // Loads main.c and the three files named after the series' template prefix
    // from codePath/src and codePath/inc; a file that can't be read keeps its tab.
    void LoadCode(const QString& MCUSerials, const QString& codePath);
    void TranslatorUI();
    QSize sizeHint() const override;

    // The template prefix that names three of the four generated files.
    static QString CodeFilePrefix(const QString& MCUSerials);

public slots:
    void TabWidgetTabBarClicked(int k);

private:
    QList<MyQsciScintilla*> Editors() const;
    void keywordDeal();
    void SetCodeEditorAttribute(QsciLexerCPP* textLexer, QsciScintilla* CodeEditor);
    static void LoadFile(QsciScintilla* editor, QLabel* label, const QString& path);

    QSize size = QSize(-1, -1);
    QGridLayout* m_CodeViewGridLayout;
    QTabWidget* m_CodeViewTabWidget;
    int m_TabWidgetIndex = 0;
    MyQsciScintilla* m_main_c_CodeEditor;
    MyQsciScintilla* m_clock_c_CodeEditor;
    MyQsciScintilla* m_conf_h_CodeEditor;
    MyQsciScintilla* m_clock_h_CodeEditor;
    QsciLexerCPP* m_textLexer = nullptr;
    QList<QLabel*> m_tabLable_List;
    const int m_TabNumber = 4;
};
