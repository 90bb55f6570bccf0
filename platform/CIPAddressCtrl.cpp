#include "platform/CIPAddressCtrl.h"

#include "platform/LineEditMenu.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <utility>

namespace
{

constexpr int MaxField = 255;
constexpr int FieldDigits = 3;

// A blank stands for a dot, as it does in the address control.
bool IsDot(QChar c)
{
    return c == u'.' || c == u' ';
}

} // namespace

CIPAddressCtrl::CIPAddressCtrl(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    auto *digits = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(FieldDigits)), this);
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
    m_nMovedTo = NoField;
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

int CIPAddressCtrl::FieldIndex(const QObject *watched) const
{
    const auto found = std::find(m_fields.begin(), m_fields.end(), watched);
    return found == m_fields.end() ? NoField : int(found - m_fields.begin());
}

void CIPAddressCtrl::OnFieldEdited(int i)
{
    QLineEdit *field = m_fields[i];
    if (field->text().toInt() > MaxField)
        field->setText(QString::number(MaxField));
    if (field->text().size() == FieldDigits && field->cursorPosition() == FieldDigits && i < 3) {
        MoveTo(i + 1);
        m_nMovedTo = i + 1;
    }
    emit addressEdited();
}

void CIPAddressCtrl::MoveTo(int i)
{
    m_fields[i]->setFocus();
    m_fields[i]->selectAll();
}

int CIPAddressCtrl::TypeDot(int i)
{
    // The move that three digits made already stands for the dot that
    // follows them; a dot after any other key moves on from a filled field.
    if (std::exchange(m_nMovedTo, NoField) == i)
        return i;
    if (i < 3 && !m_fields[i]->text().isEmpty()) {
        MoveTo(i + 1);
        return i + 1;
    }
    return i;
}

// A line edit draws what an input method composes until an input method
// event ends the composition. A commit typed here instead never reaches the
// field, so the field is told first, before the typing can move the keyboard
// to another field.
void CIPAddressCtrl::EndComposition(int i)
{
    QInputMethodEvent ended;
    QCoreApplication::sendEvent(m_fields[i], &ended);
}

void CIPAddressCtrl::TypeText(int i, const QString &text)
{
    for (QChar c : text) {
        if (IsDot(c)) {
            i = TypeDot(i);
            continue;
        }
        m_nMovedTo = NoField;
        // As a key press: the validator refuses what a field cannot hold,
        // and a field full with this digit moves the keyboard on.
        m_fields[i]->insert(QString(c));
        if (m_nMovedTo != NoField)
            i = m_nMovedTo;
    }
}

bool CIPAddressCtrl::PasteAddress(int i, const QString &text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.contains(u'.'))
        return false;
    const QStringList parts = trimmed.split(u'.');
    // A whole address fills the four fields wherever it is pasted.
    const int first = parts.size() == 4 ? 0 : i;
    if (first + parts.size() > 4)
        return true;
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,3}$"));
    for (const QString &part : parts)
        if (!number.match(part).hasMatch())
            return true;
    bool changed = false;
    for (int k = 0; k < parts.size(); ++k) {
        const QString shown = QString::number(qMin(parts[k].toInt(), MaxField));
        changed = changed || m_fields[first + k]->text() != shown;
        m_fields[first + k]->setText(shown);
    }
    QLineEdit *last = m_fields[first + parts.size() - 1];
    last->setFocus();
    last->end(false);
    m_nMovedTo = NoField;
    if (changed)
        emit addressEdited();
    return true;
}

bool CIPAddressCtrl::OnFieldKey(int i, const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return false; // held for the key that follows, which is the one that counts
    default:
        break;
    }
    const QString text = key.text();
    const bool typing = !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (key.key() == Qt::Key_Period || key.key() == Qt::Key_Space ||
        (typing && text.size() == 1 && IsDot(text[0]))) {
        TypeDot(i);
        return true;
    }
    m_nMovedTo = NoField;
    if (key.matches(QKeySequence::Paste))
        return PasteAddress(i, QGuiApplication::clipboard()->text());
    // Text that comes in one key press is typed a character at a time.
    if (typing && text.size() > 1) {
        TypeText(i, text);
        return true;
    }
    // Backspace at the start of a field goes on in the field before it.
    if (i > 0 && key.key() == Qt::Key_Backspace && m_fields[i]->cursorPosition() == 0 &&
        !m_fields[i]->hasSelectedText()) {
        m_fields[i - 1]->setFocus();
        m_fields[i - 1]->end(false);
        return true;
    }
    return false;
}

void CIPAddressCtrl::ShowFieldMenu(int i, const QContextMenuEvent &event)
{
    QLineEdit *field = m_fields[i];
    QMenu *menu = field->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction *paste = FindLineEditAction(*menu, LineEditAction::Paste)) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, field, [this, i, field] {
            if (!PasteAddress(i, QGuiApplication::clipboard()->text()))
                field->paste();
        });
    }
    menu->popup(event.globalPos());
}

bool CIPAddressCtrl::eventFilter(QObject *watched, QEvent *event)
{
    const int i = FieldIndex(watched);
    if (i == NoField)
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (OnFieldKey(i, *static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::InputMethod: {
        // A text committed whole by an input method is typed as keys are.
        auto *input = static_cast<QInputMethodEvent *>(event);
        const QString commit = input->commitString();
        if (input->preeditString().isEmpty() && input->replacementLength() == 0 &&
            (commit.size() > 1 || (commit.size() == 1 && IsDot(commit[0])))) {
            EndComposition(i);
            TypeText(i, commit);
            input->accept();
            return true;
        }
        if (!commit.isEmpty())
            m_nMovedTo = NoField;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::FocusOut:
        m_nMovedTo = NoField;
        break;
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the text the mouse selected last.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (mouse->button() == Qt::MiddleButton && clipboard->supportsSelection() &&
            PasteAddress(i, clipboard->text(QClipboard::Selection)))
            return true;
        break;
    }
    case QEvent::ContextMenu:
        ShowFieldMenu(i, *static_cast<QContextMenuEvent *>(event));
        return true;
    default:
        break;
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
