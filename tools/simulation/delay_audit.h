// What must hold while the network only delays, and nothing is lost or garbled: the app never gives up on the player.
#pragma once

#include "tools/rig/practice_rig.h"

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
    void follow_screen(const QString& cause);
    void check_bet_is_possible(Duration passed);
    bool has_calls_on_way() const;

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
};

} // namespace orvanto::simulation
