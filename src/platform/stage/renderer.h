// Puts a scene on a device of any size, repainting only what differs from the frame before.
#pragma once

#include "platform/stage/clip.h"

namespace orvanto {

class Renderer {
public:
    using Damage = std::vector<QRect>;

    Renderer();

    // Takes in the scene as it now is, stretched to `device` pixels, and returns the areas that have changed. They hold
    // until the next update.
    const Damage& update(const Clip& scene, QSize device);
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
        bool unchanged = false; // of an item of the frame before, when this frame shows it just as it was
    };

    // Where an item's raster is drawn, in the painter's units.
    struct Landing {
        const QImage& image;
        QTransform to_pixels; // from the raster's pixels
        QPoint at;            // of the image's corner, in the raster's pixels
        bool copied = false;  // pixel for pixel, by no more than a move

        QRect reach() const;
    };

    static Placement place(const Clip& clip, const Placement& parent);
    void collect(const Clip& clip, const Placement& parent);
    static Landing land(const Item& item);
    static void draw(QPainter& painter, const Landing& landing);

    // To the damage: the areas of the items that are new, changed or gone since the frame before.
    void add_changes();
    Item* item_before(const Clip* clip);

    QSize device_;
    std::vector<Item> items_; // back to front
    // Their room is kept from frame to frame, so that taking in a frame no larger than the two before it allocates
    // nothing.
    std::vector<Item> before_;          // the items of the frame before, while this one is compared with it
    std::vector<Item*> before_by_clip_; // the same, in the order of their clips
    Damage damage_;
};

} // namespace orvanto
