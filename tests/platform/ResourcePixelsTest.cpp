#include "platform/ResourceImages.h"
#include "platform/ResourcePixels.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace
{

const QString ResourceFolder = QStringLiteral(SOLVANE_TEST_DATA "/../res/");

} // namespace

// What the program draws with must be what res/ holds: every image packed at
// build time has the pixels and format a PNG reader gives its file.
TEST(ResourcePixelsTest, EveryPackedImageIsItsPngFile)
{
    ASSERT_GT(ResourcePixels::EntryCount, 0);
    for (int i = 0; i < ResourcePixels::EntryCount; ++i) {
        const ResourcePixels::Entry &entry = ResourcePixels::Entries[i];
        SCOPED_TRACE(entry.name);
        const QImage file(ResourceFolder + QString::fromLatin1(entry.name) + QStringLiteral(".png"));
        if (file.isNull()) {
            ADD_FAILURE() << "no PNG file";
            continue;
        }
        const QImage packed(entry.pixels, entry.width, entry.height, qsizetype(entry.width) * 4,
                            QImage::Format(entry.format));
        EXPECT_EQ(packed.size(), file.size());
        EXPECT_EQ(packed.format(), file.format());
        EXPECT_TRUE(packed == file);
    }
}

// The images are found by name through the program's own interface, and
// every shipped image but the remote's picture (a file beside the program)
// is packed.
TEST(ResourcePixelsTest, TheProgramDrawsWithThePackedImages)
{
    EXPECT_TRUE(ResourceImages::RibbonIcons(201) == QImage(ResourceFolder + QStringLiteral("ribbon201.png")));
    EXPECT_TRUE(ResourceImages::Bitmap(ResourceImages::CatalogTreeId) ==
                QImage(ResourceFolder + QStringLiteral("bitmap131.png")));
    EXPECT_TRUE(ResourceImages::Bitmap(999).isNull());
    EXPECT_EQ(ResourceImages::ApplicationIcon().availableSizes().size(), 3);

    QSet<QString> packed;
    for (int i = 0; i < ResourcePixels::EntryCount; ++i)
        packed.insert(QString::fromLatin1(ResourcePixels::Entries[i].name));
    const QStringList files = QDir(ResourceFolder).entryList({QStringLiteral("*.png")}, QDir::Files);
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString name = file.chopped(4);
        EXPECT_EQ(packed.contains(name), name != QStringLiteral("Remote_ButtonComposite"));
    }
}
