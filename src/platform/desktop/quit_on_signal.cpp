#include "platform/desktop/quit_on_signal.h"

#include <QCoreApplication>

#include <atomic>
#include <cerrno>
#include <sys/eventfd.h>
#include <unistd.h>

namespace orvanto {
namespace {

// Writing to a descriptor is about all that a signal handler may do. The event loop does the rest.
std::atomic<int> wake_descriptor = -1;

void wake_event_loop(int)
{
    const int interrupted_errno = errno;
    eventfd_write(wake_descriptor, 1);
    errno = interrupted_errno;
}

// Unlike SIG_IGN, a handler is not passed on to the browser that the app may start.
void do_nothing(int) {}

} // namespace

QuitOnSignal::QuitOnSignal()
{
    wake_descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    signalled_.setSocket(wake_descriptor);
    signalled_.setEnabled(true);
    QObject::connect(&signalled_, &QSocketNotifier::activated, [] { QCoreApplication::exit(0); });

    handle(SIGTERM, wake_event_loop);
    handle(SIGINT, wake_event_loop);
    handle(SIGPIPE, do_nothing);
}

QuitOnSignal::~QuitOnSignal()
{
    for (const auto& [signal, action] : former_actions_)
        sigaction(signal, &action, nullptr);
    signalled_.setEnabled(false);
    close(wake_descriptor.exchange(-1));
}

void QuitOnSignal::handle(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, &former_actions_[signal]);
}

} // namespace orvanto
