// A server on a real loopback socket that records each HTTP request and answers with the very bytes it is told to.
#pragma once

#include <QByteArray>
#include <QList>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace orvanto {

class LoopbackServer {
public:
    struct Request {
        QByteArray line; // such as "POST /api/bet HTTP/1.1"
        QByteArrayList headers;
        QByteArray body;
    };

    struct Answer {
        QByteArray bytes;
        bool then_cut = false; // otherwise the connection stays open for another request
        std::chrono::milliseconds pause_per_byte{0};
    };

    // A whole response. Each of `extra_headers` ends in CR LF.
    static Answer response(const QByteArray& body, int status = 200, const QByteArray& extra_headers = {});

    // The requests get `answers` in turn, and the last one from then on.
    explicit LoopbackServer(std::vector<Answer> answers);
    ~LoopbackServer();

    int port() const { return port_; }
    QByteArray url() const { return "http://127.0.0.1:" + QByteArray::number(port_); }
    std::vector<Request> requests() const;

private:
    void accept_connections();
    void serve(int connection);
    const Answer& record(Request request);

    const std::vector<Answer> answers_;
    int listener_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::thread acceptor_;
};

} // namespace orvanto
