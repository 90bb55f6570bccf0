#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

class CProfileFile;

// The controller values kept in the [Debug] section of the settings file.
// The frame reads them at start and writes them back at close; the "Device
// Properties" form works on this record while it is open. A fresh record holds
// the form's own initial values.
struct CControllerSettings {
    static constexpr int DefaultPort = 23;
    static constexpr int LastPort = 65535;

    int port = DefaultPort; // controller TCP port, 1 to LastPort
    int nrepeat = 1; // sends per test
    int ndevice = 2; // testing port number
    int nlearn = 0;  // row of the learning port list
    QString master;  // controller model text, kept as read
    QString mac = QStringLiteral("000000000000");
    QString address = DefaultAddress();
    QString dhcp_name; // controller network name
    int is_dhcp = 0;

    static QString DefaultAddress() { return QStringLiteral("192.168.1.100"); }
    static QString DefaultDhcpName() { return QStringLiteral("TR4400-000000000000"); }
    // A test sends the burst this many times in a row at most; a hand-edited
    // file must not be able to make the editor send (and wait) for minutes.
    static constexpr int MaxSendsPerTest = 10;
    static int ClampSendsPerTest(int sends) { return std::clamp(sends, 1, MaxSendsPerTest); }
    // A number that is no TCP port is taken as the default port: the link
    // would otherwise reach some other port than the one shown.
    static int CheckPort(int port) { return port >= 1 && port <= LastPort ? port : DefaultPort; }
    // The four numbers of "a.b.c.d", each 0 to 255 written with one to three
    // digits; nothing for any other text.
    static std::optional<std::array<int, 4>> ParseAddress(const QString &text);

    // A text key replaces the field only when its text is not empty. An
    // address that is no "a.b.c.d" is read as the default address: the
    // controller can only be reached at an address that is one. A DHCP name
    // holding a character above 255 is read as the default name: the form
    // refuses such a name, and so would refuse every edit of it.
    void Read(const CProfileFile &file);
    // False when the file refuses a value or cannot be written: a refused
    // key keeps what the file held, the others are written all the same,
    // and each failure's reason, naming its key, is added to errors for the
    // box of the window's close.
    bool Write(CProfileFile &file, QStringList *errors = nullptr) const;

    bool operator==(const CControllerSettings &) const = default;
};
