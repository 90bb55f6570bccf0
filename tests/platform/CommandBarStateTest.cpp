#include "platform/CAcceleratorTable.h"
#include "platform/CCommandBarState.h"
#include "platform/CRibbonBar.h"
#include "platform/CRibbonTab.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

class CommandBarStateTest : public ::testing::Test
{
protected:
    void SetUp() override { qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path())); }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

    static void Build(CRibbonBar &ribbon)
    {
        ribbon.AddTab(201, "File");
        ribbon.AddTab(300, "View");
    }

    QTemporaryDir m_dir;
};

TEST_F(CommandBarStateTest, NothingSavedLeavesEverythingAsBuilt)
{
    CRibbonBar ribbon;
    Build(ribbon);
    CAcceleratorTable keys;
    keys.Add(Qt::CTRL | Qt::Key_N, 202);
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
    QSettings settings(CCommandBarState::FileName(), QSettings::IniFormat);
    EXPECT_TRUE(settings.childGroups().contains("CommandBars"));

    CRibbonBar ribbon;
    Build(ribbon);
    CAcceleratorTable keys;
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
        settings.setValue("CommandBars/Shortcuts/1/command", "not a number");
    }
    CRibbonBar ribbon;
    Build(ribbon);
    CAcceleratorTable keys;
    keys.Add(Qt::CTRL | Qt::Key_N, 202);
    EXPECT_TRUE(CCommandBarState().Load(ribbon, keys));
    EXPECT_EQ(keys.CommandFor(Qt::CTRL | Qt::Key_N), 202);
    EXPECT_EQ(keys.CommandFor(Qt::CTRL | Qt::Key_Z), 0);
}

} // namespace
