/*
 * Spreads the stakes on the board's spots over the results that they cover, giving one sum per
 * result. The shares are those same returns divided by the factor for a single number, so the two
 * lists cannot drift apart.
 */
#include "fun_games/roulette/returns.h"

namespace orvanto::fun {

namespace {

constexpr double straight_factor = 36;

} // namespace

std::vector<Points> returns_by_result(const roulette::Board& board, std::span<const Points> stakes)
{
    std::vector<Points> returns(board.result_count());
    for (roulette::SpotIndex spot = 0; spot < board.size(); ++spot) {
        const std::vector<int>& covered = board[spot].numbers;
        // A stake of 10 on a spot with two numbers has factor 18 and adds 180 to both, which makes
        // a share of 5.00 each. `stakes` needs an entry for each spot of the board.
        const double factor = straight_factor / static_cast<double>(covered.size());
        for (const int result : covered)
            returns[result] += factor * stakes[spot];
    }
    return returns;
}

QStringList shares_by_result(const roulette::Board& board, std::span<const Points> stakes)
{
    QStringList shares;
    for (const Points returned : returns_by_result(board, stakes))
        shares.append(two_decimals(returned / straight_factor));
    return shares;
}

} // namespace orvanto::fun
