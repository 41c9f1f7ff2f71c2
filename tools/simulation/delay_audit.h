// What must hold while the network only delays, and nothing is lost or garbled: the app never gives up on the player.
#pragma once

#include "tools/rig/practice_rig.h"

#include <set>

namespace orvanto::simulation {

// Every check throws a Defect.
class DelayAudit {
public:
    // Counts in `counts` the games that were left for a clock too far from the server's, which the app may do.
    DelayAudit(rig::PracticeRig& rig, std::map<QString, int>& counts);

    // Wherever the player's own press led, they went there themselves.
    void player_acted();

    void sent(const rig::Request& request);
    // Just after the app was handed the reply to a request that `sender` sent.
    void delivered(const rig::Request& request, const QJsonObject& reply, Moment answered_at,
                   const std::weak_ptr<Clip>& sender);
    // After the clock has moved by up to a second.
    void check_screen(Duration passed);

private:
    // A departure that `is_excused` is counted rather than taken for a defect.
    void follow_screen(const QString& cause, bool is_excused = false);
    void check_bet_is_possible(Duration passed);
    bool has_calls_on_way() const;
    void bet_delivered(const rig::Request& request, const QJsonObject& reply, const std::weak_ptr<Clip>& sender);
    // Whether the server may hold a bet on the round that an earlier start of the app sent. The app of today cannot
    // know of it, and the result that pays on it too is one that the app cannot explain.
    bool may_hold_bet_of_earlier_launch(const QString& game_id, std::int64_t round) const;

    rig::PracticeRig& rig_;
    std::map<QString, int>& counts_;
    std::weak_ptr<Clip> scene_;
    QString screen_;
    // By game id: the newest round whose result the game on show has been handed.
    std::map<QString, std::int64_t> newest_result_;
    // The screens whose bet, result and take calls are on their way, one for each call.
    std::vector<std::weak_ptr<Clip>> calls_on_way_;
    // How long the player has been kept from betting, with nothing on its way that could explain it.
    Duration kept_from_betting_{};
    // After a bet refused with "fail" the round takes only that bet again, and no new stake once it is cancelled.
    Moment refused_round_ends_by_;

    struct SentBet {
        std::weak_ptr<Clip> sender;
        QString game_id;
        std::int64_t round = 0;
        int launch = 0; // of the app that sent it
    };
    std::vector<SentBet> bets_on_way_;
    // By game id: the rounds in which the server accepted a bet from an earlier start of the app.
    std::map<QString, std::set<std::int64_t>> rounds_with_bets_of_earlier_launches_;
};

} // namespace orvanto::simulation
