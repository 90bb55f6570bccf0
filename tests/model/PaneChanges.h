#pragma once

#include "model/CSLibraryManager.h"

#include <QString>
#include <json/value.h>

#include <functional>

// A change the catalog panes make on their working copy, made on names so
// that it can be made on two copies alike; false when it found nothing to
// change.
using PaneChange = std::function<bool(CSLibraryManager &)>;

// Any one of the panes' changes to catalog, chosen by pick (a number below
// its argument): New Model, the three deletes, a paste or an import add of
// clipboard, expand flags, a rename of a brand, device type or model, or
// nothing. Empty when the chosen change does not fit the catalog now (it
// keeps to 8 device libraries at most).
inline PaneChange RandomPaneChange(CSLibraryManager &catalog, CSLibraryManager *clipboard,
                                   const std::function<int(int)> &pick)
{
    const auto any = [&](const auto &list) { return list.empty() ? -1 : pick(int(list.size())); };
    const std::size_t libraries = catalog.libraries.size();
    const int libraryIndex = any(catalog.libraries);
    const QString model = libraryIndex < 0 ? QString() : catalog.libraries[libraryIndex]->model;
    const int brandIndex = any(catalog.brands);
    const QString brand = brandIndex < 0 ? QStringLiteral("Sony") : catalog.brands[brandIndex]->name;
    const int typeIndex = any(catalog.types);
    const QString type = typeIndex < 0 ? QStringLiteral("Television") : catalog.types[typeIndex]->name;
    const int number = pick(3);
    const auto brandOf = [](CSLibraryManager &copy, const QString &name) {
        const int index = copy.FindBrandIndex(name);
        return index < 0 ? nullptr : copy.brands[index].get();
    };
    switch (pick(9)) {
    case 0: {
        if (libraries >= 8)
            return {};
        const QString newBrand = number == 0 ? QStringLiteral("Zed") : brand;
        const QString newType = number == 1 ? QStringLiteral("Projector") : type;
        return [=](CSLibraryManager &copy) {
            return copy.AddLibrary(newBrand, newType, QStringLiteral("M")) != nullptr;
        };
    }
    case 1:
        if (libraries <= 1)
            return {};
        return [=](CSLibraryManager &copy) {
            const int index = copy.FindLibraryIndex(model);
            return index >= 0 && copy.RemoveLibrary(copy.libraries[index].get());
        };
    case 2:
        if (libraries <= 1)
            return {};
        return [=](CSLibraryManager &copy) {
            CSLibraryBrand *node = brandOf(copy, brand);
            const int index = copy.FindTypeIndex(type);
            return node && index >= 0 && copy.RemoveBrandType(node, copy.types[index].get());
        };
    case 3:
        if (catalog.brands.size() <= 1)
            return {};
        return [=](CSLibraryManager &copy) { return copy.RemoveBrand(brandOf(copy, brand)); };
    case 4:
    case 5: {
        if (!clipboard || libraries >= 8)
            return {};
        // A paste makes the models new; an import add merges them into
        // the libraries of the same model.
        Json::Value document(Json::objectValue);
        clipboard->ToJson(document, QString(), -1, true, false);
        const bool paste = pick(2) == 0;
        return [=](CSLibraryManager &copy) { return copy.FromJson(document, QString(), true, paste); };
    }
    case 6:
        if (number == 0) {
            return [=](CSLibraryManager &copy) {
                CSLibraryBrand *node = brandOf(copy, brand);
                if (node)
                    node->SetExpand(!node->expand);
                return node != nullptr;
            };
        }
        return [=](CSLibraryManager &copy) {
            copy.SetExpandAll(number == 1);
            return true;
        };
    case 7:
        return [=](CSLibraryManager &copy) {
            switch (number) {
            case 0:
                if (CSLibraryBrand *node = brandOf(copy, brand))
                    node->name = copy.MakeBrandCopyName(QStringLiteral("B"));
                return true;
            case 1:
                if (const int index = copy.FindTypeIndex(type); index >= 0)
                    copy.types[index]->SetName(copy.MakeTypeCopyName(QStringLiteral("T")));
                return true;
            default:
                if (const int index = copy.FindLibraryIndex(model); index >= 0)
                    copy.libraries[index]->model = copy.MakeModelCopyName(QStringLiteral("M"));
                return true;
            }
        };
    default:
        return [](CSLibraryManager &) { return true; }; // nothing changed
    }
}
