#pragma once

#include "link/ILearnedDataSink.h"
#include "link/ui/CControllerSettings.h"
#include "link/ui/IDevicePropertiesView.h"
#include "model/UndoTypes.h"
#include "signal/ui/CProtocolPresets.h"
#include "signal/ui/IFunctionDialogOwner.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CDialogLibrary;
class CIPAddressCtrl;
class CLibraryKeyData;
class CMACAddrEdit;
class CSLibrary;
class IDeviceFormHost;
class ILearningDialog;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The "Device Properties" form (template 1074). It shows the defaults of the
// frame's current device library and turns each edit of them into one undo
// step; it holds the controller settings the controller operations use and
// mirrors the [Debug] section of the settings file; and it carries the
// commands on the function selected in the function list.
//
// The form lives in its pane host (CDialogLibrary) for the whole run and
// reaches the frame only through the host's IDeviceFormHost: without it, no
// handler acts. Handlers hang off user-only signals, so filling the controls
// never runs one. Files: CLibraryDialog.cpp (controls, keys, filling),
// CLibraryDialogDefaults.cpp (library defaults and their undo steps),
// CLibraryDialogPorts.cpp (controller settings and port lists),
// CLibraryDialogController.cpp (the controller operations and learning).
class CLibraryDialog : public QWidget,
                       public IDevicePropertiesView,
                       public IFunctionDialogOwner,
                       public ILearnedDataSink
{
    Q_OBJECT
public:
    explicit CLibraryDialog(CDialogLibrary *host);
    ~CLibraryDialog() override;

    // Builds the controls of template 1074 in parent and fills them; the
    // form is then at its template size.
    bool Create(QWidget *parent);

    // IDevicePropertiesView: fills the form from the current device library.
    void UpdateControls() override;
    // Checks "Remote (RS232)" and applies the connection type.
    void SelectRemoteLink() override;

    // Rebuilds the model and port lists and the controller controls.
    void RefreshPortLists();
    void OnConnectionType();

    // Function commands (CLibraryDialogFunctions.cpp) on the frame's current
    // library; those on one function act on the one selected in the function
    // list, and only while the list holds the frame's selection. Each change
    // is one undo step; without what it needs, a command does nothing.
    // The function dialogs: command 1252 of the function list's repeat cell,
    // "Learn / Edit" and "Prog. Remote".
    void OnRepeatSettings();
    void OnLearnEdit();
    void OnProgRemote();
    void OnAddFunction();
    void OnDeleteFunction();
    void OnDuplicateFunction();
    void OnCloneOutput1();
    void OnProntoHex();
    void OnOpenAPI();
    // Whether Shift is held as "Clone Output 1" reads it: the keyboard's
    // state unless a test sets its own.
    static bool ShiftKeyDown();
    std::function<bool()> m_shiftKeyReader = &CLibraryDialog::ShiftKeyDown;

    // The [Debug] section: the frame hands the record read at start and
    // writes back the one the form holds at close.
    void SetControllerSettings(const CControllerSettings &settings);
    CControllerSettings ControllerSettings() const;

    // The control of template id; null for statics without an id.
    QWidget *Control(int id) const;
    IDeviceFormHost *MainFrame() const;

    // Library defaults.
    bool LoadLibraryDefaults();
    void ResetDefaults();
    // The fields of the library defaults, as the library holds them.
    void TakeLibraryDefaults(const CSLibrary &library);

    // Controller operations (CLibraryDialogController.cpp). Each opens its
    // own connection and closes it at its end, except learning, whose
    // connection stays open from StartIRLearn to StopIRLearn. Without a frame
    // they do nothing and return false.
    // Closes an open link and takes over the address and the port.
    bool PrepareConnection();
    bool StartIRLearn() override;
    bool StopIRLearn() override;
    // The test set-up for key (none: the library's repeat) of library (none:
    // the form's always-repeat count) on testing port number testPort, or on
    // the testing list's selection when testPort is not a row of it. The
    // link stays open for the burst and the close.
    bool SendIRSetup(const CLibraryKeyData *key, const CSLibrary *library, int testPort);
    bool SendIRClose() override;
    // "Test Function": set-up, the selected function's burst as often as
    // "Num. Repeat" says, close.
    void OnTestFunction();
    // Received text while learning: cut into codes for the open function
    // dialog; with none open, the first code waits in m_strLearnedCode.
    void OnLearnedData(const QString &text) override;
    int ParseLearnedSegment(const QString &text, QString &code) const;
    static QByteArray CStringToMultiByte(const QString &text);

    // IFunctionDialogOwner: what an open function dialog asks.
    bool ReachesController() const override;
    bool SendIRSetup(const CLibraryKeyData &key) override;
    bool SendToController(const QByteArray &bytes) override;
    void SetQuiet(bool quiet) override;
    void SetSingleBurst(bool on) override;
    void SetEditorDebug(bool on) override;

    // The form's fields.
    QString m_strLevel;
    QString m_strNotation = QStringLiteral("DEC");
    bool m_bRepeatWhileHolding = false;
    int m_nRepeat = 1;
    int m_nAlwaysRepeat = 1;
    double m_dDelay = 0.0;
    double m_dFirst = 0.1;
    double m_dNext = 0.1;
    double m_dLevel = -5.0; // 0 or below: the default level is used
    int m_nOutputs = 0;
    int m_nInputs = 16;
    int m_nModel = 0;
    QString m_strMaster;
    QString m_strMac = QStringLiteral("000000000000");
    QString m_strDhcpName;
    int m_bDhcp = 0;
    QString m_strAddress = CControllerSettings::DefaultAddress();
    int m_nTcpPort = 23;
    QString m_strPortLabel;
    int m_nSendsPerTest = 1;
    int m_nTestPort = 2;  // testing port number, not the row
    int m_nLearnPort = 0; // row of the learning list
    bool m_bPushingUndo = false;
    bool m_bSettingsChanged = false;
    int m_nConnectionType = 0; // 0 "TR (TCP-IP)", 1 "Remote (RS232)"
    int m_nSingleBurst = 0;
    int m_nTimeWindow = 2;      // waveform time window the function dialogs share
    CProtocolPresets m_presets; // what the learning dialogs' generators last confirmed

    // --- Controller link state (the operations are in CLibraryDialogController.cpp) ---
    QString m_strLearnBuffer; // learned text not yet consumed
    QString m_strLearnedCode; // the last learned code no dialog took yet
    bool m_bLearning = false;
    bool m_bEditorDebug = false;
    bool m_bFunctionSaved = false; // a dialog saved a function while learning
    // The function dialog that runs, if any; learned codes go to it.
    ILearningDialog *m_pLearnDlg = nullptr;
    ILearningDialog *m_pRemoteDlg = nullptr;
    ILearningDialog *m_pRepeatDlg = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Building (CLibraryDialog.cpp).
    void CreateControls();
    void ConnectHandlers();
    void OnInitDialog();
    // A click on button id runs handler. Its press first has the frame end
    // an edit still open in its tree or its function list, as the focus a
    // mouse press takes would; a key or a mnemonic presses a button without
    // it. The press comes before a check box or radio button changes state,
    // so the refresh after the edit does not undo the click. When the edit
    // stays open (its text was refused), the click changes nothing: not
    // the library, not a check mark.
    void ConnectButton(int id, void (CLibraryDialog::*handler)());
    void WatchKeys(QWidget *widget);
    bool HandleKey(QKeyEvent *event);

    // Exchange between the controls and the fields. Taking reads every edit
    // that holds a value; an edit without one (cleared, or not a number yet)
    // leaves its field as it is. The DHCP name is not read here: its field
    // follows the box through OnDhcpNameChanged, which refuses what it
    // cannot keep.
    void TakeControls();
    void ShowFields();
    void ShowLevel();
    // The number boxes of the library defaults. One the user leaves shows
    // what the library holds: a text refused while it was typed ("1e999",
    // "nan") would otherwise stay on show over the value last taken.
    bool IsLibraryNumberBox(const QObject *widget) const;
    void OnLibraryNumberBoxLeft();
    void ShowLibraryFields();

    // Library defaults (CLibraryDialogDefaults.cpp).
    void OnRepeatChanged();
    void OnAlwaysRepeatChanged();
    void OnFirstChanged();
    void OnNextChanged();
    void OnDelayChanged();
    void OnRepeatWhileHolding();
    void OnNotation();
    void OnLevelChanged();
    void OnUseDefaultLevel();
    void OnOutputsChanged();
    void OnInputsChanged();
    void OnSwitcher();
    void OnShowStandard();
    void OnProtocol();
    void OnListFlag(int id, bool (IDeviceFormHost::*flag)() const, void (IDeviceFormHost::*setFlag)(bool));
    // One Modified or ModifiedRebuild step on the current library, whose
    // copy after the step is the library's settings changed by change.
    void PushLibraryStep(UndoOperation operation, const std::function<void(CSLibrary &)> &change);
    // The handlers of the edits that take a library field as it is: with a
    // value in edit id that, once taken into field, differs from the
    // library's member, one step of operation sets it. True when it did.
    template <class T>
    bool ChangeDefault(int id, T CSLibrary::*member, const T &field, UndoOperation operation);
    // The current library when the form reaches the frame; null otherwise.
    CSLibrary *CurrentLibrary() const;

    // Function commands' steps (CLibraryDialogFunctions.cpp).
    void ConnectFunctionCommands();
    enum class FunctionDialog { Repeat, Learn, Remote };
    // Runs a function dialog on a copy of the selected function, lending it
    // the form's shared options and taking them back.
    void RunFunctionDialog(FunctionDialog kind);
    // The dialog's copy of the function name as one undo step.
    void CommitEditedFunction(IDeviceFormHost &frame, CSLibrary &library, const QString &name,
                              std::unique_ptr<CLibraryKeyData> copy);
    // The frame while the function list holds its selection in a current
    // library, and the function selected there; null otherwise.
    IDeviceFormHost *FrameWithFunctionSelection() const;
    CLibraryKeyData *SelectedFunction() const;

    // Controller settings (CLibraryDialogPorts.cpp).
    void OnModelChanged();
    void OnTestingPortChanged();
    void OnLearningPortChanged();
    void OnConnectionSettingChanged();
    void OnSendsPerTestChanged();
    // The DHCP name box: the field takes each change of its text, but for
    // one that brings a character the settings file cannot hold.
    void OnDhcpNameChanged();
    void OnDhcp();
    void OnSearch();
    void OnSingleBurst();
    void ValidatePorts();
    void FillPortLists();
    void ShowAddress();
    void SwitchDhcpOff();
    void SetUpPortBox();

    // Controller operations' steps (CLibraryDialogController.cpp).
    // The parse, a cleared acknowledgement, command and the wait for its
    // acknowledgement; a failed send shows failure, when there is one.
    void SendAcknowledged(IDeviceFormHost &frame, const QString &command, const QString &failure);
    // PrepareConnection, then a quiet connect; false after the box that says
    // why the controller cannot be reached.
    bool OpenLink(IDeviceFormHost &frame);
    // The open learning dialog (the learning one before the remote one).
    ILearningDialog *LearningDialog() const;

    CDialogLibrary *m_pHost;

    // Controls, by template id.
    QHash<int, QWidget *> m_controls;
    // The check marks of the form's buttons when a press found the frame's
    // edit refused, until the click that follows puts them back.
    std::optional<QHash<int, bool>> m_checksOfRefusedPress;
    QLineEdit *Edit(int id) const;
    QAbstractButton *Button(int id) const;
    QComboBox *m_cbLearnPort = nullptr;
    CIPAddressCtrl *m_ipAddress = nullptr;
    CMACAddrEdit *m_editMac = nullptr;
    QComboBox *m_cbModel = nullptr;
    QComboBox *m_cbTestPort = nullptr;
    QPushButton *m_btnLearnFunction = nullptr;
    QButtonGroup *m_notationGroup = nullptr;
    QButtonGroup *m_connectionGroup = nullptr;
};
