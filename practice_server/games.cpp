/*
 * Describes the timed games and the roulette spin as data, with no rules of play. Short lists of
 * reply keys are shared between games and joined with each game's own, as one value of a Report
 * goes by different names from game to game. Each game's stake lists, stake keys and paytable
 * spots follow the same wire order, so a change to one of them has to be made in the others as
 * well.
 */
#include "practice_server/games.h"

#include "fun_games/fun_roulette/double_zero_board.h"

namespace orvanto::practice {

namespace {

using namespace std::chrono_literals;

constexpr int digit_count = 10;

// Joins two lists of keys in order. The left one is taken by value and grown, so the caller's list
// is not changed. A key that stands in both would be there twice.
ReplyKeys operator+(ReplyKeys keys, const ReplyKeys& more)
{
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// Each key is paired with a pointer to a member of Report, so a reply can be filled in from these
// lists without code for each game.
ReplyKeys start_keys()
{
    return {{"credit", &Report::balance}, {"game_play", &Report::round}};
}

ReplyKeys win_keys()
{
    return {{"winNumber", &Report::result}, {"winAmount", &Report::win}};
}

// The balance is called "balance" here, but "credit" in the start reply.
ReplyKeys take_keys()
{
    return {{"balance", &Report::balance}, {"game_play", &Report::round}, {"winNumber", &Report::result}};
}

BetRules bet_in_one_list(Paytable paytable, ListEncoding encoding = ListEncoding::json_array)
{
    // The number of spots is read before the next line moves the paytable away. The other way
    // round, the length would come from a paytable already moved from.
    const StakeList list{"bet_values", encoding, paytable.spots.size()};
    return {.paytable = std::move(paytable), .lists = {list}};
}

// "Expired" sends the player back to the login screen.
BetVerdicts fun_verdicts()
{
    return {.no_session = {.msg = "Expired"}};
}

// Wins are paid at the draw, so there is no take reply. The verdicts stay at their defaults, which
// makes a refusal's msg repeat its reason. In the start reply "winNumber" is the early result, -1
// until the draw; in the win reply it is the result of the round reported on.
TimedGame table(const QByteArray& id, std::chrono::seconds round_length)
{
    const ReplyKeys history{{"history", &Report::history}};
    return {
        .id = id,
        .round_length = round_length,
        .history_length = 13,
        .payment = Payment::at_the_draw,
        .bet = bet_in_one_list(table_paytable()),
        .start_reply = start_keys() + history +
                       ReplyKeys{{"time", &Report::elapsed_seconds}, {"winNumber", &Report::early_result}},
        .win_reply = win_keys() + history + ReplyKeys{{"credit", &Report::balance}, {"bonus", &Report::multiplier}},
    };
}

// The board gives the stake keys and the paytable gives the terms, so both must come from the same
// board: the third key has to name the third spot. Each key stands for one stake, the default
// count.
TimedGame fun_roulette(const QByteArray& id, const roulette::Board& board, Paytable paytable, int history_length)
{
    std::vector<StakeKey> stake_keys;
    for (const roulette::Spot& spot : board.spots())
        stake_keys.push_back({roulette::stake_key(spot)});

    const ReplyKeys start{
        {"roulette_time", &Report::elapsed_seconds},       {"roulette_total_bet", &Report::total_stake},
        {"roulette_won_amount", &Report::untaken},         {"win_position", &Report::result},
        {"bot_rotation_value", &Report::angle_after_spin}, {"roulette_history", &Report::history},
    };
    const ReplyKeys win{
        {"bonus", &Report::multiplier},
        {"roulette_bot_rotation", &Report::angle_before_spin},
        {"time", &Report::elapsed_seconds},
    };
    const ReplyKeys history{{"history", &Report::history}};
    return {
        .id = id,
        .round_length = 60s,
        .history_length = history_length,
        .payment = Payment::by_take,
        .bet = bet_in_one_list(std::move(paytable)),
        .verdicts = fun_verdicts(),
        .stake_keys = stake_keys,
        .start_reply = start_keys() + start,
        .win_reply = win_keys() + history + win,
        .take_reply = take_keys() + history,
    };
}

// The keys run from bet0_value to bet9_value, one for each of the ten spots in the paytable. The
// win reply gives the result twice, as "winNumber" and as "fortune_finalposition".
TimedGame fun_target()
{
    std::vector<StakeKey> stake_keys;
    for (int number = 0; number < digit_count; ++number)
        stake_keys.push_back({QString("bet%1_value").arg(number)});

    const ReplyKeys start{
        {"fortune_time", &Report::elapsed_seconds}, {"fortune_total_bet", &Report::total_stake},
        {"fortune_won_amount", &Report::untaken},   {"win_position", &Report::result},
        {"fortune_joker", &Report::multiplier},     {"fortune_history", &Report::history},
    };
    const ReplyKeys joker_and_history{{"fortune_joker", &Report::multiplier}, {"history", &Report::history}};
    return {
        .id = "18",
        .round_length = 60s,
        .history_length = 10,
        .payment = Payment::by_take,
        .bet = bet_in_one_list(fun_target_paytable()),
        .verdicts = fun_verdicts(),
        .stake_keys = stake_keys,
        .start_reply = start_keys() + start,
        .win_reply = win_keys() + joker_and_history + ReplyKeys{{"fortune_finalposition", &Report::result}},
        .take_reply = take_keys() + joker_and_history,
    };
}

TimedGame triple_chance()
{
    std::vector<StakeList> lists;
    std::vector<StakeKey> stake_keys;
    // Adds a board to the bet's lists and to the start reply's keys together, so that the two
    // cannot differ in order or length.
    const auto add_board = [&](const QString& bet_field, const QString& start_key, std::size_t spot_count) {
        lists.push_back({bet_field.toUtf8(), ListEncoding::comma_joined, spot_count});
        stake_keys.push_back({start_key, spot_count});
    };
    // The boards come in the order of the paytable: 10 singles, 100 doubles, then 1000 triples in
    // ten fields of 100. The triple 347 is entry 47 of bet_tripple3, which is spot 10 + 100 + 300
    // + 47 = 457.
    add_board("bet_single", "single_bets", 10);
    add_board("bet_double", "double_bets", 100);
    for (int hundred = 0; hundred < digit_count; ++hundred)
        add_board(QString("bet_tripple%1").arg(hundred), QString("tripple_bets%1").arg(hundred), 100);

    const ReplyKeys start{
        {"tripple_time", &Report::elapsed_seconds},
        {"tripple_total_bet", &Report::total_stake},
        {"tripple_won_amount", &Report::untaken},
        {"tripple_win_position", &Report::result},
    };
    const ReplyKeys histories{
        {"tripple_history_singles", &Report::last_digit_history},
        {"tripple_history_doubles", &Report::last_two_digits_history},
        {"tripple_history_tripples", &Report::history},
    };
    // After "fail" the client stays and sends again, so it answers only what the player can put right.
    const Verdict expired{.status = "expired"};
    return {
        .id = "17",
        .round_length = 120s,
        .history_length = 5,
        .payment = Payment::by_take,
        .has_multiplier = false,
        .bet = {.paytable = triple_chance_paytable(), .lists = lists},
        .verdicts = {.no_session = expired, .bad_bet = {.status = "fail"}},
        .stake_keys = stake_keys,
        .start_reply = start_keys() + histories + start,
        .win_reply = win_keys() + histories,
        .take_reply = take_keys() + histories,
    };
}

} // namespace

const std::vector<TimedGame>& timed_games()
{
    // Built at the first call and kept until the program ends, so references to the games stay
    // good.
    static const std::vector<TimedGame> games{
        table("140", 80s),
        table("141", 60s),
        fun_roulette("16", roulette::double_zero_board(), fun_roulette_paytable(), 5),
        fun_roulette("19", roulette::single_zero_board(), european_paytable(), 10),
        fun_target(),
        triple_chance(),
    };
    return games;
}

const BetRules& spin_bet()
{
    // The bet is built inside a function so that the total's field can be renamed before the rules
    // become const. The spots and terms are those of the tables; only the way the bet is written
    // differs.
    static const BetRules rules = [] {
        BetRules spin = bet_in_one_list(table_paytable(), ListEncoding::comma_joined);
        spin.total_field = "bet";
        return spin;
    }();
    return rules;
}

} // namespace orvanto::practice
