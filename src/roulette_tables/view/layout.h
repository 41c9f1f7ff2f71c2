// Where things stand on a table's screen, in stage units.
#pragma once

#include <QRectF>

namespace orvanto::roulette::layout {

constexpr QRectF top_bar{0, 0, 1366, 64};
constexpr QRectF bottom_bar{0, 668, 1366, 100};
// What a page or a failure dims. The top bar stays clear, and with it the way home.
constexpr QRectF below_top_bar{0, 66, 1366, 702};

constexpr QPointF wheel_centre{238, 298};
constexpr QRectF result_plate{22, 534, 432, 120};
constexpr QRectF small_wheel{34, 546, 172, 96};

constexpr QRectF strip{485, 80, 705, 50};
constexpr QRectF racetrack{489, 147, 697, 170};
constexpr QRectF board{485, 336, 858, 290};
constexpr QRectF info_line{546, 630, 736, 32};

// Beside the strip and the racetrack: the clock of a timed table, or the auto-spin panel.
constexpr QRectF side_column{1204, 80, 140, 240};
constexpr QPointF needle_centre{1274, 148};
constexpr QRectF stop_button{1214, 264, 120, 46};

constexpr QRectF button_row{632, 686, 526, 66};
constexpr QRectF main_button{1166, 688, 178, 62};

constexpr QRectF page{176, 92, 1014, 648};

} // namespace orvanto::roulette::layout
