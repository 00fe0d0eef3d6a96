#include "AppStartup.h"

#include "ClockTreePages.h"
#include "OverwriteMessageBox.h"
#include "formconfiguration.h"
#include "kv58resources.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <csignal>

LANGUAGE LanguageOfLocale(const QLocale& locale)
{
    return locale.language() == QLocale::Chinese ? UI_ZH : UI_EN;
}

QString CatalogueOf(LANGUAGE language)
{
    return language == UI_ZH ? QStringLiteral(":/image/tr_zh.qm") : QStringLiteral(":/image/tr_en.qm");
}

bool LoadQtCatalogue(QTranslator& translator, LANGUAGE language)
{
    return language == UI_ZH && translator.load(QStringLiteral("qtbase_zh_CN"),
                                                QLibraryInfo::location(QLibraryInfo::TranslationsPath));
}

namespace
{
// The start language and whether its catalogue loaded. A catalogue that fails
// to load leaves the texts of the code, which are English.
struct StartCatalogue {
    LANGUAGE language;
    bool loaded;
};

// Before the application object exists: loads the catalogue of the system
// locale's language into `translator`.
StartCatalogue LoadStartCatalogue(QTranslator& translator)
{
    const LANGUAGE language = LanguageOfLocale(QLocale());
    const bool loaded = translator.load(CatalogueOf(language));
    return {loaded ? language : UI_EN, loaded};
}
} // namespace

int RunApplication(int argc, char** argv, const std::function<void(FormConfiguration&)>& beforeShow)
{
    // A write past the user's file-size limit would end the program by this
    // signal, and an unsaved design with it. Ignored, the write fails with the
    // system's reason, which the program reports with the file.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    kv58InitResources();
    QTranslator translator;
    const StartCatalogue start = LoadStartCatalogue(translator);
    QTranslator qtTranslator;
    const bool qtLoaded = LoadQtCatalogue(qtTranslator, start.language);

    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(":/image/KV58_tool_CRM.ico.ico"));
    if (qtLoaded)
        QApplication::installTranslator(&qtTranslator);
    if (start.loaded)
        QApplication::installTranslator(&translator);

    RegisterClockTreePages();
    OverwriteMessageBox overwritePrompt;
    KV58OverwritePrompt::setInstance(&overwritePrompt);
    FormConfiguration window;
    window.SetLanguage(start.language);
    window.SetQTranslator(&translator);
    window.SetQtCatalogue(&qtTranslator);
    if (beforeShow)
        beforeShow(window);
    window.show();
    const int exitCode = QApplication::exec();
    KV58OverwritePrompt::setInstance(nullptr);
    return exitCode;
}
