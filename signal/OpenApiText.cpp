#include "signal/OpenApiText.h"

QString FormatOpenApiText(const QString &functionData)
{
    if (!functionData.startsWith(QLatin1Char('[')))
        return {};
    const qsizetype close = functionData.indexOf(QLatin1Char(']'), 1);
    if (close <= 1)
        return {};

    QString pairs = functionData.mid(close + 1);
    pairs.replace(QLatin1Char(' '), QLatin1Char(','));
    // Only the comma left by the blank after the last pair goes: data that
    // ends without that blank keeps its last digit.
    if (pairs.endsWith(QLatin1Char(',')))
        pairs.chop(1);
    return functionData.mid(1, close - 1) + QLatin1StringView(",0,0,0,0,0:") + pairs;
}
