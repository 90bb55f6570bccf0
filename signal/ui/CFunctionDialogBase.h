#pragma once

#include "platform/IModalUi.h"
#include "signal/ui/FunctionDialogTemplate.h"

#include <QDialog>
#include <QString>

class CLibraryKeyData;
class CWaveFormView;
class IFunctionDialogOwner;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The result editor that the three "Function Properties" dialogs share: name,
// burst text with its waveform, carrier, HEX/DEC, repeat settings, delay, cut
// of a selected span, Pronto HEX import, a test send, learning on and off and
// the debug view. It edits a copy of an IR function record that the form
// owns, writes it back on OK and says through m_bModified whether anything
// changed.
//
// While the "Debug" box is ticked the burst edit shows the controller text
// (m_strData) and the burst waits in m_strSavedData; every command that reads
// or changes the burst then works on the waiting burst, never on the log.
class CFunctionDialogBase : public QDialog
{
    Q_OBJECT

public:
    ~CFunctionDialogBase() override;

    // Runs the dialog modally through the modal seam; its result code.
    int DoModal();

    // Loads the record (not owned). The form sets m_strNotation first.
    void SetFunction(CLibraryKeyData *key);
    // A new burst text for the result (adjust, average, create): shown in the
    // notation, and drawn once the dialog is up. The controls are refreshed by
    // the caller.
    void SetFunctionData(const QString &burst);
    // Received controller text, kept to its last 1024 characters once it
    // passes 8192; shown by OnShowDataEnd.
    void AppendDebugText(const QString &text);
    // Command 1251: the edit shows the data with the caret at its end.
    void OnShowDataEnd();
    // The form's learning state on the learning button.
    void SetLearnChecked(bool on);

    CWaveFormView *m_wndResult = nullptr;
    QPushButton *m_btnLearn = nullptr;
    QPlainTextEdit *m_editData = nullptr;
    bool m_bModified = true;
    CLibraryKeyData *m_pKeyData = nullptr;
    QString m_strName;
    QString m_strData;
    QString m_strSavedData;
    int m_nRepeat = 0;
    int m_nAlwaysRepeat = 0;
    int m_nCarrier = 0;
    double m_dDelay = 0.0;
    QString m_strNotation;
    IFunctionDialogOwner *m_pOwner = nullptr;
    bool m_bInitialized = false;
    int m_nTimeWindow = 2;
    bool m_bSingleBurst = true;
    bool m_bLearning = false;

protected:
    CFunctionDialogBase(const DialogTemplate &dialogTemplate, QWidget *parent);

    // Shows the members in the controls; runs once, when the dialog is first
    // shown, and ends with m_bInitialized set.
    virtual void OnInitDialog();
    // The time window reached every waveform of the dialog.
    virtual void ApplyTimeWindow();

    // Data exchange of every box (repeat, always repeat, carrier, name,
    // burst, delay). Reading stops at the first box that holds no number,
    // after its prompt; false then.
    bool UpdateData(bool saveAndValidate);
    // Writes only the burst edit and the carrier box, so that what the user
    // typed into the other boxes stays.
    void ShowBurst();

    bool DebugShown() const;
    // The burst text in use: the edit's text, or the one waiting while the
    // debug view is on.
    const QString &BurstInUse() const;
    void SetBurstInUse(const QString &shownText);
    // Reads a shown burst back. False for a text that is not a burst: a HEX
    // text that does not parse, or a text with more than blanks that gives no
    // pair.
    bool ReadBurst(const QString &shownText, QString &burst) const;
    // The result waveform takes the carrier and the burst in use.
    void ShowResult();
    // A Pronto HEX or other function data text as the new result.
    void ApplyFunctionData(const QString &functionData);

    // Stores what the user changed, and only that: a field left as it was
    // stays as stored, byte for byte (the carrier's text, a burst the dialog
    // cannot show, a count below 0 for "No Repeat").
    void OnOK();
    // Whether the burst shown is the one the record gave the dialog: the
    // very text, or one that reads as the same burst.
    bool IsBurstAsLoaded(const QString &shown) const;
    // A text refused: the reason in a box, and the focus to the box that
    // holds the text, which keeps it as typed.
    void RefuseText(QWidget *box, const QString &refusal, MessageIcon icon = MessageIcon::Warning);
    void OnRepeatMode(int id);
    void OnHex();
    void OnDec();
    void OnNotation(const QString &notation);
    void OnChangeData();
    void OnChangeFrequency();
    void OnProntoHex();
    void OnSingleBurst();
    void OnTimeWindow(int id);
    void OnCutSelected();
    void OnTestFunction();
    void OnStartLearning();
    void OnStopLearning();
    void OnDebug();
    void OnClear();

    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    QLineEdit *m_editName;
    QLineEdit *m_editDelay;
    QLineEdit *m_editRepeat;
    QLineEdit *m_editAlwaysRepeat;
    QLineEdit *m_editFrequency;
    QCheckBox *m_checkHex;
    QCheckBox *m_checkDec;
    QCheckBox *m_checkSingleBurst;
    QCheckBox *m_checkDebug;
    QButtonGroup *m_groupRepeatMode;
    QButtonGroup *m_groupTimeWindow;

private:
    void ConnectControls();
    QPushButton *OkButton() const;
    void ShowRepeatMode(int id);
    void SetDataText(const QString &text);

    bool m_bFillingData = false; // the burst edit is written by the dialog
    // The carrier and burst of the record as SetFunction read them.
    struct LoadedSignal {
        int carrier = 0;
        QString burst;
    };
    LoadedSignal m_loadedSignal;
};
