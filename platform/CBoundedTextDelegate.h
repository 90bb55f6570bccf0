#pragma once

#include <QStyledItemDelegate>

// The item delegate of every view that shows the catalog's names and the
// functions' texts: it draws an item's text, and measures the item by it, as
// DisplayText bounds it, while the item and the editor it opens keep the
// whole text. The style lays out all of what it is given to draw, at each
// paint of the item and each size the view asks for.
class CBoundedTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CBoundedTextDelegate(QObject *parent = nullptr);

    QString displayText(const QVariant &value, const QLocale &locale) const override;
};
