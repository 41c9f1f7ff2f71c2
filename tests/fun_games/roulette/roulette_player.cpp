/*
 * Drives either roulette for the tests: it seats a player, presses chips and spots, and answers
 * the start, bet, result and take requests by hand. The RouletteGame given to the constructor
 * supplies the control names and the board, so the same steps serve both games. A round usually
 * goes from sit_down through stake and have_bet_accepted to play_out, and ends with answer_take
 * after a win. The helpers find their request by its count or as the latest one, so the order of
 * calls matters.
 */
#include "tests/fun_games/roulette/roulette_player.h"

#include "fun_games/fun_roulette/double_zero_board.h"

namespace orvanto {

// The board is given as a function and fetched when needed, so it need not exist yet while this
// global is set up.
const RouletteGame fun_roulette_game{.screen = "fun_roulette",
                                     .button = "Btn_funrlt_am",
                                     .prefix = "roulette_",
                                     .balance = "roulette_balance_txt",
                                     .board = roulette::double_zero_board};
const RouletteGame european_game{.screen = "european",
                                 .button = "Btn_funrlt_eu",
                                 .prefix = "NewRoul_",
                                 .balance = "NewRoulBalance_txt",
                                 .board = roulette::single_zero_board};

// The player keeps a reference, so the game passed in must outlive it, as the two globals do.
RoulettePlayer::RoulettePlayer(const RouletteGame& played)
    : game(played)
{
    log_in();
}

void RoulettePlayer::sit_down(QJsonObject start_reply)
{
    const QJsonObject usual{{"credit", 1000}, {"roulette_time", 20}, {"game_play", 7}, {"win_position", 1}};
    // Only keys that the caller left out are filled in, so a test can override one value and keep
    // the rest.
    for (const QString& key : usual.keys()) {
        if (!start_reply.contains(key))
            start_reply[key] = usual[key];
    }
    enter(game.button, start_reply);
}

void RoulettePlayer::sit_down_to_stake(QJsonObject start_reply)
{
    sit_down(std::move(start_reply));
    // The game is told by its address, so a copy of fun_roulette_game would not be recognised.
    // Moving away afterwards keeps pt1 from staying lit under the pointer.
    if (&game == &fun_roulette_game) {
        click("roulWheelZoom");
        click("pt1");
        move_away();
    }
}

// A spot listed several times is pressed as often, and the chip stays chosen for later clicks.
void RoulettePlayer::stake(int chip, const QStringList& spots)
{
    click(own("coin_" + QString::number(chip)));
    click_all(spots);
}

QStringList RoulettePlayer::chips() const
{
    QStringList found;
    for (const roulette::Spot& spot : game.board().spots()) {
        // A chip is a child of its spot, so spots without children are passed over before a chip's
        // text is read.
        if (!control(spot.name).children().empty())
            found.append(spot.name + '=' + text_of(spot.name + ".coinsss.txt"));
    }
    return found;
}

QStringList RoulettePlayer::lit_spots() const
{
    QStringList found;
    for (const roulette::Spot& spot : game.board().spots()) {
        if (frame_of(spot.name) == 2)
            found.append(spot.name);
    }
    return found;
}

void RoulettePlayer::have_bet_accepted()
{
    click(own("bet_ok_btn"));
    server.last_request("/api/bet").reply({{"status", true}});
}

void RoulettePlayer::start_spin(QJsonObject win_reply)
{
    // Counting first makes the wait end at a new request, not at one from an earlier round.
    const int asked = server.count("/api/win");
    advance_until([&] { return server.count("/api/win") > asked; });
    win_reply["status"] = true;
    server.last_request("/api/win").reply(win_reply);
    const int spins = sounds.count(sound::roul_wheel_start_snd);
    // Event by event, so as to stop short of the spin's first frame.
    for (const Moment limit = now() + 5s; sounds.count(sound::roul_wheel_start_snd) == spins;) {
        // A failed assertion leaves this function only; the calling test runs on.
        ASSERT_LT(now(), limit) << "the spin did not start";
        advance(scheduler.next_due().value() - now());
    }
}

void RoulettePlayer::answer_late(QJsonObject win_reply)
{
    const int asked = server.count("/api/win");
    advance_until([&] { return server.count("/api/win") > asked; });
    const Request late = server.last_request("/api/win");
    // Results are asked for with 5 seconds left, so 59 seconds later the next round of 60 has 6
    // left. Its own request follows a second later and is left for the test to answer.
    advance(59s);
    win_reply["status"] = true;
    late.reply(win_reply);
    advance_until([&] { return server.count("/api/win") > asked + 1; });
}

void RoulettePlayer::play_out(const QJsonObject& win_reply)
{
    start_spin(win_reply);
    advance_frames(spin_frames);
}

void RoulettePlayer::answer_take(Points new_balance, int last_result, std::optional<int> game_play)
{
    QJsonObject reply{{"status", true}, {"balance", new_balance}, {"winNumber", last_result}};
    // The key is left out altogether when no round is given, so the game sees a reply that does
    // not name one.
    if (game_play)
        reply["game_play"] = *game_play;
    server.last_request("/api/take").reply(reply);
}

bool RoulettePlayer::is_ball_on(int result) const
{
    const Clip& ball = control("container.wheel.ball");
    // The positions must match exactly, so a ball still circling past the pocket does not count,
    // nor does a hidden one.
    return ball.is_visible() && ball.position() == control("container.wheel.mark" + QString::number(result)).position();
}

} // namespace orvanto
