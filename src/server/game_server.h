// The envelope of every call to the game server: its address, its form, and the way its outcome comes back.
#pragma once

#include "platform/http.h"
#include "platform/system.h"
#include "server/reply.h"

#include <memory>

namespace orvanto {

struct FormField {
    QString name;
    QString value;
};

using Form = std::vector<FormField>;

struct Call {
    enum class Query { token, token_and_cookie, cache_buster };

    QString path;
    Form form;
    Query query = Query::token;
};

enum class Failure { unreadable, io_error, security_error };

// One visit's line to the server. Closing it drops the replies still to come; the requests go out all the same.
class GameServer {
public:
    using FailureHandler = std::function<void(Failure)>;

    // `api` is the session's token, read anew for every call.
    GameServer(HttpClient& http, System& system, QString game_server_url, const QString& api);

    // Sends the call once. `read` turns the Reply into a record for `on_reply`, or throws UnreadableReply.
    template <class Read, class OnReply>
    void send(const Call& call, Read read, OnReply on_reply, FailureHandler on_failure = {})
    {
        post(call, std::move(on_failure), [read = std::move(read), on_reply = std::move(on_reply)](const Reply& reply) {
            return [on_reply, record = read(reply)] { on_reply(record); };
        });
    }

    QString address_of(const QString& path) const { return game_server_url_ + path; }
    void close() { open_.reset(); }

private:
    // Reading comes apart from acting, so that nothing of an unreadable reply is ever stored.
    using Reader = std::function<std::function<void()>(const Reply&)>;

    void post(const Call& call, FailureHandler on_failure, Reader read);
    QByteArray query_of(const Call& call) const;

    HttpClient& http_;
    System& system_;
    QString game_server_url_;
    const QString& api_;
    std::shared_ptr<bool> open_ = std::make_shared<bool>();
};

// The setting `game_server_url` in the form in which paths are added to it. None unless it is an http or https address.
std::optional<QString> parse_game_server_url(const QString& text);

} // namespace orvanto
