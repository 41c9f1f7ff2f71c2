/*
 * Answers the clients' calls. Each call first brings all timed games up to the present, then finds
 * the player by the token in the query, and then goes by path and game id to the login, the
 * account, the spin or a game's rounds. Refusals are JSON objects like any other reply. The
 * accounts, the games and the play ids are shared by all calls with no lock here, so the caller
 * must let in one call at a time.
 */
#include "practice_server/server.h"

#include "platform/utf8.h"

#include <QJsonDocument>

#include <algorithm>

namespace orvanto::practice {

namespace {

constexpr char client_version[] = "2.0";

// A fun game that is refused its result or its take leaves only on "Fail". On any other word it would stay, stuck.
Verdict verdict_for(const QByteArray& path)
{
    return path == "/api/win" || path == "/api/take" ? Verdict{.msg = "Fail"} : Verdict{};
}

// Worded so that the client goes back to its login screen wherever it is able to.
QJsonObject no_session(const QByteArray& path, const TimedRounds* rounds)
{
    if (path == "/api/start")
        return refusal("User blocked");
    // Only a bet on a timed game has a verdict of its own. A bet on the spin has no rounds and
    // takes the plain one.
    const bool is_timed_bet = path == "/api/bet" && rounds;
    return refusal("Please log in again", is_timed_bet ? rounds->game().verdicts.no_session : verdict_for(path));
}

// Empty if the game has no such call, which route turns into a refusal. A take from a game that
// pays at the draw ends that way too.
std::optional<QJsonObject> play(TimedRounds& rounds, const QByteArray& path, Account& account, const Form& form)
{
    if (path == "/api/start")
        return rounds.start(account);
    if (path == "/api/bet")
        return rounds.bet(account, form);
    if (path == "/api/win")
        return rounds.win(account);
    if (path == "/api/time")
        return rounds.time();
    if (path == "/api/take" && rounds.game().payment == Payment::by_take)
        return rounds.take(account);
    return std::nullopt;
}

} // namespace

Server::Server(Clock clock, Chance chance, HashCost hash_cost)
    : clock_(std::move(clock))
    , chance_(std::move(chance))
    , accounts_(hash_cost)
{
    // The rounds get the member chance_, as the parameter has been moved from by now.
    for (const TimedGame& game : timed_games())
        games_.emplace_back(game, chance_);
}

QByteArray Server::answer(const QByteArray& target, const QByteArray& form)
{
    catch_up();
    const QByteArray path = target.split('?').first();
    // The 1 skips the question mark. Without a query this starts past the end and gives an empty
    // form.
    const Form query = decode_form(target.mid(path.size() + 1));
    const QJsonObject reply = route(path, accounts_.with_token(query.value("api_token")), decode_form(form));
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// Catches up first, so that rounds due by now are in the figures. The user must have logged in
// before, or the lookup throws.
Books Server::books(const QString& user)
{
    catch_up();
    const Account& account = accounts_.named(user);
    Books books{.opening = opening_points, .staked = account.staked, .won = account.won, .balance = account.balance};
    for (const TimedRounds& rounds : games_)
        books.untaken += rounds.untaken(account);
    return books;
}

// Every game, whichever one is called: they all pay into the one balance.
void Server::catch_up()
{
    // Read once, so that all games move to the same moment.
    const std::chrono::milliseconds now = clock_();
    for (TimedRounds& rounds : games_)
        rounds.advance_to(now);
}

// The token alone decides the player: a `uid` in the form is never read.
QJsonObject Server::route(const QByteArray& path, Account* account, const Form& form)
{
    const QByteArray game_id = form.value("game_id");
    TimedRounds* const rounds = rounds_of(game_id);

    // Comes before the check for an account, as a login is the one call that needs no session.
    if (path == "/api/login")
        return log_in(form);
    if (!account)
        return no_session(path, rounds);
    if (path == "/api/credit")
        return {{"status", true}, {"credit", account->balance}};
    if (path == "/api/changepass")
        return change_password(*account, form);
    // The spin is not among the timed games, so rounds is null for it and its calls are picked out
    // by id.
    if (path == "/api/init" && game_id == spin_id)
        return init_spin(*account);
    if (path == "/api/bet" && game_id == spin_id)
        return spin(*account, form);
    if (const auto reply = rounds ? play(*rounds, path, *account, form) : std::nullopt)
        return *reply;
    return refusal("No such call or game", verdict_for(path));
}

// Null if no timed game has the id.
TimedRounds* Server::rounds_of(const QByteArray& game_id)
{
    const auto found = std::find_if(games_.begin(), games_.end(),
                                    [&](const TimedRounds& rounds) { return rounds.game().id == game_id; });
    return found == games_.end() ? nullptr : &*found;
}

QJsonObject Server::log_in(const Form& form)
{
    const QString name = text_of_utf8(form.value("username"));
    const QByteArray password = form.value("password");
    // Has to come before the login, which opens an account for any new name with whatever password
    // it is given.
    if (name.isEmpty() || password.isEmpty())
        return refusal("Enter a user name and a password");

    const Account* const account = accounts_.log_in(name, password);
    if (!account)
        return refusal("Wrong user name or password");
    return {{"status", true},
            {"version", client_version},
            {"uid", account->id},
            {"credit", account->balance},
            {"api_token", QString(account->token)}};
}

QJsonObject Server::change_password(Account& account, const Form& form)
{
    const QByteArray password = form.value("password");
    if (password.isEmpty())
        return refusal("Enter a new password");
    // A session is not enough: the old password is asked for as well.
    if (!account.password.is(form.value("oldpassword")))
        return refusal("The current password is wrong");

    accounts_.set_password(account, password);
    return {{"status", true}};
}

QJsonObject Server::init_spin(Account& account)
{
    // Opens a new play and replaces one that was still open. The counter is shared by all players,
    // so no two plays have the same id.
    account.play_id = ++last_play_id_;
    return {{"status", true}, {"credit", account.balance}, {"user_id", account.id}, {"play_id", qint64{last_play_id_}}};
}

QJsonObject Server::spin(Account& account, const Form& form)
{
    // With no open play this differs from any number, so a bet without a uniqid, which reads as 0,
    // is refused too.
    if (account.play_id != form.value("uniqid").toLongLong())
        return refusal("This play is not open");

    const BetRules& rules = spin_bet();
    // A refused bet returns before the play is closed, so the player can correct it and send it
    // again under the same id.
    const auto charged = charge_bet(rules, form, account);
    if (const auto* bad = std::get_if<BadBet>(&charged))
        return refusal(bad->reason);

    // The draw's multiplier is left out, as the spin has no bonus.
    const int result = chance_(rules.paytable.result_count()).result;
    const Points win = rules.paytable.win(std::get<Stakes>(charged), result);
    // Closes the play, so that its id cannot be bet on twice.
    account.play_id.reset();
    // The stakes were charged in full and the win includes the winning one: 10 on a straight
    // number that wins takes 10 off and adds 350.
    account.balance += win;
    account.won += win;
    return {{"status", true}, {"win_position", result}, {"won", win}};
}

} // namespace orvanto::practice
