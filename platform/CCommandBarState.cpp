#include "platform/CCommandBarState.h"

#include "model/CRegularFile.h"
#include "model/SaveFile.h"
#include "platform/CAcceleratorTable.h"
#include "platform/CRibbonBar.h"

#include <QIODevice>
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
// file whole, when it is made and again as it writes, so nothing but a
// regular file of at most the bound, or no file, may be there. A named pipe
// would hold the window in its open() until someone wrote to it, a huge file
// for as long as reading it takes. False, with the reason, for anything
// else.
bool MayBeRead(const QString &path, QString *reason)
{
    const CRegularFile::Contents contents = CRegularFile::ReadWhole(path, CRegularFile::KeptFileLimit);
    if (contents.found != CRegularFile::Contents::Found::Unusable)
        return true;
    if (reason)
        *reason = contents.reason;
    return false;
}

// True when the file at path, or its absence, reads as a profile.
bool ReadsAsProfile(const QString &path)
{
    const QSettings settings(path, QSettings::IniFormat);
    // The keys are read section by section as they are asked for; asking for
    // all of them reads the whole file.
    settings.allKeys();
    return settings.status() == QSettings::NoError;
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
    // The profile is read and rewritten whole: what cannot be read is kept.
    const QString path = FileName();
    if (!MayBeRead(path, error))
        return false;
    // A settings object keeps the first error it meets, and reading a file
    // that is no profile is one: its status would then say nothing of the
    // write. Such a file holds nothing the command bars can use; it is
    // emptied first, so that the status is the write's own.
    const auto nothing = [](QIODevice &) { return true; };
    if (!ReadsAsProfile(path) && !SaveFile::Replace(path, nothing, error))
        return false;
    QSettings settings(path, QSettings::IniFormat);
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
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    if (error)
        *error = QStringLiteral("The file could not be written.");
    return false;
}

bool CCommandBarState::Load(CRibbonBar &ribbon, CAcceleratorTable &keys) const
{
    const QString path = FileName();
    if (!MayBeRead(path, nullptr))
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
