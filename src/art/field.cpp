/*
 * Builds an input from three children of one parent: a well with two frames, a heading and the
 * input itself. The input keeps a reference to the well and switches its frame whenever the focus
 * changes.
 */
#include "art/field.h"

#include "art/surfaces.h"
#include "art/type.h"

namespace orvanto::art {

namespace {

constexpr double corner = 10;
constexpr double glow_reach = 7;

class Field : public TextInput {
public:
    Field(QString name, const QRectF& box, InputRules rules, Clip& well)
        : TextInput(std::move(name), box, body(20), rules)
        , well_(well)
    {
    }

protected:
    // The numbers follow the order given to set_frames() in add_field(): 1 is plain, 2 focused.
    void focus_changed(bool focused) override { well_.go_to_and_stop(focused ? 2 : 1); }

private:
    Clip& well_;
};

} // namespace

TextInput& add_field(Clip& parent, QString name, const QRectF& box, const QString& heading, InputRules rules)
{
    // Both frames share the larger bounds, so that the halo has room.
    const QRectF bounds = grown(box, glow_reach);
    const Picture plain(bounds, [box](QPainter& painter) { paint_well(painter, box, corner); });
    const Picture focused(bounds, [box](QPainter& painter) {
        paint_halo(painter, box, corner, glow_reach, faded(gold, 0.45));
        paint_well(painter, box, corner);
        painter.strokePath(rounded(box, corner), QPen(gold, 2));
    });
    // The well has to exist before the input, which is handed a reference to it.
    Clip& well = parent.add();
    well.set_frames({plain, focused});
    parent.add<Text>(QString(), QRectF(box.left() + 2, box.top() - 26, box.width(), 20), caption(13).left(), heading);
    return parent.add<Field>(std::move(name), box, rules, well);
}

} // namespace orvanto::art
