// Design-file open benchmarks, offscreen. The workspace is shown with a page
// of the same series open; an open lasts from KV58PLLConfig::OpenFromFile
// until the new page's drawing view has painted. Each file is a design saved
// by the KV58F712 page, the worst shapes grown up to the reader's limits (1
// MiB, the deepest nesting, the most elements) with what the reader must get
// through. Files beyond a limit are refused: the workspace keeps its page and
// says so. The reading alone is measured apart.
#include "ClockTreePages.h"
#include "Dialogs.h"
#include "GuiBench.h"
#include "KV58DesignFile.h"
#include "KV58PLLConfig.h"
#include "kv58resources.h"
#include "pingraphicsview.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace
{
const int kWorkspaceWidth = 1408;
const int kWorkspaceHeight = 900;

QByteArray SavedDesign()
{
    QFile file(KV58_SAVED_DESIGN);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray kRootEnd = "</Configuration>";

// The saved design with `more` before its closing tag.
QByteArray WithBeforeEnd(const QByteArray& more)
{
    QByteArray design = SavedDesign();
    return design.insert(design.lastIndexOf(kRootEnd), more);
}

// The saved design with `filler` repeated before its closing tag, as often as
// the file stays within the size limit; `open` and `close` wrap the filler.
QByteArray Filled(const QByteArray& open, const QByteArray& filler, const QByteArray& close)
{
    const qint64 room = KV58DesignFile::MaxFileSize - SavedDesign().size() - open.size() - close.size();
    return WithBeforeEnd(open + filler.repeated(int(room / filler.size())) + close);
}

// Elements nested as deep as the reader reads, inside a root child.
QByteArray DeepestChain()
{
    const int levels = KV58DesignFile::MaxDepth - 2;
    return QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels);
}

// As many elements as the reader reads: the root, MCU and the settings besides.
int MostElementsMore()
{
    return KV58DesignFile::MaxElements - 1 - SavedDesign().count("</");
}

// The crystal frequency of the saved design written with as many more
// decimal zeros as fit.
QByteArray LongCrystalText()
{
    QByteArray design = SavedDesign();
    const QByteArray zeros(int(KV58DesignFile::MaxFileSize - design.size()), '0');
    return design.insert(design.indexOf("</hext>"), zeros);
}

// The saved design 80,000 levels deep inside its `pllmult` element.
QByteArray DeepPllMultiplier()
{
    QByteArray design = SavedDesign();
    const int levels = 80000;
    const int at = design.indexOf("</pllmult>");
    return design.insert(at, QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels));
}

struct Shape {
    const char* name;
    QByteArray (*content)();
};

// Files the page opens.
const Shape kOpenedShapes[] = {
    {"saved design", SavedDesign},
    {"1 MiB of spaces", [] { return Filled("", " ", ""); }},
    {"1 MiB comment", [] { return Filled("<!--", " ", "-->"); }},
    {"1 MiB element text", [] { return Filled("<note>", "x", "</note>"); }},
    {"1 MiB crystal text", LongCrystalText},
    {"most empty elements", [] { return WithBeforeEnd(QByteArray("<a/>").repeated(MostElementsMore())); }},
    {"most elements, 16 deep",
     [] {
         return WithBeforeEnd(DeepestChain().repeated(MostElementsMore() / (KV58DesignFile::MaxDepth - 2)));
     }},
};

// Files the reader refuses: the workspace keeps its page and tells so.
const Shape kRefusedShapes[] = {
    {"250,000 empty elements", [] { return Filled("", "<a/>", ""); }},
    {"1 MiB nested 16 deep", [] { return Filled("<deep>", DeepestChain(), "</deep>"); }},
    {"80,000 levels in pllmult", DeepPllMultiplier},
    {"1 MiB and 1 byte", [] { return Filled("", " ", "") + ' '; }},
};

