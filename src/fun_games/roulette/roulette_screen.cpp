/*
 * Joins the pointer, the timed round, the staking and the wheel into one playable screen. Presses
 * and racetrack clicks reach the staking only while betting is open, and the round calls back here
 * when betting opens or closes, when time is up, and for the frames of the spin. The bet's form is
 * put together here from the round's stakes. For a spin, `start_spin` must fix the starting pose
 * before `turn_wheel` is asked for frames.
 */
#include "fun_games/roulette/roulette_screen.h"

#include "fun_games/roulette/returns.h"

namespace orvanto::fun {

namespace {

bool is_outside(const roulette::Spot& spot)
{
    using Kind = roulette::SpotKind;
    return spot.kind == Kind::column || spot.kind == Kind::dozen || spot.kind == Kind::even_chance;
}

} // namespace

RouletteScreen::RouletteScreen(Visit& visit, const RouletteProfile& profile, const RoundStart& start,
                               RouletteControls controls)
    : profile_(profile)
    , controls_(std::move(controls))
    , round_(visit, profile.round, start, controls_.round, *this)
    , staking_(visit, profile, round_, controls_.board)
{
    for (SpotIndex spot = 0; spot < profile.board.size(); ++spot)
        hook_spot(spot);
    // Cells can be clicked only during betting, but the panel lights them by its own handlers at
    // any time.
    for (roulette::CellIndex cell = 0; cell < profile.racetrack.size(); ++cell)
        controls_.racetrack.cell(cell).on(Pointer::click, while_betting([this, cell] { staking_.stake_cell(cell); }));

    controls_.wheel.turn_to(start.wheel_angle);
    if (start.last_result)
        controls_.wheel.put_ball_on(*start.last_result);
}

void RouletteScreen::hook_spot(SpotIndex spot)
{
    Clip& clip = controls_.board.spot(spot);
    clip.on(Pointer::press, while_betting([this, spot] { press_spot(spot); }));
    clip.on(Pointer::secondary_press, while_betting([this, spot] { staking_.remove(spot); }));
    // Entering and leaving are not tied to betting, so that a spot lit before the close can still
    // be put out after it.
    clip.on(Pointer::over, [this, spot] { enter_spot(spot); });
    clip.on(Pointer::out, [this, spot] { leave_spot(spot); });
}

Task RouletteScreen::while_betting(Task task)
{
    // Asks at the moment of the event, not when the handler is hooked up, so one handler serves
    // for the whole visit.
    return [this, task = std::move(task)] {
        if (round_.is_betting_open())
            task();
    };
}

void RouletteScreen::enter_spot(SpotIndex spot)
{
    if (!glows_)
        return;
    controls_.board.light(spot);
    have_glowed_.insert(spot);
}

void RouletteScreen::leave_spot(SpotIndex spot)
{
    // Comes before the question of glow, because a held spot has to hear that the pointer left
    // even when nothing is lit.
    staking_.slide_off(spot);
    // A spot that has once glowed tidies up for the rest of the visit, and from then on so does every outside spot.
    if (have_glowed_.contains(spot) || (!have_glowed_.empty() && is_outside(profile_.board[spot]))) {
        controls_.board.put_out(spot);
        controls_.round.info.clear();
    }
}

void RouletteScreen::show_stakes()
{
    controls_.board.show_stakes(round_.stakes().values());
}

void RouletteScreen::betting_opened()
{
    controls_.board.set_inviting(true);
    controls_.racetrack.set_offered(true);
}

void RouletteScreen::betting_closed()
{
    // The repeat of a held spot calls the staking directly, past the check in `while_betting`, so
    // it has to be stopped here.
    staking_.stop_repeat();
    set_glow(false);
    controls_.board.set_inviting(false);
    controls_.racetrack.set_offered(false);
}

// A spot left lit under a resting pointer would look like the winner.
void RouletteScreen::time_is_up(bool /*bet_sent*/)
{
    controls_.board.put_all_out();
}

Form RouletteScreen::stake_fields() const
{
    const std::vector<Points>& stakes = round_.stakes().values();
    Form fields = extra_fields(stakes);
    // The order of the fields is the stakes, then the game's own fields, then the returns.
    fields.insert(fields.begin(), {"bet_values", json_array(stakes)});
    fields.push_back({"roulette_win_values", comma_joined(returns_by_result(profile_.board, stakes))});
    return fields;
}

void RouletteScreen::start_spin(const RoundResult& result)
{
    // Without an angle from the server, the spin starts from where the wheel now stands, so it
    // does not jump. The number indexes the start angles, which need an entry for each result.
    spin_start_ = {.wheel_degrees = result.wheel_angle.value_or(controls_.wheel.degrees()),
                   .ball_radians = profile_.ball_start_angles[result.number]};
}

bool RouletteScreen::turn_wheel(const RoundResult& result, int frame)
{
    // The three paces last 17, 37 and 63 frames, so frame 117 still has a pose. Frame 118 has
    // none: the ball goes to its pocket and true reports the end. A profile that hides the ball at
    // top speed shows it again from frame 18.
    const std::optional<RoulettePose> pose = spin_pose(spin_start_, frame);
    if (pose)
        controls_.wheel.show_pose(*pose, !(pose->is_fastest && profile_.hides_ball_at_top_speed));
    else
        controls_.wheel.put_ball_on(result.number);
    return !pose;
}

void RouletteScreen::win_taken(const RoundResult& last_result)
{
    controls_.wheel.put_ball_on(last_result.number);
}

} // namespace orvanto::fun
