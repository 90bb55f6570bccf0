#pragma once

#include <QList>
#include <QString>

class QWidget;

// The captions of the fixed-layout dialogs. Their templates give sizes in
// dialog units of the classic dialog font, and our font is wider for some
// texts: a radio button's caption can run under the next radio button.
namespace DialogCaptions
{

// The width a control needs to show its whole caption on one line, in the
// font it is drawn with: the style's own size for the caption (a push button
// without the style's minimum width). 0 for a control without a one-line
// caption (an edit, a picture, a word-wrapped label).
int NeededWidth(const QWidget *control);

struct ClippedCaption {
    const QWidget *control;
    QString caption;
    // "needs 70 pixels, has 61", or the control that covers the caption's end.
    QString reason;
};

// The controls placed on `controls` (a dialog, or the widget holding its
// controls) whose caption does not show whole: wider than the control,
// covered in part by a control stacked above it, or, for a word-wrapped
// label, taller than the control.
QList<ClippedCaption> FindClipped(const QWidget *controls);

// Widens every control on `controls` whose caption does not fit: into the
// free space up to its right-hand neighbour in the same row, the end of its
// group box or of the dialog; where that is too little, the neighbours to its
// right move over by what is missing, as long as the row has room for them.
// Everything else stays where the template puts it.
void Fit(QWidget *controls);

} // namespace DialogCaptions
