#pragma once

#include <QString>

#include <optional>

// Numbers of the form's edits, read and shown in the C locale whatever the
// user's locale is, as the controller and the library files expect.
namespace FormNumbers
{

// Decimal digits, optionally signed, and nothing else; saturates at the int
// limits. Nothing for an empty text or any other character: the user has not
// typed a number yet.
std::optional<int> ReadInt(const QString &text);
// A whole decimal floating-point text of a finite number; nothing otherwise
// ("inf", "nan" and numbers too large for a double included).
std::optional<double> ReadDouble(const QString &text);
// The level edit: a finite number at the start of the text (what follows it
// is ignored); nothing when the text does not start with one.
std::optional<double> ReadLeadingNumber(const QString &text);

// "0.1", "0.02", "5": up to 15 significant digits.
QString DoubleText(double value);
// "5.000000".
QString LevelText(double value);

} // namespace FormNumbers
