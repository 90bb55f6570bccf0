/*
 * Declares the shared palette and the painting functions defined in PaintShapes.cpp, plus the
 * Painter alias for a callable that paints a picture onto a QPainter.
 */
#pragma once

// The drawing pieces the resource painter composes its icons from, in a
// 32 x 32 design grid.

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>

#include <functional>

using Painter = std::function<void(QPainter &)>;
extern const QColor Ink;
extern const QColor Paper;
extern const QColor PaperEdge;
extern const QColor Folder;
extern const QColor FolderDark;
extern const QColor Blue;
extern const QColor BlueDark;
extern const QColor Green;
extern const QColor Red;
extern const QColor Grey;
// The stroke width defaults to 1.5 when a piece passes none.
QPen Line(const QColor &colour, qreal width = 1.5);
// Pages get a dog-ear unless false is passed, as DeviceProperties does.
void Page(QPainter &p, QRectF r, bool folded = true);
void TextLines(QPainter &p, QRectF r, int count);
void FolderShape(QPainter &p, QRectF r, bool open);
void Disk(QPainter &p, QRectF r);
// The shaft width defaults to 3, and the head size is derived from it.
void Arrow(QPainter &p, QPointF from, QPointF to, const QColor &colour, qreal width = 3.0);
void CurvedArrow(QPainter &p, bool left);
void Star(QPainter &p, QPointF centre, qreal radius, const QColor &colour);
void Pencil(QPainter &p);
void Remote(QPainter &p, QRectF r);
void Waves(QPainter &p, QPointF origin, int count, qreal step, const QColor &colour);
void Scissors(QPainter &p);
void Clipboard(QPainter &p);
void TwoPages(QPainter &p);
void Plus(QPainter &p, QPointF c, qreal size, const QColor &colour);
void Minus(QPainter &p, QPointF c, qreal size, const QColor &colour);
void Cross(QPainter &p, QRectF r, qreal width);
void Tray(QPainter &p);
void TickBox(QPainter &p, QRectF r, bool ticked);
void TreeLines(QPainter &p);
void Television(QPainter &p);
void Tag(QPainter &p);
void Catalog(QPainter &p);
void IrButton(QPainter &p);
void Info(QPainter &p);
void Gear(QPainter &p);
void DeviceProperties(QPainter &p);
