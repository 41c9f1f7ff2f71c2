#include "tools/simulation/faulty_wire.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace orvanto::simulation {

namespace {

// The real client gives a call up after this much silence.
constexpr std::chrono::milliseconds silence_limit = 60s;

} // namespace

FaultyWire::FaultyWire(rig::PracticeRig& rig, Dice& dice, Auditor& auditor, std::map<QString, int>& faults)
    : rig_(rig)
    , dice_(dice)
    , auditor_(auditor)
    , faults_(faults)
    , time_(rig.scheduler)
{
    rig.server.serve_with([this](const rig::Request& request) { carry(request); });
}

void FaultyWire::carry(const rig::Request& request)
{
    auditor_.sent(request);
    Journey journey;
    if (fault_odds_ > 0 && dice_.one_in(fault_odds_)) {
        journey = faulty_journey();
        last_faulty_outcome_ = std::max(last_faulty_outcome_, rig_.now() + journey.there + journey.back);
    }

    time_.after(journey.there, [this, request, journey] {
        QByteArray body;
        if (journey.arrives) {
            body = rig_.answer(request);
            auditor_.answered(request, QJsonDocument::fromJson(body).object());
        }
        time_.after(journey.back, [this, request, journey, body] {
            if (journey.error)
                request.fail(*journey.error);
            else
                request.reply_with_text(journey.spoil ? (this->*journey.spoil)(body) : body);
            auditor_.check_screen();
        });
    });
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
