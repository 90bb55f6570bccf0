/*
 * Builds a text dialog from a Shape: caption, group title, size in dialog units and button set.
 * The group, the box and the buttons are placed relative to the height. DoModal first lets
 * OnInitDialog fill m_strText, then shows that text and runs the dialog.
 */
#include "signal/ui/CTextDialog.h"

#include "platform/CReturnPressesDefault.h"
#include "platform/DialogControls.h"
#include "platform/DialogUnits.h"
#include "platform/ModalUi.h"
#include "signal/ui/ProtocolDialogIds.h"

#include <QPlainTextEdit>
#include <QPushButton>

CTextDialog::CTextDialog(const Shape &shape, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QString::fromLatin1(shape.caption));
    setFixedSize(DialogUnits::ToPixels(shape.size, this));

    // The layout follows the height: a height of 150 gives a group 118 high and buttons with their
    // top at 131.
    const int groupHeight = shape.size.height() - 32;
    const int buttonsTop = shape.size.height() - 19;
    AddGroupBox(this, QString::fromLatin1(shape.group), QRect(7, 7, 396, groupHeight));
    m_editText = AddMultiLineEdit(this, ProtocolDialogIds::IDC_TEXT, QRect(12, 22, 386, groupHeight - 20));
    new CReturnPressesDefault(m_editText, this);
    connect(m_editText, &QPlainTextEdit::textChanged, this,
            [this] { m_strText = m_editText->toPlainText(); });

    const bool close = shape.buttons == Buttons::Close;
    auto *ok =
        AddPushButton(this, QStringLiteral("OK"), QStringLiteral("IDOK"), QRect(291, buttonsTop, 50, 14));
    ok->setDefault(!close);
    // In the Close shape OK is hidden and not the default; the cancel button, labelled "Close",
    // becomes the default.
    ok->setVisible(!close);
    connect(ok, &QPushButton::clicked, this, &CTextDialog::accept);
    auto *cancel = AddPushButton(this, close ? QStringLiteral("Close") : QStringLiteral("Cancel"),
                                 QStringLiteral("IDCANCEL"), QRect(353, buttonsTop, 50, 14));
    cancel->setDefault(close);
    connect(cancel, &QPushButton::clicked, this, &CTextDialog::reject);
}

int CTextDialog::DoModal()
{
    // OnInitDialog runs before the text is put in the box, so whatever it sets in m_strText is
    // what gets shown.
    OnInitDialog();
    m_editText->setPlainText(m_strText);
    return ModalDialog::Run(*this);
}
