/*
 * Turns the lists of stakes in a server message into one run of stakes and back. Both directions
 * walk the same table from front to back, so its order alone settles where a stake lies in the
 * ledger, and a change to it shifts reading and writing together.
 */
#include "fun_games/triple_chance/wire.h"

#include "fun_games/triple_chance/boards.h"

namespace orvanto::fun::triple {

namespace {

struct StakeList {
    QString start_key;
    QString bet_field;
    std::size_t length;
};

std::vector<StakeList> stake_lists()
{
    std::vector<StakeList> lists{{"single_bets", "bet_single", board_rules.singles.number_count},
                                 {"double_bets", "bet_double", board_rules.doubles.number_count}};
    for (int hundred = 0; hundred < board_rules.triples.number_count / cells_per_hundred; ++hundred) {
        const QString digit = QString::number(hundred);
        lists.push_back({"tripple_bets" + digit, "bet_tripple" + digit, cells_per_hundred});
    }
    return lists;
}

} // namespace

std::vector<Points> read_stakes(const Reply& reply)
{
    std::vector<Points> stakes;
    for (const StakeList& list : stake_lists()) {
        const std::vector<Points> amounts = reply.amounts(list.start_key, list.length);
        stakes.insert(stakes.end(), amounts.begin(), amounts.end());
    }
    return stakes;
}

QStringList start_stake_lists()
{
    QStringList keys;
    for (const StakeList& list : stake_lists())
        keys.append(list.start_key);
    return keys;
}

// `stakes` must hold at least as many entries as the lists' lengths add up to, since `first` and
// `subspan` may not reach past the end.
Form write_stakes(std::span<const Points> stakes)
{
    Form form;
    for (const StakeList& list : stake_lists()) {
        form.push_back({list.bet_field, comma_joined(stakes.first(list.length))});
        stakes = stakes.subspan(list.length);
    }
    return form;
}

} // namespace orvanto::fun::triple
