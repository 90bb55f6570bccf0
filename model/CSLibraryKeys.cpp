#include "model/CSLibrary.h"

#include "model/FunctionNames.h"
#include "model/UniqueNames.h"

#include <QByteArray>
#include <QHash>

#include <algorithm>
#include <climits>

namespace
{

const QString kCustomName = QStringLiteral("CUSTOM");

// Images of the catalog tree's image list.
constexpr int kLibraryImage = 74;
constexpr int kFolderImage = 75;
constexpr int kFunctionImage = 76;
// State images of the library node's check box.
constexpr int kStateClear = 1;
constexpr int kStateTicked = 2;

// Whether id lies in the id range of switch output `output`.
bool IsOnOutput(int id, int output)
{
    const qint64 first = qint64(output) * kIdsPerOutput;
    return id >= first && id < first + kIdsPerOutput;
}

bool IsVisible(const CLibraryKeyData &record)
{
    return !record.IsPlaceholder() && record.show != 0 && !record.data.isEmpty();
}

// The spelling styles in the order they are tried.
const FunctionNameTable *const kSpellingStyles[] = {&g_strFuncNames1, &g_strFuncNames2, &g_strFuncNames4,
                                                    &g_strFuncNames3};

bool IsAscii(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The standard number of each ASCII spelling in lower case; where spellings
// of two numbers agree, the lower number, as a scan in number order finds.
const QHash<QByteArray, int> &StandardNumbersByLowerName()
{
    static const QHash<QByteArray, int> numbers = [] {
        QHash<QByteArray, int> table;
        for (int number = 1; number <= kStandardFunctionCount; ++number) {
            for (const FunctionNameTable *style : kSpellingStyles) {
                const QByteArray spelling = QByteArray((*style)[number]).toLower();
                const bool ascii =
                    std::all_of(spelling.begin(), spelling.end(), [](char c) { return uchar(c) < 0x80; });
                if (ascii && !table.contains(spelling))
                    table.insert(spelling, number);
            }
        }
        return table;
    }();
    return numbers;
}

} // namespace

// --- Function ids and names -------------------------------------------------

QString CSLibrary::GetFunctionName(int id)
{
    // A negative id can come from a file; it names no row of the tables.
    if (id < 0)
        return kCustomName;
    const int number = FunctionNumber(id);
    if (number == 0)
        return kCustomName;
    const int output = FunctionOutput(id);
    if (output == 0) {
        if (IsStandardNumber(number))
            return StandardFunctionName(number);
        return QString::asprintf("INPUT %d", number - kInputNumberBase);
    }
    if (IsStandardNumber(number))
        return StandardFunctionName(number) + QString::asprintf(" <%d>", output);
    return QString::asprintf("INPUT %d <%d>", number - kInputNumberBase, output);
}

int CSLibrary::FindStandardFunction(const QString &name)
{
    // Every function read without a number asks for its name, so plain ASCII
    // names go through a table: two ASCII texts are equal ignoring case
    // exactly when their ASCII lower-case forms are. Any other name takes the
    // scan, since some characters beyond ASCII (the Kelvin sign, the long s)
    // fold to ASCII letters.
    if (IsAscii(name))
        return StandardNumbersByLowerName().value(name.toLatin1().toLower(), 0);
    for (int number = 1; number <= kStandardFunctionCount; ++number) {
        for (const FunctionNameTable *style : kSpellingStyles) {
            if (name.compare(QLatin1String((*style)[number]), Qt::CaseInsensitive) == 0)
                return number;
        }
    }
    return 0;
}

void CSLibrary::GetFreeFunctionNames(QStringList &names, int output) const
{
    EnsurePlaceholders();
    names.append(kCustomName);
    for (const auto &record : functions) {
        if (record->IsPlaceholder() && IsOnOutput(record->id, output))
            names.append(record->name);
    }
}

// --- Lookups ----------------------------------------------------------------

// The index of the first record for which matches(index) holds, or -1. While
// the placeholders wait, a match among the records held is the first match
// for good (making them only appends), so they are made only when none is
// and a placeholder may match.
template <class Matches> int CSLibrary::FirstIndexWhere(Matches matches, bool placeholderMayMatch) const
{
    const int held = static_cast<int>(functions.size());
    for (int i = 0; i < held; ++i) {
        if (matches(i))
            return i;
    }
    if (!m_pendingPlaceholders || !placeholderMayMatch)
        return -1;
    EnsurePlaceholders();
    for (int i = held; i < static_cast<int>(functions.size()); ++i) {
        if (matches(i))
            return i;
    }
    return -1;
}

int CSLibrary::FindKeyIndex(const QString &name, bool onlyPlaceholders) const
{
    // Placeholders bear the names of their ids, never an empty one: a library
    // restored with nothing selected needs none.
    return FirstIndexWhere(
        [&](int i) {
            return functionNames.at(i) == name && (!onlyPlaceholders || functions[i]->IsPlaceholder());
        },
        !name.isEmpty());
}

CLibraryKeyData *CSLibrary::FindKeyByName(const QString &name) const
{
    const int index = FindKeyIndex(name, false);
    return index < 0 ? nullptr : functions[index].get();
}

CLibraryKeyData *CSLibrary::FindKeyById(int id) const
{
    const int index = IndexOfId(id);
    return index < 0 ? nullptr : functions[index].get();
}

CLibraryKeyData *CSLibrary::FindKey(int listRow, int output) const
{
    const int index = FirstIndexWhere([&](int i) {
        const CLibraryKeyData &record = *functions[i];
        return IsOnOutput(record.id, output) && record.listRow == listRow;
    });
    return index < 0 ? nullptr : functions[index].get();
}

void CSLibrary::SelectKey(const QString &name)
{
    selectedIndex = FindKeyIndex(name, false);
    selectedName = selectedIndex < 0 ? QString() : name;
}

int CSLibrary::IndexOfId(int id) const
{
    return FirstIndexWhere([&](int i) { return functions[i]->id == id; });
}

// --- Changes ----------------------------------------------------------------

void CSLibrary::InsertAt(int index, const QString &name, std::unique_ptr<CLibraryKeyData> record)
{
    RawInsert(index, name, std::move(record));
    LogInserted(index);
    if (selectedIndex >= index)
        ++selectedIndex;
}

// The selection keeps following its function while others come and go.
void CSLibrary::EraseAt(int index)
{
    LogErased(index);
    RawErase(index);
    if (selectedIndex == index) {
        selectedIndex = -1;
        selectedName.clear();
    } else if (selectedIndex > index) {
        --selectedIndex;
    }
}

void CSLibrary::ReplaceAt(int index, const QString &name, const CLibraryKeyData &content)
{
    LogChanged(index);
    *functions[index] = content;
    functionNames[index] = name;
}

void CSLibrary::SelectIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(functions.size())) {
        selectedIndex = -1;
        selectedName.clear();
        return;
    }
    selectedIndex = index;
    selectedName = functionNames.at(index);
}

