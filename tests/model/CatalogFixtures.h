#pragma once

#include "model/CSLibraryManager.h"

#include <gtest/gtest.h>

#include <algorithm>

// Every link of the catalog's double index agrees: each library of an entry
// names that brand and type and is owned by the catalog, the two sides list
// the same libraries, and every owned library is listed on both sides.
inline ::testing::AssertionResult IndexAgrees(const CSLibraryManager &catalog)
{
    auto owns = [&catalog](const auto &list, const auto *object) {
        return std::any_of(list.begin(), list.end(),
                           [object](const auto &held) { return held.get() == object; });
    };
    size_t listed = 0;
    for (const auto &brand : catalog.brands) {
        if (brand->types.size() != brand->entries.size())
            return ::testing::AssertionFailure() << "brand lists differ: " << brand->name.toStdString();
        for (size_t i = 0; i < brand->types.size(); ++i) {
            const CSLibraryType *type = brand->types[i];
            if (!owns(catalog.types, type))
                return ::testing::AssertionFailure() << "type not owned under " << brand->name.toStdString();
            const int side = type->IndexOfBrand(brand.get());
            if (side < 0)
                return ::testing::AssertionFailure()
                       << "type does not list brand " << brand->name.toStdString();
            if (type->entries[side]->libraries != brand->entries[i]->libraries)
                return ::testing::AssertionFailure() << "entries differ under " << brand->name.toStdString();
            for (const CSLibrary *library : brand->entries[i]->libraries) {
                if (!owns(catalog.libraries, library) || library->brand != brand.get() ||
                    library->type != type)
                    return ::testing::AssertionFailure() << "bad library " << library->model.toStdString();
                ++listed;
            }
        }
    }
    for (const auto &type : catalog.types) {
        for (const CSLibraryBrand *brand : type->brands) {
            if (!owns(catalog.brands, brand) || brand->IndexOfType(type.get()) < 0)
                return ::testing::AssertionFailure()
                       << "type lists a stray brand: " << type->name.toStdString();
        }
    }
    if (listed != catalog.libraries.size())
        return ::testing::AssertionFailure() << listed << " listed, " << catalog.libraries.size() << " owned";
    return ::testing::AssertionSuccess();
}

inline QStringList BrandNames(const CSLibraryManager &catalog)
{
    QStringList names;
    for (const auto &brand : catalog.brands)
        names.append(brand->name);
    return names;
}

inline QStringList TypeNames(const CSLibraryManager &catalog)
{
    QStringList names;
    for (const auto &type : catalog.types)
        names.append(type->name);
    return names;
}

inline QStringList ModelNames(const CSLibraryManager &catalog)
{
    QStringList names;
    for (const auto &library : catalog.libraries)
        names.append(library->model);
    return names;
}
