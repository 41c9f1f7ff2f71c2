/*
 * Measures by the real clock how long the screens take, while the rig's own clock decides what is
 * played. Each timed action ends in a repaint that paints only what the renderer reports as
 * changed, so a figure covers both the app's work and the painting. An entry overwrites the last
 * one's time, whereas filmed frames add up until the figures are read.
 */
#include "tools/bench/bench.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orvanto::bench {

namespace {

double milliseconds_for(const Task& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// By nearest rank, so of fewer than a hundred frames the 99th percentile is the slowest.
double percentile(std::vector<double> values, double share)
{
    // Five values at a share of 0.5 give ceil(2.5) - 1 = 2, the middle one; four give index 1, the
    // lower of the middle two. The share must be above 0, or the index would wrap round.
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1];
}

} // namespace

Bench::Bench()
    : window_(1920, 1080, QImage::Format_RGB32)
{
    // The lobby is painted here, so that its first painting does not fall into the first timed
    // entry.
    log_in();
    repaint();
}

void Bench::time_entry(const Task& action)
{
    entry_ms_ = milliseconds_for([&] {
        action();
        repaint();
    });
}

void Bench::time_entry(const QString& game_button)
{
    time_entry([&] { enter(game_button); });
}

void Bench::film(Duration duration)
{
    repaint();
    // The end is set on the rig's clock, so slow painting does not shorten the film.
    for (const Moment end = now() + duration; now() < end;) {
        bool painted = false;
        const double frame_ms = milliseconds_for([&] {
            advance_frames(1);
            painted = repaint();
        });
        // Frames that paint nothing are dropped, as their near-zero times would pull the median
        // down.
        if (painted)
            frames_ms_.push_back(frame_ms);
    }
}

QString Bench::figures() const
{
    return QString::asprintf("median_ms=%.2f p99_ms=%.2f entry_ms=%.1f", percentile(frames_ms_, 0.5),
                             percentile(frames_ms_, 0.99), entry_ms_);
}

bool Bench::repaint()
{
    const Renderer::Damage& damage = renderer_.update(stage.scene(), window_.size());
    QPainter painter(&window_);
    renderer_.paint(painter, damage);
    return !damage.empty();
}

} // namespace orvanto::bench
