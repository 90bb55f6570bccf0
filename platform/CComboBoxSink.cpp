/*
 * Fills a QComboBox for the model, with a bounded display text as each item's text and the full
 * string under WholeTextRole. The static readers all use that role, and fall back to the item text
 * for entries added some other way.
 */
#include "platform/CComboBoxSink.h"

#include "platform/DisplayText.h"

#include <QComboBox>

CComboBoxSink::CComboBoxSink(QComboBox *combo, bool sorted) : m_combo(combo), m_sorted(sorted) {}

int CComboBoxSink::AddString(const QString &text)
{
    int at = m_combo->count();
    if (m_sorted) {
        // After any equal names, so names added alike keep their order.
        at = 0;
        // Linear scan past every entry not greater than text: with "Apple", "beta", "Cat" and text
        // "Beta", the scan passes "beta" and stops at "Cat", so at is 2.
        while (at < m_combo->count() && WholeText(m_combo, at).compare(text, Qt::CaseInsensitive) <= 0)
            ++at;
    }
    m_combo->insertItem(at, DisplayText::Bounded(text));
    m_combo->setItemData(at, text, WholeTextRole);
    return at;
}

QString CComboBoxSink::WholeText(const QComboBox *combo, int index)
{
    const QVariant whole = combo->itemData(index, WholeTextRole);
    return whole.isValid() ? whole.toString() : combo->itemText(index);
}

int CComboBoxSink::FindStartingWith(const QComboBox *combo, const QString &text)
{
    for (int index = 0; index < combo->count(); ++index) {
        if (WholeText(combo, index).startsWith(text, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

QString CComboBoxSink::ChosenText(const QComboBox *combo)
{
    const QString shown = combo->currentText();
    const int index = combo->currentIndex();
    // An edited field no longer equals its item's text, so the typed text is returned rather than
    // the stored name.
    return index >= 0 && shown == combo->itemText(index) ? WholeText(combo, index) : shown;
}
