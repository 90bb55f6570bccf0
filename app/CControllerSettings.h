#pragma once

#include <QString>

class CProfileFile;

// The controller values kept in the [Debug] section of the settings file.
// The frame reads them at start and writes them back at close; the "Device
// Properties" form works on this record while it is open. A fresh record holds
// the form's own initial values.
struct CControllerSettings {
    int port = 23;   // controller TCP port
    int nrepeat = 1; // sends per test
    int ndevice = 2; // testing port number
    int nlearn = 0;  // row of the learning port list
    QString master;  // controller model text, kept as read
    QString mac = QStringLiteral("000000000000");
    QString address = DefaultAddress();
    QString dhcp_name; // controller network name
    int is_dhcp = 0;

    static QString DefaultAddress() { return QStringLiteral("192.168.1.100"); }

    // A text key replaces the field only when its text is not empty.
    void Read(const CProfileFile &file);
    void Write(CProfileFile &file) const;

    bool operator==(const CControllerSettings &) const = default;
};
