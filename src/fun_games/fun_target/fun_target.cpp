/*
 * Fits the target wheel into the timed round that it shares with other games. The profile supplies
 * the limits, reply keys, texts and sounds, while FunTarget is the screen and answers the round's
 * callbacks. TimedRound holds the stakes, Staking turns input into calls on it, and the callbacks
 * bring the view into line. A spin runs from start_spin through turn_wheel, frame by frame, to
 * spin_settled.
 */
#include "fun_games/fun_target/fun_target.h"

#include "fun_games/clock_correction.h"
#include "fun_games/fun_target/staking.h"

namespace orvanto::fun {

using namespace target;

namespace {

constexpr int round_seconds = 60;
// The drum roll is shorter than a spin, and starts again on this frame.
constexpr int second_drum_frame = 50;

// Reads bet0_value to bet9_value. A number is also its spot's index, so the order must not change.
std::vector<Points> read_stakes(const Reply& reply)
{
    std::vector<Points> stakes(number_count);
    for (int number = 0; number < number_count; ++number)
        stakes[number] = reply.amount(QString("bet%1_value").arg(number));
    return stakes;
}

const RoundProfile& profile()
{
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // the screen and the game's entry alike.
    static const RoundProfile fun_target_profile{
        .screen = "fun_target",
        .game_id = "18",
        .round_seconds = round_seconds,
        .result_count = number_count,
        .limit_of = [](SpotIndex) { return spot_limit; },
        .keys = {.elapsed = "fortune_time",
                 .total_bet = "fortune_total_bet",
                 .won_amount = "fortune_won_amount",
                 .last_result = "win_position",
                 .start_histories = {"fortune_history"},
                 .read_stakes = read_stakes,
                 .multiplier = "fortune_joker"},
        .count_up_step = 30ms,
        .texts = {.entry_with_win = "Please Take The Winning Points And Your Minimum Bet is 1",
                  .nothing_sent_at_close = "Bet Time Over"},
        .sounds = {.bet_ok = sound::bet_snd,
                   .wheel_start = sound::drum5,
                   .wheel_end = sound::for_wheel_end_snd,
                   .win = sound::for_win,
                   .lose = sound::for_los,
                   .exit = sound::exit_snd,
                   .stop_on_leaving = true},
    };
    return fun_target_profile;
}

class FunTarget : public Screen, private FunGame {
public:
    FunTarget(Visit& visit, const RoundStart& start)
        : sounds_(visit.sounds)
        , view_(build_target_view(visit.scene()))
        , round_(visit, profile(), start, view_.controls, *this)
        , staking_(visit, view_, round_)
    {
        view_.show_seconds(start.seconds_left);
        // Without a last result the wheel rests on 0.
        view_.wheel.rest_on(start.last_result.value_or(0), start.multiplier);
        // Comes last, because the round's callbacks reach into view_ and staking_, which must be
        // complete by then.
        round_.begin();
    }

private:
    void count_down(int seconds_left) override
    {
        // The extra seconds of a lengthened round pass unseen.
        if (seconds_left < round_seconds)
            view_.show_seconds(seconds_left);
        if (seconds_left < betting_closes_at)
            view_.wheel.set_glinting(false);
    }

    void show_stakes() override { staking_.show_stakes(); }
    void show_histories(const Histories& histories) override { view_.show_history(histories.front()); }
    void show_previous_bet_offer(bool offered) override { view_.previous.set_visible(offered); }

    void show_untaken_win() override
    {
        // With no last result there is no spot to mark.
        if (const std::optional<int> number = round_.start().last_result)
            view_.spots[*number].mark_win();
    }

    void betting_opened() override { staking_.open(); }
    void betting_closed() override { staking_.close(); }

    void time_is_up(bool /*bet_sent*/) override
    {
        // The pointer alone can light a spot, so those without a stake are darkened here and the
        // staked ones stay lit.
        for (SpotIndex spot = 0; spot < number_count; ++spot) {
            if (round_.stakes()[spot] == 0)
                view_.spots[spot].clear();
        }
        view_.wheel.set_glinting(false);
    }

    Form stake_fields() const override { return {{"bet_values", json_array(round_.stakes().values())}}; }

    std::optional<Points> expected_win(const RoundResult& result, const std::vector<Points>& stakes) const override
    {
        // A result without a multiplier counts as 1. A stake of 50 on the drawn number wins 500,
        // or 1000 with a joker of 2.
        return win_of(stakes[result.number], result.multiplier.value_or(1));
    }

    void start_spin(const RoundResult& /*result*/) override
    {
        view_.marquee.hold();
        view_.wheel.set_glinting(false);
    }

    bool turn_wheel(const RoundResult& result, int frame) override
    {
        // The last frame, 121, sets the wheel exactly on its number and joker, and true reports
        // that the spin is over.
        if (frame == spin_frames) {
            view_.wheel.rest_on(result.number, result.multiplier);
            view_.wheel.set_glinting(true);
            return true;
        }
        // For number 3 the first frame gives 27 - 108 + 15 = -66 degrees.
        view_.wheel.turn_to(spin_angle(result.number, frame));
        if (frame == second_drum_frame) {
            // The first roll is cut off so that the two do not overlap, and every other sound
            // stops with it.
            sounds_.stop_all();
            sounds_.play(sound::drum5);
        }
        return false;
    }

    void spin_settled(const RoundResult& result) override
    {
        if (result.win_amount > 0)
            view_.spots[result.number].mark_win();
        // Sets the lights going again after start_spin held them, whether or not anything was won.
        view_.marquee.play();
    }

    void win_taken(const RoundResult& last_result) override
    {
        view_.wheel.rest_on(last_result.number, last_result.multiplier);
    }

    // The order of these members matters: the round takes the view's controls, and the staking
    // takes both the view and the round.
    SoundBank& sounds_;
    TargetView view_;
    TimedRound round_;
    Staking staking_;
};

} // namespace

// The entry gets the same profile as the round, so the two agree on game and keys.
Game fun_target()
{
    return {.tile = {"Btn_funtarget", "Fun Target", "Ten numbers and a joker", paint_tile_picture},
            .entry = round_entry<FunTarget>(profile())};
}

} // namespace orvanto::fun
