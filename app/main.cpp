#include "AppLanguage.h"
#include "formconfiguration.h"
#include "kv58resources.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    kv58InitResources();

    QTranslator translator;
    LANGUAGE language = LanguageOfLocale(QLocale());
    const bool loaded = translator.load(CatalogueOf(language));
    if (!loaded)
        language = UI_EN; // the texts of the code are the English ones

    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(":/image/KV58_tool_CRM.ico.ico"));
    if (loaded)
        QApplication::installTranslator(&translator);

    FormConfiguration window;
    window.SetLanguage(language);
    window.SetQTranslator(&translator);
    window.show();
    return QApplication::exec();
}
