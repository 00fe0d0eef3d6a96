#pragma once

#include <QString>

// File names that come from the network are reduced to a plain base name
// before they are joined to a folder.
namespace PackageFileName
{
// The last path segment of `name` (after the last "/" or "\"), without control
// or format characters, surrounding white space and leading dots. Empty when
// nothing usable is left, so ".", ".." and "" are refused.
QString safeBaseName(const QString& name);

// True for a version text of one to three dot-separated hexadecimal parts,
// such as 3.0.18: the only texts that are built into a file name.
bool isPlainVersion(const QString& version);

// `fileName` with "_V" and `version` put before its suffix (Setup.run and
// 3.0.18 give Setup_V3.0.18.run, Setup gives Setup_V3.0.18); unchanged when
// `version` is empty or not a plain version.
QString withVersion(const QString& fileName, const QString& version);
} // namespace PackageFileName
