#include "tests/program/virtual_desktop.h"

#include <QFile>

#include <fstream>
#include <stdexcept>

namespace orvanto {

Process::~Process()
{
    terminate();
    waitForFinished();
}

QString Process::start_and_read_line(const QString& program, const QStringList& arguments)
{
    start(program, arguments);
    while (!canReadLine()) {
        if (!waitForReadyRead())
            throw std::runtime_error(program.toStdString() + " did not start: " + readAllStandardError().toStdString());
    }
    return readLine().trimmed();
}

VirtualDesktop::VirtualDesktop()
{
    const QString mode = QString("%1x%2x24").arg(size.width()).arg(size.height());
    display_ = ':' + xvfb_.start_and_read_line(
                         "Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", mode, "-fbdir", home_.path()});
    std::ofstream(path_of("alsoft.conf").toStdString())
        << "[general]\ndrivers = wave\nsample-type = int16\n[wave]\nfile = " << recording_path().toStdString() << '\n';
    // For a key that the keymap lacks, xdotool binds a spare keycode for the moment of the press and then empties it,
    // and an app that reads the changed keymap late gets a key with no symbol. Keys bound before any app connects stay.
    run("xmodmap", {"-e", "keycode any = dead_acute", "-e", "keycode any = Multi_key"});
}

QProcessEnvironment VirtualDesktop::environment() const
{
    QProcessEnvironment environment;
    environment.insert("PATH", qgetenv("PATH"));
    environment.insert("LANG", "C.UTF-8");
    environment.insert("DISPLAY", display_);
    environment.insert("HOME", home_.path());
    environment.insert("XDG_RUNTIME_DIR", home_.path());
    // Nobody listens there. Given no address, libdbus would try to launch a bus for Qt, and it leaks when that fails.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path_of("bus"));
    environment.insert("ALSOFT_CONF", path_of("alsoft.conf"));
    return environment;
}

void VirtualDesktop::xdotool(const QStringList& arguments) const
{
    run("xdotool", arguments);
}

void VirtualDesktop::run(const QString& program, const QStringList& arguments) const
{
    Process process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed: " + process.readAllStandardError().toStdString());
}

// The X server keeps its screen in a file, which ends with the pixels.
QImage VirtualDesktop::screenshot() const
{
    QImage image(size, QImage::Format_RGB32);
    QFile screen(path_of("Xvfb_screen0"));
    if (!screen.open(QIODevice::ReadOnly) || !screen.seek(screen.size() - image.sizeInBytes()))
        throw std::runtime_error("cannot read the X server's screen");
    screen.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes());
    return image;
}

} // namespace orvanto
