/*
 * Reads typed fields from jsoncpp values and builds values for writing. A field is left as it was
 * unless the value's type matches it exactly. The key-based readers are JsonMember followed by the
 * matching ReadJsonValue overload, so a missing key, or an object that is no object, yields the
 * null singleton and changes nothing.
 */
#include "model/JsonFields.h"

#include "model/TextConversion.h"

#include <cmath>

const Json::Value &JsonMember(const Json::Value &object, const char *key)
{
    // Keeps arrays and scalars away from the const operator[], which jsoncpp allows only on
    // objects and null.
    if (!object.isObject())
        return Json::Value::nullSingleton();
    return object[key];
}

bool IsJsonInt32(const Json::Value &value)
{
    const Json::ValueType type = value.type();
    // The type is checked too, because isInt alone accepts a real like 3.0; a uintValue of
    // 3000000000 fails isInt and is refused.
    return (type == Json::intValue || type == Json::uintValue) && value.isInt();
}

void ReadJsonValue(const Json::Value &value, QString &field)
{
    if (value.type() == Json::stringValue)
        field = JsonStringText(value);
}

void ReadJsonValue(const Json::Value &value, int &field)
{
    if (IsJsonInt32(value))
        field = value.asInt();
}

void ReadJsonValue(const Json::Value &value, double &field)
{
    if (value.type() == Json::realValue)
        field = value.asDouble();
}

void ReadJsonValue(const Json::Value &value, bool &field)
{
    if (value.type() == Json::booleanValue)
        field = value.asBool();
}

std::string_view JsonMemberKey(const Json::Value::const_iterator &member)
{
    const char *end = nullptr;
    const char *begin = member.memberName(&end);
    // The length comes from the end pointer, so a key with a zero byte is kept whole.
    return std::string_view(begin, end - begin);
}

QString JsonStringText(const Json::Value &value)
{
    const char *begin = nullptr;
    const char *end = nullptr;
    // getString fails for anything but a string, which gives the empty text.
    if (!value.getString(&begin, &end))
        return QString();
    return QString::fromLatin1(begin, end - begin);
}

void ReadJsonString(const Json::Value &object, const char *key, QString &field)
{
    ReadJsonValue(JsonMember(object, key), field);
}

void ReadJsonInt(const Json::Value &object, const char *key, int &field)
{
    ReadJsonValue(JsonMember(object, key), field);
}

void ReadJsonDouble(const Json::Value &object, const char *key, double &field)
{
    ReadJsonValue(JsonMember(object, key), field);
}

void ReadJsonBool(const Json::Value &object, const char *key, bool &field)
{
    ReadJsonValue(JsonMember(object, key), field);
}

Json::Value JsonString(const QString &text)
{
    // The value keeps a copy of its own, so the bytes go through a buffer
    // that lives on: one allocation per string of a saved catalog, not two.
    thread_local std::string bytes;
    WideToStdString(text, bytes);
    // The pointer-pair constructor copies the bytes, zero bytes included, into the value; the
    // buffer itself is reused by the next call on this thread.
    return Json::Value(bytes.data(), bytes.data() + bytes.size());
}

Json::Value JsonReal(double value, double fallback)
{
    // NaN or infinity writes fallback instead.
    return Json::Value(std::isfinite(value) ? value : fallback);
}
