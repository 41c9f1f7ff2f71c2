/*
 * Puts headings, values and wells together as children of a parent. Readouts and meters share
 * add_headed(), which splits a box into a heading strip and the value below it; meters and info
 * lines first add a well behind their text.
 */
#include "art/readout.h"

#include "art/surfaces.h"
#include "art/type.h"

namespace orvanto::art {

namespace {

constexpr double heading_height = 16;

void add_well(Clip& parent, const QRectF& box)
{
    // The extra unit holds the outer half of the well's rim, which is stroked on the edge of the
    // box.
    parent.add(QString(), QPointF(), Picture(grown(box, 1), [box](QPainter& painter) { paint_well(painter, box); }));
}

Text& add_headed(Clip& parent, QString name, const QRectF& box, const QString& heading, const TextStyle& style)
{
    TextStyle heading_style = caption();
    heading_style.alignment = style.alignment;
    parent.add<Text>(QString(), QRectF(box.topLeft(), QSizeF(box.width(), heading_height)), heading_style, heading);
    return parent.add<Text>(std::move(name), box.adjusted(0, heading_height, 0, 0), style);
}

} // namespace

Text& add_readout(Clip& parent, QString name, const QRectF& box, const QString& heading, const TextStyle& style)
{
    return add_headed(parent, std::move(name), box, heading, style.left());
}

Text& add_meter(Clip& parent, QString name, const QRectF& box, const QString& heading)
{
    add_well(parent, box);
    const QRectF inside = box.adjusted(10, 5, -10, -3);
    // The figure follows the height left under the heading, up to 30. A box 60 high leaves 52
    // inside, and 0.8 * (52 - 16) = 28.8 gives size 29.
    const int size = std::min(30, qRound(0.8 * (inside.height() - heading_height)));
    return add_headed(parent, std::move(name), inside, heading, figures(size));
}

Text& add_info_line(Clip& parent, QString name, const QRectF& box)
{
    add_well(parent, box);
    return parent.add<Text>(std::move(name), box.adjusted(14, 0, -14, 0), body(18));
}

} // namespace orvanto::art
