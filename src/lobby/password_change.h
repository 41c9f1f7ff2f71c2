// What the lobby's password panel does.
#pragma once

#include "lobby/lobby_view.h"
#include "server/game_server.h"

namespace orvanto {

class PasswordChange {
public:
    PasswordChange(PasswordView& view, GameServer& server);

    void open();

private:
    void change_password();
    void refuse(const QString& message);
    void arm(bool armed);
    void cancel();
    void clear_inputs();

    PasswordView& view_;
    GameServer& server_;
    // Not while a change is pending, nor after one has succeeded in this visit.
    bool armed_ = true;
};

} // namespace orvanto
