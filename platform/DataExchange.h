#pragma once

class QLineEdit;
class QWidget;

// The number boxes of the fixed-layout dialogs, read as the classic data
// exchange reads them: a box that holds no whole number stops the exchange
// with the prompt the user knows, and the value keeps what it held before.
// A box hidden in its dialog is not read: its value stays as it was.
namespace DataExchange
{

// Blanks around an optionally signed run of decimal digits that fits an int.
// Anything else (the empty box included) shows "Enter an integer.", puts the
// focus into the box and returns false; value is then unchanged.
bool ReadInt(QWidget *dialog, QLineEdit *edit, int &value);

// "%d" of the value into the box.
void WriteInt(QLineEdit *edit, int value);

// A finite decimal number with blanks around it; anything else shows
// "Enter a number.", puts the focus into the box and returns false.
bool ReadReal(QWidget *dialog, QLineEdit *edit, double &value);

// The value with the fewest digits that read back as the same value
// ("0.5", "0.3333333333333333"), so a box left as it was gives it back.
void WriteReal(QLineEdit *edit, double value);

} // namespace DataExchange
