#pragma once

#include <QFrame>

#include <array>

class QContextMenuEvent;
class QKeyEvent;
class QLineEdit;

// An IPv4 address box: four fields of 0 to 255 between dots, drawn as one
// edit. A blank field reads 0. Typing three digits or a dot moves on to the
// next field; a dot typed right after the move that three digits made is that
// move, so an address typed as it is written lands field by field. A dotted
// address pasted, or arriving in one key event, fills the fields; a number
// above 255 becomes 255. Only the user's edits signal.
class CIPAddressCtrl : public QFrame
{
    Q_OBJECT
public:
    using Address = std::array<int, 4>;

    explicit CIPAddressCtrl(QWidget *parent = nullptr);

    void SetAddress(const Address &address);
    Address GetAddress() const;
    // "a.b.c.d" of GetAddress.
    QString AddressText() const;
    QLineEdit *Field(int i) const { return m_fields[i]; }

signals:
    void addressEdited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int FieldIndex(const QObject *watched) const;
    void OnFieldEdited(int i);
    // The keyboard to field i, its text selected for the digits that follow.
    void MoveTo(int i);
    // True when the key press in field i was taken here.
    bool OnFieldKey(int i, const QKeyEvent &key);
    // A dot typed in field i; the field that has the keyboard afterwards.
    int TypeDot(int i);
    // Field i no longer draws the text an input method was composing.
    void EndComposition(int i);
    // Text typed into field i as one key press a character.
    void TypeText(int i, const QString &text);
    // True when text held a dot and was taken as an address, or a part of
    // one from field i on; nothing changes for a dotted text that is neither.
    bool PasteAddress(int i, const QString &text);
    void ShowFieldMenu(int i, const QContextMenuEvent &event);
    void LayoutFields();

    static constexpr int NoField = -1;

    std::array<QLineEdit *, 4> m_fields{};
    std::array<QWidget *, 3> m_dots{};
    // The field that three digits just moved the keyboard to; the next key
    // there, if it is a dot, is that move.
    int m_nMovedTo = NoField;
};
