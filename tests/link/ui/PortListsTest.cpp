/*
 * Drives the controller link form through FormFixture by choosing entries in its combos, typing
 * into its edits and clicking its buttons. Each test then checks the form's members, the settings
 * record it builds, and what the fixture's m_host received. The model index decides which learning
 * and testing port lists fill the combos. ControllerModels maps a testing row to a port number and
 * back. RefreshPortLists brings the stored ports, TCP port and address into line with the chosen
 * model. Several tests expect a change to reach m_host at once, leaving m_bSettingsChanged false.
 */
#include "FormFixture.h"

#include "link/ui/ControllerModels.h"

#include <QApplication>

namespace
{

// Collects every item text of a combo in order, so whole lists can be compared or sliced.
QStringList Rows(const QComboBox *combo)
{
    QStringList rows;
    for (int i = 0; i < combo->count(); ++i)
        rows << combo->itemText(i);
    return rows;
}

} // namespace

TEST_F(FormFixture, EachModelHasItsPortLists)
{
    // Per model: the expected sizes of the learning and testing lists, and a sample of rows that
    // must be in the testing list.
    struct Case {
        int model;
        int learning;
        int testing;
        QStringList someRows; // the first, the last and a block start of the testing list
    };
    // Models 4 to 6 have no learning ports. After their IR rows, their testing lists add Input,
    // HDMI Output and CAT5 Output blocks.
    const std::vector<Case> cases = {
        {0, 9, 10, {"IR-Main", "IR-1", "All IR"}},
        {1, 7, 6, {"IR-1", "IR-6"}},
        {2, 2, 3, {"IR-1", "IR-3"}},
        {3, 2, 3, {"IR-1", "IR-3"}},
        {4, 0, 16, {"IR-1", "Input-1", "HDMI Output-1", "CAT5 Output-4"}},
        {5, 0, 26, {"IR-1", "IR-8", "Input-6", "HDMI Output-6", "CAT5 Output-6"}},
        {6, 0, 32, {"IR-1", "Input-8", "HDMI Output-8", "CAT5 Output-8"}},
    };
    // The model combo must list exactly these seven entries in this order, because its index is
    // the model number used throughout.
    const QStringList models{"QH-TR7700",    "QH-TR4400",    "QH-LN300",    "QH-NB517",
                             "QH-VS4x4BASE", "QH-VS6x6BASE", "QH-VS8x8BASE"};
    EXPECT_EQ(Rows(Combo(IDC_MODEL)), models);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        Choose(IDC_MODEL, c.model);
        EXPECT_EQ(Combo(IDC_MODEL)->currentIndex(), c.model);
        EXPECT_EQ(Combo(IDC_LEARNING_PORT)->count(), c.learning);
        EXPECT_EQ(Combo(IDC_TESTING_PORT)->count(), c.testing);
        const QStringList rows = Rows(Combo(IDC_TESTING_PORT));
        for (const QString &row : c.someRows)
            EXPECT_TRUE(rows.contains(row)) << row.toStdString();
        // After a model change, the testing combo's current row must map to the port the form
        // stored, so the combo and m_nTestPort agree.
        EXPECT_EQ(ControllerModels::TestingPortOfRow(c.model, Combo(IDC_TESTING_PORT)->currentIndex()),
                  Form()->m_nTestPort);
        // The learn button is enabled only for models 0 to 3.
        EXPECT_EQ(Button(IDC_LEARN_FUNCTION)->isEnabled(), c.model <= 3);
    }
    // The loop ended on model 6. Rows 7 to 9 show that its eighth IR row is followed directly by
    // the Input block.
    EXPECT_EQ(Rows(Combo(IDC_TESTING_PORT)).mid(7, 3), (QStringList{"IR-8", "Input-1", "Input-2"}));
    // Model 0's learning list begins with the sensor entry and ends at IR-8.
    Choose(IDC_MODEL, 0);
    EXPECT_EQ(Rows(Combo(IDC_LEARNING_PORT)).first(), "IR-Sensor");
    EXPECT_EQ(Rows(Combo(IDC_LEARNING_PORT)).last(), "IR-8");
}

