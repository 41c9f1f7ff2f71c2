// A player at the fun target, with the server's side of its round played by hand.
#pragma once

#include "app/sound_bank.h"
#include "tests/support/app_test.h"

namespace orvanto::fun {

class TargetPlayer : public Rig {
public:
    TargetPlayer();

    // Enters round 40 with 1000 points, unless `keys` of the start reply say otherwise.
    void join(int seconds_left, const QJsonObject& keys = {});
    // With a win of 50 still to take.
    void join_with_win(int seconds_left);
    // To the next tick with so many seconds left, as long as no round is corrected.
    void run_to(int seconds_left);
    void finish_spin() { advance_frames(121); }

    void stake(int number, int chip = 1);
    // Stakes, confirms, and has the bet accepted.
    void bet(int number, int chip);
    // Answers the last result request.
    void draw(int number, Points win = 0, double joker = 1);
    // Plays the running round out: it is drawn when asked for, spun and settled.
    void play_out(int number, Points win = 0, double joker = 1);
    // Joins round 40 with 12 seconds left and bets 5 on 3, which wins 50. The result comes late, 6 seconds before round
    // 41's end, and is spun; round 41's result is asked for while it turns. Returns once the spin has stopped and the
    // win waits, with that request unanswered.
    void win_late();
    // Answers the last take in the round that runs by the clock, as long as no round is corrected: the last one drew 4
    // with a joker of 2.
    void grant_take(Points balance);
    // The same with `game_play` running.
    void answer_take(int game_play, Points balance);

    // Tries a chip on spot 9 and takes it back.
    bool can_stake();
    bool is_lit(const QString& button) const { return control(button).is_playing(); }
    bool is_spinning() const { return control("inner_circle").is_playing(); }
    QString stake_on(int number) const { return text_of(QString("bet_txt%1").arg(number)); }
    QString balance() const { return text_of("fortuneBalance_txt"); }
    QString total_bet() const { return text_of("fortune_total_bet_txt"); }
    QString total_won() const { return text_of("fortune_total_won_txt"); }
    QString info() const { return text_of("fortune_info_txt"); }
    QString countdown() const { return text_of("fortune_time_txt"); }

private:
    int first_round_ = 0;
    Moment first_round_end_;
};

class TargetTest : public testing::Test, public TargetPlayer {};

} // namespace orvanto::fun
