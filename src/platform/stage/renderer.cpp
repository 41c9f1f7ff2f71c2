#include "platform/stage/renderer.h"

#include "platform/stage/stage.h"

#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace orvanto {

namespace {

// Past this many separate areas, one pass over all that lies between them is cheaper: each area is one clip, and Qt
// makes a new clip object, and the window a new region, for each.
constexpr std::size_t most_areas = 12;
// Covers a raster's border and the rounding of its place.
constexpr int area_margin = 2;
// A raster shown at less than this share of its pixels skips some of them, and shimmers.
constexpr double shimmer_share = 0.3;

QSizeF times(QSizeF a, QSizeF b)
{
    return {a.width() * b.width(), a.height() * b.height()};
}

double area_of(QSizeF size)
{
    return size.width() * size.height();
}

QRectF device_bounds(const Picture& picture, const QTransform& to_device)
{
    if (!picture.is_disc())
        return to_device.mapRect(picture.bounds());
    const double diameter = picture.bounds().width();
    return centred(diameter * std::hypot(to_device.m11(), to_device.m21()),
                   diameter * std::hypot(to_device.m12(), to_device.m22()))
        .translated(to_device.dx(), to_device.dy());
}

// Joins areas wherever painting them as one is no more work than painting both.
void add_area(Renderer::Damage& damage, QRect area)
{
    const auto joins = [&](const QRect& other) {
        return area_of((area | other).size()) <= area_of(area.size()) + area_of(other.size());
    };
    for (auto other = std::find_if(damage.begin(), damage.end(), joins); other != damage.end();
         other = std::find_if(damage.begin(), damage.end(), joins)) {
        area |= *other;
        damage.erase(other);
    }
    if (damage.size() == most_areas) {
        for (const QRect& other : damage)
            area |= other;
        damage.clear();
    }
    damage.push_back(area);
}

QPoint trimmed_corner(const Picture::Raster& raster)
{
    return raster.offset + QPoint(0, raster.trimmed_top);
}

// Qt shares out every fill of more than a few lines among its thread pool, and waking the pool costs several times
// what most fills do. It leaves alone the work that is already on that pool, so a whole frame is sent there at once.
QThreadPool& painting_pool()
{
    static QThreadPool& pool = []() -> QThreadPool& {
        QThreadPool& global = *QThreadPool::globalInstance();
        // Always the same thread, because each has a cache of glyphs to itself.
        global.setMaxThreadCount(1);
        global.setExpiryTimeout(-1);
        return global;
    }();
    return pool;
}

// Lives on the stack of the one who waits for it, so that handing a frame over allocates nothing of its own, though the
// pool still makes an entry in its queue for it. Once it has run, the pool does not touch a runnable it is not to
// delete.
template <class Painting>
class Handover final : public QRunnable {
public:
    explicit Handover(const Painting& painting)
        : painting_(painting)
    {
        setAutoDelete(false);
    }

    void run() override
    {
        painting_();
        done_.release();
    }

    void wait() { done_.acquire(); }

private:
    const Painting& painting_;
    QSemaphore done_;
};

template <class Painting>
void run_unshared(const Painting& painting)
{
    Handover handover(painting);
    painting_pool().start(&handover);
    handover.wait();
}

} // namespace

// The damage never holds more than most_areas areas, so it is given room for them once.
Renderer::Renderer()
{
    damage_.reserve(most_areas);
}

const Renderer::Damage& Renderer::update(const Clip& scene, QSize device)
{
    const QRect whole({}, device);
    const QSizeF stretch(device.width() / stage_rect.width(), device.height() / stage_rect.height());
    std::swap(before_, items_);
    items_.clear();
    collect(scene, {.to_device = QTransform::fromScale(stretch.width(), stretch.height()),
                    .shown_scale = stretch,
                    .raster_scale = stretch,
                    .window = whole});
    damage_.clear();
    if (std::exchange(device_, device) != device)
        damage_.push_back(whole);
    else
        add_changes();
    // Only the list's room is kept: the pictures of the frame before go now, not with the next frame.
    before_.clear();
    return damage_;
}

void Renderer::add_changes()
{
    before_by_clip_.clear();
    for (Item& item : before_)
        before_by_clip_.push_back(&item);
    std::sort(before_by_clip_.begin(), before_by_clip_.end(),
              [](const Item* a, const Item* b) { return std::less()(a->clip, b->clip); });
    for (const Item& item : items_) {
        Item* const was = item_before(item.clip);
        if (was && was->picture == item.picture && was->placement == item.placement)
            was->unchanged = true;
        else
            add_area(damage_, item.area);
    }
    for (const Item& item : before_) {
        if (!item.unchanged)
            add_area(damage_, item.area);
    }
}

