#pragma once

#include "model/BuiltinTables.h"
#include "model/CSLibraryManager.h"
#include "model/JsonFields.h"
#include "tests/support/CatalogJson.h"

#include <gtest/gtest.h>
#include <json/writer.h>

#include <algorithm>
#include <string>
#include <vector>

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

// The models' objects of a catalog document, in document order.
inline std::vector<Json::Value *> ModelObjects(Json::Value &document)
{
    std::vector<Json::Value *> models;
    for (Json::Value &brand : document["libraries"]) {
        for (Json::Value &type : brand["deviceTypes"]) {
            for (Json::Value &model : type["models"])
                models.push_back(&model);
        }
    }
    return models;
}

// The plain reference of what the step of a pane edit must make of the
// catalog: the document of the working copy as reading it makes it (brand
// and device-type names through the alias tables, device-type ids from the
// tables, brands and device types without libraries left out), and in it each
// device library as the copy holds it, in every field. (Reading would also
// renumber or drop functions the copy holds; the step keeps them.) Empty when
// reading makes two libraries one: the places no longer match.
inline std::string PaneEditReference(CSLibraryManager &copy)
{
    Json::Value copyDocument(Json::objectValue);
    copy.ToJson(copyDocument, QString(), -1, true, false);
    Json::Value document = copyDocument;
    document["libraryType"] = JsonString(QString(g_strLinkTypes[copy.linkType]));
    CSLibraryManager read;
    if (!read.FromJson(document, QString(), false, false))
        return std::string();
    Json::Value reference(Json::objectValue);
    read.ToJson(reference, QString(), -1, true, false);
    const std::vector<Json::Value *> copied = ModelObjects(copyDocument);
    const std::vector<Json::Value *> places = ModelObjects(reference);
    if (copied.size() != places.size())
        return std::string();
    for (std::size_t k = 0; k < places.size(); ++k) {
        if ((*places[k])["model"] != (*copied[k])["model"])
            return std::string();
        *places[k] = *copied[k];
    }
    Json::StreamWriterBuilder builder;
    builder["emitUTF8"] = true;
    builder["indentation"] = " ";
    return Json::writeString(builder, reference);
}

// The lines where two texts differ, for a readable failure.
inline std::string LineDifferences(const std::string &actual, const std::string &expected)
{
    const QStringList now = QString::fromStdString(actual).split(QLatin1Char('\n'));
    const QStringList wanted = QString::fromStdString(expected).split(QLatin1Char('\n'));
    std::string text;
    for (const QString &line : now) {
        if (!wanted.contains(line))
            text += "+ " + line.toStdString() + "\n";
    }
    for (const QString &line : wanted) {
        if (!now.contains(line))
            text += "- " + line.toStdString() + "\n";
    }
    if (text.empty())
        text = "same lines, other order or count:\n" + actual + "\n----\n" + expected;
    return text;
}
