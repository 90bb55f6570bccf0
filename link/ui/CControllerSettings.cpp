/*
 * Reads the controller values from the Debug section of a profile file, checking each on the way
 * in, and writes them all back, collecting the reason for each write the file refuses. Read
 * replaces an out-of-range port or sends count, a malformed address or an unstorable DHCP name
 * with a default or the nearest allowed value. Write carries on after a failure, so one refused
 * key does not cost the others. ParseAddress is the dotted-address check both Read and callers
 * use.
 */
#include "link/ui/CControllerSettings.h"

#include "model/StorableText.h"
#include "platform/CProfileFile.h"
#include "signal/NumberText.h"

#include <QStringList>

#include <algorithm>

namespace
{

const QString Section = QStringLiteral("Debug");

// def is handed to the file as the key's default; an empty result leaves field at the value it
// held before Read, so a blank entry cannot blank it.
void ReadText(const CProfileFile &file, const QString &key, const QString &def, QString &field)
{
    const QString text = file.GetString(Section, key, def);
    if (!text.isEmpty())
        field = text;
}

// A number as it is written: a huge one becomes the largest int instead of
// wrapping round to some other count.
int ReadSaturated(const CProfileFile &file, const QString &key, int def)
{
    // No default is passed to the file: an empty text, whether the key is missing or blank, gives
    // def.
    const QString text = file.GetString(Section, key);
    return text.isEmpty() ? def : ReadSignedDecimal(text);
}

} // namespace

void CControllerSettings::Read(const CProfileFile &file)
{
    // Both numbers are read saturated before their checks: a port of 99999999999 becomes the
    // largest int, fails CheckPort and turns into 23, where a wrapped value might land inside 1 to
    // 65535 and be kept.
    port = CheckPort(ReadSaturated(file, QStringLiteral("port"), DefaultPort));
    // 0 or a negative count becomes 1, 50 becomes 10.
    nrepeat = ClampSendsPerTest(ReadSaturated(file, QStringLiteral("nrepeat"), 1));
    // ndevice, nlearn and is_dhcp are taken as GetInt gives them, with no range check here.
    ndevice = file.GetInt(Section, QStringLiteral("ndevice"), 1);
    nlearn = file.GetInt(Section, QStringLiteral("nlearn"), 0);
    ReadText(file, QStringLiteral("master"), QString(), master);
    ReadText(file, QStringLiteral("mac"), QStringLiteral("000000000000"), mac);
    ReadText(file, QStringLiteral("address"), DefaultAddress(), address);
    if (!ParseAddress(address))
        address = DefaultAddress();
    ReadText(file, QStringLiteral("dhcp_name"), DefaultDhcpName(), dhcp_name);
    if (!StorableText::Check(dhcp_name, nullptr, StorableText::File::Settings))
        dhcp_name = DefaultDhcpName();
    is_dhcp = file.GetInt(Section, QStringLiteral("is_dhcp"), 0);
}

bool CControllerSettings::Write(CProfileFile &file, QStringList *errors) const
{
    // reason is shared by every write; keep copies it into errors straight after the write that
    // set it, before the next write can overwrite it.
    bool whole = true;
    QString reason;
    const auto keep = [&](bool written) {
        if (written)
            return;
        whole = false;
        if (errors)
            errors->append(reason);
    };
    keep(file.WriteInt(Section, QStringLiteral("port"), port, &reason));
    keep(file.WriteInt(Section, QStringLiteral("nrepeat"), nrepeat, &reason));
    keep(file.WriteInt(Section, QStringLiteral("ndevice"), ndevice, &reason));
    keep(file.WriteInt(Section, QStringLiteral("nlearn"), nlearn, &reason));
    keep(file.WriteString(Section, QStringLiteral("master"), master, &reason));
    keep(file.WriteString(Section, QStringLiteral("mac"), mac, &reason));
    keep(file.WriteString(Section, QStringLiteral("address"), address, &reason));
    keep(file.WriteString(Section, QStringLiteral("dhcp_name"), dhcp_name, &reason));
    keep(file.WriteInt(Section, QStringLiteral("is_dhcp"), is_dhcp, &reason));
    return whole;
}

std::optional<std::array<int, 4>> CControllerSettings::ParseAddress(const QString &text)
{
    // Splitting keeps empty parts, so "1..2.3" gives four parts with one empty, refused below, and
    // "1.2.3.4.5" gives five.
    const QStringList parts = text.split(u'.');
    if (parts.size() != 4)
        return std::nullopt;
    std::array<int, 4> numbers{};
    for (int i = 0; i < 4; ++i) {
        const QString &part = parts[i];
        // At most three characters keeps toInt well in range; "010" still passes, as 10.
        if (part.isEmpty() || part.size() > 3)
            return std::nullopt;
        for (QChar c : part) {
            // ASCII digits only: a sign, space or other character is refused before toInt sees it.
            if (c < u'0' || c > u'9')
                return std::nullopt;
        }
        numbers[i] = part.toInt();
        // Three digits can reach 999; 256 to 999 are refused here.
        if (numbers[i] > 255)
            return std::nullopt;
    }
    return numbers;
}
