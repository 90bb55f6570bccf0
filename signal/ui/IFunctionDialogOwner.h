#pragma once

#include <QByteArray>

class CLibraryKeyData;

// What a function dialog asks of the form that opened it: the controller
// operations, and the options that the form shares between its dialogs.
// Everything here runs on the user-interface thread.
class IFunctionDialogOwner
{
public:
    virtual ~IFunctionDialogOwner() = default;

    // False while the form has no main frame, so nothing can reach the
    // controller.
    virtual bool ReachesController() const = 0;

    // Learning: true when the learn command went out. Stopping returns after
    // the controller acknowledged or the wait ran out.
    virtual bool StartIRLearn() = 0;
    virtual bool StopIRLearn() = 0;

    // A test send: set-up for the record on the form's selected testing port,
    // the burst bytes as given (the caller adds the terminating NUL), close.
    virtual bool SendIRSetup(const CLibraryKeyData &key) = 0;
    virtual bool SendToController(const QByteArray &bytes) = 0;
    virtual bool SendIRClose() = 0;

    // While set, controller replies are not taken as learned data.
    virtual void SetQuiet(bool quiet) = 0;
    // The dialog's "Single Burst" and "Debug" boxes, shared with the form.
    virtual void SetSingleBurst(bool on) = 0;
    virtual void SetEditorDebug(bool on) = 0;
};
