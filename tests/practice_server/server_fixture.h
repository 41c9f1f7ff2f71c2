// A practice server on a hand-set clock with loaded results, and a player who is logged in to it.
#pragma once

#include "practice_server/server.h"
#include "tests/support/testing.h"

#include <QDebug>
#include <QJsonArray>

#include <map>

inline void PrintTo(const QJsonValue& value, std::ostream* out)
{
    *out << QDebug::toString(value);
}

namespace orvanto::practice {

using namespace std::chrono_literals;

// Stakes by their place in the game's wire order. Texts, so that a test can send what is no stake.
using Chips = std::map<int, QByteArray>;

// The form in which the client sends those stakes on that game. A field appended to it overrides an earlier one.
QByteArray bet_form(const QByteArray& game_id, const Chips& chips);

class ServerFixture : public testing::Test {
protected:
    ServerFixture();

    // Returns a value, in which a missing key is undefined and cannot be inserted by looking for it.
    QJsonValue post(const QByteArray& path, const QByteArray& form = {});
    QJsonValue call(const QByteArray& path, const QByteArray& game_id) { return post(path, "game_id=" + game_id); }
    QJsonValue bet(const QByteArray& game_id, const Chips& chips) { return post("/api/bet", bet_form(game_id, chips)); }
    // A good login replaces `token`.
    QJsonValue log_in(const QByteArray& name, const QByteArray& password);
    QJsonValue credit() { return post("/api/credit")["credit"]; }

    std::chrono::milliseconds now{0};
    Draw next_draw{.result = 1};
    int draws_made = 0;
    Server server;
    QByteArray token;
};

} // namespace orvanto::practice
