// Records what the clock-tree pages do under random user edits, so that a
// rework of the page code can be checked to change nothing a user sees: for
// every series given, a workspace opens a new design, then a seeded sequence
// of edits runs (combo boxes, radio buttons, entries, list buttons, Config
// Reset, save, open, code preview). After each edit the trace holds every
// widget of the page (by scene position: kind, text, index, checked, enabled,
// visible, style sheet, text colour), the boxes shown, and now and then the
// saved design file, the generated code and a digest of the drawn scene.
//
//     pagetrace <output folder> <edits per series> <series name>...
//
// writes <output folder>/<series>.trace and <series>.png (the scene after the
// last edit). Two runs on the same build give the same bytes. With
// PAGETRACE_CATALOGUE set to a compiled catalogue (":/image/tr_zh.qm"), the
// pages run in that language.
#include "ClockTreePages.h"
#include "Dialogs.h"
#include "KV58MCUPLL.h"
#include "KV58PLLConfig.h"
#include "KV58Series.h"
#include "ScriptedDialogs.h"
#include "kv58resources.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

namespace
{
// Texts typed into the crystal entry: whole and fractional values, plus an empty text and a
// non-number, so the trace also shows how the page treats text it cannot use.
const QStringList kCrystals = {"4", "8",  "12",  "25",    "16", "20", "8.0005",
                               "3", "30", "6.5", "10.25", "",   "nan"};
// Texts for the wanted system-clock entry; "." and "1.2.3" are not numbers, so the page's handling
// of bad input appears in the trace.
const QStringList kWantedClocks = {"72", "100",  "150", "200", "48", "36",  "4", "199.9", "250",
                                   "96", "33.3", "240", "288", "2",  "180", ".", "1.2.3"};
// Texts for an entry whose current text starts with / or *; they include a zero divider and texts
// with neither sign.
const QStringList kPllEntries = {"/1",   "/2",   "/4",  "/15", "/16", "*72",
                                 "*192", "*500", "*30", "/0",  "7",   "300"};

// The scene position of a page widget: the proxy of its container.
QPointF ScenePos(QWidget* widget)
{
    // Walks up the parents to the first one embedded in the scene, so a widget inside a proxied
    // container reports that container's position.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (QGraphicsProxyWidget* proxy = w->graphicsProxyWidget())
            return proxy->scenePos();
    }
    // (-1, -1) marks a widget with no proxy in any of its parents.
    return QPointF(-1, -1);
}

// The short kind name written in the trace; an empty name keeps the widget out of Widgets, so only
// these six classes and their subclasses are traced.
QString Kind(QWidget* w)
{
    if (qobject_cast<QLineEdit*>(w))
        return "entry";
    if (qobject_cast<QComboBox*>(w))
        return "combo";
    if (qobject_cast<QRadioButton*>(w))
        return "radio";
    if (qobject_cast<QPushButton*>(w))
        return "button";
    if (qobject_cast<QLabel*>(w))
        return "label";
    if (qobject_cast<QGroupBox*>(w))
        return "list";
    return QString();
}

// The state a user sees: an entry's or label's text, a combo's index and text, a radio's check,
// and a button's text with 1 when its icon has a nonzero cache key, otherwise 0.
QString State(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return "'" + e->text() + "'";
    if (auto* c = qobject_cast<QComboBox*>(w))
        return QString("#%1 '%2'").arg(c->currentIndex()).arg(c->currentText());
    if (auto* r = qobject_cast<QRadioButton*>(w))
        return r->isChecked() ? "on" : "off";
    if (auto* b = qobject_cast<QPushButton*>(w))
        return "'" + b->text() + "' icon " + QString::number(b->icon().cacheKey() != 0);
    if (auto* l = qobject_cast<QLabel*>(w))
        return "'" + l->text() + "'";
    return QString();
}

// A traced widget with the scene position and kind that the sort and the trace line both use.
struct Placed {
    QWidget* widget;
    QPointF pos;
    QString kind;
};

