// A player of either fun roulette, whose requests are answered by hand.
#pragma once

#include "roulette_tables/board.h"
#include "tests/support/app_test.h"

namespace orvanto {

struct RouletteGame {
    QString screen;
    QString button;
    QString prefix;
    QString balance;
    const roulette::Board& (*board)();
};

extern const RouletteGame fun_roulette_game;
extern const RouletteGame european_game;

class RoulettePlayer : public Rig {
public:
    static constexpr int spin_frames = 118;

    explicit RoulettePlayer(const RouletteGame& played);

    // With 1000 points and 40 seconds left, unless `start_reply` says otherwise.
    void sit_down(QJsonObject start_reply = {});
    // The same, and past the fun roulette's first press, which stakes nothing. Its table is then small.
    void sit_down_to_stake(QJsonObject start_reply = {});

    // Of the game's own control, whose name has its prefix.
    QString own(const QString& name) const { return game.prefix + name; }
    QString info() const { return text_of(own("info_txt")); }
    QString total() const { return text_of(own("total_bet_txt")); }
    QString balance() const { return text_of(game.balance); }
    bool is_lit(const QString& button) const { return control(own(button)).is_playing(); }

    void stake(int chip, const QStringList& spots);
    // "pt17=5" for each chip on the board, in wire order.
    QStringList chips() const;
    QStringList lit_spots() const;

    void have_bet_accepted();
    // Answers the next result request, and waits for the round's end.
    void start_spin(QJsonObject win_reply);
    // Answers the next result request 6 seconds before the next round's end, and waits for that round's request.
    void answer_late(QJsonObject win_reply);
    void play_out(const QJsonObject& win_reply);
    // With `game_play` running, if it is given.
    void answer_take(Points new_balance, int last_result, std::optional<int> game_play = {});
    bool is_ball_on(int result) const;

    const RouletteGame& game;
};

} // namespace orvanto
