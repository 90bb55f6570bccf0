/*
 * Builds one ribbon tab page as a horizontal row of groups, with sunken vertical lines between
 * them and a trailing stretch that keeps them packed to the left. Each group's commandTriggered
 * signal is forwarded through the tab's own signal, and FindGroup searches the groups in the order
 * they were added.
 */
#include "platform/CRibbonTab.h"

#include "platform/CRibbonGroup.h"

#include <QFrame>
#include <QHBoxLayout>

CRibbonTab::CRibbonTab(int id, const QString &caption, QWidget *parent)
    : QWidget(parent), m_id(id), m_caption(caption), m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("RibbonTab%1").arg(id));
    m_row->setContentsMargins(2, 2, 2, 2);
    m_row->setSpacing(2);
    m_row->addStretch(1);
}

CRibbonGroup *CRibbonTab::AddGroup(int id, const QString &caption)
{
    const int at = m_row->count() - 1; // before the closing stretch
    if (!m_groups.isEmpty()) {
        auto *line = new QFrame(this);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setObjectName(QStringLiteral("RibbonSeparator"));
        m_row->insertWidget(at, line);
    }
    auto *group = new CRibbonGroup(id, caption, this);
    connect(group, &CRibbonGroup::commandTriggered, this, &CRibbonTab::commandTriggered);
    // count() is read again after the separator went in, so the group lands after it; with two
    // groups the row reads group, line, group, stretch.
    m_row->insertWidget(m_row->count() - 1, group);
    m_groups.append(group);
    return group;
}

CRibbonGroup *CRibbonTab::FindGroup(int id) const
{
    for (CRibbonGroup *group : m_groups)
        if (group->Id() == id)
            return group;
    return nullptr;
}