// The page's widgets in a stable order that does not depend on how they were made.
QList<Placed> Widgets(QWidget* page)
{
    QList<Placed> placed;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        const QString kind = Kind(w);
        // Children of a group box are skipped, so only the box itself, traced as a list, stands
        // for them.
        if (kind.isEmpty() || qobject_cast<QGroupBox*>(w->parentWidget()))
            continue;
        // A label whose parent is a combo box is skipped; the combo's own line already traces its
        // index and text.
        if (kind == "label" && qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        placed.append({w, ScenePos(w), kind});
    }
    // Many widgets share one proxy and so one scene position; ties fall back to kind, then state
    // text, e.g. two labels at 40,120 come out in the order of their texts.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.pos.y() != b.pos.y())
            return a.pos.y() < b.pos.y();
        if (a.pos.x() != b.pos.x())
            return a.pos.x() < b.pos.x();
        if (a.kind != b.kind)
            return a.kind < b.kind;
        return State(a.widget) < State(b.widget);
    });
    return placed;
}

QString Describe(const Placed& p)
{
    QWidget* w = p.widget;
    // Labels are read through WindowText, every other kind through Text.
    const QColor text = w->palette().color(qobject_cast<QLabel*>(w) ? QPalette::WindowText : QPalette::Text);
    // A line reads like "40,120 entry '8' colour #000000 sheet " with " greyed" and " hidden" only
    // when they apply; visibility is judged against the widget's window, so it holds whether or
    // not the window is on screen.
    return QString("%1,%2 %3 %4%5%6 colour %7 sheet %8")
        .arg(p.pos.x())
        .arg(p.pos.y())
        .arg(p.kind, State(w), w->isEnabled() ? "" : " greyed", w->isVisibleTo(w->window()) ? "" : " hidden")
        .arg(text.name())
        .arg(w->styleSheet());
}

