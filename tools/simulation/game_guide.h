// What a player knows of each game from its screen. The simulation looks at nothing else of the app but the balance.
#pragma once

#include "tools/rig/rig.h"

namespace orvanto::simulation {

// Enough for the smallest chip of any game.
constexpr Points smallest_stake = 2;

struct GameChip {
    QString name;
    Points value;
};

struct GameGuide {
    // Also the game's name in the summary.
    QString screen;
    QString game_id;
    QString way_in;
    QString way_out;
    // For the game without rounds, the time that a spin takes at the most.
    std::chrono::seconds round;
    QString total;
    // Shown or lit exactly while there are stakes that can still be changed.
    QString sign_of_open_stakes;
    // For a game with rounds: shown, with the pointing hand over it, exactly while betting is open.
    QString sign_of_open_betting;
    // The chips that a player picks in turn from round to round, the smallest first, and the spot they go on.
    std::vector<GameChip> chips;
    QString spot;
    QString send;
    QString take;
    // The board shows only some of its stakes at a time.
    bool has_hidden_stakes = false;
    // What puts back a board that lies over the one staked on.
    QString zoom_out;
    // For a fun game: the line that tells the player what became of their bet.
    QString info;
    // For a game that keeps a refused bet on its board: what takes stakes back while betting is closed.
    QStringList cancels;
    // The roulette spin's run of spins: the button that adds one to its count, and its tick box.
    QString more_spins;
    QString spins_on;
};

const std::vector<GameGuide>& game_guides();

// A figure for each game, by its screen.
using ByGame = std::map<QString, int>;
int sum_of(const ByGame& figures);

// None on the login screen and in the lobby.
const GameGuide* guide_to(const rig::Rig& rig);
// None for a call that names no game of the lobby.
const GameGuide* guide_to_game(const QString& game_id);

Points stakes_on_show(const rig::Rig& rig);

bool is_betting_open(const rig::Rig& rig, const GameGuide& game);

// Whether a press at the control's centre would reach it.
bool can_reach(const rig::Rig& rig, const QString& path);

} // namespace orvanto::simulation
