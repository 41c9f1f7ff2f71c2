// An empty stage on the hand-driven clock.
#pragma once

#include "platform/stage/stage.h"
#include "tests/support/testing.h"
#include "tools/rig/hand_clock.h"

namespace orvanto {

class StageFixture : public testing::Test, public rig::HandClock {
protected:
    StageFixture() { stage.set_scene(scene); }

    // A square of 100 units that takes the pointer.
    static Clip& add_square(Clip& parent, const QString& name, QPointF centre)
    {
        Clip& square = parent.add(name, centre);
        square.set_hit_area(centred(100, 100));
        return square;
    }

    // Writes "NAME EVENT" into `log` for each of those events that reaches the clip.
    void watch(Clip& clip, std::initializer_list<Pointer> events)
    {
        static const QStringList names{"press", "release", "click", "over", "out", "secondary", "drag", "end"};
        for (const Pointer event : events)
            clip.on(event, [this, entry = clip.name() + ' ' + names[static_cast<int>(event)]] { log.append(entry); });
    }

    void click(QPointF point)
    {
        stage.press(point);
        stage.release(point);
    }

    Stage stage{scheduler};
    std::shared_ptr<Clip> scene = std::make_shared<Clip>("scene");
    QStringList log;
};

} // namespace orvanto
