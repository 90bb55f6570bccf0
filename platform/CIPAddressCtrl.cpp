#include "platform/CIPAddressCtrl.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace
{

constexpr int MaxField = 255;

} // namespace

CIPAddressCtrl::CIPAddressCtrl(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this);
    for (int i = 0; i < 4; ++i) {
        auto *field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("field%1").arg(i));
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        field->setValidator(digits);
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this, [this, i] { OnFieldEdited(i); });
        m_fields[i] = field;
        if (i < 3) {
            auto *dot = new QLabel(QStringLiteral("."), this);
            dot->setAlignment(Qt::AlignCenter);
            m_dots[i] = dot;
        }
    }
    setFocusProxy(m_fields[0]);
}

void CIPAddressCtrl::SetAddress(const Address &address)
{
    for (int i = 0; i < 4; ++i)
        m_fields[i]->setText(QString::number(address[i]));
}

CIPAddressCtrl::Address CIPAddressCtrl::GetAddress() const
{
    Address address{};
    for (int i = 0; i < 4; ++i)
        address[i] = qMin(m_fields[i]->text().toInt(), MaxField); // blank reads 0
    return address;
}

QString CIPAddressCtrl::AddressText() const
{
    const Address a = GetAddress();
    return QString::asprintf("%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
}

void CIPAddressCtrl::OnFieldEdited(int i)
{
    QLineEdit *field = m_fields[i];
    if (field->text().toInt() > MaxField)
        field->setText(QString::number(MaxField));
    if (field->text().size() == 3 && field->cursorPosition() == 3 && i < 3) {
        m_fields[i + 1]->setFocus();
        m_fields[i + 1]->selectAll();
    }
    emit addressEdited();
}

bool CIPAddressCtrl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const auto i = int(std::find(m_fields.begin(), m_fields.end(), watched) - m_fields.begin());
        if (i < 3 && (key->key() == Qt::Key_Period || key->key() == Qt::Key_Space) &&
            !m_fields[i]->text().isEmpty()) {
            m_fields[i + 1]->setFocus();
            m_fields[i + 1]->selectAll();
            return true;
        }
        // Backspace at the start of a field goes on in the field before it.
        if (i > 0 && i < 4 && key->key() == Qt::Key_Backspace && m_fields[i]->cursorPosition() == 0 &&
            !m_fields[i]->hasSelectedText()) {
            m_fields[i - 1]->setFocus();
            m_fields[i - 1]->end(false);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CIPAddressCtrl::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    LayoutFields();
}

void CIPAddressCtrl::LayoutFields()
{
    const QRect inner = contentsRect();
    const int dotWidth = fontMetrics().horizontalAdvance(u'.') + 2;
    const int fieldWidth = qMax(0, (inner.width() - 3 * dotWidth) / 4);
    int x = inner.left();
    for (int i = 0; i < 4; ++i) {
        m_fields[i]->setGeometry(x, inner.top(), fieldWidth, inner.height());
        x += fieldWidth;
        if (i < 3) {
            m_dots[i]->setGeometry(x, inner.top(), dotWidth, inner.height());
            x += dotWidth;
        }
    }
}
