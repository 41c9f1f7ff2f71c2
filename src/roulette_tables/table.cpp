/*
 * Carries a play from open betting through the landing to the lifted chips leaving the screen.
 * Landing runs in two steps: the outcome and the follow-up task are stored first, then the wheel's
 * callback shows the result and runs the task. Winning chips wait in a list of their own from the
 * moment they are lifted until their flight ends or the table fails. The caller records a play
 * while its stakes are still on the board, since showing the result clears them.
 */
#include "roulette_tables/table.h"

namespace orvanto::roulette {

namespace {

constexpr Duration message_time = 1s;
constexpr Duration flight_time = 2s;
constexpr QPointF flight_end{0, 400};

} // namespace

// The view and the betting are built from the member `profile`, because the parameter has been
// moved from by then.
Table::Table(Visit& visit, TableProfile table_profile, const QStringList& how_to_play)
    : profile(std::move(table_profile))
    , view(visit.scene(), profile, how_to_play)
    , betting(visit, profile, view)
    , wheel(visit.time, view.wheels)
    , visit_(visit)
    , message_timer_(visit.time)
{
    view.version.set_text(Session::version_no);
    view.user_name.set_text(visit.session.user);
    hook_pages();
    close_betting();
}

void Table::hook_pages()
{
    view.rules_button.on(Pointer::press, [this] {
        if (betting.is_open())
            view.rules.open();
    });
    view.rules.close_button().on(Pointer::press, [this] { view.rules.hide(); });
    view.info_button.on(Pointer::press, [this] {
        if (betting.is_open())
            view.history_page.open_with(plays_);
    });
    view.history_page.close_button().on(Pointer::click, [this] { view.history_page.close(); });
}

void Table::open_betting()
{
    view.tip.hide();
    view.rules_button.set_live(true);
    view.info_button.set_live(true);
    visit_.sounds.play(sound::playplease);
    betting.open();
}

// The play history stays open, so that a closing does not snatch it from its reader.
void Table::close_betting()
{
    view.gift_box.put_away();
    view.rules.hide();
    view.rules_button.set_live(false);
    view.info_button.set_live(false);
    betting.close();
}

void Table::flash(RoundMessage::Frame message)
{
    view.message.tell(message);
    message_timer_.once(message_time, [this] { view.message.hide(); });
}

void Table::record(const QString& play_id, const Outcome& outcome)
{
    // The amount staked is read from the board at this moment, so a call after the landing would
    // no longer find it.
    plays_.push_back({.hand_id = hand_id(visit_.session.uid, play_id),
                      .result = outcome.result,
                      .staked = betting.stakes().total(),
                      .won = outcome.won});
}

void Table::land(const Outcome& outcome, Task on_shown)
{
    // The stakes must be kept for the rebet now, as the landing ends by forfeiting them.
    betting.assign_rebet_values();
    view.tip.hide();
    landing_ = outcome;
    // Held here rather than in the wheel's callable, which then holds only `this` and fits in place.
    on_shown_ = std::move(on_shown);
    wheel.land(outcome.result, [this] {
        show_final_result(landing_);
        std::exchange(on_shown_, nullptr)();
    });
}

// Replaces the stored outcome that the wheel's callback will read. An outcome for another number
// is ignored, so it cannot alter the landing under way.
void Table::complete_landing_outcome(const Outcome& outcome)
{
    if (outcome.result == landing_.result)
        landing_ = outcome;
}

void Table::show_final_result(const Outcome& outcome)
{
    // Silence comes first, or it would cut off the two sounds started next.
    visit_.sounds.stop_all();
    visit_.sounds.play(sound::wheel_end);
    visit_.sounds.play(sound::spoken_number(outcome.result));

    // Winning chips are lifted before the forfeit clears the board. A spot may yield no chip, and
    // then nothing is listed for it.
    for (const SpotIndex spot : single_zero_board().winning_spots(outcome.result)) {
        if (Clip* chip = view.stakes.lift_coin(spot, view.flying_chips))
            flying_chips_.push_back(chip);
    }
    betting.forfeit_all_coins();

    view.show_result(outcome.result);
    view.total_won.set_text("You Won " + two_decimals(outcome.won));
    if (outcome.bonus > 1)
        view.gift_box.open(number_text(outcome.bonus) + 'x', 1);
}

void Table::remove_moving_coins()
{
    for (Clip* chip : flying_chips_) {
        const auto drop = [this, chip] {
            // The chip leaves the list before it is removed, so a later failure does not reach for
            // it again.
            std::erase(flying_chips_, chip);
            chip->remove();
        };
        visit_.tweens.start(*chip, {.position = flight_end, .duration = flight_time, .on_done = drop});
    }
}

void Table::halt()
{
    wheel.halt();
    visit_.sounds.stop_all();
}

void Table::fail()
{
    halt();
    // Chips may still be in flight here, so each tween is killed before its chip is removed.
    for (Clip* chip : std::exchange(flying_chips_, {})) {
        visit_.tweens.kill(*chip);
        chip->remove();
    }
    betting.forfeit_all_coins();
    close_betting();
    view.history_page.close();
    view.network_error.show();
}

} // namespace orvanto::roulette
