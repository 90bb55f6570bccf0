// Text typed into a cell of the function list, as an in-place edit stores it.
#include "app/FunctionCellEdits.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "model/CSLibrary.h"
#include "signal/BurstText.h"
#include "signal/WaveFormData.h"

using FuzzSupport::Check;

namespace
{

// The first byte: which cell, how bursts are written, and whether the row
// had a carrier before.
enum Column { kName, kCarrier, kBurst, kColumns };
// The low two bits pick the cell through the modulo in FuzzCellText, so 0 is the name, 1 the
// carrier and 2 the burst, while 3 folds back to the name because 3 % 3 is 0.
constexpr std::uint8_t kColumnMask = 0x03;
constexpr std::uint8_t kHexFlag = 0x04;
constexpr std::uint8_t kProtocolFlag = 0x08;
constexpr std::uint8_t kNoCarrierFlag = 0x10;

// The row's burst before the edit; FuzzCellText puts a carrier in front of it unless
// kNoCarrierFlag is set.
const QString kRowBurst = QStringLiteral("9000-4500 560-1690 560-560 560-65535 ");

// The row's data once the edit is stored, opened as a function dialog opens it.
void OpenData(const QString &data)
{
    // SplitFunctionData puts the carrier into this out value, and only the burst goes to the view;
    // any crash or failed check while it is opened aborts the run.
    int carrier = 0;
    CWaveFormData view;
    view.SetBurst(SplitFunctionData(data, carrier));
}

void EditName(const QString &text)
{
    CSLibrary library;
    library.model = QStringLiteral("Fuzz");
    library.AddEmptyKey(1);
    library.AddEmptyKey(2);
    // An empty name is not stored, so MakeCopyName only ever sees typed text.
    if (text.isEmpty())
        return;
    const QString name = library.MakeCopyName(text);
    Check(library.FindKeyByName(name) == nullptr, "a typed name becomes one no function bears");
}

void EditCarrier(const QString &oldData, const QString &text)
{
    // Text that IsCarrierText refuses is dropped, as the cell would drop it.
    if (!IsCarrierText(text))
        return;
    const QString data = QLatin1Char('[') + text + QLatin1Char(']') + BurstOf(oldData);
    Check(CarrierPrefixOf(data) == QLatin1Char('[') + text + QLatin1Char(']'),
          "a typed carrier is the data's carrier");
    Check(BurstOf(data) == BurstOf(oldData), "a typed carrier keeps the burst");
    OpenData(data);
}

void EditBurst(const QString &oldData, const QString &text, bool hex, bool protocol)
{
    bool ok = true;
    QString burst;
    if (protocol)
        ok = NecTextToBurst(text, burst);
    else
        burst = ParseBurstText(text, hex ? QStringLiteral("HEX") : QStringLiteral("DEC"), ok);
    // A failed parse, or text that yields no burst, counts as a refusal and stores nothing.
    if (!ok || (burst.isEmpty() && !text.isEmpty()))
        return;
    QString carrier = CarrierPrefixOf(oldData);
    // A row that had no carrier gets kDefaultCarrier in front of the typed burst.
    if (carrier.isEmpty())
        carrier = QLatin1StringView(kDefaultCarrier);
    const QString data = carrier + burst;
    Check(CarrierPrefixOf(data) == carrier, "a typed burst keeps the carrier");
    OpenData(data);
}

} // namespace

int FuzzCellText(const std::uint8_t *data, std::size_t size)
{
    // Empty input has no flag byte, so there is nothing to run.
    if (size == 0)
        return 0;
    const std::uint8_t flags = data[0];
    // The remaining bytes are read as UTF-8 and cleaned as the cell stores them; the checks after
    // this must hold for every input.
    const QString text = CleanCellText(FuzzSupport::TypedText(data + 1, size - 1));
    for (const QChar c : {u'\t', u'\r', u'\n', u'"', u'\\'})
        Check(!text.contains(c), "a stored cell text holds no tab, line break, quote or backslash");
    Check(!text.startsWith(u' '), "a stored cell text starts with no blank");

    const QString oldData = (flags & kNoCarrierFlag ? QString() : QStringLiteral("[38000]")) + kRowBurst;
    switch ((flags & kColumnMask) % kColumns) {
    case kName:
        EditName(text);
        break;
    case kCarrier:
        EditCarrier(oldData, text);
        break;
    default:
        EditBurst(oldData, text, flags & kHexFlag, flags & kProtocolFlag);
        break;
    }
    return 0;
}
