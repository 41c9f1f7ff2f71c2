// Watches the screen, the wire and the server's books for anything that must never happen.
#pragma once

#include "tools/rig/practice_rig.h"
#include "tools/simulation/game_guide.h"

#include <stdexcept>

namespace orvanto::simulation {

class Defect : public std::runtime_error {
public:
    explicit Defect(const QString& what)
        : std::runtime_error(what.toStdString())
    {
    }
};

// Every check throws a Defect.
class Auditor {
public:
    explicit Auditor(rig::PracticeRig& rig);

    void sent(const rig::Request& request);
    // `reply` is what the server really said, whatever becomes of it.
    void answered(const rig::Request& request, const QJsonObject& reply);
    void check_screen();
    void check_books();

    // Results that the server gave out, each counted once.
    const ByGame& rounds_played() const { return rounds_played_; }
    const ByGame& bets_accepted() const { return bets_accepted_; }
    // What the server's books said when it last answered a credit request.
    Points last_credit() const { return last_credit_; }
    // On the server, of whoever is logged in.
    bool is_broke();

private:
    void check_texts() const;
    void check_stakes();

    rig::PracticeRig& rig_;
    // The screen whose board still carries stakes that have been sent.
    std::weak_ptr<Clip> board_sent_;
    // The random player opens further accounts by mistyping.
    std::map<QString, QString> users_by_token_;
    std::map<QString, Points> staked_by_user_;
    Points last_credit_ = 0;
    ByGame rounds_played_;
    ByGame bets_accepted_;
    std::map<QString, Moment> next_result_counts_from_; // by the game's screen
};

} // namespace orvanto::simulation
