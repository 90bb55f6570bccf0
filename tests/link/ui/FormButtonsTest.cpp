#include "FormFixture.h"

namespace
{

// Every button of the form that acts.
const int kButtons[] = {
    IDC_USE_DEFAULT_LEVEL,
    IDC_REPEAT_WHILE_HOLDING,
    IDC_HEX,
    IDC_DEC,
    IDC_SWITCHER,
    IDC_SHOW_STANDARD,
    IDC_PROTOCOL,
    IDC_TCP_IP,
    IDC_RS232,
    IDC_DHCP,
    IDC_SEARCH,
    IDC_SINGLE_BURST,
    IDC_TEST_FUNCTION,
    IDC_LEARN_EDIT,
    IDC_PROG_REMOTE,
    IDC_ADD_FUNCTION,
    IDC_DELETE_FUNCTION,
    IDC_DUPLICATE,
    IDC_CLONE_OUTPUT1,
    IDC_PRONTO_HEX,
    IDC_OPEN_API,
};

} // namespace

// Pressing a button of the form has the frame end an edit still open in its
// tree or its function list before the button acts, and before a box or a
// radio button changes its state: the refresh after the edit would set it
// back. A press by a key or a mnemonic takes no focus that would end the
// edit on its way.
TEST_F(FormFixture, EveryButtonEndsTheFramesInPlaceEditFirst)
{
    m_host.library = nullptr; // the buttons then change no library

    for (int id : kButtons) {
        SCOPED_TRACE(id);
        QAbstractButton *button = Button(id);
        if (!button) {
            ADD_FAILURE() << "no button";
            continue;
        }
        button->setEnabled(true);
        const bool checked = button->isChecked();
        bool checkedAtTheEnd = !checked;
        m_host.onEndInPlaceEditing = [&] { checkedAtTheEnd = button->isChecked(); };
        const int ends = m_host.inPlaceEditEnds;
        button->click();
        EXPECT_EQ(m_host.inPlaceEditEnds, ends + 1);
        EXPECT_EQ(checkedAtTheEnd, checked);
    }
    m_host.onEndInPlaceEditing = nullptr;
}

// A press that finds the frame's edit refused (the text stays in its
// editor) changes nothing: the button's command does not run, and no box or
// radio button changes its mark.
TEST_F(FormFixture, NoButtonActsWhileTheFramesEditIsRefused)
{
    m_host.inPlaceEditRefused = true;
    for (int id : kButtons) {
        QAbstractButton *button = Button(id);
        if (!button) {
            ADD_FAILURE() << "no button " << id;
            continue;
        }
        SCOPED_TRACE(button->text().toStdString());
        button->setEnabled(true);
        QHash<int, bool> marks;
        for (int other : kButtons)
            marks.insert(other, Button(other)->isChecked());
        const int ends = m_host.inPlaceEditEnds;
        m_host.log.clear();
        button->click();
        EXPECT_EQ(m_host.inPlaceEditEnds, ends + 1);
        EXPECT_EQ(m_host.log, QStringList());
        EXPECT_EQ(Steps(), 0);
        for (int other : kButtons)
            EXPECT_EQ(Button(other)->isChecked(), marks.value(other)) << other;
    }
}
