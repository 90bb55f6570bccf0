#include "platform/CIPAddressCtrl.h"
#include "platform/LineEditMenu.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TypeText.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(IPAddressCtrlTest, BlankFieldsReadZeroAndOnlyTheUserSignals)
{
    CIPAddressCtrl box;
    QSignalSpy edited(&box, &CIPAddressCtrl::addressEdited);
    box.SetAddress({10, 1, 2, 3});
    EXPECT_EQ(box.AddressText(), "10.1.2.3");
    EXPECT_EQ(edited.count(), 0);

    QLineEdit *second = box.Field(1);
    second->selectAll();
    QTest::keyClick(second, Qt::Key_Backspace);
    EXPECT_EQ(box.AddressText(), "10.0.2.3");
    EXPECT_EQ(edited.count(), 1);

    QTest::keyClicks(box.Field(3), "9");
    EXPECT_EQ(box.GetAddress()[3], 39);
}

namespace
{

// How the address reaches the box.
enum class Entry {
    Typed,       // one key press a character, to the field that has the keyboard
    CtrlV,       // from the clipboard with Ctrl+V
    ShiftInsert, // from the clipboard with Shift+Insert
    OneKeyEvent, // one key press that carries all the text
    InputMethod, // committed whole by an input method
};

struct AddressCase {
    const char *name;
    const char *old; // the address the box holds
    int field;       // the field clicked, whose text Ctrl+A then selects
    Entry entry;
    const char *input;
    const char *expected; // what the box shows and reads
};

CIPAddressCtrl::Address Parse(const char *text)
{
    const QStringList parts = QString::fromLatin1(text).split(u'.');
    CIPAddressCtrl::Address address{};
    for (int i = 0; i < 4; ++i)
        address[i] = parts.value(i).toInt();
    return address;
}

class IPAddressCtrlEntry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_box.resize(200, 24);
        m_box.show();
        QApplication::setActiveWindow(&m_box);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_box));
    }

    // The four fields as the user sees them.
    QString Shown() const
    {
        QStringList fields;
        for (int i = 0; i < 4; ++i)
            fields << m_box.Field(i)->text();
        return fields.join(u'.');
    }

    // Clicks the field, selects its text with Ctrl+A and enters the input.
    void Enter(const AddressCase &c)
    {
        QLineEdit *field = m_box.Field(c.field);
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), field);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        ASSERT_EQ(field->selectedText(), field->text());
        const QString input = QString::fromLatin1(c.input);
        switch (c.entry) {
        case Entry::Typed:
            TypeIntoFocus(input);
            break;
        case Entry::CtrlV:
            QApplication::clipboard()->setText(input);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            break;
        case Entry::ShiftInsert:
            QApplication::clipboard()->setText(input);
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Entry::OneKeyEvent:
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, input, Qt::NoModifier);
            break;
        case Entry::InputMethod: {
            QInputMethodEvent commit;
            commit.setCommitString(input);
            QApplication::sendEvent(field, &commit);
            break;
        }
        }
    }

    CIPAddressCtrl m_box;
};

} // namespace

