// What the stakes on a roulette board would bring, for each result in turn. Both lists travel with a bet.
#pragma once

#include "roulette_tables/board.h"
#include "server/number_text.h"

namespace orvanto::fun {

// The stake included: a spot that covers k results returns 36 / k times its stake.
std::vector<Points> returns_by_result(const roulette::Board& board, std::span<const Points> stakes);

// Each stake spread evenly over the results that it covers, with two decimals.
QStringList shares_by_result(const roulette::Board& board, std::span<const Points> stakes);

} // namespace orvanto::fun
