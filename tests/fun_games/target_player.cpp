/*
 * Plays both sides of the target game: presses go in through the controls, and the server's
 * replies are given by hand to the latest request of each kind. Joining records the round's number
 * and end, from which later calls work out ticks and the running round. A reply can be given only
 * after the clock or a press has sent its request.
 */
#include "tests/fun_games/target_player.h"

namespace orvanto::fun {

namespace {

constexpr auto round_length = 60s;

} // namespace

TargetPlayer::TargetPlayer()
{
    log_in();
}

void TargetPlayer::join(int seconds_left, const QJsonObject& keys)
{
    QJsonObject reply{{"credit", 1000},
                      {"fortune_time", static_cast<int>(round_length.count()) - seconds_left},
                      {"game_play", 40},
                      {"win_position", 6},
                      {"fortune_joker", 1}};
    // Given keys replace the defaults before the round number is read back. The end follows
    // `seconds_left` alone, so a `fortune_time` among them would not move it.
    for (const QString& key : keys.keys())
        reply[key] = keys[key];
    enter("Btn_funtarget", reply);
    first_round_ = reply["game_play"].toInt();
    first_round_end_ = now() + std::chrono::seconds(seconds_left);
}

void TargetPlayer::join_with_win(int seconds_left)
{
    join(seconds_left, {{"fortune_won_amount", 50}});
}

void TargetPlayer::run_to(int seconds_left)
{
    Moment tick = first_round_end_ - std::chrono::seconds(seconds_left);
    // A tick that is due right now counts as past, so asking for the same one twice runs a whole
    // round. Joined with 15 seconds left, 52 is 37 seconds back and becomes 23 ahead.
    while (tick <= now())
        tick += round_length;
    advance(tick - now());
}

void TargetPlayer::stake(int number, int chip)
{
    click(QString("fortune_coin_%1").arg(chip));
    click(QString("fortune_bet%1").arg(number));
}

void TargetPlayer::bet(int number, int chip)
{
    stake(number, chip);
    click("fortune_bet_ok_btn");
    server.last_request("/api/bet").reply({{"status", true}});
}

void TargetPlayer::draw(int number, Points win, double joker)
{
    server.last_request("/api/win")
        .reply({{"status", true},
                {"winNumber", number},
                {"winAmount", win},
                {"fortune_joker", joker},
                {"history", QJsonArray{number}}});
}

void TargetPlayer::play_out(int number, Points win, double joker)
{
    // The result request goes out at this tick, so drawing any earlier would find no request of
    // this round.
    run_to(5);
    draw(number, win, joker);
    run_to(0);
    finish_spin();
}

void TargetPlayer::win_late()
{
    join(12);
    bet(3, 5);
    run_to(6);
    // Moves on to round 41, passing the tick that asks for round 40's result.
    run_to(6);
    draw(3, 50);
    run_to(5);
    finish_spin();
}

void TargetPlayer::grant_take(Points balance)
{
    // The exact end counts as ended: 0 seconds past it gives 1 round, 62 seconds past gives 2.
    const int rounds_ended =
        now() < first_round_end_ ? 0 : 1 + static_cast<int>((now() - first_round_end_) / round_length);
    answer_take(first_round_ + rounds_ended, balance);
}

void TargetPlayer::answer_take(int game_play, Points balance)
{
    server.last_request("/api/take")
        .reply({{"status", true},
                {"balance", balance},
                {"game_play", game_play},
                {"winNumber", 4},
                {"fortune_joker", 2},
                {"history", QJsonArray{4}}});
}

bool TargetPlayer::can_stake()
{
    // The total decides, so a press that is ignored shows as no change.
    const QString before = total_bet();
    click("fortune_bet9");
    const bool has_staked = total_bet() != before;
    secondary_press("fortune_bet9");
    move_away();
    return has_staked;
}

} // namespace orvanto::fun
