// The practice server as a program: its rules behind HTTP, on loopback only.
#include "practice_server/server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <httplib.h>

#include <csignal>
#include <iostream>
#include <mutex>
#include <thread>

namespace {

using namespace orvanto::practice;

constexpr char host[] = "127.0.0.1";
constexpr std::uint16_t default_port = 8470;
// A longer body is turned down by httplib before the handler runs. The largest bet, 1110 stakes of
// up to 4 digits with commas sent as %2C, needs only about 8000 bytes.
constexpr std::size_t longest_request_bytes = 65536;
// Tells a bad command line apart from a port that could not be bound, which ends with
// EXIT_FAILURE.
constexpr int usage_error = 2;

struct Options {
    std::uint16_t port;
    std::uint64_t seed;
};

// Its result converts to an empty optional of any type, so a caller can report a problem and give
// up in one return.
std::nullopt_t complain(const QString& problem)
{
    std::cerr << "orvanto-practice-server: " << problem.toStdString() << '\n';
    return std::nullopt;
}

std::optional<Options> read_options(const QStringList& arguments)
{
    const QCommandLineOption port("port", "The port to listen on; 0 picks a free one.", "N",
                                  QString::number(default_port));
    const QCommandLineOption seed("seed", "Repeats the results of an earlier run.", "N",
                                  QString::number(QRandomGenerator::system()->generate64()));
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for the Orvanto game server. It forgets everything when it ends.");
    const QCommandLineOption help = parser.addHelpOption();
    parser.addOptions({port, seed});

    // Unlike process(), parse() does not end the program on an error, so the message and the exit
    // code stay with this code.
    if (!parser.parse(arguments))
        return complain(parser.errorText());
    // Ends the program, so nothing below runs after --help.
    if (parser.isSet(help))
        parser.showHelp();
    if (!parser.positionalArguments().isEmpty())
        return complain("unexpected argument " + parser.positionalArguments().first());

    bool is_port = false;
    bool is_seed = false;
    // The conversions check the range as well: 65536 is no port, and -1 is no seed.
    const Options options{parser.value(port).toUShort(&is_port), parser.value(seed).toULongLong(&is_seed)};
    if (!is_port)
        return complain("--port takes a number from 0 to 65535");
    if (!is_seed)
        return complain("--seed takes a whole number, 0 or more");
    return options;
}

// Counts from 0 at the time of this call. The steady clock does not jump when the system's time is
// set.
Clock clock_from_now()
{
    return [start = std::chrono::steady_clock::now()] {
        return std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    };
}

// Returns the port that was bound.
std::optional<int> bind_loopback(httplib::Server& http, int port)
{
    // Replaces httplib's SO_REUSEPORT, under which a second server would silently share the port.
    http.set_socket_options([](socket_t socket) {
        // Lets a restarted server bind its port while old connections are still in TIME_WAIT.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // Both ways of binding end as a port number or -1. Port 0 gives the number that the system
    // picked.
    const int bound = port == 0 ? http.bind_to_any_port(host) : http.bind_to_port(host, port) ? port : -1;
    if (bound < 0)
        return complain(QString("cannot listen on port %1: it is in use or not allowed").arg(port));
    return bound;
}

void serve_until_signalled(httplib::Server& http, int port)
{
    // Blocked before any thread starts, so that only the sigwait below receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // The thread inherits the blocked signals, and so do those that httplib starts from it. It is
    // joined when this function returns, which needs the stop below to come first.
    const std::jthread listener([&] { http.listen_after_bind(); });
    // A stop that comes before the server runs would be lost.
    while (!http.is_running())
        std::this_thread::yield();
    // Gives the port really bound, which matters after port 0, and is flushed at once so that a
    // program reading the output can take it as the sign to connect.
    std::cout << "http://" << host << ':' << port << std::endl;

    int received = 0;
    sigwait(&signals, &received);
    http.stop();
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const std::optional<Options> options = read_options(QCoreApplication::arguments());
    if (!options)
        return usage_error;

    Server server(clock_from_now(), seeded_chance(options->seed));
    // httplib runs handlers on several threads, while the accounts and games are shared by all
    // calls, so each call has the server to itself.
    std::mutex one_call_at_a_time;

    httplib::Server http;
    http.set_payload_max_length(longest_request_bytes);
    http.set_keep_alive_max_count(1); // an idle connection would hold up the end
    http.set_tcp_nodelay(true);
    // Every POST goes to the one handler, as the server does its own routing. The target is passed
    // on with its query, which carries the token.
    http.Post(".*", [&](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(one_call_at_a_time);
        const QByteArray reply =
            server.answer(QByteArray::fromStdString(request.target), QByteArray::fromStdString(request.body));
        response.set_content(reply.toStdString(), "application/json");
    });

    const std::optional<int> port = bind_loopback(http, options->port);
    if (!port)
        return EXIT_FAILURE;
    serve_until_signalled(http, *port);
    return EXIT_SUCCESS;
}
