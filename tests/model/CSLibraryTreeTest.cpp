/*
 * Checks how a small library is laid out in a catalog tree through a RecordingTreeSink, which
 * records every inserted node with its text, image, state, data pointer, parent and expansion.
 * Each test starts from the same eleven functions on 2 outputs and 2 inputs, and calls FillTree or
 * InsertTreeItem with different flag combinations. The expected folder texts, child order and node
 * counts show how ids map to outputs. They also show which functions get no node, and how the
 * library's treeItem and functionItems are kept in step with the tree.
 */
#include "LibraryFixtures.h"
#include "RecordingTreeSink.h"

#include <gtest/gtest.h>

namespace
{

// The ids place functions by their thousands: 1004 and 1000 go to Output 1, 2101 to Output 2, and
// 3004 lies past swout.
class LibraryTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(library.FromJson(ParseJson(R"({"model": "AVR", "swout": 2, "swin": 2, "extkeys": {
            "a custom": {"id": 0, "data": "d"},
            "b power": {"id": 1, "data": "d"},
            "c input": {"id": 102, "data": "d"},
            "d vol out 1": {"id": 1004, "data": "d"},
            "e input out 2": {"id": 2101, "data": "d"},
            "f hidden": {"id": 5, "data": "d", "show": 0},
            "g empty": {"id": 6, "data": ""},
            "h output 3": {"id": 3004, "data": "d"},
            "i menu": {"id": 20, "data": "d"},
            "j far input": {"id": 110, "data": "d"},
            "k custom out 1": {"id": 1000, "data": "d"}}})"),
                                     false, false));
    }

    CSLibrary library;
    RecordingTreeSink tree;
};

TEST_F(LibraryTree, FunctionsGoUnderTheFoldersOfTheirOutputs)
{
    library.functionItems[0] = RecordingTreeSink::HandleOf(99); // stale handles are cleared
    const TreeItemHandle node = library.FillTree(tree, nullptr, true, false, false, false);
    // Handles count up from 0 in insertion order, so 0 is the library node and 1 to 3 are its
    // folders.
    ASSERT_EQ(node, RecordingTreeSink::HandleOf(0));
    EXPECT_EQ(library.treeItem, node);
    EXPECT_EQ(tree.nodes[0].text, QStringLiteral("AVR"));
    EXPECT_EQ(tree.nodes[0].image, 74);
    EXPECT_EQ(tree.nodes[0].data, nullptr);
    // With the third FillTree argument true the library node is expanded (1); the next test passes
    // false and gets 0.
    EXPECT_EQ(tree.nodes[0].expanded, 1);
    EXPECT_EQ(tree.ChildTexts(node), (QStringList{"Common/All", "Output 1", "Output 2"}));
    for (int folder : {1, 2, 3})
        EXPECT_EQ(tree.nodes[folder].image, 75);

    // Standard functions read as "#standard name (own name)", custom ones by name alone; with the
    // fifth argument false they keep file order.
    EXPECT_EQ(tree.ChildTexts(RecordingTreeSink::HandleOf(1)),
              (QStringList{"a custom", "#POWER ON (b power)", "#INPUT 2 (c input)", "#MENU (i menu)",
                           "#INPUT 10 (j far input)"}));
    EXPECT_EQ(tree.ChildTexts(RecordingTreeSink::HandleOf(2)),
              (QStringList{"#VOLUME + <1> (d vol out 1)", "k custom out 1"}));
    EXPECT_EQ(tree.ChildTexts(RecordingTreeSink::HandleOf(3)), (QStringList{"#INPUT 1 <2> (e input out 2)"}));

    // Every shown function has its node and record; hidden ones, output 3 and placeholders have none.
    size_t shown = 0;
    for (size_t i = 0; i < library.Functions().size(); ++i) {
        const TreeItemHandle item = library.functionItems[i];
        if (item == nullptr)
            continue;
        ++shown;
        EXPECT_EQ(tree.At(item).data, library.Functions()[i].get());
        EXPECT_EQ(tree.At(item).image, 76);
    }
    // Eight of eleven: "f hidden" (show 0), "g empty" (empty data) and "h output 3" get no node.
    EXPECT_EQ(shown, 8u);
    // Four nodes are the library node and its three folders.
    EXPECT_EQ(tree.nodes.size(), 4u + 8u);
}

TEST_F(LibraryTree, StandardOrderPutsStandardNumbersAndInputsFirst)
{
    library.FillTree(tree, nullptr, false, false, true, false);
    EXPECT_EQ(tree.nodes[0].expanded, 0);
    // Input 10 lies beyond swin, so it counts with the custom functions.
    EXPECT_EQ(tree.ChildTexts(RecordingTreeSink::HandleOf(1)),
              (QStringList{"#POWER ON (b power)", "#MENU (i menu)", "#INPUT 2 (c input)", "a custom",
                           "#INPUT 10 (j far input)"}));
    EXPECT_EQ(tree.ChildTexts(RecordingTreeSink::HandleOf(2)),
              (QStringList{"#VOLUME + <1> (d vol out 1)", "k custom out 1"}));
}

TEST_F(LibraryTree, WithoutOutputsOrLibraryNode)
{
    library.swout = 0;
    const TreeItemHandle parent = tree.InsertItem(nullptr, QStringLiteral("brand"), 72, 72);
    // With the sixth argument true no library node is made, and the parent comes back as the
    // library's treeItem.
    EXPECT_EQ(library.FillTree(tree, parent, true, false, false, true), parent);
    EXPECT_EQ(library.treeItem, parent);
    // Output 0 directly under the parent, image 0; other outputs are not shown.
    EXPECT_EQ(tree.ChildTexts(parent), (QStringList{"a custom", "#POWER ON (b power)", "#INPUT 2 (c input)",
                                                    "#MENU (i menu)", "#INPUT 10 (j far input)"}));
    EXPECT_EQ(tree.nodes.back().image, 0);
    EXPECT_EQ(tree.At(parent).expanded, 1);
}

TEST_F(LibraryTree, LibraryNodeAlone)
{
    // With the fourth argument true only the library node is made, carrying the library as data
    // and expanded -1.
    const TreeItemHandle node = library.FillTree(tree, nullptr, true, true, false, false);
    ASSERT_EQ(tree.nodes.size(), 1u);
    EXPECT_EQ(tree.At(node).data, &library);
    EXPECT_EQ(tree.At(node).expanded, -1);

    library.checkState = 1;
    // A checkState of 1 gives state 2 and 0 gives state 1; the third argument decides whether the
    // library is attached as data.
    const TreeItemHandle ticked = library.InsertTreeItem(tree, node, true);
    EXPECT_EQ(library.treeItem, ticked);
    EXPECT_EQ(tree.At(ticked).parent, node);
    EXPECT_EQ(tree.At(ticked).text, QStringLiteral("AVR"));
    EXPECT_EQ(tree.At(ticked).image, 74);
    EXPECT_EQ(tree.At(ticked).state, 2);
    EXPECT_EQ(tree.At(ticked).data, &library);

    library.checkState = 0;
    const TreeItemHandle clear = library.InsertTreeItem(tree, node, false);
    EXPECT_EQ(tree.At(clear).state, 1);
    EXPECT_EQ(tree.At(clear).data, nullptr);
}

} // namespace
