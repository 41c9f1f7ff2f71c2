// Puts a scene on a device of any size, repainting only what differs from the frame before.
#pragma once

#include "platform/stage/clip.h"

namespace orvanto {

class Renderer {
public:
    using Damage = std::vector<QRect>;

    // Takes in the scene as it now is, stretched to `device` pixels, and returns the areas that have changed.
    Damage update(const Clip& scene, QSize device);
    // Paints those areas of the scene last taken in. The painter's units are pixels.
    void paint(QPainter& painter, const Damage& areas) const;

private:
    // What a clip inherits from its parents.
    struct Placement {
        QTransform to_device;
        QSizeF shown_scale;  // pixels per unit
        QSizeF raster_scale; // the same, at the largest that a tween may make it
        bool turns = false;
        QRect window;
        std::uint64_t restackings = 0;

        bool operator==(const Placement&) const = default;
    };

    struct Item {
        const Clip* clip; // only an identity: the clip may be gone
        Picture picture;
        Placement placement;
        QRect area;
    };

    static Placement place(const Clip& clip, const Placement& parent);
    void collect(const Clip& clip, const Placement& parent);
    static void draw(QPainter& painter, const Item& item);

    QSize device_;
    std::vector<Item> items_; // back to front
};

} // namespace orvanto
