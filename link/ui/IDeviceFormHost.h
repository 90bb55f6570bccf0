#pragma once

#include <memory>

class CSLibrary;
class QByteArray;
class QString;
class CUndoHistory;
class CUndoStep;

// What the "Device Properties" form asks of the main frame. The main frame
// implements it; until the frame has shown the form's pane, the form has no
// host and its operations do nothing.
class IDeviceFormHost
{
public:
    virtual ~IDeviceFormHost() = default;

    // The device library whose defaults the form shows; null when none.
    virtual CSLibrary *CurrentLibrary() const = 0;
    // Carries the step out and keeps it for undo when that succeeded; the
    // refresh that follows reaches the form through UpdateControls. False
    // when nothing changed; a text the library file cannot hold has been
    // named to the user then.
    virtual bool PushUndo(std::unique_ptr<CUndoStep> step) = 0;
    // The frame's undo and redo lists, for Ctrl+Z and Ctrl+Y in the form.
    virtual CUndoHistory &UndoHistory() = 0;
    // Ends a label or cell edit still open in the frame's views as Enter
    // would, so that a command of the form acts on what the user typed.
    // False when the text was refused and its edit stays open: the command
    // does not go on.
    virtual bool EndInPlaceEditing() = 0;

    // Which view holds the selection (the values of UndoObjectKind; 0 none).
    virtual int SelectionKind() const = 0;
    virtual void SetSelectionKind(int kind) = 0;
    // The frame's Copy and Paste on its selection; one after the other
    // doubles it.
    virtual void CopyToClipboard() = 0;
    virtual void PasteClipboard() = 0;

    // The function list: the output its tab shows (0 without a list), its
    // delete of the selected function (true when a step was made), and the
    // selection moved on to the function of the next row.
    virtual int CurrentFunctionTab() const = 0;
    virtual bool DeleteSelectedFunction() = 0;
    virtual void SelectNextFunction() = 0;

    // The function list's display flags that the form's boxes switch; a
    // change refills the list.
    virtual bool ShowStandard() const = 0;
    virtual void SetShowStandard(bool on) = 0;
    virtual bool ShowProtocol() const = 0;
    virtual void SetShowProtocol(bool on) = 0;

    // A remote-control project is open: the controller is reached over RS232.
    virtual bool RemoteProject() const = 0;

    // The controller link. Host as "0x%x.0x%x.0x%x.0x%x", port as decimal text.
    virtual void SetControllerHost(const QString &host) = 0;
    virtual void SetControllerPort(const QString &port) = 0;
    // False, after a box that says why, when the controller cannot be reached.
    virtual bool ConnectController() = 0;
    virtual bool IsControllerConnected() const = 0;
    // Every byte, or false (the link is then closed); false with no link open.
    virtual bool SendToController(const QByteArray &bytes) = 0;
    virtual bool DisconnectController() = 0;
    // Runs the reply parser on what has arrived.
    virtual int OnControllerData() = 0;
    // Up to about 5 s; true when the controller acknowledged.
    virtual bool WaitControllerAck() = 0;
    // A pause between commands, during which the windows keep painting.
    virtual void PauseForController(int ms) = 0;
    // While quiet, received text is not taken as learned data.
    virtual void SetQuiet(bool quiet) = 0;
    virtual void ClearAckReceived() = 0;
};