QString Digest(const QByteArray& bytes)
{
    // An MD5 hex digest, used only to tell whether two runs drew the same scene.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// Renders the scene of the page's graphics view onto white, at the size of the scene rectangle, so
// the picture does not depend on the view's scroll position or size.
QImage SceneImage(QWidget* page)
{
    QGraphicsView* view = page->findChild<QGraphicsView*>();
    QGraphicsScene* scene = view->scene();
    QImage image(scene->sceneRect().size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, QRectF(), scene->sceneRect());
    return image;
}

class Tracer
{
public:
    Tracer(const QString& folder, KV58MCUSERIALS series, quint32 seed)
        : m_folder(folder), m_series(series), m_name(KV58SeriesName(series)), m_random(seed)
    {
        // Each series writes its own trace, truncating any earlier one, and gets its own
        // application folder; the fixed window size keeps layout and scene positions the same on
        // every run.
        m_out.setFileName(folder + "/" + m_name + ".trace");
        m_out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        m_dialogs.appDir = folder + "/" + m_name + "-app";
        QDir().mkpath(m_dialogs.appDir);
        m_workspace.resize(1400, 900);
        m_workspace.show();
    }

    void Run(int edits)
    {
        m_workspace.newConfig(m_series);
        Record("new design");
        // Record writes the edit's description first, then the page as the edit left it.
        for (int i = 0; i < edits; ++i)
            Record(QString("edit %1: %2").arg(i).arg(RandomEdit(i)));
        SceneImage(Page()).save(m_folder + "/" + m_name + ".png");
        if (qEnvironmentVariableIsSet("PAGETRACE_SCREEN"))
            SaveScreen();
    }

    // What the screen shows of the workspace after the edits, as painted edit by edit.
    void SaveScreen()
    {
        // Pending events are drained, then 200 ms more are allowed, before the window is grabbed,
        // so the grab shows what was painted.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        QTest::qWait(200);
        QGuiApplication::primaryScreen()
            ->grabWindow(m_workspace.winId())
            .save(m_folder + "/" + m_name + "-screen.png");
    }

private:
    // Looked up on every use rather than kept, so it always reaches the page now in the workspace.
    KV58MCUPLL* Page() { return m_workspace.findChild<KV58MCUPLL*>(); }

    // Widgets of type T a user could reach now, enabled and shown within their window, in the
    // order of Widgets so that a seeded pick lands on the same widget every run.
    template <class T> QList<T*> Enabled()
    {
        QList<T*> list;
        for (const Placed& p : Widgets(Page())) {
            if (auto* w = qobject_cast<T*>(p.widget)) {
                if (w->isEnabled() && w->isVisibleTo(w->window()))
                    list.append(w);
            }
        }
        return list;
    }

    QString RandomEdit(int i)
    {
        // One draw from 0 to 99 picks the edit: 0-1 Config Reset, 2-5 save, 6-7 code generation,
        // 8-39 combo, 40-69 radio, 70-73 button, 74-99 typing into an entry.
        const int kind = m_random.bounded(100);
        if (kind < 2) {
            // Queued so that a box raised by Config Reset, if any, is answered Yes.
            m_dialogs.messageAnswers.enqueue(QMessageBox::Yes);
            m_workspace.ConfigReset();
            return "Config Reset";
        }
        if (kind < 6)
            return SaveAndOpen(i);
        if (kind < 8)
            return Generate(i);
        if (kind < 40) {
            const QList<QComboBox*> combos = Enabled<QComboBox>();
            if (combos.isEmpty())
                return "no combo";
            QComboBox* combo = combos.at(m_random.bounded(combos.size()));
            const int index = m_random.bounded(combo->count());
            // The description is built before the index changes, since the change may move or hide
            // the combo.
            const QString what =
                QString("combo at %1,%2 -> %3").arg(ScenePos(combo).x()).arg(ScenePos(combo).y()).arg(index);
            combo->setCurrentIndex(index);
            return what;
        }
        if (kind < 70) {
            const QList<QRadioButton*> radios = Enabled<QRadioButton>();
            if (radios.isEmpty())
                return "no radio";
            QRadioButton* radio = radios.at(m_random.bounded(radios.size()));
            // click() toggles and emits the signals as a user's click would.
            radio->click();
            return QString("radio at %1,%2").arg(ScenePos(radio).x()).arg(ScenePos(radio).y());
        }
        if (kind < 74) {
            const QList<QPushButton*> buttons = Enabled<QPushButton>();
            if (buttons.isEmpty())
                return "no button";
            QPushButton* button = buttons.at(m_random.bounded(buttons.size()));
            button->click();
            return QString("button at %1,%2").arg(ScenePos(button).x()).arg(ScenePos(button).y());
        }
        const QList<QLineEdit*> entries = EditableEntries();
        if (entries.isEmpty())
            return "no entry";
        QLineEdit* entry = entries.at(m_random.bounded(entries.size()));
        const QStringList& texts = TextsFor(entry);
        const QString text = texts.at(m_random.bounded(texts.size()));
        // Three times in four the text is confirmed with Return; otherwise it stays typed but
        // unconfirmed.
        const bool enter = m_random.bounded(4) != 0;
        // Selecting all and pressing Delete clears the old text through key events, so the entry
        // sees the whole change as key presses.
        entry->setFocus();
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Delete);
        QTest::keyClicks(entry, text);
        if (enter)
            QTest::keyClick(entry, Qt::Key_Return);
        return QString("type '%1'%2 at %3,%4")
            .arg(text, enter ? " + Enter" : "")
            .arg(ScenePos(entry).x())
            .arg(ScenePos(entry).y());
    }

    QList<QLineEdit*> EditableEntries()
    {
        QList<QLineEdit*> list;
        for (QLineEdit* e : Enabled<QLineEdit>()) {
            if (!e->isReadOnly())
                list.append(e);
        }
        return list;
    }

    const QStringList& TextsFor(QLineEdit* entry)
    {
        // An entry showing a leading / or * gets the PLL texts, whatever its position.
        if (entry->text().startsWith('/') || entry->text().startsWith('*'))
            return kPllEntries;
        // The crystal entry sits left of the PLL; the system-clock entry right of it.
        return ScenePos(entry).x() < 200 ? kCrystals : kWantedClocks;
    }

    QString SaveAndOpen(int i)
    {
        // The name carries the edit number, e.g. <folder>/<series>-12.QCFG for edit 12.
        const QString path = QString("%1/%2-%3.QCFG").arg(m_folder, m_name).arg(i);
        // Removing any earlier file means that a file found below was written by this save.
        QFile::remove(path);
        // The save dialog takes its path from this queue, so the answer must be queued before
        // SaveToFile.
        m_dialogs.pathAnswers.enqueue(path);
        YesToWarnings();
        m_workspace.SaveToFile();
        QFile file(path);
        // No file at the path means the workspace did not save, which is traced as such.
        if (!file.open(QIODevice::ReadOnly))
            return "save refused";
        const QByteArray saved = file.readAll();
        m_out.write("saved file:\n" + saved + "\n");
        // Half of the saves are opened again; whatever OpenFromFile leaves in mcu is traced.
        if (m_random.bounded(2) == 0) {
            QString mcu;
            m_workspace.OpenFromFile(path, mcu);
            return "saved, opened " + mcu;
        }
        return "saved";
    }

    QString Generate(int i)
    {
        const QString folder = QString("%1/%2-app").arg(m_folder, m_name);
        // The folder is the dialogs' appDir set in the constructor; emptying its Code_Sample first
        // means that the files gathered below come from this generation only.
        QDir(folder + "/Code_Sample").removeRecursively();
        YesToWarnings();
        const bool ok = m_workspace.GenerateCode(MODE_CODE_VIEW);
        QByteArray code;
        // src then inc, each in the folder's default order by name, every file headed "== name".
        for (const QString& sub : {QString("src"), QString("inc")}) {
            QDir dir(folder + "/Code_Sample/" + sub);
            for (const QString& f : dir.entryList(QDir::Files)) {
                QFile file(dir.filePath(f));
                file.open(QIODevice::ReadOnly);
                code += "== " + f.toUtf8() + "\n" + file.readAll();
            }
        }
        m_out.write(QString("generated %1 (edit %2):\n").arg(ok).arg(i).toUtf8() + code + "\n");
        return ok ? "generated" : "generation refused";
    }

    // Warnings are passed with Yes; the other boxes take their only button.
    void YesToWarnings()
    {
        // Eight Yes answers cover the boxes one save or generation may raise; Record clears the
        // unused ones, so they never answer a box of a later edit.
        for (int k = 0; k < 8; ++k)
            m_dialogs.messageAnswers.enqueue(QMessageBox::Yes);
    }

    void Record(const QString& what)
    {
        // Only when the screen is saved are events run after each edit, so the window is painted
        // edit by edit.
        if (qEnvironmentVariableIsSet("PAGETRACE_SCREEN"))
            QCoreApplication::processEvents();
        QByteArray text = "## " + what.toUtf8() + "\n";
        // Every box shown since the last record: icon number, title, text and button captions
        // joined by |.
        for (const MessageBoxRequest& box : m_dialogs.messages)
            text += QString("box %1 '%2' '%3' [%4]\n")
                        .arg(int(box.icon))
                        .arg(box.title, box.text, ScriptedDialogs::buttonCaptions(box).join("|"))
                        .toUtf8();
        // Clearing both lists keeps one edit's boxes and unused answers out of the next.
        m_dialogs.messages.clear();
        m_dialogs.messageAnswers.clear();
        for (const Placed& p : Widgets(Page()))
            text += Describe(p).toUtf8() + "\n";
        // With the new design as record 1, the scene digest follows edits 23, 48, 73 and so on.
        if (++m_records % 25 == 0) {
            const QImage image = SceneImage(Page());
            text +=
                "scene " +
                Digest(QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes())))
                    .toUtf8() +
                "\n";
        }
        m_out.write(text);
    }

    QString m_folder;
    KV58MCUSERIALS m_series;
    QString m_name;
    QRandomGenerator m_random;
    QFile m_out;
    ScriptedDialogs m_dialogs;
    KV58PLLConfig m_workspace;
    int m_records = 0;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kv58InitResources();
    RegisterClockTreePages();
    QTranslator catalogue;
    // A catalogue that is named but cannot be loaded or installed stops the run with status 2
    // before anything is traced.
    if (qEnvironmentVariableIsSet("PAGETRACE_CATALOGUE") &&
        (!catalogue.load(qEnvironmentVariable("PAGETRACE_CATALOGUE")) ||
         !app.installTranslator(&catalogue))) {
        std::fprintf(stderr, "the catalogue could not be installed\n");
        return 2;
    }
    // From here on every Qt message is dropped, so standard error carries only this tool's own
    // errors.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    if (argc < 4) {
        std::fprintf(stderr, "usage: pagetrace <output folder> <edits per series> <series>...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    // A count that is not a number reads as 0, giving traces with only the new design.
    const int edits = QString(argv[2]).toInt();
    for (int i = 3; i < argc; ++i) {
        KV58MCUSERIALS series;
        // An unknown name stops the run with status 2, leaving the traces of the series before it.
        if (!KV58SeriesFromName(QString::fromLatin1(argv[i]), series)) {
            std::fprintf(stderr, "unknown series %s\n", argv[i]);
            return 2;
        }
        // Seed 1000 plus the series value makes every run repeat byte for byte; the temporary
        // Tracer is destroyed at the end of the statement, closing its trace before the next
        // series.
        Tracer(folder, series, 1000u + quint32(series)).Run(edits);
    }
    return 0;
}
