#include "model/CCatalogFile.h"

#include "model/CFileCrypt.h"
#include "model/CSLibraryManager.h"
#include "model/JsonDocument.h"

#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

namespace
{

// The container draws its salt from the C runtime's generator.
void SeedSalt()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

// A catalog document is an object whose "libraryName" is a string; an empty
// catalog is written as an empty object, and reads back as one.
bool IsCatalogDocument(const Json::Value &document)
{
    if (!document.isObject())
        return false;
    if (document.empty())
        return true;
    const Json::Value *name = document.find("libraryName", "libraryName" + 11);
    return name && name->type() == Json::stringValue;
}

} // namespace

CCatalogFile::CCatalogFile(const ContainerKeys &keys) : m_keys(keys) {}

CCatalogFile::~CCatalogFile()
{
    ReleaseJsonDocument(m_document);
}

CCatalogFile::LoadResult CCatalogFile::Load(const QString &path, QString *error)
{
    ReleaseJsonDocument(m_document);
    m_loaded = false;
    SeedSalt();
    Json::Value document;
    {
        std::vector<char> buffer;
        std::uint64_t length = 0;
        if (!CFileCrypt(m_keys).ReadFile(path, buffer, length, error))
            return LoadResult::Unreadable;
        // The text is freed as soon as it is parsed, before the catalog is built.
        if (!ParseJsonDocument(buffer.data(), buffer.data() + length, document)) {
            if (error)
                *error = QStringLiteral("The file holds no JSON text.");
            return LoadResult::Malformed;
        }
    }
    if (!IsCatalogDocument(document)) {
        ReleaseJsonDocument(document);
        if (error)
            *error = QStringLiteral("The file holds no library catalog.");
        return LoadResult::Malformed;
    }
    m_document.swap(document);
    m_loaded = true;
    return LoadResult::Loaded;
}

bool CCatalogFile::ReadInto(CSLibraryManager &catalog, const QString &catalogName)
{
    if (!m_loaded)
        return false;
    catalog.Clear();
    // Consumed as it is read: the catalog takes the memory of the document
    // piece by piece instead of adding to it.
    const bool read = catalog.FromJson(std::move(m_document), catalogName, false, false);
    ReleaseJsonDocument(m_document);
    m_loaded = false;
    return read;
}

bool CCatalogFile::Save(CSLibraryManager &catalog, const QString &path, QString *error)
{
    Json::Value document(Json::objectValue);
    catalog.ToJson(document, QString(), -1, false, false);
    std::string text = WriteJsonDocument(document);
    ReleaseJsonDocument(document);
    SeedSalt();
    return CFileCrypt(m_keys).WriteFile(CFileCrypt::kLibrary, text.data(), text.size(), path, error);
}
