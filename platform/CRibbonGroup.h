#pragma once

#include <QFrame>
#include <QList>

class QHBoxLayout;
class QImage;
class QLabel;
class QToolButton;

// One group of a ribbon tab: a row of large buttons (32 x 32 icon over the
// caption) with the group's caption underneath.
class CRibbonGroup : public QFrame
{
    Q_OBJECT
public:
    CRibbonGroup(int id, const QString &caption, QWidget *parent = nullptr);

    int Id() const { return m_id; }
    // The caption as shown ("Undo && Redo" shows "Undo & Redo").
    QString Caption() const;

    // Caption in the classic form: "&&" is an ampersand, "&x" marks a mnemonic.
    QToolButton *AddButton(int id, const QString &caption, const QIcon &icon = QIcon());
    // Gives the buttons, in order, the 32 x 32 cells of an icon strip.
    void SetIcons(const QImage &strip);

    QList<QToolButton *> Buttons() const { return m_buttons; }
    QToolButton *FindButton(int id) const;
    // The command id of a button of this group; 0 for any other.
    static int CommandId(const QToolButton *button);

signals:
    void commandTriggered(int id);

private:
    int m_id;
    QHBoxLayout *m_row;
    QLabel *m_caption;
    QList<QToolButton *> m_buttons;
};