TEST_F(FormFixture, TestingRowsGiveTheirPortNumbers)
{
    struct Case {
        int model;
        int row;
        int port;
    };
    // Row-to-port pairs chosen at block edges, where the numbers jump. For model 4, row 3 is port
    // 4 but row 4 is port 9 and row 8 is port 17. Model 0 numbers from port 0 at row 0, while
    // model 1 starts at port 1.
    const std::vector<Case> cases = {
        {0, 0, 0},   {0, 9, 9},   {1, 0, 1},   {3, 2, 3},   {4, 3, 4},   {4, 4, 9},   {4, 8, 17},
        {4, 12, 25}, {4, 15, 28}, {5, 13, 14}, {5, 14, 17}, {5, 20, 25}, {5, 25, 30}, {6, 31, 32},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " row " << c.row);
        Choose(IDC_MODEL, c.model);
        Choose(IDC_TESTING_PORT, c.row);
        EXPECT_EQ(Form()->m_nTestPort, c.port);
        // RowOfTestingPort must invert the row-to-port mapping for every listed pair.
        EXPECT_EQ(ControllerModels::RowOfTestingPort(c.model, c.port), c.row);
    }
}

// Every number outside the model's set of ports becomes 1, so a row is
// always selected and a test never sends to a port the model lacks.
TEST_F(FormFixture, PortNumbersOutsideTheModelBecomeOne)
{
    struct Case {
        int model;
        int testPort;
        int learnPort;
        int validTest;
        int validLearn;
    };
    // Each row gives the stored test and learn ports and what must remain after a refresh. Model 4
    // keeps test port 12 but sends 13 to 1, because its rows jump from 12 to 17. Model 0 keeps
    // learn port 0 but moves test port 0 to 1. Model 0's test port 9, the "All IR" row, also
    // becomes 1 after a refresh.
    const std::vector<Case> cases = {
        {0, 0, 0, 1, 0},   {0, 9, 8, 1, 8},   {0, 8, 9, 8, 1},   {0, -3, -1, 1, 1}, {1, 6, 6, 6, 6},
        {1, 7, 7, 1, 1},   {2, 3, 1, 3, 1},   {3, 4, 2, 1, 1},   {4, 0, 0, 1, 1},   {4, 6, 0, 1, 1},
        {4, 12, 0, 12, 1}, {4, 13, 0, 1, 1},  {4, 29, 0, 1, 1},  {5, 14, 0, 14, 1}, {5, 15, 0, 1, 1},
        {5, 23, 0, 1, 1},  {5, 30, 0, 30, 1}, {6, 32, 0, 32, 1}, {6, 33, 0, 1, 1},  {6, -5, 0, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "model " << c.model << " ports " << c.testPort << "/" << c.learnPort);
        // Writing the members directly and then refreshing stands in for settings loaded from
        // outside, without going through the combos.
        Form()->m_nModel = c.model;
        Form()->m_nTestPort = c.testPort;
        Form()->m_nLearnPort = c.learnPort;
        Form()->RefreshPortLists();
        EXPECT_EQ(Form()->m_nTestPort, c.validTest);
        EXPECT_EQ(Form()->m_nLearnPort, c.validLearn);
        EXPECT_EQ(Combo(IDC_TESTING_PORT)->currentIndex(),
                  ControllerModels::RowOfTestingPort(c.model, c.validTest));
        // A row is always selected, since an index of -1 would mean no current row.
        EXPECT_GE(Combo(IDC_TESTING_PORT)->currentIndex(), 0);
    }
}

TEST_F(FormFixture, AModelChangeKeepsOnlyPortsTheNewModelHas)
{
    Choose(IDC_MODEL, 1);
    Choose(IDC_TESTING_PORT, 5); // "IR-6"
    EXPECT_EQ(Form()->m_nTestPort, 6);
    // Model 4's testing ports go 1 to 4 and then 9, so the stored port 6 is not among them and
    // falls back to 1.
    Choose(IDC_MODEL, 4);
    EXPECT_EQ(Form()->m_nTestPort, 1);
    EXPECT_EQ(Combo(IDC_LEARNING_PORT)->count(), 0);
    EXPECT_EQ(Combo(IDC_TESTING_PORT)->count(), 16);
    // The refresh that follows a model change takes the settings over for the link.
    EXPECT_FALSE(Form()->m_bSettingsChanged);

    Choose(IDC_MODEL, 0);
    Choose(IDC_TESTING_PORT, 9); // "All IR"
    EXPECT_EQ(Form()->m_nTestPort, 9);
    // Choosing model 0 again resets the "All IR" choice to port 1 and the IR-1 row.
    Choose(IDC_MODEL, 0);
    EXPECT_EQ(Form()->m_nTestPort, 1);
    EXPECT_EQ(Combo(IDC_TESTING_PORT)->currentText(), "IR-1");

    // On model 0, learning row 3 stores port 3, because the sensor row comes before IR-1.
    Choose(IDC_LEARNING_PORT, 3);
    EXPECT_EQ(Form()->m_nLearnPort, 3);
}

