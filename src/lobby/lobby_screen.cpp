/*
 * Ties the lobby's controls to the session, the server and the way into a game. The balance is
 * shown at once from the session and then asked for again; a good answer replaces the session's
 * figure before it is redrawn.
 */
#include "lobby/lobby_screen.h"

#include "lobby/game_entry.h"
#include "lobby/password_change.h"

namespace orvanto {

namespace {

// Empty unless the status is true, in which case the old balance stays on show.
std::optional<Points> read_credit(const Reply& reply)
{
    return reply.status().is_true() ? std::optional(reply.number("credit")) : std::nullopt;
}

class LobbyScreen : public Screen {
public:
    LobbyScreen(Visit& visit, const std::vector<Game>& games);

private:
    void show_balance();
    void balance_check();

    Visit& visit_;
    // Must stay declared before `password_change_`, which is built from `view_.password`.
    LobbyView view_;
    PasswordChange password_change_;
};

LobbyScreen::LobbyScreen(Visit& visit, const std::vector<Game>& games)
    : visit_(visit)
    , view_(visit.scene(), games)
    , password_change_(view_.password, visit.server)
{
    view_.greeting.set_text("Welcome, " + visit.session.user);
    show_balance();
    balance_check();

    // Button i belongs to game i. The handler holds its own copy of the game, so it does not
    // depend on the constructor's list.
    for (std::size_t i = 0; i < games.size(); ++i)
        view_.game_buttons[i]->on(Pointer::press, [this, game = games[i]] { enter_game(visit_, game, view_.status); });
    view_.change_password.on(Pointer::click, [this] { password_change_.open(); });
    view_.close.on(Pointer::press, [this] { visit_.platform.system.exit(); });
}

void LobbyScreen::show_balance()
{
    view_.balance.set_text(number_text(visit_.session.game_balance));
}

void LobbyScreen::balance_check()
{
    visit_.server.send({"/api/credit", {}, Call::Query::token_and_cookie}, read_credit,
                       [this](std::optional<Points> credit) {
                           if (!credit)
                               return;
                           visit_.session.game_balance = *credit;
                           show_balance();
                       });
}

} // namespace

ScreenPlan lobby_screen(std::vector<Game> games)
{
    return plan_screen<LobbyScreen>("lobby", std::move(games));
}

} // namespace orvanto
