#pragma once

#include <QString>

class CAcceleratorTable;
class CRibbonBar;
class QSettings;

// What the user changed of the command bars (the ribbon's folded state and
// current tab, the keyboard shortcuts), kept in the application profile:
// organisation "Local AppWizard-Generated Applications", application
// "Solvane", group "CommandBars", in the user's configuration folder
// ($XDG_CONFIG_HOME, or ~/.config).
class CCommandBarState
{
public:
    static QString Organisation() { return QStringLiteral("Local AppWizard-Generated Applications"); }
    static QString Application() { return QStringLiteral("Solvane"); }
    static QString ProfileName() { return QStringLiteral("CommandBars"); }

    explicit CCommandBarState(QString profileName = ProfileName());

    // False, with the reason, when the profile cannot be written: something
    // other than a regular file is at its path, a file larger than any
    // profile (which is kept as it is), a profile that would grow past what
    // a start reads (kept as well), or the write failed. Only this state's
    // group is written: every other byte of the profile stays. A file there
    // that reads as no profile at all is replaced, as a success.
    bool Save(const CRibbonBar &ribbon, const CAcceleratorTable &keys, QString *error = nullptr) const;
    // False when nothing was saved yet: the ribbon and keys stay as built.
    // Parts that cannot be read are skipped. A profile path that holds
    // anything but a regular file, or a file larger than any profile, reads
    // as nothing saved, without waiting or reading it.
    bool Load(CRibbonBar &ribbon, CAcceleratorTable &keys) const;

    // The file the profile is kept in.
    static QString FileName();

private:
    QString m_profileName;
};
