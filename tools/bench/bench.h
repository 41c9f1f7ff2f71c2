// Times the real screens off screen at 1920 x 1080, repainting what the window would repaint.
#pragma once

#include "platform/stage/renderer.h"
#include "tools/rig/practice_rig.h"

namespace orvanto::bench {

// The rig, logged in to the practice server, with a stopwatch.
class Bench : public rig::PracticeRig {
public:
    Bench();

    // Times `action`, which shows another screen, together with that screen's first painting.
    void time_entry(const Task& action);
    void time_entry(const QString& game_button);
    // Plays on frame by frame and times every frame that paints. What was played before is painted first, untimed.
    void film(Duration duration);

    // median_ms=... p99_ms=... entry_ms=...
    QString figures() const;

private:
    // Whether anything had changed.
    bool repaint();

    QImage window_;
    Renderer renderer_;
    double entry_ms_ = 0;
    std::vector<double> frames_ms_;
};

struct Scene {
    QString name;
    std::function<void(Bench&)> play;
};

std::vector<Scene> home_scenes();
std::vector<Scene> fun_roulette_scenes();
std::vector<Scene> fun_target_scenes();
std::vector<Scene> roulette_table_scenes();
std::vector<Scene> triple_chance_scenes();

} // namespace orvanto::bench
