#include "model/TextConversion.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace
{

// Four units at a time while they are all below 256, as in nearly every text;
// returns how many units were narrowed.
qsizetype NarrowLatin1Run(const char16_t *in, qsizetype size, char *out)
{
    if constexpr (std::endian::native != std::endian::little)
        return 0;
    qsizetype done = 0;
    for (; done + 4 <= size; done += 4) {
        std::uint64_t units;
        std::memcpy(&units, in + done, sizeof units);
        if (units & 0xFF00FF00FF00FF00ull)
            break;
        out[done] = char(units);
        out[done + 1] = char(units >> 16);
        out[done + 2] = char(units >> 32);
        out[done + 3] = char(units >> 48);
    }
    return done;
}

} // namespace

std::string WideToStdString(const QString &text)
{
    std::string bytes;
    WideToStdString(text, bytes);
    return bytes;
}

void WideToStdString(const QString &text, std::string &bytes)
{
    // Written in place rather than appended: every text of a saved catalog
    // passes through here.
    bytes.resize(static_cast<std::size_t>(text.size()));
    const QChar *in = text.constData();
    const QChar *const end = in + text.size();
    const qsizetype narrowed =
        NarrowLatin1Run(reinterpret_cast<const char16_t *>(in), text.size(), bytes.data());
    in += narrowed;
    char *out = bytes.data() + narrowed;
    for (; in != end; ++in) {
        if (in->unicode() <= 0xFF) {
            *out++ = static_cast<char>(in->unicode());
            continue;
        }
        *out++ = '?';
        // A character outside the 16-bit range takes two units; it is still one character.
        if (in->isHighSurrogate() && in + 1 != end && (in + 1)->isLowSurrogate())
            ++in;
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
}

QString StdStringToWide(const std::string &bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
