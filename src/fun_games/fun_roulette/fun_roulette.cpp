/*
 * Puts the double-zero roulette on the timed round, with a profile of its rules, texts and sounds
 * and a screen that adds zooming to RouletteScreen. The round drives the screen through the
 * overridden calls, several of which run the base class's version before they change the view. Two
 * flags steer the rest: zoom_mode_ decides whether table and wheel are enlarged, and spots_armed_
 * whether a press on the board can stake. A spin settled in zoom mode leaves a timer running that
 * brings the wheel back in two steps.
 */
#include "fun_games/fun_roulette/fun_roulette.h"

#include "fun_games/fun_roulette/double_zero_board.h"
#include "fun_games/fun_roulette/fun_roulette_art.h"
#include "fun_games/fun_roulette/fun_roulette_view.h"
#include "fun_games/roulette/returns.h"

namespace orvanto::fun {

namespace {

constexpr std::array<double, 38> ball_start_angles{
    207.5, 223,   207.29, 203.5, 225.5, 215.4, 206,   227.3, 230.4, 201.5, 223.5,  202,   211.4,
    204,   207.1, 203.35, 206.5, 221.5, 224.7, 205.5, 208.6, 212.4, 203,   225.7,  228.8, 223.6,
    208,   204.5, 220.2,  205,   214.4, 230.8, 208.8, 225.2, 228.3, 207,   228.95, 223.1};

// How long the enlarged wheel shows its result.
constexpr Duration result_on_show = 2s;

// Whatever is not set here keeps the value that roulette_round gave it.
RoundProfile fun_roulette_round()
{
    RoundProfile round = roulette_round(roulette::double_zero_board());
    round.screen = "fun_roulette";
    round.game_id = "16";
    round.user_id = &Session::uid;
    round.bet_carries_user_id = false;
    round.start_carries_phpsessid = true;
    round.any_refused_result_leaves = true;
    round.texts.entry = "Please Bet to Start Game . Minimum Bet = 1";
    round.texts.entry_with_win = "Congratulation!!! you Win.";
    round.texts.round_end_with_win = "Please Take The Winning Points";
    round.texts.take_pressed = " You Can Either Make Bet Or Press BETOK Button";
    round.texts.spinning = "For Amusement Only . No Cash Value";
    round.sounds.tick = sound::timer_snd;
    round.sounds.chip_choice = sound::button_snd;
    round.sounds.bet_ok = sound::bet_snd;
    return round;
}

const RouletteProfile& profile()
{
    static const RouletteProfile profile{.round = fun_roulette_round(),
                                         .board = roulette::double_zero_board(),
                                         .racetrack = roulette::double_zero_racetrack(),
                                         .ball_start_angles = ball_start_angles,
                                         .forgives_early_slide = true};
    return profile;
}

// In zoom mode the first press on the table enlarges it and stakes nothing, and the wheel is enlarged for every spin.
class FunRouletteScreen final : public RouletteScreen {
public:
    FunRouletteScreen(Visit& visit, const RoundStart& start)
        : FunRouletteScreen(visit, start, FunRouletteView(visit.scene(), visit.tweens))
    {
    }

private:
    // The base class needs the controls before view_ exists. The public constructor therefore
    // makes the view first, and this one passes on its controls and then keeps a copy of it.
    FunRouletteScreen(Visit& visit, const RoundStart& start, const FunRouletteView& view)
        : RouletteScreen(visit, profile(), start, view.controls)
        , view_(view)
        , wheel_return_(visit.time)
    {
        view_.cancel_one.on(Pointer::click, [this] { cancel_one(); });
        view_.cancel_all.on(Pointer::click, [this] { cancel_all(); });
        view_.previous_bet.on(Pointer::click, [this] { restore_previous_bet(); });
        view_.zoom_toggle.on(Pointer::press, [this] { toggle_zoom(); });
        view_.show_seconds(start.seconds_left);
        // The round calls back into the overrides, which use view_ and the flags, so it must not
        // begin before the members and buttons are ready.
        round().begin();
    }

    void betting_opened() override
    {
        RouletteScreen::betting_opened();
        // In zoom mode the spots wait for the press that enlarges the table.
        if (!zoom_mode_)
            arm_spots();
    }

    void betting_closed() override
    {
        RouletteScreen::betting_closed();
        spots_armed_ = false;
        view_.show_normal_layout();
    }

