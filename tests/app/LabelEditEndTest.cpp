#include "UnstorableTextFixture.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/TurnWheel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTreeWidgetItemIterator>

#include <tuple>

namespace
{

enum class Label { Brand, Type, Model };

struct LabelCase {
    Label label;
    const char *name;
    QString renamed; // a name the file holds
};

const LabelCase &CaseOf(Label label)
{
    static const LabelCase cases[] = {
        {Label::Brand, "Brand", "NewAcme"},
        {Label::Type, "Type", "NewTelly"},
        {Label::Model, "Model", "NewM1b"},
    };
    return cases[int(label)];
}

// The text of a label that the library file cannot hold.
const QString kRefused = QStringLiteral("F\u010044");

// The tree of the file, as the labels edited here stand in it:
//   Den_IR
//     Acme
//       Television
//         TV-1
//         TV-2
class LabelEdit : public UnstorableText
{
protected:
    QTreeWidget *Tree() const { return Library()->Tree(); }

    // The path of an item, from the root.
    static QStringList PathOf(const QTreeWidgetItem *item)
    {
        QStringList path;
        for (; item; item = item->parent())
            path.prepend(item->text(0));
        return path;
    }
    // Acme, Television or TV-1.
    static QStringList PathOf(Label label)
    {
        const QStringList model = ModelPath("TV-1");
        return model.mid(0, int(label) + 2);
    }

    // The items that would let the tree open their label's editor.
    int EditableItems() const
    {
        int count = 0;
        for (QTreeWidgetItemIterator it(Tree(), QTreeWidgetItemIterator::Editable); *it; ++it)
            ++count;
        return count;
    }

    // The label editor open in the tree lies over item.
    bool EditsLabelOf(const QLineEdit *label, const QTreeWidgetItem *item) const
    {
        return label && Tree()->itemAt(label->geometry().center()) == item;
    }

    // Keys as the window system delivers them: to the widget that has the
    // keyboard focus of the active window.
    void KeyToWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Frame()->windowHandle(), key, modifiers);
    }

    // A turn of the wheel over the tree, away from the label being edited.
    void WheelOverTree()
    {
        const QRect model = Tree()->visualItemRect(TreeItem(ModelPath("TV-2")));
        TurnWheel(Tree()->viewport(), model.center(), WheelNotch::Down);
    }

    // Another window of the desktop takes the activation from the frame
    // and gives it back, after the box that the frame may show meanwhile.
    void SwitchToAnotherWindowAndBack()
    {
        QWidget other;
        other.setWindowTitle(QStringLiteral("Another program"));
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Frame()->isActiveWindow(); }));
        Frame()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Frame()));
    }
};

enum class EndKey { Tab, ShiftTab };

using TabParam = std::tuple<Label, EndKey>;

// Tab and Shift+Tab end a label's edit as Enter does, and never open the
// label editor of the item below or above, even when that item's label was
// edited (and given up) before.
class LabelEditTab : public LabelEdit, public ::testing::WithParamInterface<TabParam>
{
protected:
    // The model label for Shift+Tab is TV-2, so that the one above is a model.
    QStringList EditedPath() const
    {
        const auto [label, key] = GetParam();
        if (label == Label::Model && key == EndKey::ShiftTab)
            return ModelPath("TV-2");
        return PathOf(label);
    }
    QTreeWidgetItem *Neighbour(QTreeWidgetItem *item) const
    {
        return std::get<EndKey>(GetParam()) == EndKey::Tab ? Tree()->itemBelow(item)
                                                           : Tree()->itemAbove(item);
    }
    void PressEndKey(QLineEdit *label)
    {
        if (std::get<EndKey>(GetParam()) == EndKey::Tab)
            QTest::keyClick(label, Qt::Key_Tab);
        else
            QTest::keyClick(label, Qt::Key_Backtab, Qt::ShiftModifier);
    }

    // The neighbour's label is opened and given up with Esc.
    void EditNeighbourAndGiveUp()
    {
        QTreeWidgetItem *neighbour = Neighbour(TreeItem(EditedPath()));
        ASSERT_NE(neighbour, nullptr);
        m_neighbourPath = PathOf(neighbour);
        TypeInLabel(m_neighbourPath, "Dropped");
        ASSERT_NE(OpenLabelEditor(), nullptr);
        QTest::keyClick(OpenLabelEditor(), Qt::Key_Escape);
        ASSERT_FALSE(Frame()->InPlaceEditing());
        ASSERT_EQ(Frame()->m_undoHistory.undoList.size(), 0u);
    }

    QStringList m_neighbourPath;
};

