#pragma once

#include <QKeyCombination>
#include <QList>
#include <QMap>

class QKeyEvent;

// The frame's keyboard shortcuts: key combinations mapped to command ids.
class CAcceleratorTable
{
public:
    void Add(QKeyCombination key, int commandId);
    void Remove(QKeyCombination key);
    void Clear() { m_commands.clear(); }

    // 0 when the key has no command.
    int CommandFor(QKeyCombination key) const;
    int CommandFor(const QKeyEvent *event) const;
    QList<QKeyCombination> KeysFor(int commandId) const;
    bool IsEmpty() const { return m_commands.isEmpty(); }

    struct Entry {
        QKeyCombination key;
        int commandId;
    };
    QList<Entry> Entries() const;

private:
    static int KeyCode(QKeyCombination key);

    QMap<int, int> m_commands; // key code with modifiers -> command id
};
