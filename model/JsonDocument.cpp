/*
 * Wraps jsoncpp: parses into the caller's value only on success, writes compact text, and frees
 * documents with glibc's fast-bin caching switched off.
 */
#include "model/JsonDocument.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

bool ParseJsonDocument(const char *begin, const char *end, Json::Value &document)
{
    Json::CharReaderBuilder builder;
    // Comments in the text are dropped rather than kept on values.
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value parsed;
    try {
        if (!reader->parse(begin, end, &parsed, nullptr))
            return false;
    } catch (const Json::Exception &) {
        return false;
    }
    // Swapping only after a full parse leaves the document untouched on failure.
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

void ReleaseJsonDocument(Json::Value &document)
{
#if defined(__GLIBC__)
    // A limit of 0 turns fast bins off, so each freed small block is coalesced at once.
    mallopt(M_MXFAST, 0);
#endif
    // The null temporary takes the old content and frees it as it dies.
    Json::Value().swap(document);
#if defined(__GLIBC__)
    // Back to the C library's default limit for blocks kept aside.
    mallopt(M_MXFAST, static_cast<int>(64 * sizeof(std::size_t) / 4));
#endif
}
