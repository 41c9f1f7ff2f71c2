// The stakes on a table's board, and the limits and factors that hold for them.
#pragma once

#include "roulette_tables/board.h"
#include "server/number_text.h"

namespace orvanto::roulette {

constexpr Points smallest_chip = 2;

// The same on every table.
struct SpotTerms {
    Points max_value;
    // What a winning stake is multiplied by, itself included.
    double bet_val;
};

SpotTerms terms_of(SpotKind kind);

// A straight takes the smallest chip on every table.
Points min_value(SpotKind kind, Points table_minimum);

enum class Placement { placed, short_of_balance, above_maximum, below_minimum };

// A stake leaves the balance when it is placed, so balance + total changes only when stakes are forfeited.
class Stakes {
public:
    // `balance` must outlive the stakes.
    explicit Stakes(Points& balance);

    // In wire order.
    const std::vector<Points>& values() const { return values_; }
    Points total() const;
    // What the stakes would bring, for each result in turn.
    std::vector<Points> returns() const;

    // `minimum` is the least that the spot may hold afterwards.
    Placement place(SpotIndex spot, Points chip, Points minimum);
    void take_back(SpotIndex spot);
    // Spot by spot in wire order, passing over those that the maximum or the balance forbids.
    void double_up();
    // Empties the board and gives nothing back.
    void reset_to_zero();

    void assign_rebet_values() { rebet_values_ = values_; }
    bool offers_rebet() const;
    // Unlike the offer, this counts the stakes that a rebet would first take back.
    bool covers_rebet() const;
    // Replaces the stakes by those of the last play, which must be covered.
    void rebet();

private:
    Points rebet_total() const;

    const Board& board_ = single_zero_board();
    Points& balance_;
    std::vector<Points> values_;
    std::vector<Points> rebet_values_;
};

} // namespace orvanto::roulette
