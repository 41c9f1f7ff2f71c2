#include "tools/simulation/careful_player.h"

#include <algorithm>

namespace orvanto::simulation {

namespace {

const QStringList failure_panels{"roulette_networkerror", "gameunavailable"};
const QStringList close_buttons{"Btn_Ok", "Btn_Close", "close_btn", "cancelpassword_btn"};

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

void play(rig::Rig& rig, const GameGuide& game)
{
    if (!game.take.isEmpty() && rig.control(game.take).is_playing()) {
        click_any(rig, {game.take});
    } else if (rig.session().game_balance < smallest_stake && rig.text_of(game.total).toDouble() == 0) {
        // A table that was left may have paid out since, which only the lobby will show.
        click_any(rig, {game.way_out});
    } else if (rig.stage.focus()) {
        rig.tap_key(key_code::enter);
    } else {
        for (const QString& control : game.staking) {
            if (!click_any(rig, {control}) && !game.zoom_out.isEmpty())
                click_any(rig, {game.zoom_out});
        }
        click_any(rig, {game.send});
    }
}

} // namespace

void step_towards_a_bet(rig::PracticeRig& rig, const GameGuide& goal)
{
    if (std::exchange(rig.system.exited, false) || (rig.screen() == "login" && rig.is_shown("version_available")))
        rig.restart();
    else if (rig.screen() == "login")
        rig.log_in();
    else if (click_any(rig, failure_panels) || click_any(rig, close_buttons))
        return;
    else if (const GameGuide* game = guide_to(rig))
        play(rig, *game);
    else
        rig.click(goal.way_in);
}

void leave_game(rig::PracticeRig& rig, const GameGuide& game)
{
    if (!click_any(rig, failure_panels))
        rig.click(game.way_out);
}

} // namespace orvanto::simulation
