// The controls of the lobby and of its password panel.
#pragma once

#include "app/game.h"
#include "art/button.h"
#include "platform/stage/text_input.h"

namespace orvanto {

struct PasswordView {
    explicit PasswordView(Clip& scene);

    Clip& panel;
    TextInput& current;
    TextInput& wanted;
    TextInput& confirmation;
    Text& message;
    art::DimmingButton& submit;
    Clip& cancel;
    Clip& close;
};

struct LobbyView {
    LobbyView(Clip& scene, const std::vector<Game>& games);

    std::vector<Clip*> game_buttons; // in the order of the games
    Text& greeting;
    Text& balance;
    Text& status;
    Clip& change_password;
    Clip& close;
    PasswordView password;
};

} // namespace orvanto
