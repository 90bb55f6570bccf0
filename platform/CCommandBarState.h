#pragma once

#include <QString>

class CAcceleratorTable;
class CRibbonBar;
class QSettings;

// What the user changed of the command bars (the ribbon's folded state and
// current tab, the keyboard shortcuts), kept in the application profile:
// organisation "Local AppWizard-Generated Applications", application
// "Solvane", group "CommandBars".
class CCommandBarState
{
public:
    static QString Organisation() { return QStringLiteral("Local AppWizard-Generated Applications"); }
    static QString Application() { return QStringLiteral("Solvane"); }
    static QString ProfileName() { return QStringLiteral("CommandBars"); }

    explicit CCommandBarState(QString profileName = ProfileName());

    void Save(const CRibbonBar &ribbon, const CAcceleratorTable &keys) const;
    // False when nothing was saved yet: the ribbon and keys stay as built.
    // Parts that cannot be read are skipped.
    bool Load(CRibbonBar &ribbon, CAcceleratorTable &keys) const;

private:
    QString m_profileName;
};
