/*
 * Tests the form's edits and boxes that hold a library's defaults, through the frame's undo
 * history. Each accepted change is one step pushed by the host, and undoing it refreshes the form
 * back to the library's old value. Filling the form, typing the value already held, or typing text
 * that is not a number yet makes no step. Other tests cover the bounds on outputs and inputs, the
 * switcher and repeat boxes, the notation radios and the sign of the level. They also check that
 * nothing changes without a library or a frame.
 */
#include "FormFixture.h"
#include "tests/support/TypeText.h"

#include <QApplication>

#include <functional>

namespace
{

struct DefaultEdit {
    const char *name;
    int id;
    const char *typed;
    // Reads the field as a double, so integer fields such as repeat and swout compare by value
    // with expected.
    std::function<double(const CSLibrary &)> field;
    double expected;
    UndoOperation operation;
};

} // namespace

// Every default edit: one keystroke that changes the value is one step on
// the library, which undo takes back and the form then shows again.
TEST_F(FormFixture, EachDefaultEditIsOneStepThatUndoes)
{
    // Every edit logs the same kind, 23. Outputs and inputs push ModifiedRebuild and the rest push
    // Modified, which the log check below compares.
    const std::vector<DefaultEdit> cases = {
        {"Repeat", IDC_REPEAT, "7", [](const CSLibrary &l) { return l.repeat; }, 7, UndoOperation::Modified},
        {"Alw. Repeat", IDC_ALWAYS_REPEAT, "9", [](const CSLibrary &l) { return l.min; }, 9,
         UndoOperation::Modified},
        {"First", IDC_FIRST, "2", [](const CSLibrary &l) { return l.first; }, 2.0, UndoOperation::Modified},
        {"Next", IDC_NEXT, "3", [](const CSLibrary &l) { return l.next; }, 3.0, UndoOperation::Modified},
        {"Delay", IDC_DELAY, "1", [](const CSLibrary &l) { return l.delay; }, 1.0, UndoOperation::Modified},
        {"#Out:", IDC_OUTPUTS, "6", [](const CSLibrary &l) { return l.swout; }, 6,
         UndoOperation::ModifiedRebuild},
        {"#In:", IDC_INPUTS, "5", [](const CSLibrary &l) { return l.swin; }, 5,
         UndoOperation::ModifiedRebuild},
    };
    for (const DefaultEdit &edit : cases) {
        SCOPED_TRACE(edit.name);
        const QString before = Edit(edit.id)->text();
        const double old = edit.field(m_library);
        m_host.log.clear();
        // A single character is one keystroke, so exactly one step should follow.
        Type(edit.id, edit.typed);

        EXPECT_EQ(edit.field(m_library), edit.expected);
        EXPECT_EQ(m_host.log,
                  QStringList{QStringLiteral("PushUndo(op %1, kind 23)").arg(int(edit.operation))});
        EXPECT_EQ(Steps(), 1);
        if (Steps() > 0) {
            EXPECT_EQ(m_host.history.undoList.back()->operation, edit.operation);
        }

        // Undo reaches the host's Refresh through the step's frame, which is why the edit shows
        // its old text again.
        m_host.history.Undo();
        EXPECT_EQ(edit.field(m_library), old);
        EXPECT_EQ(Edit(edit.id)->text(), before);
        // The next case expects exactly one step again, so the history must be emptied here.
        m_host.history.Destroy();
    }
}

TEST_F(FormFixture, FillingTheFormFromTheLibraryMakesNoStep)
{
    // Numbers show in shortest form, 0.25 rather than 0.250000. The level of -5.0 is negative, so
    // it shows "default" with its box checked.
    EXPECT_EQ(Edit(IDC_REPEAT)->text(), "2");
    EXPECT_EQ(Edit(IDC_ALWAYS_REPEAT)->text(), "3");
    EXPECT_EQ(Edit(IDC_FIRST)->text(), "0.25");
    EXPECT_EQ(Edit(IDC_NEXT)->text(), "0.5");
    EXPECT_EQ(Edit(IDC_DELAY)->text(), "0.02");
    EXPECT_EQ(Edit(IDC_OUTPUTS)->text(), "4");
    EXPECT_EQ(Edit(IDC_INPUTS)->text(), "8");
    EXPECT_EQ(Edit(IDC_LEVEL)->text(), "default");
    EXPECT_TRUE(Button(IDC_USE_DEFAULT_LEVEL)->isChecked());
    EXPECT_TRUE(Button(IDC_DEC)->isChecked());
    EXPECT_TRUE(Button(IDC_SWITCHER)->isChecked());
    EXPECT_TRUE(Button(IDC_REPEAT_WHILE_HOLDING)->isChecked());

    m_library.swout = 1;
    m_library.encrypt = "HEX";
    Form()->UpdateControls();
    EXPECT_TRUE(Button(IDC_HEX)->isChecked());
    // Typing 1 into the outputs edit checks the switcher (see the outputs test below); only a
    // refill from the library leaves it unchecked.
    EXPECT_FALSE(Button(IDC_SWITCHER)->isChecked()); // one output is no switcher after a refill
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(m_host.log.isEmpty());
}

