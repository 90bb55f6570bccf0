/*
 * Builds a two-page customize dialog that edits its own copies of the command list and the
 * accelerator table. On the keyboard page the category combo filters the command list, the current
 * command's keys fill the key list, and the Assign and Remove buttons follow those choices. The
 * refresh runs as a chain: FillCommands calls FillCurrentKeys, which calls UpdateButtons, so one
 * change refreshes everything below it. Assign, Remove and Reset All change only m_keys, which
 * Accelerators returns to the caller. The options page holds just the ribbon check box.
 */
#include "app/CCustomizeDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CCustomizeDlg::CCustomizeDlg(const QList<Command> &commands, const CAcceleratorTable &keys,
                             bool ribbonMinimized, QWidget *parent)
    : QDialog(parent), m_commands(commands), m_keys(keys)
{
    setWindowTitle(QStringLiteral("Customize"));
    auto *pages = new QTabWidget(this);
    pages->addTab(CreateKeyboardPage(), QStringLiteral("Keyboard"));
    pages->addTab(CreateOptionsPage(ribbonMinimized), QStringLiteral("Options"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(buttons);

    // This runs last because it reads the combo and fills both lists and the buttons that
    // CreateKeyboardPage made.
    FillCommands();
}

QWidget *CCustomizeDlg::CreateKeyboardPage()
{
    auto *page = new QWidget;
    m_category = new QComboBox(page);
    // Categories appear once each, in the order the commands first name them, with "All Commands"
    // last. The combo therefore starts on the first category, or on "All Commands" when there are
    // no commands.
    for (const Command &command : m_commands)
        if (m_category->findText(command.category) < 0)
            m_category->addItem(command.category);
    m_category->addItem(AllCommandsCategory());
    m_commandList = new QListWidget(page);
    m_currentKeys = new QListWidget(page);
    m_newKey = new QKeySequenceEdit(page);
    m_assign = new QPushButton(QStringLiteral("&Assign"), page);
    m_remove = new QPushButton(QStringLiteral("&Remove"), page);
    auto *resetAll = new QPushButton(QStringLiteral("Reset A&ll"), page);

    // Two columns of their own, so each label stays on top of its control
    // whatever height the lists take.
    auto *commandColumn = new QVBoxLayout;
    commandColumn->addWidget(new QLabel(QStringLiteral("Category:"), page));
    commandColumn->addWidget(m_category);
    commandColumn->addWidget(new QLabel(QStringLiteral("Commands:"), page));
    commandColumn->addWidget(m_commandList, 1);
    auto *keyColumn = new QVBoxLayout;
    keyColumn->addWidget(new QLabel(QStringLiteral("Current Keys:"), page));
    keyColumn->addWidget(m_currentKeys, 1);
    keyColumn->addWidget(new QLabel(QStringLiteral("Press New Shortcut Key:"), page));
    keyColumn->addWidget(m_newKey);
    auto *row = new QHBoxLayout;
    row->addWidget(m_assign);
    row->addWidget(m_remove);
    row->addWidget(resetAll);
    keyColumn->addLayout(row);
    auto *columns = new QHBoxLayout(page);
    columns->addLayout(commandColumn);
    columns->addLayout(keyColumn);

    // These are connected only after the combo is filled and the lists exist, so adding items
    // cannot run FillCommands against null lists.
    connect(m_category, &QComboBox::currentIndexChanged, this, &CCustomizeDlg::FillCommands);
    connect(m_commandList, &QListWidget::currentRowChanged, this, &CCustomizeDlg::FillCurrentKeys);
    connect(m_currentKeys, &QListWidget::currentRowChanged, this, &CCustomizeDlg::UpdateButtons);
    connect(m_newKey, &QKeySequenceEdit::keySequenceChanged, this, &CCustomizeDlg::UpdateButtons);
    connect(m_assign, &QPushButton::clicked, this, &CCustomizeDlg::OnAssign);
    connect(m_remove, &QPushButton::clicked, this, &CCustomizeDlg::OnRemove);
    connect(resetAll, &QPushButton::clicked, this, &CCustomizeDlg::ResetAll);
    return page;
}

QWidget *CCustomizeDlg::CreateOptionsPage(bool ribbonMinimized)
{
    auto *page = new QWidget;
    m_minimizeRibbon = new QCheckBox(QStringLiteral("Minimize the &Ribbon"), page);
    m_minimizeRibbon->setChecked(ribbonMinimized);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_minimizeRibbon);
    layout->addStretch(1);
    return page;
}

bool CCustomizeDlg::RibbonMinimized() const
{
    return m_minimizeRibbon->isChecked();
}

void CCustomizeDlg::SelectCategory(const QString &category)
{
    // A name that is not in the combo gives -1, which clears its current text. FillCommands then
    // lists only commands whose category is empty.
    m_category->setCurrentIndex(m_category->findText(category));
}

bool CCustomizeDlg::SelectCommand(int id)
{
    for (int row = 0; row < m_commandList->count(); ++row) {
        // Ids sit under Qt::UserRole from FillCommands. Only the category shown is searched, so a
        // command outside it returns false.
        if (m_commandList->item(row)->data(Qt::UserRole).toInt() == id) {
            m_commandList->setCurrentRow(row);
            return true;
        }
    }
    return false;
}

int CCustomizeDlg::SelectedCommand() const
{
    const QListWidgetItem *item = m_commandList->currentItem();
    // 0 means no command is current; AssignKey and UpdateButtons test for it.
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

bool CCustomizeDlg::AssignKey(QKeyCombination key)
{
    const int id = SelectedCommand();
    // A key of 0 or Qt::Key_unknown is refused, so a combination without a key never enters the
    // table.
    if (id == 0 || key.key() == Qt::Key_unknown || key.key() == 0)
        return false;
    m_keys.Add(key, id);
    FillCurrentKeys();
    return true;
}

void CCustomizeDlg::RemoveKey(QKeyCombination key)
{
    m_keys.Remove(key);
    FillCurrentKeys();
}

void CCustomizeDlg::ResetAll()
{
    m_keys.Clear();
    FillCurrentKeys();
}

QStringList CCustomizeDlg::CurrentKeys() const
{
    QStringList keys;
    for (int row = 0; row < m_currentKeys->count(); ++row)
        keys << m_currentKeys->item(row)->text();
    return keys;
}

void CCustomizeDlg::FillCommands()
{
    const QString category = m_category->currentText();
    const bool all = category == AllCommandsCategory();
    m_commandList->clear();
    for (const Command &command : m_commands) {
        if (!all && command.category != category)
            continue;
        auto *item = new QListWidgetItem(command.caption, m_commandList);
        item->setData(Qt::UserRole, command.id);
    }
    // After clear() the current row is -1, so row 0 fires currentRowChanged. For an empty list the
    // row stays -1 and no signal comes, so the explicit FillCurrentKeys below still empties the
    // key list.
    m_commandList->setCurrentRow(m_commandList->count() > 0 ? 0 : -1);
    FillCurrentKeys();
}

void CCustomizeDlg::FillCurrentKeys()
{
    m_currentKeys->clear();
    for (QKeyCombination key : m_keys.KeysFor(SelectedCommand())) {
        auto *item = new QListWidgetItem(KeyText(key), m_currentKeys);
        // The combined integer is stored so OnRemove can rebuild the exact combination; the text
        // is for display only.
        item->setData(Qt::UserRole, key.toCombined());
    }
    UpdateButtons();
}

void CCustomizeDlg::UpdateButtons()
{
    // Assign needs a current command and a typed key; Remove needs a chosen row in the key list.
    m_assign->setEnabled(SelectedCommand() != 0 && !m_newKey->keySequence().isEmpty());
    m_remove->setEnabled(m_currentKeys->currentItem() != nullptr);
}

void CCustomizeDlg::OnAssign()
{
    const QKeySequence sequence = m_newKey->keySequence();
    if (sequence.isEmpty())
        return;
    // Only single keys are shortcuts here; a chord keeps its first key.
    AssignKey(sequence[0]);
    // Clearing the editor fires keySequenceChanged, which disables Assign until a new key is
    // typed.
    m_newKey->clear();
}

void CCustomizeDlg::OnRemove()
{
    if (const QListWidgetItem *item = m_currentKeys->currentItem())
        RemoveKey(QKeyCombination::fromCombined(item->data(Qt::UserRole).toInt()));
}

QString CCustomizeDlg::KeyText(QKeyCombination key)
{
    // NativeText writes the key the way the platform shows shortcuts.
    return QKeySequence(key).toString(QKeySequence::NativeText);
}
