/*
 * Records each posted request together with its handler, and lets a test or tool read its fields
 * and give it an outcome. Post stores the request and passes it to the server function if one is
 * set; a reply or failure then goes through one private step that runs the handler. Lookups return
 * copies, which share the handler, so ending a copy ends the request itself.
 */
#include "tools/rig/network.h"

#include "platform/utf8.h"

#include <QJsonDocument>

#include <algorithm>
#include <stdexcept>

namespace orvanto::rig {

Request::Request(HttpPost post, HttpClient::Handler handler)
    : post_(std::move(post))
    , handler_(std::make_shared<HttpClient::Handler>(std::move(handler)))
{
}

QByteArray Request::target() const
{
    return post_.url.mid(post_.url.indexOf("/api/"));
}

QString Request::path() const
{
    return target().split('?').front();
}

QStringList Request::field_names() const
{
    QStringList names;
    for (const QString& field : QString(post_.form).split('&', Qt::SkipEmptyParts))
        names.append(field.section('=', 0, 0));
    return names;
}

QString Request::field(const QString& name) const
{
    // The equals sign belongs to the prefix, so that asking for bet does not find bet_data.
    const QByteArray start = name.toUtf8() + '=';
    for (const QByteArray& field : post_.form.split('&')) {
        // Plus signs become spaces before the percent codes are decoded, so a real plus sent as
        // %2B survives.
        if (field.startsWith(start))
            return text_of_utf8(QByteArray::fromPercentEncoding(field.mid(start.size()).replace('+', ' ')));
    }
    throw std::runtime_error("no field " + name.toStdString() + " in " + path().toStdString());
}

void Request::reply(const QJsonObject& body) const
{
    reply_with_text(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

void Request::reply_with_text(const QByteArray& body) const
{
    end({HttpOutcome::Kind::completed, body});
}

void Request::fail(HttpOutcome::Kind kind) const
{
    end({kind, {}});
}

void Request::end(const HttpOutcome& outcome) const
{
    if (!*handler_)
        throw std::runtime_error(path().toStdString() + " has had its outcome");
    // The shared handler is emptied before it runs, so a second outcome throws, even one given
    // through another copy or from inside the handler.
    std::exchange(*handler_, {})(outcome);
}

void Network::post(const HttpPost& post, Handler handler)
{
    requests_.emplace_back(post, std::move(handler));
    // The server gets a reference into the vector, which a later post may move, so a server that
    // answers later has to keep a copy.
    if (server_)
        server_(requests_.back());
}

std::vector<Request> Network::requests(const QString& path) const
{
    std::vector<Request> found;
    std::copy_if(requests_.begin(), requests_.end(), std::back_inserter(found),
                 [&](const Request& request) { return request.path() == path; });
    return found;
}

Request Network::only_request(const QString& path) const
{
    // With no request at all this passes, and last_request does the throwing.
    if (count(path) > 1)
        throw std::runtime_error(std::to_string(count(path)) + " requests to " + path.toStdString());
    return last_request(path);
}

Request Network::last_request(const QString& path) const
{
    const std::vector<Request> found = requests(path);
    if (found.empty())
        throw std::runtime_error("no request to " + path.toStdString());
    return found.back();
}

} // namespace orvanto::rig
