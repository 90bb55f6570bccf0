/*
 * Implements IFunctionDialogOwner for dialog tests, and returns the public flags from the matching
 * calls so that a test can make the controller unreachable or make a learn start, a setup or a
 * send fail.
 */
#pragma once

#include "model/CLibraryKeyData.h"
#include "signal/ui/IFunctionDialogOwner.h"

#include <QByteArray>
#include <QCursor>
#include <QGuiApplication>
#include <QList>
#include <QStringList>

// Stands in for the "Device Properties" form: records every call in order,
// with the bytes sent and the cursor shape at the time, and answers from
// its flags.
class RecordingOwner : public IFunctionDialogOwner
{
public:
    // Returned by ReachesController, the one call that is not added to calls.
    bool reaches = true;
    bool learnStarts = true;
    bool setupSucceeds = true;
    bool sendSucceeds = true;

    // Names in call order. Set calls include their argument, as in SetQuiet(true).
    QStringList calls;
    QList<QByteArray> sent;
    QList<CLibraryKeyData> setupKeys;
    QList<Qt::CursorShape> setupCursors;
    QList<Qt::CursorShape> learnCursors;
    // The last value passed to each Set call, starting from these defaults.
    bool quiet = false;
    bool singleBurst = true;
    bool editorDebug = false;

    bool ReachesController() const override { return reaches; }
    bool StartIRLearn() override
    {
        calls << "StartIRLearn";
        learnCursors << CurrentCursor();
        return learnStarts;
    }
    bool StopIRLearn() override
    {
        calls << "StopIRLearn";
        // Stopping a learn and closing always report success.
        return true;
    }
    bool SendIRSetup(const CLibraryKeyData &key) override
    {
        calls << "SendIRSetup";
        setupKeys << key;
        setupCursors << CurrentCursor();
        return setupSucceeds;
    }
    bool SendToController(const QByteArray &bytes) override
    {
        calls << "SendToController";
        sent << bytes;
        return sendSucceeds;
    }
    bool SendIRClose() override
    {
        calls << "SendIRClose";
        return true;
    }
    void SetQuiet(bool on) override
    {
        calls << (on ? "SetQuiet(true)" : "SetQuiet(false)");
        quiet = on;
    }
    void SetSingleBurst(bool on) override
    {
        calls << (on ? "SetSingleBurst(true)" : "SetSingleBurst(false)");
        singleBurst = on;
    }
    void SetEditorDebug(bool on) override
    {
        calls << (on ? "SetEditorDebug(true)" : "SetEditorDebug(false)");
        editorDebug = on;
    }

    static Qt::CursorShape CurrentCursor()
    {
        // With no override cursor set, the shape reads as ArrowCursor, so the recorded lists show
        // whether any override cursor was active during the call.
        const QCursor *cursor = QGuiApplication::overrideCursor();
        return cursor ? cursor->shape() : Qt::ArrowCursor;
    }
};