bool CSLibrary::AddEmptyKey(int id)
{
    EnsurePlaceholders();
    auto record = std::make_unique<CLibraryKeyData>();
    record->name = GetFunctionName(id);
    record->id = id;
    const QString name = record->name;
    InsertAt(static_cast<int>(functions.size()), name, std::move(record));
    return true;
}

bool CSLibrary::AddKey(const QString &name, const CLibraryKeyData *source, int position)
{
    if (!source)
        return false;
    EnsurePlaceholders();
    // The source, and the name, may live in this library and go with the
    // placeholder below.
    const CLibraryKeyData content = *source;
    const QString insertName = name;

    // A standard number or input held by a real function makes the new one a
    // custom function of the same output; a placeholder holding it gives way.
    int id = content.id;
    int replaced = -1;
    if (FunctionNumber(content.id) != 0) {
        const int holder = IndexOfId(content.id);
        if (holder >= 0 && functions[holder]->IsPlaceholder())
            replaced = holder;
        else if (holder >= 0)
            id = FunctionBaseId(content.id);
    }

    // The placeholder that gives way is no clash: removing a real function
    // leaves a placeholder of the same name, and putting it back must work.
    for (qsizetype i = 0; i < functionNames.size(); ++i) {
        if (functionNames.at(i) == name && i != replaced)
            return false;
    }
    if (position > static_cast<int>(functions.size()))
        return false;

    if (replaced >= 0) {
        EraseAt(replaced);
        if (replaced < position)
            --position;
    }
    if (position < 0 || position > static_cast<int>(functions.size()))
        position = static_cast<int>(functions.size());

    auto record = std::make_unique<CLibraryKeyData>();
    record->CopyContentFrom(content);
    record->id = id;
    record->position = position;
    InsertAt(position, insertName, std::move(record));
    SelectKey(insertName);
    return true;
}

