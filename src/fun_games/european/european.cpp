/*
 * Describes the European table as a profile and adds a screen that ties its view to the shared
 * roulette logic. Clicks and keys go from the view and the scene to round() and staking(), which
 * come from RouletteScreen. News comes back through the overridden methods, which update the view
 * and in several cases run the base version first. The tile and the entry are handed out by
 * european().
 */
#include "fun_games/european/european.h"

#include "fun_games/european/european_view.h"

namespace orvanto::fun {

namespace {

constexpr std::array<double, 37> ball_start_angles{
    39,   112.05, 40, 0.95, 2,     36, 3,   38, 4.05, 12.19, 16.95, 10, 76, 22.2, 81,    77.05, 74,    8.95, 0,
    77.2, 18,     21, 94,   67.05, 11, 103, 20, 110,  57,    19,    29, 12, 39.2, 111.9, 28,    95.05, 22.37};

// Starts from the settings that roulette_round() gives for this board and replaces only those that
// differ here, so a change there reaches this table too.
RoundProfile european_round()
{
    RoundProfile round = roulette_round(roulette::single_zero_board());
    round.screen = "european";
    round.game_id = "19";
    round.unreadable_start_ends_session = true;
    round.correction = ClockCorrection::next_round_fix_with_result;
    round.texts.entry = "Your Minimum Bet is 1";
    round.texts.entry_with_win = "Please Take The Winning Points And Your Minimum Bet is 1";
    round.texts.take_pressed = "This is Bet Time";
    round.sounds.lose_needs_a_stake = true;
    round.sounds.stop_on_leaving = true;
    return round;
}

const RouletteProfile& profile()
{
    // Built on the first call and kept until the program ends, so the reference passed to
    // RouletteScreen stays valid for as long as any screen lives.
    static const RouletteProfile profile{.round = european_round(),
                                         .board = roulette::single_zero_board(),
                                         .racetrack = roulette::single_zero_racetrack(),
                                         .ball_start_angles = ball_start_angles,
                                         .hides_ball_at_top_speed = true};
    return profile;
}

class EuropeanScreen final : public RouletteScreen {
public:
    // The base class needs the view's controls, yet members are built only after the base. So this
    // constructor makes the view first, as a temporary, and the private one passes its controls on
    // and then copies it into view_.
    EuropeanScreen(Visit& visit, const RoundStart& start)
        : EuropeanScreen(visit, start, EuropeanView(visit.scene()))
    {
    }

private:
    EuropeanScreen(Visit& visit, const RoundStart& start, const EuropeanView& view)
        : RouletteScreen(visit, profile(), start, view.controls)
        , visit_(visit)
        , view_(view)
    {
        view_.previous_bet.on(Pointer::click, [this] { round().restore_previous_bet(); });
        visit.scene().on_key_down([this](const KeyEvent& key) { press_key(key.code); });
        view_.show_seconds(start.seconds_left);
        // Comes last, once the click and key handlers are set and the starting seconds are on
        // show.
        round().begin();
    }

    // Enter has two meanings, and an offered previous bet comes before confirming the present one.
    // Space takes only while the round allows it, and other keys do nothing.
    void press_key(int code)
    {
        if (code == key_code::enter && round().is_previous_bet_offered())
            round().restore_previous_bet();
        else if (code == key_code::enter)
            round().press_bet_ok();
        else if (code == key_code::space && round().may_take())
            round().press_take();
    }

    void press_spot(SpotIndex spot) override { staking().press(spot); }
    void count_down(int seconds_left) override { view_.show_seconds(seconds_left); }
    // This table shows a single history, the first one.
    void show_histories(const Histories& histories) override { view_.show_history(histories.front()); }
    void show_previous_bet_offer(bool offered) override { view_.previous_bet.set_lit(offered); }

    void betting_opened() override
    {
        RouletteScreen::betting_opened();
        set_glow(true);
    }

    void start_spin(const RoundResult& result) override
    {
        RouletteScreen::start_spin(result);
        view_.centre.play();
    }

    bool turn_wheel(const RoundResult& result, int frame) override
    {
        // The message depends on the stakes at this moment: any total above zero is announced as a
        // real game, a round without stakes as amusement. The base class still turns the wheel,
        // and its answer is passed on.
        view_.controls.round.say(round().stakes().total() > 0 ? QStringLiteral("REAL GAME!!!")
                                                              : QStringLiteral(" FOR AMUSEMENT ONLY!"));
        return RouletteScreen::turn_wheel(result, frame);
    }

    void spin_settled(const RoundResult& /*result*/) override
    {
        // Ends the movement that start_spin() set going and returns the centre to its first frame,
        // ready for the next spin.
        view_.centre.go_to_and_stop(1);
        // This table's wheel comes to rest with two voices of the same sound.
        visit_.sounds.play(profile().round.sounds.wheel_end);
        set_glow(true);
    }

    // Held by reference, so the visit has to outlive the screen; spin_settled() plays its sound
    // through it.
    Visit& visit_;
    const EuropeanView view_;
};

} // namespace

// The entry gets its round from the same profile() that the screen uses, so the settings applied
// on entering and during play cannot drift apart.
Game european()
{
    return {.tile = {.button = "Btn_funrlt_eu",
                     .title = "European Roulette",
                     .subtitle = "One zero, a round a minute",
                     .picture = paint_european_tile},
            .entry = round_entry<EuropeanScreen>(profile().round)};
}

} // namespace orvanto::fun
