/*
 * Tests the on-disk path of CCatalogFile: Save writes a CSLibraryManager to a path, Load reads the
 * file back and reports the outcome as a LoadResult, and ReadInto fills a catalog from what Load
 * kept. The calls must come in that order on one CCatalogFile. After a refused Load, ReadInto
 * fails and leaves the target catalog as it was. The cases cover a round trip, an empty catalog,
 * each kind of bad file, and real fields that are not finite.
 */
#include "model/CCatalogFile.h"
#include "model/CSLibraryManager.h"
#include "tests/support/CatalogJson.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

namespace
{

// gtest builds a new fixture for each test, so each test gets its own QTemporaryDir, and its files
// go when the test ends.
class CatalogFileIoTest : public ::testing::Test
{
protected:
    QString PathOf(const QString &name) const { return m_dir.filePath(name); }

    // Writes the bytes as given and truncates any earlier file. ASSERT_TRUE in a void helper only
    // returns from the helper, so the calling test goes on after a failed open.
    void WriteRaw(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QTemporaryDir m_dir;
};

TEST_F(CatalogFileIoTest, SavedCatalogReadsBackTheSame)
{
    CSLibraryManager catalog;
    catalog.name = "Hall_IR.lib";
    // AddLibrary returns the new library, so a comment is set on it and a non-default field takes
    // part in the comparison.
    catalog.AddLibrary("Acme", "Television", "TV-1")->comment = "left wall";
    catalog.AddLibrary("Acme", "Blu-Ray", "BD-2");

    const QString path = PathOf("Hall_IR.lib");
    QString error;
    ASSERT_TRUE(CCatalogFile().Save(catalog, path, &error)) << error.toStdString();

    CCatalogFile file;
    ASSERT_EQ(file.Load(path, &error), CCatalogFile::LoadResult::Loaded) << error.toStdString();
    CSLibraryManager read;
    ASSERT_TRUE(file.ReadInto(read, "Hall_IR.lib"));
    // The comparison goes through CatalogJson, so it covers every field of the JSON form rather
    // than object identity.
    EXPECT_EQ(CatalogJson(read), CatalogJson(catalog));
    // ReadInto uses up what Load kept, so a second call on the same file object fails.
    EXPECT_FALSE(file.ReadInto(read, "Hall_IR.lib")) << "the document is gone after one read";
}

// An empty catalog is written as an empty object; it must open again.
TEST_F(CatalogFileIoTest, EmptyCatalogReadsBackEmpty)
{
    CSLibraryManager empty;
    empty.name = "New_IR.lib";
    const QString path = PathOf("New_IR.lib");
    ASSERT_TRUE(CCatalogFile().Save(empty, path));

    CCatalogFile file;
    ASSERT_EQ(file.Load(path), CCatalogFile::LoadResult::Loaded);
    CSLibraryManager read;
    // The target starts with a library so the checks below show that ReadInto replaces the
    // catalog's contents rather than adding to them.
    read.AddLibrary("Old", "Television", "TV");
    EXPECT_TRUE(file.ReadInto(read, "New_IR.lib"));
    EXPECT_TRUE(read.libraries.empty());
    EXPECT_TRUE(read.brands.empty());
}

TEST_F(CatalogFileIoTest, BadFilesAreRefusedWithTheirKind)
{
    // A directory with a catalog's name gives a path that exists but is not a file, which Load
    // must report as Unreadable.
    QDir(m_dir.path()).mkdir("folder_IR.lib");
    struct Case {
        const char *name;
        QByteArray bytes;
        CCatalogFile::LoadResult result;
    };
    const QByteArray padding(40, ' ');
    // Damaged covers files with no bytes or a broken container. Malformed covers text that is not
    // a catalog object, such as an array or a non-string libraryName. Unreadable covers paths with
    // no file to open.
    const Case cases[] = {
        {"empty_IR.lib", QByteArray(), CCatalogFile::LoadResult::Damaged},
        {"truncated_IR.lib", QByteArray("LIBI") + QByteArray(45, '\x11'), CCatalogFile::LoadResult::Damaged},
        {"picture_IR.lib", QByteArray("PICL") + QByteArray(44, '\x22'), CCatalogFile::LoadResult::Damaged},
        {"garbage_IR.lib", "This is not a catalog at all, just text." + padding,
         CCatalogFile::LoadResult::Malformed},
        {"array_IR.lib", "[1, 2, 3]" + padding, CCatalogFile::LoadResult::Malformed},
        {"nameless_IR.lib", "{\"libraryName\": 7}" + padding, CCatalogFile::LoadResult::Malformed},
        {"missing_IR.lib", QByteArray(), CCatalogFile::LoadResult::Unreadable},
        {"folder_IR.lib", QByteArray(), CCatalogFile::LoadResult::Unreadable},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = PathOf(c.name);
        // The missing and folder cases write nothing, so their paths stay absent or a directory.
        if (!QString(c.name).startsWith("missing") && !QString(c.name).startsWith("folder"))
            WriteRaw(path, c.bytes);
        QString error;
        CCatalogFile file;
        EXPECT_EQ(file.Load(path, &error), c.result);
        // Every refusal must come with an error text.
        EXPECT_FALSE(error.isEmpty());
        CSLibraryManager catalog;
        catalog.AddLibrary("Keep", "Television", "Me");
        // After any failed Load, ReadInto refuses, and the catalog keeps its one library.
        EXPECT_FALSE(file.ReadInto(catalog, c.name));
        EXPECT_EQ(catalog.libraries.size(), 1u);
    }
}

// A number that is not finite has no JSON text that reads back: each real
// field of a library and of a function is saved as its default instead, and
// the file opens again.
TEST_F(CatalogFileIoTest, NumbersThatAreNotFiniteAreSavedAsTheirDefaults)
{
    // Both infinities and NaN, each saved and read back in its own pass.
    const double values[] = {std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (const double value : values) {
        SCOPED_TRACE(value);
        CSLibraryManager catalog;
        catalog.name = "Hall_IR.lib";
        CSLibrary *tv = catalog.AddLibrary("Acme", "Television", "TV-1");
        // The chained assignment gives all four real fields of the library the same non-finite
        // value.
        tv->delay = tv->first = tv->next = tv->level = value;
        CLibraryKeyData power;
        power.name = "POWER";
        power.id = 1;
        power.data = "[38000]9000-4500 560-65535 ";
        power.defined = 1;
        power.delay = value;
        tv->AddKey(power.name, &power, -1);
        // A second library with a finite non-default value shows that only non-finite fields fall
        // back to their defaults.
        CSLibrary *bd = catalog.AddLibrary("Acme", "Blu-Ray", "BD-2");
        bd->first = 0.5;

        const QString path = PathOf("Hall_IR.lib");
        EXPECT_TRUE(CCatalogFile().Save(catalog, path));
        CCatalogFile file;
        QString error;
        CSLibraryManager read;
        // If the file does not open, the lookups below would index libraries that are not there,
        // so the case is recorded as a failure and skipped.
        if (file.Load(path, &error) != CCatalogFile::LoadResult::Loaded ||
            !file.ReadInto(read, "Hall_IR.lib") || read.libraries.size() != 2u) {
            ADD_FAILURE() << "the saved file does not open: " << error.toStdString();
            continue;
        }
        const CSLibrary &library = *read.libraries[read.FindLibraryIndex("TV-1")];
        // The defaults read back are 0.02 for delay, 0.1 for first and next, -5.0 for level, and
        // 0.0 for the function's delay.
        EXPECT_EQ(library.delay, 0.02);
        EXPECT_EQ(library.first, 0.1);
        EXPECT_EQ(library.next, 0.1);
        EXPECT_EQ(library.level, -5.0);
        const CLibraryKeyData *function = library.FindKeyByName("POWER");
        // When POWER is missing, -1.0 is compared instead, so the check fails rather than
        // dereferencing null.
        EXPECT_EQ(function ? function->delay : -1.0, 0.0);
        EXPECT_EQ(read.libraries[read.FindLibraryIndex("BD-2")]->first, 0.5);
    }
}

} // namespace
