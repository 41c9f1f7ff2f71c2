// All in which the four fun games differ as far as their round is concerned.
#pragma once

#include "app/session.h"
#include "server/reply.h"

#include <chrono>
#include <functional>
#include <string_view>

namespace orvanto::fun {

// Where a game's replies carry what.
struct ReplyKeys {
    // The start reply.
    QString elapsed;
    QString total_bet;
    QString won_amount;
    QString last_result;
    QStringList start_histories;
    std::function<std::vector<Points>(const Reply&)> read_stakes;
    // Those of the keys that `read_stakes` reads which hold lists.
    QStringList start_stake_lists;
    // The result and take replies.
    QStringList histories{"history"};
    // Any reply: the bonus or the joker, if the game has one.
    QString multiplier;
};

// An empty text leaves the info line as it is.
struct RoundTexts {
    QString entry;
    QString entry_with_win;
    QString sent_at_close;
    QString nothing_sent_at_close;
    QString accepted_without_stake;
    QString round_end_with_win;
    QString take_pressed;
    QString taken_in_time;
    QString taken_too_late;
    // Shown while the wheel turns; here an empty text does empty the line.
    QString spinning;
};

// An empty name is silence.
struct RoundSounds {
    std::string_view tick;
    std::string_view chip_choice;
    std::string_view bet_ok;
    std::string_view wheel_start;
    std::string_view wheel_end;
    std::string_view win;
    std::string_view lose;
    std::string_view exit;
    bool lose_needs_a_stake = false;
    bool stop_on_leaving = false;
};

enum class ClockCorrection {
    next_round_fix,             // the time reply lengthens or shortens the next round
    next_round_fix_with_result, // and so does the result reply, which overrules it
    catch_up,                   // the time reply shortens the running round
};

enum class ChipLock {
    below_ten_seconds, // on every tick that shows them
    with_betting,      // at ten seconds, and at an entry that does not open betting
};

// How a game's server turns a bet down, other than by a plain false.
enum class BetRefusals {
    session_expires,  // false with the `msg` "Expired" ends the session
    fail_and_expired, // the status "fail" lets the bet be sent again; "expired" ends the visit
};

struct RoundProfile {
    QString screen;
    QString game_id;
    int round_seconds = 60;
    int result_count = 0;
    // The most that a spot may hold, by its place in wire order.
    std::function<Points(std::size_t spot)> limit_of;

    // Which copy of the user id goes with the bet, the result request and the take.
    double Session::*user_id = &Session::login_uid;
    bool bet_carries_user_id = true;
    bool start_carries_phpsessid = false;
    ReplyKeys keys;

    bool unreadable_start_ends_session = false;
    // Of the time, result and take calls. An unreadable bet reply always leaves the game.
    bool ignores_unreadable_replies = false;
    // Otherwise only a refusal with the `msg` "Fail" does.
    bool any_refused_result_leaves = false;
    bool any_refused_take_leaves = false;
    BetRefusals bet_refusals = BetRefusals::session_expires;

    ClockCorrection correction = ClockCorrection::next_round_fix;
    ChipLock chip_lock = ChipLock::below_ten_seconds;
    std::chrono::milliseconds count_up_step{50};
    RoundTexts texts;
    RoundSounds sounds;
};

} // namespace orvanto::fun
