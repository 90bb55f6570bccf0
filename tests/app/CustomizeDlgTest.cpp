#include "app/CCustomizeDlg.h"

#include <gtest/gtest.h>

namespace
{

const QList<CCustomizeDlg::Command> Commands = {
    {202, "New", "File"}, {203, "Open", "File"}, {218, "Copy", "Clipboard"}, {359, "About", "About"}};

const QKeyCombination CtrlK(Qt::ControlModifier, Qt::Key_K);

} // namespace

TEST(CustomizeDlgTest, CategoriesListTheirCommands)
{
    CCustomizeDlg dialog(Commands, CAcceleratorTable(), false);
    EXPECT_EQ(dialog.windowTitle(), "Customize");
    dialog.SelectCategory("File");
    EXPECT_TRUE(dialog.SelectCommand(203));
    EXPECT_FALSE(dialog.SelectCommand(218));
    dialog.SelectCategory(CCustomizeDlg::AllCommandsCategory());
    EXPECT_TRUE(dialog.SelectCommand(218));
    EXPECT_TRUE(dialog.SelectCommand(359));
}

TEST(CustomizeDlgTest, KeyMovesToTheCommandItIsAssignedTo)
{
    CAcceleratorTable keys;
    keys.Add(CtrlK, 202);
    CCustomizeDlg dialog(Commands, keys, true);
    EXPECT_TRUE(dialog.RibbonMinimized());
    dialog.SelectCategory(CCustomizeDlg::AllCommandsCategory());

    ASSERT_TRUE(dialog.SelectCommand(202));
    EXPECT_EQ(dialog.CurrentKeys().size(), 1);
    ASSERT_TRUE(dialog.SelectCommand(218));
    EXPECT_TRUE(dialog.CurrentKeys().isEmpty());
    EXPECT_TRUE(dialog.AssignKey(CtrlK));
    EXPECT_EQ(dialog.Accelerators().CommandFor(CtrlK), 218);
    EXPECT_TRUE(dialog.Accelerators().KeysFor(202).isEmpty());
    // The caller's table stays as it was until it takes the dialog's.
    EXPECT_EQ(keys.CommandFor(CtrlK), 202);

    dialog.RemoveKey(CtrlK);
    EXPECT_TRUE(dialog.Accelerators().IsEmpty());
    EXPECT_TRUE(dialog.CurrentKeys().isEmpty());

    dialog.AssignKey(CtrlK);
    dialog.ResetAll();
    EXPECT_TRUE(dialog.Accelerators().IsEmpty());
}
