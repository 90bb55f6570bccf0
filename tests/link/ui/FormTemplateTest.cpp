/*
 * Checks the built form against its template. The form's size and font are checked, then each
 * template control is found among the form's direct children by id, position and caption, and its
 * width and height are compared after converting from dialog units to pixels. A second test checks
 * which controls are shown and hidden in the TCP layout and the state of the MAC and DHCP
 * controls. CaptionOf reads a widget's text according to its kind, so one comparison serves group
 * boxes, labels and buttons.
 */
#include "FormFixture.h"

#include "link/ui/LibraryDialogTemplate.h"
#include "platform/DialogCaptions.h"
#include "platform/DialogUnits.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace
{

QString CaptionOf(const QWidget *widget)
{
    if (auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    // Edits, combo boxes and any other kind give an empty caption, so their template captions must
    // be empty to match.
    return QString();
}

} // namespace

TEST_F(FormFixture, EveryControlOfTheTemplateIsInItsPlace)
{
    const QSize size = DialogUnits::ToPixels(QSize(749, 130), Form());
    EXPECT_EQ(Form()->size(), size);
    EXPECT_EQ(m_pane.MinimumFormSize(), size);
    EXPECT_EQ(Form()->font().pointSize(), 8);

    const QList<QWidget *> children = Form()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    int matched = 0;
    for (const LibraryDialogTemplate::Control &control : LibraryDialogTemplate::Controls()) {
        SCOPED_TRACE(control.caption);
        SCOPED_TRACE(control.id);
        const QRect expected = DialogUnits::ToPixels(control.dlu, Form());
        QWidget *found = nullptr;
        for (QWidget *child : children) {
            // Controls with the static id have no object name; every other control is named by its
            // id in decimal, so 1001 is named "1001".
            const bool sameId = control.id == IDC_STATIC ? child->objectName().isEmpty()
                                                         : child->objectName() == QString::number(control.id);
            // If several children match, the last one wins. A control matched by no child is
            // reported and left out of the count.
            if (sameId && child->pos() == expected.topLeft() && CaptionOf(child) == control.caption)
                found = child;
        }
        if (!found) {
            ADD_FAILURE() << "no such control in its place";
            continue;
        }
        ++matched;
        // A shown control whose caption is wider than the template's width
        // takes the caption's width.
        const bool shown = control.visibility == LibraryDialogTemplate::Visibility::Shown;
        // A hidden control keeps the template's width, while a shown one widens to its caption's
        // needed width when that is larger.
        EXPECT_EQ(found->width(),
                  shown ? std::max(expected.width(), DialogCaptions::NeededWidth(found)) : expected.width());
        // A combo box's height is not compared.
        if (!qobject_cast<QComboBox *>(found)) {
            EXPECT_EQ(found->height(), expected.height());
        }
    }
    // Every template control must have been found, so one that is missing also shows up in this
    // total.
    EXPECT_EQ(matched, int(LibraryDialogTemplate::Controls().size()));
}

TEST_F(FormFixture, HiddenControlsStayHiddenAndTheRestShowsInTheTcpLayout)
{
    for (int id : {IDC_LEARN_FUNCTION, IDC_STOP_LEARN, IDC_MAC_ADDRESS, IDC_SINGLE_BURST, IDC_SEARCH,
                   IDC_PORT_LABEL}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Form()->Control(id)->isVisible());
    }
    for (int id :
         {IDC_MODEL, IDC_IP_ADDRESS, IDC_TCP_PORT, IDC_TESTING_PORT, IDC_TEST_FUNCTION, IDC_CLONE_OUTPUT1}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Form()->Control(id)->isVisible());
    }
    EXPECT_TRUE(Button(IDC_TCP_IP)->isChecked());
    // The hidden MAC edit still holds its text, written as six colon-separated pairs.
    EXPECT_EQ(Edit(IDC_MAC_ADDRESS)->text(), "00:00:00:00:00:00");
    EXPECT_FALSE(Button(IDC_DHCP)->isEnabled());
    EXPECT_FALSE(Button(IDC_DHCP)->isChecked());
}