TEST_F(FormFixture, SendsPerTestStayWithinOneToTen)
{
    // Sends per test are clamped to 1..10, and an over-long number also ends as 10.
    for (const auto &[typed, shown] : std::vector<std::pair<const char *, const char *>>{
             {"0", "1"}, {"25", "10"}, {"7", "7"}, {"99999999999", "10"}}) {
        SCOPED_TRACE(typed);
        Type(IDC_SENDS_PER_TEST, typed);
        EXPECT_EQ(Edit(IDC_SENDS_PER_TEST)->text(), shown);
        EXPECT_EQ(Form()->m_nSendsPerTest, QString(shown).toInt());
    }
}

// The port box takes 1 to 65535 only: a keystroke that would make any other
// number is refused, and the port stored, written back and given to the link
// is the one the box shows.
TEST_F(FormFixture, ThePortBoxTakesOnlyAPortAndTheLinkGetsTheOneShown)
{
    // A keystroke that would go past 65535 is dropped, so "70000" stops at "7000" and "65536" at
    // "6553". A leading zero is refused as well, so "08080" shows "8080".
    const struct {
        const char *typed;
        const char *shown;
    } cases[] = {
        {"70000", "7000"},
        {"99999999999", "9999"},
        {"65535", "65535"},
        {"65536", "6553"},
        {"08080", "8080"},
        {"1", "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        Type(IDC_TCP_PORT, c.typed);
        EXPECT_EQ(Edit(IDC_TCP_PORT)->text(), c.shown);
        EXPECT_EQ(Form()->m_nTcpPort, QString(c.shown).toInt());
        EXPECT_EQ(Form()->ControllerSettings().port, QString(c.shown).toInt());
        // m_host.port is text, so the host receives the port as the shown string.
        EXPECT_EQ(m_host.port, c.shown);
    }
    // Emptied and left, the box shows the port in use again.
    Type(IDC_TCP_PORT, "4998");
    // Backspace leaves "499". Select-all plus Delete then empties the box, which is not a port, so
    // 499 stays in use.
    QTest::keyClick(Edit(IDC_TCP_PORT), Qt::Key_Backspace);
    QTest::keyClick(Edit(IDC_TCP_PORT), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Edit(IDC_TCP_PORT), Qt::Key_Delete);
    // Moving focus away is what makes the emptied box show 499 again.
    Edit(IDC_SENDS_PER_TEST)->setFocus();
    EXPECT_EQ(Edit(IDC_TCP_PORT)->text(), "499");
    EXPECT_EQ(m_host.port, "499");

    // A port from the settings file that is none is the default port.
    CControllerSettings settings = Form()->ControllerSettings();
    // 70000 is above 65535, so after loading and refreshing, the form shows and passes on port 23.
    settings.port = 70000;
    Form()->SetControllerSettings(settings);
    Form()->RefreshPortLists();
    EXPECT_EQ(Edit(IDC_TCP_PORT)->text(), "23");
    EXPECT_EQ(m_host.port, "23");
}

TEST_F(FormFixture, AddressAndPortEditsAreTakenAsSettings)
{
    Type(IDC_TCP_PORT, "4998");
    EXPECT_EQ(Form()->m_nTcpPort, 4998);
    // Each change is taken over for the link at once.
    EXPECT_FALSE(Form()->m_bSettingsChanged);
    EXPECT_EQ(m_host.port, "4998");

    auto *ip = Form()->Control(IDC_IP_ADDRESS);
    // The address control holds one line edit per octet, and its first field is found by object
    // name.
    QLineEdit *first = ip->findChild<QLineEdit *>("field0");
    ASSERT_NE(first, nullptr);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
    // A dot or a third digit moves on to the next field; above 255 is 255.
    for (char c : QByteArray("10.0.300.7"))
        QTest::keyClick(QApplication::focusWidget(), c);
    EXPECT_EQ(Form()->m_strAddress, "10.0.255.7");
    EXPECT_EQ(Form()->ControllerSettings().address, "10.0.255.7");
    // The host receives each octet in hexadecimal, for example 10 as 0xa and 255 as 0xff.
    EXPECT_EQ(m_host.host, "0xa.0x0.0xff.0x7");
}

TEST_F(FormFixture, RemoteProjectsUseTheRs232Layout)
{
    // Choosing RS232 switches the form to the remote layout: the model, address and TCP port
    // controls are hidden and both port combos are disabled.
    Click(IDC_RS232);
    EXPECT_EQ(Form()->m_nConnectionType, 1);
    for (int id : {IDC_MODEL, IDC_IP_ADDRESS, IDC_MODEL_LABEL, IDC_IP_LABEL, IDC_TCP_PORT})
        EXPECT_FALSE(Form()->Control(id)->isVisible()) << id;
    EXPECT_TRUE(Form()->Control(IDC_PORT_LABEL)->isVisible());
    EXPECT_TRUE(Form()->Control(IDC_SEARCH)->isVisible());
    EXPECT_FALSE(Combo(IDC_TESTING_PORT)->isEnabled());
    EXPECT_FALSE(Combo(IDC_LEARNING_PORT)->isEnabled());
    EXPECT_TRUE(Button(IDC_PROG_REMOTE)->isEnabled());
    EXPECT_TRUE(Button(IDC_TCP_IP)->isEnabled());

    Click(IDC_TCP_IP);
    EXPECT_EQ(Form()->m_nConnectionType, 0);
    EXPECT_TRUE(Form()->Control(IDC_MODEL)->isVisible());
    EXPECT_FALSE(Button(IDC_PROG_REMOTE)->isEnabled());

    // In a remote project the TCP/IP choice is disabled. Even forcing its button checked and
    // calling OnConnectionType keeps connection type 1 with RS232 checked.
    m_host.remoteProject = true;
    Form()->SelectRemoteLink();
    EXPECT_TRUE(Button(IDC_RS232)->isChecked());
    EXPECT_FALSE(Button(IDC_TCP_IP)->isEnabled());
    Button(IDC_TCP_IP)->setChecked(true);
    Form()->OnConnectionType();
    EXPECT_EQ(Form()->m_nConnectionType, 1);
    EXPECT_TRUE(Button(IDC_RS232)->isChecked());
}

TEST_F(FormFixture, DhcpCannotBeSwitchedOn)
{
    // The button is enabled by hand so the click reaches it. The form must then undo the check,
    // disable the button and leave m_bDhcp at 0.
    Button(IDC_DHCP)->setEnabled(true);
    Click(IDC_DHCP);
    EXPECT_FALSE(Button(IDC_DHCP)->isChecked());
    EXPECT_FALSE(Button(IDC_DHCP)->isEnabled());
    EXPECT_EQ(Form()->m_bDhcp, 0);
}

TEST_F(FormFixture, SettingsRecordRoundTripsThroughTheForm)
{
    // nrepeat far above 10 is shown as 10, and ndevice 3 and nlearn 1 select IR-3 and IR-1 on
    // model 0. is_dhcp 1 comes back as 0.
    CControllerSettings settings;
    settings.port = 4998;
    settings.nrepeat = 1000000;
    settings.ndevice = 3;
    settings.nlearn = 1;
    settings.master = "QH-TR7700, rev 2";
    settings.mac = "0a1b";
    settings.address = "10.0.0.7";
    settings.dhcp_name = "box";
    settings.is_dhcp = 1;
    Form()->SetControllerSettings(settings);
    Form()->RefreshPortLists();

    EXPECT_EQ(Edit(IDC_TCP_PORT)->text(), "4998");
    EXPECT_EQ(Edit(IDC_SENDS_PER_TEST)->text(), "10");
    EXPECT_EQ(Combo(IDC_TESTING_PORT)->currentText(), "IR-3");
    EXPECT_EQ(Combo(IDC_LEARNING_PORT)->currentText(), "IR-1");
    EXPECT_EQ(Edit(IDC_DHCP_NAME)->text(), "box");
    EXPECT_FALSE(Button(IDC_PROTOCOL)->isEnabled());

    CControllerSettings expected = settings;
    expected.nrepeat = 10;
    expected.is_dhcp = 0; // DHCP is switched off
    // Every other field, including master, mac and dhcp_name, must come back unchanged.
    EXPECT_EQ(Form()->ControllerSettings(), expected);
}

TEST_F(FormFixture, AMalformedAddressIsTheDefaultAddress)
{
    // Each string here breaks the four-octet form somehow: too few or too many parts, an octet
    // above 255, letters, an empty part, a sign, a space, or four digits. Each one, the empty
    // string included, is replaced by the default address.
    for (const char *address : {"10.0.0", "10.0.0.1.2", "256.1.1.1", "a.b.c.d", "10..0.1", "1.2.3.-4",
                                " 1.2.3.4", "1.2.3.0004", ""}) {
        SCOPED_TRACE(address);
        CControllerSettings settings;
        settings.address = address;
        Form()->SetControllerSettings(settings);
        Form()->RefreshPortLists();
        EXPECT_EQ(Form()->m_strAddress, CControllerSettings::DefaultAddress());
        EXPECT_EQ(Form()->ControllerSettings().address, CControllerSettings::DefaultAddress());
    }
    CControllerSettings settings;
    // Octets of 0 and 255 are in range and are kept as given.
    settings.address = "0.10.200.255";
    Form()->SetControllerSettings(settings);
    Form()->RefreshPortLists();
    EXPECT_EQ(Form()->m_strAddress, "0.10.200.255");
}
