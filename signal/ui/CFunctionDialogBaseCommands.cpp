/*
 * Command handlers of the function dialog: single burst, Pronto HEX import, time window, cutting a
 * selected span, the mouse selection on the result waveform, the test send, learning on and off,
 * the debug view and clearing it. Each handler that reads or changes the burst goes through
 * BurstInUse, ReadBurst and SetBurstInUse, so it works on the burst even while the edit shows the
 * controller log. Selection and cutting only act once m_bInitialized is set. The cut uses the pair
 * indices that the waveform worked out on its last paint.
 */
#include "signal/ui/CFunctionDialogBase.h"

#include "model/CLibraryKeyData.h"
#include "model/TextConversion.h"
#include "platform/CWaitCursor.h"
#include "platform/DialogControls.h"
#include "platform/ModalUi.h"
#include "signal/BurstCut.h"
#include "signal/BurstText.h"
#include "signal/ui/CDialogPromtoHex.h"
#include "signal/ui/CWaveFormView.h"
#include "signal/ui/FunctionDialogIds.h"
#include "signal/ui/IFunctionDialogOwner.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>

using namespace FunctionDialogIds;

void CFunctionDialogBase::OnSingleBurst()
{
    // The box state is kept here and also handed to the owner, which holds it beyond this dialog.
    m_bSingleBurst = m_checkSingleBurst->isChecked();
    if (m_pOwner)
        m_pOwner->SetSingleBurst(m_bSingleBurst);
}

void CFunctionDialogBase::OnProntoHex()
{
    CDialogPromtoHex pronto(this);
    // Only an accepted import replaces the result; a cancelled one leaves the burst as it was.
    if (pronto.DoModal() == QDialog::Accepted)
        ApplyFunctionData(pronto.m_strFunctionData);
}

void CFunctionDialogBase::OnTimeWindow(int id)
{
    // Clicks that arrive before the dialog is first shown are ignored, so the loaded window stays
    // as it was.
    if (!m_bInitialized)
        return;
    // The buttons' ids run on from IDC_WINDOW_FIRST, so the window is the button's offset:
    // IDC_WINDOW_FIRST + 2 gives 2, the default.
    m_nTimeWindow = id - IDC_WINDOW_FIRST;
    ApplyTimeWindow();
}

void CFunctionDialogBase::ApplyTimeWindow()
{
    m_wndResult->m_nScale = m_nTimeWindow;
    // The selection is held in pixels, and a new scale puts other pairs under those pixels, so it
    // is dropped.
    m_wndResult->ClearSelection();
}

void CFunctionDialogBase::OnCutSelected()
{
    if (!m_bInitialized)
        return;
    // These are pair indices, set on each paint of the waveform; ClearSelection makes them -1, so
    // no selection means no cut.
    const int first = m_wndResult->m_nSelFirst;
    const int last = m_wndResult->m_nSelLast;
    if (first < 0 || last < 0)
        return;
    QString burst;
    QString rest;
    // A burst that does not read, or a span that cannot be cut, empties the waveform but leaves
    // the text untouched.
    if (!ReadBurst(BurstInUse(), burst) || !CutBurstPairs(burst, first, last, rest)) {
        m_wndResult->SetBurst(QString());
        return;
    }
    // The rest is written back in the dialog's notation; while the debug view is on it goes to the
    // waiting burst.
    SetBurstInUse(FormatBurstText(rest, m_strNotation));
    m_wndResult->SetBurst(rest);
    ShowBurst();
}

void CFunctionDialogBase::mousePressEvent(QMouseEvent *event)
{
    if (m_bInitialized) {
        // The view gets screen coordinates and maps them itself; BeginSelection ignores a press
        // outside the view, so a press elsewhere on the dialog starts nothing.
        if (event->button() == Qt::LeftButton)
            m_wndResult->BeginSelection(event->globalPosition().toPoint());
        else if (event->button() == Qt::RightButton)
            m_wndResult->ClearSelection();
    }
    QDialog::mousePressEvent(event);
}

