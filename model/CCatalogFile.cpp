#include "model/CCatalogFile.h"

#include "model/CFileCrypt.h"
#include "model/CSLibraryManager.h"
#include "model/JsonDocument.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <ostream>
#include <streambuf>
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

// Hands what a stream writes to the container a buffer at a time.
class ContainerBuffer : public std::streambuf
{
public:
    explicit ContainerBuffer(CFileCrypt &crypt) : m_crypt(crypt), m_buffer(kBufferSize)
    {
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    }

protected:
    int_type overflow(int_type c) override
    {
        sync();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char *data, std::streamsize count) override
    {
        // Long texts skip the buffer.
        if (count > epptr() - pptr()) {
            sync();
            m_crypt.Append(data, std::size_t(count));
            return count;
        }
        std::memcpy(pptr(), data, std::size_t(count));
        pbump(int(count));
        return count;
    }

    int sync() override
    {
        m_crypt.Append(pbase(), std::size_t(pptr() - pbase()));
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
        return 0;
    }

private:
    static constexpr std::size_t kBufferSize = 64 * 1024;
    CFileCrypt &m_crypt;
    std::vector<char> m_buffer;
};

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
    CFileStamp read;
    {
        std::vector<char> buffer;
        std::uint64_t length = 0;
        CFileCrypt crypt(m_keys);
        if (!crypt.ReadFile(path, buffer, length, error))
            return crypt.ContentRefused() ? LoadResult::Damaged : LoadResult::Unreadable;
        read = crypt.Stamp();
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
    m_stamp = std::move(read);
    return LoadResult::Loaded;
}

bool CCatalogFile::ReadInto(CSLibraryManager &catalog, const QString &catalogName)
{
    if (!m_loaded)
        return false;
    catalog.Clear();
    // Consumed as it is read: the catalog takes the memory of the document
    // piece by piece instead of adding to it.
    // An empty catalog is saved as an empty object, which has no name to read.
    const bool read =
        m_document.empty() || catalog.FromJson(std::move(m_document), catalogName, false, false);
    ReleaseJsonDocument(m_document);
    m_loaded = false;
    return read;
}

bool CCatalogFile::Save(CSLibraryManager &catalog, const QString &path, QString *error,
                        const SaveFile::ReplaceCheck &check)
{
    SeedSalt();
    CFileCrypt crypt(m_keys);
    if (!crypt.BeginWrite(CFileCrypt::kLibrary, path, error))
        return false;
    // Text goes into the container as it is written: neither the whole
    // document nor the whole text is ever held.
    {
        ContainerBuffer buffer(crypt);
        std::ostream out(&buffer);
        catalog.WriteJsonText(out);
        out.flush();
    }
    if (!crypt.CommitWrite(error, check))
        return false;
    m_stamp = crypt.Stamp();
    return true;
}
