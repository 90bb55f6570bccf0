#include "platform/DialogUnits.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

namespace
{

// a * b / c rounded half away from zero, as the classic MulDiv.
int MulDiv(int a, int b, int c)
{
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

} // namespace

QSize DialogUnits::BaseUnits(const QFont &font)
{
    // A form converts every control's rectangle with its one font, and
    // measuring the letters is what costs: the last font's units are kept.
    // Only the user-interface thread lays out forms.
    static QString lastKey;
    static QSize lastUnits;
    const QString key = font.key();
    if (!lastKey.isEmpty() && key == lastKey)
        return lastUnits;
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    lastUnits = QSize((letters / 26 + 1) / 2, metrics.height());
    lastKey = key;
    return lastUnits;
}

int DialogUnits::ToPixelsX(int x, QSize base)
{
    return MulDiv(x, base.width(), 4);
}

int DialogUnits::ToPixelsY(int y, QSize base)
{
    return MulDiv(y, base.height(), 8);
}

QRect DialogUnits::ToPixels(const QRect &dialogUnits, QSize base)
{
    // QRect's right and bottom are inclusive; convert the exclusive edges.
    const int left = ToPixelsX(dialogUnits.left(), base);
    const int top = ToPixelsY(dialogUnits.top(), base);
    const int right = ToPixelsX(dialogUnits.left() + dialogUnits.width(), base);
    const int bottom = ToPixelsY(dialogUnits.top() + dialogUnits.height(), base);
    return QRect(left, top, right - left, bottom - top);
}

QRect DialogUnits::ToPixels(const QRect &dialogUnits, const QWidget *dialog)
{
    return ToPixels(dialogUnits, BaseUnits(dialog->font()));
}

QSize DialogUnits::ToPixels(QSize dialogUnits, const QWidget *dialog)
{
    return ToPixels(QRect(QPoint(0, 0), dialogUnits), dialog).size();
}
