/*
 * Serves HTTP from plain sockets, with one thread that accepts connections and another for each
 * connection accepted. A connection's thread reads a request, records it under the mutex and sends
 * the answer that its place among all requests selects. Shutting down the listener ends the
 * accepting thread, which then shuts down, joins and closes the connections it handed out.
 */
#include "tests/platform/desktop/loopback_server.h"

#include <netinet/in.h>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace orvanto {
namespace {

// Reads the head byte by byte, so that nothing of the body or of a following request is swallowed
// with it. An empty result means that the connection ended or failed before the request was whole.
std::optional<LoopbackServer::Request> read_request(int connection)
{
    QByteArray head;
    for (char byte = 0; !head.endsWith("\r\n\r\n"); head += byte)
        if (recv(connection, &byte, 1, 0) != 1)
            return std::nullopt;

    LoopbackServer::Request request;
    request.headers = head.trimmed().replace('\r', "").split('\n');
    request.line = request.headers.takeFirst();
    // Only sizes the body, which stays empty without such a header. The receive below fills it.
    for (const QByteArray& header : request.headers)
        if (header.startsWith("Content-Length:"))
            request.body.resize(header.split(':').last().toInt());

    const qsizetype length = request.body.size();
    if (length > 0 && recv(connection, request.body.data(), length, MSG_WAITALL) != length)
        return std::nullopt;
    return request;
}

void write_answer(int connection, const LoopbackServer::Answer& answer)
{
    // An answer with a pause goes out one byte at a time, and one without goes out in a single
    // send. An empty answer sends nothing and leaves the client waiting.
    const qsizetype piece = answer.pause_per_byte.count() > 0 ? 1 : answer.bytes.size();
    for (qsizetype sent = 0; sent < answer.bytes.size(); sent += piece) {
        std::this_thread::sleep_for(answer.pause_per_byte);
        // Once the client has hung up, the rest of a slow answer would only keep the server from stopping.
        if (send(connection, answer.bytes.constData() + sent, piece, MSG_NOSIGNAL) < 0)
            return;
    }
}

} // namespace

LoopbackServer::Answer LoopbackServer::response(const QByteArray& body, int status, const QByteArray& extra_headers)
{
    return {"HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + extra_headers +
            "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body};
}

LoopbackServer::LoopbackServer(std::vector<Answer> answers)
    : answers_(std::move(answers))
    , listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port was left at zero, so the system picks a free one, and getsockname() writes it back
    // into the address.
    if (bind(listener_, name, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, name, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");

    port_ = ntohs(address.sin_port);
    // Started last, when the listener and the port are ready.
    acceptor_ = std::thread([this] { accept_connections(); });
}

LoopbackServer::~LoopbackServer()
{
    // Makes the blocked accept() fail, which ends the accepting loop. The descriptor is closed
    // only after the join, so its number cannot be reused while the thread still has it.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const
{
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void LoopbackServer::accept_connections()
{
    std::vector<std::pair<int, std::thread>> served;
    for (int connection = 0; (connection = accept(listener_, nullptr, nullptr)) >= 0;)
        served.emplace_back(connection, std::thread(&LoopbackServer::serve, this, connection));

    for (auto& [connection, thread] : served) {
        // Wakes a thread that is blocked on this connection. As above, closing waits for the join,
        // which is why serve() itself only shuts the connection down.
        shutdown(connection, SHUT_RDWR);
        thread.join();
        close(connection);
    }
}

void LoopbackServer::serve(int connection)
{
    while (std::optional<Request> request = read_request(connection)) {
        const Answer& answer = record(std::move(*request));
        write_answer(connection, answer);
        if (answer.then_cut)
            break;
    }
    shutdown(connection, SHUT_RDWR);
}

const LoopbackServer::Answer& LoopbackServer::record(Request request)
{
    const std::scoped_lock lock(mutex_);
    requests_.push_back(std::move(request));
    // With three answers, the first request gets index min(1, 3) - 1 = 0 and the fifth min(5, 3) -
    // 1 = 2. There must be at least one answer, or the index would wrap around. The reference
    // stays valid without the lock because the answers never change.
    return answers_[std::min(requests_.size(), answers_.size()) - 1];
}

} // namespace orvanto
