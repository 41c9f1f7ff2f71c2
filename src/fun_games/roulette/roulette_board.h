// A fun roulette's board on the stage: its print, its spots, and a chip on each spot that holds a stake.
#pragma once

#include "platform/stage/text.h"
#include "roulette_tables/art/board_view.h"
#include "server/number_text.h"

#include <span>

namespace orvanto::fun {

class RouletteBoard : public Clip {
public:
    // `marker_size` is that of a chip on a spot.
    RouletteBoard(QString name, const QRectF& box, const roulette::Board& board, QSizeF marker_size);

    Clip& spot(roulette::SpotIndex index) const { return spots_[index]; }

    void show_stake(roulette::SpotIndex index, Points stake);
    void show_stakes(std::span<const Points> stakes);
    void show_no_stakes();

    // The spot, and the numbers that it covers.
    void light(roulette::SpotIndex index) const;
    // The spot, and all the numbers.
    void put_out(roulette::SpotIndex index) const;
    void put_all_out() const;
    void set_inviting(bool inviting) const;

private:
    struct Marker {
        Clip* chip = nullptr;
        Text* amount = nullptr;
    };

    const Picture& chip_picture(Points stake);

    const roulette::Board& board_;
    const roulette::BoardView spots_;
    const QSizeF marker_size_;
    std::vector<Marker> markers_;
    std::map<QRgb, Picture> chip_pictures_;
};

} // namespace orvanto::fun
