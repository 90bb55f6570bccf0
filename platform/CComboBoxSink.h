#pragma once

#include "model/IComboSink.h"

class QComboBox;

// Lets the model fill a QComboBox. A sorted sink keeps the list in
// case-insensitive order as a sorted classic combo box does, so the index it
// returns is where the text landed.
class CComboBoxSink : public IComboSink
{
public:
    explicit CComboBoxSink(QComboBox *combo, bool sorted = false);

    int AddString(const QString &text) override;

private:
    QComboBox *m_combo;
    bool m_sorted;
};
