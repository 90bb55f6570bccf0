#include "platform/CComboBoxSink.h"

#include <QComboBox>

CComboBoxSink::CComboBoxSink(QComboBox *combo, bool sorted) : m_combo(combo), m_sorted(sorted) {}

int CComboBoxSink::AddString(const QString &text)
{
    int at = m_combo->count();
    if (m_sorted) {
        // After any equal names, so names added alike keep their order.
        at = 0;
        while (at < m_combo->count() && m_combo->itemText(at).compare(text, Qt::CaseInsensitive) <= 0)
            ++at;
    }
    m_combo->insertItem(at, text);
    return at;
}
