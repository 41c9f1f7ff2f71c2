/*
 * Builds the wheel from several clips and switches them between two states: turning, with the ring
 * running and a question mark in the hub, and resting, with number, lamp and multiplier set
 * together. The caller supplies the angles of a turn through turn_to and has to end it with
 * rest_on, which is what stops the ring.
 */
#include "fun_games/fun_target/wheel_view.h"

#include "art/type.h"
#include "fun_games/fun_target/rules.h"
#include "fun_games/fun_target/wheel_painting.h"

#include <cmath>

namespace orvanto::fun::target {

namespace {

// One past the last lamp: paint_joker_ring has no lamp 11 and so lights none.
constexpr int unlit_ring_frame = highest_ring_joker + 1;
constexpr int diamond_frames = 36;

Clip& add_face(Clip& parent, QPointF centre)
{
    Clip& face = parent.add("fortune_wheel", centre, Picture::disc(face_radius, paint_face));
    // A sibling of the face and not its child, so the glass stays still when the face is rotated.
    parent.add(QString(), centre, Picture::disc(face_radius + 8, paint_glass));
    return face;
}

Clip& add_joker_ring(Clip& parent, QPointF centre)
{
    Frames frames;
    for (int joker = 1; joker <= unlit_ring_frame; ++joker)
        frames.push_back(Picture::disc(joker_ring_radius, [joker](QPainter& p) { paint_joker_ring(p, joker); }));
    Clip& ring = parent.add("inner_circle", centre);
    ring.set_frames(std::move(frames));
    return ring;
}

Text& add_hub(Clip& parent, QPointF centre)
{
    parent.add(QString(), centre, Picture::disc(hub_radius + 1, paint_hub));
    return parent.add<Text>("joker_txt", centred(82, 48).translated(centre + QPointF(0, 8)), art::label(38));
}

Clip& add_pointer(Clip& parent, QPointF pivot)
{
    parent.add(QString(), pivot, Picture(pointer_bounds, paint_pointer));
    Clip& diamond = parent.add("diamond", pivot);
    diamond.set_frames(animation(centred(2 * diamond_reach, 2 * diamond_reach), diamond_frames, paint_diamond));
    return diamond;
}

int ring_frame_of(double joker)
{
    // A joker of 3 gives frame 3; 0, 2.5 and 12 all give frame 11, the unlit one.
    const bool has_lamp = joker >= 1 && joker <= highest_ring_joker && joker == std::floor(joker);
    return has_lamp ? static_cast<int>(joker) : unlit_ring_frame;
}

} // namespace

// Fields are initialised in the order of their declaration, and each helper adds clips to
// `parent`, so reordering the fields would change the order of the clips.
WheelView::WheelView(Clip& parent, QPointF centre)
    : face_(add_face(parent, centre))
    , ring_(add_joker_ring(parent, centre))
    , joker_(add_hub(parent, centre))
    , diamond_(add_pointer(parent, centre + pointer_pivot))
{
}

void WheelView::rest_on(int number, std::optional<double> joker)
{
    face_.set_rotation(resting_angle(number));
    ring_.go_to_and_stop(ring_frame_of(joker.value_or(0)));
    joker_.set_text(joker ? number_text(*joker) + 'x' : "–");
}

void WheelView::turn_to(double degrees)
{
    face_.set_rotation(degrees);
    ring_.play();
    joker_.set_text(QStringLiteral("?"));
}

void WheelView::set_glinting(bool glinting)
{
    if (glinting)
        diamond_.play();
    else
        diamond_.go_to_and_stop(1);
}

} // namespace orvanto::fun::target