// An address typed as it is written lands field by field, over an old
// address whose fields are full: a dot right after the move that a full
// field made is that move, a dot after a shorter field moves on, and each
// move selects the old text that the next digits replace.
TEST_F(IPAddressCtrlEntry, AnAddressTypedOrPastedIsTheAddressTheBoxHolds)
{
    const std::vector<AddressCase> cases = {
        {"full and short fields", "192.168.1.100", 0, Entry::Typed, "172.16.254.1", "172.16.254.1"},
        {"loopback", "192.168.1.100", 0, Entry::Typed, "127.0.0.1", "127.0.0.1"},
        {"three digits each", "10.0.0.1", 0, Entry::Typed, "192.168.1.100", "192.168.1.100"},
        {"one digit each", "192.168.1.100", 0, Entry::Typed, "1.2.3.4", "1.2.3.4"},
        {"two digits each", "192.168.1.100", 0, Entry::Typed, "10.20.30.40", "10.20.30.40"},
        {"over full fields", "111.222.233.244", 0, Entry::Typed, "172.16.254.1", "172.16.254.1"},
        {"no dots, full fields", "1.2.3.4", 0, Entry::Typed, "192168100200", "192.168.100.200"},
        {"dots only after short fields", "192.168.1.100", 0, Entry::Typed, "17216.2541", "172.16.254.1"},
        {"blanks as dots", "192.168.1.100", 0, Entry::Typed, "172 16 254 1", "172.16.254.1"},
        {"only one dot is the move", "192.168.1.100", 0, Entry::Typed, "172..16.254", "172.168.16.254"},
        {"above 255", "192.168.1.100", 0, Entry::Typed, "300.1.2.3", "255.1.2.3"},
        {"all full", "0.0.0.0", 0, Entry::Typed, "255.255.255.255", "255.255.255.255"},
        {"from the third field", "192.168.1.100", 2, Entry::Typed, "7.8", "192.168.7.8"},
        {"paste", "192.168.1.100", 0, Entry::CtrlV, "172.16.254.1", "172.16.254.1"},
        {"paste with blanks around", "192.168.1.100", 0, Entry::CtrlV, " 10.0.0.7\n", "10.0.0.7"},
        {"paste above 255", "192.168.1.100", 0, Entry::CtrlV, "300.1.2.3", "255.1.2.3"},
        {"paste by Shift+Insert", "192.168.1.100", 0, Entry::ShiftInsert, "127.0.0.1", "127.0.0.1"},
        {"paste part in the third", "192.168.1.100", 2, Entry::CtrlV, "7.8", "192.168.7.8"},
        {"paste whole in the third", "192.168.1.100", 2, Entry::CtrlV, "172.16.254.1", "172.16.254.1"},
        {"paste one number", "192.168.1.100", 0, Entry::CtrlV, "12", "12.168.1.100"},
        {"paste five numbers", "192.168.1.100", 0, Entry::CtrlV, "1.2.3.4.5", "192.168.1.100"},
        {"paste an empty number", "192.168.1.100", 0, Entry::CtrlV, "10..0.1", "192.168.1.100"},
        {"paste letters", "192.168.1.100", 0, Entry::CtrlV, "a.b.c.d", "192.168.1.100"},
        {"one key event", "192.168.1.100", 0, Entry::OneKeyEvent, "172.16.254.1", "172.16.254.1"},
        {"one key event in the third field", "192.168.1.100", 2, Entry::OneKeyEvent, "7.8", "192.168.7.8"},
        {"input method", "192.168.1.100", 0, Entry::InputMethod, "172.16.254.1", "172.16.254.1"},
    };
    for (const AddressCase &c : cases) {
        SCOPED_TRACE(c.name);
        m_box.SetAddress(Parse(c.old));
        QSignalSpy edited(&m_box, &CIPAddressCtrl::addressEdited);
        Enter(c);
        const QString expected = QString::fromLatin1(c.expected);
        EXPECT_EQ(m_box.AddressText(), expected);
        EXPECT_EQ(Shown(), expected);
        EXPECT_EQ(edited.isEmpty(), expected == QString::fromLatin1(c.old));
    }
}

// The dot that a full field's move stands for is only the next key: after
// a digit, or after a click back into the field, a dot moves on again; and
// Backspace at the start of a field still goes back into the field before.
TEST_F(IPAddressCtrlEntry, ADotAfterAnyOtherKeyMovesOn)
{
    m_box.SetAddress({192, 168, 1, 100});
    QTest::mouseClick(m_box.Field(0), Qt::LeftButton);
    QTest::keyClick(m_box.Field(0), Qt::Key_A, Qt::ControlModifier);
    TypeIntoFocus("172");
    ASSERT_EQ(QApplication::focusWidget(), m_box.Field(1));
    QTest::mouseClick(m_box.Field(1), Qt::LeftButton);
    TypeIntoFocus(".");
    EXPECT_EQ(QApplication::focusWidget(), m_box.Field(2));
    EXPECT_EQ(m_box.AddressText(), "172.168.1.100");

    TypeIntoFocus("254");
    ASSERT_EQ(QApplication::focusWidget(), m_box.Field(3));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(m_box.Field(3)->text(), "");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), m_box.Field(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(m_box.AddressText(), "172.168.25.0");
    TypeIntoFocus("4.9");
    EXPECT_EQ(m_box.AddressText(), "172.168.254.9");
}

// "Paste" of a field's own menu takes an address as Ctrl+V does.
TEST_F(IPAddressCtrlEntry, PasteFromAFieldsMenuFillsTheFields)
{
    m_box.SetAddress({192, 168, 1, 100});
    QApplication::clipboard()->setText("172.16.254.1");
    QLineEdit *first = m_box.Field(0);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, first->rect().center(),
                                first->mapToGlobal(first->rect().center()));
    QApplication::sendEvent(first, &menuEvent);
    QMenu *menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    QAction *paste = FindLineEditAction(*menu, LineEditAction::Paste);
    ASSERT_NE(paste, nullptr);
    ASSERT_TRUE(paste->isEnabled());
    paste->trigger();
    menu->close();
    EXPECT_EQ(m_box.AddressText(), "172.16.254.1");
}

