/*
 * Turns a Call into a posted request and its outcome into either a reply's action or a Failure.
 * post joins the address, the query and the encoded form, then hands the outcome to a callback
 * that works only while the line is open. parse_game_server_url prepares the base address that
 * address_of puts before the paths.
 */
#include "server/game_server.h"

#include <QUrl>

namespace orvanto {

namespace {

QByteArray encode_form(const Form& form)
{
    QByteArrayList fields;
    // Names and values are encoded apart from the signs between them, so an & inside a value
    // becomes %26 and does not split the field.
    for (const FormField& field : form)
        fields.append(field.name.toUtf8().toPercentEncoding() + '=' + field.value.toUtf8().toPercentEncoding());
    return fields.join('&');
}

// The server expects its token as it gave it, so only the bytes that would end or break the query are encoded.
QByteArray encode_token(const QString& token)
{
    QByteArray encoded;
    for (const char byte : token.toUtf8()) {
        // Bytes beyond ASCII fail this test whether char is signed or not, so é goes out as
        // %C3%A9. A % or + passes unchanged.
        const bool is_safe = byte > ' ' && byte <= '~' && byte != '#' && byte != '&';
        encoded += is_safe ? QByteArray(1, byte) : QByteArray(1, byte).toPercentEncoding();
    }
    return encoded;
}

Failure failure_of(const HttpOutcome& outcome)
{
    // Asked only when there was nothing to act on, so a completed exchange means that its body
    // could not be read.
    if (outcome.kind == HttpOutcome::Kind::completed)
        return Failure::unreadable;
    return outcome.kind == HttpOutcome::Kind::io_error ? Failure::io_error : Failure::security_error;
}

} // namespace

GameServer::GameServer(HttpClient& http, System& system, QString game_server_url, const QString& api)
    : http_(http)
    , system_(system)
    , game_server_url_(std::move(game_server_url))
    , api_(api)
{
}

void GameServer::post(const Call& call, FailureHandler on_failure, Reader read)
{
    const auto deliver = [on_failure = std::move(on_failure), read = std::move(read)](const HttpOutcome& outcome) {
        std::function<void()> act;
        try {
            // Reading happens inside the try and acting outside it, so an exception from the
            // reply's handler is not mistaken for an unreadable reply.
            if (outcome.kind == HttpOutcome::Kind::completed)
                act = read(Reply(outcome.body));
        } catch (const UnreadableReply&) {
            act = nullptr;
        }
        if (act)
            act();
        else if (on_failure)
            on_failure(failure_of(outcome));
    };
    http_.post({.url = address_of(call.path).toUtf8() + '?' + query_of(call), .form = encode_form(call.form)},
               [deliver, open = std::weak_ptr(open_)](const HttpOutcome& outcome) {
                   // Expires on close and also when the GameServer is destroyed. `deliver` holds
                   // no pointer to the server, so a late outcome is simply dropped.
                   if (!open.expired())
                       deliver(outcome);
               });
}

QByteArray GameServer::query_of(const Call& call) const
{
    const auto cache_buster = [this] { return number_text(system_.random()).toLatin1(); };
    // Sent as a bare number, without a name or the token.
    if (call.query == Call::Query::cache_buster)
        return cache_buster();
    QByteArray query = "api_token=" + encode_token(api_);
    if (call.query == Call::Query::token_and_cookie)
        query += "&cookie=" + cache_buster();
    return query;
}

std::optional<QString> parse_game_server_url(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    const bool is_web_address = url.isValid() && (url.scheme() == "http" || url.scheme() == "https");
    // Paths are added at the end, where they would fall into a query or fragment if there were
    // one.
    if (!is_web_address || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    QString address = url.toString(QUrl::FullyEncoded);
    // An address ending in /play// is cut to /play, so a path has to bring its own leading slash.
    while (address.endsWith('/'))
        address.chop(1);
    return address;
}

} // namespace orvanto
