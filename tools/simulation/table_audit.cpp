#include "tools/simulation/table_audit.h"

#include "practice_server/games.h"
#include "roulette_tables/profile.h"
#include "tools/simulation/auditor.h"

#include <algorithm>
#include <cmath>

namespace orvanto::simulation {

namespace {

// Nothing asks about a call once it is this old.
constexpr Duration call_memory = 10min;

QString game_id_of(const rig::Request& request)
{
    return request.field_names().contains("game_id") ? request.field("game_id") : QString();
}

std::chrono::seconds round_length_of(const QString& game_id)
{
    for (const practice::TimedGame& game : practice::timed_games()) {
        if (game.id == game_id.toUtf8())
            return game.round_length;
    }
    return {};
}

// A result is given out from a little before its round's end until well before the middle of the next round.
std::int64_t round_ended_near(Moment moment, std::chrono::seconds round_length)
{
    return std::llround(std::chrono::duration<double>(moment.time_since_epoch()) / round_length);
}

bool is_same(const std::weak_ptr<Clip>& one, const std::weak_ptr<Clip>& other)
{
    return !one.owner_before(other) && !other.owner_before(one);
}

} // namespace

TableAudit::TableAudit(rig::PracticeRig& rig, std::map<QString, int>& counts)
    : rig_(rig)
    , counts_(counts)
{
}

void TableAudit::sent(const rig::Request& request)
{
    follow_scene();
    std::erase_if(calls_,
                  [&](const auto& call) { return call->is_delivered && rig_.now() - call->sent_at > call_memory; });
    const auto call = std::make_shared<Call>(Call{.request = request, .sender = visit_.scene, .sent_at = rig_.now()});
    calls_.push_back(call);
    if (!is_own(*call) || request.path() != "/api/bet")
        return;

    visit_.last_bet = call;
    visit_.holds_last_bet = true;
    if (visit_.round_length == 0s)
        return;
    bool names_round = false;
    const std::int64_t round = request.field("game_play").toLongLong(&names_round);
    if (names_round && !visit_.results.empty() && round <= *visit_.results.rbegin())
        throw Defect(QString("a bet on round %1 was sent after its result had come").arg(round));
}

void TableAudit::answered(const rig::Request& request, const QJsonObject& reply)
{
    if (const auto call = call_of(request)) {
        call->answered_at = rig_.now();
        call->is_accepted = reply["status"] == true;
    }
}

void TableAudit::delivered(const rig::Request& request, const QJsonObject& given,
                           const std::optional<QJsonObject>& handed)
{
    const auto call = call_of(request);
    if (!call)
        return;
    call->is_delivered = true;
    follow_scene();
    call->is_accepted_on_screen = is_own(*call) && handed && (*handed)["status"] == true;

    const bool is_as_given = handed == given;
    const QString path = request.path();
    // The lobby's start reply shows the table, and its request stays the lobby's.
    const bool is_entry = visit_.game && visit_.began_at == rig_.now() && path == "/api/start" &&
                          game_id_of(request) == visit_.game->game_id && !is_own(*call);
    if (is_as_given && path == "/api/start" && (is_own(*call) || is_entry))
        start_delivered(*call, given, is_entry);
    if (is_as_given && path == "/api/win" && is_own(*call))
        win_delivered(*call, given);
    if (is_as_given && path == "/api/init" && is_own(*call) && given["status"] == true)
        visit_.play = {given["play_id"].toDouble(), *call->answered_at};
    check_panels(call.get());
    check_confirmation();
}

void TableAudit::check_screen()
{
    follow_scene();
    balance_before_reply_ = rig_.session().game_balance;
    const QString countdown = visit_.round_length != 0s ? rig_.text_of("needle.display_txt") : QString();
    if (countdown != std::exchange(visit_.countdown, countdown) && !countdown.isEmpty()) {
        visit_.shown_left = countdown.toInt();
        visit_.told_left.reset();
    }
    if (visit_.game && stakes_on_show(rig_) == 0)
        visit_.holds_last_bet = false;
    check_panels(nullptr);
    check_confirmation();
}

void TableAudit::follow_scene()
{
    Clip& scene = rig_.stage.scene();
    if (visit_.scene.lock().get() == &scene)
        return;
    const GameGuide* game = guide_to(rig_);
    visit_ = {
        .scene = scene.weak_from_this(), .game = game && game->take.isEmpty() ? game : nullptr, .began_at = rig_.now()};
    if (visit_.game)
        visit_.round_length = round_length_of(visit_.game->game_id);
}

bool TableAudit::is_in_last_second() const
{
    const auto is_last = [](std::optional<int> seconds_left) { return seconds_left && *seconds_left <= 1; };
    return is_last(visit_.shown_left) || is_last(visit_.told_left);
}

bool TableAudit::is_own(const Call& call) const
{
    return visit_.game && is_same(call.sender, visit_.scene);
}

std::shared_ptr<TableAudit::Call> TableAudit::call_of(const rig::Request& request) const
{
    const auto found = std::ranges::find_if(calls_, [&](const auto& call) { return call->request.is(request); });
    return found == calls_.end() ? nullptr : *found;
}

bool TableAudit::has_call_on_way(const QString& path, Duration ago) const
{
    return std::ranges::any_of(calls_, [&](const auto& call) {
        const bool is_old_enough = rig_.now() - call->sent_at >= ago || call->sent_at == visit_.began_at;
        return is_own(*call) && !call->is_delivered && call->request.path() == path && is_old_enough;
    });
}

bool TableAudit::has_call_since(const QString& path, Moment moment) const
{
    return std::ranges::any_of(calls_, [&](const auto& call) {
        return is_own(*call) && call->sent_at >= moment && call->request.path() == path;
    });
}

void TableAudit::start_delivered(const Call& call, const QJsonObject& reply, bool is_entry)
{
    if (reply["status"] != true)
        return;
    // Until its next tick, a second later, the countdown shows what it did before.
    const int seconds_left = static_cast<int>(visit_.round_length.count()) - reply["time"].toInt();
    visit_.told_left = seconds_left;
    if (is_entry) {
        if (reply["winNumber"].toInt(-1) >= 0)
            visit_.results.insert(reply["game_play"].toInteger());
    } else {
        check_balance(call, reply["credit"].toDouble());
        if (seconds_left <= roulette::RoundProfile::asks_result_at)
            visit_.result_step_passed_at = rig_.now();
    }
}

void TableAudit::win_delivered(const Call& call, const QJsonObject& reply)
{
    if (reply["status"] == true)
        visit_.results.insert(round_ended_near(*call.answered_at, visit_.round_length));
    // The clock runs out before the result is asked again, a second later.
    if (reply["status"] == "wait" && is_in_last_second())
        visit_.last_second_wait_at = rig_.now();
}

// The credit counts the stakes of every bet that reached the server before it answered. The table can tell only which
// bets went out before the start request, and so the check holds only where the two agree. A reply that comes too
// late for its round may change nothing.
void TableAudit::check_balance(const Call& start, Points credit)
{
    const Points on_show = stakes_on_show(rig_);
    Points sent = 0;
    Points unbooked = 0;
    if (const Call* bet = visit_.holds_last_bet && on_show > 0 ? visit_.last_bet.get() : nullptr) {
        sent = bet->request.field("total_bet").toDouble();
        const bool is_booked = bet->is_accepted && bet->answered_at <= start.answered_at;
        if (is_booked != (bet->sent_at < start.sent_at))
            return;
        unbooked = is_booked ? 0 : sent;
    }
    const Points unsent = on_show - sent;
    const Points balance = rig_.session().game_balance;
    if (balance != balance_before_reply_ && balance != credit - unsent - unbooked) {
        throw Defect(QString("a start reply with a credit of %1 left a balance of %2, with %3 staked and not sent, and "
                             "%4 sent that the server had not booked")
                         .arg(credit)
                         .arg(balance)
                         .arg(unsent)
                         .arg(unbooked));
    }
}

// A reply marks only the bet that it answers.
void TableAudit::check_confirmation() const
{
    if (visit_.round_length == 0s)
        return;
    const Clip& confirm = rig_.control(visit_.game->send);
    if (confirm.is_shown() && confirm.frame() == 2 && !(visit_.last_bet && visit_.last_bet->is_accepted_on_screen))
        throw Defect("the confirm button shows a bet as confirmed whose reply has not come");
}

} // namespace orvanto::simulation
