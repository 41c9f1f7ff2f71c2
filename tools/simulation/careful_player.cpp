#include "tools/simulation/careful_player.h"

#include "tools/simulation/auditor.h"

#include <algorithm>

namespace orvanto::simulation {

namespace {

const QStringList failure_panels{"roulette_networkerror", "gameunavailable"};
const QStringList close_buttons{"Btn_Ok", "Btn_Close", "close_btn", "cancelpassword_btn"};
const QString refused_bet = "Your Bet not Accepted";

// Clicks the first control of one of those names that is within reach, and returns whether there was one.
bool click_any(rig::Rig& rig, const QStringList& names)
{
    QStringList paths;
    for_each_visible(rig.stage.scene(), [&](Clip& clip) {
        if (names.contains(clip.name()))
            paths.append(rig::path_of(clip));
    });
    const auto found =
        std::find_if(paths.begin(), paths.end(), [&](const QString& path) { return can_reach(rig, path); });
    if (found != paths.end())
        rig.click(*found);
    return found != paths.end();
}

// Clicks the control, or puts back the board that lies over it, and returns whether it was clicked.
bool reach(rig::Rig& rig, const GameGuide& game, const QString& control)
{
    const bool is_clicked = click_any(rig, {control});
    if (!is_clicked && !game.zoom_out.isEmpty())
        click_any(rig, {game.zoom_out});
    return is_clicked;
}

// With a chip of its own for each round, so that a chip row left locked would show.
Step stake(rig::Rig& rig, const GameGuide& game)
{
    const GameChip& own = game.chips[(rig.now().time_since_epoch() / game.round) % game.chips.size()];
    const GameChip& chip = rig.session().game_balance >= own.value ? own : game.chips.front();
    const bool is_chosen = reach(rig, game, chip.name);
    const Points before = rig.text_of(game.total).toDouble();
    const bool looks_open = !game.sign_of_open_betting.isEmpty() && is_betting_open(rig, game);
    const bool is_pressed = reach(rig, game, game.spot);
    const Points staked = subtract_points(rig.text_of(game.total).toDouble(), before);
    if (is_chosen && staked != 0 && staked != chip.value)
        throw Defect(QString("a press with the chip of %1 chosen staked %2").arg(chip.value).arg(staked));
    return looks_open && is_pressed && staked == 0 ? Step::stake_not_shown : Step::taken;
}

// Now and then a run of spins, which the player then leaves to go on by itself.
void ask_for_spins(rig::Rig& rig, const GameGuide& game)
{
    const auto turn = rig.now().time_since_epoch() / game.round;
    if (game.more_spins.isEmpty() || turn % 3 != 0 || rig.frame_of(game.spins_on) == 2)
        return;
    for (auto more = turn % 4; more >= 0; --more)
        click_any(rig, {game.more_spins});
    click_any(rig, {game.spins_on});
}

// After "Your Bet not Accepted" a person takes back what they can, and sends what is left or, once betting opens
// again, a chip that the balance covers. Returns whether anything was taken back.
bool take_back_refused_stakes(rig::Rig& rig, const GameGuide& game)
{
    if (game.cancels.isEmpty() || rig.text_of(game.info) != refused_bet)
        return false;
    const Points before = rig.text_of(game.total).toDouble();
    for (const QString& cancel : game.cancels)
        click_any(rig, {cancel});
    return rig.text_of(game.total).toDouble() != before;
}

Step play(rig::Rig& rig, const GameGuide& game)
{
    if (take_back_refused_stakes(rig, game))
        return Step::taken;
    if (!game.take.isEmpty() && rig.control(game.take).is_playing()) {
        click_any(rig, {game.take});
    } else if (rig.session().game_balance < smallest_stake && rig.text_of(game.total).toDouble() == 0) {
        // A table that was left may have paid out since, which only the lobby will show.
        click_any(rig, {game.way_out});
    } else if (rig.stage.focus()) {
        rig.tap_key(key_code::enter);
    } else {
        ask_for_spins(rig, game);
        const Step step = stake(rig, game);
        click_any(rig, {game.send});
        return step;
    }
    return Step::taken;
}

} // namespace

Step step_towards_a_bet(rig::PracticeRig& rig, const GameGuide& goal)
{
    if (std::exchange(rig.system.exited, false) || (rig.screen() == "login" && rig.is_shown("version_available")))
        rig.restart();
    else if (rig.screen() == "login")
        rig.log_in();
    else if (click_any(rig, failure_panels) || click_any(rig, close_buttons))
        return Step::taken;
    else if (const GameGuide* game = guide_to(rig))
        return play(rig, *game);
    else
        rig.click(goal.way_in);
    return Step::taken;
}

void leave_game(rig::PracticeRig& rig, const GameGuide& game)
{
    if (!click_any(rig, failure_panels))
        rig.click(game.way_out);
}

} // namespace orvanto::simulation
