#pragma once

#include <QString>

// What a widget is given to draw of a text the model keeps whole. Drawing a
// text lays all of it out, at every paint and every size a layout asks for,
// however little of it shows: a brand name of millions of letters held the
// window for seconds at each paint. A beginning wider than any screen stands
// for the rest of such a text, with an ellipsis that says it goes on.
namespace DisplayText
{

// Characters: at the width of the narrowest letters, still wider than a
// screen.
constexpr qsizetype MaxShownLength = 1024;

// The text itself when it is no longer than MaxShownLength; else its first
// MaxShownLength characters (one less where that would split a character in
// two) followed by an ellipsis.
QString Bounded(const QString &text);

} // namespace DisplayText
