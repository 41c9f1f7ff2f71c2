/*
 * Fills a rectangle with a radial gradient from lit to shaded, then lays a repeating noise tile
 * over it at device resolution. The tile is built once, on first use, and shared by every cloth.
 * backdrop() wraps this and a screen's fixtures in one Picture, cloth first so that the fixtures
 * land on top.
 */
#include "art/cloth.h"

#include "art/surfaces.h"
#include "platform/stage/stage.h"

#include <random>

namespace orvanto::art {

namespace {

const QImage& grain()
{
    static const QImage tile = [] {
        constexpr int side = 192;
        constexpr int strongest = 9;
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        // Left at its default seed, so the grain comes out the same on every run.
        std::minstd_rand fibres;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Gives -9 to 9. The image is premultiplied, so a tone of 8 is white at alpha 4
                // and a tone of -8 is black at alpha 16.
                const int tone = static_cast<int>(fibres() % (2 * strongest + 1)) - strongest;
                image.setPixel(x, y,
                               tone > 0 ? qRgba(tone / 2, tone / 2, tone / 2, tone / 2) : qRgba(0, 0, 0, -2 * tone));
            }
        }
        return image;
    }();
    return tile;
}

} // namespace

void paint_cloth(QPainter& painter, const QRectF& rect, const Cloth& cloth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Slightly over half the diagonal, so a corner lies at 0.5 / 0.56, about 0.89 of the way to
    // fully shaded.
    const double reach = 0.56 * std::hypot(rect.width(), rect.height());
    painter.fillRect(rect, radial(rect.center(), reach,
                                  {{0, cloth.lit}, {0.5, mixed(cloth.lit, cloth.shaded, 0.35)}, {1, cloth.shaded}}));
    // The grain is as fine as the device's pixels, whatever their size.
    const QRectF pixels = painter.transform().mapRect(rect);
    painter.resetTransform();
    painter.fillRect(pixels, grain());
    painter.restore();
}

Picture backdrop(const Cloth& cloth, Painting fixtures)
{
    return {stage_rect, [cloth, fixtures = std::move(fixtures)](QPainter& painter) {
                paint_cloth(painter, stage_rect, cloth);
                fixtures(painter);
            }};
}

} // namespace orvanto::art
