/*
 * Makes three painters that put together small scenes from the same parts as the real tables:
 * board, racetrack, wheel and chips. A painter keeps its own copy of the cloth, so it can run
 * after the function that made it has returned. It lays the cloth first and the chips last, since
 * what is painted later covers what lies below.
 */
#include "roulette_tables/view/tile_pictures.h"

#include "app/game.h"
#include "art/chip.h"
#include "art/surfaces.h"
#include "roulette_tables/art/board_view.h"
#include "roulette_tables/art/racetrack_view.h"
#include "roulette_tables/art/wheel_painting.h"

namespace orvanto::roulette {

using namespace art;

namespace {

constexpr WheelShape shape{.zero_degrees = -70};
constexpr double ball_radius = 9;

void paint_wheel(QPainter& painter, QPointF ball)
{
    paint_bowl(painter, shape);
    paint_rotor(painter, shape);
    paint_at(painter, ball, 1, [](QPainter& p) { paint_ball(p, ball_radius); });
}

void paint_resting_wheel(QPainter& painter)
{
    // The ball's place is worked out from the same shape as the rotor, so it stays in its pocket
    // when `shape` changes.
    paint_wheel(painter, polar(shape.pocket_radius(), shape.pocket_degrees(0)));
}

void paint_racing_wheel(QPainter& painter)
{
    constexpr double ball_degrees = -125;
    constexpr int trail_steps = 14;
    constexpr double step_degrees = 5;
    paint_wheel(painter, polar(shape.ball_track, ball_degrees));
    for (int step = 0; step < trail_steps; ++step) {
        // Falls from 1 at the ball to 1/14 at the last step, which narrows the half width from 7.2
        // to about 0.5 and fades the trail with it. The trail covers 14 steps of 5 degrees, from
        // -125 to -55. Without the 1.0 the division would be whole and the strength would stay at
        // 1.
        const double strength = 1 - 1.0 * step / trail_steps;
        const double half_width = 0.8 * ball_radius * strength;
        painter.fillPath(ring_sector(shape.ball_track - half_width, shape.ball_track + half_width,
                                     ball_degrees + step * step_degrees, step_degrees),
                         shine(0.8 * strength));
    }
    paint_sparkle(painter, polar(shape.ball_track, ball_degrees), 3.4 * ball_radius, Qt::white);
}

void paint_stake(QPainter& painter, QPointF centre, int value)
{
    paint_at(painter, centre, 1, [value](QPainter& p) { paint_valued_chip(p, 19, value); });
}

} // namespace

Painting wheel_and_board_tile(const Cloth& cloth)
{
    return [cloth](QPainter& painter) {
        paint_cloth(painter, tile_picture_rect, cloth);
        // At half size the board measures 429 by 145. The wheel is painted after it, so it covers
        // the board where they meet.
        paint_at(painter, {34, -62}, 0.5, [](QPainter& p) { paint_board(p, single_zero_board(), {0, 0, 858, 290}); });
        paint_at(painter, {-62, 0}, 0.41, paint_resting_wheel);
        paint_stake(painter, {96, -30}, 10);
        paint_stake(painter, {50, 58}, 50);
    };
}

Painting racetrack_and_wheel_tile(const Cloth& cloth)
{
    return [cloth](QPainter& painter) {
        paint_cloth(painter, tile_picture_rect, cloth);
        paint_at(painter, {-136, -72}, 0.52, [](QPainter& p) { paint_racetrack(p, {0, 0, 697, 170}); });
        paint_at(painter, {74, 12}, 0.46, paint_resting_wheel);
        paint_stake(painter, {-112, 54}, 100);
        paint_stake(painter, {-82, 48}, 500);
        paint_stake(painter, {-54, 58}, 5);
    };
}

Painting racing_ball_tile(const Cloth& cloth)
{
    return [cloth](QPainter& painter) {
        paint_cloth(painter, tile_picture_rect, cloth);
        paint_at(painter, {0, 50}, 0.58, paint_racing_wheel);
        paint_stake(painter, {116, -58}, 1000);
        paint_stake(painter, {-118, -60}, 10);
    };
}

} // namespace orvanto::roulette
