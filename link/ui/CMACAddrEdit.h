#pragma once

#include <QLineEdit>

// A masked edit for a MAC address "##:##:##:##:##:##": "#" takes one of
// 0-9 and A-F (lower case is taken as upper case), the colons stay in place.
// Typing, Backspace, Delete, cut and paste all go through the mask; a cut
// clears to "0" and copies nothing. QLineEdit's cut() and paste() are not
// virtual, so the keys and the context menu are routed here instead.
class CMACAddrEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CMACAddrEdit(QWidget *parent = nullptr);

    // Fills the mask from the hexadecimal digits of text.
    void SetMacText(const QString &text);

    // The clipboard's text through the mask; nothing for other contents.
    void PasteText();
    // Digits of the selection to "0", or the selection removed when it runs
    // to the end of the text.
    void ClearSelection();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void OnChar(QChar c);
    bool IsAccepted(QChar c) const;
    QChar Upper(QChar c) const { return c.toUpper(); }
    // c at i: replaced inside the text, appended at its end.
    static void PutAt(QString &text, int i, QChar c);
    // The text's digit or separator for mask position i from c.
    QChar ThroughMask(int i, QChar c) const;
    void SelectionRange(int &s, int &e) const;
    void Apply(const QString &text, int selStart, int selEnd);

    const QString m_strMask = QStringLiteral("##:##:##:##:##:##");
    const QString m_accepted = QStringLiteral("0123456789ABCDEF");
};
