#include "AppStartup.h"

#include "formconfiguration.h"

#include <QApplication>
#include <QIcon>
#include <QTranslator>

LANGUAGE LanguageOfLocale(const QLocale& locale)
{
    return locale.language() == QLocale::Chinese ? UI_ZH : UI_EN;
}

QString CatalogueOf(LANGUAGE language)
{
    return language == UI_ZH ? QStringLiteral(":/image/tr_zh.qm") : QStringLiteral(":/image/tr_en.qm");
}

StartCatalogue LoadStartCatalogue(QTranslator& translator)
{
    const LANGUAGE language = LanguageOfLocale(QLocale());
    const bool loaded = translator.load(CatalogueOf(language));
    return {loaded ? language : UI_EN, loaded};
}

void SetUpApplication(QTranslator& translator, const StartCatalogue& start)
{
    QApplication::setWindowIcon(QIcon(":/image/KV58_tool_CRM.ico.ico"));
    if (start.loaded)
        QApplication::installTranslator(&translator);
}

void ShowMainWindow(FormConfiguration& window, QTranslator& translator, const StartCatalogue& start)
{
    window.SetLanguage(start.language);
    window.SetQTranslator(&translator);
    window.show();
}
