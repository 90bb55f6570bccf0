#include "ListFrameFixture.h"
#include "app/CMyEditBox.h"
#include "model/CUndoStep.h"

namespace
{

// Copy, cut, paste and delete of functions with the frame's keys on the list.
class ListClipboardTest : public ListFrameTest
{
protected:
    void SetUp() override
    {
        ListFrameTest::SetUp();
        library.swout = 0;
        Add(Record(0, "Alpha"));
        Add(Record(0, "Beta"));
        Add(Record(0, "Gamma"));
        Show();
    }

    // Selects a row by a click, which also puts the focus on the list.
    void Select(const QString &name) { ClickCell(0, library.FindKeyByName(name)->listRow, kColumnName); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(list->List(0), Qt::Key(key), modifiers);
    }
    size_t UndoSteps() const { return frame->m_undoHistory.undoList.size(); }
    static std::string JsonOf(const CSLibrary &shown)
    {
        Json::Value value;
        shown.ToJson(value, -1);
        return WriteJsonDocument(value);
    }

    CSLibrary other; // a second model
};

TEST_F(ListClipboardTest, TwoPastesOfOneCopyAddTwoFunctionsOfTheirOwnNames)
{
    const std::string before = LibraryJson();
    Select("Alpha");
    Key(Qt::Key_C);
    ASSERT_NE(frame->m_pClipboard, nullptr);
    EXPECT_EQ(UndoSteps(), 0u);
    Key(Qt::Key_V);
    const std::string once = LibraryJson();
    Key(Qt::Key_V);
    EXPECT_EQ(UndoSteps(), 2u);
    // Each goes after the selected function: the one pasted before.
    EXPECT_EQ(library.FunctionNames(),
              (QStringList{"Alpha", "Alpha_copy01", "Alpha_copy02", "Beta", "Gamma"}));
    EXPECT_EQ(Column(0, kColumnName),
              (QStringList{"Alpha", "Alpha_copy01", "Alpha_copy02", "Beta", "Gamma"}));
    const std::string twice = LibraryJson();

    frame->OnEditUndo();
    EXPECT_EQ(LibraryJson(), once);
    frame->OnEditUndo();
    EXPECT_EQ(LibraryJson(), before);
    frame->OnEditRedo();
    frame->OnEditRedo();
    EXPECT_EQ(LibraryJson(), twice);
}

TEST_F(ListClipboardTest, DeleteAndCutRemoveTheSelectedFunctionAsOneStep)
{
    const std::string before = LibraryJson();
    Select("Beta");
    Key(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(library.FindKeyByName("Beta"), nullptr);
    EXPECT_EQ(Column(0, kColumnName), (QStringList{"Alpha", "Gamma"}));
    EXPECT_EQ(UndoSteps(), 1u);
    frame->OnEditUndo();
    EXPECT_EQ(LibraryJson(), before);

    Select("Gamma");
    Key(Qt::Key_X);
    EXPECT_EQ(library.FindKeyByName("Gamma"), nullptr);
    EXPECT_NE(frame->m_pClipboard, nullptr);
    EXPECT_EQ(UndoSteps(), 1u);
    frame->OnEditUndo();
    EXPECT_EQ(LibraryJson(), before);
}

// A cut function is no longer in its library: the clipboard keeps it, and
// each paste brings it back, in another model too, under a name of its own.
TEST_F(ListClipboardTest, ACutFunctionPastesIntoAnotherModelAsOftenAsPasted)
{
    other.model = "M1";
    const CLibraryKeyData delta = Record(0, "Delta");
    ASSERT_TRUE(other.AddKey(delta.name, &delta, -1));
    const CLibraryKeyData beta = *library.FindKeyByName("Beta");
    const std::string before = LibraryJson();
    const std::string otherBefore = JsonOf(other);

    Select("Beta");
    Key(Qt::Key_X);
    EXPECT_EQ(library.FindKeyByName("Beta"), nullptr);
    frame->SelectLibrary(&other);
    ClickCell(0, other.FindKeyByName("Delta")->listRow, kColumnName);
    Key(Qt::Key_V);
    Key(Qt::Key_V);
    EXPECT_EQ(other.FunctionNames(), (QStringList{"Delta", "Beta", "Beta_copy01"}));
    EXPECT_EQ(Column(0, kColumnName), (QStringList{"Beta", "Beta_copy01", "Delta"})); // sorted by name
    for (const char *name : {"Beta", "Beta_copy01"}) {
        const CLibraryKeyData *pasted = other.FindKeyByName(name);
        EXPECT_TRUE(pasted && pasted->defined && pasted->data == beta.data) << name;
    }
    EXPECT_EQ(UndoSteps(), 3u);
    const std::string pasted = JsonOf(other);

    frame->OnEditUndo();
    frame->OnEditUndo();
    EXPECT_EQ(JsonOf(other), otherBefore);
    frame->OnEditUndo();
    EXPECT_EQ(LibraryJson(), before);
    for (int i = 0; i < 3; ++i)
        frame->OnEditRedo();
    EXPECT_EQ(library.FindKeyByName("Beta"), nullptr);
    EXPECT_EQ(JsonOf(other), pasted);
}

// After a copy the clipboard names its function; what it pastes is taken
// from the library at the paste.
TEST_F(ListClipboardTest, ACopiedFunctionThatIsGoneOrRenamedPastesNothing)
{
    struct Case {
        const char *what;
        std::function<void()> afterCopy;
    };
    const Case cases[] = {
        {"deleted", [this] { Key(Qt::Key_Delete, Qt::NoModifier); }},
        {"renamed",
         [this] {
             DoubleClickCell(0, library.FindKeyByName("Beta")->listRow, kColumnName);
             auto *box = qobject_cast<CMyEditBox *>(QApplication::focusWidget());
             ASSERT_NE(box, nullptr);
             QTest::keyClicks(box, "Delta");
             QTest::keyClick(box, Qt::Key_Return);
             ASSERT_NE(library.FindKeyByName("Delta"), nullptr);
             ClickCell(0, 0, kColumnName);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Select("Beta");
        Key(Qt::Key_C);
        c.afterCopy();
        const std::string before = LibraryJson();
        const size_t steps = UndoSteps();
        Key(Qt::Key_V);
        EXPECT_EQ(LibraryJson(), before);
        EXPECT_EQ(UndoSteps(), steps);
        // Back to the three functions for the next case.
        while (!frame->m_undoHistory.undoList.empty())
            frame->OnEditUndo();
        EXPECT_EQ(library.FunctionNames(), (QStringList{"Alpha", "Beta", "Gamma"}));
    }
}

} // namespace