TEST_F(FormFixture, TypingTheValueTheLibraryHasMakesNoStep)
{
    // Each text equals the library's value, so the change is dropped before any step is pushed.
    Type(IDC_REPEAT, "2");
    Type(IDC_ALWAYS_REPEAT, "3");
    Type(IDC_INPUTS, "8");
    EXPECT_EQ(Steps(), 0);
}

// A cleared edit or one that is no number yet is no value: nothing changes,
// nothing is asked.
TEST_F(FormFixture, AnEditWithoutANumberIsNoValueYet)
{
    for (int id : {IDC_REPEAT, IDC_ALWAYS_REPEAT, IDC_FIRST, IDC_NEXT, IDC_DELAY, IDC_OUTPUTS, IDC_INPUTS}) {
        SCOPED_TRACE(id);
        // Clearing an edit leaves an empty text and changes no field.
        Edit(id)->setFocus();
        QTest::keyClick(Edit(id), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Edit(id), Qt::Key_Backspace);
        EXPECT_EQ(Edit(id)->text(), "");
    }
    // "-" and "." are how a number can begin, so they are kept as text while the library keeps its
    // value.
    Type(IDC_FIRST, "-");
    Type(IDC_NEXT, ".");
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(m_library.repeat, 2);
    EXPECT_EQ(m_library.first, 0.25);
    EXPECT_EQ(m_library.swout, 4);
}

// A text refused while it was typed stays in its box only until the box is
// left: then the box shows what the library holds, the last value taken
// while typing ("1e99" on the way to "1e999") or the one it had.
TEST_F(FormFixture, ABoxLeftShowsWhatTheLibraryHolds)
{
    // The window must be active for the focus move below to send the box its focus-out, which is
    // what resets its text.
    QApplication::setActiveWindow(&m_pane);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_pane));
    struct Case {
        int id;
        const char *typed;
        const char *shown;
        double CSLibrary::*field;
        double held;
    };
    // The text is typed one character at a time. For "1e999", "1e99" is the last accepted value
    // and "1e999" overflows, so 1e99 is held and shown as "1e+99". For "1e-400", "1e-40" is held.
    // "inf" makes no number, so delay keeps the previous case's 1e99; the cases therefore depend
    // on their order. "nan" and the Cyrillic text never form a number, so first stays 0.25.
    const Case cases[] = {
        {IDC_DELAY, "1e999", "1e+99", &CSLibrary::delay, 1e99},
        {IDC_NEXT, "1e-400", "1e-40", &CSLibrary::next, 1e-40},
        {IDC_DELAY, "inf", "1e+99", &CSLibrary::delay, 1e99},
        {IDC_FIRST, "nan", "0.25", &CSLibrary::first, 0.25},
        // No script but the first 256 characters makes a number.
        {IDC_FIRST, "Вход", "0.25", &CSLibrary::first, 0.25},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        Edit(c.id)->setFocus();
        QTest::keyClick(Edit(c.id), Qt::Key_A, Qt::ControlModifier);
        // TypeText types the text character by character, as keyClicks does in Type, but also
        // handles the Cyrillic case.
        TypeText(Edit(c.id), QString::fromUtf8(c.typed));
        EXPECT_EQ(Edit(c.id)->text(), QString::fromUtf8(c.typed));
        // Leaving the box is what replaces the refused text with the library's value.
        Edit(IDC_ALWAYS_REPEAT)->setFocus();
        EXPECT_EQ(Edit(c.id)->text(), c.shown);
        EXPECT_EQ(m_library.*c.field, c.held);
    }
}

