#include "model/CSLibraryManager.h"

#include <json/writer.h>

#include <algorithm>
#include <ostream>

namespace
{

// Writes values with the settings of WriteJsonDocument, so that strings keep
// their 8-bit bytes; the punctuation between them is ours.
class TextOut
{
public:
    explicit TextOut(std::ostream &out) : m_out(out)
    {
        Json::StreamWriterBuilder builder;
        builder["emitUTF8"] = true;
        builder["indentation"] = "";
        m_writer.reset(builder.newStreamWriter());
    }

    void Value(const Json::Value &value) { m_writer->write(value, &m_out); }
    void Text(const char *text) { m_out << text; }

    // Every member of object, each followed by a comma: the list the
    // object holds comes last.
    void MembersThenComma(const Json::Value &object)
    {
        for (auto member = object.begin(); member != object.end(); ++member) {
            Value(Json::Value(member.name()));
            m_out << ':';
            Value(*member);
            m_out << ',';
        }
    }

private:
    std::ostream &m_out;
    std::unique_ptr<Json::StreamWriter> m_writer;
};

bool HasLibraries(const CSLibraryBrand &brand)
{
    return std::any_of(brand.entries.begin(), brand.entries.end(),
                       [](const auto &entry) { return !entry->libraries.empty(); });
}

} // namespace

void CSLibraryManager::WriteJsonText(std::ostream &out)
{
    StampDate();
    TextOut text(out);
    // ToJson leaves a catalog without libraries an empty object.
    if (std::none_of(brands.begin(), brands.end(), [](const auto &brand) { return HasLibraries(*brand); })) {
        text.Text("{}");
        return;
    }
    text.Text("{");
    text.MembersThenComma(CatalogMembers(QString()));
    text.Text("\"libraries\":[");
    const char *brandSeparator = "";
    for (const auto &brand : brands) {
        if (!HasLibraries(*brand))
            continue;
        text.Text(brandSeparator);
        brandSeparator = ",";
        text.Text("{");
        text.MembersThenComma(BrandMembers(*brand));
        text.Text("\"deviceTypes\":[");
        const char *typeSeparator = "";
        for (std::size_t i = 0; i < brand->types.size(); ++i) {
            const CSLibraryEntry &entry = *brand->entries[i];
            if (entry.libraries.empty())
                continue;
            text.Text(typeSeparator);
            typeSeparator = ",";
            text.Text("{");
            text.MembersThenComma(TypeMembers(*brand->types[i]));
            text.Text("\"models\":[");
            const char *modelSeparator = "";
            for (const CSLibrary *library : entry.libraries) {
                text.Text(modelSeparator);
                modelSeparator = ",";
                Json::Value object(Json::objectValue);
                library->ToJson(object, -1);
                text.Value(object);
            }
            text.Text("]}");
        }
        text.Text("]}");
    }
    text.Text("]}");
}
