#pragma once

#include <QApplication>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleOption>

#include <algorithm>

// A style that leaves every drawing to the application's style and notes the
// texts it is handed to draw or to measure an item by: the texts of view
// items (painted and sized), of combo box labels and of plain item texts.
// That is what a widget lays out when it paints. Set it on the widgets to
// watch with setStyle (it does not pass to their children) and keep it
// alive while they are.
class DrawnTextRecorder : public QProxyStyle
{
public:
    DrawnTextRecorder() : QProxyStyle(QApplication::style()->name()) {}

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option))
            Note(item->text);
        if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option))
            Note(combo->currentText);
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        if (const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option))
            Note(item->text);
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole) const override
    {
        Note(text);
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }

    const QStringList &Texts() const { return m_texts; }
    void Clear() { m_texts.clear(); }
    // The length of the longest text noted; 0 when none was.
    qsizetype Longest() const
    {
        qsizetype longest = 0;
        for (const QString &text : m_texts)
            longest = std::max(longest, text.size());
        return longest;
    }
    // Whether a text noted begins with beginning.
    bool Drew(const QString &beginning) const
    {
        return std::any_of(m_texts.begin(), m_texts.end(),
                           [&](const QString &text) { return text.startsWith(beginning); });
    }

private:
    void Note(const QString &text) const
    {
        if (!text.isEmpty())
            m_texts.append(text);
    }

    mutable QStringList m_texts;
};
