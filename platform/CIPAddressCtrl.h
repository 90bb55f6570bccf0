#pragma once

#include <QFrame>

#include <array>

class QLineEdit;

// An IPv4 address box: four fields of 0 to 255 between dots, drawn as one
// edit. A blank field reads 0. Typing three digits or a dot moves on to the
// next field; a number above 255 becomes 255. Only the user's edits signal.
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
    void OnFieldEdited(int i);
    void LayoutFields();

    std::array<QLineEdit *, 4> m_fields{};
    std::array<QWidget *, 3> m_dots{};
};
