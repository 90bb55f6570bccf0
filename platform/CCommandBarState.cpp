#include "platform/CCommandBarState.h"

#include "platform/CAcceleratorTable.h"
#include "platform/CRibbonBar.h"

#include <QKeySequence>
#include <QSettings>

namespace
{

const QString RibbonKey = QStringLiteral("Ribbon");
const QString ShortcutsKey = QStringLiteral("Shortcuts");
const QString KeyKey = QStringLiteral("key");
const QString CommandKey = QStringLiteral("command");

} // namespace

CCommandBarState::CCommandBarState(QString profileName) : m_profileName(std::move(profileName)) {}

void CCommandBarState::Save(const CRibbonBar &ribbon, const CAcceleratorTable &keys) const
{
    QSettings settings(Organisation(), Application());
    settings.remove(m_profileName);
    settings.beginGroup(m_profileName);
    settings.setValue(RibbonKey, ribbon.SaveState());
    const QList<CAcceleratorTable::Entry> entries = keys.Entries();
    settings.beginWriteArray(ShortcutsKey, int(entries.size()));
    for (int i = 0; i < entries.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(KeyKey, QKeySequence(entries[i].key).toString(QKeySequence::PortableText));
        settings.setValue(CommandKey, entries[i].commandId);
    }
    settings.endArray();
    settings.endGroup();
}

bool CCommandBarState::Load(CRibbonBar &ribbon, CAcceleratorTable &keys) const
{
    QSettings settings(Organisation(), Application());
    settings.beginGroup(m_profileName);
    if (!settings.contains(RibbonKey))
        return false;
    ribbon.RestoreState(settings.value(RibbonKey).toByteArray());

    const int count = settings.beginReadArray(ShortcutsKey);
    CAcceleratorTable read;
    bool whole = true;
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const QKeySequence key =
            QKeySequence::fromString(settings.value(KeyKey).toString(), QKeySequence::PortableText);
        bool ok = false;
        const int command = settings.value(CommandKey).toInt(&ok);
        if (key.count() != 1 || !ok || command == 0) {
            whole = false;
            break;
        }
        read.Add(key[0], command);
    }
    settings.endArray();
    // A damaged table would lose shortcuts silently; keep the built one instead.
    if (whole)
        keys = read;
    return true;
}
