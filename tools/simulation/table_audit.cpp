#include "tools/simulation/table_audit.h"

#include "practice_server/games.h"
#include "roulette_tables/profile.h"
#include "roulette_tables/view/notices.h"
#include "tools/simulation/auditor.h"

#include <algorithm>
#include <cmath>

namespace orvanto::simulation {

namespace {

// Nothing asks about a call once it is this old.
constexpr Duration call_memory = 10min;
// A table asks for its result again this long after it was told to wait.
constexpr Duration result_wait = 1s;
// The roulette spin asks for its next play this long after it has shown a result.
constexpr Duration init_after_result = 2s;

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
    const auto call = std::make_shared<Call>(Call{.request = request,
                                                  .sender = visit_.scene,
                                                  .sent_at = rig_.now(),
                                                  .is_in_step = is_in_step(request),
                                                  .openings_before = openings_until_now()});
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
    if (names_round)
        check_bet_in_time(round);
}

void TableAudit::answered(const rig::Request& request, const QJsonObject& reply)
{
    if (const auto call = call_of(request)) {
        call->answered_at = rig_.now();
        call->given = reply;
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
    call->handed = handed;
    follow_scene();
    call->is_accepted_on_screen = is_own(*call) && handed && (*handed)["status"] == true;

    const bool is_as_given = handed == given;
    const QString path = request.path();
    // The lobby's start reply shows the table, and its request stays the lobby's.
    const bool is_entry = visit_.game && visit_.began_at == rig_.now() && path == "/api/start" &&
                          game_id_of(request) == visit_.game->game_id && !is_own(*call) &&
                          !std::exchange(visit_.has_entry_reply, true);
    const bool is_told = handed && (*handed)["status"] == true;
    // A stall held the reply that shows the table, whose clock then starts as late as the stall was long.
    if (is_entry && is_catching_up()) {
        visit_.is_entered_late = true;
        excuse("table visits entered from a start reply that a stall held back");
    }
    if (is_as_given && path == "/api/start" && (is_own(*call) || is_entry))
        start_delivered(*call, given, is_entry);
    else if (is_told && path == "/api/start" && (is_own(*call) || is_entry) && !visit_.is_clock_spoilt) {
        visit_.is_clock_spoilt = true;
        excuse("table visits whose clock a spoilt start reply may have set");
    }
    if (handed && path == "/api/win" && is_own(*call)) {
        win_delivered(*call, given, *handed);
        check_result_balance(*call, is_as_given);
    }
    if (path == "/api/init" && is_own(*call))
        visit_.init_credit.reset();
    if (is_told && path == "/api/init" && is_own(*call) && (*handed)["credit"].isDouble())
        visit_.init_credit = {rig_.now(), (*handed)["credit"].toDouble()};
    if (is_as_given && path == "/api/init" && is_own(*call) && given["status"] == true) {
        visit_.play = {given["play_id"].toDouble(), *call->answered_at};
        check_init_balance(*call);
    }
    check_panels(call.get());
    check_confirmation();
    check_bet_accepted(*call);
}

void TableAudit::check_screen()
{
    follow_scene();
    balance_before_reply_ = rig_.session().game_balance;
    // Before the countdown is read, which may already be counting the next round.
    follow_landing();
    const QString countdown = visit_.round_length != 0s ? rig_.text_of("needle.display_txt") : QString();
    if (countdown != std::exchange(visit_.countdown, countdown) && !countdown.isEmpty()) {
        const std::optional<int> shown_before = std::exchange(visit_.shown_left, countdown.toInt());
        if (shown_before > roulette::RoundProfile::closes_at && visit_.shown_left <= roulette::RoundProfile::closes_at)
            visit_.closed_at = rig_.now();
        visit_.told_left.reset();
        // Ticks that a stall held back are still being made up for.
        if (!is_catching_up()) {
            visit_.clock_ends_at = rig_.now() + std::chrono::seconds(*visit_.shown_left);
            check_clock();
        }
    }
    if (visit_.game && stakes_on_show(rig_) == 0)
        visit_.holds_last_bet = false;
    visit_.shows_bet_accepted = shows_bet_accepted();
    check_panels(nullptr);
    check_confirmation();
    // Until a stall's ticks are made up for, the screen shows what it did before the stall.
    if (!is_catching_up())
        last_look_at_ = rig_.now();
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
    // What was heard before belongs to the screen that was left.
    sounds_heard_ = rig_.sounds.events.size();
}

// The steps that the tables are given: a timed table asks for its result at its entry, at 5 s left, and a second
// after each "wait"; the spin asks for its play at its entry and after each result that it shows.
bool TableAudit::is_in_step(const rig::Request& request) const
{
    const Moment now = rig_.now();
    if (!visit_.game || now == visit_.began_at)
        return visit_.game != nullptr;
    if (request.path() == "/api/win" && visit_.round_length != 0s) {
        const bool is_step =
            rig_.text_of("needle.display_txt") == QString::number(roulette::RoundProfile::asks_result_at);
        return is_step || (visit_.wait_handed_at && now - *visit_.wait_handed_at == result_wait);
    }
    const auto& shown = visit_.result_shown_between;
    return request.path() == "/api/init" && shown && now - init_after_result > shown->first &&
           now - init_after_result <= shown->second;
}

bool TableAudit::shows_bet_accepted() const
{
    if (visit_.round_length == 0s)
        return false;
    // The confirm button and the message share the table's prefix.
    const Clip& message = rig_.control(QString(visit_.game->send).replace("Bet_Confirm", "Msg"));
    return message.is_shown() && message.frame() == roulette::RoundMessage::bet_accepted;
}

void TableAudit::check_bet_accepted(const Call& call)
{
    const bool was_shown = std::exchange(visit_.shows_bet_accepted, shows_bet_accepted());
    if (!visit_.shows_bet_accepted || was_shown)
        return;
    // A failure drops the stakes from the board, but their bet stays the table's last.
    const bool is_board_kept = visit_.holds_last_bet || rig_.is_shown("roulette_networkerror");
    const bool is_for_board = &call == visit_.last_bet.get() && call.is_accepted_on_screen && is_board_kept;
    if (!is_for_board) {
        throw Defect(QString("the %1 said \"bet accepted\" as the reply to %2 came, which was not for the bet on "
                             "its board")
                         .arg(visit_.game->screen, call.request.path()));
    }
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

bool TableAudit::has_call_on_way(const QString& path, Duration ago, bool in_step) const
{
    return std::ranges::any_of(calls_, [&](const auto& call) {
        const bool is_old_enough = rig_.now() - call->sent_at >= ago || call->sent_at == visit_.began_at;
        return is_own(*call) && !call->is_delivered && call->request.path() == path && is_old_enough &&
               (!in_step || call->is_in_step);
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
    // The table takes no start reply that was asked before its betting last closed, so such a reply tells its clock
    // nothing.
    const bool is_taken = is_entry || !visit_.closed_at || *visit_.closed_at < call.sent_at;
    if (is_taken)
        visit_.marks.push_back({reply["game_play"].toInteger(), rig_.now() + std::chrono::seconds(seconds_left)});
    // Its credit is newer than that of a result still to land, whose landing then shows the start reply's balance.
    if (is_taken && !is_entry) {
        for (auto& [round, told] : visit_.told_results)
            told.credit.reset();
    }
    if (is_entry) {
        if (const int number = reply["winNumber"].toInt(-1); number >= 0) {
            visit_.results.insert(reply["game_play"].toInteger());
            visit_.told_results[reply["game_play"].toInteger()] = {number, reply["credit"].toDouble()};
        }
    } else {
        check_balance(call, reply["credit"].toDouble());
        if (seconds_left <= roulette::RoundProfile::asks_result_at)
            visit_.result_step_passed_at = rig_.now();
    }
}

// A reply may come spoilt, and the table can go only by what it was handed.
void TableAudit::win_delivered(const Call& call, const QJsonObject& reply, const QJsonObject& handed)
{
    if (reply["status"] == true && handed["status"] == true && handed["winNumber"].isDouble()) {
        const std::int64_t round = round_ended_near(*call.answered_at, visit_.round_length);
        visit_.results.insert(round);
        const QJsonValue credit = handed["credit"];
        visit_.told_results[round] = {handed["winNumber"].toInt(),
                                      credit.isDouble() ? std::optional(credit.toDouble()) : std::nullopt};
    }
    if (reply["status"] != "wait" || handed["status"] != "wait")
        return;
    visit_.wait_handed_at = rig_.now();
    // The clock runs out before the result is asked again, a second later.
    if (is_in_last_second())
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
