#pragma once

#include <QString>

// The Open API form of function data: the carrier digits, ",0,0,0,0,0:", then
// the pairs separated by commas, each keeping its "-". "[38000]9000-4500
// 560-65535 " gives "38000,0,0,0,0,0:9000-4500,560-65535". Function data
// without a "[carrier]" in front gives the empty text.
QString FormatOpenApiText(const QString &functionData);