TEST_P(LabelEditTab, StoresTheTypedNameAndOpensNoOtherLabel)
{
    const LabelCase &c = CaseOf(std::get<Label>(GetParam()));
    EditNeighbourAndGiveUp();
    TypeInLabel(EditedPath(), c.renamed);

    PressEndKey(OpenLabelEditor());

    EXPECT_EQ(OpenLabelEditor(), nullptr);
    EXPECT_FALSE(Frame()->InPlaceEditing());
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty()) << m_ui.MessageTexts().join('\n').toStdString();
    const QStringList edited = EditedPath();
    const auto renamedPath = [&](QStringList path) {
        if (path.mid(0, edited.size()) == edited)
            path[edited.size() - 1] = c.renamed;
        return path;
    };
    EXPECT_NE(TreeItem(renamedPath(edited)), nullptr);
    // The item below a renamed brand or device type is its child.
    EXPECT_NE(TreeItem(renamedPath(m_neighbourPath)), nullptr);
    EXPECT_EQ(Frame()->m_undoHistory.undoList.size(), 1u);
    EXPECT_EQ(EditableItems(), 0);

    ClickRibbon("Save");
    const std::unique_ptr<CSLibraryManager> saved = ReadCatalog(LibraryFile());
    const QString old = edited.last();
    switch (c.label) {
    case Label::Brand:
        EXPECT_GE(saved->FindBrandIndex(c.renamed), 0);
        EXPECT_LT(saved->FindBrandIndex(old), 0);
        break;
    case Label::Type:
        EXPECT_GE(saved->FindTypeIndex(c.renamed), 0);
        EXPECT_LT(saved->FindTypeIndex(old), 0);
        break;
    case Label::Model:
        EXPECT_GE(saved->FindLibraryIndex(c.renamed), 0);
        EXPECT_LT(saved->FindLibraryIndex(old), 0);
        break;
    }
}

TEST_P(LabelEditTab, ARefusedNameStaysInItsEditorWithOneBox)
{
    EditNeighbourAndGiveUp();
    TypeInLabel(EditedPath(), kRefused);

    PressEndKey(OpenLabelEditor());

    ASSERT_EQ(m_ui.MessageTexts().size(), 1);
    EXPECT_TRUE(m_ui.MessageTexts().first().contains("cannot be stored"));
    QLineEdit *label = OpenLabelEditor();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), kRefused);
    EXPECT_TRUE(EditsLabelOf(label, TreeItem(EditedPath())));
    EXPECT_TRUE(label->hasFocus());
    EXPECT_EQ(Frame()->m_undoHistory.undoList.size(), 0u);

    QTest::keyClick(label, Qt::Key_Escape);
    EXPECT_FALSE(Frame()->InPlaceEditing());
    EXPECT_EQ(EditableItems(), 0);
    EXPECT_NE(TreeItem(EditedPath()), nullptr);
    EXPECT_EQ(m_ui.MessageTexts().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryLabel, LabelEditTab,
                         ::testing::Combine(::testing::Values(Label::Brand, Label::Type, Label::Model),
                                            ::testing::Values(EndKey::Tab, EndKey::ShiftTab)),
                         [](const ::testing::TestParamInfo<TabParam> &info) {
                             return std::string(CaseOf(std::get<Label>(info.param)).name) +
                                    (std::get<EndKey>(info.param) == EndKey::Tab ? "Tab" : "ShiftTab");
                         });

