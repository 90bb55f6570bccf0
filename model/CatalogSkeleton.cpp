#include "model/CatalogSkeleton.h"

#include "model/CSLibraryManager.h"
#include "model/JsonFields.h"

#include <unordered_map>

namespace CatalogSkeleton
{

// The catalog document ToJson writes with write-when-empty set, but with
// only the model name in each device library's object: reading it makes the
// same brands, device types and entries, and a library per model where the
// whole document makes one.
bool Read(const CSLibraryManager &source, CSLibraryManager &target, std::vector<CSLibrary *> &libraries)
{
    libraries.clear();
    Json::Value document = source.CatalogMembers(QString());
    Json::Value brandObjects(Json::arrayValue);
    for (const auto &brand : source.brands) {
        Json::Value typeObjects(Json::arrayValue);
        for (std::size_t i = 0; i < brand->types.size() && i < brand->entries.size(); ++i) {
            const CSLibraryEntry &entry = *brand->entries[i];
            if (entry.libraries.empty())
                continue;
            Json::Value models(Json::arrayValue);
            for (CSLibrary *library : entry.libraries) {
                Json::Value model(Json::objectValue);
                model["model"] = JsonString(library->model);
                models.append(std::move(model));
                libraries.push_back(library);
            }
            Json::Value typeObject = CSLibraryManager::TypeMembers(*brand->types[i]);
            typeObject["models"] = std::move(models);
            typeObjects.append(std::move(typeObject));
        }
        if (typeObjects.empty())
            continue;
        Json::Value brandObject = CSLibraryManager::BrandMembers(*brand);
        brandObject["deviceTypes"] = std::move(typeObjects);
        brandObjects.append(std::move(brandObject));
    }
    document["libraries"] = std::move(brandObjects);
    if (!target.FromJson(std::move(document), QString(), false, false))
        return false;
    // A model read into a library read before makes no library of its own.
    return target.libraries.size() == libraries.size();
}

std::vector<Place> Relink(CSLibraryManager &target, const std::vector<CSLibrary *> &libraries)
{
    std::unordered_map<const CSLibrary *, std::size_t> stubIndex;
    std::vector<Place> places(target.libraries.size());
    for (std::size_t k = 0; k < target.libraries.size(); ++k) {
        const CSLibrary &stub = *target.libraries[k];
        stubIndex.emplace(&stub, k);
        places[k] = {stub.brand, stub.type};
    }
    const auto relink = [&](CSLibraryEntry &entry) {
        for (CSLibrary *&listed : entry.libraries) {
            const auto found = stubIndex.find(listed);
            if (found != stubIndex.end() && found->second < libraries.size())
                listed = libraries[found->second];
        }
    };
    for (const auto &brand : target.brands) {
        for (const auto &entry : brand->entries)
            relink(*entry);
    }
    for (const auto &type : target.types) {
        for (const auto &entry : type->entries)
            relink(*entry);
    }
    return places;
}

} // namespace CatalogSkeleton
