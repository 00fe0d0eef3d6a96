/*
 * Shared helpers for the code-generation tests. TemplatePrefix maps each series to the template
 * prefix that the generator is given. GenerateFiles runs one generation in code-view mode into a
 * throwaway folder and returns every file written there, keyed by bare file name.
 */
#pragma once

#include "KV58ConfigCLK.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// The template prefix of each series, as the pages pass it to the generator.
inline QString TemplatePrefix(KV58MCUSERIALS series)
{
    // Series that share templates are handled here. Each pair (or the three KV58F78x parts)
    // returns one common prefix. Series with templates of their own fall through to the map below.
    switch (series) {
    case KV58F712A:
    case KV58F719:
        return "kv58f712a_719";
    case KV58F748:
    case KV58F763:
        return "kv58f748_763";
    case KV58F766:
    case KV58F774:
        return "kv58f766_774";
    case KV58M835:
    case KV58M839:
        return "kv58m835_839";
    case KV58F716:
    case KV58F718:
        return "kv58f716_718";
    case KV58F781:
    case KV58F782:
    case KV58F783:
        return "kv58f78x";
    default:
        break;
    }
    static const QMap<KV58MCUSERIALS, QString> single = {
        {KV58F712, "kv58f712"},   {KV58F726, "kv58f726"}, {KV58A712A, "kv58a712a"}, {KV58F731, "kv58f731"},
        {KV58WB731, "kv58wb731"}, {KV58F757, "kv58f757"}, {KV58F745, "kv58f745"},   {KV58L608, "kv58l608"},
        {KV58F752, "kv58f752"},   {KV58A752, "kv58a752"}, {KV58F803, "kv58f803"},
    };
    // A series in neither the switch nor the map gets a default-constructed, empty QString as its
    // prefix.
    return single.value(series);
}

// The four generated files of one generation, by file name ("main.c", ...);
// empty when the generation failed.
inline QMap<QString, QString> GenerateFiles(KV58ConfigCLK& model)
{
    // The folder and everything in it is removed when the function returns, after the contents
    // have been copied into the map.
    QTemporaryDir dir;
    QMap<QString, QString> files;
    // The mode is set on the caller's model and is not restored afterwards. tst_codegenoutput
    // checks that it is still MODE_CODE_VIEW after the call.
    model.Set_GenerateCodeMode(MODE_CODE_VIEW);
    // Headers and sources both go to the same folder, so one listing collects all four outputs
    // under their bare names.
    if (!model.GenerateCode(dir.path(), dir.path(), TemplatePrefix(model.Get_MCUType())))
        return files;
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        // A file that cannot be opened is left out of the map without any error.
        if (file.open(QIODevice::ReadOnly))
            files.insert(name, QString::fromUtf8(file.readAll()));
    }
    return files;
}
