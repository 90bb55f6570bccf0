/*
 * Checks the controller's command text: how a model's testing row maps to a port, the port and
 * repeat fields, the exact bytes each command becomes, how burst text turns into single bytes
 * ending in a NUL, and how reply markers are stripped and turned into flags. Each table pairs
 * inputs with the text or flags expected.
 */
#include "link/ControllerProtocol.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace ControllerProtocol;

TEST(ControllerProtocolTest, TestingRowsNumberPortsPerModel)
{
    struct Case {
        int model;
        int index;
        int port;
    };
    // Model 4 as a worked case: rows 0 to 3 take ports 1 to 4, then ports 5 to 8 are skipped, so
    // row 4 is port 9 and row 8 is port 17.
    const Case cases[] = {
        {0, 0, 0}, {0, 1, 1},   {0, 9, 9},                             // IR-Main, IR-1, All IR
        {1, 0, 1}, {1, 5, 6},   {2, 2, 3},   {3, 0, 1},                // p = i + 1
        {4, 3, 4}, {4, 4, 9},   {4, 8, 17},  {4, 12, 25}, {4, 15, 28}, // gaps of 4
        {5, 7, 8}, {5, 13, 14}, {5, 14, 17}, {5, 20, 25}, {5, 25, 30}, // gaps of 2
        {6, 0, 1}, {6, 31, 32},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " row " << c.index);
        EXPECT_EQ(TestingPortNumber(c.model, c.index), c.port);
    }
}

TEST(ControllerProtocolTest, PortAndRepeatCodes)
{
    struct PortCase {
        int model;
        int port;
        const char *code;
    };
    // Model 0 port 9 is the all-IR port and gets MFFFF; every other case here is N followed by a
    // two-digit port.
    const PortCase ports[] = {
        {0, 0, "N00"}, {0, 9, "MFFFF"}, {0, 3, "N03"},  {4, 28, "N28"},
        {1, 6, "N06"}, {6, 9, "N09"},   {6, 32, "N32"},
    };
    for (const PortCase &c : ports) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " port " << c.port);
        EXPECT_EQ(PortCode(c.model, c.port), QString::fromLatin1(c.code));
    }

    struct RepeatCase {
        int libraryMin;
        int functionRepeat;
        const char *code;
    };
    // A nonzero repeat overrides the minimum, so {1, 10} gives R10; with repeat 0 the minimum is
    // used. A count of 1 or less, or a repeat of -1, gives no R field, and three digits are
    // written in full.
    const RepeatCase repeats[] = {
        {3, 0, "R03"}, {3, -1, ""},    {3, 12, "R12"}, {1, 0, ""},       {2, 0, "R02"},
        {9, 0, "R09"}, {1, 10, "R10"}, {0, 0, ""},     {1, 123, "R123"},
    };
    for (const RepeatCase &c : repeats) {
        SCOPED_TRACE(testing::Message() << "min " << c.libraryMin << " repeat " << c.functionRepeat);
        EXPECT_EQ(RepeatCode(TestRepeatCount(c.libraryMin, c.functionRepeat)), QString::fromLatin1(c.code));
    }
}

TEST(ControllerProtocolTest, CommandsAreTheControllersBytes)
{
    struct Case {
        QString command;
        QByteArray bytes;
    };
    const Case cases[] = {
        {LearnStartCommand(0), QByteArray("SEQNFFFFFFFFFFFF\rSPC IRL 00\r")},
        {LearnStartCommand(8), QByteArray("SEQNFFFFFFFFFFFF\rSPC IRL 08\r")},
        {LearnStopCommand(), QByteArray("SPC IRL OFF\r\nSEQFFFFFFFFFFFFF\r")},
        {TestSetupCommand(PortCode(0, 1), RepeatCode(1)), QByteArray("SEQNFFFFFFFFFFFF\r/#IRN01*")},
        {TestSetupCommand(PortCode(0, 9), RepeatCode(3)), QByteArray("SEQNFFFFFFFFFFFF\r/#IRMFFFFR03*")},
        {CloseCommand(), QByteArray("#/SEQFFFFFFFFFFFFF\r")},
        {ProbeAnswer(), QByteArray("/!\r")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes.constData());
        EXPECT_EQ(ToCommandBytes(c.command), c.bytes);
    }
    // The sizes show one controller byte per character: 16 + 1 + 10 + 1 = 28 for the learn start.
    EXPECT_EQ(LearnStartCommand(0).size(), 28);
    EXPECT_EQ(LearnStopCommand().size(), 30);
    EXPECT_EQ(TestSetupCommand(PortCode(0, 1), RepeatCode(1)).size(), 25);
    EXPECT_EQ(CloseCommand().size(), 19);
    // Both commands the controller acknowledges end with the sequence it looks for.
    EXPECT_TRUE(LearnStopCommand().endsWith(AcknowledgedSequence()));
    EXPECT_TRUE(CloseCommand().endsWith(AcknowledgedSequence()));
}

TEST(ControllerProtocolTest, BurstBytesAreOneBytePerCharacterWithOneNul)
{
    // 27 characters plus the closing NUL make 28 bytes.
    const QByteArray burst = CStringToMultiByte(QStringLiteral("[38000]9000-4500 560-65535 "));
    EXPECT_EQ(burst.size(), 28);
    EXPECT_EQ(burst.back(), '\0');
    // Latin-1 characters keep their byte; others become '?', nothing is cut.
    const QString mixed = QStringLiteral("a\u00e9\u20acb\u00ff");
    EXPECT_EQ(CStringToMultiByte(mixed), QByteArray("a\xe9?b\xff", 6));
    // An empty string still yields the terminating NUL.
    EXPECT_EQ(CStringToMultiByte(QString()), QByteArray(1, '\0'));
    EXPECT_EQ(FromReplyBytes(QByteArray("x\xe9y")), QStringLiteral("x\u00e9y"));
}

TEST(ControllerProtocolTest, RepliesLoseTheirMarkersInOrder)
{
    struct Case {
        const char *batch;
        const char *text;
        bool acknowledged;
        bool notAuthorized;
        bool probed;
    };
    // /#AC sets acknowledged, /#TO probed and /#NR notAuthorized; /#RD is only removed, leaving
    // the learned text that followed it.
    const Case cases[] = {
        {"/#AC/#AC", "", true, false, false},
        {"/#TO/#TO", "", false, false, true},
        {"/#RD[38000]9000-4500 /#RD560-65535 ", "[38000]9000-4500 560-65535 ", false, false, false},
        {"ab/#NRcd/#ACef", "abcdef", true, true, false},
        {"/#/#ACAC", "", true, false, false}, // what is left after a removal is looked at again
        {"/#A/#RDC", "", true, false, false}, // "/#RD" goes first, so "/#AC" forms
        {"/#AC/#RD", "", true, false, false},
        {"/#A", "/#A", false, false, false}, // a split marker stays text
        {"plain", "plain", false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.batch);
        // In "/#/#ACAC", taking out the inner /#AC leaves another /#AC, which is removed as well.
        const Reply reply = ParseReply(QString::fromLatin1(c.batch));
        EXPECT_EQ(reply.text, QString::fromLatin1(c.text));
        EXPECT_EQ(reply.acknowledged, c.acknowledged);
        EXPECT_EQ(reply.notAuthorized, c.notAuthorized);
        EXPECT_EQ(reply.probed, c.probed);
    }
}
