/*
 * Builds one board out of clips and afterwards only changes what those clips show. The painters
 * draw the plate, arrows and selector; the BoardView constructor places them by the board's layout
 * and collects the stake controls, each with its group, for the play code to hook up. The same
 * cells serve all hundreds: first_number_ is the number of cell 0, and show_hundred sets it before
 * the spots are labelled again. Stakes are handed in at each call and not kept here.
 */
#include "fun_games/triple_chance/board_view.h"

#include "art/surfaces.h"
#include "art/type.h"

namespace orvanto::fun::triple {

using namespace art;

namespace {

constexpr double plate_corner = 10;
constexpr double plate_height = 4;
constexpr double title_width = 84;
constexpr double cancel_width = 68;
constexpr double cancel_gap = 5;
constexpr QColor slate{0x2E, 0x2A, 0x40};

struct GuideLine {
    const char* name;
    QColor colour;
};

// For the even and the odd hundreds.
constexpr std::array guide_lines{GuideLine{"pink_line", {0xFF, 0x8F, 0xC8}},
                                 GuideLine{"blue_line", {0x7C, 0xC8, 0xFF}}};

// Counted from the right of the strip.
QRectF cancel_box(const BoardLayout& layout, int place)
{
    // On a square board the zoom-out box starts near 147.5, so place 0 (CLEAR) ends at about 142.5
    // and place 1 (UNDO) 73 further left, at 69.5.
    const double right = layout.zoom_out_box().left() - cancel_gap - place * (cancel_width + cancel_gap);
    return {right - cancel_width, layout.strip.top() + 1.5, cancel_width, layout.strip.height() - 3};
}

QString pays_of(Board board)
{
    return QString("PAYS %1×").arg(board_rules[board].pays);
}

void paint_magnifier(QPainter& painter, const QRectF& box)
{
    const double radius = 0.24 * box.width();
    // The lens sits a little off the centre, away from the handle, so that the two together look
    // centred in the box.
    const QPointF lens = box.center() - QPointF(radius, radius) / 4;
    painter.setPen(QPen(gold, radius / 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(lens, radius, radius);
    painter.drawLine(lens + polar(radius, 45), lens + polar(1.8 * radius, 45));
    for (const double degrees : {0.0, 90.0})
        painter.drawLine(lens - polar(0.42 * radius, degrees), lens + polar(0.42 * radius, degrees));
}

void paint_plate(QPainter& painter, Board board)
{
    const BoardLayout& layout = layout_of(board);
    paint_shadow(painter, layout.plate, plate_corner, plate_height);
    painter.fillPath(rounded(layout.plate, plate_corner), fall(layout.plate, mixed(ink, layout.colour, 0.2), ink));
    painter.strokePath(rounded(grown(layout.plate, -1.2), plate_corner - 1), QPen(brass(layout.plate), 2.4));

    for (int cell = 0; cell < layout.cell_count(); ++cell) {
        // The row is added to shift the pattern by one on each line. With ten cells to a row,
        // cells 0 and 10 are both even; by the cell alone the board would show stripes, not a
        // chequer.
        const bool is_dark = (cell + cell / cells_per_row) % 2 == 1;
        paint_tile(painter, layout.cell(cell), is_dark ? layout.colour.darker(165) : layout.colour);
    }

    // Top and bottom both move up by 1, so the height stays the strip's: 33 on a square board
    // gives a title size of 28, and 25 on the single board gives 21.
    const QRectF heading = layout.strip.adjusted(4, -1, 0, -1);
    paint_title(painter, heading, layout.title, title(qRound(0.85 * heading.height())).left());
    QRectF note = layout.strip.adjusted(title_width, 0, 0, 0);
    note.setRight(cancel_box(layout, 1).left());
    // A square board has no room for more; the rest of its terms stand under it.
    draw_text(painter, note, layout.rows == 1 ? terms_of(board) : pays_of(board), caption(11));
    // The zoom-out button has this same box and is hidden until the board is zoomed, so the
    // magnifier marks the place in the normal layout.
    paint_magnifier(painter, layout.zoom_out_box());
}

Clip& add_base(Clip& scene, Board board)
{
    const BoardLayout& layout = layout_of(board);
    // The picture is larger than the plate to leave room for its shadow, while the hit area below
    // is the plate alone, so the shadow takes no clicks.
    const Picture plate(grown(layout.plate, 2 * plate_height), [board](QPainter& p) { paint_plate(p, board); });
    Clip& base = scene.add(layout.name, layout.home, plate);
    base.set_hit_area(layout.plate);
    return base;
}

// It is only ever seen zoomed, and is then as round and as large as any other close button.
Clip& add_zoom_out(Clip& base, const BoardLayout& layout)
{
    Clip& button = base.add<CloseButton>("tripple_click", layout.zoom_out_box().center());
    // The base's scale multiplies the button's own: 1.56 × 1 / 1.56 makes 1 across, and the same
    // holds for the height.
    button.set_scale({1 / layout.zoomed_scale.width(), 1 / layout.zoomed_scale.height()});
    button.hide();
    return button;
}

Clip& add_invitation(Clip& base, const BoardLayout& layout)
{
    constexpr int pulse_frames = 40;
    const QRectF face = centred(148, 26);
    // Hangs under the plate and overlaps it by 2, so that no slit shows between them.
    Clip& tab = base.add("invitation", QPointF(0, layout.plate.bottom() + face.height() / 2 - 2));
    tab.set_frames(pulse(grown(face, 1), pulse_frames, [face](QPainter& painter, double level) {
        // The rectangle over the upper half squares off the top corners, where the tab meets the
        // plate. It overlaps the rounded shape, and the winding rule keeps that overlap filled;
        // the default odd-even rule would leave it empty.
        QPainterPath shape = rounded(face, plate_corner);
        shape.addRect(face.adjusted(0, 0, 0, -face.height() / 2));
        shape.setFillRule(Qt::WindingFill);
        painter.fillPath(shape, fall(face, mixed(gold, dark_gold, 0.25), mixed(gold, pale_gold, level)));
        draw_text(painter, face, "CLICK TO PLAY", caption(13).in(ink));
    }));
    tab.set_hit_area(face);
    tab.set_hand_cursor(true);
    tab.play();
    tab.hide();
    return tab;
}

// Frame 1 is normal, frame 2 pressed. It points `degrees` clockwise from the right.
Frames arrow_frames(QSizeF size, double degrees)
{
    const auto arrow = [=](const QColor& tile, const QColor& mark) {
        return Picture(centred(size), [=](QPainter& painter) {
            paint_tile(painter, centred(size), tile);
            // Turned only after the tile is painted: the tile need not be square, and would not
            // fit its box if it turned with the mark. The mark itself is drawn pointing right, so
            // 90 degrees makes it point down.
            painter.rotate(degrees);
            painter.setBrush(mark);
            painter.drawPolygon(QPolygonF({{-4, -6}, {5.5, 0}, {-4, 6}}));
        });
    };
    return {arrow(slate, gold), arrow(gold, ink)};
}

// Frame 1 is normal. On frame 2 it is chosen, and grows out of the guide line in that line's colour.
class SelectorButton : public Pressable {
public:
    explicit SelectorButton(int hundred)
        : Pressable(QString("tripple_select_%1").arg(hundred), selector_box(hundred), tile_corner)
        , legend_(add<Text>("no_txt", extent(), label(13), label_of(Board::triples, hundred * cells_per_hundred)))
    {
        const QRectF face = extent();
        const QColor colour = guide_lines[hundred % guide_lines.size()].colour;
        // The normal tile is drawn a little shorter than its box, so the chosen one, which fills
        // the box, stands out as taller.
        set_frames({{face, [=](QPainter& p) { paint_tile(p, face.adjusted(0, 2, 0, -1.5), mixed(ink, colour, 0.2)); }},
                    {grown(face, 1), [=](QPainter& painter) {
                         painter.fillPath(rounded(face, tile_corner), fall(face, colour.lighter(130), colour));
                         // Starts 4 above the lower edge and is 5 high, so it squares off the
                         // lower corners and reaches 1 into the guide line, which begins at that
                         // edge. The frame is grown by 1 to hold it.
                         painter.fillRect(QRectF(face.left(), face.bottom() - 4, face.width(), 5), colour);
                     }}});
    }

private:
    // The chosen tile is bright and needs dark lettering; the normal one is dark and needs light.
    void frame_changed() override { legend_.set_colour(frame() == 2 ? ink : cream); }

    Text& legend_;
};

} // namespace

QString terms_of(Board board)
{
    const QString limit = "MAX " + number_text(board_rules[board].bet_limit);
    return QStringList{layout_of(board).plays_on, pays_of(board), limit}.join("  ·  ");
}

// Members are initialised in the order of their declaration, not of this list, so base must be
// declared before the controls that are added to it.
BoardView::BoardView(Clip& scene, Board board)
    : base(add_base(scene, board))
    , cancel_last(base.add<Button>("tripple_cancel_spc", cancel_box(layout_of(board), 1), "UNDO"))
    , cancel_all(base.add<Button>("tripple_cancel_bet", cancel_box(layout_of(board), 0), "CLEAR"))
    , zoom_out(add_zoom_out(base, layout_of(board)))
    , invitation(add_invitation(base, layout_of(board)))
    , board_(board)
    , layout_(layout_of(board))
{
    // A board with exactly one hundred of numbers fits its grid whole and gets no selector; only a
    // larger one has to turn between hundreds.
    const bool has_hundreds = board_rules[board].number_count > cells_per_hundred;
    Clip& window = base.add(has_hundreds ? "tripple_window" : "");
    if (layout_.rows > 1) {
        add_arrows(window, Group::Kind::row, "tripple_row_");
        add_arrows(window, Group::Kind::column, "tripple_column_");
    }
    if (has_hundreds)
        add_hundreds(window);
    add_spots(window);
}

void BoardView::add_spots(Clip& window)
{
    // Cells of a board are all of one size, so the art made for the first one fits the rest.
    const SpotArt art(layout_.cell(0).size(), board_rules[board_].digits);
    for (int cell = 0; cell < layout_.cell_count(); ++cell) {
        spots_.push_back(&window.add<SpotView>(layout_.spot_prefix + QString::number(cell), layout_.cell(cell), art));
        // The group carries the cell's place in the grid; which number that means depends on the
        // hundred on show when it is pressed.
        stake_controls_.push_back({{board_, Group::Kind::spot, cell}, spots_.back()});
    }
}

void BoardView::add_arrows(Clip& window, Group::Kind kind, const QString& prefix)
{
    // The buttons of one kind differ in place, not in size, so one set of frames serves them all.
    const Frames frames = arrow_frames(layout_.box_of({board_, kind}).size(), kind == Group::Kind::row ? 0 : 90);
    // The number of columns is used for the rows too. That holds while a board with arrows has as
    // many rows as columns; any other shape would need a count for each kind.
    for (int index = 0; index < cells_per_row; ++index) {
        const Group group{board_, kind, index};
        Clip& arrow = window.add<Pressable>(prefix + QString::number(index), layout_.box_of(group), tile_corner);
        arrow.set_frames(frames);
        // Kept in a list of their own as well, since only the arrows are shown pressed or released
        // by group.
        arrows_.push_back({group, &arrow});
        stake_controls_.push_back(arrows_.back());
    }
}

void BoardView::add_hundreds(Clip& window)
{
    const Group whole{board_, Group::Kind::hundred};
    Clip& button = window.add<Pressable>("hundred", layout_.box_of(whole), tile_corner);
    button.set_picture({button.extent(), [face = button.extent()](QPainter& painter) {
                            paint_tile(painter, face, slate.lighter(130));
                            draw_text(painter, face, "ALL", label(11).in(pale_gold));
                        }});
    stake_controls_.push_back({whole, &button});

    for (const GuideLine& line : guide_lines) {
        const Picture stroke(guide_line_box(), [line](QPainter& p) { p.fillRect(guide_line_box(), line.colour); });
        guide_lines_.push_back(&window.add(line.name, QPointF(), stroke));
    }
    for (int hundred = 0; hundred < board_rules[board_].number_count / cells_per_hundred; ++hundred)
        selector_.push_back(&base.add<SelectorButton>(hundred));
}

void BoardView::show_stakes(const StakeLedger& stakes)
{
    // Labels are written again along with the stakes, since the same spot stands for another
    // number in each hundred: with 300 as the first number, cell 47 shows 347.
    int number = first_number_;
    for (SpotView* spot : spots_) {
        spot->show_stake(label_of(board_, number), stakes[spot_index(board_, number)]);
        ++number;
    }
}

void BoardView::show_hundred(int hundred, const StakeLedger& stakes)
{
    first_number_ = hundred * cells_per_hundred;
    // On a board without hundreds the selector and the guide lines are both empty, so neither loop
    // body runs: nothing is looked up in an empty list, and there is no remainder by zero.
    // Elsewhere the hundred must be one that the selector has, as it is not checked.
    for (Clip* button : selector_)
        button->go_to_and_stop(button == selector_[hundred] ? 2 : 1);
    for (Clip* line : guide_lines_)
        line->set_visible(line == guide_lines_[hundred % guide_lines_.size()]);
    show_stakes(stakes);
}

SpotView& BoardView::show_win(int number, const StakeLedger& stakes)
{
    // The hundred is turned first, because that draws all spots anew and would wipe a mark made
    // before it. Number 347 is then cell 47 of hundred 3; on the smaller boards the hundred is
    // always 0.
    show_hundred(number / cells_per_hundred, stakes);
    SpotView& spot = *spots_[number % cells_per_hundred];
    spot.show_win();
    return spot;
}

void BoardView::show_pressed(const Group& group, bool pressed)
{
    for (const StakeControl& arrow : arrows_) {
        // A spot or the whole hundred matches no arrow, so for those groups the call changes
        // nothing.
        if (arrow.group == group)
            arrow.clip->go_to_and_stop(pressed ? 2 : 1);
    }
}

void BoardView::release_buttons()
{
    for (const StakeControl& arrow : arrows_)
        arrow.clip->go_to_and_stop(1);
}

void BoardView::set_zoomed(bool zoomed)
{
    base.set_position(zoomed ? layout_.zoomed_position : layout_.home);
    base.set_scale(zoomed ? layout_.zoomed_scale : QSizeF(1, 1));
    zoom_out.set_visible(zoomed);
    // A zoomed board overlaps its neighbours and has to lie above them. Going back needs no
    // reordering, since the boards do not overlap in their home places.
    if (zoomed)
        base.bring_to_front();
}

} // namespace orvanto::fun::triple
