/*
 * Compares what the app sends and shows with what the practice server has booked, and throws when
 * they disagree. Requests and replies are fed in as they pass, building a record of tokens, stakes
 * and rounds that the checks then use. A login reply has to be fed in before other replies that
 * carry its token, because the token leads to the user. The screen check also notices when a board
 * has been cleared, so it has to run between bets, or a fresh bet on the same screen would count
 * as a repeat.
 */
#include "tools/simulation/auditor.h"

#include "platform/stage/text.h"
#include "tools/simulation/game_guide.h"

#include <QRegularExpression>

#include <cmath>

namespace orvanto::simulation {

namespace {

QString token_of(const rig::Request& request)
{
    // This takes the first value in the query, whatever its name: ?a=T&b=2 gives T.
    return QString(request.target()).section('=', 1).section('&', 0, 0);
}

Points total_of(const rig::Request& bet)
{
    return bet.field(bet.field_names().contains("bet") ? "bet" : "total_bet").toDouble();
}

Points stakes_in(const rig::Request& bet)
{
    Points sum = 0;
    for (const QString& name : bet.field_names()) {
        // The stakes are in the fields that start with bet_, apart from bet_data. Each holds one
        // number or a bracketed list, so [5,0,10] adds 15, and an empty entry adds nothing.
        if (!name.startsWith("bet_") || name == "bet_data")
            continue;
        for (const QString& stake : bet.field(name).remove('[').remove(']').split(','))
            sum += stake.toDouble();
    }
    return sum;
}

// A push button has no frames to play, and is simply there or not.
bool is_inviting(const Clip& button, const GameGuide& guide)
{
    return guide.take.isEmpty() ? button.is_shown() : button.is_playing();
}

} // namespace

Auditor::Auditor(rig::PracticeRig& rig)
    : rig_(rig)
{
}

void Auditor::sent(const rig::Request& request)
{
    if (request.path() != "/api/bet")
        return;
    if (stakes_in(request) != total_of(request))
        throw Defect(QString("a bet of %1 has stakes of %2").arg(total_of(request)).arg(stakes_in(request)));
    // Noting this screen also yields the one noted before. If they are the same, its stakes were
    // not cleared or refused since the last bet. A weak pointer expires with its screen, so a new
    // screen at the same address is not mistaken for the old one.
    if (std::exchange(board_sent_, rig_.stage.scene().weak_from_this()).lock().get() == &rig_.stage.scene())
        throw Defect("the same stakes were sent twice");
}

void Auditor::answered(const rig::Request& request, const QJsonObject& reply)
{
    const QString path = request.path();
    // Refused stakes may stay on the board and be sent again, so the next bet is no repeat.
    if (path == "/api/bet" && reply["status"] == "fail")
        board_sent_.reset();
    if (reply["status"] != true)
        return;

    if (path == "/api/login")
        users_by_token_[reply["api_token"].toString()] = request.field("username");
    // The figure comes from the books and not from the reply, and an unknown token throws.
    if (path == "/api/credit")
        last_credit_ = rig_.books(users_by_token_.at(token_of(request))).balance;
    const GameGuide* game =
        request.field_names().contains("game_id") ? guide_to_game(request.field("game_id")) : nullptr;
    if (!game)
        return;
    if (path == "/api/bet") {
        ++bets_accepted_[game->screen];
        staked_by_user_[users_by_token_.at(token_of(request))] += total_of(request);
    }

    // A timed round's result is to be had for a while, and may be asked for more than once.
    constexpr Duration result_window = 35s;
    // A game not seen before starts at the clock's zero, so its first result counts at once. After
    // a result at 100 s, further ones count from 135 s, and a repeat at 110 s is passed over.
    Moment& next_counts_from = next_result_counts_from_[game->screen];
    const bool is_new_result = path == "/api/win" && rig_.now() >= next_counts_from;
    if (is_new_result)
        next_counts_from = rig_.now() + result_window;
    // A reply that itself carries won counts as a round without regard to that window.
    if (is_new_result || reply.contains("won"))
        ++rounds_played_[game->screen];
}

void Auditor::check_screen()
{
    const Points balance = rig_.session().game_balance;
    // The test for finite comes first because a NaN is not less than zero and would pass the
    // second test.
    if (!std::isfinite(balance) || balance < 0)
        throw Defect(QString("the balance is %1").arg(balance));
    check_texts();
    check_stakes();
}

void Auditor::check_texts() const
{
    // Word boundaries let a word like info pass, while the last part catches exponents such as
    // 1e+06.
    static const QRegularExpression no_plain_number(R"(\b(nan|inf|infinity)\b|\d[e][+-]?\d)",
                                                    QRegularExpression::CaseInsensitiveOption);
    QString all_texts;
    for_each_visible(rig_.stage.scene(), [&](Clip& clip) {
        // A hand's id holds the server's name for the round, which may be any text.
        const bool shows_figures = !clip.name().isEmpty() && clip.name() != u"hand_id";
        if (const auto* text = shows_figures ? dynamic_cast<const Text*>(&clip) : nullptr)
            all_texts += text->text() + '\n';
    });
    if (const QRegularExpressionMatch match = no_plain_number.match(all_texts); match.hasMatch())
        throw Defect("a text shows " + match.captured());
}

void Auditor::check_stakes()
{
    const GameGuide* guide = guide_to(rig_);
    if (!guide)
        return;
    const Points on_show = stakes_on_show(rig_);
    const Points total = rig_.text_of(guide->total).toDouble();
    // An empty board ends the wait for a repeat, so the same stakes may be placed and sent anew.
    // Where some stakes are hidden, only the total can tell that it is empty.
    if (guide->has_hidden_stakes ? total == 0 : on_show == 0)
        board_sent_.reset();

    // With hidden stakes, 30 on show under a total of 50 is fine, but more on show than the total
    // is not. Elsewhere the two have to be equal.
    const bool adds_up = guide->has_hidden_stakes ? on_show <= total : on_show == total;
    // A mismatch counts only while the board invites stakes; at other times the figures may
    // differ.
    if (!adds_up && is_inviting(rig_.control(guide->sign_of_open_stakes), *guide))
        throw Defect(QString("the board shows stakes of %1 and a total of %2").arg(on_show).arg(total));
}

void Auditor::check_books()
{
    for (const auto& [user, staked] : staked_by_user_) {
        const practice::Books books = rig_.books(user);
        if (books.staked != staked)
            throw Defect(QString("bets of %1 were accepted, but %2 booked").arg(staked).arg(books.staked));
        // Winnings not yet taken are outside the balance. From 10000 with 300 staked and 500 won,
        // of which 200 are untaken, the balance has to be 10000, as both sides then come to 10200.
        if (books.balance < 0 || books.balance + books.untaken != books.opening - books.staked + books.won)
            throw Defect("the server's books do not balance");
    }
}

bool Auditor::is_broke()
{
    const auto user = users_by_token_.find(rig_.session().api);
    // With no known user behind the session's token the answer is false, where a lookup with at
    // would throw.
    return user != users_by_token_.end() && rig_.books(user->second).balance < smallest_stake;
}

} // namespace orvanto::simulation
