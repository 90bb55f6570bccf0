#include "platform/CIPAddressCtrl.h"

#include <QLineEdit>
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
