#include "platform/CRibbonBar.h"

#include "platform/CRibbonGroup.h"
#include "platform/CRibbonTab.h"

#include <QContextMenuEvent>
#include <QDataStream>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

constexpr quint32 StateMagic = 0x52424231; // "RBB1"

const char *const RibbonStyle = R"(
#RibbonPages {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbfcfe, stop:1 #e4e9f0);
    border-top: 1px solid #b9c3d0;
    border-bottom: 1px solid #b9c3d0;
}
#RibbonGroupCaption { color: #4a5668; padding: 1px 4px 0 4px; }
#RibbonSeparator { color: #c5cdd8; }
)";

} // namespace

CRibbonBar::CRibbonBar(QWidget *parent)
    : QWidget(parent), m_tabBar(new QTabBar(this)), m_pages(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("RibbonBar"));
    setWindowTitle(QStringLiteral("The Ribbon"));
    setStyleSheet(QString::fromLatin1(RibbonStyle));
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    m_tabBar->setFocusPolicy(Qt::NoFocus);
    m_pages->setObjectName(QStringLiteral("RibbonPages"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabBar);
    layout->addWidget(m_pages);
    connect(m_tabBar, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    connect(m_tabBar, &QTabBar::tabBarDoubleClicked, this, [this] { SetMinimized(!IsMinimized()); });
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
    return m_tabs.value(m_tabBar->currentIndex(), nullptr);
}

void CRibbonBar::SetCurrentTab(int id)
{
    const int index = int(m_tabs.indexOf(FindTab(id)));
    if (index >= 0)
        m_tabBar->setCurrentIndex(index);
}

bool CRibbonBar::IsMinimized() const
{
    return m_pages->isHidden();
}

void CRibbonBar::SetMinimized(bool minimized)
{
    m_pages->setHidden(minimized);
}

QByteArray CRibbonBar::SaveState() const
{
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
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
    connect(customize, &QAction::triggered, this, [this] { emit commandTriggered(CustomizeCommand); });
    return menu;
}

void CRibbonBar::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = CreateContextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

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
