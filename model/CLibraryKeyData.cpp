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

Json::Value CLibraryKeyData::ToJson() const
{
    Json::Value object(Json::objectValue);
    object["data"] = JsonString(data);
    object["description"] = JsonString(description);
    object["id"] = id;
    object["once"] = once;
    object["again"] = again;
    object["param"] = param;
    object["repeat"] = repeat;
    object["min"] = min;
    object["show"] = show;
    object["delay"] = delay;
    object["checksum"] = JsonString(checksum);
    // Every written function carries the marker; it is not read back.
    object["orig"] = 1;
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
