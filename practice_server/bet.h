// Reads the stakes of a bet request and, if they are sound, charges them to the player.
#pragma once

#include "practice_server/form.h"
#include "practice_server/paytable.h"

#include <variant>

namespace orvanto::practice {

enum class ListEncoding { json_array, comma_joined };

struct StakeList {
    QByteArray field;
    ListEncoding encoding;
    std::size_t length;
};

// How a game's bet is written, and what it is worth.
struct BetRules {
    Paytable paytable;
    std::vector<StakeList> lists; // end to end, they hold a stake for each spot
    QByteArray total_field = "total_bet";
};

struct BadBet {
    QString reason;
};

// The stakes that a bet names, in wire order, if they are sound.
std::variant<Stakes, BadBet> read_stakes(const BetRules& rules, const Form& form);

// A bad bet leaves the account as it was.
std::variant<Stakes, BadBet> charge_bet(const BetRules& rules, const Form& form, Account& account);

Points total_of(const Stakes& stakes);

} // namespace orvanto::practice
