#pragma once

#include "link/ui/CControllerSettings.h"
#include "link/ui/IDevicePropertiesView.h"
#include "model/UndoTypes.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class CDialogLibrary;
class CIPAddressCtrl;
class CMACAddrEdit;
class CSLibrary;
class IDeviceFormHost;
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
// CLibraryDialogPorts.cpp (controller settings and port lists).
class CLibraryDialog : public QWidget, public IDevicePropertiesView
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

    // --- Controller link state (the operations are in CLibraryDialogController.cpp) ---
    QString m_strLearnBuffer; // learned text not yet consumed
    QString m_strLearnedCode; // the last learned code no dialog took yet
    bool m_bLearning = false;
    bool m_bEditorDebug = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Building (CLibraryDialog.cpp).
    void CreateControls();
    void ConnectHandlers();
    void OnInitDialog();
    void WatchKeys(QWidget *widget);
    bool HandleKey(QKeyEvent *event);

    // Exchange between the controls and the fields. Taking reads every edit
    // that holds a value; an edit without one (cleared, or not a number yet)
    // leaves its field as it is.
    void TakeControls();
    void ShowFields();
    void ShowLevel();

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

    // Controller settings (CLibraryDialogPorts.cpp).
    void OnModelChanged();
    void OnTestingPortChanged();
    void OnLearningPortChanged();
    void OnConnectionSettingChanged();
    void OnSendsPerTestChanged();
    void OnDhcp();
    void OnSearch();
    void OnSingleBurst();
    void ValidatePorts();
    void FillPortLists();
    void ShowAddress();
    void SwitchDhcpOff();

    CDialogLibrary *m_pHost;

    // Controls, by template id.
    QHash<int, QWidget *> m_controls;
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
