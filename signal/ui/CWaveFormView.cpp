/*
 * Draws a burst as a pulse train on black, with a tick grid, the time window label, the pair count
 * in a colour by size, and a red arrow when the train runs past the right edge. The pixel
 * positions come from LayOutWaveForm, which also turns the selected pixel band into the first and
 * last selected pair indices (m_nSelFirst and m_nSelLast) on each paint. The selection is driven
 * from outside in screen coordinates: BeginSelection, then TrackSelection, then EndSelection.
 * ClearSelection or a new burst drops it.
 */
#include "signal/ui/CWaveFormView.h"

#include "signal/WaveFormLayout.h"

#include <QFont>
#include <QPaintEvent>
#include <QResizeEvent>

#include <QPainter>
#include <algorithm>

namespace
{

const QColor BACKGROUND(0, 0, 0);
const QColor BAND(0, 64, 128);
const QColor GRID(39, 190, 244);
const QColor PULSE(255, 0, 0);
const QColor WARNING(255, 63, 63);

constexpr int MANY_PAIRS = 256; // more than this gets warning brackets

// A one-pixel line that, like the native line call, leaves out its end point.
void DrawLineTo(QPainter &painter, QPoint from, QPoint to)
{
    if (from == to)
        return;
    // step is the sign of the move on each axis, so the line stops one pixel short: from (4,y) to
    // (9,y) it is drawn to (8,y).
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    painter.drawLine(from, to - step);
}

void DrawGrid(QPainter &painter, int width, int height)
{
    painter.setPen(GRID);
    for (int i = 0; i <= 10; ++i) {
        // The eleven ticks split the span between the margins into tenths. They are 7 pixels long
        // at both ends, 5 in the middle and 3 elsewhere.
        const int x =
            (i * (width - WAVEFORM_LEFT_MARGIN - WAVEFORM_RIGHT_MARGIN)) / 10 + WAVEFORM_LEFT_MARGIN;
        const int tick = (i == 0 || i == 10) ? 7 : (i == 5 ? 5 : 3);
        DrawLineTo(painter, QPoint(x, 0), QPoint(x, tick));
        // The bottom ticks mirror the top ones, drawn upward from the bottom edge.
        DrawLineTo(painter, QPoint(x, height), QPoint(x, height - tick));
    }
}

void DrawLabels(QPainter &painter, int height, int scale, int pairs)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(12);
    font.setItalic(true);
    font.setStyleHint(QFont::Serif);
    // Solid glyphs in exactly the label colours, as on the native control.
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    // The opaque background makes each label cover any band or grid behind it.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(BACKGROUND);
    painter.setPen(GRID);
    painter.drawText(QRect(QPoint(1, 1), QPoint(48, 12)), Qt::AlignCenter | Qt::TextSingleLine,
                     WaveFormWindowLabel(scale));
    painter.setPen(CWaveFormView::PairCountColour(pairs));
    painter.drawText(QRect(QPoint(1, height - 12), QPoint(48, height - 1)),
                     Qt::AlignCenter | Qt::TextSingleLine, QString::asprintf("%d p.", pairs));
    painter.setBackgroundMode(Qt::TransparentMode);
}

void DrawWarningBrackets(QPainter &painter, int height)
{
    // The brackets stand in the lower quarter of the view, 2 pixels below the baseline down to 2
    // pixels above the bottom.
    const int y1 = 3 * height / 4 + 2;
    const int y2 = height - 2;
    painter.setPen(WARNING);
    DrawLineTo(painter, QPoint(4, y1), QPoint(9, y1));
    DrawLineTo(painter, QPoint(4, y2), QPoint(9, y2));
    DrawLineTo(painter, QPoint(44, y1), QPoint(39, y1));
    DrawLineTo(painter, QPoint(44, y2), QPoint(39, y2));
    painter.fillRect(QRect(4, y1, 3, y2 - y1), WARNING);
    painter.fillRect(QRect(42, y1, 3, y2 - y1), WARNING);
}

