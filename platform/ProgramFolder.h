#pragma once

#include <QString>

// The folder the settings, layout and library files live in: the executable's
// folder with a trailing '/'. Tests point it at a temporary folder instead.
namespace ProgramFolder
{
QString Path();
// An empty path goes back to the executable's folder.
void SetOverride(const QString &folder);
} // namespace ProgramFolder
