#pragma once

#include <QObject>

class QLineEdit;

// The digits-only style of an edit box: typed characters other than the
// digits 0 to 9 are refused, while editing keys, shortcuts and pasting still
// reach the box, as with the classic number style (a pasted "-5" gets in).
class CDigitKeyFilter : public QObject
{
    Q_OBJECT

public:
    // Installs a filter owned by the edit.
    static void Install(QLineEdit *edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CDigitKeyFilter(QObject *parent);
};
