#include "model/CLibraryKeyData.h"

#include "model/JsonFields.h"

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
    ReadJsonString(object, "data", data);
    ReadJsonString(object, "description", description);
    ReadJsonInt(object, "id", id);
    ReadJsonInt(object, "once", once);
    ReadJsonInt(object, "again", again);
    ReadJsonInt(object, "param", param);
    ReadJsonInt(object, "repeat", repeat);
    ReadJsonInt(object, "min", min);
    ReadJsonInt(object, "show", show);
    ReadJsonDouble(object, "delay", delay);
    ReadJsonString(object, "checksum", checksum);
}
