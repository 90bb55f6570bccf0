#include "platform/CCommandBarState.h"

#include "model/CRegularFile.h"
#include "model/SaveFile.h"
#include "platform/CAcceleratorTable.h"
#include "platform/CRibbonBar.h"
#include "platform/CSettingsGroup.h"

#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QSettings>
#include <QStandardPaths>

namespace
{

const QString RibbonKey = QStringLiteral("Ribbon");
const QString ShortcutsKey = QStringLiteral("Shortcuts");
const QString KeyKey = QStringLiteral("key");
const QString CommandKey = QStringLiteral("command");

// Whether a settings object may be given the file at path: it reads the
// file whole as it is made, so nothing but a regular file of at most the
// bound, or no file, may be there. A named pipe would hold the window in its
// open() until someone wrote to it, a huge file for as long as reading it
// takes.
bool MayBeRead(const QString &path)
{
    return CRegularFile::ReadWhole(path, CRegularFile::KeptFileLimit).found !=
           CRegularFile::Contents::Found::Unusable;
}

} // namespace

CCommandBarState::CCommandBarState(QString profileName) : m_profileName(std::move(profileName)) {}

// The user's profile file, found as the settings of an application are
// found, but named here: a settings object reads its files as it is made,
// and nothing may be read before the kind of file is known.
QString CCommandBarState::FileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + Organisation() +
           u'/' + Application() + QStringLiteral(".conf");
}

bool CCommandBarState::Save(const CRibbonBar &ribbon, const CAcceleratorTable &keys, QString *error) const
{
    // The profile is read once, whole: what cannot be read is kept.
    const QString path = FileName();
    const CRegularFile::Contents old = CRegularFile::ReadWhole(path, CRegularFile::KeptFileLimit);
    if (old.found == CRegularFile::Contents::Found::Unusable) {
        if (error)
            *error = old.reason;
        return false;
    }
    const auto fill = [&](QSettings &settings) {
        settings.setValue(RibbonKey, ribbon.SaveState());
        const QList<CAcceleratorTable::Entry> entries = keys.Entries();
        settings.beginWriteArray(ShortcutsKey, int(entries.size()));
        for (int i = 0; i < entries.size(); ++i) {
            settings.setArrayIndex(i);
            settings.setValue(KeyKey, QKeySequence(entries[i].key).toString(QKeySequence::PortableText));
            settings.setValue(CommandKey, entries[i].commandId);
        }
        settings.endArray();
    };
    // The other groups are the program's other settings, or the user's:
    // they keep their bytes. A file that reads as no profile at all holds
    // nothing to keep, and is replaced.
    const std::optional<QByteArray> bytes = CSettingsGroup::Rewrite(old.bytes, m_profileName, fill, error);
    if (!bytes)
        return false;
    // The first profile makes its folder, as a settings object would.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return SaveFile::ReplaceKept(path, *bytes, error);
}

bool CCommandBarState::Load(CRibbonBar &ribbon, CAcceleratorTable &keys) const
{
    const QString path = FileName();
    if (!MayBeRead(path))
        return false;
    QSettings settings(path, QSettings::IniFormat);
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
