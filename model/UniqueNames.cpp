/*
 * Makes copy names by appending "_copy" and a two-digit counter, and tells whether a name is such
 * a copy of a base; both rely on that suffix being seven units long.
 */
#include "model/UniqueNames.h"

#include <optional>

namespace
{

const QString kCopySuffix = QStringLiteral("_copy");
constexpr qsizetype kSuffixLength = 7; // "_copy" and two counter characters
constexpr int kCounterEnd = 100;

// Reads the two counter characters the way the C runtime reads a number:
// leading blanks, an optional sign, then digits up to the first other character.
std::optional<int> ReadCounter(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    const qsizetype firstDigit = i;
    int value = 0;
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 0x80) {
        value = value * 10 + text.at(i).digitValue();
        ++i;
    }
    if (i == firstDigit)
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace

QString MakeUniqueCopyName(const QString &name, const std::function<bool(const QString &)> &isTaken)
{
    QString result = name;
    QString base = name + kCopySuffix;
    int counter = 1;
    // A shorter name cannot hold "_copy" and two counter characters.
    const QStringView tail = QStringView(name).right(kSuffixLength);
    if (name.size() >= kSuffixLength && tail.startsWith(kCopySuffix)) {
        // A name such as "abc_copy07" counts on from 7 on the base "abc_copy": the first pass
        // retries 07, then gives "abc_copy08" if that is free. A tail that reads as no number, as
        // in "abc_copyxy", leaves the counter at 1 on the base "abc_copyxy_copy".
        if (const std::optional<int> number = ReadCounter(tail.mid(kCopySuffix.size()))) {
            counter = *number;
            base = name.left(name.size() - kSuffixLength) + kCopySuffix;
        }
    }

    QString candidate = name;
    while (isTaken(candidate)) {
        // At 100 the base grows from the name: "n" goes on with "n_copy01", then with
        // "n_copy01_copy01" at the next rollover.
        if (counter >= kCounterEnd) {
            base = result + kCopySuffix;
            result += kCopySuffix + QStringLiteral("01");
            counter = 1;
        }
        candidate = base + QString::asprintf("%02d", counter);
        ++counter;
    }
    return candidate;
}

bool IsCopyNameOf(const QString &name, const QString &base)
{
    QStringView rest(name);
    while (rest.size() > base.size()) {
        const QStringView tail = rest.right(kSuffixLength);
        // Each pass peels one "_copy" and two ASCII digits off the end: "a_copy01_copy02" becomes
        // "a_copy01", then "a", which matches the base "a".
        const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
        if (rest.size() < base.size() + kSuffixLength || !tail.startsWith(kCopySuffix) ||
            !isDigit(tail.at(5)) || !isDigit(tail.at(6)))
            return false;
        rest.chop(kSuffixLength);
    }
    return rest == base;
}
