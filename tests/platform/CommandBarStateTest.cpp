/*
 * Checks that CCommandBarState saves the ribbon's current tab, its minimized flag and the shortcut
 * table into an INI profile and loads them back. It also checks how missing, damaged, unreadable,
 * oversized or unwritable profiles are handled. Each case builds a ribbon and an accelerator
 * table, then either saves them or writes raw profile bytes. It then loads into a freshly built
 * pair and checks what changed. The fixture points the XDG config location at a temporary
 * directory, so every case starts with no profile.
 */
#include "model/CRegularFile.h"
#include "platform/CAcceleratorTable.h"
#include "platform/CCommandBarState.h"
#include "platform/CRibbonBar.h"
#include "platform/CRibbonTab.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

class CommandBarStateTest : public ::testing::Test
{
protected:
    // The variable is set before any CCommandBarState is made, so the profile's location comes out
    // under the temporary directory. TearDown unsets it again.
    void SetUp() override { qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path())); }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

    // The first tab added, 201, is the current one after building, and the load checks compare
    // against it.
    static void Build(CRibbonBar &ribbon)
    {
        ribbon.AddTab(201, "File");
        ribbon.AddTab(300, "View");
    }

    static QByteArray ReadAll(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, so a comparison with expected bytes fails
        // instead of aborting.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void WriteProfile(const QByteArray &bytes)
    {
        // The profile's folder need not exist yet in a fresh temporary directory, so it is created
        // before writing.
        QDir().mkpath(QFileInfo(CCommandBarState::FileName()).absolutePath());
        QFile file(CCommandBarState::FileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QTemporaryDir m_dir;
};

// What a profile may hold that does not read as one.
const struct {
    const char *name;
    QByteArray bytes;
} NotAProfile[] = {
    {"text", "hello world"},
    {"bytes of no text", "\x01\x02\xff\xfe junk\x80"},
    {"zero bytes", QByteArray(16, '\0')},
};

TEST_F(CommandBarStateTest, NothingSavedLeavesEverythingAsBuilt)
{
    CRibbonBar ribbon;
    Build(ribbon);
    CAcceleratorTable keys;
    keys.Add(Qt::CTRL | Qt::Key_N, 202);
    // With no profile, Load reports false and changes neither the current tab nor the table.
    EXPECT_FALSE(CCommandBarState().Load(ribbon, keys));
    EXPECT_EQ(ribbon.CurrentTab()->Id(), 201);
    EXPECT_EQ(keys.CommandFor(Qt::CTRL | Qt::Key_N), 202);
}

TEST_F(CommandBarStateTest, SavedStateComesBackUnderTheProfileName)
{
    {
        CRibbonBar ribbon;
        Build(ribbon);
        ribbon.SetCurrentTab(300);
        ribbon.SetMinimized(true);
        CAcceleratorTable keys;
        keys.Add(Qt::CTRL | Qt::Key_Z, 222);
        keys.Add(Qt::CTRL | Qt::SHIFT | Qt::Key_Z, 223);
        keys.Add(Qt::Key_F1, 359);
        CCommandBarState().Save(ribbon, keys);
    }
    // Reading the profile here as a plain INI file shows that the state sits under a "CommandBars"
    // group.
    QSettings settings(CCommandBarState::FileName(), QSettings::IniFormat);
    EXPECT_TRUE(settings.childGroups().contains("CommandBars"));

    CRibbonBar ribbon;
    Build(ribbon);
    CAcceleratorTable keys;
    // Load replaces the table as a whole instead of merging it, so this built binding is gone
    // afterwards and exactly three saved entries remain.
    keys.Add(Qt::CTRL | Qt::Key_N, 202); // replaced by the saved table
    ASSERT_TRUE(CCommandBarState().Load(ribbon, keys));
    EXPECT_EQ(ribbon.CurrentTab()->Id(), 300);
    EXPECT_TRUE(ribbon.IsMinimized());
    EXPECT_EQ(keys.CommandFor(Qt::CTRL | Qt::Key_Z), 222);
    EXPECT_EQ(keys.CommandFor(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), 223);
    EXPECT_EQ(keys.CommandFor(Qt::Key_F1), 359);
    EXPECT_EQ(keys.CommandFor(Qt::CTRL | Qt::Key_N), 0);
    EXPECT_EQ(keys.Entries().size(), 3);
}

TEST_F(CommandBarStateTest, DamagedShortcutsKeepTheBuiltTable)
{
    {
        CRibbonBar ribbon;
        Build(ribbon);
        CAcceleratorTable keys;
        keys.Add(Qt::CTRL | Qt::Key_Z, 222);
        CCommandBarState().Save(ribbon, keys);
    }
    {
        QSettings settings(CCommandBarState::FileName(), QSettings::IniFormat);
        // QSettings arrays number their entries from 1, so this spoils the only saved shortcut.
        settings.setValue("CommandBars/Shortcuts/1/command", "not a number");
    }
    CRibbonBar ribbon;
    Build(ribbon);
    CAcceleratorTable keys;
    keys.Add(Qt::CTRL | Qt::Key_N, 202);
    // Load still succeeds for the ribbon part. One unreadable shortcut makes it keep the built
    // table whole, so Ctrl+N stays and the saved Ctrl+Z is not taken.
    EXPECT_TRUE(CCommandBarState().Load(ribbon, keys));
    EXPECT_EQ(keys.CommandFor(Qt::CTRL | Qt::Key_N), 202);
    EXPECT_EQ(keys.CommandFor(Qt::CTRL | Qt::Key_Z), 0);
}

// A profile that does not read as one is replaced by the saved state, and
// the save says it succeeded; a write that fails still says so, whatever the
// old file held.
TEST_F(CommandBarStateTest, OnlyAWriteThatFailedIsReported)
{
    // Each kind of junk is written over the profile twice: once before a save that should
    // overwrite it, and once before a save made to fail.
    for (const auto &c : NotAProfile) {
        SCOPED_TRACE(c.name);
        WriteProfile(c.bytes);
        {
            CRibbonBar ribbon;
            Build(ribbon);
            ribbon.SetCurrentTab(300);
            CAcceleratorTable keys;
            keys.Add(Qt::Key_F1, 359);
            QString error;
            EXPECT_TRUE(CCommandBarState().Save(ribbon, keys, &error));
            EXPECT_EQ(error, QString());
        }
        CRibbonBar ribbon;
        Build(ribbon);
        CAcceleratorTable keys;
        EXPECT_TRUE(CCommandBarState().Load(ribbon, keys));
        EXPECT_EQ(ribbon.CurrentTab()->Id(), 300);
        EXPECT_EQ(keys.CommandFor(Qt::Key_F1), 359);

        WriteProfile(c.bytes);
        // This starts true so that, if the size limit cannot be set, the expectation below fails
        // instead of passing without a write being tried.
        bool saved = true;
        QString error;
        {
            // Caps the size of files written while this object lives, so the save cannot complete
            // and must report the fixed message.
            const FileSizeLimit full(64);
            if (full.IsSet())
                saved = CCommandBarState().Save(ribbon, keys, &error);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(error, "The file could not be written.");
    }
}

// The profile is written a few KB long. One larger than the bound is not
// read, here or by the settings object, and the save keeps it, saying why.
TEST_F(CommandBarStateTest, AProfileLargerThanTheBoundIsNeitherReadNorReplaced)
{
    {
        CRibbonBar ribbon;
        Build(ribbon);
        ribbon.SetCurrentTab(300);
        ASSERT_TRUE(CCommandBarState().Save(ribbon, CAcceleratorTable()));
    }
    QByteArray text = ReadAll(CCommandBarState::FileName());
    // Pads the saved profile with newlines to exactly KeptFileLimit bytes, the largest size that
    // is still read.
    text += QByteArray(CRegularFile::KeptFileLimit - text.size(), '\n');
    WriteProfile(text);
    CRibbonBar ribbon;
    Build(ribbon);
    CAcceleratorTable keys;
    EXPECT_TRUE(CCommandBarState().Load(ribbon, keys)) << "a file of the bound is read";
    EXPECT_EQ(ribbon.CurrentTab()->Id(), 300);

    // The file is now one byte over the bound. Load refuses it and leaves tab 201 as set. Save
    // refuses too, names the file's length in its reason and leaves the bytes untouched.
    text += '\n';
    WriteProfile(text);
    ribbon.SetCurrentTab(201);
    EXPECT_FALSE(CCommandBarState().Load(ribbon, keys));
    EXPECT_EQ(ribbon.CurrentTab()->Id(), 201);
    QString reason;
    EXPECT_FALSE(CCommandBarState().Save(ribbon, keys, &reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("It is %1 bytes long").arg(text.size())))
        << reason.toStdString();
    EXPECT_TRUE(ReadAll(CCommandBarState::FileName()) == text) << "the file is kept byte for byte";
}

} // namespace
