#include "platform/desktop/session_bus.h"

#include <QFile>
#include <QThread>

namespace orvanto {
namespace {

// Asked first, because the D-Bus libraries would otherwise launch a bus of their own that outlives the app.
bool has_session_bus()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
           QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
}

// The thread is never joined, so that a service that hangs cannot hold up the app's end. QtKeychain also ties itself
// for good to the first thread that uses it.
QObject* start_bus_thread()
{
    auto* const thread = new QThread;
    auto* const resident = new QObject;
    thread->setObjectName("session bus");
    resident->moveToThread(thread);
    thread->start();
    return resident;
}

} // namespace

void run_with_session_bus(std::function<void()> task)
{
    if (!has_session_bus())
        return;
    static QObject* const resident = start_bus_thread();
    QMetaObject::invokeMethod(resident, std::move(task), Qt::QueuedConnection);
}

} // namespace orvanto
