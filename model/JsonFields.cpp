#include "model/JsonFields.h"

#include "model/TextConversion.h"

const Json::Value &JsonMember(const Json::Value &object, const char *key)
{
    if (!object.isObject())
        return Json::Value::nullSingleton();
    return object[key];
}

bool IsJsonInt32(const Json::Value &value)
{
    const Json::ValueType type = value.type();
    return (type == Json::intValue || type == Json::uintValue) && value.isInt();
}

void ReadJsonString(const Json::Value &object, const char *key, QString &field)
{
    const Json::Value &value = JsonMember(object, key);
    if (value.type() == Json::stringValue)
        field = StdStringToWide(value.asString());
}

void ReadJsonInt(const Json::Value &object, const char *key, int &field)
{
    const Json::Value &value = JsonMember(object, key);
    if (IsJsonInt32(value))
        field = value.asInt();
}

void ReadJsonDouble(const Json::Value &object, const char *key, double &field)
{
    const Json::Value &value = JsonMember(object, key);
    if (value.type() == Json::realValue)
        field = value.asDouble();
}

void ReadJsonBool(const Json::Value &object, const char *key, bool &field)
{
    const Json::Value &value = JsonMember(object, key);
    if (value.type() == Json::booleanValue)
        field = value.asBool();
}

Json::Value JsonString(const QString &text)
{
    return Json::Value(WideToStdString(text));
}
