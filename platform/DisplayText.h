#pragma once

#include <QString>

class QLineEdit;

// What a widget is given to draw of a text the model keeps whole. Drawing a
// text lays all of it out, at every paint and every size a layout asks for,
// however little of it shows: a brand name of millions of letters held the
// window for seconds at each paint. A beginning wider than any screen stands
// for the rest of such a text, with an ellipsis that says it goes on.
namespace DisplayText
{

// Characters: even in the narrowest letters, wider than a view is on a
// common screen.
constexpr qsizetype MaxShownLength = 1024;

// The text itself when it is no longer than MaxShownLength; else its first
// MaxShownLength characters (one less where that would split a character in
// two) followed by an ellipsis.
QString Bounded(const QString &text);

// An edit field is the one place a stored text is shown whole: what it holds
// is taken back as the new text. Puts text into the field, raising the
// field's limit where the text is longer: a line edit keeps only its first
// 32767 characters otherwise, and taking it back would cut the text.
void SetEditText(QLineEdit *edit, const QString &text);

} // namespace DisplayText
