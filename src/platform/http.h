// What the app needs of an HTTP client.
#pragma once

#include <QByteArray>

#include <functional>

namespace orvanto {

struct HttpPost {
    QByteArray url;
    QByteArray form; // already URL-encoded
};

struct HttpOutcome {
    enum class Kind { completed, io_error, security_error };

    Kind kind = Kind::io_error;
    QByteArray body; // of a completed call, whatever its status code
};

class HttpClient {
public:
    using Handler = std::function<void(const HttpOutcome&)>;

    virtual ~HttpClient() = default;

    // The call reaches the server at most once. `handler` runs once, on the event thread, never from within post().
    virtual void post(const HttpPost& post, Handler handler) = 0;
};

} // namespace orvanto
