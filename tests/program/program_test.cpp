#include "platform/stage/renderer.h"
#include "tests/platform/desktop/real_world.h"
#include "tests/program/virtual_desktop.h"
#include "tests/support/app_test.h"

#include <QDirIterator>
#include <QPainter>

#include <span>

namespace orvanto {
namespace {

QByteArray contents_of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int loudest_sample(const QByteArray& wave)
{
    const QByteArray data = wave.mid(wave.indexOf("data") + 8);
    int loudest = 0;
    for (const std::int16_t sample : std::span(reinterpret_cast<const std::int16_t*>(data.data()), data.size() / 2))
        loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

// How far the window may differ from the twin's picture. An accent is fewer pixels than `close` lets go.
enum class Match { close, to_the_pixel };

bool look_alike(const QImage& a, const QImage& b, const QRect& area, Match match)
{
    int unlike = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            unlike += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 12 ? 1 : 0;
    }
    return match == Match::to_the_pixel ? unlike == 0 : unlike < area.width() * area.height() / 200;
}

// The real binary in a real window, against the real practice server. The app in this process is its twin: it takes
// the same steps, and tells where a control is and what the window must then show.
class RealProgram : public PracticeTest {
protected:
    // `extra` is added to the app's environment.
    explicit RealProgram(const QProcessEnvironment& extra = {})
    {
        QProcessEnvironment environment = desktop.environment();
        environment.insert(extra);
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(APP_PROGRAM, {"--server", practice.start_and_read_line(PRACTICE_SERVER_PROGRAM, {"--port", "0"})});
    }

    QRect pixels_of(const QString& path) const
    {
        const QTransform stretch = QTransform::fromScale(VirtualDesktop::size.width() / stage_rect.width(),
                                                         VirtualDesktop::size.height() / stage_rect.height());
        return stretch.mapRect(rig::stage_rect_of(control(path))).toRect();
    }

    void await_window_showing(const QString& path, Match match = Match::close)
    {
        QImage expected(VirtualDesktop::size, QImage::Format_RGB32);
        Renderer renderer;
        QPainter painter(&expected);
        renderer.paint(painter, renderer.update(stage.scene(), expected.size()));
        if (!eventually([&] { return look_alike(desktop.screenshot(), expected, pixels_of(path), match); }))
            throw std::runtime_error("the window never showed " + path.toStdString() + '\n' +
                                     app.readAll().toStdString());
    }

    // `then` goes to the window at once after the click, before the pointer leaves it. The X server draws the pointer
    // into its screen, so it must leave for the window to look like the twin.
    void click_in_both(const QString& path, const QStringList& then = {})
    {
        const QPoint centre = pixels_of(path).center();
        const QStringList over_it{"mousemove", QString::number(centre.x()), QString::number(centre.y())};
        desktop.xdotool(over_it + QStringList{"click", "1"} + then + QStringList{"mousemove", "1", "1"});
        click(path);
        move_away();
        advance(200ms);
    }

    void fill_in_both(const QString& path, const QString& text)
    {
        click_in_both(path);
        desktop.xdotool({"type", text});
        type(text);
        await_window_showing(path);
    }

    void log_in_to_both()
    {
        await_window_showing("submit_btn");
        fill_in_both("username_txt", user);
        fill_in_both("password_txt", odd_password);
        click_in_both("submit_btn");
        await_window_showing("user_name_txt");
        await_window_showing("balance_txt");
    }

    void expect_clean_end()
    {
        ASSERT_TRUE(app.state() == QProcess::NotRunning || app.waitForFinished());
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.exitCode(), 0) << app.readAll().toStdString();
    }

