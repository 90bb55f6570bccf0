/*
 * Opens each dialog the way the program does and answers it through a scripted modal UI while it
 * is on screen. Every control whose caption FindClipped reports as cut off becomes a failure. The
 * parameterised suite runs one case per dialog, each a name plus a closure that constructs the
 * dialog and calls RunAndCheck. A separate test checks the Device Properties form inside its pane
 * at the pane's minimum size.
 */
#include "app/CAboutDlg.h"
#include "app/CDialogIsSave.h"
#include "app/CDialogNewModel.h"
#include "link/ui/CDialogLibrary.h"
#include "link/ui/CLibraryDialog.h"
#include "platform/CScriptedModalUi.h"
#include "platform/DialogCaptions.h"
#include "platform/ModalUi.h"
#include "platform/ScreenFit.h"
#include "signal/ui/CDialogLearn.h"
#include "signal/ui/CDialogOpenAPI.h"
#include "signal/ui/CDialogPromtoHex.h"
#include "signal/ui/CDialogProt_JVC.h"
#include "signal/ui/CDialogProt_NEC.h"
#include "signal/ui/CDialogProt_Nokia.h"
#include "signal/ui/CDialogProt_RC5.h"
#include "signal/ui/CDialogProt_RC6.h"
#include "signal/ui/CDialogProt_RCA.h"
#include "signal/ui/CDialogProt_Sharp.h"
#include "signal/ui/CDialogProt_XSat.h"
#include "signal/ui/CDialogRepeat.h"
#include "signal/ui/CDialogURemote.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

void ExpectWholeCaptions(const QWidget *controls)
{
    // Each clipped caption becomes a separate non-fatal failure naming the control's class, object
    // name, caption and reason, so one run lists them all.
    for (const DialogCaptions::ClippedCaption &clipped : DialogCaptions::FindClipped(controls)) {
        ADD_FAILURE() << clipped.control->metaObject()->className() << " "
                      << clipped.control->objectName().toStdString() << " \"" << clipped.caption.toStdString()
                      << "\": " << clipped.reason.toStdString();
    }
}

// Runs the dialog as the program does, through its own modal run where it
// has one, and looks at it while it is up.
template <typename Dialog> void RunAndCheck(Dialog &dialog)
{
    CScriptedModalUi ui;
    bool shown = false;
    // The handler runs for the next dialog opened. It shows the dialog, waits until it is exposed
    // so layout and fonts apply, checks captions, then returns Rejected so the modal run ends.
    ui.HandleNextDialog([&shown](QDialog &running) {
        running.show();
        shown = QTest::qWaitForWindowExposed(&running);
        ExpectWholeCaptions(ScreenFit::DialogControls(running));
        return int(QDialog::Rejected);
    });
    // Chosen at compile time: the dialog's own DoModal if it has one, else the shared modal
    // runner.
    if constexpr (requires { dialog.DoModal(); })
        dialog.DoModal();
    else
        ModalDialog::Run(dialog);
    // This stays false if the dialog never reached the handler or was never exposed.
    EXPECT_TRUE(shown);
}

struct DialogCase {
    const char *name;
    std::function<void()> run;
};

template <typename Dialog> DialogCase Case(const char *name)
{
    // Each dialog is built inside the closure, so it is constructed when its test runs, not when
    // the suite is listed.
    return {name, [] {
                Dialog dialog;
                RunAndCheck(dialog);
            }};
}

// Lets googletest print a case by its name in failure messages.
void PrintTo(const DialogCase &dialogCase, std::ostream *out)
{
    *out << dialogCase.name;
}

class TemplateCaptionsTest : public ::testing::TestWithParam<DialogCase>
{
};

} // namespace

// Every dialog template, in the font the dialog is drawn with: no caption is
// wider than its control or runs under the next one.
TEST_P(TemplateCaptionsTest, EveryCaptionShowsWhole)
{
    GetParam().run();
}

// Test names come from the cases, giving names such as
// Templates/TemplateCaptionsTest.EveryCaptionShowsWhole/Learn.
INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateCaptionsTest,
    ::testing::Values(Case<CDialogLearn>("Learn"), Case<CDialogURemote>("Remote"),
                      Case<CDialogRepeat>("Repeat"), Case<CDialogProt_JVC>("JVC"),
                      Case<CDialogProt_NEC>("NEC"), Case<CDialogProt_Nokia>("Nokia"),
                      Case<CDialogProt_RC5>("RC5"), Case<CDialogProt_RC6>("RC6"),
                      Case<CDialogProt_RCA>("RCA"), Case<CDialogProt_Sharp>("Sharp"),
                      Case<CDialogProt_XSat>("XSat"), Case<CDialogPromtoHex>("ProntoHex"),
                      Case<CDialogOpenAPI>("OpenApi"), Case<CAboutDlg>("About"),
                      Case<CDialogIsSave>("IsSave"), DialogCase{"NewModel",
                                                                [] {
                                                                    // The new-model dialog takes a constructor argument,
                                                                    // so its case is written out instead of built by
                                                                    // Case.
                                                                    CDialogNewModel dialog(nullptr);
                                                                    RunAndCheck(dialog);
                                                                }}),
    [](const ::testing::TestParamInfo<DialogCase> &info) { return std::string(info.param.name); });

// The "Device Properties" form, in the pane that holds it.
TEST(FormCaptionsTest, EveryCaptionShowsWhole)
{
    CDialogLibrary pane;
    // The pane is sized to the smallest the form allows, where captions have the least room.
    pane.resize(pane.MinimumFormSize());
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    ExpectWholeCaptions(pane.Form());
}
