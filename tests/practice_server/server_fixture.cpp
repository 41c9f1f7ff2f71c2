/*
 * Turns stakes into the forms that the practice server takes, and posts them for a player who is
 * logged in during construction. Every request goes through post(), the login too, with the
 * current token in its query, so a good login decides the token of the posts after it.
 */
#include "tests/practice_server/server_fixture.h"

#include <QJsonDocument>

namespace orvanto::practice {

namespace {

// A place without a stake is sent as 0, so the list has `count` entries and position alone tells
// the spot: a 5 on place 1 of three gives 0%2C5%2C0.
QByteArray joined(const Chips& chips, int first, int count)
{
    QByteArrayList stakes;
    for (int spot = first; spot < first + count; ++spot)
        stakes.append(chips.contains(spot) ? chips.at(spot) : "0");
    return stakes.join("%2C");
}

QByteArray triple_chance_lists(const Chips& chips)
{
    QByteArray lists = "&bet_single=" + joined(chips, 0, 10) + "&bet_double=" + joined(chips, 10, 100);
    // Ten singles and a hundred doubles come first, so the list for hundred 3 starts at place 410.
    for (int hundred = 0; hundred < 10; ++hundred)
        lists += "&bet_tripple" + QByteArray::number(hundred) + '=' + joined(chips, 110 + 100 * hundred, 100);
    return lists;
}

} // namespace

QByteArray bet_form(const QByteArray& game_id, const Chips& chips)
{
    double sum = 0;
    for (const auto& chip : chips)
        sum += chip.second.toDouble();
    const QByteArray total = QByteArray::number(sum);

    const QByteArray form = "game_id=" + game_id;
    if (game_id == "65")
        return form + "&bet=" + total + "&bet_values=" + joined(chips, 0, 156);
    if (game_id == "17")
        return form + "&total_bet=" + total + triple_chance_lists(chips);
    const int spot_count = game_id == "18" ? 10 : game_id == "16" ? 160 : 156;
    return form + "&total_bet=" + total + "&bet_values=%5B" + joined(chips, 0, spot_count) + "%5D";
}

ServerFixture::ServerFixture()
    : server([this] { return now; },
             [this](int) {
                 ++draws_made;
                 return next_draw;
             },
             {.iterations = 1})
{
    // Draws made while the server was being built do not count.
    draws_made = 0;
    log_in("ann", "secret");
}

QJsonValue ServerFixture::post(const QByteArray& path, const QByteArray& form)
{
    const QByteArray reply = server.answer(path + "?api_token=" + token + "&cookie=0.5", form);
    return QJsonDocument::fromJson(reply).object();
}

QJsonValue ServerFixture::log_in(const QByteArray& name, const QByteArray& password)
{
    QJsonValue reply = post("/api/login", "username=" + name + "&password=" + password);
    if (reply["status"] == true)
        token = reply["api_token"].toString().toUtf8();
    return reply;
}

} // namespace orvanto::practice
