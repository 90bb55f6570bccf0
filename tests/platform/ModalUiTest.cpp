/*
 * Checks the modal-interaction layer, where message boxes, file dialogs and custom dialogs go
 * through static entry points (MessageBox, FileDialog, ModalDialog). While a CScriptedModalUi
 * object lives, it takes those calls, records each request and hands out answers queued with
 * AnswerNext, ChooseNextFile or HandleNextDialog. CQtModalUi instead shows real Qt windows. Tests
 * of the real windows arm a zero-delay QTimer before the blocking call, so the timer fires inside
 * the dialog's own event loop and drives the active modal widget. The filter and suffix helpers
 * are tested as plain functions.
 */
#include "platform/ModalUi.h"
#include "platform/CQtModalUi.h"
#include "platform/CScriptedModalUi.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(ModalUiTest, ScriptRecordsBoxesAndGivesItsAnswers)
{
    CScriptedModalUi script;
    // Queued answers are used in order, one per box: the first box shown gets No and the second
    // gets Cancel.
    script.AnswerNext(MessageAnswer::No);
    script.AnswerNext(MessageAnswer::Cancel);

    // The box offers Yes, No and Cancel, and the first queued answer, No, is what Show returns.
    EXPECT_EQ(MessageBox::Show(nullptr, "Do you want to Save Library?", "Library was not Saved!",
                               MessageButtons::YesNoCancel, MessageIcon::Question),
              MessageAnswer::No);
    // The second queued answer, Cancel, comes back for this box, which is shown with only a text
    // and a caption.
    EXPECT_EQ(MessageBox::Show(nullptr, "Unknown format of '/x.lib'", "Error"), MessageAnswer::Cancel);
    // Past the script: the default button, like pressing Enter.
    EXPECT_EQ(MessageBox::Show(nullptr, "Brand Name can not be Empty!"), MessageAnswer::Ok);
    // With the queue empty, a Yes/No box gives Yes, its first button, just as the Ok box above
    // gives Ok.
    EXPECT_EQ(MessageBox::Show(nullptr, "Go on?", "Q", MessageButtons::YesNo), MessageAnswer::Yes);

    // Every box is recorded, whether it was answered from the queue or not: four calls make four
    // records, in call order.
    ASSERT_EQ(script.Messages().size(), 4);
    EXPECT_EQ(script.MessageTexts(),
              QStringList({"Do you want to Save Library?", "Unknown format of '/x.lib'",
                           "Brand Name can not be Empty!", "Go on?"}));
    EXPECT_EQ(script.Messages()[0].caption, "Library was not Saved!");
    EXPECT_EQ(script.Messages()[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(script.Messages()[0].icon, MessageIcon::Question);
    EXPECT_EQ(script.Messages()[2].caption, "Solvane"); // a box without a caption of its own
    // Both queued answers were used, so no steps are left pending.
    EXPECT_EQ(script.PendingSteps(), 0);
}

// A box may make another of its buttons the default: Enter gives it, on
// Qt's box as in the script; a default the box lacks leaves the first.
// A scripted box is what the user meets: a modal window that takes the
// focus from the widget that showed it, runs an event loop in which an
// object that widget let go of is deleted, and gives the activation back.
TEST(ModalUiTest, ScriptedBoxTakesTheFocusAndRunsItsOwnLoop)
{
    CScriptedModalUi ui;
    bool lostFocusDuringTheBox = false;
    QPointer<QObject> letGo;
    QWidget window;
    auto *edit = new QLineEdit(&window);
    window.show();
    // The window must be active before the edit can hold the focus, and the focus-change handler
    // below needs the edit to hold it first.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());

    ui.AnswerNext(MessageAnswer::No);
    // This runs when the focus leaves the edit while the box is up. It makes an object and
    // schedules its deletion, which only an event loop running during the box can carry out. The
    // guard stops a second object being made while the first is still alive.
    QObject::connect(qApp, &QApplication::focusChanged, edit, [&](QWidget *old, QWidget *) {
        if (old == edit && !letGo) {
            lostFocusDuringTheBox = true;
            letGo = new QObject;
            letGo->deleteLater();
        }
    });
    // The box is shown for the edit, which takes the focus away from it; the queued No is the
    // result.
    EXPECT_EQ(MessageBox::Show(edit, "Sure?", QString(), MessageButtons::YesNo), MessageAnswer::No);
    EXPECT_TRUE(lostFocusDuringTheBox);
    // Nothing after Show spins the event loop, so the pointer is null only if the deferred delete
    // ran inside the box's loop.
    EXPECT_TRUE(letGo.isNull());
    // Once the box closes, activation is back on the window that showed it.
    EXPECT_EQ(QApplication::activeWindow(), &window);
}

TEST(ModalUiTest, EnterGivesTheDefaultTheBoxNames)
{
    // Each case gives the buttons, the default the caller names (if any) and what Enter yields.
    // The last case names No on an OK/Cancel box, which has no No button, so the first button, Ok,
    // stays the default.
    const struct {
        MessageButtons buttons;
        std::optional<MessageAnswer> named;
        MessageAnswer enter;
    } cases[] = {
        {MessageButtons::YesNo, MessageAnswer::No, MessageAnswer::No},
        {MessageButtons::YesNoCancel, MessageAnswer::Cancel, MessageAnswer::Cancel},
        {MessageButtons::YesNo, std::nullopt, MessageAnswer::Yes},
        {MessageButtons::OkCancel, MessageAnswer::No, MessageAnswer::Ok},
    };
    for (const auto &c : cases) {
        // The expected answers differ from case to case, so their values tell which case failed.
        SCOPED_TRACE(int(c.enter));
        {
            // With nothing queued, the scripted box answers with the box's default, as Enter
            // would.
            CScriptedModalUi script;
            EXPECT_EQ(
                MessageBox::Show(nullptr, "Overwrite it?", "Q", c.buttons, MessageIcon::Warning, c.named),
                c.enter);
        }
        // The timer is armed before the blocking call; with zero delay it fires once the real
        // box's loop is running and presses Return on the active modal box.
        QTimer::singleShot(0, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                QTest::keyClick(box, Qt::Key_Return);
        });
        // Qt's real box must give the same answer for the same case as the script did.
        CQtModalUi ui;
        EXPECT_EQ(ui.ShowMessage(nullptr, {"Overwrite it?", "Q", c.buttons, MessageIcon::Warning, c.named}),
                  c.enter);
    }
}

TEST(ModalUiTest, ScriptAnswersFileDialogsAndCancelsUnscriptedOnes)
{
    CScriptedModalUi script;
    // One scripted choice for the next file dialog: a path and filter index 2. Indexes count from
    // 1, as the real dialog's result at the end of this file shows for the first filter.
    script.ChooseNextFile("/tmp/Den_IR.lib", 2);
    const char *filter = "IR Library files (*_IR.lib)|*_IR.lib|Remote Control files (*.rem)|*.rem||";

    FileDialogRequest request;
    request.mode = FileDialogMode::Save;
    request.title = "Save Library As";
    request.filter = filter;
    request.initialPath = "/home/u/Library/User/";
    request.defaultExtension = "*_IR.lib";
    // The Save request takes the scripted path and index exactly as queued.
    const FileDialogResult chosen = FileDialog::Run(nullptr, request);
    EXPECT_EQ(chosen.path, "/tmp/Den_IR.lib");
    EXPECT_EQ(chosen.filterIndex, 2);
    // No choice is left, so this open dialog is cancelled and gives an empty path; it is still
    // recorded, as the second entry below.
    EXPECT_EQ(FileDialog::GetOpenFileName(nullptr, "Open Library", filter, "/home"), QString());

    ASSERT_EQ(script.FileDialogs().size(), 2);
    EXPECT_EQ(script.FileDialogs()[0].title, "Save Library As");
    EXPECT_EQ(script.FileDialogs()[0].initialPath, "/home/u/Library/User/");
    EXPECT_EQ(script.FileDialogs()[1].mode, FileDialogMode::Open);
    EXPECT_EQ(script.FileDialogs()[1].filter, filter);
}

TEST(ModalUiTest, ScriptRunsOwnDialogsThroughHandlers)
{
    CScriptedModalUi script;
    // The handler plays the user: it types into the dialog's line edit and returns the result code
    // that Run passes on.
    script.HandleNextDialog([](QDialog &dialog) {
        dialog.findChild<QLineEdit *>()->setText("typed");
        return int(QDialog::Accepted);
    });
    QDialog dialog;
    dialog.setWindowTitle("Create New Model");
    auto *edit = new QLineEdit(&dialog);
    EXPECT_EQ(ModalDialog::Run(dialog), QDialog::Accepted);
    EXPECT_EQ(edit->text(), "typed");
    // A second Run finds no handler left and is rejected, like a dialog the user closed.
    EXPECT_EQ(ModalDialog::Run(dialog), QDialog::Rejected);
    // Both runs are recorded by window title, the handled one and the rejected one.
    EXPECT_EQ(script.DialogTitles(), QStringList({"Create New Model", "Create New Model"}));
}

TEST(ModalUiTest, ScriptsNestAndRestoreThePreviousOne)
{
    CScriptedModalUi outer;
    {
        // While inner lives, calls go to it rather than to outer; destroying inner makes outer
        // current again, so outer records only the later box.
        CScriptedModalUi inner;
        MessageBox::Show(nullptr, "inner");
        EXPECT_EQ(inner.Messages().size(), 1);
    }
    MessageBox::Show(nullptr, "outer");
    EXPECT_EQ(outer.MessageTexts(), QStringList({"outer"}));
}

TEST(ModalUiTest, ClassicFiltersBecomeQtNameFilters)
{
    // A classic filter is made of description|pattern pairs and ends with ||. A description that
    // already shows its patterns is kept as the name filter, and the pattern part is dropped.
    EXPECT_EQ(
        FileDialog::ToNameFilters("IR Library file (*_IR.lib)|*_IR.lib|Remote Control files (*.rem)|*.rem||"),
        QStringList({"IR Library file (*_IR.lib)", "Remote Control files (*.rem)"}));
    // A description without patterns gets them added in parentheses, with the semicolons turned
    // into spaces.
    EXPECT_EQ(FileDialog::ToNameFilters("Text|*.txt;*.pro||"), QStringList({"Text (*.txt *.pro)"}));
    // Filters already in Qt's ;;-separated form are only split.
    EXPECT_EQ(FileDialog::ToNameFilters("Listing (*.pro);;All (*)"),
              QStringList({"Listing (*.pro)", "All (*)"}));
    // ToSuffix keeps what follows the last dot, so *_IR.lib gives lib; a bare suffix comes back as
    // it is.
    EXPECT_EQ(FileDialog::ToSuffix("*_IR.lib"), "lib");
    EXPECT_EQ(FileDialog::ToSuffix("rem"), "rem");
    EXPECT_EQ(FileDialog::SuffixOfNameFilter("Remote Control files (*.rem)"), "rem");
    EXPECT_EQ(FileDialog::SuffixOfNameFilter("IR Library file (*_IR.lib)"), "lib");
    // With several patterns the first one's suffix is used; patterns made of wildcards alone give
    // an empty suffix.
    EXPECT_EQ(FileDialog::SuffixOfNameFilter("Text (*.txt *.pro)"), "txt");
    EXPECT_EQ(FileDialog::SuffixOfNameFilter("All (*)"), "");
    EXPECT_EQ(FileDialog::SuffixOfNameFilter("All (*.*)"), "");
}

// The real dialog: a name typed without an extension gets that of the file
// type chosen, as in the classic dialog.
TEST(ModalUiTest, TypedNameTakesTheSuffixOfTheChosenFileType)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FileDialogRequest request;
    request.mode = FileDialogMode::Save;
    request.title = "Create New Library";
    request.filter = "IR Library file (*_IR.lib)|*_IR.lib|Remote Control files (*.rem)|*.rem||";
    request.initialPath = dir.path();
    request.defaultExtension = "*_IR.lib";

    // Arms a zero-delay timer that acts inside the file dialog's loop. It picks the given file
    // type and emits filterSelected as a user's choice would, then types a bare name into the name
    // field and accepts. An empty filter leaves the type alone.
    const auto typeAndAccept = [](const QString &filter) {
        QTimer::singleShot(0, [filter] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (!filter.isEmpty()) {
                dialog->selectNameFilter(filter);
                emit dialog->filterSelected(filter);
            }
            dialog->findChild<QLineEdit *>("fileNameEdit")->setText("Den");
            static_cast<QDialog *>(dialog)->accept(); // the file dialog's own accept
        });
    };
    CQtModalUi ui;
    typeAndAccept("Remote Control files (*.rem)");
    // Den, typed with the .rem type chosen, becomes Den.rem in the chosen folder.
    EXPECT_EQ(ui.ChooseFile(nullptr, request).path, dir.filePath("Den.rem"));
    // An empty filter keeps the default type from defaultExtension *_IR.lib. Only the suffix after
    // its last dot is added, so the result is Den.lib, not Den_IR.lib, and the index is 1 for that
    // first filter.
    typeAndAccept(QString());
    const FileDialogResult result = ui.ChooseFile(nullptr, request);
    EXPECT_EQ(result.path, dir.filePath("Den.lib"));
    EXPECT_EQ(result.filterIndex, 1);
}
