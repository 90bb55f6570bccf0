/*
 * Builds NEC bursts from a four-digit hexadecimal address and a two-digit code. Generate widens a
 * two-digit address with FullAddress before calling BuildNecBurst, so the address box keeps the
 * two digits the user typed.
 */
#include "signal/ui/CDialogProt_NEC.h"

#include "model/BuiltinTables.h"
#include "signal/HexDigits.h"
#include "signal/PulseDistanceGenerators.h"

CDialogProt_NEC::CDialogProt_NEC(QWidget *parent)
    : CDialogProt({Template::Hex, "Import from NEC Protocol", "00 - FFFF", "00 - FF", 4, 2}, parent)
{
}

QString CDialogProt_NEC::BuildBurst(const QString &address, const QString &code, bool &ok, int repeats)
{
    return BuildNecBurst(address, code, ok, repeats);
}

QString CDialogProt_NEC::FullAddress(const QString &address)
{
    if (address.size() != 2)
        return address;
    // Example: "A0" reads as 0xA0, its complement is 0x5F, and the result is "5FA0"; a text of any
    // other length passes through unchanged.
    const quint8 complement = quint8(~HexToByte(address));
    return g_strHexDigits[complement >> 4] + g_strHexDigits[complement & 0xF] + address;
}

QString CDialogProt_NEC::Generate(bool &ok)
{
    // The box keeps what the user typed; only the generator gets the word.
    return BuildBurst(FullAddress(m_strAddress), m_strCode, ok, m_nRepeats);
}
