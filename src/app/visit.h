// One showing of a screen. It owns all that the screen starts, and leaving ends it all at once.
#pragma once

#include "app/screen.h"
#include "app/session.h"
#include "app/sound_bank.h"
#include "platform/platform.h"
#include "platform/stage/tweens.h"
#include "server/game_server.h"

namespace orvanto {

class Timeline;

// Once another screen is shown, no event, timer, tween or reply reaches this one, so no handler need ask whether its
// screen is still up. The handler that left runs on to its end, with everything still in memory.
class Visit {
public:
    Visit(Timeline& timeline, const Platform& services, Session& session_state, const QString& game_server_url,
          const QString& name);

    // The root of the screen's controls. Every pointer and key event rises to it.
    Clip& scene() const { return *scene_; }

    void show(const ScreenPlan& plan);
    void show_login();
    void show_lobby();

    const Platform& platform;
    Session& session;
    SoundBank sounds;
    TimeScope time;
    Tweens tweens;
    GameServer server;

private:
    friend class Timeline;

    void begin(const ScreenPlan& plan);
    void end();

    Timeline& timeline_;
    std::shared_ptr<Clip> scene_;
    std::unique_ptr<Screen> screen_;
};

} // namespace orvanto
