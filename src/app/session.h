// What lasts from screen to screen: who is logged in, and with how many points.
#pragma once

#include "server/number_text.h"

#include <map>
#include <vector>

namespace orvanto {

// A fun game's bet that was still on its way when its visit ended. A later visit may find it held.
struct BetOnItsWay {
    double game_play = 0;
    std::vector<Points> stakes;
};

struct Session {
    static inline const QString dev = "2";
    static inline const QString version_no = "2.0";
    // The fun roulette's start request has a field for it, but no server ever gives one.
    static inline const QString phpsessid;

    // Two copies of the user id: only a login changes the first, the roulette spin may change the second.
    double login_uid = 0;
    double uid = 0;
    QString user;
    QString api;
    QString store_id;

    Points game_balance = 0;
    // The chip that a roulette table returns to when its remove mode ends.
    Points last_coin_val = 0;
    // By game id: each visit hands on those that may still count.
    std::multimap<QString, BetOnItsWay> bets_on_their_way;

    // The name and the user id stay until the next login overwrites them.
    void end()
    {
        api.clear();
        game_balance = 0;
        last_coin_val = 0;
        bets_on_their_way.clear();
    }
};

} // namespace orvanto
