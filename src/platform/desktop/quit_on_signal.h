// Turns SIGTERM and SIGINT into an orderly end of the event loop, and makes SIGPIPE harmless.
#pragma once

#include <QSocketNotifier>

#include <csignal>
#include <map>

namespace orvanto {

// At most one at a time. Make it before whatever has work to do in its destructor, so that a second signal cannot cut
// that work short.
class QuitOnSignal {
public:
    QuitOnSignal();
    ~QuitOnSignal();

private:
    void handle(int signal, void (*handler)(int));

    QSocketNotifier signalled_{QSocketNotifier::Read};
    std::map<int, struct sigaction> former_actions_;
};

} // namespace orvanto