// However a label's edit ends, no item is left that the tree would open an
// editor on by itself. The label is left as it was (or refused), so that no
// rename rebuilds the tree.
TEST_F(LabelEdit, NoItemStaysEditableAfterItsEditEnds)
{
    const QString tv1 = QStringLiteral("TV-1");
    const struct {
        const char *name;
        std::function<void(QLineEdit *)> end;
    } routes[] = {
        {"Enter", [this](QLineEdit *) { EnterLabel(); }},
        {"Esc", [](QLineEdit *label) { QTest::keyClick(label, Qt::Key_Escape); }},
        {"Tab", [](QLineEdit *label) { QTest::keyClick(label, Qt::Key_Tab); }},
        {"ShiftTab", [](QLineEdit *label) { QTest::keyClick(label, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"FocusLoss", [this](QLineEdit *) { SwitchToAnotherWindowAndBack(); }},
        {"ClickElsewhere", [this](QLineEdit *) { ClickTreeItem(ModelPath("TV-2")); }},
        {"WheelOverTheTree", [this](QLineEdit *) { WheelOverTree(); }},
        {"WheelOverTheEditor",
         [](QLineEdit *label) { TurnWheel(label, label->rect().center(), WheelNotch::Down); }},
        // The program moves the tree's current item; the tree closes the
        // editor itself.
        {"NewCurrentItem", [this](QLineEdit *) { Tree()->setCurrentItem(TreeItem(ModelPath("TV-2"))); }},
        {"RefusedThenEsc",
         [this](QLineEdit *label) {
             label->selectAll();
             TypeText(label, kRefused);
             EnterLabel();
             if (QLineEdit *again = OpenLabelEditor())
                 QTest::keyClick(again, Qt::Key_Escape);
         }},
    };
    for (const auto &route : routes) {
        SCOPED_TRACE(route.name);
        TypeInLabel(ModelPath(tv1), tv1);
        QLineEdit *label = OpenLabelEditor();
        EXPECT_NE(label, nullptr);
        if (!label)
            continue;
        route.end(label);
        EXPECT_FALSE(Frame()->InPlaceEditing());
        EXPECT_EQ(EditableItems(), 0);
        EXPECT_EQ(Frame()->m_undoHistory.undoList.size(), 0u);
    }
    EXPECT_EQ(m_ui.MessageTexts().size(), 1);
}

// What takes a refused label's edit from it.
enum class Cause { FocusLoss, Tab, Click, Wheel };

const char *CauseName(Cause cause)
{
    switch (cause) {
    case Cause::FocusLoss:
        return "FocusLoss";
    case Cause::Tab:
        return "Tab";
    case Cause::Click:
        return "Click";
    case Cause::Wheel:
        return "Wheel";
    }
    return "";
}

using FocusParam = std::tuple<Label, Cause>;

// A refused label comes back in its editor, which holds the keyboard once
// the window is active again: keys edit, copy from and close the editor, not
// the tree, and one refusal shows one box.
class RefusedLabelFocus : public LabelEdit, public ::testing::WithParamInterface<FocusParam>
{
};

TEST_P(RefusedLabelFocus, TheEditorKeepsTheKeyboardAndEachRefusalOneBox)
{
    const auto [labelKind, cause] = GetParam();
    const QStringList path = PathOf(labelKind);
    TypeInLabel(path, kRefused);
    switch (cause) {
    case Cause::FocusLoss:
        SwitchToAnotherWindowAndBack();
        break;
    case Cause::Tab:
        QTest::keyClick(OpenLabelEditor(), Qt::Key_Tab);
        break;
    case Cause::Click:
        ClickTreeItem(ModelPath("TV-2"));
        break;
    case Cause::Wheel:
        WheelOverTree();
        break;
    }
    ASSERT_EQ(m_ui.MessageTexts().size(), 1);
    ASSERT_TRUE(Frame()->isActiveWindow());
    QLineEdit *label = OpenLabelEditor();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), kRefused);
    EXPECT_TRUE(EditsLabelOf(label, TreeItem(path)));
    EXPECT_EQ(QApplication::focusWidget(), label);

    // Ctrl+C copies the typed text, all of it selected, not the tree's item.
    QGuiApplication::clipboard()->clear();
    KeyToWindow(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kRefused);

    // The next click elsewhere is one more refusal, with one box.
    ClickTreeItem(ModelPath("TV-2"));
    EXPECT_EQ(m_ui.MessageTexts().size(), 2);
    label = OpenLabelEditor();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), kRefused);
    EXPECT_EQ(QApplication::focusWidget(), label);
    EXPECT_EQ(Caption(), "Acme / Television / TV-1");

    // Esc gives the edit up.
    KeyToWindow(Qt::Key_Escape);
    EXPECT_FALSE(Frame()->InPlaceEditing());
    EXPECT_EQ(EditableItems(), 0);
    EXPECT_EQ(m_ui.MessageTexts().size(), 2);
    EXPECT_EQ(Frame()->m_undoHistory.undoList.size(), 0u);
    EXPECT_NE(TreeItem(path), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryLabelAndCause, RefusedLabelFocus,
                         ::testing::Combine(::testing::Values(Label::Brand, Label::Type, Label::Model),
                                            ::testing::Values(Cause::FocusLoss, Cause::Tab, Cause::Click,
                                                              Cause::Wheel)),
                         [](const ::testing::TestParamInfo<FocusParam> &info) {
                             return std::string(CaseOf(std::get<Label>(info.param)).name) +
                                    CauseName(std::get<Cause>(info.param));
                         });

// A turn of the wheel over the tree stores a label's new name, as a click
// elsewhere does, before the tree scrolls.
TEST_F(LabelEdit, AWheelOverTheTreeStoresTheTypedName)
{
    TypeInLabel(ModelPath("TV-1"), QStringLiteral("Wheeled"));
    WheelOverTree();
    EXPECT_FALSE(Frame()->InPlaceEditing());
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty()) << m_ui.MessageTexts().join('\n').toStdString();
    EXPECT_NE(TreeItem(ModelPath("Wheeled")), nullptr);
    EXPECT_EQ(Frame()->m_undoHistory.undoList.size(), 1u);
}

} // namespace
