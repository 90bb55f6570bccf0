#include "UnstorableTextFixture.h"

#include "tests/support/TypeText.h"

#include <QClipboard>

namespace
{

class FormDhcpName : public UnstorableText
{
protected:
    QLineEdit *NameBox() const { return FormEdit(IDC_DHCP_NAME); }
    // Selects the name the box shows and types over it.
    void TypeOverName(const QString &text)
    {
        QLineEdit *box = NameBox();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        TypeText(box, text);
    }
    QString NameInSettings() const { return Settings().GetString("Debug", "dhcp_name"); }
};

class FormAddress : public UnstorableText
{
protected:
    // A click on the first field of the "IP :" box, and Ctrl+A there.
    void SelectFirstField()
    {
        QLineEdit *first = AddressBox()->Field(0);
        QTest::mouseClick(first, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), first);
        QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
    }
};

} // namespace

// The name typed is the form's at once: leaving the box, then a click on
// another model, shows it still, and the window's close writes it.
TEST_F(FormDhcpName, ANameTypedStaysThroughAnotherModelAndIsWrittenAtClose)
{
    TypeOverName("Hall-Box");
    QTest::keyClick(NameBox(), Qt::Key_Tab);
    EXPECT_FALSE(NameBox()->hasFocus());

    ClickTreeItem(ModelPath("TV-2"));
    EXPECT_EQ(Caption(), "Acme / Television / TV-2");
    EXPECT_EQ(NameBox()->text(), QStringLiteral("Hall-Box"));
    ClickTreeItem(ModelPath("TV-1"));
    EXPECT_EQ(NameBox()->text(), QStringLiteral("Hall-Box"));

    // Typing on at the end of the name, then leaving it by a click.
    NameBox()->setFocus();
    QTest::keyClick(NameBox(), Qt::Key_End);
    QTest::keyClicks(NameBox(), "-2");
    ClickTreeItem(ModelPath("TV-2"));
    EXPECT_EQ(NameBox()->text(), "Hall-Box-2");

    EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
    ASSERT_TRUE(CloseApp());
    EXPECT_EQ(NameInSettings(), "Hall-Box-2");
}

// A character above 255, typed or pasted, is refused with one box that
// names it; the box keeps the name as it was before that change, typing
// goes on from there, and the name written at close holds no such character.
TEST_F(FormDhcpName, ACharacterAbove255IsRefusedWithABoxThatNamesIt)
{
    TypeOverName(QStringLiteral("Hall-\u0100"));
    ExpectRefusalNamed(QStringLiteral("'\u0100' (U+0100) at position 6"));
    ASSERT_EQ(m_ui.MessageTexts().size(), 1);
    EXPECT_TRUE(m_ui.MessageTexts().first().contains("settings file"))
        << m_ui.MessageTexts().first().toStdString();
    EXPECT_EQ(NameBox()->text(), "Hall-");
    EXPECT_EQ(NameBox()->cursorPosition(), 5);
    EXPECT_TRUE(NameBox()->hasFocus());
    QTest::keyClicks(NameBox(), "A");
    EXPECT_EQ(NameBox()->text(), "Hall-A");

    // Pasted into the middle of the name: the name stays, the caret where
    // the paste left it less what the paste brought.
    QApplication::clipboard()->setText(kCyrillic);
    QTest::keyClick(NameBox(), Qt::Key_Home);
    QTest::keyClick(NameBox(), Qt::Key_Right);
    QTest::keyClick(NameBox(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(m_ui.MessageTexts().size(), 2);
    EXPECT_TRUE(m_ui.MessageTexts().last().contains(QStringLiteral("'\u0412' (U+0412) at position 2")))
        << m_ui.MessageTexts().last().toStdString();
    EXPECT_EQ(NameBox()->text(), "Hall-A");
    EXPECT_EQ(NameBox()->cursorPosition(), 1);

    ClickTreeItem(ModelPath("TV-2"));
    EXPECT_EQ(NameBox()->text(), "Hall-A");
    EXPECT_EQ(m_ui.MessageTexts().size(), 2);
    ASSERT_TRUE(CloseApp());
    EXPECT_EQ(NameInSettings(), "Hall-A");
    EXPECT_FALSE(FileBytes(SettingsPath()).contains(QStringLiteral("\u0100").toUtf8()));
}

// An address pasted, or typed with its dots over the full fields of the one
// before, is the one the box shows and the close writes.
TEST_F(FormAddress, AnAddressTypedWithDotsIsTheOneWrittenAtClose)
{
    ASSERT_EQ(AddressBox()->AddressText(), "192.168.1.100");
    SelectFirstField();
    QApplication::clipboard()->setText("111.222.233.244");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(AddressBox()->AddressText(), "111.222.233.244");
    EXPECT_EQ(Form()->m_strAddress, "111.222.233.244");

    SelectFirstField();
    TypeIntoFocus("172.16.254.1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(AddressBox()->Field(3)->hasFocus());
    EXPECT_EQ(AddressBox()->AddressText(), "172.16.254.1");
    EXPECT_EQ(Form()->m_strAddress, "172.16.254.1");

    EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
    ASSERT_TRUE(CloseApp());
    EXPECT_EQ(Settings().GetString("Debug", "address"), "172.16.254.1");
}

// A name pasted with a line break, however the break is written, is refused
// with one box that says why: the settings file keeps each value on one
// line. The box goes back to the name kept, and the close writes that name
// without a box of its own.
TEST_F(FormDhcpName, ALineBreakPastedIsRefusedWithABoxThatSaysWhy)
{
    const struct {
        const char *name;
        QString text;
        QString named;
    } cases[] = {
        {"LF", QStringLiteral("HALL\nEAST"), QStringLiteral("line feed (U+000A) at position 5")},
        {"CR", QStringLiteral("HALL\rEAST"), QStringLiteral("carriage return (U+000D) at position 5")},
        {"CR LF", QStringLiteral("HALL\r\nEAST"), QStringLiteral("carriage return (U+000D) at position 5")},
        {"at the end", QStringLiteral("HALL-EAST\n"), QStringLiteral("line feed (U+000A) at position 10")},
    };
    TypeOverName("Hall-Box");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype boxes = m_ui.MessageTexts().size();
        QApplication::clipboard()->setText(c.text);
        NameBox()->setFocus();
        QTest::keyClick(NameBox(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(NameBox(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(m_ui.MessageTexts().size(), boxes + 1);
        const QString box = m_ui.MessageTexts().value(boxes);
        EXPECT_TRUE(box.contains("cannot be stored in the settings file")) << box.toStdString();
        EXPECT_TRUE(box.contains(c.named)) << box.toStdString();
        EXPECT_EQ(NameBox()->text(), QStringLiteral("Hall-Box"));
        QTest::keyClick(NameBox(), Qt::Key_Tab);
        EXPECT_EQ(NameBox()->text(), QStringLiteral("Hall-Box"));
    }
    const qsizetype boxes = m_ui.MessageTexts().size();
    ASSERT_TRUE(CloseApp());
    EXPECT_EQ(m_ui.MessageTexts().size(), boxes) << "no box at the close";
    EXPECT_EQ(NameInSettings(), "Hall-Box");
}
