#include "model/TextConversion.h"

std::string WideToStdString(const QString &text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() <= 0xFF) {
            bytes.push_back(static_cast<char>(c.unicode()));
            continue;
        }
        bytes.push_back('?');
        // A character outside the 16-bit range takes two units; it is still one character.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    return bytes;
}

QString StdStringToWide(const std::string &bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
