#pragma once

#include <QString>
#include <string>

// Text leaves the program as 8-bit bytes, one byte per character: characters
// 0 to 255 become the byte of the same value (Latin-1). A character above 255
// has no byte and becomes '?', so the text keeps its length and is never cut.
std::string WideToStdString(const QString &text);
// The same into bytes, which is replaced; its storage is reused, so a caller
// converting many texts allocates only for the longest.
void WideToStdString(const QString &text, std::string &bytes);

// The reverse: every byte becomes the character of the same value.
QString StdStringToWide(const std::string &bytes);
