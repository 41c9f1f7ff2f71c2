// An X server with no window manager and a keyboard that has a dead key and a compose key, with a home folder and a
// sound card that records, for running the real program on.
#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace orvanto {

// Ends with the test, whatever becomes of it.
class Process : public QProcess {
public:
    ~Process() override;

    // Starts the program and returns the first line that it prints. Throws if there is none.
    QString start_and_read_line(const QString& program, const QStringList& arguments);
};

class VirtualDesktop {
public:
    // Not the stage's own size nor its shape, so that the stretching is tried too.
    static constexpr QSize size{1280, 800};

    VirtualDesktop();

    // Keeps a program away from the developer's own display, stores, keyring and speakers.
    QProcessEnvironment environment() const;
    QString path_of(const QString& file) const { return home_.filePath(file); }
    QString recording_path() const { return path_of("recording.wav"); }

    // Throws if it fails.
    void xdotool(const QStringList& arguments) const;
    QImage screenshot() const;

private:
    // On this desktop. Throws if it fails.
    void run(const QString& program, const QStringList& arguments) const;

    QTemporaryDir home_;
    Process xvfb_;
    QString display_;
};

} // namespace orvanto
