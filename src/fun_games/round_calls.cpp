/*
 * Writes the forms for the server's bet, win, take and time calls and sorts the replies into
 * verdicts for the round to act on. A reply's status is judged first, and a result is read only
 * from one that passes. What a refusal means depends on the profile: the same reply may be ignored
 * in one game and fatal in another. Results are checked against the profile's result count before
 * they leave here.
 */
#include "fun_games/round_calls.h"

namespace orvanto::fun {

namespace {

FormField user_field(const RoundProfile& profile, const Session& session)
{
    // `user_id` is a pointer to a member of Session, so the profile chooses which of the session's
    // ids is sent.
    return {"uid", number_text(session.*profile.user_id)};
}

Form player_form(const RoundProfile& profile, const Session& session)
{
    return {user_field(profile, session), {"game_id", profile.game_id}, {"dev", Session::dev}};
}

Histories read_histories(const Reply& reply, const QStringList& keys)
{
    Histories histories;
    // The histories keep the order of the keys, so a history's position tells which key it came
    // from.
    for (const QString& key : keys)
        histories.push_back(reply.history(key));
    return histories;
}

// None for a number that the game cannot draw. A result that is no number at all is unreadable.
std::optional<RoundResult> read_result(const RoundProfile& profile, const Reply& reply)
{
    // Two failures are kept apart: a missing or unreadable number throws, while a number outside
    // the game's range gives none, which the callers turn into a fatal verdict.
    if (!reply.find_number("winNumber"))
        throw UnreadableReply();
    const std::optional<int> number = reply.find_result("winNumber", profile.result_count);
    if (!number)
        return std::nullopt;
    // The multiplier, angle and time stay empty when the reply lacks them, so that a caller can
    // tell absence from zero.
    return RoundResult{.number = *number,
                       .win_amount = reply.amount("winAmount"),
                       .multiplier = reply.find_number(profile.keys.multiplier),
                       .wheel_angle = reply.find_number("roulette_bot_rotation"),
                       .server_seconds = reply.find_number("time"),
                       .histories = read_histories(reply, profile.keys.histories)};
}

bool says_fail(const Reply& reply)
{
    return reply.text("msg") == "Fail";
}

} // namespace

Call bet_call(const RoundProfile& profile, const Session& session, const Form& stakes, Points total, double game_play)
{
    Form form{{"game_id", profile.game_id}, {"dev", Session::dev}};
    if (profile.bet_carries_user_id)
        form.push_back(user_field(profile, session));
    // The game's own fields go in the middle, after the game and user fields and before the
    // balance, total and round.
    form.insert(form.end(), stakes.begin(), stakes.end());
    form.push_back({"current_balance", number_text(session.game_balance)});
    form.push_back({"total_bet", number_text(total)});
    form.push_back({"game_play", number_text(game_play)});
    return {"/api/bet", form};
}

Call win_call(const RoundProfile& profile, const Session& session)
{
    return {"/api/win", player_form(profile, session)};
}

Call take_call(const RoundProfile& profile, const Session& session)
{
    return {"/api/take", player_form(profile, session)};
}

Call time_call(const RoundProfile& profile)
{
    return {"/api/time", {{"game_id", profile.game_id}}};
}

RoundStart read_start(const RoundProfile& profile, const Reply& reply, int seconds_left)
{
    const ReplyKeys& keys = profile.keys;
    const std::optional<double> game_play = reply.find_number("game_play");
    // A missing round number becomes 0, and `names_round` tells that case from a round that the
    // server really numbers 0.
    return {.seconds_left = seconds_left,
            .game_play = game_play.value_or(0),
            .names_round = game_play.has_value(),
            .total_bet = reply.amount(keys.total_bet),
            .won_amount = reply.amount(keys.won_amount),
            .stakes = keys.read_stakes(reply),
            .last_result = reply.find_result(keys.last_result, profile.result_count),
            .multiplier = reply.find_number(keys.multiplier),
            .wheel_angle = reply.find_number("bot_rotation_value").value_or(0),
            .histories = read_histories(reply, keys.start_histories)};
}

BetVerdict read_bet(const RoundProfile& profile, const Reply& reply)
{
    const Status status = reply.status();
    // Acceptance takes a strict true, unlike the win and take replies, where a numerically true
    // status is enough.
    if (status.is_strictly(true))
        return BetVerdict::accepted;
    // For these games a refusal is a strict false, and the message "Expired" ends the session. For
    // the others the status itself is a word, and "expired" concerns the round alone.
    if (profile.bet_refusals == BetRefusals::session_expires) {
        const bool has_expired = status.is_strictly(false) && reply.text("msg") == "Expired";
        return has_expired ? BetVerdict::session_expired : BetVerdict::refused;
    }
    if (status.is_text("fail"))
        return BetVerdict::failed;
    return status.is_text("expired") ? BetVerdict::round_expired : BetVerdict::refused;
}

WinReply read_win(const RoundProfile& profile, const Reply& reply)
{
    using Verdict = WinReply::Verdict;
    // Asked before the numeric test, so that a wait is never sorted as a refusal or searched for a
    // result.
    if (reply.status().is_text("wait"))
        return {Verdict::wait};
    // A refusal is fatal if the profile says so or the message is "Fail"; otherwise it is passed
    // over.
    if (!reply.status().is_numerically_true())
        return {profile.any_refused_result_leaves || says_fail(reply) ? Verdict::fatal : Verdict::ignored};
    const std::optional<RoundResult> result = read_result(profile, reply);
    return result ? WinReply{Verdict::drawn, *result} : WinReply{Verdict::fatal};
}

TakeReply read_take(const RoundProfile& profile, const Reply& reply)
{
    using Verdict = TakeReply::Verdict;
    if (!reply.status().is_numerically_true()) {
        // Stricter than for a win: the message "Fail" counts only with a numerically false status.
        // Any other refusal is ignored, unless the profile makes them all fatal.
        const bool has_failed = reply.status().is_numerically_false() && says_fail(reply);
        return {profile.any_refused_take_leaves || has_failed ? Verdict::fatal : Verdict::ignored};
    }
    const Points balance = reply.number("balance");
    const std::optional<RoundResult> result = read_result(profile, reply);
    // A take without a drawable last result is fatal even though its status was good, and the
    // balance just read is dropped.
    if (!result)
        return {Verdict::fatal};
    // The values are matched to the members of TakeReply by position, so their order must follow
    // the struct.
    return {Verdict::taken, balance, reply.find_number("game_play"), *result};
}

} // namespace orvanto::fun
