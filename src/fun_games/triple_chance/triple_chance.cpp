/*
 * Joins a timed round to the screen on which it is seen. The profile gives the round its keys,
 * texts and rules, and the round calls back into TripleChanceScreen, which passes the calls on to
 * the boards or the wheels. A spin runs through start_spin, then turn_wheel frame by frame, then
 * spin_settled, with the start angles and the zoom setting kept here in between. The result is
 * kept as well, so that the arrow can be shown again outside a spin.
 */
#include "fun_games/triple_chance/triple_chance.h"

#include "fun_games/triple_chance/board_play.h"
#include "fun_games/triple_chance/wire.h"

namespace orvanto::fun {

using namespace triple;

namespace {

const RoundProfile& profile()
{
    // One list serves as both start_histories and histories. It follows the order of Board, by
    // which the view picks the history of each board.
    static const QStringList histories{"tripple_history_singles", "tripple_history_doubles",
                                       "tripple_history_tripples"};
    static const RoundProfile round{
        .screen = "triple_chance",
        .game_id = "17",
        .round_seconds = 120,
        .result_count = result_count,
        .limit_of = bet_limit,
        .user_id = &Session::uid,
        .keys = {.elapsed = "tripple_time",
                 .total_bet = "tripple_total_bet",
                 .won_amount = "tripple_won_amount",
                 .last_result = "tripple_win_position",
                 .start_histories = histories,
                 .read_stakes = read_stakes,
                 .start_stake_lists = start_stake_lists(),
                 .histories = histories},
        .unreadable_start_ends_session = true,
        .ignores_unreadable_replies = true,
        .any_refused_result_leaves = true,
        .any_refused_take_leaves = true,
        .bet_refusals = BetRefusals::fail_and_expired,
        .correction = ClockCorrection::catch_up,
        .chip_lock = ChipLock::with_betting,
        .texts = {.entry = "Please Bet to Start Game . Minimum Bet = 5",
                  .entry_with_win = "Congratulation!!! you Win.",
                  .sent_at_close = "Bet Time Over",
                  .round_end_with_win = "Please Take the Winning Points",
                  .take_pressed = "you can either make a Bet or press BETOK Button",
                  .taken_in_time = "Game Over Press Prev Bet Button Or Make bet.",
                  .taken_too_late = "Please Make a Bet . Your Minimum Bet is = 1",
                  .spinning = "FOR AMUSEMENT ONLY. NO CASH VALUE"},
        .sounds = {.tick = sound::timer_snd, .chip_choice = sound::button_snd, .wheel_start = sound::wheel_snd},
    };
    return round;
}

class TripleChanceScreen : public Screen, private FunGame {
public:
    // round_ is handed *this before boards_ and result_ are built. Its begin() therefore comes
    // last, when the members, the wheels and the click handlers are ready for its calls.
    TripleChanceScreen(Visit& visit, const RoundStart& start)
        : view_(visit.scene(), visit.tweens)
        , round_(visit, profile(), start, view_.controls, *this)
        , boards_(visit, round_, view_)
        , result_(start.last_result)
    {
        view_.show_seconds(start.seconds_left);
        // With no last result known, the wheels stand at 000.
        view_.wheels.turn_to(stop_angles(result_.value_or(0)));
        view_.zoom_switch.show(wheel_zoom_);
        // The knob is clicked, and so slides over to the other setting.
        view_.zoom_switch.on_half.on(Pointer::click, [this] { set_wheel_zoom(false); });
        view_.zoom_switch.off_half.on(Pointer::click, [this] { set_wheel_zoom(true); });
        view_.previous_bet.on(Pointer::click, [this] {
            if (round_.restore_previous_bet())
                view_.wheels.hide_arrow();
        });
        round_.begin();
    }

private:
    void count_down(int seconds_left) override { view_.show_seconds(seconds_left); }
    void show_stakes() override { boards_.redraw(); }
    void show_histories(const Histories& histories) override { view_.show_histories(histories); }
    void show_previous_bet_offer(bool offered) override { view_.previous_bet.set_visible(offered); }

    // The win is marked on the boards as well as at the arrow, but without a known result there is
    // nothing to point at and both are left out.
    void show_untaken_win() override
    {
        show_arrow();
        if (result_)
            boards_.mark_result(*result_);
    }

    void betting_opened() override { boards_.betting_opened(); }
    void betting_closed() override { boards_.betting_closed(); }

    // A sent bet takes away the arrow of the result before. Otherwise the boards are redrawn only
    // if nothing is staked and no win is waiting; stakes or a win still on show are left as they
    // are.
    void time_is_up(bool bet_sent) override
    {
        if (bet_sent)
            view_.wheels.hide_arrow();
        else if (round_.stakes().total() == 0 && round_.won_amount() == 0)
            boards_.redraw();
    }

    Form stake_fields() const override { return write_stakes(round_.stakes().values()); }

    std::optional<Points> expected_win(const RoundResult& result, const std::vector<Points>& stakes) const override
    {
        return win_of(stakes, result.number);
    }

    void start_spin(const RoundResult& result) override
    {
        result_ = result.number;
        // Each frame's angles are worked out from these, not from the frame before, so they must
        // be read before the first turn.
        spin_start_ = view_.wheels.angles();
        view_.wheels.start_spinning();
        if (wheel_zoom_)
            view_.wheels.enlarge();
    }

    // True comes on frame 167, when the last of the wheels has reached its stop angle; until then
    // the arrow stays hidden, as its windows would cover the moving digits.
    bool turn_wheel(const RoundResult& result, int frame) override
    {
        view_.wheels.turn_to(spin_angles(spin_start_, result.number, frame));
        if (frame < spin_frames)
            return false;
        view_.wheels.stop_on(result.number);
        return true;
    }

    void spin_settled(const RoundResult& result) override
    {
        // Marking comes before lighting, since showing a stake on the spot would put the halo out
        // again.
        boards_.mark_result(result.number).light_up();
        if (wheel_zoom_)
            view_.wheels.shrink();
    }

    // result_ is kept through a take, so that an undone one can bring back the same arrow.
    void take_started() override { view_.wheels.hide_arrow(); }
    void take_undone() override { show_arrow(); }
    void win_taken(const RoundResult& last_result) override { view_.wheels.turn_to(stop_angles(last_result.number)); }

    void show_arrow()
    {
        if (result_)
            view_.wheels.show_arrow(*result_);
    }

    // Not during a spin, whose enlarging and shrinking must follow one setting.
    void set_wheel_zoom(bool is_on)
    {
        // If the zoom were switched off halfway, the wheels would stay enlarged, because
        // spin_settled would skip the shrinking.
        if (round_.is_spinning())
            return;
        wheel_zoom_ = is_on;
        view_.zoom_switch.show(is_on);
    }

    // These three are built in this order: the round needs the view's controls, and the boards
    // need both the round and the view.
    TripleChanceView view_;
    TimedRound round_;
    BoardPlay boards_;
    // The last one spun, or the one before the entry if the server has named it.
    std::optional<int> result_;
    WheelAngles spin_start_{};
    bool wheel_zoom_ = true;
};

} // namespace

Game triple_chance()
{
    return {.tile = {.button = "Btn_tripleChance",
                     .title = "Triple Chance",
                     .subtitle = "Three wheels, up to 900×",
                     .picture = paint_tile_picture},
            .entry = round_entry<TripleChanceScreen>(profile())};
}

} // namespace orvanto::fun
