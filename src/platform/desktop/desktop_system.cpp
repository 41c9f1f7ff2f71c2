#include "platform/desktop/desktop_system.h"

#include "platform/desktop/session_bus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QUrl>
#include <QWindow>

#include <array>
#include <utility>

namespace orvanto {
namespace {

struct InhibitService {
    const char* name;
    const char* path;
    const char* interface;
};

// Desktops differ in which of the two they offer, and in which of them holds off sleep.
constexpr std::array inhibit_services{
    InhibitService{"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
    InhibitService{"org.freedesktop.PowerManagement", "/org/freedesktop/PowerManagement/Inhibit",
                   "org.freedesktop.PowerManagement.Inhibit"},
};

// An inhibition lasts until the app leaves the bus, so the answers are of no use.
void inhibit_idling()
{
    for (const InhibitService& service : inhibit_services) {
        QDBusMessage call = QDBusMessage::createMethodCall(service.name, service.path, service.interface, "Inhibit");
        call.setArguments({QStringLiteral("Orvanto"), QStringLiteral("A game is running")});
        QDBusConnection::sessionBus().send(call);
    }
}

} // namespace

DesktopSystem::DesktopSystem(QWindow& window)
    : window_(window)
{
}

void DesktopSystem::fit_screen()
{
    if (std::exchange(fitted_, true))
        return;

    // Full screen is only a request to the window manager. Where there is none, size and focus are ours to take.
    QScreen* const screen = QGuiApplication::primaryScreen();
    window_.setScreen(screen);
    window_.setGeometry(screen->geometry());
    window_.showFullScreen();
    window_.requestActivate();
}

void DesktopSystem::keep_awake()
{
    if (!std::exchange(kept_awake_, true))
        run_with_session_bus(inhibit_idling);
}

void DesktopSystem::open_url(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}

void DesktopSystem::exit()
{
    QCoreApplication::exit(0);
}

std::int64_t DesktopSystem::epoch_ms()
{
    return QDateTime::currentMSecsSinceEpoch();
}

double DesktopSystem::random()
{
    return QRandomGenerator::global()->generateDouble();
}

} // namespace orvanto
