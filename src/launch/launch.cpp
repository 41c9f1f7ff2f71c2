/*
 * Builds the list of games and gives it to the lobby's plan, which goes to the timeline beside the
 * login screen. The lobby lays its tiles out in list order, four to a row, so entries 0 to 3 fill
 * the first row and 4 to 6 the second.
 */
#include "launch/launch.h"

#include "fun_games/european/european.h"
#include "fun_games/fun_roulette/fun_roulette.h"
#include "fun_games/fun_target/fun_target.h"
#include "fun_games/triple_chance/triple_chance.h"
#include "lobby/lobby_screen.h"
#include "roulette_tables/games.h"
#include "session/login_screen.h"

namespace orvanto {

std::unique_ptr<Timeline> launch(const Platform& platform, const QString& game_server_url)
{
    // In the lobby's order: the four fun games, then the three tables.
    const std::vector<Game> games{
        fun::fun_roulette(),     fun::fun_target(),      fun::european(),           fun::triple_chance(),
        roulette::green_table(), roulette::blue_table(), roulette::roulette_spin(),
    };
    return std::make_unique<Timeline>(platform, game_server_url, Timeline::Home{login_screen(), lobby_screen(games)});
}

} // namespace orvanto
