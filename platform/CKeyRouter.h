#pragma once

#include "platform/CAcceleratorTable.h"
#include "platform/IKeyPreTranslator.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Gives key presses to the frame's windows before the focus widget gets
// them, in the classic order: the focus widget first, then each of its
// parents up to the frame, then the frame's accelerator table. A widget takes
// part by implementing IKeyPreTranslator or through SetHandler.
//
// A key pressed in another window (a dialog, a box) walks up to that window
// only: the frame and its table never see it. Without the walk, item views
// would keep keys such as Ctrl+C and the arrows for themselves.
class CKeyRouter : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<KeyRoute(QKeyEvent *)>;

    // Watches all key presses of the application from now on.
    explicit CKeyRouter(QWidget *frame);
    ~CKeyRouter() override;

    CAcceleratorTable &Accelerators() { return m_accelerators; }
    const CAcceleratorTable &Accelerators() const { return m_accelerators; }

    // For widgets that cannot implement IKeyPreTranslator. Goes before the
    // widget's own PreTranslateKey; removed with the widget.
    void SetHandler(QWidget *widget, Handler handler);
    void RemoveHandler(QWidget *widget);

    // One walk from target; true when the key was handled.
    bool Route(QWidget *target, QKeyEvent *event);

signals:
    // A key of the accelerator table was pressed.
    void commandTriggered(int id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyRoute AskWidget(QWidget *widget, QKeyEvent *event);
    bool EndsWalk(const QWidget *widget) const;

    QPointer<QWidget> m_frame;
    CAcceleratorTable m_accelerators;
    QHash<QWidget *, Handler> m_handlers;
};
