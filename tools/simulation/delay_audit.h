// What must hold while the network only delays, and nothing is lost or garbled: the app never gives up on the player.
#pragma once

#include "practice_server/games.h"
#include "tools/rig/practice_rig.h"

namespace orvanto::simulation {

// Every check throws a Defect.
class DelayAudit {
public:
    // Counts in `counts` the games that were left for a clock too far from the server's, which the app may do.
    DelayAudit(rig::PracticeRig& rig, std::map<QString, int>& counts);

    // Wherever the player's own press led, they went there themselves.
    void player_acted();
    // The careful player pressed the spot while betting looked open, and no stake showed.
    void stake_not_shown();

    void sent(const rig::Request& request);
    // As the server answers a request that `sender` sent: it takes or refuses a bet then, however late the reply comes.
    void answered(const rig::Request& request, const QJsonObject& reply, const std::weak_ptr<Clip>& sender);
    // Just after the app was handed the reply to a request that `sender` sent.
    void delivered(const rig::Request& request, const QJsonObject& reply, Moment answered_at,
                   const std::weak_ptr<Clip>& sender);
    // After the clock has moved by up to a second.
    void check_screen(Duration passed);

private:
    // A departure that `is_excused` is counted rather than taken for a defect.
    void follow_screen(const QString& cause, bool is_excused = false);
    void check_bet_is_possible(Duration passed);
    // A result that got "wait" is asked for again a second later, as often as it gets one, while its screen is shown.
    void follow_result_requests(const rig::Request& request, const QJsonObject& reply, bool reaches_screen);
    void check_result_asked_again() const;
    bool has_calls_on_way() const;
    // Whether a result answered at `answered_at` pays on a bet that an earlier start of the app sent, and that the
    // server took after it answered the start reply that the game on show was built from. The app of today cannot know
    // of that bet, and so cannot explain the result. A bet taken before, the start reply names; one taken after the
    // result, the result does not pay on.
    bool pays_unknown_bet(const practice::TimedGame& game, const QJsonObject& result, Moment answered_at) const;

    rig::PracticeRig& rig_;
    std::map<QString, int>& counts_;
    std::weak_ptr<Clip> scene_;
    QString screen_;
    // When the server answered the start reply that the game on show was built from.
    Moment started_at_;
    // By game id: the newest round whose result the game on show has been handed.
    std::map<QString, std::int64_t> newest_result_;
    // The screens whose bet, result and take calls are on their way, one for each call.
    std::vector<std::weak_ptr<Clip>> calls_on_way_;
    // The newest result request, whose "wait" alone the game heeds: a poll drops the replies of the one before.
    struct ResultRequest {
        std::weak_ptr<Clip> sender;
        rig::Request request;
    };
    std::optional<ResultRequest> newest_result_request_;
    // By when the screen that got "wait" for its newest result request has to ask again.
    std::optional<Moment> result_asked_again_by_;
    // How long the player has been kept from betting, with nothing on its way that could explain it.
    Duration kept_from_betting_{};
    // How long stakes have stood on a board closed to bets, with nothing on its way.
    Duration stakes_waiting_{};
    // Betting looks open, but a press on the spot has found it closed.
    bool is_open_look_belied_ = false;
    // After a bet refused with "fail" the round takes only that bet again, and no new stake once it is cancelled.
    Moment refused_round_ends_by_;

    struct SentBet {
        std::weak_ptr<Clip> sender;
        QByteArray form; // as sent, which tells the server's answer to it from its answers to others
        const practice::TimedGame* game = nullptr;
        std::int64_t round = 0;
        practice::Stakes stakes;
        int launch = 0;                 // of the app that sent it
        std::optional<Moment> taken_at; // by the server
    };
    // The bets on their way to the server, and those that it has taken since the game on show was started.
    std::vector<SentBet> bets_;
};

} // namespace orvanto::simulation