    void time_is_up(bool bet_sent) override
    {
        RouletteScreen::time_is_up(bet_sent);
        view_.hide_result();
    }

    void arm_spots()
    {
        spots_armed_ = true;
        set_glow(true);
    }

    // In zoom mode the first press enlarges the table, arms the spots and returns; the second
    // finds them armed and stakes. Outside zoom mode betting_opened has armed them already, so the
    // first press stakes. A press that staking refuses leads to the message about the score and
    // leaves the board's stakes to the ledger.
    void press_spot(SpotIndex spot) override
    {
        if (zoom_mode_) {
            view_.show_big_layout();
            view_.hide_result();
        }
        if (!spots_armed_)
            return arm_spots();
        if (!staking().press(spot))
            return say("Score Insufficient");
        say("You Can Either Make Bet Or Press BETOK Button");
        view_.hide_result();
    }

    // A cancel opens betting anew, which arms the spots if zoom mode has been switched off since.
    void cancel_one()
    {
        if (!round().is_betting_open() || round().stakes().total() == 0)
            return;
        staking().cancel_last();
        betting_opened();
    }

    // Unlike cancel_one, this does not ask for a stake on the board, so it opens betting anew even
    // when there is nothing to cancel.
    void cancel_all()
    {
        if (!round().is_betting_open())
            return;
        staking().cancel_all();
        betting_opened();
    }

    void restore_previous_bet()
    {
        if (round().restore_previous_bet())
            view_.hide_result();
        round().withdraw_previous_bet();
        view_.controls.round.bet_ok.set_lit(true);
    }

    void toggle_zoom()
    {
        // start_spin and spin_settled both read the mode. If it changed between them, a wheel
        // enlarged for the spin could be left without the timer that shrinks it.
        if (round().is_spinning())
            return;
        zoom_mode_ = !zoom_mode_;
        view_.show_zoom_mode(zoom_mode_);
        if (!zoom_mode_ && view_.is_table_big())
            view_.show_normal_layout();
    }

    void start_spin(const RoundResult& result) override
    {
        RouletteScreen::start_spin(result);
        view_.hide_result();
        view_.start_diamond();
        // A return still pending from the last spin would shrink the wheel during this one.
        wheel_return_.stop();
        if (zoom_mode_)
            view_.grow_wheel();
        else
            view_.show_small_wheel();
    }

    void spin_settled(const RoundResult& result) override
    {
        view_.stop_diamond();
        view_.mark_result(result.number);
        if (zoom_mode_)
            wheel_return_.once(result_on_show, [this] { return_wheel(); });
    }

    // The small wheel takes over once the shrinking has had its time. Both steps use the same
    // timer, so the stop in start_spin cancels whichever is pending.
    void return_wheel()
    {
        view_.shrink_wheel();
        wheel_return_.once(FunRouletteView::zoom_time, [this] {
            view_.show_small_wheel();
            say(profile().round.texts.entry);
        });
    }

    // Clears the drawing as soon as the take starts. The ledger still holds the stakes, from which
    // take_undone draws them again.
    void take_started() override { view_.controls.board.show_no_stakes(); }
    void take_undone() override { show_stakes(); }

    void win_taken(const RoundResult& last_result) override
    {
        RouletteScreen::win_taken(last_result);
        view_.hide_result();
    }

    Form extra_fields(std::span<const Points> stakes) const override
    {
        return {{"fixed_bet_values", json_array(shares_by_result(profile().board, stakes))}};
    }

    void count_down(int seconds_left) override { view_.show_seconds(seconds_left); }
    // Shows the first history alone, and needs the list to hold at least one.
    void show_histories(const Histories& histories) override { view_.show_history(histories.front()); }
    void show_previous_bet_offer(bool offered) override { view_.previous_bet.set_visible(offered); }
    void say(const QString& text) const { view_.controls.round.say(text); }

    FunRouletteView view_;
    Timer wheel_return_;
    // Starts on, which is why the spots start unarmed.
    bool zoom_mode_ = true;
    bool spots_armed_ = false;
};

} // namespace

Game fun_roulette()
{
    return {.tile = {.button = "Btn_funrlt_am",
                     .title = "Fun Roulette",
                     .subtitle = "With zero and double zero",
                     .picture = paint_fun_roulette_tile},
            .entry = round_entry<FunRouletteScreen>(profile().round)};
}

} // namespace orvanto::fun
