// What must hold at the green table, the blue table and the roulette spin, whatever the network does, and what is
// left of it when the network only delays. Each result that lands is the one the table was given for that round, with
// the balance of the same reply; "bet accepted" shows only for the bet on the board; and a timed table's clock never
// runs later than its start replies allow, so that no bet goes out after the server has drawn the round it names.
#pragma once

#include "tools/rig/practice_rig.h"
#include "tools/simulation/game_guide.h"

#include <set>

namespace orvanto::simulation {

// Every check throws a Defect.
class TableAudit {
public:
    // Counts in `counts` the failures that a table shows by design for a reply that came too late.
    TableAudit(rig::PracticeRig& rig, std::map<QString, int>& counts);

    // From now on the network only delays, and a failure panel is a defect unless the table shows it by design.
    void only_delays() { judges_panels_ = true; }

    // The app has just been kept from running. What it does at this moment, it does late.
    void stalled() { stall_ended_at_ = rig_.now(); }

    void sent(const rig::Request& request);
    // The moment at which the server has booked what `reply` says, whatever then becomes of it on the way back.
    void answered(const rig::Request& request, const QJsonObject& reply);
    // Just after the app was handed the outcome of `request`: `given` is what the server said, and `handed` what
    // reached the app, none for an error.
    void delivered(const rig::Request& request, const QJsonObject& given, const std::optional<QJsonObject>& handed);
    // After the clock has moved, and just before a reply is handed over.
    void check_screen();

private:
    struct Call {
        rig::Request request;
        std::weak_ptr<Clip> sender;
        Moment sent_at;
        std::optional<Moment> answered_at;
        QJsonObject given;                 // by the server
        std::optional<QJsonObject> handed; // to the app, none for an error
        bool is_accepted = false;          // by the server
        bool is_delivered = false;
        bool is_accepted_on_screen = false;
        // A result request that went at a step of the round, or an init that went as the spin's play asks for one.
        bool is_in_step = false;
        // The openings of its table that came before it, however close: ticks made up for after a stall come at the
        // same moment as what they send.
        int openings_before = 0;
    };

    // What a start reply tells a table of the server's round: it was answered before it came, and so the round that it
    // names ends, at the latest, as many seconds after it came as it says are left.
    struct RoundMark {
        std::int64_t round = 0;
        Moment ends_by;
    };

    // A result as the table was handed it, with the balance of the same reply.
    struct ToldResult {
        int number = 0;
        std::optional<Points> credit;
    };

    // What one visit to a table has been told, and what it has done.
    struct Visit {
        std::weak_ptr<Clip> scene;
        const GameGuide* game = nullptr; // none off the tables
        Moment began_at;
        std::chrono::seconds round_length{}; // none on the spin
        // Rounds, as the server numbers them, whose result has reached the screen.
        std::set<std::int64_t> results;
        std::map<std::int64_t, ToldResult> told_results;
        std::vector<RoundMark> marks;
        // Where the countdown last said that the round ends, and where it said so as the landing began.
        std::optional<Moment> clock_ends_at;
        std::optional<Moment> landing_round_ended_at;
        // When a reply last told the table to wait for its result, and how often its betting has opened.
        std::optional<Moment> wait_handed_at;
        int openings = 0;
        // When its countdown last reached the closing of betting.
        std::optional<Moment> closed_at;
        // A start reply came spoilt in a way that the table may not have seen, and set its clock by a wrong count.
        bool is_clock_spoilt = false;
        bool is_entered_late = false;
        // The lobby's start reply that showed the table has come. Another one for the same game may come at the same
        // moment, to a lobby that the table has already replaced, and the table never hears of it.
        bool has_entry_reply = false;
        bool shows_bet_accepted = false;
        std::shared_ptr<Call> last_bet;
        // Whether the board still carries the stakes of the last bet.
        bool holds_last_bet = false;
        // What the countdown shows, and the seconds left that it last showed.
        QString countdown;
        std::optional<int> shown_left;
        // As a start reply told them since, whether or not the table took them.
        std::optional<int> told_left;
        // When the server last said to wait for the result, in the last second of a round.
        std::optional<Moment> last_second_wait_at;
        // When a start reply last moved the clock past the second at which the result is asked.
        std::optional<Moment> result_step_passed_at;
        // The roulette spin's play, as its last init reply opened it: its id, and when the server opened it.
        std::optional<std::pair<double, Moment>> play;
        // The roulette spin's last init credit, and the looks between which its last result came on show.
        std::optional<std::pair<Moment, Points>> init_credit;
        std::optional<std::pair<Moment, Moment>> result_shown_between;
        std::set<QString> panels_shown;
    };

    bool is_catching_up() const { return stall_ended_at_ == rig_.now(); }
    void follow_scene();
    bool is_in_step(const rig::Request& request) const;
    bool shows_bet_accepted() const;
    void check_bet_accepted(const Call& call);
    // The table's clock runs out with its next tick.
    bool is_in_last_second() const;
    bool is_own(const Call& call) const;
    std::shared_ptr<Call> call_of(const rig::Request& request) const;
    // Whether a call of this screen is on its way that went at least `ago`, or as the visit began, and, if `in_step`,
    // at a step of the table's own.
    bool has_call_on_way(const QString& path, Duration ago, bool in_step = false) const;
    bool has_call_since(const QString& path, Moment moment) const;

    void start_delivered(const Call& call, const QJsonObject& reply, bool is_entry);
    void win_delivered(const Call& call, const QJsonObject& reply, const QJsonObject& handed);
    void check_balance(const Call& start, Points credit);

    void check_confirmation() const;

    // In table_rounds.cpp.
    void follow_landing();
    // How often the table's betting has opened until now, counting the openings heard since the last look.
    int openings_until_now() const;
    void check_landing(int number);
    void check_spin_landing(int number);
    void check_result_balance(const Call& result, bool is_as_given) const;
    void check_init_balance(const Call& init);
    QString balance_text() const;
    // The round that the table's clock ran out on at `ended_at`, as the start replies that it was handed name rounds.
    std::optional<std::int64_t> round_ending_at(Moment ended_at) const;
    std::optional<Moment> latest_end_of(std::int64_t round) const;
    void check_clock() const;
    void check_bet_in_time(std::int64_t round);

    // In table_failures.cpp.
    void check_panels(const Call* just_delivered);
    void judge_table_panel();
    void judge_spin_panel(const QString& panel, const Call* just_delivered);
    bool is_play_closed_by_earlier_visit(const Call& bet) const;
    void excuse(const QString& allowance) { ++counts_[allowance]; }

    rig::PracticeRig& rig_;
    std::map<QString, int>& counts_;
    bool judges_panels_ = false;
    // Those on their way, and those that the screens may still ask about.
    std::vector<std::shared_ptr<Call>> calls_;
    Visit visit_;
    // As it was just before a reply was handed over.
    Points balance_before_reply_ = 0;
    Moment last_look_at_;
    std::optional<Moment> stall_ended_at_;
    std::size_t sounds_heard_ = 0;
};

} // namespace orvanto::simulation
