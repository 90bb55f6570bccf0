/*
 * Gives the executable's folder, or an override set by SetOverride, always ending in '/' so file
 * names append directly.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>

namespace
{

// Empty means no override; any other value already carries its trailing slash.
QString g_override;

QString WithTrailingSlash(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace

QString ProgramFolder::Path()
{
    if (!g_override.isEmpty())
        return g_override;
    return WithTrailingSlash(QCoreApplication::applicationDirPath());
}

void ProgramFolder::SetOverride(const QString &folder)
{
    g_override = folder.isEmpty() ? QString() : WithTrailingSlash(folder);
}