Renderer::Item* Renderer::item_before(const Clip* clip)
{
    const auto found = std::lower_bound(before_by_clip_.begin(), before_by_clip_.end(), clip,
                                        [](const Item* item, const Clip* key) { return std::less()(item->clip, key); });
    return found != before_by_clip_.end() && (*found)->clip == clip ? *found : nullptr;
}

Renderer::Placement Renderer::place(const Clip& clip, const Placement& parent)
{
    Placement own = parent;
    own.to_device = clip.to_parent() * parent.to_device;
    own.restackings += clip.restackings_;
    if (clip.turns_) {
        // Any of its sides may come to lie along the parent's finer axis.
        own.turns = true;
        own.raster_scale = own.raster_scale.expandedTo(own.raster_scale.transposed());
    }
    own.shown_scale = times(own.shown_scale, clip.scale_);
    own.raster_scale = times(own.raster_scale, clip.largest_scale_.value_or(clip.scale_));
    if (clip.viewport_)
        own.window &= own.to_device.mapRect(*clip.viewport_).toRect();
    return own;
}

void Renderer::collect(const Clip& clip, const Placement& parent)
{
    if (!clip.is_visible() || (clip.picture().is_empty() && clip.children().empty()))
        return;
    const Placement placement = place(clip, parent);
    if (!clip.picture().is_empty()) {
        const QRectF bounds = grown(device_bounds(clip.picture(), placement.to_device), area_margin);
        if (const QRect area = bounds.toAlignedRect() & placement.window; !area.isEmpty())
            items_.push_back({&clip, clip.picture(), placement, area});
    }
    for (const auto& child : clip.children())
        collect(*child, placement);
}

void Renderer::paint(QPainter& painter, const Damage& areas) const
{
    run_unshared([&] {
        const QTransform pixels = painter.transform();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const QRect& area : areas) {
            // Qt makes a new clip object for each clip, so a clip serves every item of which it shows just what a
            // clip of the item's own area would: the pixels of a turned or stretched raster follow where each of its
            // rows begins to be painted, and a raster's border may hold the overflow of its drawing.
            // Unset at each area's start: an item that reaches nothing of this area would keep the clip of the area
            // before.
            std::optional<QRect> clipped;
            for (const Item& item : items_) {
                if (!item.area.intersects(area))
                    continue;
                const Landing landing = land(item);
                const QRect reach = landing.reach();
                const QRect own = item.area & area;
                const auto serves = [&](const QRect& clip) { return (reach & clip) == (reach & own); };
                if (!clipped || !serves(*clipped)) {
                    clipped = serves(area & item.placement.window) ? area & item.placement.window : own;
                    painter.setClipRect(*clipped);
                }
                draw(painter, landing);
                painter.setTransform(pixels);
            }
        }
    });
}

Renderer::Landing Renderer::land(const Item& item)
{
    const Placement& placement = item.placement;
    if (!placement.turns && placement.shown_scale == placement.raster_scale) {
        // Copied pixel for pixel, which is both the sharpest and the fastest way.
        const Picture::Raster& raster = item.picture.raster(placement.raster_scale);
        return {.image = raster.trimmed,
                .at = placement.to_device.map(QPointF()).toPoint() + trimmed_corner(raster),
                .copied = true};
    }
    const bool would_shimmer = area_of(placement.shown_scale) < shimmer_share * area_of(placement.raster_scale);
    const Picture::Raster& raster =
        would_shimmer ? item.picture.half_raster(placement.raster_scale) : item.picture.raster(placement.raster_scale);
    const QTransform to_units = QTransform::fromScale(1 / raster.scale.width(), 1 / raster.scale.height());
    // Turned, or shrunk to less than half across, its pixels follow where each row begins, and so it is painted whole.
    const QSizeF shown = times(placement.shown_scale, {1 / raster.scale.width(), 1 / raster.scale.height()});
    if (placement.turns || shown.width() < 0.5 || shown.height() < 0.5)
        return {.image = raster.image, .to_pixels = to_units * placement.to_device, .at = raster.offset};
    return {.image = raster.trimmed, .to_pixels = to_units * placement.to_device, .at = trimmed_corner(raster)};
}

QRect Renderer::Landing::reach() const
{
    return to_pixels.mapRect(QRectF(at, image.size())).toAlignedRect();
}

void Renderer::draw(QPainter& painter, const Landing& landing)
{
    if (!landing.copied)
        painter.setTransform(landing.to_pixels, true);
    painter.drawImage(landing.at, landing.image);
}

} // namespace orvanto
