#include "tools/simulation/faulty_wire.h"

#include "practice_server/games.h"
#include "practice_server/refusal.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <limits>

namespace orvanto::simulation {

namespace {

// The real client gives a call up after this much silence, and one that has not completed after the longer time.
constexpr std::chrono::milliseconds silence_limit = 60s;
constexpr std::chrono::milliseconds call_limit = 120s;
// On the network that only delays, one reply in so many comes in slowly, past the end of a fun game's minute round
// but within the call's time.
constexpr int slow_reply_odds = 1000;
constexpr std::chrono::milliseconds past_a_round = 61s;

// Throws of the seed's own that leave those of `dice` as they are.
Dice offshoot_of(const Dice& dice)
{
    Dice copy = dice;
    return Dice(static_cast<std::uint64_t>(copy.below(std::numeric_limits<std::int64_t>::max())) ^ 0x9e3779b97f4a7c15);
}

QByteArray turned_down()
{
    const QJsonObject reply = practice::refusal("This round takes no more bets", {.status = "fail"});
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// A bet of a game that stays after a refusal with "fail", and keeps the refused stakes to send again.
bool keeps_refused_stakes(const rig::Request& request)
{
    if (request.path() != "/api/bet")
        return false;
    const QByteArray game_id = request.field("game_id").toUtf8();
    for (const practice::TimedGame& game : practice::timed_games()) {
        if (game.id == game_id)
            return game.verdicts.bad_bet.status == "fail";
    }
    return false;
}

} // namespace

FaultyWire::FaultyWire(rig::PracticeRig& rig, Dice& dice, Auditor& auditor, TableAudit& table_audit,
                       std::map<QString, int>& faults)
    : rig_(rig)
    , dice_(dice)
    , auditor_(auditor)
    , table_audit_(table_audit)
    , faults_(faults)
    , time_(rig.scheduler)
    , slow_replies_(offshoot_of(dice))
{
    rig.server.serve_with([this](const rig::Request& request) { carry(request); });
}

void FaultyWire::carry(const rig::Request& request)
{
    auditor_.sent(request);
    table_audit_.sent(request);
    if (delay_audit_)
        delay_audit_->sent(request);
    Journey journey;
    if (delay_audit_) {
        journey = delayed_journey(request);
    } else if (fault_odds_ > 0 && dice_.one_in(fault_odds_)) {
        journey = faulty_journey();
        last_faulty_outcome_ = std::max(last_faulty_outcome_, rig_.now() + journey.there + journey.back);
    }

    const std::weak_ptr<Clip> sender = rig_.stage.scene().weak_from_this();
    tell(QString("sent, held %1 and %2 ms").arg(journey.there.count() / 1000000).arg(journey.back.count() / 1000000),
         request, request.post().form);
    time_.after(journey.there, [this, request, journey, sender] {
        QByteArray body;
        if (journey.arrives) {
            body = journey.is_turned_down ? turned_down() : rig_.answer(request);
            tell("answered", request, body);
            const QJsonObject reply = QJsonDocument::fromJson(body).object();
            auditor_.answered(request, reply);
            table_audit_.answered(request, reply);
            if (delay_audit_)
                delay_audit_->answered(request, reply, sender);
        }
        time_.after(journey.back, [this, request, journey, body, sender, answered_at = rig_.now()] {
            tell(sender.lock().get() == &rig_.stage.scene() ? "handed over" : "handed to a screen that was left",
                 request, {});
            // What the screen came to by itself is told apart from what the reply does to it.
            table_audit_.check_screen();
            std::optional<QJsonObject> handed;
            if (journey.error) {
                request.fail(*journey.error);
            } else {
                const QByteArray text = journey.spoil ? (this->*journey.spoil)(body) : body;
                handed = QJsonDocument::fromJson(text).object();
                request.reply_with_text(text);
            }
            auditor_.check_screen();
            const QJsonObject given = QJsonDocument::fromJson(body).object();
            table_audit_.delivered(request, given, handed);
            if (delay_audit_)
                delay_audit_->delivered(request, given, answered_at, sender);
        });
    });
}

void FaultyWire::tell(const QString& what, const rig::Request& request, const QByteArray& detail) const
{
    if (!trace_)
        return;
    // The stakes' long lists say little: the total and the round come last.
    const QByteArray shown = detail.size() > 160 ? detail.left(60) + " ... " + detail.right(100) : detail;
    trace_(QString("%1 %2 on %3: %4").arg(request.path(), what, rig_.screen(), QString(shown)));
}

// Calls are reordered by being delayed past one another.
FaultyWire::Journey FaultyWire::faulty_journey()
{
    using enum HttpOutcome::Kind;
    const std::vector<std::pair<QString, Journey>> kinds{
        {"delayed requests", {.there = delay()}},
        {"delayed replies", {.back = delay()}},
        {"lost requests", {.back = delay(), .arrives = false, .error = dice_.one_in(4) ? security_error : io_error}},
        {"lost replies", {.back = delay(), .error = io_error}},
        {"garbled bodies", {.spoil = &FaultyWire::garble}},
        {"wrong types", {.spoil = &FaultyWire::swap_a_type}},
    };
    const auto& [kind, journey] = dice_.pick(kinds);
    ++faults_[kind];
    return journey;
}

// Often past a round's turn, and now and then past a whole round. A stake refused with "fail" stays on its board to be
// sent again, which only a bet that the server turns down brings about: one in four of them is.
FaultyWire::Journey FaultyWire::delayed_journey(const rig::Request& request)
{
    const std::chrono::milliseconds scales[]{20ms, 2s, 10s, 30s};
    Journey journey{.there = dice_.up_to(dice_.pick(scales)),
                    .back = dice_.up_to(dice_.pick(scales)),
                    .is_turned_down = keeps_refused_stakes(request) && dice_.one_in(4)};
    if (slow_replies_.one_in(slow_reply_odds)) {
        const Duration room = call_limit - 1s - past_a_round - journey.there;
        journey.back = past_a_round + slow_replies_.up_to(std::chrono::duration_cast<std::chrono::milliseconds>(room));
        ++faults_["replies held past a round"];
    }
    if (journey.there + journey.back > 10s)
        ++faults_["calls held over 10 s"];
    if (journey.is_turned_down)
        ++faults_["bets turned down"];
    return journey;
}

Duration FaultyWire::delay()
{
    const std::chrono::milliseconds scales[]{1s, 5s, 20s, silence_limit};
    return dice_.up_to(dice_.pick(scales));
}

// It never writes a digit or a sign: no client could tell a wrong number from a right one.
QByteArray FaultyWire::garble(const QByteArray& body)
{
    constexpr std::string_view noise = "{}[]\",:<x \xFF";
    const int place = dice_.below(body.size());
    if (dice_.one_in(3))
        return body.left(place);
    if (dice_.one_in(4))
        return dice_.pick(QByteArrayList{"", "null", "[]", "{}", "<html>Bad gateway</html>"});
    return QByteArray(body).replace(place, 1, QByteArray(1, dice_.pick(noise)));
}

QByteArray FaultyWire::swap_a_type(const QByteArray& body)
{
    const std::vector<QJsonValue> wrong_values{QJsonValue::Undefined, QJsonValue::Null,     true, false, "", "many",
                                               QJsonArray{true, "x"}, QJsonObject{{"a", 1}}};
    QJsonObject object = QJsonDocument::fromJson(body).object();
    // A roulette's start reply is nearly all stakes, which would leave its other keys untried.
    QStringList keys = object.keys();
    if (!dice_.one_in(4))
        keys.removeIf([](const QString& key) { return key.endsWith("_value"); });

    const QString key = dice_.pick(keys);
    const bool becomes_not_finite = object[key].isDouble() && dice_.one_in(4);
    object.insert(key,
                  becomes_not_finite ? dice_.pick(QStringList{"NaN", "Infinity", "1e999"}) : dice_.pick(wrong_values));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace orvanto::simulation
