#include "tools/simulation/delay_audit.h"

#include "practice_server/games.h"
#include "tools/simulation/auditor.h"
#include "tools/simulation/game_guide.h"

#include <algorithm>
#include <cmath>

namespace orvanto::simulation {

namespace {

// Longer than a spin, and than the seconds between a late settlement and the result's asking.
constexpr Duration longest_wait_for_betting = 30s;
// A second after a "wait", and a second more for good measure.
constexpr Duration longest_wait_to_ask_again = 2s;

const QStringList calls_that_hold_betting{"/api/bet", "/api/win", "/api/take"};

double seconds_of(Moment moment)
{
    return std::chrono::duration<double>(moment.time_since_epoch()).count();
}

// A fun game, or none.
const practice::TimedGame* fun_game_of(const rig::Request& request)
{
    if (!request.field_names().contains("game_id"))
        return nullptr;
    const QByteArray game_id = request.field("game_id").toUtf8();
    for (const practice::TimedGame& game : practice::timed_games()) {
        if (game.id == game_id && game.payment == practice::Payment::by_take)
            return &game;
    }
    return nullptr;
}

// A result is given out from its round's draw until the next round's draw, and is of the newest round drawn.
std::int64_t round_drawn_last(Moment moment, const practice::TimedGame& game)
{
    const double since_first_draw = seconds_of(moment) + static_cast<double>(practice::draw_before_end.count());
    return static_cast<std::int64_t>(std::floor(since_first_draw / static_cast<double>(game.round_length.count())));
}

bool is_same(const std::weak_ptr<Clip>& one, const std::weak_ptr<Clip>& other)
{
    return !one.owner_before(other) && !other.owner_before(one);
}

bool is_departure(const QString& from, const QString& to)
{
    const bool is_in_game = from != "login" && from != "lobby";
    return (is_in_game && (to == "lobby" || to == "login")) || (from == "lobby" && to == "login");
}

} // namespace

DelayAudit::DelayAudit(rig::PracticeRig& rig, std::map<QString, int>& counts)
    : rig_(rig)
    , counts_(counts)
{
    player_acted();
}

void DelayAudit::player_acted()
{
    if (scene_.lock().get() == &rig_.stage.scene())
        return;
    scene_ = rig_.stage.scene().weak_from_this();
    screen_ = rig_.screen();
    // A visit starts afresh from its start reply.
    newest_result_.clear();
    kept_from_betting_ = {};
    stakes_waiting_ = {};
    is_open_look_belied_ = false;
}

void DelayAudit::stake_not_shown()
{
    is_open_look_belied_ = true;
}

void DelayAudit::sent(const rig::Request& request)
{
    const practice::TimedGame* game = fun_game_of(request);
    if (!game)
        return;
    if (calls_that_hold_betting.contains(request.path()))
        calls_on_way_.push_back(rig_.stage.scene().weak_from_this());
    if (request.path() == "/api/win") {
        newest_result_request_ = {rig_.stage.scene().weak_from_this(), request};
        result_asked_again_by_.reset();
    }
    if (request.path() != "/api/bet")
        return;
    kept_from_betting_ = {};
    const double round = request.field("game_play").toDouble();
    // Stakes that do not read are refused, and so are never weighed.
    const auto stakes = practice::read_stakes(game->bet, practice::decode_form(request.post().form));
    const auto* read = std::get_if<practice::Stakes>(&stakes);
    bets_.push_back({.sender = rig_.stage.scene().weak_from_this(),
                     .form = request.post().form,
                     .game = game,
                     .round = std::llround(round),
                     .stakes = read ? *read : practice::Stakes{},
                     .launch = rig_.launches()});
    const auto newest = newest_result_.find(request.field("game_id"));
    if (newest != newest_result_.end() && round <= static_cast<double>(newest->second))
        throw Defect(QString("a bet on round %1 was sent after its result had come").arg(round));
}

void DelayAudit::answered(const rig::Request& request, const QJsonObject& reply, const std::weak_ptr<Clip>& sender)
{
    if (request.path() != "/api/bet")
        return;
    const auto bet = std::ranges::find_if(bets_, [&](const SentBet& sent) {
        return !sent.taken_at && is_same(sent.sender, sender) && sent.form == request.post().form;
    });
    if (bet != bets_.end() && reply["status"] == true)
        bet->taken_at = rig_.now();
    else if (bet != bets_.end())
        bets_.erase(bet);
}

void DelayAudit::delivered(const rig::Request& request, const QJsonObject& reply, Moment answered_at,
                           const std::weak_ptr<Clip>& sender)
{
    const QString path = request.path();
    const practice::TimedGame* game = fun_game_of(request);
    const auto is_sender = [&](const std::weak_ptr<Clip>& scene) { return is_same(scene, sender); };
    const bool holds_betting = game && calls_that_hold_betting.contains(path);
    if (const auto call = std::ranges::find_if(calls_on_way_, is_sender); holds_betting && call != calls_on_way_.end())
        calls_on_way_.erase(call);
    const bool reaches_screen = sender.lock().get() == &rig_.stage.scene();
    if (game)
        follow_result_requests(request, reply, reaches_screen);
    if (game && reaches_screen && path == "/api/bet" && reply["status"] == "fail")
        refused_round_ends_by_ = rig_.now() + game->round_length;
    if (game && reaches_screen && path == "/api/win" && reply["status"] == true) {
        std::int64_t& newest = newest_result_[request.field("game_id")];
        newest = std::max(newest, round_drawn_last(answered_at, *game));
    }
    // The start reply that led from the screen followed so far into a game. It names the bets that the server took
    // before it, and none of those can be excused any more.
    if (game && path == "/api/start" && is_same(sender, scene_) && guide_to(rig_)) {
        started_at_ = answered_at;
        std::erase_if(bets_, [&](const SentBet& bet) { return bet.taken_at && *bet.taken_at < started_at_; });
    }
    const bool is_excused =
        game && path == "/api/win" && reply["status"] == true && pays_unknown_bet(*game, reply, answered_at);
    follow_screen("as the reply to " + path + " came", is_excused);
}

bool DelayAudit::pays_unknown_bet(const practice::TimedGame& game, const QJsonObject& result, Moment answered_at) const
{
    const std::int64_t round = round_drawn_last(answered_at, game);
    return std::ranges::any_of(bets_, [&](const SentBet& bet) {
        const bool is_unknown = bet.launch != rig_.launches() && bet.taken_at && *bet.taken_at > started_at_ &&
                                *bet.taken_at <= answered_at;
        return is_unknown && bet.game == &game && bet.round == round &&
               game.bet.paytable.win(bet.stakes, result["winNumber"].toInt()) > 0;
    });
}

void DelayAudit::check_screen(Duration passed)
{
    follow_screen("by itself");
    check_bet_is_possible(passed);
    check_result_asked_again();
}

// There is no end to the waits: each one is followed by a request a second later, until a result comes. A take reply
// may end the poll, where it tells of a round after the one whose result was asked for, and leaving the screen does.
void DelayAudit::follow_result_requests(const rig::Request& request, const QJsonObject& reply, bool reaches_screen)
{
    if (!reaches_screen)
        return;
    if (request.path() == "/api/take") {
        newest_result_request_.reset();
        result_asked_again_by_.reset();
    }
    const bool is_newest = newest_result_request_ && newest_result_request_->request.is(request);
    if (request.path() == "/api/win" && is_newest && reply["status"] == "wait")
        result_asked_again_by_ = rig_.now() + longest_wait_to_ask_again;
}

void DelayAudit::check_result_asked_again() const
{
    const bool is_on_show =
        newest_result_request_ && newest_result_request_->sender.lock().get() == &rig_.stage.scene();
    if (is_on_show && result_asked_again_by_ && rig_.now() > *result_asked_again_by_)
        throw Defect("a result that got \"wait\" was not asked for again within 2 s");
}

void DelayAudit::follow_screen(const QString& cause, bool is_excused)
{
    if (scene_.lock().get() == &rig_.stage.scene())
        return;
    const QString from = std::exchange(screen_, rig_.screen());
    if (is_departure(from, screen_)) {
        // The app leaves a game whose clock it finds too far from the server's to put right, as it is meant to.
        if (cause.contains("/api/time"))
            ++counts_["games left on a clock gap"];
        else if (is_excused)
            ++counts_["games left over a bet that the app sent before it was started again"];
        else
            throw Defect(QString("%1 sent the player to the %2 %3").arg(from, screen_, cause));
    }
    scene_.reset();
    player_acted();
}

// Betting reopens at every round's settlement that leaves time for it, and after every take. Only the time in which it
// is closed counts: open betting that the player leaves unused keeps nobody from betting. Nor is the look of the board
// taken on trust: once a press of the careful player's on the spot has staked nothing, betting that looks open counts
// as closed until it looks closed or a stake shows. A first press may only make the board ready, by zooming it or by
// arming its spots, and so costs a second or two, but a board that takes no stake at all keeps the count growing.
// Stakes on show excuse the wait only on a board that looks closed, as it does from the bet's send to its settlement:
// the careful player sends at once what it stakes, so stakes that stay on a board open to bets have not gone out.
// Nor do they excuse it for long. Their result is asked for from 5 s before their round's end, so from any moment of
// the round the request goes out within a round's length, and a corrected round runs longer by a few seconds only.
// Once nothing has been on its way for longer than a round, the stakes wait on nothing, and the time counts.
void DelayAudit::check_bet_is_possible(Duration passed)
{
    const GameGuide* game = guide_to(rig_);
    const bool is_fun_game = game && !game->take.isEmpty();
    const bool has_stakes = is_fun_game && rig_.text_of(game->total).toDouble() != 0;
    const bool looks_open = is_fun_game && is_betting_open(rig_, *game);
    const bool is_quiet = !has_calls_on_way() && rig_.now() > refused_round_ends_by_ &&
                          !(is_fun_game && rig_.control(game->take).is_playing());
    is_open_look_belied_ = is_open_look_belied_ && looks_open && !has_stakes;
    const bool stakes_wait = is_fun_game && !looks_open && has_stakes && is_quiet;
    stakes_waiting_ = stakes_wait ? stakes_waiting_ + passed : Duration{};
    const bool stakes_wait_on_nothing = stakes_wait && stakes_waiting_ > game->round;
    const bool is_kept =
        stakes_wait_on_nothing || (is_fun_game && (looks_open ? has_stakes || is_open_look_belied_ : !has_stakes) &&
                                   is_quiet && rig_.session().game_balance >= smallest_stake);
    kept_from_betting_ = is_kept ? kept_from_betting_ + passed : Duration{};
    if (stakes_wait_on_nothing && kept_from_betting_ > longest_wait_for_betting)
        throw Defect("stakes on a closed board have waited a round and 30 s for their result, with nothing on its way");
    if (kept_from_betting_ > longest_wait_for_betting)
        throw Defect("the player has been kept from betting for 30 s, with nothing on its way");
}

bool DelayAudit::has_calls_on_way() const
{
    return std::ranges::any_of(
        calls_on_way_, [&](const std::weak_ptr<Clip>& scene) { return scene.lock().get() == &rig_.stage.scene(); });
}

} // namespace orvanto::simulation
