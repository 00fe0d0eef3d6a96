#include "StandinProgram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace
{
// The compile handles every design of the series in one unit; both limits are in milliseconds.
const int kCompileTimeoutMs = 120000;
const int kRunTimeoutMs = 60000;

QString ReadText(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty string, which yields no functions and no guard, so
    // DesignText rejects the folder.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The names of the functions a generated source defines ("void mx_rtc_clock_init(void)").
QStringList DefinedFunctions(const QString& source)
{
    // Matches only a line that is a whole definition head, a type word, a name and "(void)" with
    // nothing after: a prototype ending in ";" or a function with parameters is skipped, and "int
    // main(void)" gives "main".
    static const QRegularExpression definition("^\\w+\\s+(\\w+)\\s*\\(void\\)\\s*$",
                                               QRegularExpression::MultilineOption);
    QStringList names;
    auto it = definition.globalMatch(source);
    while (it.hasNext())
        names << it.next().captured(1);
    return names;
}

// The include guard of a generated header: the macro of its first #ifndef.
QString IncludeGuard(const QString& header)
{
    static const QRegularExpression guard("^#ifndef\\s+(\\w+)", QRegularExpression::MultilineOption);
    return guard.match(header).captured(1);
}
} // namespace

StandinProgram::StandinProgram(const QString& folder, const QString& prefix)
    : m_folder(folder), m_prefix(prefix)
{
}

bool StandinProgram::AddDesign(const QString& designFolder, QString& error)
{
    // The index is the count of designs already added, so the first becomes kv58_design0 and lines
    // up with Run's table entry 0; a rejected folder adds nothing and takes no index.
    const QString text = DesignText(m_designTexts.size(), designFolder, error);
    if (text.isEmpty())
        return false;
    m_designTexts << text;
    return true;
}

QString StandinProgram::DesignText(int index, const QString& designFolder, QString& error) const
{
    const QString mainSource = designFolder + "/main.c";
    const QString clockSource = designFolder + "/" + m_prefix + "_clock.c";
    // Every function of both sources is renamed, since two designs defining the same name would
    // clash in the shared unit.
    QStringList functions = DefinedFunctions(ReadText(mainSource)) + DefinedFunctions(ReadText(clockSource));
    const QStringList guards = {IncludeGuard(ReadText(designFolder + "/" + m_prefix + "_clock.h")),
                                IncludeGuard(ReadText(designFolder + "/" + m_prefix + "_conf.h"))};
    // An empty entry in guards means either header has no #ifndef guard.
    if (!functions.contains("main") || guards.contains(QString())) {
        error = "the generated files in " + designFolder + " lack a main program or a header guard";
        return QString();
    }
    const QString design = QString("kv58_design%1").arg(index);
    QString text = QString("/* design %1 */\n").arg(index);
    // For index 1 and "main" this emits "#define main kv58_design1_main", so the included main.c
    // defines kv58_design1_main.
    for (const QString& function : functions)
        text += QString("#define %1 %2_%1\n").arg(function, design);
    text += QString("#include \"%1\"\n#include \"%2\"\n").arg(mainSource, clockSource);
    text += QString("static void %1(void)\n{\n  kv58_standin_crystal(HEXT_VALUE);\n  %1_main();\n}\n")
                .arg(design);
    functions << "HEXT_VALUE"
              << "HEXT_STARTUP_TIMEOUT";
    // Undefining the renames, both crystal macros and both guards lets the next design include its
    // own headers again and define its own HEXT_VALUE without a redefinition error.
    for (const QString& macro : functions + guards)
        text += "#undef " + macro + "\n";
    return text;
}

bool StandinProgram::Run(QString& error)
{
    // The configuration header of each design includes the library's header.
    QString program = "/* The generated designs of one series, run against the stand-in. */\n"
                      "#include \"kv58_fwlib_standin.h\"\n\n"
                      "#define while(condition) while (KV58_STANDIN_LOOP(condition))\n\n";
    program += m_designTexts.join('\n');
    // The while macro is dropped before the design table, so only the designs' loops are routed
    // through KV58_STANDIN_LOOP.
    program += "\n#undef while\n\nconst kv58_standin_design kv58_standin_designs[] = {\n";
    for (int i = 0; i < m_designTexts.size(); ++i)
        program += QString("  {\"%1\", kv58_design%1},\n").arg(i);
    program += QString("};\nconst int kv58_standin_design_count = %1;\n").arg(m_designTexts.size());
    QFile file(m_folder + "/designs.c");
    if (!file.open(QIODevice::WriteOnly) || file.write(program.toUtf8()) < 0) {
        error = "cannot write " + file.fileName();
        return false;
    }
    file.close();

    const QString executable = m_folder + "/designs";
    QProcess cc;
    // Merged channels put the compiler's diagnostics in readAll; the error keeps only their first
    // 6000 bytes.
    cc.setProcessChannelMode(QProcess::MergedChannels);
    // The include paths are string literals joined at compile time; -Werror makes any warning in
    // the generated code a failure of the test.
    cc.start(QStandardPaths::findExecutable("cc"),
             {"-std=c99", "-Wall", "-Wextra", "-Werror", "-I" KV58_FIXTURES_DIR "/kv58_fwlib",
              "-I" KV58_STANDIN_DIR, QString("-DKV58_STANDIN_DEVICE_HEADER=\"%1_fwlib.h\"").arg(m_prefix),
              KV58_STANDIN_DIR "/kv58_fwlib_standin.c", file.fileName(), "-o", executable});
    if (!cc.waitForFinished(kCompileTimeoutMs) || cc.exitStatus() != QProcess::NormalExit ||
        cc.exitCode() != 0) {
        error = "the designs do not compile with the stand-in:\n" +
                QString::fromLocal8Bit(cc.readAll().left(6000));
        return false;
    }
    QProcess run;
    run.start(executable, QStringList());
    if (!run.waitForFinished(kRunTimeoutMs) || run.exitStatus() != QProcess::NormalExit ||
        run.exitCode() != 0) {
        // Channels are not merged here, so standard error is the failure text and standard output
        // stays the state lines.
        error = "the program of the designs failed: " + QString::fromLocal8Bit(run.readAllStandardError());
        return false;
    }
    return ReadStates(run.readAllStandardOutput(), error);
}

bool StandinProgram::ReadStates(const QByteArray& output, QString& error)
{
    // A "design" line starts a new state; a line before the first one stops reading at once.
    m_states.clear();
    ChipState* state = nullptr;
    for (const QString& line : QString::fromUtf8(output).split('\n', Qt::SkipEmptyParts)) {
        const QString key = line.section(' ', 0, 0);
        const QString value = line.section(' ', 1);
        if (key == "design") {
            m_states.append(ChipState());
            state = &m_states.last();
        } else if (!state) {
            break;
        } else if (key == "call") {
            state->calls << value;
        } else if (key != "end") {
            // Any other line is split at its first space, "pll.ns 120" giving key "pll.ns" and
            // value "120"; a key printed twice keeps its later value.
            state->values.insert(key, value);
        }
    }
    // A count other than the designs added means the output does not match the program's table.
    if (m_states.size() != m_designTexts.size()) {
        error =
            QString("the program reported %1 designs of %2").arg(m_states.size()).arg(m_designTexts.size());
        return false;
    }
    return true;
}
