// The "Device Properties" form's library defaults: each edit becomes one undo
// step on the current device library, handed to the frame.
#include "link/ui/CLibraryDialog.h"

#include "link/ui/FormNumbers.h"
#include "link/ui/IDeviceFormHost.h"
#include "link/ui/LibraryDialogIds.h"
#include "model/CSLibrary.h"
#include "model/CUndoStep.h"
#include "model/LibrarySteps.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <type_traits>

namespace
{

// The most switch outputs and inputs a library may have.
constexpr int MaxSwitchPorts = CSLibrary::kMaxSwitchPorts;
// The level that unchecking "Use Default Level" gives a library whose level
// is 0, which has no sign to turn.
constexpr double FirstOwnLevel = 5.0;

// Set for exactly one hand-over of a step, so that the frame's refresh does
// not fill the form while the form is producing the step.
class PushingUndo
{
public:
    explicit PushingUndo(bool &flag) : m_flag(flag) { m_flag = true; }
    ~PushingUndo() { m_flag = false; }
    PushingUndo(const PushingUndo &) = delete;
    PushingUndo &operator=(const PushingUndo &) = delete;

private:
    bool &m_flag;
};

} // namespace

CSLibrary *CLibraryDialog::CurrentLibrary() const
{
    const IDeviceFormHost *frame = MainFrame();
    return frame ? frame->CurrentLibrary() : nullptr;
}

void CLibraryDialog::PushLibraryStep(UndoOperation operation, const std::function<void(CSLibrary &)> &change)
{
    CSLibrary *library = CurrentLibrary();
    if (!library)
        return;
    const PushingUndo pushing(m_bPushingUndo);
    MainFrame()->PushUndo(LibrarySteps::ChangeSettings(*library, operation, change));
}

namespace
{

// Whether the edit holds a value of the field's type; a cleared edit, or
// one whose number is not complete yet, holds none.
template <class T> bool HoldsValue(const QLineEdit *edit)
{
    if constexpr (std::is_same_v<T, int>)
        return FormNumbers::ReadInt(edit->text()).has_value();
    else
        return FormNumbers::ReadDouble(edit->text()).has_value();
}

} // namespace

template <class T>
bool CLibraryDialog::ChangeDefault(int id, T CSLibrary::*member, const T &field, UndoOperation operation)
{
    CSLibrary *library = CurrentLibrary();
    if (!library || !HoldsValue<T>(Edit(id)))
        return false;
    TakeControls();
    if (field == library->*member)
        return false;
    const T value = field;
    PushLibraryStep(operation, [member, value](CSLibrary &after) { after.*member = value; });
    return true;
}

void CLibraryDialog::OnRepeatChanged()
{
    if (!ChangeDefault(IDC_REPEAT, &CSLibrary::repeat, m_nRepeat, UndoOperation::Modified))
        return;
    m_bRepeatWhileHolding = m_nRepeat >= 1;
    Button(IDC_REPEAT_WHILE_HOLDING)->setChecked(m_bRepeatWhileHolding);
}

void CLibraryDialog::OnAlwaysRepeatChanged()
{
    ChangeDefault(IDC_ALWAYS_REPEAT, &CSLibrary::min, m_nAlwaysRepeat, UndoOperation::Modified);
}

void CLibraryDialog::OnFirstChanged()
{
    ChangeDefault(IDC_FIRST, &CSLibrary::first, m_dFirst, UndoOperation::Modified);
}

void CLibraryDialog::OnNextChanged()
{
    ChangeDefault(IDC_NEXT, &CSLibrary::next, m_dNext, UndoOperation::Modified);
}

void CLibraryDialog::OnDelayChanged()
{
    ChangeDefault(IDC_DELAY, &CSLibrary::delay, m_dDelay, UndoOperation::Modified);
}

void CLibraryDialog::OnRepeatWhileHolding()
{
    if (!CurrentLibrary())
        return;
    TakeControls();
    const bool checked = Button(IDC_REPEAT_WHILE_HOLDING)->isChecked();
    m_nRepeat = 1;
    if (checked != m_bRepeatWhileHolding) {
        m_bRepeatWhileHolding = checked;
        const int repeat = checked ? 1 : 0;
        PushLibraryStep(UndoOperation::Modified, [repeat](CSLibrary &after) { after.repeat = repeat; });
    }
    ShowFields();
}

void CLibraryDialog::OnNotation()
{
    if (!CurrentLibrary())
        return;
    const QString notation = Button(IDC_HEX)->isChecked() ? QStringLiteral("HEX") : QStringLiteral("DEC");
    if (notation == m_strNotation)
        return;
    m_strNotation = notation;
    PushLibraryStep(UndoOperation::ModifiedRebuild,
                    [notation](CSLibrary &after) { after.encrypt = notation; });
}

