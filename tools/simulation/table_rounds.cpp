// What a table's rounds show: the landings and the balance that comes with them, and the clock held to what the start
// replies allow.
#include "tools/simulation/table_audit.h"

#include "app/sound_bank.h"
#include "roulette_tables/profile.h"
#include "tools/simulation/auditor.h"

#include <algorithm>
#include <cmath>

namespace orvanto::simulation {

namespace {

// The server draws a round's result this long before the round's end.
constexpr Duration drawn_before_end = 5s;
// The unit of a start reply's `time`.
constexpr Duration whole_second = 1s;

} // namespace

// A timed table's betting opens with a call to play, and its landing begins with the wheel's sound as its clock runs
// out. Every table's landing ends with the sound of the wheel stopping, as the result comes on show.
void TableAudit::follow_landing()
{
    const std::vector<std::string>& sounds = rig_.sounds.events;
    if (sounds.size() < sounds_heard_)
        sounds_heard_ = 0;
    for (; visit_.game && sounds_heard_ < sounds.size(); ++sounds_heard_) {
        const std::string& sound = sounds[sounds_heard_];
        if (sound == sound::playplease && visit_.round_length != 0s) {
            ++visit_.openings;
        } else if (sound == sound::wheel_sound && visit_.round_length != 0s) {
            const std::optional<Moment> entry_end =
                visit_.marks.empty() ? std::nullopt : std::optional(visit_.marks.front().ends_by);
            visit_.landing_round_ended_at = visit_.clock_ends_at ? visit_.clock_ends_at : entry_end;
        } else if (sound == sound::wheel_end && sounds_heard_ + 1 < sounds.size()) {
            // The number is spoken with it.
            check_landing(QString::fromStdString(sounds[sounds_heard_ + 1]).section('_', 1).toInt());
        }
    }
}

int TableAudit::openings_until_now() const
{
    if (!visit_.game || visit_.round_length == 0s)
        return visit_.openings;
    const std::vector<std::string>& sounds = rig_.sounds.events;
    const auto unheard =
        sounds.begin() + static_cast<std::ptrdiff_t>(sounds.size() < sounds_heard_ ? 0 : sounds_heard_);
    return visit_.openings + static_cast<int>(std::count(unheard, sounds.end(), sound::playplease));
}

void TableAudit::check_landing(int number)
{
    if (visit_.round_length == 0s)
        return check_spin_landing(number);
    const std::optional<Moment> ended_at = std::exchange(visit_.landing_round_ended_at, std::nullopt);
    const std::optional<std::int64_t> round = ended_at ? round_ending_at(*ended_at) : std::nullopt;
    // A clock that starts late counts its rounds under the names of earlier ones.
    if (!round || visit_.is_entered_late)
        return;
    const QString table = visit_.game->screen;
    const auto told = visit_.told_results.find(*round);
    if (told == visit_.told_results.end()) {
        throw Defect(QString("the %1 landed round %2 on %3 without having been told its result")
                         .arg(table)
                         .arg(*round)
                         .arg(number));
    }
    if (told->second.number != number) {
        throw Defect(QString("the %1 landed round %2 on %3, where it was told %4")
                         .arg(table)
                         .arg(*round)
                         .arg(number)
                         .arg(told->second.number));
    }
    if (told->second.credit && balance_text() != number_text(*told->second.credit)) {
        throw Defect(QString("the %1 showed a balance of %2 after landing round %3, where the server's books said %4 "
                             "with that result")
                         .arg(table, balance_text())
                         .arg(*round)
                         .arg(*told->second.credit));
    }
}

// Until its next init reply the spin shows the balance that the last one gave, less the stakes of the spin.
void TableAudit::check_spin_landing(int number)
{
    visit_.result_shown_between = {last_look_at_, rig_.now()};
    const Call* bet = visit_.last_bet.get();
    if (!bet || !bet->is_accepted_on_screen)
        throw Defect(QString("the roulette spin landed on %1 without a bet reply that gave it").arg(number));
    const int drawn = bet->handed->value("win_position").toInt(-1);
    if (drawn != number)
        throw Defect(QString("the roulette spin landed on %1, where it was told %2").arg(number).arg(drawn));
    if (!visit_.init_credit || visit_.init_credit->first > bet->sent_at)
        return;
    const Points staked = bet->request.field("bet").toDouble();
    const Points expected = subtract_points(visit_.init_credit->second, staked);
    if (balance_text() != number_text(expected)) {
        throw Defect(QString("the roulette spin showed a balance of %1 after landing a spin of %2, where its last init "
                             "reply said %3")
                         .arg(balance_text())
                         .arg(staked)
                         .arg(visit_.init_credit->second));
    }
}

// A result reply writes the server's balance, unless it was asked for before the last opening: the balance it gives
// knows nothing of the chips placed since.
void TableAudit::check_result_balance(const Call& result, bool is_as_given) const
{
    const Points balance = rig_.session().game_balance;
    const QString table = visit_.game->screen;
    const bool is_fresh = result.openings_before == visit_.openings;
    if (!is_fresh && balance != balance_before_reply_) {
        throw Defect(QString("the %1 took a balance of %2 from a result reply that it had asked for before its last "
                             "opening")
                         .arg(table)
                         .arg(balance));
    }
    const Points credit = result.given["credit"].toDouble();
    if (is_as_given && is_fresh && result.given["status"] == true && balance != credit)
        throw Defect(QString("the %1 was handed a result with a credit of %2 and kept a balance of %3")
                         .arg(table)
                         .arg(credit)
                         .arg(balance));
}

// An init reply writes the server's balance, from which an automatic spin may at once take its stakes.
void TableAudit::check_init_balance(const Call& init)
{
    const Points credit = init.given["credit"].toDouble();
    const Call* bet = visit_.last_bet.get();
    const Points staked = bet && bet->sent_at == rig_.now() ? bet->request.field("bet").toDouble() : 0;
    if (balance_text() != number_text(subtract_points(credit, staked))) {
        throw Defect(QString("the roulette spin showed a balance of %1 after an init reply with a credit of %2, with "
                             "%3 staked since")
                         .arg(balance_text())
                         .arg(credit)
                         .arg(staked));
    }
}

std::optional<std::int64_t> TableAudit::round_ending_at(Moment ended_at) const
{
    std::optional<std::int64_t> round;
    Duration miss = Duration::max();
    // The clock was set by one of them, and the others differ from it by no more than their lateness.
    for (const RoundMark& mark : visit_.marks) {
        const std::int64_t rounds_after = std::llround(std::chrono::duration<double>(ended_at - mark.ends_by) /
                                                       std::chrono::duration<double>(visit_.round_length));
        const Duration off = ended_at - mark.ends_by - rounds_after * visit_.round_length;
        if (std::chrono::abs(off) < miss) {
            miss = std::chrono::abs(off);
            round = mark.round + rounds_after;
        }
    }
    return round;
}

// A table learns where the server's round stands only from its start replies, each of which the server answered
// before it came. So the table can tell by when, at the latest, the server's round has ended.
std::optional<Moment> TableAudit::latest_end_of(std::int64_t round) const
{
    std::optional<Moment> ends_by;
    for (const RoundMark& mark : visit_.marks) {
        const Moment by = mark.ends_by + (round - mark.round) * visit_.round_length;
        ends_by = std::min(ends_by.value_or(by), by);
    }
    return ends_by;
}

// A clock that runs later than that would keep betting open on a round that the server may have drawn.
void TableAudit::check_clock() const
{
    if (visit_.is_clock_spoilt)
        return;
    const std::optional<std::int64_t> round = round_ending_at(*visit_.clock_ends_at);
    const std::optional<Moment> ends_by = round ? latest_end_of(*round) : std::nullopt;
    // The countdown changed with a tick since the last look, and so the clock ends no earlier than this.
    const Moment ends_after = last_look_at_ + std::chrono::seconds(*visit_.shown_left);
    // A reply's `time` counts whole seconds, rounded down, so a table moved as far as a later reply allows may end its
    // round up to a second after an earlier one's bound, never more.
    if (ends_by && ends_after >= *ends_by + whole_second) {
        const std::chrono::duration<double> late = ends_after - *ends_by;
        throw Defect(QString("the %1's clock ends round %2 at least %3 s later than its start replies allow")
                         .arg(visit_.game->screen)
                         .arg(*round)
                         .arg(late.count(), 0, 'f', 3));
    }
}

void TableAudit::check_bet_in_time(std::int64_t round)
{
    const std::optional<Moment> ends_by = latest_end_of(round);
    if (!ends_by || visit_.is_clock_spoilt || rig_.now() <= *ends_by - drawn_before_end)
        return;
    // The app ran none of its ticks while it was stalled, and then all of them at once.
    if (is_catching_up())
        return excuse("table bets that a stall held back until their round was drawn");
    const std::chrono::duration<double> late = rig_.now() - (*ends_by - drawn_before_end);
    throw Defect(QString("a bet on round %1 was sent %2 s after the server had drawn that round, by what the table's "
                         "start replies told it")
                     .arg(round)
                     .arg(late.count(), 0, 'f', 1));
}

QString TableAudit::balance_text() const
{
    // The button that sends the stakes carries the table's prefix.
    return rig_.text_of(QString(visit_.game->sign_of_open_stakes).replace("doubleUp_btn", "balance_txt"));
}

} // namespace orvanto::simulation