void CFunctionDialogBase::mouseMoveEvent(QMouseEvent *event)
{
    // TrackSelection does nothing unless a press started a selection, so a plain move is harmless.
    if (m_bInitialized)
        m_wndResult->TrackSelection(event->globalPosition().toPoint());
    QDialog::mouseMoveEvent(event);
}

void CFunctionDialogBase::mouseReleaseEvent(QMouseEvent *event)
{
    // A release at the press's x keeps the band from the click to the right edge.
    if (m_bInitialized && event->button() == Qt::LeftButton)
        m_wndResult->EndSelection(event->globalPosition().toPoint());
    QDialog::mouseReleaseEvent(event);
}

void CFunctionDialogBase::OnTestFunction()
{
    // Without an owner, or without a reachable controller, the button does nothing and reports
    // nothing.
    if (!m_pOwner || !m_pOwner->ReachesController())
        return;
    // The burst and carrier boxes are read as they change; the test uses the
    // repeat settings of the record, not those shown.
    QString burst;
    // A text that is not a burst sends nothing, silently.
    if (!ReadBurst(BurstInUse(), burst))
        return;
    // The controller gets the carrier as typed; only the stored data pads it.
    const QString functionData = QString::asprintf("[%d]", m_nCarrier) + burst;

    // This is optional so that the wait cursor can be dropped before the failure box; otherwise it
    // lasts to the end of the send.
    std::optional<CWaitCursor> wait(std::in_place);
    m_pOwner->SetQuiet(true);
    const CLibraryKeyData noRecord; // repeat 0: the form's own repeat setting
    if (!m_pOwner->SendIRSetup(m_pKeyData ? *m_pKeyData : noRecord))
        return; // the form has reported why
    // The controller takes a zero-terminated byte string, so a NUL is appended after the
    // conversion.
    QByteArray bytes = QByteArray::fromStdString(WideToStdString(functionData));
    bytes.append('\0');
    if (!m_pOwner->SendToController(bytes)) {
        wait.reset();
        MessageBox::Show(this, QStringLiteral("IR Command Send failed"));
    }
    // The close follows a send that worked or failed alike; a failed setup has already returned
    // without it.
    m_pOwner->SendIRClose();
}

void CFunctionDialogBase::OnStartLearning()
{
    // The button shows what StartIRLearn returned; without an owner m_bLearning keeps its value
    // and only the button is set to match it.
    if (m_pOwner) {
        CWaitCursor wait;
        m_bLearning = m_pOwner->StartIRLearn();
    }
    m_btnLearn->setChecked(m_bLearning);
}

void CFunctionDialogBase::OnStopLearning()
{
    if (!m_pOwner)
        return;
    m_bLearning = false;
    m_btnLearn->setChecked(false);
    QPushButton *stop = FindControl<QPushButton>(this, IDC_STOP_LEARNING);
    // Both buttons stay disabled while StopIRLearn runs, so no second click can land during the
    // call; they are enabled again afterwards.
    m_btnLearn->setEnabled(false);
    stop->setEnabled(false);
    m_pOwner->StopIRLearn();
    m_btnLearn->setEnabled(true);
    stop->setEnabled(true);
}

void CFunctionDialogBase::OnDebug()
{
    if (!m_pOwner) {
        m_checkDebug->setChecked(false);
        return;
    }
    // Ticking moves the burst aside and empties the edit for the log; unticking brings the burst
    // back and drops the log text. Without an owner the box is unticked again at once.
    if (m_checkDebug->isChecked()) {
        m_strSavedData = m_strData;
        m_strData.clear();
        m_pOwner->SetEditorDebug(true);
    } else {
        m_strData = m_strSavedData;
        m_pOwner->SetEditorDebug(false);
    }
    // The waveform keeps showing the burst, which the debug view leaves alone.
    ShowBurst();
}

void CFunctionDialogBase::OnClear()
{
    // Only the log is cleared; with the debug view off the edit holds the burst, so nothing
    // happens.
    if (!DebugShown())
        return;
    m_strData.clear();
    ShowBurst();
}
