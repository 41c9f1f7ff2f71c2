/*
 * Keeps one fixed list of guides to the games and reads the stage by them. Two builders make the
 * guides, one for tables and one for fun games, and two games then adjust what a builder gave
 * them. Both lookups share one search and hand out pointers into that list. Other functions look
 * at the live stage, to add up the stakes on it or to tell whether betting is open or a control
 * can be pressed.
 */
#include "tools/simulation/game_guide.h"

#include "platform/stage/text.h"

#include <algorithm>
#include <numeric>

namespace orvanto::simulation {

namespace {

// Take stays empty here, which is how the simulation and the table audit tell a table from a fun
// game. The audit also finds a timed table's message by replacing Bet_Confirm in send, so
// rltGrn_60_Bet_Confirm leads to rltGrn_60_Msg.
GameGuide table(const QString& screen, const QString& game_id, const QString& way_in, std::chrono::seconds round,
                const QString& prefix, const QString& send)
{
    return {.screen = screen,
            .game_id = game_id,
            .way_in = way_in,
            .way_out = "home_btn",
            .round = round,
            .total = "totalBets_text",
            .sign_of_open_stakes = prefix + "doubleUp_btn",
            .chips = {{"coin01", 2}},
            .spot = "pt17",
            .send = prefix + send};
}

// The chips of a fun game are named by their values.
GameGuide fun_game(const QString& screen, const QString& game_id, const QString& way_in, const QString& prefix,
                   const QString& chip_prefix, std::initializer_list<int> chip_values, const QString& spot)
{
    std::vector<GameChip> chips;
    for (const int value : chip_values)
        chips.push_back({chip_prefix + QString::number(value), static_cast<Points>(value)});
    return {.screen = screen,
            .game_id = game_id,
            .way_in = way_in,
            .way_out = prefix + "exit_btn",
            .round = 60s,
            .total = prefix + "total_bet_txt",
            .sign_of_open_stakes = prefix + "bet_ok_btn",
            .sign_of_open_betting = spot,
            .chips = chips,
            .spot = spot,
            .send = prefix + "bet_ok_btn",
            .take = prefix + "take_btn",
            .info = prefix + "info_txt"};
}

GameGuide triple_chance()
{
    GameGuide guide =
        fun_game("triple_chance", "17", "Btn_tripleChance", "tripple_", "tripple_fun_coin_", {2, 5}, "single_7");
    guide.round = 120s;
    guide.has_hidden_stakes = true;
    // Its spots are staked on only once their board is zoomed, and each board that is not invites a click.
    guide.sign_of_open_betting = "double_window.invitation";
    guide.zoom_out = "tripple_click";
    guide.cancels = {"tripple_cancel_bet", "tripple_cancel_spc"};
    return guide;
}

GameGuide roulette_spin()
{
    GameGuide guide = table("roulette_spin", "65", "Btn_rlt_spin", 10s, "rltGrn_spin_", "spin_btn");
    guide.more_spins = "btn_plus";
    guide.spins_on = "tic";
    return guide;
}

// Null when no guide matches. Otherwise the pointer leads into the static list, so it stays good
// and is not the caller's to delete.
const GameGuide* guide_with(QString GameGuide::*key, const QString& value)
{
    const auto found = std::ranges::find(game_guides(), value, key);
    return found == game_guides().end() ? nullptr : &*found;
}

bool is_stake_text(const Clip& text, const Clip& scene)
{
    if (text.name() == u"value_txt" || text.name().startsWith(u"bet_txt"))
        return true;
    // The figure on a chip that lies on a spot.
    const Clip* holder = text.name() == u"txt" ? text.parent()->parent() : nullptr;
    // The chip lies between the two: its txt counts only if the clip that holds the chip is not
    // the scene itself and can be pressed.
    return holder && holder != &scene && holder->has_hit_area();
}

} // namespace

const std::vector<GameGuide>& game_guides()
{
    // The first entry matters: a calm that gives up on the roulette spin goes on with the front of
    // this list.
    static const std::vector<GameGuide> guides{
        fun_game("fun_roulette", "16", "Btn_funrlt_am", "roulette_", "roulette_coin_", {1, 5}, "pt17"),
        fun_game("fun_target", "18", "Btn_funtarget", "fortune_", "fortune_coin_", {1, 5}, "fortune_bet7"),
        fun_game("european", "19", "Btn_funrlt_eu", "NewRoul_", "NewRoul_coin_", {1, 5}, "pt17"),
        triple_chance(),
        table("green_table", "140", "Btn_green_rlt", 80s, "rltGrn_60_", "Bet_Confirm"),
        table("blue_table", "141", "Btn_blue_rlt", 60s, "rltBlue_40_", "Bet_Confirm"),
        roulette_spin(),
    };
    return guides;
}

int sum_of(const ByGame& figures)
{
    return std::accumulate(figures.begin(), figures.end(), 0,
                           [](int sum, const auto& game) { return sum + game.second; });
}

const GameGuide* guide_to(const rig::Rig& rig)
{
    return guide_with(&GameGuide::screen, rig.screen());
}

const GameGuide* guide_to_game(const QString& game_id)
{
    return guide_with(&GameGuide::game_id, game_id);
}

// Only visible clips count. Texts of 10 and 5 make 15, and a text that is no number adds 0.
Points stakes_on_show(const rig::Rig& rig)
{
    Clip& scene = rig.stage.scene();
    Points sum = 0;
    for_each_visible(scene, [&](Clip& clip) {
        if (is_stake_text(clip, scene))
            sum += dynamic_cast<const Text&>(clip).text().toDouble();
    });
    return sum;
}

bool is_betting_open(const rig::Rig& rig, const GameGuide& game)
{
    const Clip& sign = rig.control(game.sign_of_open_betting);
    return sign.is_shown() && sign.cursor() == Qt::PointingHandCursor;
}

bool can_reach(const rig::Rig& rig, const QString& path)
{
    const Clip& control = rig.control(path);
    // A control that is shown may still lie under another, so its centre is tested against the
    // whole scene.
    return control.is_shown() && rig::is_reached_at(rig.stage.scene(), control, rig::stage_rect_of(control).center());
}

} // namespace orvanto::simulation