// Runs the event loop until the drawing view of the workspace's page has
// painted; false when it did not.
bool ProcessUntilPagePainted(KV58PLLConfig& workspace)
{
    auto* view = workspace.findChild<PinGraphicsView*>();
    if (!view)
        return false;
    GuiBench::PaintCounter counter;
    view->viewport()->installEventFilter(&counter);
    const bool painted = GuiBench::ProcessUntilPainted(counter);
    view->viewport()->removeEventFilter(&counter);
    return painted;
}

// Any box of the workspace would wait for a user; none is expected.
class NoDialogs : public Dialogs
{
public:
    NoDialogs() { Dialogs::setInstance(this); }
    ~NoDialogs() override { Dialogs::setInstance(nullptr); }
    QMessageBox::StandardButton message(const MessageBoxRequest&) override
    {
        ++boxes;
        return QMessageBox::Ok;
    }
    int boxes = 0;
};

bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The shown workspace with a page of the saved design's series, and the file
// of `shape`; false when the file could not be written.
class OpenBench
{
public:
    bool Prepare(const Shape& shape)
    {
        m_workspace.resize(kWorkspaceWidth, kWorkspaceHeight);
        m_workspace.show();
        m_workspace.newConfig(KV58F712);
        ProcessUntilPagePainted(m_workspace);
        return WriteFile(Path(), shape.content());
    }
    QString Path() const { return m_dir.filePath("design.QCFG"); }
    // The series the workspace reports.
    QString Open()
    {
        QString series;
        m_workspace.OpenFromFile(Path(), series);
        return series;
    }
    KV58PLLConfig& Workspace() { return m_workspace; }
    int Boxes() const { return m_dialogs.boxes; }

private:
    QTemporaryDir m_dir;
    NoDialogs m_dialogs;
    KV58PLLConfig m_workspace;
};

void OpenToRepaint(benchmark::State& state, const Shape& shape)
{
    OpenBench bench;
    if (!bench.Prepare(shape)) {
        state.SkipWithError("the design file could not be written");
        return;
    }
    for (auto _ : state) {
        if (bench.Open() != "KV58F712" || bench.Boxes() != 0 || !ProcessUntilPagePainted(bench.Workspace())) {
            state.SkipWithError("the design was not opened and painted");
            break;
        }
    }
}

void OpenRefused(benchmark::State& state, const Shape& shape)
{
    OpenBench bench;
    if (!bench.Prepare(shape)) {
        state.SkipWithError("the design file could not be written");
        return;
    }
    for (auto _ : state) {
        const int boxes = bench.Boxes();
        if (!bench.Open().isEmpty() || bench.Boxes() != boxes + 1) {
            state.SkipWithError("the file was not refused");
            break;
        }
    }
}

void ReadDesign(benchmark::State& state, const Shape& shape, bool readable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("design.QCFG");
    if (!WriteFile(path, shape.content())) {
        state.SkipWithError("the design file could not be written");
        return;
    }
    for (auto _ : state) {
        if (KV58DesignFile::Read(path).IsReadable() != readable) {
            state.SkipWithError(readable ? "the design was refused" : "the file was read");
            break;
        }
    }
}

void RegisterBenchmarks()
{
    for (const Shape& shape : kOpenedShapes) {
        GuiBench::Configure(benchmark::RegisterBenchmark((std::string("OpenToRepaint/") + shape.name).c_str(),
                                                         OpenToRepaint, shape));
        GuiBench::Configure(benchmark::RegisterBenchmark((std::string("ReadDesign/") + shape.name).c_str(),
                                                         ReadDesign, shape, true));
    }
    for (const Shape& shape : kRefusedShapes) {
        GuiBench::Configure(benchmark::RegisterBenchmark((std::string("OpenRefused/") + shape.name).c_str(),
                                                         OpenRefused, shape));
        GuiBench::Configure(benchmark::RegisterBenchmark((std::string("ReadDesign/") + shape.name).c_str(),
                                                         ReadDesign, shape, false));
    }
}

} // namespace

int main(int argc, char** argv)
{
    GuiBench::PrepareGuiBenchmarks();
    kv58InitResources();
    QApplication app(argc, argv);
    RegisterClockTreePages();
    RegisterBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
