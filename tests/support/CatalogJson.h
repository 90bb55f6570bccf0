#pragma once

#include "model/CSLibraryManager.h"

#include <json/writer.h>

#include <string>

// The catalog's document as a save writes it, one member to a line so that
// two of them can be compared line by line. ToJson stamps today's date.
inline std::string CatalogJson(CSLibraryManager &catalog)
{
    Json::Value document(Json::objectValue);
    catalog.ToJson(document, QString(), -1, true, false);
    Json::StreamWriterBuilder builder;
    builder["emitUTF8"] = true;
    builder["indentation"] = " ";
    return Json::writeString(builder, document);
}
