// The triple chance's stakes on the wire: twelve lists that, end to end, are the ledger.
#pragma once

#include "fun_games/stake_ledger.h"
#include "server/game_server.h"

namespace orvanto::fun::triple {

// Of a start reply. May throw UnreadableReply.
std::vector<Points> read_stakes(const Reply& reply);
// The keys of those lists in a start reply.
QStringList start_stake_lists();
// For a bet request.
Form write_stakes(std::span<const Points> stakes);

} // namespace orvanto::fun::triple
