#pragma once

#include "signal/WaveFormData.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

// Draws one burst as a pulse train on black, with a ten-division grid, the
// time-window label, the pair count and a selection band. The owning dialog
// forwards its mouse presses, moves and releases as screen points; the pairs
// the band covers are known after the next paint (m_nSelFirst, m_nSelLast).
class CWaveFormView : public QWidget, public CWaveFormData
{
    Q_OBJECT

public:
    explicit CWaveFormView(QWidget *parent = nullptr);

    // Takes a new burst (see CWaveFormData::SetBurst), drops the selection and
    // repaints. The carrier is set by the owner in m_nFrequency.
    void SetBurst(const QString &text);
    void ClearSelection();

    void BeginSelection(const QPoint &screenPoint);
    void TrackSelection(const QPoint &screenPoint);
    void EndSelection(const QPoint &screenPoint);

    // Colour of the pair count for a burst of that many pairs.
    static QColor PairCountColour(int pairs);

    int m_nScale = 2; // time-window index, set by the owner
    bool m_bTracking = false;
    bool m_bHasSelection = false;
    int m_nSelStart = 0;
    int m_nSelEnd = 0;
    int m_nSelFirst = -1;
    int m_nSelLast = -1;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int ClampToClientX(const QPoint &clientPoint) const;
};
