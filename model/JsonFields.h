#pragma once

#include <QString>
#include <json/value.h>

#include <string_view>

// Reading fields from JSON read from a file. A value is taken only when its
// JSON type is exactly the field's: an integer where a real is expected, a
// real where an integer is expected, or an integer outside 32 bits leaves the
// field as it was. None of these throws, whatever the shape of the document.

// The member key of object, or a null value when object is not an object or lacks it.
const Json::Value &JsonMember(const Json::Value &object, const char *key);

bool IsJsonInt32(const Json::Value &value);

// The same rules for a value already at hand, for readers that walk an
// object's members once instead of looking each key up.
void ReadJsonValue(const Json::Value &value, QString &field);
void ReadJsonValue(const Json::Value &value, int &field);
void ReadJsonValue(const Json::Value &value, double &field);
void ReadJsonValue(const Json::Value &value, bool &field);

// The key of an object member as the bytes it is written with, without a copy.
std::string_view JsonMemberKey(const Json::Value::const_iterator &member);

// The text of a JSON string's bytes, taken without an intermediate copy; an
// empty text for a value that is no string.
QString JsonStringText(const Json::Value &value);

void ReadJsonString(const Json::Value &object, const char *key, QString &field);
void ReadJsonInt(const Json::Value &object, const char *key, int &field);
void ReadJsonDouble(const Json::Value &object, const char *key, double &field);
void ReadJsonBool(const Json::Value &object, const char *key, bool &field);

// A text as a JSON string of 8-bit characters.
Json::Value JsonString(const QString &text);
// A real as a JSON real. A value that is not finite has no JSON text that
// reads back (infinity would make the whole file unreadable), so the field's
// default takes its place.
Json::Value JsonReal(double value, double fallback);
