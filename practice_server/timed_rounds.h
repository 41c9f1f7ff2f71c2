// The rounds of one timed game, which follow one another on the clock whether or not anyone plays.
#pragma once

#include "practice_server/chance.h"
#include "practice_server/games.h"

#include <QJsonObject>

#include <limits>

namespace orvanto::practice {

class TimedRounds {
public:
    // Draws the rounds before round 1, so that the first player finds a full history.
    TimedRounds(const TimedGame& game, Chance& chance);

    const TimedGame& game() const { return game_; }

    // Settles the bets that have fallen due. The calls below are answered as of this moment.
    void advance_to(std::chrono::milliseconds now);

    QJsonObject start(const Account& account);
    QJsonObject bet(Account& account, const Form& form);
    QJsonObject win(const Account& account);
    QJsonObject take(Account& account);
    QJsonObject time() const;

    Points untaken(const Account& account) const;

private:
    using Round = std::int64_t;

    struct Bet {
        Account* account;
        Round round;
        Stakes stakes;
    };

    // What the game remembers of a player once a bet is settled.
    struct Seat {
        Round last_round = std::numeric_limits<Round>::min(); // none
        Points last_win = 0;
        Points untaken = 0;
        Round told_through = std::numeric_limits<Round>::min(); // the newest round that a reply has been about
    };

    Round running_round() const { return now_ / game_.round_length + 1; }
    Round round_asked_about(const Account& account) const;
    std::chrono::seconds elapsed() const;
    bool is_drawn(Round round) const;
    Draw draw_of(Round round);

    Round round_named(const QByteArray& game_play) const;
    bool is_due(const Bet& bet) const;
    Points win_of(const Bet& bet);
    void settle(const Bet& bet);

    Stakes running_stakes(const Account& account) const;
    Points win_in(Round round, const Account& account);
    Report report(const Account& account, Round about);

    const TimedGame& game_;
    Chance& chance_;
    std::chrono::milliseconds now_{0};
    std::map<Round, Draw> draws_; // only as far back as a history reaches
    std::map<int, Bet> bets_;     // by user id: not yet settled, and so all of the running round
    std::map<int, Seat> seats_;   // by user id
};

} // namespace orvanto::practice