    const QString odd_password = "a+b c&d=%41";
    VirtualDesktop desktop;
    Process practice;
    Process app;
};

TEST_F(RealProgram, LogsInVisitsEveryGameAndPlaysASpinAloud)
{
    log_in_to_both();
    desktop.xdotool({"key", "Escape"});

    const std::vector<std::pair<QString, QString>> timed_games{
        {"Btn_funrlt_am", "roulette_exit_btn"}, {"Btn_funtarget", "fortune_exit_btn"},
        {"Btn_funrlt_eu", "NewRoul_exit_btn"},  {"Btn_tripleChance", "tripple_exit_btn"},
        {"Btn_green_rlt", "home_btn"},          {"Btn_blue_rlt", "home_btn"}};
    for (const auto& [way_in, way_out] : timed_games) {
        click_in_both(way_in);
        await_window_showing(way_out);
        click_in_both(way_out);
        await_window_showing(way_in);
    }

    click_in_both("Btn_rlt_spin");
    await_window_showing("rltGrn_spin_balance_txt");
    click_in_both("pt17");
    await_window_showing("rltGrn_spin_balance_txt");
    click_in_both("rltGrn_spin_spin_btn");
    // Whatever the result, the rebet is on offer once it is in and betting has reopened.
    advance(20s);
    ASSERT_TRUE(is_shown("rltGrn_spin_rebet_btn"));
    await_window_showing("rltGrn_spin_rebet_btn");
    click_in_both("home_btn");
    await_window_showing("Btn_rlt_spin");

    click_in_both("closeFromLobby");
    expect_clean_end();
    EXPECT_GT(loudest_sample(contents_of(desktop.recording_path())), 1000);
}

TEST_F(RealProgram, WritesItsStoresWhenTerminatedAndNoPasswordAnywhere)
{
    log_in_to_both();
    app.terminate();
    expect_clean_end();

    EXPECT_TRUE(contents_of(desktop.path_of(".local/share/orvanto/orvanto_remember.json")).contains("false"));
    EXPECT_FALSE(app.readAll().contains(odd_password.toUtf8()));
    for (QDirIterator files(desktop.path_of(""), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();)
        EXPECT_FALSE(contents_of(files.next()).contains(odd_password.toUtf8())) << files.filePath();
}

TEST_F(RealProgram, WhatDeadKeysAndTheComposeKeyMakeIsTyped)
{
    // Were they not composed, the plain letters would come, and more of them.
    await_window_showing("submit_btn");
    for (const char* input : {"username_txt", "password_txt"}) {
        click_in_both(input);
        desktop.xdotool({"key", "dead_acute", "e", "Multi_key", "a", "e", "Multi_key", "s", "s", "x"});
        type("éæßx");
        await_window_showing(input);
    }
}

// Paints come long after the changes that ask for them, as on a busy machine.
class RealProgramPaintingLate : public RealProgram {
protected:
    RealProgramPaintingLate()
        : RealProgram(late_paints())
    {
    }

    static QProcessEnvironment late_paints()
    {
        QProcessEnvironment environment;
        environment.insert("QT_QPA_UPDATE_IDLE_TIME", "300");
        return environment;
    }
};

TEST_F(RealProgramPaintingLate, ADeadKeyTypedAtOnceAfterTheClickIsComposed)
{
    // Keys that come before the next paint are composed only if the input method was told of the focus at the click.
    // Otherwise the dead key is lost, and the window shows "ea", which differs only by the accent.
    await_window_showing("submit_btn");
    click_in_both("username_txt", {"key", "dead_acute", "e", "a"});
    type("éa");
    await_window_showing("username_txt", Match::to_the_pixel);
}

TEST(ProgramOptions, WhatCannotWorkGetsOneLineAndAnExitCode)
{
    const std::vector<std::pair<QStringList, int>> cases{{{"--server", "ftp://example.com"}, 2},
                                                         {{"--server"}, 2},
                                                         {{"-platform", "xcb"}, 2},
                                                         {{}, 1},
                                                         {{"--version"}, 0}};
    for (const auto& [arguments, exit_code] : cases) {
        QProcessEnvironment without_display;
        without_display.insert("LANG", "C.UTF-8");
        Process app;
        app.setProcessEnvironment(without_display);
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(APP_PROGRAM, arguments);
        ASSERT_TRUE(app.waitForFinished());
        EXPECT_EQ(app.exitCode(), exit_code) << arguments.join(' ');
        EXPECT_EQ(app.readAll().count('\n'), 1) << arguments.join(' ');
    }
}

} // namespace
} // namespace orvanto
