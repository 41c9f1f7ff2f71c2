#include "practice_server/timed_rounds.h"

#include <QJsonArray>

#include <algorithm>
#include <functional>

#include <utility>

namespace orvanto::practice {

namespace {

using namespace std::chrono_literals;

// A client's clock lags the server's by as long as its start reply took, and it asks for a result that much after its
// round has ended. Half the shortest round: no client asks for the next result so early.
constexpr auto result_kept_after_end = 30s;
constexpr int not_drawn = -1;

// Follows the turn that a fun roulette's wheel makes on screen, so that each spin starts where the last one stopped.
int wheel_angle_after(std::int64_t round)
{
    constexpr int degrees_per_spin = -881;
    return static_cast<int>(round * degrees_per_spin % 360);
}

QJsonObject accepted(const ReplyKeys& keys, const Report& report)
{
    QJsonObject reply{{"status", true}};
    for (const ReplyKey& key : keys)
        reply.insert(key.name, report.*key.value);
    return reply;
}

void hand_back(const Stakes& stakes, const std::vector<StakeKey>& keys, QJsonObject& reply)
{
    auto next = stakes.begin();
    for (const StakeKey& key : keys) {
        QJsonArray list;
        for (std::size_t i = 0; i < key.spot_count; ++i)
            list.append(*next++);
        reply.insert(key.name, key.spot_count == 1 ? list.first() : list);
    }
}

} // namespace

TimedRounds::TimedRounds(const TimedGame& game, Chance& chance)
    : game_(game)
    , chance_(chance)
{
    for (Round round = 1 - game_.history_length; round < 1; ++round)
        draw_of(round);
}

void TimedRounds::advance_to(std::chrono::milliseconds now)
{
    now_ = now;
    if (!bets_.empty() && is_due(bets_.begin()->second)) {
        for (const auto& [user_id, bet] : bets_)
            settle(bet);
        bets_.clear();
    }
    draws_.erase(draws_.begin(), draws_.lower_bound(running_round() - game_.history_length));
}

QJsonObject TimedRounds::start(const Account& account)
{
    Seat& seat = seats_[account.id];
    seat.told_through = std::max(seat.told_through, running_round() - 1);
    QJsonObject reply = accepted(game_.start_reply, report(account, running_round() - 1));
    hand_back(running_stakes(account), game_.stake_keys, reply);
    return reply;
}

// A call may be slow, so a bet is played in the round that its `game_play` names if that is the running round or the
// one before, even when it comes after that round's draw: it is then played on that draw as if it had come in time. A
// bet that names any other round is played in the running one, since after a fault the client's figure may be off.
// The balance that the request names is ignored. A second bet in a round joins the first: a player may leave while a
// bet is on its way, and come back and bet again before it has arrived.
QJsonObject TimedRounds::bet(Account& account, const Form& form)
{
    auto charged = charge_bet(game_.bet, form, account);
    if (const auto* bad = std::get_if<BadBet>(&charged))
        return refusal(bad->reason, game_.verdicts.bad_bet);

    const Bet bet{&account, round_named(form.value("game_play")), std::get<Stakes>(std::move(charged))};
    if (is_due(bet))
        settle(bet);
    else if (const auto [held, is_first] = bets_.try_emplace(account.id, bet); !is_first)
        std::ranges::transform(held->second.stakes, bet.stakes, held->second.stakes.begin(), std::plus<>());
    return {{"status", true}};
}

QJsonObject TimedRounds::win(const Account& account)
{
    const Round round = round_asked_about(account);
    if (!is_drawn(round))
        return {{"status", "wait"}};
    Seat& seat = seats_[account.id];
    seat.told_through = std::max(seat.told_through, round);
    return accepted(game_.win_reply, report(account, round));
}

// With nothing to take it still succeeds: the reply to the take before may have been lost.
QJsonObject TimedRounds::take(Account& account)
{
    account.balance += std::exchange(seats_[account.id].untaken, 0);
    return accepted(game_.take_reply, report(account, running_round() - 1));
}

QJsonObject TimedRounds::time() const
{
    return {{"status", true}, {"seconds", qint64{elapsed().count()}}};
}

Points TimedRounds::untaken(const Account& account) const
{
    const auto seat = seats_.find(account.id);
    return seat == seats_.end() ? 0 : seat->second.untaken;
}

// The request names no round. A fun game's round waits for its result, and a slow call may reach the server long after
// the round has ended. So a player who bet in the round just ended and has not been told of it asks for that round,
// however late the request comes, until the running one is drawn: a client asks for the next result only once that
// round is about to end. A table gives up on a result that has not come by its next opening. Anyone else is told of
// the round just ended while the running one is young, and else of the running one.
TimedRounds::Round TimedRounds::round_asked_about(const Account& account) const
{
    const Round just_ended = running_round() - 1;
    const auto seat = seats_.find(account.id);
    const bool is_owed = game_.payment == Payment::by_take && seat != seats_.end() &&
                         seat->second.last_round == just_ended && seat->second.told_through < just_ended &&
                         !is_drawn(running_round());
    return is_owed || elapsed() < result_kept_after_end ? just_ended : running_round();
}

std::chrono::seconds TimedRounds::elapsed() const
{
    return std::chrono::floor<std::chrono::seconds>(now_ % game_.round_length);
}

bool TimedRounds::is_drawn(Round round) const
{
    return now_ >= round * game_.round_length - draw_before_end;
}

// A round is drawn when its result is first needed, so rounds that nobody sees cost nothing.
Draw TimedRounds::draw_of(Round round)
{
    if (const auto known = draws_.find(round); known != draws_.end())
        return known->second;

    Draw draw = chance_(game_.bet.paytable.result_count());
    if (!game_.has_multiplier)
        draw.multiplier = 1;
    draws_.emplace(round, draw);
    return draw;
}

bool TimedRounds::is_due(const Bet& bet) const
{
    return game_.payment == Payment::at_the_draw ? is_drawn(bet.round) : bet.round < running_round();
}

Points TimedRounds::win_of(const Bet& bet)
{
    const Draw draw = draw_of(bet.round);
    return game_.bet.paytable.win(bet.stakes, draw.result) * draw.multiplier;
}

void TimedRounds::settle(const Bet& bet)
{
    Account& account = *bet.account;
    Seat& seat = seats_[account.id];
    const Points win = win_of(bet);
    // A late bet on the round before keeps the win of a round that was settled since.
    if (bet.round > seat.last_round) {
        seat.last_round = bet.round;
        seat.last_win = 0;
    }
    if (bet.round == seat.last_round)
        seat.last_win += win;

    Points& payee = game_.payment == Payment::at_the_draw ? account.balance : seat.untaken;
    payee += win;
    account.won += win;
}

TimedRounds::Round TimedRounds::round_named(const QByteArray& game_play) const
{
    bool is_number = false;
    const double named = game_play.toDouble(&is_number);
    const Round running = running_round();
    return is_number && (named == running || named == running - 1) ? static_cast<Round>(named) : running;
}

Stakes TimedRounds::running_stakes(const Account& account) const
{
    const auto bet = bets_.find(account.id);
    return bet == bets_.end() ? Stakes(game_.bet.paytable.spots.size()) : bet->second.stakes;
}

Points TimedRounds::win_in(Round round, const Account& account)
{
    if (const auto bet = bets_.find(account.id); bet != bets_.end() && bet->second.round == round)
        return win_of(bet->second);
    const Seat& seat = seats_[account.id];
    return seat.last_round == round ? seat.last_win : 0;
}

Report TimedRounds::report(const Account& account, Round about)
{
    QJsonArray history;
    QJsonArray last_digits;
    QJsonArray last_two_digits;
    for (Round round = about - game_.history_length + 1; round <= about; ++round) {
        const int result = draw_of(round).result;
        history.append(result);
        last_digits.append(result % 10);
        last_two_digits.append(result % 100);
    }

    const Draw draw = draw_of(about);
    return {
        .balance = account.balance,
        .untaken = untaken(account),
        .round = qint64{running_round()},
        .elapsed_seconds = qint64{elapsed().count()},
        .total_stake = total_of(running_stakes(account)),
        .early_result = is_drawn(running_round()) ? draw_of(running_round()).result : not_drawn,
        .result = draw.result,
        .multiplier = draw.multiplier,
        .win = win_in(about, account),
        .angle_before_spin = wheel_angle_after(about - 1),
        .angle_after_spin = wheel_angle_after(about),
        .history = history,
        .last_digit_history = last_digits,
        .last_two_digits_history = last_two_digits,
    };
}

} // namespace orvanto::practice
