/*
 * Puts a screen's scene on the stage, builds the screen on it, and closes its timers and server
 * calls on leaving, while moves to other screens pass to the timeline.
 */
#include "app/visit.h"

#include "app/timeline.h"
#include "platform/stage/stage.h"

namespace orvanto {

Visit::Visit(Timeline& timeline, const Platform& services, Session& session_state, const QString& game_server_url,
             const QString& name)
    : platform(services)
    , session(session_state)
    , sounds(services.sound)
    , time(services.scheduler)
    , tweens(time)
    , server(services.http, services.system, game_server_url, session_state.api)
    , timeline_(timeline)
    , scene_(std::make_shared<Clip>(name))
{
}

void Visit::show(const ScreenPlan& plan)
{
    timeline_.show(plan);
}

void Visit::show_login()
{
    timeline_.show_login();
}

void Visit::show_lobby()
{
    timeline_.show_lobby();
}

void Visit::begin(const ScreenPlan& plan)
{
    platform.stage.set_scene(scene_);
    screen_ = plan.set_up(*this);
}

void Visit::end()
{
    // The tweens are built on this scope, so they get no close of their own.
    time.close();
    server.close();
}

} // namespace orvanto
