/*
 * Holds the control tables of the function dialogs in dialog units and turns them into widgets.
 * BuildDialogTemplate fixes the dialog's size, then calls AddControl once per row; AddControl
 * picks the widget by kind and names it by id. MakeLearnControls builds the learning table once
 * per layout by appending three controls per learning slot, and function-local statics keep it so
 * the returned spans stay valid. The repeat table is a static array used directly. Waveform views
 * sit inside sunken frames, and the frames, views and group boxes all let the mouse through to the
 * dialog.
 */
#include "signal/ui/FunctionDialogTemplate.h"

#include "platform/CDigitKeyFilter.h"
#include "platform/DialogControls.h"
#include "platform/DialogUnits.h"
#include "signal/AdjustProtocol.h"
#include "signal/ui/CWaveFormView.h"
#include "signal/ui/FunctionDialogIds.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

using namespace FunctionDialogIds;

namespace
{

using K = ControlKind;

// Template 1077 without its learning slots; the result waveform comes last so
// the remote layout can move it.
// Sizes the templates leave to the control (radio buttons, check boxes and
// labels) reach up to the next control.
const ControlSpec kLearnControls[] = {
    {K::Group, -1, "Learning Bursts", {7, 10, 546, 221}},
    {K::Check, IDC_SINGLE_BURST, "Single Burst", {95, 19, 53, 10}},
    {K::ToggleButton, IDC_START_LEARNING, "Start  Learning", {163, 18, 55, 12}},
    {K::Button, IDC_STOP_LEARNING, "Stop Learning", {237, 18, 55, 12}},
    {K::Button, IDC_CLEAR_ALL, "Clear All", {342, 18, 55, 12}},
    {K::Button, IDC_AVERAGE, "Average", {431, 49, 50, 12}},
    {K::Group, -1, "Adjust to Protocol", {424, 33, 121, 192}},
    {K::Group, IDC_RESULT_GROUP, "Result Function", {7, 236, 546, 218}},
    {K::Label, -1, "Name:", {24, 250, 22, 8}},
    {K::Edit, IDC_NAME, nullptr, {48, 248, 150, 14}},
    {K::Radio, IDC_WINDOW_FIRST, "800 ms", {211, 250, 38, 10}},
    {K::Radio, IDC_WINDOW_FIRST + 1, "400 ms", {249, 250, 38, 10}},
    {K::Radio, IDC_WINDOW_FIRST + 2, "200 ms", {287, 250, 35, 10}},
    {K::Radio, IDC_WINDOW_FIRST + 3, "100 ms", {322, 250, 35, 10}},
    {K::Radio, IDC_WINDOW_LAST, "50 ms", {357, 250, 40, 10}},
    {K::Button, IDC_CUT, "Cut", {400, 274, 18, 16}},
    {K::MultiEdit, IDC_DATA, nullptr, {12, 302, 386, 71}},
    {K::Group, -1, "Repeat Settings", {12, 381, 175, 67}},
    {K::Radio, IDC_REPEAT_DEFAULT, "Use Default Settings", {21, 393, 88, 10}},
    {K::Radio, IDC_REPEAT_COUNT_MODE, "Repeat", {21, 411, 60, 10}},
    {K::Radio, IDC_REPEAT_NONE, "No Repeat", {21, 429, 55, 10}},
    {K::Label, -1, "Delay :", {110, 395, 24, 8}},
    {K::Edit, IDC_DELAY, nullptr, {135, 392, 35, 14}},
    {K::Label, -1, "sec.", {172, 394, 14, 8}},
    {K::Label, -1, "Repeat :", {105, 412, 28, 8}},
    {K::DigitEdit, IDC_REPEAT, nullptr, {135, 410, 40, 14}},
    {K::Label, -1, "Always Repeat :", {80, 430, 52, 8}},
    {K::DigitEdit, IDC_ALWAYS_REPEAT, nullptr, {135, 428, 40, 14}},
    {K::Group, -1, "Frequency", {200, 381, 66, 32}},
    {K::DigitEdit, IDC_FREQUENCY, nullptr, {205, 395, 55, 14}},
    {K::Check, IDC_HEX, "HEX", {281, 385, 30, 10}},
    {K::Check, IDC_DEC, "DEC", {281, 404, 30, 10}},
    {K::Button, IDC_TEST, "Test Function", {343, 385, 55, 12}},
    {K::Group, -1, "Debug", {199, 423, 121, 25}},
    {K::Check, IDC_DEBUG, "", {225, 433, 11, 10}},
    {K::Button, IDC_CLEAR_DEBUG, "Clear", {273, 431, 38, 12}},
    {K::Group, -1, "Create According Protocol", {424, 246, 121, 182}},
    {K::Button, IDC_PRONTO_HEX, "Pronto HEX", {431, 260, 50, 12}},
    {K::DefaultButton, 1, "OK", {429, 434, 50, 14}},
    {K::Button, 2, "Cancel", {492, 434, 50, 14}},
    {K::WaveForm, IDC_RESULT, nullptr, {12, 268, 386, 28}},
};

constexpr int SLOT_STEP_Y = 39; // slot k stands 39 units below slot k - 1

// Copies the fixed table, then adds a label, a view and a delete button for each slot k, all
// shifted down by k * 39 units. For example, slot 2's view lands at y 41 + 78 = 119 and its button
// at 49 + 78 = 127.
std::vector<ControlSpec> MakeLearnControls(LearnLayout layout)
{
    std::vector<ControlSpec> controls(std::begin(kLearnControls), std::end(kLearnControls));
    // back() is the result waveform only because it stays the last row of kLearnControls; another
    // row appended there would be moved instead.
    if (layout == LearnLayout::Remote)
        controls.back().dialogUnits.translate(0, -1);
    for (int k = 0; k < LEARN_SLOT_COUNT; ++k) {
        const int dy = k * SLOT_STEP_Y;
        // The slot's ids come from three sources: label 1052 + k, view SLOT_VIEW_IDS[k], delete
        // button 1022 + k.
        controls.push_back({K::Static, IDC_SLOT_LABEL1 + k, "Protocol:", {13, 32 + dy, 384, 8}});
        controls.push_back({K::WaveForm, SLOT_VIEW_IDS[k], nullptr, {12, 41 + dy, 386, 28}});
        controls.push_back({K::Button, IDC_DELETE_SLOT1 + k, "X", {402, 49 + dy, 16, 12}});
    }
    return controls;
}

// This table has no IDC_WINDOW_FIRST + 1 radio, so the 400 ms radio here has the id that reads 800
// ms in the learning table. It also has no slots, protocol groups or result group id.
const ControlSpec kRepeatControls[] = {
    {K::Group, -1, "Function", {7, 7, 396, 142}},
    {K::Label, -1, "Name:", {23, 21, 22, 8}},
    {K::Edit, IDC_NAME, nullptr, {47, 19, 150, 14}},
    {K::Radio, IDC_WINDOW_FIRST, "400 ms", {202, 21, 35, 10}},
    {K::Radio, IDC_WINDOW_FIRST + 2, "200 ms", {237, 21, 35, 10}},
    {K::Radio, IDC_WINDOW_FIRST + 3, "100 ms", {272, 21, 35, 10}},
    {K::Radio, IDC_WINDOW_LAST, "50 ms", {307, 21, 35, 10}},
    {K::Button, IDC_CUT, "Cut Selected", {342, 20, 55, 12}},
    {K::WaveForm, IDC_RESULT, nullptr, {12, 39, 386, 28}},
    {K::MultiEdit, IDC_DATA, nullptr, {12, 73, 386, 71}},
    {K::Group, -1, "Repeat Settings", {7, 153, 175, 67}},
    {K::Radio, IDC_REPEAT_DEFAULT, "Use Default Settings", {16, 165, 88, 10}},
    {K::Radio, IDC_REPEAT_COUNT_MODE, "Repeat", {16, 183, 60, 10}},
    {K::Radio, IDC_REPEAT_NONE, "No Repeat", {16, 201, 55, 10}},
    {K::Label, -1, "Delay :", {105, 167, 24, 8}},
    {K::Edit, IDC_DELAY, nullptr, {130, 164, 35, 14}},
    {K::Label, -1, "sec.", {167, 166, 14, 8}},
    {K::Label, -1, "Repeat :", {100, 184, 28, 8}},
    {K::DigitEdit, IDC_REPEAT, nullptr, {130, 182, 40, 14}},
    {K::Label, -1, "Always Repeat :", {75, 202, 52, 8}},
    {K::DigitEdit, IDC_ALWAYS_REPEAT, nullptr, {130, 200, 40, 14}},
    {K::Group, -1, "Frequency", {188, 153, 66, 32}},
    {K::DigitEdit, IDC_FREQUENCY, nullptr, {193, 167, 55, 14}},
    {K::Button, IDC_PRONTO_HEX, "Pronto HEX", {188, 191, 55, 12}},
    {K::Button, IDC_TEST, "Test Function", {188, 208, 55, 12}},
    {K::Check, IDC_HEX, "HEX", {260, 157, 30, 10}},
    {K::Check, IDC_DEC, "DEC", {260, 176, 30, 10}},
    {K::Check, IDC_SINGLE_BURST, "Single Burst", {295, 153, 53, 10}},
    {K::ToggleButton, IDC_START_LEARNING, "Learn Function", {292, 166, 55, 12}},
    {K::Button, IDC_STOP_LEARNING, "Stop Learn", {292, 183, 55, 12}},
    {K::Group, -1, "Debug", {355, 157, 48, 43}},
    {K::Check, IDC_DEBUG, "", {374, 169, 11, 10}},
    {K::Button, IDC_CLEAR_DEBUG, "Clear", {360, 183, 38, 12}},
    {K::DefaultButton, 1, "OK", {291, 206, 50, 14}},
    {K::Button, 2, "Cancel", {353, 206, 50, 14}},
};

// Ids 1 and 2 are the OK and Cancel rows. Every other id becomes its decimal text; for example,
// 1019 gives "1019".
QString ObjectName(int id)
{
    if (id == 1)
        return QStringLiteral("IDOK");
    if (id == 2)
        return QStringLiteral("IDCANCEL");
    return QString::number(id);
}

void AddControl(QWidget *dialog, const ControlSpec &spec)
{
    // Edits and views carry a null text, which gives an empty string here.
    const QString text = QString::fromLatin1(spec.text);
    const QRect &rect = spec.dialogUnits;
    switch (spec.kind) {
    case K::Group: {
        QGroupBox *group = AddGroupBox(dialog, text, rect);
        // Only a group whose caption changes carries an id; -1 leaves the group unnamed.
        if (spec.id >= 0)
            group->setObjectName(QString::number(spec.id));
        // The waveform views pass the mouse through. Without this, a click on a view inside the
        // result group would stop at the group box instead of reaching the dialog.
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        break;
    }
    case K::Label:
        AddLabel(dialog, text, rect);
        break;
    case K::Static:
        AddStatic(dialog, spec.id, text, rect, Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case K::Edit:
        AddLineEdit(dialog, spec.id, rect);
        break;
    case K::DigitEdit:
        CDigitKeyFilter::Install(AddLineEdit(dialog, spec.id, rect));
        break;
    case K::MultiEdit: {
        QPlainTextEdit *edit = AddMultiLineEdit(dialog, spec.id, rect);
        // The scroll bar is always on, and Tab moves focus instead of typing a tab into the burst
        // text.
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setTabChangesFocus(true);
        break;
    }
    case K::Check:
        AddCheckBox(dialog, spec.id, text, rect);
        break;
    case K::Radio:
        // Each group is kept by the dialog's button groups.
        AddRadioButton(dialog, spec.id, text, rect)->setAutoExclusive(false);
        break;
    case K::Button:
    case K::DefaultButton:
    case K::ToggleButton: {
        QPushButton *button = AddPushButton(dialog, text, ObjectName(spec.id), rect);
        // With autoDefault off on every button, Enter triggers only the DefaultButton row (OK),
        // not whichever button has focus.
        button->setAutoDefault(false);
        button->setDefault(spec.kind == K::DefaultButton);
        // Only the Start/Learn button row is checkable, so it can show whether learning runs.
        button->setCheckable(spec.kind == K::ToggleButton);
        break;
    }
    case K::WaveForm:
        // The dialog takes the mouse and passes it on as screen points.
        PlaceInSunkenFrame(dialog, new CWaveFormView(dialog), spec.id, rect)
            ->setAttribute(Qt::WA_TransparentForMouseEvents);
        break;
    }
}

} // namespace

// The frame takes the whole rectangle, and the view sits 2 pixels inside each edge, matching the
// frame's line width. For example, a 100x40 pixel rectangle leaves a 96x36 view. The view is
// returned so callers can set it up further.
QWidget *PlaceInSunkenFrame(QWidget *dialog, QWidget *view, int id, const QRect &dialogUnits)
{
    const QRect pixels = DialogUnits::ToPixels(dialogUnits, dialog);
    // Border and client edge: a sunken frame two pixels wide around the view.
    auto *frame = new QFrame(dialog);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(2);
    frame->setGeometry(pixels);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The frame is created after the view, so without stackUnder it would paint over the view.
    frame->stackUnder(view);
    view->setObjectName(QString::number(id));
    view->setGeometry(pixels.adjusted(2, 2, -2, -2));
    return view;
}

DialogTemplate LearnDialogTemplate(LearnLayout layout)
{
    // Each layout's table is built on the first call and kept for the program's life. This matters
    // because DialogTemplate only holds a span over it.
    static const std::vector<ControlSpec> learn = MakeLearnControls(LearnLayout::Learn);
    static const std::vector<ControlSpec> remote = MakeLearnControls(LearnLayout::Remote);
    if (layout == LearnLayout::Remote)
        return {QSize(733, 459), remote};
    return {QSize(560, 459), learn};
}

QRect ProtocolGridButton(int index, int topY)
{
    constexpr int rows = 6;
    constexpr int rowStep = 20;
    // Indices 0 to 5 fill the left column, 6 to 11 the right. Rows are index % 6, spaced 20 units
    // apart. For example, index 8 in the create grid gives x 488 and y 281 + 2 * 20 = 321, with a
    // size of 50x12.
    const int x = index < rows ? PROTOCOL_GRID_LEFT_X : PROTOCOL_GRID_RIGHT_X;
    return QRect(x, topY + (index % rows) * rowStep, 50, 12);
}

DialogTemplate RepeatDialogTemplate()
{
    // The static array binds to the span directly, with no copy.
    return {QSize(410, 227), kRepeatControls};
}

void BuildDialogTemplate(QWidget *dialog, const DialogTemplate &dialogTemplate)
{
    // The size comes from the same font-based conversion the controls use. The controls are then
    // created in table order, which is also their stacking order.
    dialog->setFixedSize(DialogUnits::ToPixels(dialogTemplate.dialogUnits, dialog));
    for (const ControlSpec &spec : dialogTemplate.controls)
        AddControl(dialog, spec);
}
