#pragma once

#include "model/CLibraryKeyData.h"
#include "model/ITreeSink.h"
#include "model/LifeToken.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <json/value.h>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

class CLibraryChangeLog;
class CSLibraryBrand;
class CSLibraryType;

// One model of one brand and device type: its communication and repeat
// defaults and its IR functions. Records are held by pointer so that undo
// steps, the function list and the function dialogs can keep referring to a
// record while other records come and go.
//
// Placeholders are made on first need. A library read from a file, copied or
// restored through JSON holds only its real functions, whatever its numbers
// of outputs and inputs, until a lookup, an edit or Functions() needs them;
// they then come exactly as reading would have made them, after the records
// held, which keep their indexes. Writing, copying and filling the tree never
// need them.
class CSLibrary
{
public:
    // Placeholders and tree folders are made for at most this many switch
    // outputs and inputs, the most the "Device Properties" form accepts; a
    // larger count read from a file is kept and written back as it is.
    static constexpr int kMaxSwitchPorts = 256;
    // The real settings a new or reset library has; each is also what a file
    // gets in place of a value that is not finite.
    static constexpr double kDefaultDelay = 0.02;
    static constexpr double kDefaultFirst = 0.1;
    static constexpr double kDefaultNext = 0.1;
    static constexpr double kDefaultLevel = -5.0;

    CSLibrary();
    virtual ~CSLibrary();
    CSLibrary(const CSLibrary &) = delete;
    CSLibrary &operator=(const CSLibrary &) = delete;

    // Function ids and names.
    static QString GetFunctionName(int id);
    static int FindStandardFunction(const QString &name);
    void GetFreeFunctionNames(QStringList &names, int output) const;

    // The library object of a catalog document. With index < 0 the value
    // itself becomes the object, else element index of the value as an array.
    virtual void ToJson(Json::Value &value, int index) const;
    // keepSettings merges a further object of the same model into this
    // library: the library keeps its settings, but takes the object's number
    // of outputs where it is larger, so that every function merged is shown
    // and saved.
    virtual bool FromJson(const Json::Value &value, bool keepSettings, bool skipFunctions);
    void Reset();
    std::unique_ptr<CSLibrary> CloneByJson() const;
    bool RestoreFrom(const CSLibrary *source);
    std::unique_ptr<CSLibrary> CloneSettings() const;
    bool ApplySettings(const CSLibrary *source);
    // A copy of everything the library holds, exactly and without going
    // through JSON: settings, catalog name, selection and every record as it
    // is (placeholders made or still to come, order, flags). It has no tree
    // items, check state, brand or device type. Costs one record copy per
    // function; texts are shared until one side changes them.
    std::unique_ptr<CSLibrary> CloneWhole() const;
    // Whether other holds what CloneWhole copies, alike. Placeholders still
    // to come and placeholders made count alike when they are the same.
    bool SameContent(const CSLibrary &other) const;
    // This library takes what source holds, as CloneWhole copies it, without
    // going through JSON: settings, selection and every record, placeholders
    // included. The records both hold under one name stay, taking source's
    // contents where these differ, so that a change log records only what
    // differs.
    void AssignContent(const CSLibrary &source);

    // Undo steps record what they change (CSLibraryChanges.cpp). Between
    // BeginChanges and EndChanges every record inserted, removed or changed
    // goes into log, with the settings and selection before; RevertChanges
    // then puts the library back exactly as it was, and empties log. The
    // placeholders are made first: making them later would change what the
    // log's indexes point at. False when log holds nothing to take back or
    // does not fit the library as it is.
    void BeginChanges(CLibraryChangeLog &log);
    void EndChanges();
    bool RevertChanges(CLibraryChangeLog &log);

    // Every record, placeholders included, in library order.
    const std::vector<std::unique_ptr<CLibraryKeyData>> &Functions() const;
    const QStringList &FunctionNames() const;

    // Function operations; they see the placeholders. Names compare exactly,
    // case included.
    int FindKeyIndex(const QString &name, bool onlyPlaceholders) const;
    CLibraryKeyData *FindKeyByName(const QString &name) const;
    CLibraryKeyData *FindKeyById(int id) const;
    CLibraryKeyData *FindKey(int listRow, int output) const;
    void SelectKey(const QString &name);
    bool AddEmptyKey(int id);
    bool AddKey(const QString &name, const CLibraryKeyData *source, int position);
    bool RemoveKey(const QString &name, bool onlyPlaceholders);
    bool UpdateKey(const CLibraryKeyData *source, const CLibraryKeyData *target);
    std::unique_ptr<CLibraryKeyData> CloneKey(const QString &name) const;
    QString MakeCopyName(const QString &name) const;

    // The library's part of the catalog tree.
    virtual TreeItemHandle FillTree(ITreeSink &tree, TreeItemHandle parent, bool expand, bool nodeOnly,
                                    bool standardOrder, bool withoutLibraryNode);
    virtual TreeItemHandle InsertTreeItem(ITreeSink &tree, TreeItemHandle parent, bool setItemData);

    // Parallel lists: entry i of each belongs to the same function. They may
    // still lack the placeholders: read them through Functions() and
    // FunctionNames() wherever placeholders matter. Mutable because making the
    // placeholders changes nothing a caller can tell, and const lookups make
    // them too.
    mutable QStringList functionNames;
    mutable std::vector<TreeItemHandle> functionItems; // null when the function has no tree node
    mutable std::vector<std::unique_ptr<CLibraryKeyData>> functions;

