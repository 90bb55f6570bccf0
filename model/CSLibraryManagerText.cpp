#include "model/CSLibraryManager.h"

#include "model/CSLibraryBrand.h"
#include "model/CSLibraryEntry.h"
#include "model/JsonFields.h"

#include <json/writer.h>

#include <algorithm>
#include <ostream>
#include <string_view>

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

    // An object of the members of members and one more, listKey, whose
    // array writeList writes between the brackets: every member in the byte
    // order of its key, as a document holds them, so that the text is the
    // one the document's writer gives.
    template <class WriteList>
    void Object(const Json::Value &members, std::string_view listKey, WriteList writeList)
    {
        m_out << '{';
        bool listWritten = false;
        const auto list = [&] {
            Value(Json::Value(listKey.data(), listKey.data() + listKey.size()));
            m_out << ":[";
            writeList();
            m_out << ']';
            listWritten = true;
        };
        const char *separator = "";
        for (auto member = members.begin(); member != members.end(); ++member) {
            m_out << separator;
            separator = ",";
            if (!listWritten && listKey < JsonMemberKey(member)) {
                list();
                m_out << ',';
            }
            Value(Json::Value(member.name()));
            m_out << ':';
            Value(*member);
        }
        if (!listWritten) {
            m_out << separator;
            list();
        }
        m_out << '}';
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

// The device types of brand that hold libraries, each with its models.
void WriteTypesOf(const CSLibraryBrand &brand, TextOut &text)
{
    const char *typeSeparator = "";
    for (std::size_t i = 0; i < brand.types.size(); ++i) {
        const CSLibraryEntry &entry = *brand.entries[i];
        if (entry.libraries.empty())
            continue;
        text.Text(typeSeparator);
        typeSeparator = ",";
        text.Object(CSLibraryManager::TypeMembers(*brand.types[i]), "models", [&] {
            const char *modelSeparator = "";
            for (const CSLibrary *library : entry.libraries) {
                text.Text(modelSeparator);
                modelSeparator = ",";
                Json::Value object(Json::objectValue);
                library->ToJson(object, -1);
                text.Value(object);
            }
        });
    }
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
    text.Object(CatalogMembers(QString()), "libraries", [&] {
        const char *brandSeparator = "";
        for (const auto &brand : brands) {
            if (!HasLibraries(*brand))
                continue;
            text.Text(brandSeparator);
            brandSeparator = ",";
            text.Object(BrandMembers(*brand), "deviceTypes", [&] { WriteTypesOf(*brand, text); });
        }
    });
}
