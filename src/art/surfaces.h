// The materials and the light from which screens are put together. Each leaves the painter as it found it.
#pragma once

#include "art/palette.h"
#include "platform/stage/picture.h"

#include <QPainter>
#include <QPainterPath>

namespace orvanto::art {

// The point at `radius` from the origin, `degrees` clockwise from the right.
QPointF polar(double radius, double degrees);
QPainterPath circle(double radius, QPointF centre = {});
QPainterPath rounded(const QRectF& rect, double radius);
// The piece of a ring round the origin that starts at `from_degrees` and runs clockwise.
QPainterPath ring_sector(double inner, double outer, double from_degrees, double span_degrees);

// A gradient from the top of `rect` to its bottom.
QBrush fall(const QRectF& rect, const QGradientStops& stops);
QBrush fall(const QRectF& rect, const QColor& top, const QColor& bottom);
QBrush radial(QPointF centre, double radius, const QGradientStops& stops);
// Polished metal, lit from above.
QBrush brass(const QRectF& rect);
// The same for something turned on a lathe round the origin.
QBrush turned_brass();

// Runs `painting` with its origin at `centre`.
void paint_at(QPainter& painter, QPointF centre, double scale, const Painting& painting);

// A soft edge of `colour` round a rounded rectangle, fading over `reach`.
void paint_halo(QPainter& painter, const QRectF& rect, double radius, double reach, const QColor& colour);
// What a rounded rectangle casts when it stands `height` above the table. It reaches twice as far.
void paint_shadow(QPainter& painter, const QRectF& rect, double radius, double height);
// A soft round light, or with a dark colour a soft round shadow.
void paint_glow(QPainter& painter, QPointF centre, double radius, const QColor& colour);
// A four-pointed glint.
void paint_sparkle(QPainter& painter, QPointF centre, double radius, const QColor& colour = pale_gold);
// A thin rule with a lozenge in its middle.
void paint_flourish(QPainter& painter, QPointF centre, double width);

// How far a panel's shadow reaches beyond it.
constexpr double panel_margin = 28;
// A raised, brass-framed plate of dark lacquer, tinted with `tint`.
void paint_panel(QPainter& painter, const QRectF& rect, const QColor& tint = ink);
// A dark hollow in which figures or a message stand.
void paint_well(QPainter& painter, const QRectF& rect, double radius = 10);
// A lacquered bar along the top or the bottom of the screen, with a brass rail on its inner edge.
void paint_bar(QPainter& painter, const QRectF& rect);

} // namespace orvanto::art