namespace
{

// What an input method composes in the field that has the keyboard (each
// character shown as the composition grows), and then commits: the committed
// text may differ from the composed one, and an empty one ends the
// composition without text.
struct Composition {
    const char *composed;
    const char *committed;
};

struct CompositionCase {
    const char *name;
    const char *old;
    int field;      // the field clicked
    bool selectAll; // Ctrl+A there, else End
    std::vector<Composition> compositions;
    const char *expected;
    int focus; // the field that has the keyboard afterwards
};

// The events go where an input method sends them: to the object with the
// keyboard when each is sent.
void SendToFocus(QInputMethodEvent &event)
{
    QApplication::sendEvent(QGuiApplication::focusObject(), &event);
}

void Compose(const Composition &composition)
{
    const QString composed = QString::fromLatin1(composition.composed);
    for (int n = 1; n <= composed.size(); ++n) {
        const QString shown = composed.left(n);
        QInputMethodEvent preedit(shown, {{QInputMethodEvent::Cursor, int(shown.size()), 1}});
        SendToFocus(preedit);
    }
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromLatin1(composition.committed));
    SendToFocus(commit);
}

// From the first to the last column of a picture that holds a dark pixel.
int InkWidth(const QImage &image)
{
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return last < first ? 0 : last - first + 1;
}

// The width of the field's text drawn alone in the field's font.
int TextInkWidth(const QLineEdit &field)
{
    QImage image(field.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(field.font());
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, field.text());
    painter.end();
    return InkWidth(image);
}

// Columns a field may draw beyond its text alone: the text may stand a
// fraction of a pixel off its place in the picture drawn alone, and the
// field with the keyboard draws its caret two columns after the text.
constexpr int PlacementSlack = 1;
constexpr int CaretSlack = 3;

} // namespace

// A composition that an input method commits ends in the field it was made
// in, whatever the commit holds: the field draws its text alone afterwards,
// while the committed text is typed as keys would type it.
TEST_F(IPAddressCtrlEntry, ACommittedCompositionLeavesEachFieldDrawingItsTextAlone)
{
    const std::vector<CompositionCase> cases = {
        {"two digits", "192.168.1.100", 0, true, {{"45", "45"}}, "45.168.1.100", 0},
        {"digits and a dot", "192.168.1.100", 0, true, {{"12.3", "12.3"}}, "12.3.1.100", 1},
        {"above 255", "192.168.1.100", 0, true, {{"300", "300"}}, "255.168.1.100", 1},
        {"a dot alone", "10.0.0.1", 0, false, {{".", "."}}, "10.0.0.1", 1},
        {"on to the next field", "192.168.1.100", 0, true, {{"123", "123"}, {"4", "4"}}, "123.4.1.100", 1},
        {"ended without text", "192.168.1.100", 2, false, {{"5", ""}}, "192.168.1.100", 2},
        {"one digit", "192.168.1.100", 3, true, {{"7", "7"}}, "192.168.1.7", 3},
    };
    for (const CompositionCase &c : cases) {
        SCOPED_TRACE(c.name);
        m_box.SetAddress(Parse(c.old));
        QLineEdit *field = m_box.Field(c.field);
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, c.selectAll ? Qt::Key_A : Qt::Key_End,
                        c.selectAll ? Qt::ControlModifier : Qt::NoModifier);
        for (const Composition &composition : c.compositions)
            Compose(composition);

        EXPECT_EQ(m_box.AddressText(), QString::fromLatin1(c.expected));
        EXPECT_EQ(QApplication::focusWidget(), m_box.Field(c.focus));
        for (int i = 0; i < 4; ++i) {
            QLineEdit *shown = m_box.Field(i);
            const int drawn = InkWidth(shown->grab().toImage());
            const int text = TextInkWidth(*shown);
            const int slack = shown->hasFocus() ? CaretSlack : PlacementSlack;
            EXPECT_GE(drawn, text) << "field " << i;
            EXPECT_LE(drawn, text + slack) << "field " << i << " holds " << shown->text().toStdString();
        }
    }
}
