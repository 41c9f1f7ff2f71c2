/*
 * Translates between the tables' records and the server's calls: the request builders only
 * assemble fields, and the readers check the status before they use the rest of a reply. A timed
 * table goes through start, bet and win, while the roulette spin goes through init and bet, whose
 * reply already holds the result. Nothing is kept here between calls.
 */
#include "roulette_tables/exchanges.h"

namespace orvanto::roulette {

namespace {

constexpr int result_count = single_zero_wheel_order.size();

} // namespace

RoundStart read_round_start(const Reply& reply, int seconds_left)
{
    return {.game_play = reply.text("game_play"), .history = reply.history(history_key), .seconds_left = seconds_left};
}

// Only the result is known this early, so won and bonus keep their defaults of 0 and 1.
std::optional<Outcome> read_early_outcome(const Reply& reply)
{
    const std::optional<int> result = reply.find_result("winNumber", result_count);
    return result ? std::optional(Outcome{.result = *result}) : std::nullopt;
}

Call start_request(const Session& session, const QString& game_id)
{
    return {"/api/start", {{"uid", number_text(session.login_uid)}, {"game_id", game_id}}};
}

// A history that is no list makes the whole reply unreadable, whatever its status says.
StartReply read_start_reply(const Reply& reply, int round_seconds)
{
    // Only a strict false counts as a refusal. Any other status that is not strictly true leaves
    // refused false and round empty, so a caller has to tell three cases apart.
    reply.require_list(history_key);
    if (!reply.status().is_strictly(true))
        return {.refused = reply.status().is_strictly(false)};

    const Points credit = reply.number("credit");
    const std::optional<int> seconds_left = read_seconds_left(reply, elapsed_key, round_seconds);
    // The credit just read is dropped here, so the credit of a StartReply means something only
    // when round is set.
    if (!seconds_left)
        return {};
    return {.credit = credit, .round = read_round_start(reply, *seconds_left)};
}

Call round_bet_request(const Session& session, const QString& game_id, const Stakes& stakes, const QString& game_play)
{
    // The stakes go out as a JSON array and the returns as comma-joined text; both lists come from
    // the same Stakes as the total.
    return {"/api/bet",
            {{"uid", number_text(session.uid)},
             {"game_id", game_id},
             {"dev", Session::dev},
             {"bet_values", json_array(stakes.values())},
             {"roulette_win_values", comma_joined(stakes.returns())},
             {"current_balance", number_text(session.game_balance)},
             {"total_bet", number_text(stakes.total())},
             {"game_play", game_play}}};
}

bool read_round_bet_reply(const Reply& reply)
{
    return reply.status().is_strictly(true);
}

Call win_request(const Session& session, const QString& game_id)
{
    return {"/api/win", {{"uid", number_text(session.uid)}, {"game_id", game_id}, {"dev", Session::dev}}};
}

WinReply read_win_reply(const Reply& reply)
{
    reply.require_list(history_key);
    // In the wait and refused verdicts the outcome keeps its default result of 0, which is also a
    // real pocket, so the verdict has to be looked at first.
    if (reply.status().is_text("wait"))
        return {.verdict = WinReply::Verdict::wait};
    if (!reply.status().is_true())
        return {.verdict = WinReply::Verdict::refused};
    // A drawn reply must hold credit, number and amount; only the bonus may be absent, and then
    // counts as 1.
    return {.verdict = WinReply::Verdict::drawn,
            .credit = reply.number("credit"),
            .outcome = {.result = reply.result("winNumber", result_count),
                        .won = reply.amount("winAmount"),
                        .bonus = reply.find_number("bonus").value_or(1)},
            .history = reply.history("history")};
}

Call init_request(const QString& game_id)
{
    return {"/api/init", {{"game_id", game_id}}};
}

std::optional<InitReply> read_init_reply(const Reply& reply)
{
    if (!reply.status().is_true())
        return std::nullopt;
    // A missing user_id stays empty, so that the caller can keep the uid it has, whereas a missing
    // play_id becomes 0.
    return InitReply{.credit = reply.number("credit"),
                     .user_id = reply.find_number("user_id"),
                     .play_id = reply.find_number("play_id").value_or(0)};
}

// The two lists are written the other way round from a timed table's.
Call spin_bet_request(const Session& session, const QString& game_id, const Stakes& stakes, double uniqid)
{
    return {"/api/bet",
            {{"dev", Session::dev},
             {"uniqid", number_text(uniqid)},
             {"current_balance", number_text(session.game_balance)},
             {"bet", number_text(stakes.total())},
             {"bet_values", comma_joined(stakes.values())},
             {"bet_data", json_array(stakes.returns())},
             {"game_id", game_id}}};
}

std::optional<Outcome> read_spin_bet_reply(const Reply& reply)
{
    if (!reply.status().is_true())
        return std::nullopt;
    // This reply sets no bonus, so the outcome keeps the default of 1.
    return Outcome{.result = reply.result("win_position", result_count), .won = reply.amount("won")};
}

} // namespace orvanto::roulette
