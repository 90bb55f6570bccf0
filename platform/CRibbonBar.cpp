/*
 * A ribbon built from a tab row and a stack of pages. AddTab appends to the tab bar, the stack and
 * m_tabs together, so one index names the same tab in all three; selecting a tab shows the page at
 * that index, and every tab's command signal is forwarded as the bar's own. Folding hides the
 * stack, and the bar paints the band behind the pages itself. SaveState and RestoreState carry the
 * current tab id and the fold flag as a short tagged byte array.
 */
#include "platform/CRibbonBar.h"

#include "platform/CRibbonGroup.h"
#include "platform/CRibbonTab.h"

#include <QContextMenuEvent>
#include <QDataStream>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// Leads the saved state, so that RestoreState refuses bytes of any other form.
constexpr quint32 StateMagic = 0x52424231; // "RBB1"

// The pages' band: a light vertical gradient between two thin lines.
const QColor PagesTop(0xfb, 0xfc, 0xfe);
const QColor PagesBottom(0xe4, 0xe9, 0xf0);
const QColor PagesLine(0xb9, 0xc3, 0xd0);

} // namespace

CRibbonBar::CRibbonBar(QWidget *parent)
    : QWidget(parent), m_tabBar(new QTabBar(this)), m_pages(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("RibbonBar"));
    setWindowTitle(QStringLiteral("The Ribbon"));
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    m_tabBar->setFocusPolicy(Qt::NoFocus);
    m_pages->setObjectName(QStringLiteral("RibbonPages"));
    // The band is painted here, behind the pages, which paint no background
    // of their own; its lines take a pixel above and below them.
    m_pages->setContentsMargins(0, 1, 0, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabBar);
    layout->addWidget(m_pages);
    connect(m_tabBar, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    connect(m_tabBar, &QTabBar::tabBarDoubleClicked, this, [this] { SetMinimized(!IsMinimized()); });
    // A fixed vertical policy keeps the bar at the height its contents ask for.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

CRibbonTab *CRibbonBar::AddTab(int id, const QString &caption)
{
    auto *tab = new CRibbonTab(id, caption, m_pages);
    connect(tab, &CRibbonTab::commandTriggered, this, &CRibbonBar::commandTriggered);
    m_pages->addWidget(tab);
    m_tabBar->addTab(caption);
    m_tabs.append(tab);
    return tab;
}

CRibbonTab *CRibbonBar::FindTab(int id) const
{
    for (CRibbonTab *tab : m_tabs)
        if (tab->Id() == id)
            return tab;
    return nullptr;
}

CRibbonGroup *CRibbonBar::FindGroup(int id) const
{
    for (CRibbonTab *tab : m_tabs)
        if (CRibbonGroup *group = tab->FindGroup(id))
            return group;
    return nullptr;
}

QToolButton *CRibbonBar::FindButton(int id) const
{
    for (CRibbonTab *tab : m_tabs)
        for (CRibbonGroup *group : tab->Groups())
            if (QToolButton *button = group->FindButton(id))
                return button;
    return nullptr;
}

CRibbonTab *CRibbonBar::CurrentTab() const
{
    // QList::value gives null for the index -1 that a bar with no tabs reports.
    return m_tabs.value(m_tabBar->currentIndex(), nullptr);
}

void CRibbonBar::SetCurrentTab(int id)
{
    // An unknown id makes FindTab return null, whose index is -1, so the current tab stays.
    const int index = int(m_tabs.indexOf(FindTab(id)));
    if (index >= 0)
        m_tabBar->setCurrentIndex(index);
}

bool CRibbonBar::IsMinimized() const
{
    return m_pages->isHidden();
}

void CRibbonBar::paintEvent(QPaintEvent *)
{
    // While folded nothing is painted, and only the tab row shows.
    if (m_pages->isHidden())
        return;
    const QRect band = m_pages->geometry();
    QPainter painter(this);
    QLinearGradient gradient(band.topLeft(), band.bottomLeft());
    gradient.setColorAt(0, PagesTop);
    gradient.setColorAt(1, PagesBottom);
    painter.fillRect(band, gradient);
    // The two lines fill the one-pixel margins left above and below the pages.
    painter.fillRect(QRect(band.left(), band.top(), band.width(), 1), PagesLine);
    painter.fillRect(QRect(band.left(), band.bottom(), band.width(), 1), PagesLine);
}

void CRibbonBar::SetMinimized(bool minimized)
{
    m_pages->setHidden(minimized);
}

QByteArray CRibbonBar::SaveState() const
{
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    // Writes the magic, the tab id as qint32 (0 when there are no tabs) and the fold flag, in that
    // order; RestoreState reads them back in the same order.
    out << StateMagic << qint32(CurrentTab() ? CurrentTab()->Id() : 0) << IsMinimized();
    return state;
}

bool CRibbonBar::RestoreState(const QByteArray &state)
{
    QDataStream in(state);
    quint32 magic = 0;
    qint32 tab = 0;
    bool minimized = false;
    in >> magic >> tab >> minimized;
    // Short or foreign data fails here and leaves the bar as it was; a valid state naming no tab
    // still sets the fold flag.
    if (in.status() != QDataStream::Ok || magic != StateMagic)
        return false;
    SetCurrentTab(tab);
    SetMinimized(minimized);
    return true;
}

QMenu *CRibbonBar::CreateContextMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    QAction *customize = menu->addAction(tr("&Customize..."));
    // Customize goes out through the same signal as the buttons, as CustomizeCommand.
    connect(customize, &QAction::triggered, this, [this] { emit commandTriggered(CustomizeCommand); });
    return menu;
}

void CRibbonBar::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = CreateContextMenu(this);
    // Each right click builds a new menu, which deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// "Undo && Redo" gives "Undo & Redo", "&File" gives "File", and a "&" at the end is dropped.
QString CRibbonBar::DisplayText(const QString &caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&') {
            text += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == u'&') {
            text += u'&';
            ++i;
        }
    }
    return text;
}
