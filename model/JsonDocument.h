#pragma once

#include <json/value.h>

#include <cstddef>
#include <string>

// Text of a catalog document and back. Strings hold one byte per character
// (Latin-1) and are written byte for byte: the stock writers would rewrite
// bytes above 127 that are not UTF-8.

// False for text that is not JSON, including nesting deeper than the parser
// allows (which the parser reports by throwing).
bool ParseJsonDocument(const char *begin, const char *end, Json::Value &document);
std::string WriteJsonDocument(const Json::Value &document);

// Frees a document, leaving it null. The C library keeps freed small blocks
// aside and coalesces them all at its next large allocation; for the millions
// of blocks of a catalog document that is a pause of a tenth of a second after
// every open or save. Here they are coalesced as they are freed instead, while
// the neighbouring blocks are still in the cache.
void ReleaseJsonDocument(Json::Value &document);
