/*
 * Builds one ribbon group: a column with a row of large text-under-icon buttons above a caption
 * label. Each button keeps its command id in a dynamic property, which FindButton and CommandId
 * read back, and emits that id through the group's signal when clicked. SetIcons can later replace
 * the icons, in the order the buttons were added, with cells cut from a strip.
 */
#include "platform/CRibbonGroup.h"

#include "platform/CImageList.h"
#include "platform/CRibbonBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

const char *const CommandProperty = "ribbonCommand";
constexpr int IconSize = 32;

} // namespace

CRibbonGroup::CRibbonGroup(int id, const QString &caption, QWidget *parent)
    : QFrame(parent), m_id(id), m_row(new QHBoxLayout),
      m_caption(new QLabel(CRibbonBar::DisplayText(caption)))
{
    setObjectName(QStringLiteral("RibbonGroup%1").arg(id));
    setProperty("ribbonGroup", true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(3, 2, 3, 1);
    column->setSpacing(0);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(1);
    column->addLayout(m_row, 1);
    m_caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_caption->setObjectName(QStringLiteral("RibbonGroupCaption"));
    // Room around the caption, the most above it, away from the buttons' text.
    m_caption->setContentsMargins(4, 5, 4, 3);
    QPalette captionColours = m_caption->palette();
    captionColours.setColor(QPalette::WindowText, QColor(0x4a, 0x56, 0x68));
    m_caption->setPalette(captionColours);
    column->addWidget(m_caption);
}

QString CRibbonGroup::Caption() const
{
    return m_caption->text();
}

QToolButton *CRibbonGroup::AddButton(int id, const QString &caption, const QIcon &icon)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QStringLiteral("RibbonButton%1").arg(id));
    button->setProperty(CommandProperty, id);
    // The caption goes in as it is, because Qt's button text already reads "&&" as an ampersand
    // and "&x" as a mnemonic.
    button->setText(caption);
    button->setIcon(icon);
    button->setIconSize(QSize(IconSize, IconSize));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumWidth(44);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // Capturing id by value means each button reports its own command, whatever is added after it.
    connect(button, &QToolButton::clicked, this, [this, id] { emit commandTriggered(id); });
    m_row->addWidget(button);
    m_buttons.append(button);
    return button;
}

void CRibbonGroup::SetIcons(const QImage &strip)
{
    const CImageList icons(strip, QSize(IconSize, IconSize));
    // Stops at whichever runs out first: a strip of 3 cells for 5 buttons sets only the first 3
    // icons, and extra cells are ignored.
    for (int i = 0; i < m_buttons.size() && i < icons.Count(); ++i)
        m_buttons[i]->setIcon(icons.Icon(i));
}

QToolButton *CRibbonGroup::FindButton(int id) const
{
    for (QToolButton *button : m_buttons)
        if (CommandId(button) == id)
            return button;
    return nullptr;
}

int CRibbonGroup::CommandId(const QToolButton *button)
{
    // A button without the property gives an invalid QVariant, which converts to 0; a null button
    // also gives 0.
    return button ? button->property(CommandProperty).toInt() : 0;
}
