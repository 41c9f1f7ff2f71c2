/*
 * Holds the fun roulette's board and racetrack, each built at the first call and then shared by
 * all callers.
 */
#include "fun_games/fun_roulette/double_zero_board.h"

namespace orvanto::roulette {

const Board& double_zero_board()
{
    static const Board board({
        .result_count = 38,
        .trios = {{0, 1, 2}, {0, 2, double_zero}, {2, 3, double_zero}},
        .splits = {{0, 1}, {0, 2}, {2, double_zero}, {3, double_zero}, {0, double_zero}},
    });
    return board;
}

const Racetrack& double_zero_racetrack()
{
    // Fetches the board itself, so either function may be called first.
    static const Racetrack racetrack = make_racetrack(double_zero_board(), "split_0_37");
    return racetrack;
}

} // namespace orvanto::roulette
