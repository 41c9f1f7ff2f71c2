/*
 * Turns the stake fields of a form into one flat list, a stake for each spot, and charges their
 * sum to an account. Reading stops at the first bad entry with a reason for the player. Charging
 * reads first, then checks the sum, and touches the account only when nothing is left that could
 * refuse the bet.
 */
#include "practice_server/bet.h"

#include <QList>

#include <numeric>

namespace orvanto::practice {

namespace {

// Stakes are whole numbers, so a JSON array of them is a comma-joined list in brackets.
QList<QByteArray> entries_of(const QByteArray& text, ListEncoding encoding)
{
    if (encoding == ListEncoding::comma_joined)
        return text.split(',');
    if (!text.startsWith('[') || !text.endsWith(']'))
        return {};
    // Drops the brackets: "[5,0,10]" becomes "5,0,10" and then three entries.
    return text.sliced(1, text.size() - 2).split(',');
}

} // namespace

std::variant<Stakes, BadBet> read_stakes(const BetRules& rules, const Form& form)
{
    Stakes stakes;
    for (const StakeList& list : rules.lists) {
        const QList<QByteArray> entries = entries_of(form.value(list.field), list.encoding);
        if (static_cast<std::size_t>(entries.size()) != list.length)
            return BadBet{QString("%1 must list %2 stakes").arg(QString(list.field)).arg(list.length)};

        for (const QByteArray& entry : entries) {
            bool is_whole = false;
            const int stake = entry.toInt(&is_whole);
            if (!is_whole || stake < 0)
                return BadBet{"A stake must be a whole number, 0 or more"};
            // The count of stakes read so far is the index of this entry's spot, across all lists.
            // After a first list of 10, the third entry of the second list is spot 12.
            if (stake > rules.paytable.spots[stakes.size()].maximum)
                return BadBet{"A stake is above its spot's maximum"};
            stakes.push_back(stake);
        }
    }
    return stakes;
}

std::variant<Stakes, BadBet> charge_bet(const BetRules& rules, const Form& form, Account& account)
{
    auto read = read_stakes(rules, form);
    if (std::holds_alternative<BadBet>(read))
        return read;

    const Points total = total_of(std::get<Stakes>(read));
    const Points stated_total = form.value(rules.total_field).toDouble();
    if (total == 0)
        return BadBet{"Nothing is staked"};
    // A total that is absent or no number reads as 0 and is refused here, as the real sum is above
    // 0.
    if (total != stated_total)
        return BadBet{"The stakes do not add up to the total"};
    if (total > account.balance)
        return BadBet{"The balance does not cover the bet"};

    account.balance -= total;
    account.staked += stated_total;
    return read;
}

Points total_of(const Stakes& stakes)
{
    // Starting from a Points value makes the sum a double, so many large stakes cannot overflow an
    // int.
    return std::accumulate(stakes.begin(), stakes.end(), Points{0});
}

} // namespace orvanto::practice