void CLibraryDialog::OnLevelChanged()
{
    if (!CurrentLibrary())
        return;
    TakeControls();
    // The default level is in use: a level is typed only after "Use
    // Default Level" was unchecked.
    if (m_dLevel <= 0) {
        m_strLevel = QStringLiteral("default");
        ShowLevel();
        return;
    }
    // A cleared edit is a level not typed yet.
    if (m_strLevel.trimmed().isEmpty())
        return;
    const std::optional<double> level = FormNumbers::ReadLeadingNumber(m_strLevel);
    if (!level || *level <= 0) {
        m_strLevel = QStringLiteral("default");
        ShowLevel();
        return;
    }
    if (*level == m_dLevel)
        return;
    m_dLevel = *level;
    const double value = m_dLevel;
    PushLibraryStep(UndoOperation::Modified, [value](CSLibrary &after) { after.level = value; });
    m_bSettingsChanged = true;
}

void CLibraryDialog::OnUseDefaultLevel()
{
    if (!CurrentLibrary())
        return;
    TakeControls();
    const bool useDefault = Button(IDC_USE_DEFAULT_LEVEL)->isChecked();
    if (!useDefault && m_dLevel == 0)
        m_dLevel = FirstOwnLevel; // 0 has no sign that could be turned
    else if ((useDefault && m_dLevel > 0) || (!useDefault && m_dLevel <= 0))
        m_dLevel = -m_dLevel;
    const double value = m_dLevel;
    PushLibraryStep(UndoOperation::Modified, [value](CSLibrary &after) { after.level = value; });
    Button(IDC_USE_DEFAULT_LEVEL)->setChecked(m_dLevel <= 0);
    m_strLevel = m_dLevel > 0 ? FormNumbers::LevelText(m_dLevel) : QStringLiteral("default");
    ShowFields();
    m_bSettingsChanged = true;
}

void CLibraryDialog::OnOutputsChanged()
{
    CSLibrary *library = CurrentLibrary();
    if (!library || !FormNumbers::ReadInt(Edit(IDC_OUTPUTS)->text()))
        return;
    TakeControls();
    if (m_nOutputs > MaxSwitchPorts || m_nOutputs < 1) {
        m_nOutputs = m_nOutputs > MaxSwitchPorts ? MaxSwitchPorts : 0;
        Edit(IDC_OUTPUTS)->setText(QString::number(m_nOutputs));
    }
    Button(IDC_SWITCHER)->setChecked(m_nOutputs > 0);
    if (m_nOutputs == library->swout)
        return;
    const int outputs = m_nOutputs;
    PushLibraryStep(UndoOperation::ModifiedRebuild, [outputs](CSLibrary &after) { after.swout = outputs; });
}

void CLibraryDialog::OnInputsChanged()
{
    CSLibrary *library = CurrentLibrary();
    if (!library || !FormNumbers::ReadInt(Edit(IDC_INPUTS)->text()))
        return;
    TakeControls();
    if (m_nInputs > MaxSwitchPorts) {
        m_nInputs = MaxSwitchPorts;
        Edit(IDC_INPUTS)->setText(QString::number(m_nInputs));
    }
    if (m_nInputs == library->swin)
        return;
    const int inputs = m_nInputs;
    PushLibraryStep(UndoOperation::ModifiedRebuild, [inputs](CSLibrary &after) { after.swin = inputs; });
}

void CLibraryDialog::OnSwitcher()
{
    if (!CurrentLibrary())
        return;
    const bool checked = Button(IDC_SWITCHER)->isChecked();
    if (checked == (m_nOutputs > 1))
        return;
    m_nOutputs = checked ? 2 : 0;
    ShowFields();
    OnOutputsChanged();
}

// The two boxes of the function list's display flags, which the frame keeps.
void CLibraryDialog::OnListFlag(int id, bool (IDeviceFormHost::*flag)() const,
                                void (IDeviceFormHost::*setFlag)(bool))
{
    IDeviceFormHost *frame = MainFrame();
    const bool checked = Button(id)->isChecked();
    if (frame && checked != (frame->*flag)())
        (frame->*setFlag)(checked);
    m_bSettingsChanged = true;
}

void CLibraryDialog::OnShowStandard()
{
    OnListFlag(IDC_SHOW_STANDARD, &IDeviceFormHost::ShowStandard, &IDeviceFormHost::SetShowStandard);
}

void CLibraryDialog::OnProtocol()
{
    OnListFlag(IDC_PROTOCOL, &IDeviceFormHost::ShowProtocol, &IDeviceFormHost::SetShowProtocol);
}
