#pragma once

#include <QDialog>

// The About box: the application icon, two notice lines and OK.
class CAboutDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget *parent = nullptr);

    static QString FirstNotice();
    static QString SecondNotice();
};
