/*
 * Turns vector drawings into images and caches a few sizes of each. All copies of a Picture share
 * one Drawing, so a raster made or dropped through one copy is made or dropped for the others.
 * raster() paints the vectors, while half_raster() shrinks what raster() gave; both use the same
 * cache and trim their result. animation() and pulse() only build lists of pictures, whose
 * paintings run when pixels or vectors are asked for.
 */
#include "platform/stage/picture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <list>
#include <numbers>

namespace orvanto {

namespace {

// Enough for a picture that is shown plain and zoomed; a resized window pushes old sizes out.
constexpr std::size_t sizes_kept = 4;

// A hit does not move its entry, so the size pushed out is the one rendered longest ago, not the
// one least used. The reference stays good until its entry is pushed out or the list is cleared.
template <class Render>
const Picture::Raster& cached(std::list<Picture::Raster>& rasters, QSizeF scale, const Render& render)
{
    const auto found = std::find_if(rasters.begin(), rasters.end(),
                                    [&](const Picture::Raster& raster) { return raster.scale == scale; });
    if (found != rasters.end())
        return *found;
    // render() may call cached() on this same list, as half_raster() does; its entry then goes in
    // before this one.
    rasters.push_front(render());
    if (rasters.size() > sizes_kept)
        rasters.pop_back();
    return rasters.front();
}

// With a clear border for smooth edges when it is turned, and on even pixels so that it halves exactly.
QRect pixel_bounds(const QRectF& bounds, QSizeF scale)
{
    const QRect pixels = QTransform::fromScale(scale.width(), scale.height()).mapRect(bounds).toAlignedRect();
    // Clearing the lowest bit rounds down to even, for negative numbers too. Pixels 0 to 9 give a
    // corner of -2 and a size of 14, which is two clear pixels on either side; other positions may
    // leave just one.
    const QPoint corner((pixels.left() - 1) & ~1, (pixels.top() - 1) & ~1);
    return {corner, QSize((pixels.right() + 3 - corner.x()) & ~1, (pixels.bottom() + 3 - corner.y()) & ~1)};
}

// A stretched raster blends each pixel with its neighbours, so this many clear ones stay round what shows.
constexpr int clear_border = 2;

bool is_clear(const QImage& image, int row, int from, int to)
{
    const auto* const pixels = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    return std::all_of(pixels + from, pixels + to, [](QRgb pixel) { return qAlpha(pixel) == 0; });
}

Picture::Raster with_trimmed(Picture::Raster raster)
{
    const QImage& image = raster.image;
    int top = 0;
    // In a wholly clear image top and bottom meet at its height, and the border added below leaves
    // a scrap of at most two by two pixels.
    while (top < image.height() && is_clear(image, top, 0, image.width()))
        ++top;
    int bottom = image.height();
    while (bottom > top && is_clear(image, bottom - 1, 0, image.width()))
        --bottom;
    // Just past the rightmost pixel that shows.
    int right = 0;
    for (int row = top; row < bottom; ++row) {
        const auto* const pixels = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        // Searches from the row's end back to the best column so far. If nothing shows there,
        // base() is that column again and right stays as it was.
        const auto last =
            std::find_if(std::make_reverse_iterator(pixels + image.width()), std::make_reverse_iterator(pixels + right),
                         [](QRgb pixel) { return qAlpha(pixel) != 0; });
        right = std::max(right, static_cast<int>(last.base() - pixels));
    }
    top = std::max(0, top - clear_border);
    bottom = std::min(image.height(), bottom + clear_border);
    right = std::min(image.width(), right + clear_border);
    // This view owns no pixels and lives off raster.image, whose buffer stays in place when the
    // raster is moved. Its rows lie a full image row apart, hence the image's own bytes per line.
    if (bottom > top)
        raster.trimmed = QImage(image.constScanLine(top), right, bottom - top, image.bytesPerLine(), image.format());
    raster.trimmed_top = top;
    return raster;
}

} // namespace

struct Picture::Drawing {
    QRectF bounds;
    Painting painting;
    bool is_disc = false;
    std::list<Raster> rasters;
};

Picture::Picture(const QRectF& bounds, Painting painting)
    : drawing_(std::make_shared<Drawing>(Drawing{.bounds = bounds, .painting = std::move(painting)}))
{
}

Picture Picture::disc(double radius, Painting painting)
{
    Picture picture(centred(2 * radius, 2 * radius), std::move(painting));
    picture.drawing_->is_disc = true;
    return picture;
}

bool Picture::is_disc() const
{
    return drawing_ && drawing_->is_disc;
}

QRectF Picture::bounds() const
{
    return drawing_ ? drawing_->bounds : QRectF();
}

void Picture::paint(QPainter& painter) const
{
    if (!drawing_)
        return;
    // Undoes whatever the painting does to the painter, so that pictures can be composed one after
    // another.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    drawing_->painting(painter);
    painter.restore();
}

const Picture::Raster& Picture::raster(QSizeF scale) const
{
    // The picture must not be empty: unlike paint() and bounds(), this goes straight to the
    // drawing.
    return cached(drawing_->rasters, scale, [&] {
        const QRect pixels = pixel_bounds(bounds(), scale);
        QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // With a corner of -2, -2 the drawing's origin falls on pixel 2, 2 of the image.
        painter.translate(-pixels.topLeft());
        painter.scale(scale.width(), scale.height());
        paint(painter);
        // The painter has to let go of the image before it is moved away.
        painter.end();
        return with_trimmed({std::move(image), scale, pixels.topLeft()});
    });
}

const Picture::Raster& Picture::half_raster(QSizeF scale) const
{
    // A raster already painted at this half scale is found in the cache and serves as well.
    return cached(drawing_->rasters, scale / 2, [&] {
        const Raster& full = raster(scale);
        return with_trimmed({full.image.scaled(full.image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                             scale / 2, full.offset / 2});
    });
}

void Picture::drop_rasters() const
{
    if (drawing_)
        drawing_->rasters.clear();
}

Frames animation(const QRectF& bounds, int count, const std::function<void(QPainter&, double)>& painting)
{
    Frames frames;
    // Four frames get the phases 0, 0.25, 0.5 and 0.75; a phase of 1 would show the first frame
    // twice in a loop.
    for (int i = 0; i < count; ++i)
        frames.emplace_back(bounds, [painting, phase = 1.0 * i / count](QPainter& p) { painting(p, phase); });
    return frames;
}

Frames pulse(const QRectF& bounds, int count, const std::function<void(QPainter&, double)>& painting)
{
    Frames frames = animation(bounds, count, [painting](QPainter& painter, double phase) {
        painting(painter, (1 - std::cos(2 * std::numbers::pi * phase)) / 2);
    });
    // The cosine is symmetric, so with 8 frames the levels rise from frame 0 to 4, and frames 5, 6
    // and 7 share the drawings and rasters of 3, 2 and 1.
    for (int i = count / 2 + 1; i < count; ++i)
        frames[i] = frames[count - i];
    return frames;
}

} // namespace orvanto
