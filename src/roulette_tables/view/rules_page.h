// The page of a table's factors and limits, and of how it is played.
#pragma once

#include "roulette_tables/profile.h"
#include "roulette_tables/view/page.h"

namespace orvanto::roulette {

class RulesPage : public Page {
public:
    // `how_to_play` holds the lines that are this table's own.
    RulesPage(const TableProfile& profile, const Picture& veil, const QStringList& how_to_play);
};

} // namespace orvanto::roulette
