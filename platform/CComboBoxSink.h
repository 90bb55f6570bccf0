#pragma once

#include "model/IComboSink.h"

#include <Qt>

class QComboBox;

// Lets the model fill a QComboBox. A sorted sink keeps the list in
// case-insensitive order as a sorted classic combo box does, so the index it
// returns is where the text landed.
//
// An entry shows the beginning of its name that DisplayText bounds it to,
// and keeps the whole name beside it: the box, its list and its edit field
// lay out all of what they show. Read a chosen name back with ChosenText.
class CComboBoxSink : public IComboSink
{
public:
    // Where an entry keeps its whole name.
    static constexpr int WholeTextRole = Qt::UserRole + 1;

    explicit CComboBoxSink(QComboBox *combo, bool sorted = false);

    int AddString(const QString &text) override;

    // The whole name of the entry at index, or its text when it has none.
    static QString WholeText(const QComboBox *combo, int index);
    // The first entry whose whole name begins with text, ignoring case; -1
    // when none does.
    static int FindStartingWith(const QComboBox *combo, const QString &text);
    // What the box holds: the whole name of the current entry while its edit
    // field shows that entry as it was put there, else the text of the field.
    static QString ChosenText(const QComboBox *combo);

private:
    QComboBox *m_combo;
    bool m_sorted;
};
