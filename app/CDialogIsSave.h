#pragma once

#include <QDialog>

// Asks whether the modified library is saved before it is replaced or the
// editor ends. Accepted with m_bNone clear: save; accepted with m_bNone set:
// go on without saving; rejected (Cancel, Escape, close box): stop.
class CDialogIsSave : public QDialog
{
    Q_OBJECT
public:
    static constexpr int NoneId = 1250;

    explicit CDialogIsSave(QWidget *parent = nullptr);

    bool m_bNone = false;

private:
    void OnNone();
};
