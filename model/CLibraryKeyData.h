#pragma once

#include <QString>
#include <json/value.h>

// One IR function of a device library. A record with defined 0 is a
// placeholder: it only keeps a standard number or an input present in its
// library and is never written to a file.
class CLibraryKeyData
{
public:
    // The delay a new record has, and what a file gets in place of a delay
    // that is not finite.
    static constexpr double kDefaultDelay = 0.0;

    QString name;
    // "[" carrier "]" followed by the burst text; empty without a signal.
    QString data;
    QString description;
    QString checksum = QStringLiteral("0");
    int id = 0; // output * 1000 + function number
    int once = 0;
    int again = 0;
    int param = 0;
    int repeat = 0; // 0 the library's default, -1 no repeat, n > 0 repeat n times
    int min = 1;    // always-repeat count
    int show = 1;
    int unchanged = 0; // 1 = as read from the file, not edited since
    int listRow = -1;  // row of the function list showing it, -1 when none
    int position = 0;  // index when copied out or inserted
    int defined = 0;   // 0 = placeholder
    double delay = kDefaultDelay;

    bool IsPlaceholder() const { return defined == 0; }
    // Every field alike.
    bool operator==(const CLibraryKeyData &) const = default;

    // The fields an insert, copy-out or update carries over from another
    // record; id, position, once, again and listRow follow their own rules.
    void CopyContentFrom(const CLibraryKeyData &source);

    // The function's object in a library file (its name is the member name).
    Json::Value ToJson() const;
    // Takes the fields of a function object; values of the wrong type are skipped.
    void ReadJson(const Json::Value &object);
};
