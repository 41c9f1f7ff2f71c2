// Where the fun roulette's controls stand. Those that never move keep clear of both layouts and of the big wheel.
#pragma once

#include <QRectF>

#include <array>

namespace orvanto::fun::fun_roulette_layout {

// The two values of something that changes with the zoom.
template <class Value>
struct Zoomed {
    Value normal;
    Value big;

    constexpr Value when(bool is_big) const { return is_big ? big : normal; }
};

using Places = Zoomed<QPointF>;

constexpr QSizeF table_size{1320, 272};
constexpr Places table{{702.2, 573.45}, {702.2, 473.45}};
constexpr Zoomed<QSizeF> table_scale{{0.956, 0.942}, {0.95, 1.25}};

constexpr Places cancel_one{{173, 406.55}, {505.2, 691.2}};
constexpr Places cancel_all{{1175.5, 406.55}, {884.95, 691.2}};
constexpr Places zoom_toggle{{1181.45, 290.95}, {180, 272}};
constexpr Places bet_ok{{1274.25, 351.4}, {1190.95, 275}};
// Over the pedestal, or over the outside spots, on which it never stakes.
constexpr Places racetrack{{726, 367}, {702.2, 598}};

struct ChipPlaces {
    int value;
    Places places;
};

constexpr std::array<ChipPlaces, 8> chips{{
    {1, {{56, 298}, {612, 137}}},
    {5, {{147, 298}, {692, 137}}},
    {10, {{240, 298}, {772, 137}}},
    {50, {{331, 298}, {535, 195}}},
    {100, {{56, 351}, {606, 195}}},
    {500, {{147, 351}, {677, 195}}},
    {1000, {{240, 351}, {748, 195}}},
    {5000, {{331, 351}, {819, 195}}},
}};
constexpr QSizeF big_chip_scale{1.017, 1.25};

constexpr Places wheel{{672.6, 176}, {672.6, 250}};
constexpr Zoomed<QSizeF> wheel_scale{{0.544, 0.31}, {0.95, 0.6}};
// Where its shrinking ends, just short of its normal size.
constexpr QSizeF shrunk_wheel_scale{0.55, 0.3};

constexpr QRectF left_panel{14, 12, 340, 228};
constexpr QRectF right_panel{1012, 12, 340, 228};
constexpr QRectF bottom_bar{0, 717, 1366, 51};

} // namespace orvanto::fun::fun_roulette_layout