TEST_F(FormFixture, OutputsAboveTheMostBecomeTheMostAndCheckSwitcher)
{
    m_library.swout = 0;
    Form()->UpdateControls();
    EXPECT_FALSE(Button(IDC_SWITCHER)->isChecked());

    Type(IDC_OUTPUTS, "300");
    EXPECT_EQ(m_library.swout, 256);
    EXPECT_EQ(Edit(IDC_OUTPUTS)->text(), "256");
    EXPECT_TRUE(Button(IDC_SWITCHER)->isChecked());
    // "3" and "30" are taken as typed, and "300" is taken at the upper bound of 256, so three
    // keystrokes make three steps.
    EXPECT_EQ(Steps(), 3); // "3", "30", "300" -> 256

    // Zero outputs unchecks the switcher.
    Type(IDC_OUTPUTS, "0");
    EXPECT_EQ(m_library.swout, 0);
    EXPECT_FALSE(Button(IDC_SWITCHER)->isChecked());

    Type(IDC_OUTPUTS, "1");
    // One output typed by the user checks the switcher.
    EXPECT_TRUE(Button(IDC_SWITCHER)->isChecked());

    // Inputs have the same bound: "9" and "99" are taken, and "999" becomes 256.
    Type(IDC_INPUTS, "999");
    EXPECT_EQ(m_library.swin, 256);
    EXPECT_EQ(Edit(IDC_INPUTS)->text(), "256");
}

TEST_F(FormFixture, SwitcherBoxSetsTwoOutputsOrNone)
{
    m_library.swout = 0;
    Form()->UpdateControls();
    // Checking sets two outputs and unchecking sets none, one step per click.
    Click(IDC_SWITCHER);
    EXPECT_EQ(m_library.swout, 2);
    EXPECT_EQ(Edit(IDC_OUTPUTS)->text(), "2");
    Click(IDC_SWITCHER);
    EXPECT_EQ(m_library.swout, 0);
    EXPECT_EQ(Steps(), 2);
}

TEST_F(FormFixture, RepeatZeroShowsOneAndTheBoxSetsOnlyTheMode)
{
    // A repeat of 0 shows as "1" with the box unchecked. The box then moves repeat between 0 and 1
    // without touching the edit's text.
    m_library.repeat = 0;
    Form()->UpdateControls();
    EXPECT_EQ(Edit(IDC_REPEAT)->text(), "1");
    EXPECT_FALSE(Button(IDC_REPEAT_WHILE_HOLDING)->isChecked());

    Click(IDC_REPEAT_WHILE_HOLDING);
    EXPECT_EQ(m_library.repeat, 1);
    Click(IDC_REPEAT_WHILE_HOLDING);
    EXPECT_EQ(m_library.repeat, 0);
    EXPECT_EQ(Edit(IDC_REPEAT)->text(), "1");
    EXPECT_EQ(Steps(), 2);

    // Typing drives the box: 0 unchecks it and any other count checks it.
    Type(IDC_REPEAT, "0");
    EXPECT_FALSE(Button(IDC_REPEAT_WHILE_HOLDING)->isChecked());
    Type(IDC_REPEAT, "4");
    EXPECT_TRUE(Button(IDC_REPEAT_WHILE_HOLDING)->isChecked());
    EXPECT_EQ(m_library.repeat, 4);
}

TEST_F(FormFixture, NotationRadiosRebuildOnlyOnAChange)
{
    // DEC is already selected in SetUp, so clicking it again changes nothing and makes no step.
    Click(IDC_DEC);
    EXPECT_EQ(Steps(), 0);
    Click(IDC_HEX);
    EXPECT_EQ(m_library.encrypt, "HEX");
    ASSERT_EQ(Steps(), 1);
    EXPECT_EQ(m_host.history.undoList.back()->operation, UndoOperation::ModifiedRebuild);
    m_host.history.Undo();
    EXPECT_EQ(m_library.encrypt, "DEC");
    // The undo refresh marks the DEC radio again.
    EXPECT_TRUE(Button(IDC_DEC)->isChecked());
}

TEST_F(FormFixture, UseDefaultLevelTurnsTheSignOfTheLevel)
{
    // Unchecking negates the level, -5.0 to 5.0. The edit then shows it with six decimals, and the
    // form marks its settings changed.
    Click(IDC_USE_DEFAULT_LEVEL);
    EXPECT_EQ(m_library.level, 5.0);
    EXPECT_EQ(Edit(IDC_LEVEL)->text(), "5.000000");
    EXPECT_FALSE(Button(IDC_USE_DEFAULT_LEVEL)->isChecked());
    EXPECT_TRUE(Form()->m_bSettingsChanged);

    Type(IDC_LEVEL, "7.5");
    EXPECT_EQ(m_library.level, 7.5);

    // Checking again negates the typed 7.5 to -7.5, which the edit shows as "default".
    Click(IDC_USE_DEFAULT_LEVEL);
    EXPECT_EQ(m_library.level, -7.5);
    EXPECT_EQ(Edit(IDC_LEVEL)->text(), "default");
    EXPECT_TRUE(Button(IDC_USE_DEFAULT_LEVEL)->isChecked());
}

