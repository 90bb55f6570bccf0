#include "platform/DialogCaptions.h"
#include "tests/support/QtPrinters.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

// Rows of controls placed in pixels, as a template places them, with
// captions a few pixels wider than their controls.
class CaptionFitTest : public ::testing::Test
{
protected:
    void SetUp() override { m_controls.resize(600, 60); }

    QRadioButton *Radio(const char *text, int x, int widthLess)
    {
        auto *radio = new QRadioButton(text, &m_controls);
        radio->setGeometry(x, 10, DialogCaptions::NeededWidth(radio) - widthLess, 20);
        return radio;
    }
    QLineEdit *Edit(int x)
    {
        auto *edit = new QLineEdit(&m_controls);
        edit->setGeometry(x, 8, 60, 24);
        return edit;
    }
    // What FindClipped says once the controls are on the screen.
    QStringList Clipped()
    {
        m_controls.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_controls));
        QStringList captions;
        for (const DialogCaptions::ClippedCaption &clipped : DialogCaptions::FindClipped(&m_controls))
            captions << clipped.caption;
        return captions;
    }

    QWidget m_controls;
};

TEST_F(CaptionFitTest, ACaptionTakesTheFreeSpaceBesideIt)
{
    QRadioButton *radio = Radio("200 ms", 10, 6);
    QLineEdit *edit = Edit(radio->geometry().right() + 1 + 20);
    const QRect editAt = edit->geometry();
    EXPECT_EQ(Clipped(), QStringList{"200 ms"});

    DialogCaptions::Fit(&m_controls);
    EXPECT_EQ(radio->width(), DialogCaptions::NeededWidth(radio));
    EXPECT_EQ(edit->geometry(), editAt);
    EXPECT_EQ(Clipped(), QStringList());
}

// The neighbours move over by what is missing, each only as far as the one
// before it pushes it; a radio button gives up the width its caption does not
// need before it moves on.
TEST_F(CaptionFitTest, NeighboursMakeWayOnlyAsFarAsNeeded)
{
    QRadioButton *first = Radio("800 ms", 10, 6);
    QRadioButton *second = Radio("400 ms", first->geometry().right() + 1, 0);
    QLineEdit *edit = Edit(second->geometry().right() + 1 + 2);
    QRadioButton *third = Radio("100 ms", 250, 12);
    QRadioButton *roomy = Radio("50 ms", third->geometry().right() + 1, -15);
    QPushButton *button = new QPushButton("Cut", &m_controls);
    button->setGeometry(roomy->geometry().right() + 1, 8, 60, 24);
    const QRect secondAt = second->geometry();
    const QRect editAt = edit->geometry();
    const QRect roomyAt = roomy->geometry();
    const QRect buttonAt = button->geometry();
    EXPECT_EQ(Clipped(), (QStringList{"800 ms", "100 ms"}));

    DialogCaptions::Fit(&m_controls);
    EXPECT_EQ(first->width(), DialogCaptions::NeededWidth(first));
    EXPECT_EQ(second->geometry(), secondAt.translated(6, 0));
    EXPECT_EQ(edit->geometry(), editAt.translated(4, 0));
    // "50 ms" moves 12 pixels and narrows by as much: its right edge stays.
    EXPECT_EQ(roomy->geometry(), QRect(roomyAt.x() + 12, roomyAt.y(), roomyAt.width() - 12, roomyAt.height()));
    EXPECT_EQ(button->geometry(), buttonAt);
    EXPECT_EQ(Clipped(), QStringList());
}

TEST_F(CaptionFitTest, AWallStopsTheRowAndTheCaptionStaysAsItWas)
{
    auto *group = new QGroupBox("Function", &m_controls);
    group->setGeometry(0, 0, 300, 60);
    group->lower();
    QRadioButton *radio = Radio("200 ms", 10, 6);
    radio->move(10, 30); // below the group's title
    auto *button = new QPushButton("Cut Selected", &m_controls);
    button->setGeometry(radio->geometry().right() + 1, 28, 300 - 2 - radio->geometry().right(), 24);
    const QRect radioAt = radio->geometry();
    const QRect buttonAt = button->geometry();

    DialogCaptions::Fit(&m_controls);
    EXPECT_EQ(radio->geometry(), radioAt);
    EXPECT_EQ(button->geometry(), buttonAt);
    EXPECT_EQ(Clipped(), QStringList{"200 ms"});
}

TEST_F(CaptionFitTest, ALabelSizedToItsTextMovesTheEditThatCoversItsEnd)
{
    auto *label = new QLabel("Always Repeat :", &m_controls);
    label->move(10, 14);
    label->adjustSize();
    QLineEdit *edit = Edit(label->geometry().right() + 1 - 8);
    const QRect editAt = edit->geometry();
    EXPECT_EQ(Clipped(), QStringList{"Always Repeat :"});

    DialogCaptions::Fit(&m_controls);
    EXPECT_EQ(edit->geometry(), editAt.translated(8, 0));
    EXPECT_EQ(Clipped(), QStringList());
}
