// What a screen is, and how one is asked for.
#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace orvanto {

class Visit;

// A screen's constructor is its set-up, and it lives for one visit. It builds its controls on the visit's scene.
class Screen {
public:
    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;
};

struct ScreenPlan {
    QString name;
    std::function<std::unique_ptr<Screen>(Visit&)> set_up;
};

// The plan of a screen that is built as Kind(visit, arguments...).
template <class Kind, class... Arguments>
ScreenPlan plan_screen(QString name, Arguments... arguments)
{
    return {std::move(name), [=](Visit& visit) { return std::make_unique<Kind>(visit, arguments...); }};
}

} // namespace orvanto