bool CSLibrary::RemoveKey(const QString &name, bool onlyPlaceholders)
{
    EnsurePlaceholders();
    const int index = FindKeyIndex(name, onlyPlaceholders);
    if (index < 0)
        return false;
    const int id = functions[index]->id;
    EraseAt(index);
    SelectIndex(functions.empty() ? -1 : std::max(index - 1, 0));
    // The standard number or input stays present as a placeholder.
    if (!onlyPlaceholders)
        PutBackPlaceholder(id, nullptr);
    return true;
}

// Names stay unique in a library: the undo steps and the views find
// functions by name, so a placeholder never comes back beside a function of
// its name; nor beside another function of its number.
void CSLibrary::PutBackPlaceholder(int id, const CLibraryKeyData *self)
{
    if (FunctionNumber(id) <= 0)
        return;
    const QString name = GetFunctionName(id);
    for (std::size_t i = 0; i < functions.size(); ++i) {
        const CLibraryKeyData *record = functions[i].get();
        if (record != self && (record->id == id || functionNames.at(qsizetype(i)) == name))
            return;
    }
    AddEmptyKey(id);
}

bool CSLibrary::UpdateKey(const CLibraryKeyData *source, const CLibraryKeyData *target)
{
    if (!source || !target)
        return false;
    EnsurePlaceholders();
    // Either record may live in this library and move or go below.
    const CLibraryKeyData content = *source;
    const int oldId = target->id;
    const int index = FindKeyIndex(target->name, false);
    if (index < 0)
        return false;
    CLibraryKeyData *record = functions[index].get();

    int id = content.id;
    if (content.id != oldId) {
        // A function that moves away under the standard name of its old
        // number keeps that name, and the old number then goes without a
        // placeholder.
        if (GetFunctionName(oldId) != content.name)
            PutBackPlaceholder(oldId, record);
        for (size_t i = 0; i < functions.size(); ++i) {
            const CLibraryKeyData &other = *functions[i];
            if (&other == record || other.id != content.id)
                continue;
            if (other.IsPlaceholder())
                EraseAt(static_cast<int>(i));
            else
                id = FunctionBaseId(content.id);
            break;
        }
    }

    const auto at = std::find_if(functions.begin(), functions.end(),
                                 [record](const auto &held) { return held.get() == record; });
    const int recordIndex = static_cast<int>(at - functions.begin());
    LogChanged(recordIndex);
    record->CopyContentFrom(content);
    record->id = id;
    record->position = content.position;
    functionNames[recordIndex] = content.name;
    return true;
}

std::unique_ptr<CLibraryKeyData> CSLibrary::CloneKey(const QString &name) const
{
    const int index = FindKeyIndex(name, false);
    if (index < 0)
        return nullptr;
    auto copy = std::make_unique<CLibraryKeyData>();
    copy->CopyContentFrom(*functions[index]);
    copy->id = functions[index]->id;
    copy->position = index;
    return copy;
}

