// What must hold at the green table, the blue table and the roulette spin, whatever the network does, and what is
// left of it when the network only delays.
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
        bool is_accepted = false; // by the server
        bool is_delivered = false;
        bool is_accepted_on_screen = false;
    };

    // What one visit to a table has been told, and what it has done.
    struct Visit {
        std::weak_ptr<Clip> scene;
        const GameGuide* game = nullptr; // none off the tables
        Moment began_at;
        std::chrono::seconds round_length{}; // none on the spin
        // Rounds, as the server numbers them, whose result has reached the screen.
        std::set<std::int64_t> results;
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
        std::set<QString> panels_shown;
    };

    void follow_scene();
    // The table's clock runs out with its next tick.
    bool is_in_last_second() const;
    bool is_own(const Call& call) const;
    std::shared_ptr<Call> call_of(const rig::Request& request) const;
    // Whether a call of this screen is on its way that went at least `ago`, or as the visit began.
    bool has_call_on_way(const QString& path, Duration ago) const;
    bool has_call_since(const QString& path, Moment moment) const;

    void start_delivered(const Call& call, const QJsonObject& reply, bool is_entry);
    void win_delivered(const Call& call, const QJsonObject& reply);
    void check_balance(const Call& start, Points credit);

    void check_confirmation() const;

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
};

} // namespace orvanto::simulation
