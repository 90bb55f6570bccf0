#pragma once

#include "platform/CAcceleratorTable.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QKeySequenceEdit;
class QListWidget;
class QPushButton;

// The frame's "Customize" dialog: a "Keyboard" page that binds keys to the
// ribbon's commands and an "Options" page for the ribbon. It works on copies;
// the frame takes them back when the dialog is accepted.
class CCustomizeDlg : public QDialog
{
    Q_OBJECT
public:
    struct Command {
        int id;
        QString caption;
        QString category;
    };

    static QString AllCommandsCategory() { return QStringLiteral("All Commands"); }

    CCustomizeDlg(const QList<Command> &commands, const CAcceleratorTable &keys, bool ribbonMinimized,
                  QWidget *parent = nullptr);

    const CAcceleratorTable &Accelerators() const { return m_keys; }
    bool RibbonMinimized() const;

    // The steps the page's controls take, also for tests.
    void SelectCategory(const QString &category);
    bool SelectCommand(int id);
    int SelectedCommand() const;
    // Binds the key to the selected command; a key bound elsewhere moves here.
    bool AssignKey(QKeyCombination key);
    void RemoveKey(QKeyCombination key);
    void ResetAll();
    // The keys of the selected command as shown.
    QStringList CurrentKeys() const;

private:
    QWidget *CreateKeyboardPage();
    QWidget *CreateOptionsPage(bool ribbonMinimized);
    void FillCommands();
    void FillCurrentKeys();
    void UpdateButtons();
    void OnAssign();
    void OnRemove();
    static QString KeyText(QKeyCombination key);

    QList<Command> m_commands;
    CAcceleratorTable m_keys;
    QComboBox *m_category = nullptr;
    QListWidget *m_commandList = nullptr;
    QListWidget *m_currentKeys = nullptr;
    QKeySequenceEdit *m_newKey = nullptr;
    QPushButton *m_assign = nullptr;
    QPushButton *m_remove = nullptr;
    QCheckBox *m_minimizeRibbon = nullptr;
};
