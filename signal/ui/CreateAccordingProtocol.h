#pragma once

#include "signal/ProtocolMask.h"

#include <QString>

#include <span>

struct CProtocolPresets;
class QWidget;

// The group "Create According Protocol" of the learning dialogs: one button
// per IR protocol, eight of them with a generator dialog.

enum CreateProtocolButtonId : int {
    IDC_CREATE_SONY = 1040,
    IDC_CREATE_JVC = 1041,
    IDC_CREATE_ITT = 1042,
    IDC_CREATE_XSAT = 1043,
    IDC_CREATE_NEC = 1044,
    IDC_CREATE_NOKIA = 1045,
    IDC_CREATE_SHARP = 1046,
    IDC_CREATE_RC5 = 1047,
    IDC_CREATE_RC6 = 1048,
    IDC_CREATE_RCMM = 1049,
    IDC_CREATE_RECS = 1050,
    IDC_CREATE_RCA = 1051,
};

enum class ProtocolGenerator { None, Available };

struct CreateProtocolButton {
    int id;
    const char *text;
    ProtocolGenerator generator; // buttons without one are hidden and do nothing
    int carrier;                 // Hz of the bursts the generator makes
    ProtocolMask mask;           // the result's protocol after creation
};

// All twelve buttons of the group, in id order.
std::span<const CreateProtocolButton> CreateProtocolButtons();
// The button with that id, or null.
const CreateProtocolButton *FindCreateProtocolButton(int id);

// What a confirmed generator dialog gives the learning dialog.
struct CreatedProtocolBurst {
    QString burst; // burst text in decimal; with "Add", joined to the current one
    int carrier = 0;
    ProtocolMask mask = 0;
};

// The part of CDialogLearn::OnCreateProtocol that runs the generator dialog
// of button `id` on `presets` and, after OK, takes the presets back and makes
// the new burst. `currentText` is the learning dialog's burst as shown, in
// `notation`; with "Add" the new burst follows it after the delay. A current
// text that cannot be read is not replaced: the box "Function Data has Wrong
// Format!" is shown (the presets are kept all the same).
//
// False when nothing is to change: a button without a generator, Cancel, or
// an unreadable current text. The caller then shows `created` in its notation,
// sets its carrier and mask and refreshes its waveform and caption.
bool RunCreateProtocol(QWidget *parent, int id, CProtocolPresets &presets, const QString &currentText,
                       const QString &notation, CreatedProtocolBurst &created);
