// The library container, the catalog document and the device library object.
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "model/CAesCipher.h"
#include "model/CCatalogFile.h"
#include "model/CSLibrary.h"
#include "model/CSLibraryManager.h"
#include "model/ContainerKeys.h"
#include "model/JsonDocument.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

using FuzzSupport::Check;

namespace
{

const QString kCatalogName = QStringLiteral("Fuzz_IR.lib");
constexpr char kLibraryMagic[] = {'L', 'I', 'B', 'I'};
constexpr std::array<std::uint8_t, 4> kSalt{0x12, 0x34, 0x56, 0x78};
constexpr std::size_t kBlock = CAesCipher::kBlockSize;
// A payload block and the length block: the least a container body holds.
constexpr std::size_t kShortestBody = 2 * kBlock;
constexpr char kPadding = 0x5A;

// Hands out a new handle per node and forgets everything else.
class CountingTreeSink : public ITreeSink
{
public:
    TreeItemHandle InsertItem(TreeItemHandle, const QString &, int, int) override
    {
        return reinterpret_cast<TreeItemHandle>(++m_nodes);
    }
    void SetItemData(TreeItemHandle, void *) override {}
    void SetItemState(TreeItemHandle, int) override {}
    void Expand(TreeItemHandle, bool) override {}

private:
    std::uintptr_t m_nodes = 0;
};

std::string CatalogText(CSLibraryManager &catalog)
{
    std::ostringstream out;
    catalog.WriteJsonText(out);
    return out.str();
}

// What the editor does with a catalog it has read: the trees of both panes,
// the function list of every library, and a save, which must open as the
// same catalog.
void UseCatalog(CSLibraryManager &catalog)
{
    CountingTreeSink tree;
    catalog.FillTree(tree, nullptr, true, true);
    catalog.FillTree(tree, nullptr, false, true);
    catalog.FillCheckTree(tree, nullptr, true, true);
    for (const auto &library : catalog.libraries)
        Check(library->Functions().size() == std::size_t(library->FunctionNames().size()),
              "every function of a library has its name");

    const QString path = FuzzSupport::ScratchPath(QStringLiteral("Saved_IR.lib"));
    QString error;
    Check(CCatalogFile().Save(catalog, path, &error), "a catalog read can be saved");
    CCatalogFile saved;
    Check(saved.Load(path, &error) == CCatalogFile::LoadResult::Loaded, "a saved catalog opens");
    CSLibraryManager reread;
    Check(saved.ReadInto(reread, kCatalogName), "a saved catalog is read");
    Check(CatalogText(reread) == CatalogText(catalog), "a saved catalog reads back as the same catalog");
}

// The bytes as a library file on disk, opened as the editor opens one.
void OpenAsCatalogFile(const char *bytes, std::size_t size)
{
    const QString path = FuzzSupport::ScratchPath(kCatalogName);
    Check(FuzzSupport::WriteScratch(path, bytes, size), "the scratch file can be written");
    CCatalogFile file;
    QString error;
    const CCatalogFile::LoadResult result = file.Load(path, &error);
    if (result != CCatalogFile::LoadResult::Loaded) {
        Check(!error.isEmpty(), "a refused file comes with its reason");
        return;
    }
    CSLibraryManager catalog;
    Check(file.ReadInto(catalog, kCatalogName), "a loaded catalog document is read");
    UseCatalog(catalog);
}

bool ParseInput(const std::uint8_t *data, std::size_t size, Json::Value &value)
{
    const char *text = reinterpret_cast<const char *>(data);
    return ParseJsonDocument(text, text + size, value);
}

// The body enciphered as the container stores it, behind its magic and salt.
std::vector<char> ContainerOfBody(std::vector<char> body)
{
    ContainerKeys keys;
    std::array<std::uint8_t, CAesCipher::kKeyLength> key{};
    std::copy(keys.libraryKey.begin(), keys.libraryKey.end(), key.begin());
    std::copy(kSalt.begin(), kSalt.end(), key.begin() + keys.libraryKey.size());
    CAesCipher cipher(keys.initialChain);
    cipher.MakeKey(key.data());
    auto *bytes = reinterpret_cast<std::uint8_t *>(body.data());
    cipher.EncryptCFB(bytes, bytes, body.size());

    std::vector<char> file(std::begin(kLibraryMagic), std::end(kLibraryMagic));
    file.insert(file.end(), kSalt.begin(), kSalt.end());
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

} // namespace

int FuzzContainerFile(const std::uint8_t *data, std::size_t size)
{
    OpenAsCatalogFile(reinterpret_cast<const char *>(data), size);
    return 0;
}

int FuzzContainerPayload(const std::uint8_t *data, std::size_t size)
{
    // The cipher works on whole blocks, so the body is padded as the writer
    // pads it; its last block holds the payload's length.
    std::vector<char> body(reinterpret_cast<const char *>(data), reinterpret_cast<const char *>(data) + size);
    const std::size_t whole = std::max(kShortestBody, (size + kBlock - 1) / kBlock * kBlock);
    body.resize(whole, kPadding);
    const std::vector<char> file = ContainerOfBody(std::move(body));
    OpenAsCatalogFile(file.data(), file.size());
    return 0;
}

int FuzzCatalogDocument(const std::uint8_t *data, std::size_t size)
{
    Json::Value document;
    if (!ParseInput(data, size, document))
        return 0;
    // An open replaces the catalog; a paste merges a document into the
    // catalog held, under names of its own.
    const Json::Value pasted = document;
    CSLibraryManager catalog;
    if (!catalog.FromJson(std::move(document), kCatalogName, false, false))
        return 0;
    UseCatalog(catalog);
    Check(catalog.FromJson(pasted, QString(), true, true), "a document read once is read again");
    UseCatalog(catalog);
    return 0;
}

int FuzzDeviceLibrary(const std::uint8_t *data, std::size_t size)
{
    Json::Value object;
    if (!ParseInput(data, size, object))
        return 0;
    CSLibrary library;
    if (!library.FromJson(object, false, false))
        return 0;
    library.Functions();
    Check(library.CloneWhole()->SameContent(library), "a library's copy holds what it holds");

    Json::Value written;
    library.ToJson(written, -1);
    const std::string writtenText = WriteJsonDocument(written);
    CSLibrary reread;
    Check(reread.FromJson(written, false, false), "a written library object reads back");
    Json::Value rewritten;
    reread.ToJson(rewritten, -1);
    Check(WriteJsonDocument(rewritten) == writtenText, "a written library object reads back the same");

    // The same model read a second time merges into the first.
    library.FromJson(object, true, false);
    library.Functions();
    return 0;
}
