#pragma once

#include "model/CSLibrary.h"
#include "model/CSLibraryBrand.h"
#include "model/CSLibraryType.h"
#include "model/ITreeSink.h"
#include "model/LifeToken.h"

#include <QString>
#include <json/value.h>

#include <iosfwd>
#include <memory>
#include <vector>

class CCatalogReadIndex;
class IComboSink;
class QObject;

// The content of one library file: brands, device types and device libraries,
// indexed brand > device type > model. Owns all of them. Reads and writes
// itself as a JSON document; reading can replace the content or merge into it.
class CSLibraryManager
{
public:
    explicit CSLibraryManager(QObject *owner = nullptr);
    ~CSLibraryManager();
    CSLibraryManager(const CSLibraryManager &) = delete;
    CSLibraryManager &operator=(const CSLibraryManager &) = delete;

    void Clear();

    int FindBrandIndex(const QString &brandName) const;
    int FindTypeIndex(const QString &typeName) const;
    int FindLibraryIndex(const QString &modelName) const;

    // Names not yet borne by any brand, device type or device library of the catalog.
    QString MakeBrandCopyName(const QString &brandName) const;
    QString MakeTypeCopyName(const QString &typeName) const;
    QString MakeModelCopyName(const QString &modelName) const;

    // Device-type id of a name, from the built-in tables alone.
    static int FindTypeId(const QString &typeName);

    // The names reading a file gives: a brand's, and a device type's written
    // with its table index. The alias tables are followed until they leave
    // the name as it is, and a type of id 7 ("Controllers") is "ControlSys"
    // (88). Every other route that names a brand or device type takes these,
    // so the catalog holds what its file reads back; the names are then
    // read as they are.
    struct TypeAsRead {
        QString name;
        int typeIndex = 0;
    };
    static QString BrandNameAsRead(const QString &brandName);
    static TypeAsRead TypeNameAsRead(const QString &typeName, int typeIndex);
    // A device-type name the user types (New Model, a rename) is read as a
    // file that names the type without its index: the aliases first, then
    // the index of the name they give. Every route that takes a typed name
    // takes its name and index from here.
    static TypeAsRead TypedTypeName(const QString &typeName) { return TypeNameAsRead(typeName, 0); }

    // Stamps today's date into every library first, also those not written.
    // With index < 0 the catalog members go into the document itself.
    void ToJson(Json::Value &document, const QString &filter, int index, bool writeWhenEmpty,
                bool onlyChecked);
    // False when the document is not an object or its "libraryName" is not a
    // string; the catalog is then unchanged. Malformed parts are skipped.
    bool FromJson(const Json::Value &document, const QString &catalogName, bool keep, bool makeUnique);
    // The same, for a document the caller gives up: each device library's
    // object is freed as soon as it is read, so the document shrinks while
    // the catalog grows and the two are never both whole. What is left of the
    // document afterwards is only its frame of brands and device types.
    bool FromJson(Json::Value &&document, const QString &catalogName, bool keep, bool makeUnique);

    // The document ToJson(document, QString(), -1, false, false) makes, as
    // JSON text into out, written one device library at a time: only one
    // library's object exists at once (CSLibraryManagerText.cpp).
    void WriteJsonText(std::ostream &out);

    // The members of the catalog's, a brand's and a device type's object
    // besides the list they hold.
    Json::Value CatalogMembers(const QString &filter) const;
    static Json::Value BrandMembers(const CSLibraryBrand &brand);
    static Json::Value TypeMembers(const CSLibraryType &type);

    std::unique_ptr<CSLibraryManager> CloneByJson();
    bool RestoreFrom(CSLibraryManager *source);
    void StampDate();
    QString GetDateText(const QString &catalogName) const;

    // Editing (CSLibraryManagerEdit.cpp). AddLibrary creates the brand and
    // device type when missing; the model gets a name unique in the catalog.
    CSLibrary *AddLibrary(const QString &brandName, const QString &typeName, const QString &modelName);
    // The removals free what they take out at once, and whatever hangs on
    // it; they refuse (false) a null object or one this catalog does not own.
    bool RemoveBrand(CSLibraryBrand *brand);
    bool RemoveBrandType(CSLibraryBrand *brand, CSLibraryType *type);
    bool RemoveLibrary(CSLibrary *library);

    // The catalog's nodes under parent, or under a new root node when parent
    // is null (the tree's root). Returns the last top-level node, the root
    // node for an empty catalog, null when the root cannot be inserted.
    TreeItemHandle FillTree(ITreeSink &tree, TreeItemHandle parent, bool byBrand, bool libraryFlag);
    // Always by brand, with check boxes on brands, types and libraries.
    TreeItemHandle FillCheckTree(ITreeSink &tree, TreeItemHandle parent, bool byBrand, bool libraryFlag);
    // Filters "All Types" and "All Brands" take every name; skipStandard
    // leaves out the device types the table offers anyway.
    void FillBrandComboForType(IComboSink &combo, const QString &typeFilter) const;
    void FillTypeComboForBrand(IComboSink &combo, const QString &brandFilter, bool skipStandard) const;
    void SetExpandAll(bool expand);

    QString name;
    int linkType = 0; // row of the link types, from "libraryType"
    int format = 0;   // row of the library formats, from "libraryFormat"
    std::vector<std::unique_ptr<CSLibraryBrand>> brands;
    std::vector<std::unique_ptr<CSLibraryType>> types;
    std::vector<std::unique_ptr<CSLibrary>> libraries;
    QObject *owner = nullptr;
    TreeItemHandle rootItem = nullptr;
    void *selectedObject = nullptr; // a brand, device type or device library, by selectedKind
    int selectedKind = 0;           // 21 brand, 22 device type, 23 device library, 0 none
    LifeToken lifeToken;            // lets undo steps notice that the catalog was freed

private:
    TreeItemHandle InsertRoot(ITreeSink &tree, TreeItemHandle parent, bool withStateImage);
    void DeleteLibrary(CSLibrary *library);
    void DeleteType(CSLibraryType *type);
    void ForgetSelection(const void *object);
    // With consume the models' objects are freed once read; the document is
    // then the caller's to give up (FromJson of an rvalue).
    bool ReadDocument(const Json::Value &document, const QString &catalogName, bool keep, bool makeUnique,
                      bool consume);
    // The index finds what the read looks up by key; the read keeps it up
    // to date with what it adds.
    void ReadBrand(const Json::Value &brandObject, CCatalogReadIndex &index, const QString &catalogName,
                   bool makeUnique, bool consume);
    void ReadType(const Json::Value &typeObject, CSLibraryBrand &brand, CCatalogReadIndex &index,
                  const QString &catalogName, bool makeUnique, bool consume);
    void ReadModel(const Json::Value &modelObject, CSLibraryBrand &brand, CSLibraryType &type,
                   CSLibraryEntry &brandEntry, CSLibraryEntry &typeEntry, CCatalogReadIndex &index,
                   const QString &catalogName, bool makeUnique);
    // Takes a new library into the catalog, listed under brand and type.
    CSLibrary *AdoptLibrary(std::unique_ptr<CSLibrary> library, CSLibraryBrand &brand, CSLibraryType &type,
                            CSLibraryEntry &brandEntry, CSLibraryEntry &typeEntry,
                            const QString &catalogName);
    CSLibraryBrand &FindOrAddBrand(const QString &brandName, const Json::Value &brandObject,
                                   CCatalogReadIndex &index);
    CSLibraryType &FindOrAddType(const QString &typeName, int typeId, const Json::Value &typeObject,
                                 CCatalogReadIndex &index);
};
