#pragma once

#include <QByteArray>
#include <QList>
#include <QWidget>

class CRibbonGroup;
class CRibbonTab;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolButton;

// The ribbon that stands in for the frame's menu: tabs, each with groups of
// large buttons. Every button reports its command id through
// commandTriggered; the context menu offers "&Customize..." (CustomizeCommand).
// A double click on a tab folds the ribbon down to its tab row and back.
class CRibbonBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CustomizeCommand = 35001;

    explicit CRibbonBar(QWidget *parent = nullptr);

    CRibbonTab *AddTab(int id, const QString &caption);
    QList<CRibbonTab *> Tabs() const { return m_tabs; }
    CRibbonTab *FindTab(int id) const;
    CRibbonGroup *FindGroup(int id) const;
    QToolButton *FindButton(int id) const;

    CRibbonTab *CurrentTab() const;
    void SetCurrentTab(int id);
    bool IsMinimized() const;
    void SetMinimized(bool minimized);

    // The user's choices (current tab, folded or not), for the command-bar state.
    QByteArray SaveState() const;
    bool RestoreState(const QByteArray &state);

    // The context menu, built but not shown.
    QMenu *CreateContextMenu(QWidget *parent);

    // A caption in the classic form as plain text: "&&" is one ampersand and
    // a single "&" (a mnemonic mark) is dropped.
    static QString DisplayText(const QString &caption);

signals:
    void commandTriggered(int id);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QTabBar *m_tabBar;
    QStackedWidget *m_pages;
    QList<CRibbonTab *> m_tabs;
};
