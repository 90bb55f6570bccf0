/*
 * Checks that a catalog comes through JSON text and the CFileCrypt library container unchanged.
 * Text is parsed, read into a CSLibraryManager, written back to JSON, stored with CFileCrypt, read
 * again and compared with the first write. It also checks that Latin-1 bytes come back as the same
 * bytes. It then checks that the catalog keeps its data after the parsed document is released.
 */
#include "model/CFileCrypt.h"
#include "model/CSLibraryManager.h"
#include "model/JsonDocument.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace
{

// Brand and function names carry a Latin-1 byte (0xE9), which must come back
// as the same byte, not as a replacement character.
const std::string kCatalogText =
    "{\"libraryName\": \"Home\", \"libraryFormat\": \"gc\", \"libraries\": ["
    " {\"brand\": \"Caf\xE9 Audio\", \"expand\": false, \"deviceTypes\": ["
    "  {\"dtype\": \"Plasma Display\", \"dtid\": 10, \"dtn\": \"Plasma\", \"models\": ["
    "   {\"model\": \"P-42\", \"swout\": 1, \"swin\": 2, \"delay\": 0.5, \"level\": -3.5,"
    "    \"comment\": \"hall \xE9t\xE9\", \"extkeys\": {"
    "     \"POWER ON\": {\"data\": \"[38000]9000-4500 560-65535 \", \"id\": 1, \"delay\": 0.25},"
    "     \"Entr\xE9\x65\": {\"data\": \"[36000]889-889 \", \"id\": 1000, \"repeat\": -1}}}]}]},"
    " {\"brand\": \"Sony\", \"deviceTypes\": ["
    "  {\"dtype\": \"Tuner\", \"models\": [{\"model\": \"ST-1\"}, {\"model\": \"ST-2\"}]}]}]}";

TEST(CatalogFile, CatalogSurvivesJsonAndContainerUnchanged)
{
    Json::Value source;
    ASSERT_TRUE(ParseJsonDocument(kCatalogText.data(), kCatalogText.data() + kCatalogText.size(), source));
    CSLibraryManager catalog;
    // An empty catalog name is given here, so the first write does not depend on a file name.
    ASSERT_TRUE(catalog.FromJson(source, "", false, false));
    EXPECT_EQ(catalog.brands[0]->name, QString::fromLatin1("Caf\xE9 Audio"));

    Json::Value written;
    catalog.ToJson(written, "", -1, false, false);
    const std::string text = WriteJsonDocument(written);
    EXPECT_NE(text.find("Caf\xE9 Audio"), std::string::npos);
    EXPECT_NE(text.find("Entr\xE9\x65"), std::string::npos);

    QTemporaryDir dir;
    const QString path = dir.filePath("home_IR.lib");
    ASSERT_TRUE(CFileCrypt().WriteFile(CFileCrypt::kLibrary, text.data(), text.size(), path));
    std::vector<char> buffer;
    std::uint64_t length = 0;
    // ReadFile reports the content length on its own, and that length, not the buffer's end,
    // bounds the parse.
    ASSERT_TRUE(CFileCrypt().ReadFile(path, buffer, length));
    Json::Value parsed;
    ASSERT_TRUE(ParseJsonDocument(buffer.data(), buffer.data() + length, parsed));

    CSLibraryManager reread;
    ASSERT_TRUE(reread.FromJson(parsed, "home_IR.lib", false, false));
    // A catalog name passed to FromJson is recorded on the library read.
    EXPECT_EQ(reread.libraries[0]->catalogName, "home_IR.lib");
    Json::Value rewritten;
    reread.ToJson(rewritten, "", -1, false, false);
    // Both the value and the written text must match, so the second write is byte for byte the
    // first.
    EXPECT_EQ(rewritten, written);
    EXPECT_EQ(WriteJsonDocument(rewritten), text);

    // The catalog owns what it read: it outlives the released document whole.
    ReleaseJsonDocument(parsed);
    // Releasing the document leaves it null, so the ToJson call that follows reads only what the
    // catalog holds.
    EXPECT_TRUE(parsed.isNull());
    Json::Value afterRelease;
    reread.ToJson(afterRelease, "", -1, false, false);
    EXPECT_EQ(afterRelease, written);
}

} // namespace