// A level of 0 has no sign to turn: unchecking the box gives a level the
// user can then edit, instead of checking itself again.
TEST_F(FormFixture, ALevelOfZeroCanBeChanged)
{
    m_library.level = 0.0;
    Form()->UpdateControls();
    EXPECT_TRUE(Button(IDC_USE_DEFAULT_LEVEL)->isChecked());

    // Zero counts as the default level, so unchecking sets 5.0 instead of negating zero.
    Click(IDC_USE_DEFAULT_LEVEL);
    EXPECT_EQ(m_library.level, 5.0);
    EXPECT_FALSE(Button(IDC_USE_DEFAULT_LEVEL)->isChecked());
    EXPECT_EQ(Edit(IDC_LEVEL)->text(), "5.000000");
    Type(IDC_LEVEL, "3");
    EXPECT_EQ(m_library.level, 3.0);
}

TEST_F(FormFixture, ALevelThatIsNoPositiveNumberShowsDefault)
{
    // The default level is in use: typing is refused.
    Type(IDC_LEVEL, "4");
    EXPECT_EQ(Edit(IDC_LEVEL)->text(), "default");
    EXPECT_EQ(m_library.level, -5.0);

    // After this click the level is 5.0, and every refused text below must leave it so.
    Click(IDC_USE_DEFAULT_LEVEL);
    const int steps = Steps();
    for (const char *typed : {"abc", "-2", "0"}) {
        SCOPED_TRACE(typed);
        Type(IDC_LEVEL, typed);
        EXPECT_EQ(Edit(IDC_LEVEL)->text(), "default");
        EXPECT_EQ(m_library.level, 5.0);
    }
    // Pasted whole: no number that is not finite becomes the level.
    for (const char *pasted : {"inf", "nan", "1e999"}) {
        SCOPED_TRACE(pasted);
        QTest::keyClick(Edit(IDC_LEVEL), Qt::Key_A, Qt::ControlModifier);
        // insert puts the whole text in at once, so no shorter prefix can be taken first.
        Edit(IDC_LEVEL)->insert(pasted);
        EXPECT_EQ(Edit(IDC_LEVEL)->text(), "default");
        EXPECT_EQ(m_library.level, 5.0);
    }
    EXPECT_EQ(Steps(), steps);
}

TEST_F(FormFixture, ShowStandardAndProtocolSetTheFramesFlags)
{
    Click(IDC_SHOW_STANDARD);
    EXPECT_TRUE(m_host.showStandard);
    // The bool is formatted as 1, and the change goes to the frame, not to the undo history.
    EXPECT_EQ(m_host.log, QStringList{"ShowStandard(1)"});
    EXPECT_TRUE(Form()->m_bSettingsChanged);

    Button(IDC_PROTOCOL)->setEnabled(true); // every refresh of the port lists disables it
    Click(IDC_PROTOCOL);
    EXPECT_TRUE(m_host.protocol);
    EXPECT_EQ(Steps(), 0);
}

TEST_F(FormFixture, WithoutAFrameOrALibraryNothingChanges)
{
    // With no library the form shows its own defaults (repeat 1, inputs 16, first 0.1), and the
    // typing and clicks that follow reach nothing.
    m_host.library = nullptr;
    Form()->UpdateControls();
    EXPECT_EQ(Edit(IDC_REPEAT)->text(), "1");
    EXPECT_EQ(Edit(IDC_INPUTS)->text(), "16");
    EXPECT_EQ(Edit(IDC_FIRST)->text(), "0.1");
    Type(IDC_REPEAT, "5");
    Click(IDC_HEX);
    Click(IDC_USE_DEFAULT_LEVEL);

    m_host.library = &m_library;
    // The library is back but there is no frame, so typing and clicking still change nothing and
    // log nothing.
    m_pane.SetMainFrame(nullptr);
    Type(IDC_OUTPUTS, "9");
    Click(IDC_SHOW_STANDARD);
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(m_host.log.isEmpty());
    EXPECT_EQ(m_library.repeat, 2);
    EXPECT_EQ(m_library.swout, 4);
}

// A level other than the one the form last showed is a changed controller
// setting: the next controller operation starts from a closed link.
TEST_F(FormFixture, ALibraryWithAnotherLevelMarksTheSettingsChanged)
{
    // The flag is cleared first, and a refill with the same level must leave it cleared; only the
    // change to 3.3 sets it.
    Form()->m_bSettingsChanged = false;
    Form()->UpdateControls();
    EXPECT_FALSE(Form()->m_bSettingsChanged);
    m_library.level = 3.3;
    Form()->UpdateControls();
    EXPECT_TRUE(Form()->m_bSettingsChanged);
    EXPECT_EQ(Edit(IDC_LEVEL)->text(), "3.300000");
    EXPECT_FALSE(Button(IDC_USE_DEFAULT_LEVEL)->isChecked());
}
