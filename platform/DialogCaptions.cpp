#include "platform/DialogCaptions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace
{

QString CaptionOf(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->pixmap().isNull() ? label->text() : QString();
    if (const auto *group = qobject_cast<const QGroupBox *>(control))
        return group->title();
    return QString();
}

bool IsWrappedLabel(const QWidget *control)
{
    const auto *label = qobject_cast<const QLabel *>(control);
    return label && label->wordWrap();
}

int PushButtonWidth(const QPushButton *button)
{
    // The style's size for the caption, as the common style gives it: text,
    // button margin and frame. The look's own minimum width of a push button
    // is no part of what the caption needs.
    const QStyle *style = button->style();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->autoDefault() || button->isDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const int text = button->fontMetrics().size(Qt::TextShowMnemonic, option.text).width();
    int width = text + style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
                2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    if (option.features & QStyleOptionButton::AutoDefaultButton)
        width += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, &option, button);
    return width;
}

// A check box or radio button writes its caption in the part of it that the
// indicator leaves; that part has to hold the text.
int IndicatorButtonWidth(const QAbstractButton *button)
{
    const bool radio = qobject_cast<const QRadioButton *>(button) != nullptr;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    const int text = button->fontMetrics().size(Qt::TextShowMnemonic, option.text).width();
    return contents.left() - option.rect.left() + text + option.rect.right() - contents.right();
}

QRect GroupTitleRect(const QGroupBox *group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
}

// Where the caption is drawn inside the control, in the parent's
// coordinates: push buttons and centred labels centre it, group boxes
// write it on their top edge, the others start it at the left.
QRect CaptionArea(const QWidget *control, int needed)
{
    const QRect rect = control->geometry();
    if (const auto *group = qobject_cast<const QGroupBox *>(control))
        return GroupTitleRect(group).translated(rect.topLeft());
    bool centred = qobject_cast<const QPushButton *>(control) != nullptr;
    if (const auto *label = qobject_cast<const QLabel *>(control))
        centred = label->alignment().testFlag(Qt::AlignHCenter);
    const int width = std::min(needed, rect.width());
    const int left = centred ? rect.left() + (rect.width() - width) / 2 : rect.left();
    return QRect(left, rect.top(), width, rect.height());
}

QList<QWidget *> ControlsOn(const QWidget *controls)
{
    QList<QWidget *> widgets;
    for (QObject *child : controls->children()) {
        if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->isWindow())
            widgets.append(widget);
    }
    return widgets;
}

QString Describe(const QWidget *control)
{
    const QString caption = CaptionOf(control);
    const QString name = control->objectName().isEmpty() ? QString() : u' ' + control->objectName();
    return QString::fromLatin1(control->metaObject()->className()) + name +
           (caption.isEmpty() ? QString() : QStringLiteral(" \"") + caption + u'"');
}

bool OverlapsVertically(const QRect &a, const QRect &b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

bool IsGroup(const QWidget *widget)
{
    return qobject_cast<const QGroupBox *>(widget) != nullptr;
}

bool ExplicitlyHidden(const QWidget *widget)
{
    return widget->testAttribute(Qt::WA_WState_Hidden) && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

bool DrawsOnlyItsCaption(const QWidget *widget)
{
    if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget))
        return true;
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label && !label->wordWrap() && label->alignment().testFlag(Qt::AlignLeft);
}

// Room for the controls of one row: a control may grow or move to the right
// up to the inside of the group box around it, a group box beside it or the
// end of the dialog; the controls in between make way.
class RowRoom
{
public:
    RowRoom(const QList<QWidget *> &widgets, int width) : m_widgets(widgets), m_width(width) {}

