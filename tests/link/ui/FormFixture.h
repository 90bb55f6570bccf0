/*
 * Provides the fixture the form tests share: a library, a recording frame and the form's pane.
 * RecordingFormHost answers the form's frame calls, logs the ones that act, and keeps the flags
 * the tests set or read. Its undo steps go into a real CUndoHistory with their frame set to the
 * host itself, so Do and Undo call back into Refresh, which refills the form through
 * UpdateControls. SetUp wires library, host and pane in that order and fills the form only after
 * the pane is exposed. The helpers then drive edits, buttons and combo boxes through simulated
 * keys and clicks, as a user would.
 */
#pragma once

#include "link/ui/CDialogLibrary.h"
#include "link/ui/CLibraryDialog.h"
#include "link/ui/IDeviceFormHost.h"
#include "link/ui/LibraryDialogIds.h"
#include "model/CSLibrary.h"
#include "model/CUndoHistory.h"
#include "model/CUndoStep.h"
#include "model/IUndoRefresh.h"
#include "tests/support/QtPrinters.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The frame as the form sees it: a library, an undo history whose steps
// refresh the form as the frame's refresh does, and a log of the rest.
class RecordingFormHost : public IDeviceFormHost, public IUndoRefresh
{
public:
    CSLibrary *CurrentLibrary() const override { return library; }
    // The log entry is built before the step is moved into the history. Tests compare its exact
    // text, such as "PushUndo(op 1, kind 23)". Setting frame to this makes the history's refreshes
    // reach Refresh, and the result of Do is passed back to the form.
    bool PushUndo(std::unique_ptr<CUndoStep> step) override
    {
        log << QStringLiteral("PushUndo(op %1, kind %2)").arg(int(step->operation)).arg(int(step->kind));
        step->frame = this;
        return history.Do(std::move(step));
    }
    CUndoHistory &UndoHistory() override { return history; }
    // Counts every call and runs the hook before returning, so a test can see a button's checked
    // state at the moment the edit ends. A true inPlaceEditRefused makes the call return false,
    // and the button tests expect the press to stop there.
    bool EndInPlaceEditing() override
    {
        ++inPlaceEditEnds;
        if (onEndInPlaceEditing)
            onEndInPlaceEditing();
        return !inPlaceEditRefused;
    }
    int SelectionKind() const override { return selectionKind; }
    void SetSelectionKind(int kind) override { selectionKind = kind; }
    void CopyToClipboard() override { log << QStringLiteral("CopyToClipboard"); }
    void PasteClipboard() override { log << QStringLiteral("PasteClipboard"); }
    int CurrentFunctionTab() const override { return tab; }
    // Only logs the call and reports that nothing was deleted.
    bool DeleteSelectedFunction() override
    {
        log << QStringLiteral("DeleteSelectedFunction");
        return false;
    }
    void SelectNextFunction() override { log << QStringLiteral("SelectNextFunction"); }
    bool ShowStandard() const override { return showStandard; }
    void SetShowStandard(bool on) override
    {
        showStandard = on;
        log << QStringLiteral("ShowStandard(%1)").arg(on);
    }
    bool ShowProtocol() const override { return protocol; }
    void SetShowProtocol(bool on) override
    {
        protocol = on;
        log << QStringLiteral("ShowProtocol(%1)").arg(on);
    }
    bool RemoteProject() const override { return remoteProject; }

    // No controller: nothing connects, and a forced close only records itself.
    void SetControllerHost(const QString &text) override { host = text; }
    void SetControllerPort(const QString &text) override { port = text; }
    bool ConnectController() override { return false; }
    bool IsControllerConnected() const override { return false; }
    bool SendToController(const QByteArray &) override { return false; }
    bool DisconnectController() override { return true; }
    int OnControllerData() override { return 1; }
    bool WaitControllerAck() override { return false; }
    void PauseForController(int) override {}
    void SetQuiet(bool on) override { quiet = on; }
    void ClearAckReceived() override {}

