#include "lobby/game_entry.h"

namespace orvanto {

namespace {

constexpr auto cannot_connect = "Could Not Connect To Server";

struct HandOver {
    Points credit;
    ScreenPlan screen;
};

struct Refusal {
    QString message;
};

// A status that is neither true nor false says nothing.
using StartReply = std::variant<std::monostate, HandOver, Refusal>;

StartReply read_start(const Reply& reply, const RoundEntry& entry)
{
    for (const QString& key : entry.list_keys)
        reply.require_list(key);
    if (reply.status().is_strictly(false))
        return Refusal{reply.text("message")};
    if (!reply.status().is_strictly(true))
        return {};
    const std::optional<int> seconds_left = read_seconds_left(reply, entry.elapsed_key, entry.round_seconds);
    if (!seconds_left)
        return Refusal{cannot_connect};
    // Counted from the reply, although the round stood there at some moment after the request: counted from the
    // request, the game's clock would run ahead of the server's and ask for a result before it is drawn.
    return HandOver{reply.number("credit"), entry.read_start(reply, *seconds_left)};
}

void complete_start(Visit& lobby, const StartReply& reply, Text& status)
{
    if (const auto* hand_over = std::get_if<HandOver>(&reply)) {
        lobby.session.game_balance = hand_over->credit;
        lobby.show(hand_over->screen);
    } else if (const auto* refusal = std::get_if<Refusal>(&reply)) {
        if (refusal->message == "User blocked")
            lobby.show_login();
        else
            status.set_text(refusal->message == "Game blocked" ? cannot_connect : refusal->message);
    }
}

void join_round(Visit& lobby, const RoundEntry& entry, Text& status)
{
    Form form{{"uid", number_text(lobby.session.login_uid)}, {"game_id", entry.game_id}};
    if (entry.sends_phpsessid)
        form.push_back({"phpsessionid", Session::phpsessid});
    lobby.server.send(
        {"/api/start", form}, [entry](const Reply& reply) { return read_start(reply, entry); },
        [&lobby, &status](const StartReply& reply) { complete_start(lobby, reply, status); },
        [&lobby, ends_session = entry.unreadable_start_ends_session](Failure failure) {
            if (failure == Failure::unreadable && ends_session)
                lobby.show_login();
        });
}

} // namespace

void enter_game(Visit& lobby, const Game& game, Text& status)
{
    status.clear();
    if (const auto* entry = std::get_if<RoundEntry>(&game.entry))
        join_round(lobby, *entry, status);
    else
        lobby.show(std::get<ScreenPlan>(game.entry));
}

} // namespace orvanto
