#include "model/CLibraryKeyData.h"

#include "model/JsonFields.h"

#include <string_view>

namespace
{

void ReadField(CLibraryKeyData &record, std::string_view key, const Json::Value &value)
{
    if (key == "data")
        ReadJsonValue(value, record.data);
    else if (key == "id")
        ReadJsonValue(value, record.id);
    else if (key == "description")
        ReadJsonValue(value, record.description);
    else if (key == "checksum")
        ReadJsonValue(value, record.checksum);
    else if (key == "once")
        ReadJsonValue(value, record.once);
    else if (key == "again")
        ReadJsonValue(value, record.again);
    else if (key == "param")
        ReadJsonValue(value, record.param);
    else if (key == "repeat")
        ReadJsonValue(value, record.repeat);
    else if (key == "min")
        ReadJsonValue(value, record.min);
    else if (key == "show")
        ReadJsonValue(value, record.show);
    else if (key == "delay")
        ReadJsonValue(value, record.delay);
}

} // namespace

void CLibraryKeyData::CopyContentFrom(const CLibraryKeyData &source)
{
    name = source.name;
    data = source.data;
    description = source.description;
    checksum = source.checksum;
    param = source.param;
    repeat = source.repeat;
    min = source.min;
    show = source.show;
    unchanged = source.unchanged;
    defined = source.defined;
    delay = source.delay;
}

namespace
{

// The members of a function's object, in the order the object keeps them
// (by name). Every function of a saved catalog starts as a copy of this
// object, and its values go in through an iterator: no search by key.
const Json::Value &FunctionObjectLayout()
{
    static const Json::Value layout = [] {
        Json::Value object(Json::objectValue);
        for (const char *key : {"again", "checksum", "data", "delay", "description", "id", "min", "once",
                                "orig", "param", "repeat", "show"})
            object[key] = Json::Value();
        return object;
    }();
    return layout;
}

} // namespace

Json::Value CLibraryKeyData::ToJson() const
{
    Json::Value object(FunctionObjectLayout());
    auto member = object.begin();
    *member++ = again;
    *member++ = JsonString(checksum);
    *member++ = JsonString(data);
    *member++ = JsonReal(delay, kDefaultDelay);
    *member++ = JsonString(description);
    *member++ = id;
    *member++ = min;
    *member++ = once;
    // Every written function carries the marker; it is not read back.
    *member++ = 1;
    *member++ = param;
    *member++ = repeat;
    *member = show;
    return object;
}

void CLibraryKeyData::ReadJson(const Json::Value &object)
{
    if (!object.isObject())
        return;
    // One pass over the members instead of a lookup per field: this runs for
    // every function of every library a catalog holds.
    for (auto member = object.begin(), end = object.end(); member != end; ++member)
        ReadField(*this, JsonMemberKey(member), *member);
}