QString CSLibrary::MakeCopyName(const QString &name) const
{
    return MakeUniqueCopyName(
        name, [this](const QString &candidate) { return FindKeyIndex(candidate, false) >= 0; });
}

// --- Catalog tree -----------------------------------------------------------

QString CSLibrary::TreeText(const CLibraryKeyData &record) const
{
    const int number = FunctionNumber(record.id);
    const int output = FunctionOutput(record.id);
    QString text;
    if (IsStandardNumber(number)) {
        text = QLatin1Char('#') + StandardFunctionName(number);
        if (output > 0)
            text += QString::asprintf(" <%d>", output);
    } else if (number > kInputNumberBase) {
        const int input = number - kInputNumberBase;
        text = output == 0 ? QString::asprintf("#INPUT %d", input)
                           : QString::asprintf("#INPUT %d <%d>", input, output);
    } else {
        return record.name;
    }
    return text + QStringLiteral(" (") + record.name + QLatin1Char(')');
}

std::vector<int> CSLibrary::TreeOrder(bool standardOrder) const
{
    std::vector<int> order;
    for (size_t i = 0; i < functions.size(); ++i) {
        if (IsVisible(*functions[i]))
            order.push_back(static_cast<int>(i));
    }
    if (!standardOrder)
        return order;
    // Standard numbers, then the library's inputs, each in number order;
    // everything else after them. Equal ranks keep library order.
    auto rank = [this](int index) {
        const int number = FunctionNumber(functions[index]->id);
        const bool standard = IsStandardNumber(number);
        const bool input = number > kInputNumberBase && number - kInputNumberBase <= swin;
        return standard || input ? number : INT_MAX;
    };
    std::stable_sort(order.begin(), order.end(), [&rank](int a, int b) { return rank(a) < rank(b); });
    return order;
}

TreeItemHandle CSLibrary::FillTree(ITreeSink &tree, TreeItemHandle parent, bool expand, bool nodeOnly,
                                   bool standardOrder, bool withoutLibraryNode)
{
    if (withoutLibraryNode) {
        treeItem = parent;
    } else {
        treeItem = tree.InsertItem(parent, model, kLibraryImage, kLibraryImage);
        if (nodeOnly)
            tree.SetItemData(treeItem, this);
    }
    if (nodeOnly)
        return treeItem;

    const int functionImage = withoutLibraryNode ? 0 : kFunctionImage;
    // Folder of each output a function can be shown under, by output number.
    std::vector<TreeItemHandle> folders;
    if (swout > 0) {
        folders.push_back(
            tree.InsertItem(treeItem, QStringLiteral("Common/All"), kFolderImage, kFolderImage));
        for (int output = 1; output <= std::min(swout, kMaxSwitchPorts); ++output)
            folders.push_back(tree.InsertItem(treeItem, QString::asprintf("Output %d", output), kFolderImage,
                                              kFolderImage));
    } else {
        folders.push_back(treeItem);
    }

    // Placeholders are never shown, so the tree does without them; those made
    // later get no node.
    std::fill(functionItems.begin(), functionItems.end(), nullptr);
    for (int index : TreeOrder(standardOrder)) {
        CLibraryKeyData *record = functions[index].get();
        const int output = FunctionOutput(record->id);
        if (output < 0 || output >= static_cast<int>(folders.size()))
            continue;
        TreeItemHandle node =
            tree.InsertItem(folders[output], TreeText(*record), functionImage, functionImage);
        tree.SetItemData(node, record);
        functionItems[index] = node;
    }
    tree.Expand(treeItem, expand);
    return treeItem;
}

TreeItemHandle CSLibrary::InsertTreeItem(ITreeSink &tree, TreeItemHandle parent, bool setItemData)
{
    TreeItemHandle node = tree.InsertItemWithState(parent, model, kLibraryImage, kLibraryImage,
                                                   checkState ? kStateTicked : kStateClear);
    if (setItemData && node)
        tree.SetItemData(node, this);
    treeItem = node;
    return node;
}
