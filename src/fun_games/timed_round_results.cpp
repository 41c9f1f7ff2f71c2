#include "fun_games/clock_correction.h"
#include "fun_games/timed_round.h"

#include <algorithm>

namespace orvanto::fun {

void TimedRound::ask_result()
{
    // An earlier round that is still waiting is given up: this result would otherwise spin before its round has ended.
    if (game_rotation_wait_)
        pass_round();
    win_received_.reset();
    result_given_up_ = false;
    next_result_asked_ = spinning_.has_value();
    poll_.start();
}

// The server pays on what it holds: the stakes that it accepted. Those whose acceptance is still on its way, or came
// only after the result was asked for, and a bet that an earlier visit left on its way, it may or may not have held
// when it answered. While a late spin turns, the result is of the round after the spinning one, in which betting never
// opened: the stakes on the board are the spinning round's, and only an earlier visit's bet may ride on the result. So
// too while the spin's win waits, once the spun round has been counted.
bool TimedRound::bears_out(const RoundResult& result) const
{
    const std::vector<Points>& on_the_board = stakes_.values();
    const double round = spinning_ ? game_play_ + 1 : game_play_;
    std::vector<std::vector<Points>> holdings;
    if (spinning_ || won_amount_ > 0) {
        holdings.emplace_back(on_the_board.size(), 0);
    } else {
        const bool accepted_since_asking =
            bet_ == Bet::accepted && results_asked_at_acceptance_ == poll_.requests_sent();
        if (bet_ != Bet::accepted || accepted_since_asking)
            holdings.emplace_back(on_the_board.size(), 0);
        if (bet_ != Bet::unsent)
            holdings.push_back(on_the_board);
    }
    for (const BetOnItsWay& earlier : earlier_bets_) {
        if (round > earlier.game_play)
            continue;
        for (std::size_t i = 0, without_it = holdings.size(); i < without_it; ++i) {
            std::vector<Points> with_it = holdings[i];
            for (std::size_t spot = 0; spot < with_it.size(); ++spot)
                with_it[spot] = add_points(with_it[spot], earlier.stakes[spot]);
            holdings.push_back(std::move(with_it));
        }
    }
    return std::ranges::any_of(holdings, [&](const std::vector<Points>& held) {
        const std::optional<Points> win = game_.expected_win(result, held);
        return !win || *win == result.win_amount;
    });
}

void TimedRound::store_result(const RoundResult& result)
{
    if (!bears_out(result))
        return leave();
    if (profile_.correction == ClockCorrection::next_round_fix_with_result && result.server_seconds)
        time_fix_ = next_round_fix_by_result(time_remaining_, *result.server_seconds).value_or(time_fix_);

    const Draw draw{result, result.multiplier.value_or(0)};
    if (won_amount_ > 0)
        drawn_under_win_ = draw;
    else
        receive(draw);
}

void TimedRound::receive(const Draw& draw)
{
    win_received_ = draw;
    if (std::exchange(game_rotation_wait_, false))
        start_spin();
}

void TimedRound::give_up_result()
{
    if (won_amount_ > 0)
        next_result_asked_ = false;
    else if (game_rotation_wait_)
        pass_round();
    else
        result_given_up_ = true;
}

// A round that ended without a result to spin goes by: its stakes count as played, and the next round runs.
void TimedRound::pass_round()
{
    game_rotation_wait_ = false;
    ++game_play_;
    take_bet_as_played();
    if (bet_ == Bet::accepted)
        clear_played_stakes();
    if (has_time_to_bet())
        open_betting();
    lock_chips(false);
}

} // namespace orvanto::fun