    QString model;
    QString baudrate = QStringLiteral("57600");
    QString nbit = QStringLiteral("8");
    QString parity = QStringLiteral("None");
    QString stop = QStringLiteral("1");
    QString encrypt = QStringLiteral("DEC"); // code notation of the function data: "DEC" or "HEX"
    QString flowcntr = QStringLiteral("None");
    double delay = kDefaultDelay; // seconds
    int swout = 0;                // number of switch outputs
    int swin = 16;                // number of switch inputs
    int repeat = 0;               // default repeat mode of the functions
    int min = 1;                  // default always-repeat count
    int year = 0;                 // date of the last save: years since 1900,
    int mon = 0;                  // month 0 to 11,
    int day = 0;                  // day 1 to 31
    double first = kDefaultFirst; // repeat times, seconds
    double next = kDefaultNext;
    double level = kDefaultLevel; // IR output level; -5.0 is the default level
    int carriage = 0;
    QString handshaking;
    QString official;
    QString interchardelay;
    QString comment;
    QString catalogName; // the library file the catalog was read from
    int checkState = 0;
    int control = 4;
    CSLibraryBrand *brand = nullptr; // owned by the catalog
    CSLibraryType *type = nullptr;   // owned by the catalog
    QString selectedName;
    int selectedIndex = -1;
    TreeItemHandle treeItem = nullptr;
    LifeToken lifeToken; // lets undo steps notice that the library was freed
    // A field added above that belongs to the library's content also goes
    // into ContentFields(), so that CloneWhole copies it and SameContent
    // compares it.

private:
    // The fields CloneWhole copies and SameContent compares, besides the records.
    template <class Library> static auto ContentFields(Library &library)
    {
        return std::tie(library.model, library.baudrate, library.nbit, library.parity, library.stop,
                        library.encrypt, library.flowcntr, library.delay, library.swout, library.swin,
                        library.repeat, library.min, library.year, library.mon, library.day, library.first,
                        library.next, library.level, library.carriage, library.handshaking, library.official,
                        library.interchardelay, library.comment, library.catalogName, library.control,
                        library.selectedName, library.selectedIndex);
    }

    using NumberFlags = std::vector<bool>;
    using IdSet = QSet<int>;
    using RecordFlags = std::vector<bool>; // by record index

    struct PortCounts {
        int outputs = 0;
        int inputs = 0;
        bool operator==(const PortCounts &) const = default;
    };
    // What the placeholders still to be made depend on: the mode and ports
    // the library was read with, then each change of the ports since.
    struct PendingPlaceholders {
        bool remoteOrder = false;
        PortCounts read;
        std::vector<std::pair<PortCounts, PortCounts>> portChanges; // from, to
        bool operator==(const PendingPlaceholders &) const = default;
    };

    struct FunctionRead;

    void ReadSettings(const Json::Value &object);
    void CopySettingsFrom(const CSLibrary &source);
    bool ReadFunctions(const Json::Value &object, bool merging);
    void ReadExtendedFunctions(const Json::Value &extkeys, FunctionRead &read);
    void ReadLegacyFunctions(const Json::Value &keys, FunctionRead &read);
    void AddReadFunction(std::unique_ptr<CLibraryKeyData> record, FunctionRead &read);
    static void TakeFreeNumber(CLibraryKeyData &record, FunctionRead &read);
    void TakeMergedOutputs(const Json::Value &object);

    // Placeholders (CSLibraryPlaceholders.cpp). The const ones only append
    // placeholders or take out placeholders they made.
    void EnsurePlaceholders() const;
    // The library takes these numbers of outputs and inputs, and the
    // placeholders follow them (now, or when they are made).
    void ChangePorts(PortCounts to);
    bool PendingPlaceholdersFit() const;
    void AddMissingPlaceholders(bool remoteOrder, PortCounts ports) const;
    void AddOutputPlaceholders(int output, int inputs, IdSet &held) const;
    void AddPlaceholderIfFree(int id, IdSet &held) const;
    void AppendPlaceholder(int id) const;
    RecordFlags AdaptPlaceholdersToPorts(PortCounts from, PortCounts to) const;
    RecordFlags PlaceholdersNamedLikeFunctions() const;
    IdSet HeldIds() const;
    void EraseMarked(const RecordFlags &erase) const;
    void EraseRecords(const RecordFlags &erase);

    template <class Matches> int FirstIndexWhere(Matches matches, bool placeholderMayMatch = true) const;
    int IndexOfId(int id) const;
    // The placeholder a function leaves when it gives up id: made only while
    // no other record than self holds the id or bears its name, the rule
    // reading follows.
    void PutBackPlaceholder(int id, const CLibraryKeyData *self);
    // Insert and remove a record keeping the selection on its function, and
    // in the change log when one records.
    void InsertAt(int index, const QString &name, std::unique_ptr<CLibraryKeyData> record);
    void EraseAt(int index);
    // The record at index takes the name and contents given; logged.
    void ReplaceAt(int index, const QString &name, const CLibraryKeyData &content);
    void SelectIndex(int index);
    // The three lists alone, as a change log takes them back.
    void RawInsert(int index, const QString &name, std::unique_ptr<CLibraryKeyData> record) const;
    std::unique_ptr<CLibraryKeyData> RawErase(int index) const;
    void LogInserted(int index) const;
    void LogErased(int index) const;
    void LogChanged(int index) const;
    std::unique_ptr<CSLibrary> CloneFields() const;
    // Stands for which records the library holds, in which order and under
    // which names; their contents do not count.
    std::size_t RecordsFingerprint() const;

    QString TreeText(const CLibraryKeyData &record) const;
    std::vector<int> TreeOrder(bool standardOrder) const;

    mutable std::optional<PendingPlaceholders> m_pendingPlaceholders;
    // The log recording the changes of an undo step, while one runs.
    mutable CLibraryChangeLog *m_changeLog = nullptr;
};
