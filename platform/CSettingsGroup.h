#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QSettings;

// One group of a Qt settings file (ini format), written as a settings object
// writes it, into a file that holds other groups too: the program's own
// profile is where the settings of every part of it, and of the user, may
// be kept.
//
// A settings object that rewrites such a file writes every key back as it
// read it: a note, a byte-order mark or a line that is not a key is dropped,
// and a value that is not UTF-8 comes back as replacement characters. Here
// only the group's own sections are replaced; every other byte stays.
class CSettingsGroup
{
public:
    // Writes the group's keys into the settings object, which is opened on
    // the group.
    using Fill = std::function<void(QSettings &)>;

    // The bytes of the file that held old once the group is written by fill
    // in place of the sections it had, and the rest is kept byte for byte.
    // A file a settings object reads nothing from (bytes of no profile) is
    // replaced by the group alone. A file in which the group cannot be told
    // apart from the rest line by line as a settings object reads it is
    // rewritten as a settings object rewrites it, keeping every key and its
    // value. Nothing when the group could not be written, and error (when
    // given) then says why.
    static std::optional<QByteArray> Rewrite(const QByteArray &old, const QString &group, const Fill &fill,
                                             QString *error = nullptr);
};
