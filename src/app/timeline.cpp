/*
 * Replaces one visit with the next, so that only the newest one has its scene on the stage.
 */
#include "app/timeline.h"

#include "platform/stage/stage.h"

namespace orvanto {

Timeline::Timeline(const Platform& platform, QString game_server_url, Home home)
    : platform_(platform)
    , game_server_url_(std::move(game_server_url))
    , home_(std::move(home))
    , time_(platform.scheduler)
{
    show_login();
}

Timeline::~Timeline()
{
    platform_.stage.set_scene(std::make_shared<Clip>());
}

void Timeline::show(const ScreenPlan& plan)
{
    if (visit_) {
        visit_->end();
        ended_.push_back(std::move(visit_));
        time_.after(0s, [this] { ended_.clear(); });
    }
    // Stored before it begins, so a set-up that itself calls show ends this visit and not the one
    // before.
    visit_ = std::make_unique<Visit>(*this, platform_, session_, game_server_url_, plan.name);
    visit_->begin(plan);
}

void Timeline::show_login()
{
    session_.end();
    show(home_.login);
    platform_.system.fit_screen();
    platform_.system.keep_awake();
}

void Timeline::show_lobby()
{
    show(home_.lobby);
}

} // namespace orvanto