void DrawTrain(QPainter &painter, const WaveFormLayout &layout, int width, int height)
{
    const int top = height / 4;
    // Pulses fill from a quarter to three quarters of the height, and the spaces are drawn on the
    // baseline.
    const int baseline = 3 * height / 4;
    painter.setPen(PULSE);
    DrawLineTo(painter, QPoint(0, baseline), QPoint(WAVEFORM_LEFT_MARGIN, baseline));
    for (const WaveFormPulse &pulse : layout.pulses) {
        painter.fillRect(QRect(pulse.x, top, pulse.width, baseline - top), PULSE);
        DrawLineTo(painter, QPoint(pulse.x + pulse.width, baseline), QPoint(pulse.spaceEnd, baseline));
    }
    // A train that ends inside the view gets its baseline run on to the edge; one that is cut off
    // gets an arrow near the top right instead.
    if (layout.endX < width) {
        DrawLineTo(painter, QPoint(layout.endX, baseline), QPoint(width, baseline));
    } else if (layout.cutOff) {
        const int y = height / 8 - 2;
        DrawLineTo(painter, QPoint(width - 16, y), QPoint(width - 1, y));
        DrawLineTo(painter, QPoint(width - 7, y + 2), QPoint(width, y));
        DrawLineTo(painter, QPoint(width - 7, y - 2), QPoint(width - 1, y));
    }
}

} // namespace

CWaveFormView::CWaveFormView(QWidget *parent) : QWidget(parent)
{
    // The paint covers the whole client area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CWaveFormView::SetBurst(const QString &text)
{
    // The old pair indices mean nothing for a new burst, so the selection goes first.
    ClearSelection();
    CWaveFormData::SetBurst(text);
    update();
}

void CWaveFormView::ClearSelection()
{
    m_bTracking = false;
    m_bHasSelection = false;
    m_nSelStart = 0;
    m_nSelEnd = 0;
    // -1 marks no selected pair; OnCutSelected does nothing while either index is below 0.
    m_nSelFirst = -1;
    m_nSelLast = -1;
    update();
}

int CWaveFormView::ClampToClientX(const QPoint &clientPoint) const
{
    if (rect().contains(clientPoint))
        return clientPoint.x();
    // A point outside the view is clamped to 0..width, so x = -20 gives 0.
    return std::clamp(clientPoint.x(), 0, width());
}

void CWaveFormView::BeginSelection(const QPoint &screenPoint)
{
    const QPoint point = mapFromGlobal(screenPoint);
    if (!rect().contains(point))
        return;
    setFocus();
    m_nSelStart = point.x();
    // A press selects from the press point to the right edge until the mouse moves or is released.
    m_nSelEnd = width();
    m_bTracking = true;
    m_bHasSelection = true;
    update();
}

void CWaveFormView::TrackSelection(const QPoint &screenPoint)
{
    if (!m_bTracking)
        return;
    m_nSelEnd = ClampToClientX(mapFromGlobal(screenPoint));
    update();
}

void CWaveFormView::EndSelection(const QPoint &screenPoint)
{
    if (!m_bTracking)
        return;
    m_bTracking = false;
    const QPoint point = mapFromGlobal(screenPoint);
    // A release at the press x keeps that band to the right edge.
    if (point.x() == m_nSelStart)
        return; // a click: the band from the click to the right edge stays
    m_bHasSelection = true;
    m_nSelEnd = ClampToClientX(point);
    update();
}

QColor CWaveFormView::PairCountColour(int pairs)
{
    // For example, 100 pairs gives green, 150 yellow and 230 pink; from 256 the count turns red,
    // although the brackets only appear above 256.
    if (pairs < 128)
        return QColor(32, 255, 32);
    if (pairs < 208)
        return QColor(217, 217, 0);
    if (pairs < 256)
        return QColor(215, 125, 168);
    return WARNING;
}

void CWaveFormView::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.fillRect(rect(), BACKGROUND);

    // The band shows while dragging and after it, behind everything else that is drawn.
    const bool bandShown = m_bHasSelection || m_bTracking;
    if (bandShown) {
        const int left = std::min(m_nSelStart, m_nSelEnd);
        const int right = std::max(m_nSelStart, m_nSelEnd);
        painter.fillRect(QRect(left, 0, right - left, h), BAND);
    }

    const WaveFormLayout layout = LayOutWaveForm(*this, m_nScale, w, bandShown, m_nSelStart, m_nSelEnd);
    // The pair indices are refreshed on every paint, so a cut uses the layout last drawn.
    m_nSelFirst = layout.selFirst;
    m_nSelLast = layout.selLast;
    // With no train only the background and the band are shown: no grid, labels or count.
    if (!layout.hasTrain)
        return;

    DrawGrid(painter, w, h);
    DrawLabels(painter, h, m_nScale, m_nPairs);
    if (m_nPairs > MANY_PAIRS)
        DrawWarningBrackets(painter, h);
    DrawTrain(painter, layout, w, h);
}

void CWaveFormView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The layout depends on the width, so any resize repaints the whole view.
    update();
}