    // Every kind of refresh, whatever object it names, refills the whole form.
    void RefreshAfterChange(UndoObjectKind, void *) override { Refresh(); }
    void RefreshAfterModify(UndoObjectKind) override { Refresh(); }
    void RefreshAfterRebuild(UndoObjectKind) override { Refresh(); }
    // form is null until SetUp sets it, so a refresh before then does nothing.
    void Refresh()
    {
        if (form)
            form->UpdateControls();
    }

    // With a null library the form shows its own defaults and its edits change nothing.
    CSLibrary *library = nullptr;
    CLibraryDialog *form = nullptr;
    CUndoHistory history;
    bool showStandard = false;
    bool protocol = false;
    bool remoteProject = false;
    bool quiet = true;
    QString host;
    QString port;
    int selectionKind = 0;
    int tab = 0;
    // Tests read this before and after a press and expect it to grow by exactly one.
    int inPlaceEditEnds = 0;
    // Refusing the edit makes EndInPlaceEditing return false, so no button acts while it is set.
    bool inPlaceEditRefused = false; // the edit's text is refused and its editor stays open
    // Left empty unless a test needs it; an empty function is skipped by the check in
    // EndInPlaceEditing.
    std::function<void()> onEndInPlaceEditing;
    QStringList log;
};

// The form in its host, reaching a recording frame with one library whose
// defaults differ from the form's own.
class FormFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each value differs from the form's own default, for example repeat 2 against 1 and swin
        // 8 against 16, so a test can tell which one the form shows. A negative level means the
        // default level is in use, so -5.0 shows "default" with its box checked.
        m_library.encrypt = QStringLiteral("DEC");
        m_library.repeat = 2;
        m_library.min = 3;
        m_library.first = 0.25;
        m_library.next = 0.5;
        m_library.delay = 0.02;
        m_library.level = -5.0;
        m_library.swout = 4;
        m_library.swin = 8;
        m_host.library = &m_library;
        // The host needs the form before any step is pushed, or undo would have nothing to
        // refresh.
        m_host.form = Form();
        m_pane.SetMainFrame(&m_host);
        // Sizing the pane to the form's minimum keeps the form at its template size, which the
        // layout tests compare against.
        m_pane.resize(m_pane.MinimumFormSize());
        m_pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_pane));
        // Fills the form from the library only after the pane is shown, so every control starts
        // from the library's values.
        Form()->UpdateControls();
    }

    CLibraryDialog *Form() const { return m_pane.Form(); }
    QLineEdit *Edit(int id) const { return qobject_cast<QLineEdit *>(Form()->Control(id)); }
    QAbstractButton *Button(int id) const { return qobject_cast<QAbstractButton *>(Form()->Control(id)); }
    QComboBox *Combo(int id) const { return qobject_cast<QComboBox *>(Form()->Control(id)); }

    // Replaces an edit's text as the user does: select all, then type.
    void Type(int id, const QString &text)
    {
        // Ctrl+A selects the old text, so the typed characters replace it. keyClicks sends one key
        // per character, so each character can make its own undo step.
        QLineEdit *edit = Edit(id);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    }
    void Click(int id)
    {
        // The press lands 4 pixels in from the left at half the height, inside the button where a
        // check box or radio button has its mark.
        QTest::mouseClick(Button(id), Qt::LeftButton, {}, QPoint(4, Button(id)->height() / 2));
    }
    // Picks a row of a combo box as the user does: F4 opens the list, the
    // arrow keys move to the row, Enter picks it.
    void Choose(int id, int row)
    {
        QComboBox *combo = Combo(id);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_F4);
        QAbstractItemView *list = combo->view();
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }, 2000));
        // Home starts the count from the first row, whatever row was current.
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }, 2000));
    }
    // Counts only steps still on the undo list; steps moved to the redo list by Undo are not
    // included.
    int Steps() const { return int(m_host.history.undoList.size()); }

    // Members are destroyed in reverse order, so the pane goes first while the host and library it
    // points to still exist.
    CSLibrary m_library;
    RecordingFormHost m_host;
    CDialogLibrary m_pane;
};
