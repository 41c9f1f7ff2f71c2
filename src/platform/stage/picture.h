// A vector drawing that is rendered once for the size at which it is shown, and then only copied.
#pragma once

#include <QImage>
#include <QRectF>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace orvanto {

// Runs late and maybe often, so it captures by value and depends on nothing that changes.
using Painting = std::function<void(QPainter&)>;

// A cheap handle: copies share one drawing and its pixels, and only copies compare equal.
class Picture {
public:
    struct Raster {
        QImage image;
        QSizeF scale;  // pixels per unit
        QPoint offset; // of the image's corner from the drawing's origin, in pixels
        // The image less the clear rows above and below and the clear columns on its right but for a border, in the
        // image's own memory. A raster that is neither turned nor shrunk to less than half across paints the very same
        // pixels from it, and fewer; the left columns stay, because a stretched raster's pixels follow where each row
        // begins.
        QImage trimmed;
        int trimmed_top = 0; // the rows that it leaves out above
    };

    Picture() = default;
    // Whatever is painted outside `bounds` is cut off.
    Picture(const QRectF& bounds, Painting painting);
    // A drawing within a circle round its origin, which therefore repaints no more when it turns.
    static Picture disc(double radius, Painting painting);

    bool is_empty() const { return !drawing_; }
    bool is_disc() const;
    QRectF bounds() const;

    // Draws it as vectors, to compose a larger picture.
    void paint(QPainter& painter) const;

    const Raster& raster(QSizeF scale) const;
    // The same averaged down to half its size, for showing it far smaller without shimmer.
    const Raster& half_raster(QSizeF scale) const;
    void drop_rasters() const;

    bool operator==(const Picture&) const = default;

private:
    struct Drawing;
    std::shared_ptr<Drawing> drawing_;
};

using Frames = std::vector<Picture>;

// `count` frames, painted with a phase that runs from 0 to just under 1.
Frames animation(const QRectF& bounds, int count, const std::function<void(QPainter&, double phase)>& painting);

// `count` frames, painted with a level that swells from 0 to 1 and back. The way back reuses the pictures.
Frames pulse(const QRectF& bounds, int count, const std::function<void(QPainter&, double level)>& painting);

// A rectangle centred on the origin.
inline QRectF centred(QSizeF size)
{
    return {-size.width() / 2, -size.height() / 2, size.width(), size.height()};
}

inline QRectF centred(double width, double height)
{
    return centred({width, height});
}

inline QRectF grown(const QRectF& rect, double margin)
{
    return rect.adjusted(-margin, -margin, margin, margin);
}

} // namespace orvanto
