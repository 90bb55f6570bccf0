#include "model/TextConversion.h"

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
    char *out = bytes.data();
    const QChar *in = text.constData();
    const QChar *const end = in + text.size();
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
