/*
 * Starts the program: resources and a start catalogue come before the application exists, then the
 * main window is shown and the event loop runs.
 */
#include "AppStartup.h"
#include "formconfiguration.h"
#include "kv58resources.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char** argv)
{
    // Qt reads this attribute only before the application object is built.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    kv58InitResources();
    QTranslator translator;
    const StartCatalogue start = LoadStartCatalogue(translator);

    QApplication app(argc, argv);
    SetUpApplication(translator, start);
    FormConfiguration window;
    ShowMainWindow(window, translator, start);
    return QApplication::exec();
}
