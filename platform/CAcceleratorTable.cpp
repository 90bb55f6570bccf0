/*
 * Keeps shortcuts in a map keyed by KeyCode, so every add, remove and lookup sees a key with only
 * Shift, Control, Alt and Meta: Ctrl with keypad 5 finds the command of Ctrl+5. A key has at most
 * one command, while a command may have several keys.
 */
#include "platform/CAcceleratorTable.h"

#include <QKeyEvent>

namespace
{

// The modifiers a shortcut may carry; the keypad flag and others are dropped.
constexpr Qt::KeyboardModifiers ShortcutModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

int CAcceleratorTable::KeyCode(QKeyCombination key)
{
    return QKeyCombination(key.keyboardModifiers() & ShortcutModifiers, key.key()).toCombined();
}

void CAcceleratorTable::Add(QKeyCombination key, int commandId)
{
    // A key that is added again takes the new command in place of the old one.
    m_commands.insert(KeyCode(key), commandId);
}

void CAcceleratorTable::Remove(QKeyCombination key)
{
    m_commands.remove(KeyCode(key));
}

int CAcceleratorTable::CommandFor(QKeyCombination key) const
{
    return m_commands.value(KeyCode(key), 0);
}

int CAcceleratorTable::CommandFor(const QKeyEvent *event) const
{
    return CommandFor(event->keyCombination());
}

QList<QKeyCombination> CAcceleratorTable::KeysFor(int commandId) const
{
    QList<QKeyCombination> keys;
    // A linear walk over the map; keys come back in ascending key-code order, as the map keeps
    // them.
    for (auto it = m_commands.cbegin(); it != m_commands.cend(); ++it)
        if (it.value() == commandId)
            keys.append(QKeyCombination::fromCombined(it.key()));
    return keys;
}

QList<CAcceleratorTable::Entry> CAcceleratorTable::Entries() const
{
    QList<Entry> entries;
    for (auto it = m_commands.cbegin(); it != m_commands.cend(); ++it)
        entries.append({QKeyCombination::fromCombined(it.key()), it.value()});
    return entries;
}