    // Plans the moves that let `widget` reach `right` (one past its last
    // pixel); false when a wall is in the way. A control that only draws its
    // caption (a check box, a radio button, a label) gives up the width its
    // caption does not need before its right edge moves.
    bool Reach(const QWidget *widget, int right)
    {
        if (right > End(widget))
            return false;
        const QRect rect = widget->geometry();
        for (QWidget *other : m_widgets) {
            const QRect at = other->geometry();
            if (other == widget || IsGroup(other) || at.left() <= rect.left() || !OverlapsVertically(rect, at))
                continue;
            const int shift = right - at.left();
            if (shift <= 0 || (m_moves.contains(other) && m_moves[other].left() - at.left() >= shift))
                continue;
            QRect target = at.translated(shift, 0);
            if (DrawsOnlyItsCaption(other))
                target.setWidth(std::max(DialogCaptions::NeededWidth(other), at.width() - shift));
            m_moves[other] = target;
            if (!Reach(other, target.right() + 1))
                return false;
        }
        return true;
    }

    void Apply() const
    {
        for (auto move = m_moves.cbegin(); move != m_moves.cend(); ++move)
            move.key()->setGeometry(move.value());
    }

private:
    int End(const QWidget *widget) const
    {
        const QRect rect = widget->geometry();
        int end = m_width;
        for (const QWidget *other : m_widgets) {
            if (!IsGroup(other))
                continue;
            const QRect at = other->geometry();
            if (at.contains(rect)) {
                // Inside the group's frame.
                const int frame = other->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, other);
                end = std::min(end, at.right() + 1 - frame);
            } else if (at.left() > rect.left() && OverlapsVertically(rect, at)) {
                end = std::min(end, at.left());
            }
        }
        return end;
    }

    const QList<QWidget *> &m_widgets;
    int m_width;
    QHash<QWidget *, QRect> m_moves;
};

} // namespace

int DialogCaptions::NeededWidth(const QWidget *control)
{
    const QString caption = CaptionOf(control);
    if (caption.isEmpty() || IsWrappedLabel(control))
        return 0;
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return PushButtonWidth(button);
    if (qobject_cast<const QCheckBox *>(control) || qobject_cast<const QRadioButton *>(control))
        return IndicatorButtonWidth(static_cast<const QAbstractButton *>(control));
    if (const auto *group = qobject_cast<const QGroupBox *>(control)) {
        // The title's margin on the left again on its right.
        const QRect title = GroupTitleRect(group);
        return title.right() + 1 + title.left();
    }
    return control->sizeHint().width();
}

QList<DialogCaptions::ClippedCaption> DialogCaptions::FindClipped(const QWidget *controls)
{
    QList<ClippedCaption> clipped;
    const QList<QWidget *> widgets = ControlsOn(controls);
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        const QWidget *control = widgets[i];
        const QString caption = CaptionOf(control);
        // A hidden control shows no caption.
        if (caption.isEmpty() || control->isHidden())
            continue;
        if (IsWrappedLabel(control)) {
            const int height = control->heightForWidth(control->width());
            if (height > control->height())
                clipped.append({control, caption,
                                QStringLiteral("needs %1 pixels of height, has %2").arg(height).arg(control->height())});
            continue;
        }
        const int needed = NeededWidth(control);
        if (needed > control->width()) {
            clipped.append(
                {control, caption, QStringLiteral("needs %1 pixels, has %2").arg(needed).arg(control->width())});
            continue;
        }
        // Later children are drawn over earlier ones.
        const QRect area = CaptionArea(control, needed);
        for (qsizetype j = i + 1; j < widgets.size(); ++j) {
            const QWidget *above = widgets[j];
            if (!above->isHidden() && !qobject_cast<const QGroupBox *>(above) &&
                above->geometry().intersects(area)) {
                clipped.append({control, caption, QStringLiteral("covered by ") + Describe(above)});
                break;
            }
        }
    }
    return clipped;
}

void DialogCaptions::Fit(QWidget *controls)
{
    const QList<QWidget *> widgets = ControlsOn(controls);
    for (QWidget *control : widgets) {
        if (IsGroup(control) || ExplicitlyHidden(control))
            continue;
        const int needed = NeededWidth(control);
        if (needed <= 0)
            continue;
        // A label sized to its text can still run under the next control.
        RowRoom room(widgets, controls->width());
        if (!room.Reach(control, control->x() + needed))
            continue;
        room.Apply();
        if (needed > control->width())
            control->resize(needed, control->height());
    }
}
