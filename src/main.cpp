// The program: reads its options, sets the real platform up and starts the app on it.
#include "launch/launch.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/file_stores.h"
#include "platform/desktop/keyring_store.h"
#include "platform/desktop/openal_sound_player.h"
#include "platform/desktop/quit_on_signal.h"
#include "platform/desktop/scheduler_driver.h"
#include "platform/stage/stage_window.h"

#include <QGuiApplication>

#include <iostream>
#include <span>

namespace {

using namespace orvanto;

// Differs from EXIT_FAILURE, so a script can tell a wrong command line from a missing display.
constexpr int usage_error = 2;

// The default address is joined in by the compiler, so the macro must expand to a string literal.
constexpr auto usage =
    "Usage: orvanto [--server URL]\n"
    "\n"
    "  --server URL  the game server, an http or https address (default: " ORVANTO_GAME_SERVER_URL ")\n"
    "  --help        print this text\n"
    "  --version     print the version\n";

int fail(std::string_view reason, int exit_code)
{
    std::cerr << "orvanto: " << reason << '\n';
    return exit_code;
}

// A variable that is set but empty counts as missing. QT_QPA_PLATFORM is enough by itself, since
// it can name a platform that needs no display.
bool has_display()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

int run(char* program, const QString& game_server_url)
{
    // Qt is given no options, so that it adds none of its own to ours.
    int argument_count = 1;
    // Qt keeps references to the count and the argument array, so both must outlive the
    // application object.
    const QGuiApplication application(argument_count, &program);
    QGuiApplication::setApplicationName("orvanto");
    QGuiApplication::setApplicationDisplayName("Orvanto");
    QGuiApplication::setDesktopFileName("orvanto");
    const QuitOnSignal quit_on_signal;

    Scheduler scheduler(monotonic_now);
    const SchedulerDriver driver(scheduler);
    Stage stage(scheduler);
    StageWindow window(stage);
    CurlHttpClient http;
    OpenAlSoundPlayer sound;
    FileStores stores(FileStores::default_directory());
    KeyringStore keyring;
    DesktopSystem system(window);

    // Declared last and so destroyed first, while the stage, the stores and the other parts it was
    // given still exist.
    const auto app = launch({scheduler, stage, http, sound, stores, keyring, system}, game_server_url);
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const std::span arguments(argv + 1, argv + argc);
    QString server = ORVANTO_GAME_SERVER_URL;
    // Options are handled from left to right: --help or --version ends the program at once,
    // whatever follows, and of several --server options the last one counts.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        if (option == "--help") {
            std::cout << usage;
            return EXIT_SUCCESS;
        }
        if (option == "--version") {
            std::cout << "Orvanto " << Session::version_no.toStdString() << '\n';
            return EXIT_SUCCESS;
        }
        if (option != "--server")
            return fail("unknown option; see --help", usage_error);
        // Steps on to the option's value, so that the loop does not take it for an option. In
        // `--server URL --help`, i goes from 0 to 1 here and the loop carries on at 2.
        server = ++i < arguments.size() ? arguments[i] : "";
    }

    // The built-in default passes through the same check as an address from the command line.
    const std::optional<QString> game_server_url = parse_game_server_url(server);
    if (!game_server_url)
        return fail("the game server must be an http or https address, such as https://example.com", usage_error);
    // Asked before Qt starts, because QGuiApplication aborts the process when it finds no usable
    // platform, and this message would never be seen.
    if (!has_display())
        return fail("no display: start it from a desktop session, or under xvfb-run", EXIT_FAILURE);
    return run(argv[0], *game_server_url);
}
