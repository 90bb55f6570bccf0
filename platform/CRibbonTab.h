#pragma once

#include <QList>
#include <QWidget>

class CRibbonGroup;
class QHBoxLayout;

// The page of one ribbon tab: its groups side by side, separated by lines.
class CRibbonTab : public QWidget
{
    Q_OBJECT
public:
    CRibbonTab(int id, const QString &caption, QWidget *parent = nullptr);

    int Id() const { return m_id; }
    const QString &Caption() const { return m_caption; }

    CRibbonGroup *AddGroup(int id, const QString &caption);
    QList<CRibbonGroup *> Groups() const { return m_groups; }
    CRibbonGroup *FindGroup(int id) const;

signals:
    void commandTriggered(int id);

private:
    int m_id;
    QString m_caption;
    QHBoxLayout *m_row;
    QList<CRibbonGroup *> m_groups;
};
