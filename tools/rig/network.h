// A network that holds every request until it is answered by hand.
#pragma once

#include "platform/http.h"

#include <QJsonObject>
#include <QStringList>

#include <memory>
#include <vector>

namespace orvanto::rig {

// A request as the server would see it. Copies stand for the same request, which has one outcome.
class Request {
public:
    Request(HttpPost post, HttpClient::Handler handler);

    const HttpPost& post() const { return post_; }
    // The path with its query.
    QByteArray target() const;
    QString path() const;
    // In the order sent.
    QStringList field_names() const;
    // Throws if there is no such field.
    QString field(const QString& name) const;

    // Whether the two are copies of one request.
    bool is(const Request& other) const { return handler_ == other.handler_; }

    void reply(const QJsonObject& body) const;
    void reply_with_text(const QByteArray& body) const;
    void fail(HttpOutcome::Kind kind = HttpOutcome::Kind::io_error) const;

private:
    void end(const HttpOutcome& outcome) const;

    HttpPost post_;
    std::shared_ptr<HttpClient::Handler> handler_;
};

class Network : public HttpClient {
public:
    void post(const HttpPost& post, Handler handler) override;

    std::vector<Request> requests(const QString& path) const;
    int count(const QString& path) const { return static_cast<int>(requests(path).size()); }
    // These two throw if there is no such request, the first also if there are several.
    Request only_request(const QString& path) const;
    Request last_request(const QString& path) const;
    void forget_requests() { requests_.clear(); }

    // From now on `server` is handed every request as it is sent. It must not answer before it returns.
    void serve_with(std::function<void(const Request&)> server) { server_ = std::move(server); }

private:
    std::vector<Request> requests_;
    std::function<void(const Request&)> server_;
};

} // namespace orvanto::rig
