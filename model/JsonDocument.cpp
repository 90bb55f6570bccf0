#include "model/JsonDocument.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

bool ParseJsonDocument(const char *begin, const char *end, Json::Value &document)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value parsed;
    try {
        if (!reader->parse(begin, end, &parsed, nullptr))
            return false;
    } catch (const Json::Exception &) {
        return false;
    }
    document.swap(parsed);
    return true;
}

std::string WriteJsonDocument(const Json::Value &document)
{
    Json::StreamWriterBuilder builder;
    builder["emitUTF8"] = true;
    builder["indentation"] = "";
    return Json::writeString(builder, document);
}
