/*
 * Runs the table without a clock as a loop of server calls and wheel turns. An init reply brings
 * balance and play id and opens the betting, or starts the next spin of an automatic run. A spin
 * sends the bet while the wheel turns, and the wheel lands once the reply has been stored in
 * outcome_. After a pause the next init begins the loop again.
 */
#include "roulette_tables/roulette_spin.h"

#include "roulette_tables/view/layout.h"

namespace orvanto::roulette {

namespace {

// The waiting spin is the only deadline for a bet's reply.
constexpr int most_waiting_turns = 2;
// The pause between the landing and the next init request, which also spaces the spins of an
// automatic run.
constexpr Duration result_time = 2s;
constexpr auto wheel_sound_offset = 10ms;

QStringList how_to_play()
{
    return {"There is no clock: press SPIN when your chips are down.",
            QString("For up to %1 spins with the same chips, set the number under AUTO SPIN and switch it on. STOP "
                    "ends the run.")
                .arg(AutoSpin::longest_run)};
}

} // namespace

// The controls are added to table_.view, so table_ must be initialised before them; the order of
// declaration in the class decides that.
RouletteSpin::RouletteSpin(Visit& visit, const TableProfile& profile)
    : visit_(visit)
    , table_(visit, profile, how_to_play())
    , spin_button_(
          table_.view.cloth.add<art::LitButton>(profile.names.prefix + "spin_btn", layout::main_button, "SPIN"))
    , auto_spin_panel_(table_.view.cloth.add<AutoSpinPanel>())
    , stop_button_(table_.view.cloth.add<art::Button>("btn_stop", layout::stop_button, "STOP", art::Tone::primary))
    , game_unavailable_(table_.view.add_failure_panel("gameunavailable", "Game Unavailable",
                                                      "The server cannot run this game at the moment."))
{
    for (Clip* way_out : {&table_.view.home_button, &table_.view.network_error, &game_unavailable_})
        way_out->on(Pointer::click, [this] { leave(); });
    spin_button_.on(Pointer::press, [this] {
        // Betting is closed while a spin runs, so a second press cannot send a second bet.
        if (!table_.betting.is_open())
            return;
        table_.view.total_won.clear();
        spin();
    });
    hook_auto_spin();
    stop_button_.hide();
    close_betting();
    ask_init();
}

void RouletteSpin::hook_auto_spin()
{
    auto_spin_panel_.minus_button.on(Pointer::press, [this] {
        if (auto_spin_.count() == 0)
            return;
        auto_spin_.decrease();
        show_count();
    });
    auto_spin_panel_.plus_button.on(Pointer::press, [this] {
        auto_spin_.increase();
        show_count();
    });
    auto_spin_panel_.tic.on(Pointer::press, [this] {
        auto_spin_.toggle();
        auto_spin_panel_.show_tick(auto_spin_.is_ticked());
    });
    // This ends the run but not the spin under way, whose bet and wheel carry on to the landing.
    stop_button_.on(Pointer::press, [this] {
        auto_spin_.stop();
        show_count();
        stop_button_.hide();
    });
}

void RouletteSpin::show_count()
{
    auto_spin_panel_.count.set_text(number_text(auto_spin_.count()));
    auto_spin_panel_.show_tick(auto_spin_.is_ticked());
}

void RouletteSpin::ask_init()
{
    visit_.server.send(
        init_request(table_.profile.game_id), read_init_reply,
        [this](const std::optional<InitReply>& reply) { reply ? begin_play(*reply) : show_unavailable(); },
        [this](Failure) { table_.fail(); });
}

void RouletteSpin::begin_play(const InitReply& reply)
{
    Session& session = visit_.session;
    session.game_balance = reply.credit;
    // A reply without a user id keeps the uid of the session. The hand id below is built from this
    // uid, so it has to come after.
    session.uid = reply.user_id.value_or(session.uid);
    uniqid_ = reply.play_id;
    table_.betting.show_balance();
    table_.view.hand_id.set_text(hand_id(session.uid, number_text(uniqid_)));
    table_.remove_moving_coins();

    // Without a run the player bets by hand. A run puts the last stakes back and spins without a
    // press; if there are none to put back, it is stopped and the betting opens instead.
    if (!auto_spin_.continues()) {
        open_betting();
    } else if (table_.betting.stakes().offers_rebet()) {
        table_.betting.rebet();
        spin();
    } else {
        auto_spin_.stop();
        show_count();
        open_betting();
    }
}

void RouletteSpin::open_betting()
{
    table_.open_betting();
    spin_button_.set_lit(true);
    auto_spin_panel_.set_live(true);
}

// The STOP button is left out here on purpose of the run: it stays usable while the wheel turns.
void RouletteSpin::close_betting()
{
    table_.close_betting();
    spin_button_.set_lit(false);
    auto_spin_panel_.set_live(false);
}

void RouletteSpin::spin()
{
    // This returns before count_spin, so pressing SPIN on an empty board uses up none of the
    // automatic spins.
    if (table_.betting.stakes().total() == 0)
        return table_.flash(RoundMessage::place_bets);

    // The last spin's outcome must go before the wheel starts, or complete_turn would land on the
    // old result.
    outcome_.reset();
    count_spin();
    send_bet();
    close_betting();
    // Stopping comes first, as it would otherwise cut off the wheel sound too.
    visit_.sounds.stop_all();
    visit_.sounds.play(sound::wheel_sound, wheel_sound_offset);
    table_.wheel.wait([this](int turns) { complete_turn(turns); });
}

// The count drops as a spin starts, so it shows the spins still to follow: a run set to 3 shows 2
// during its first spin. STOP shows only while the run continues.
void RouletteSpin::count_spin()
{
    if (!auto_spin_.is_ticked())
        return;
    auto_spin_.decrease();
    show_count();
    stop_button_.set_visible(auto_spin_.continues());
}

void RouletteSpin::send_bet()
{
    const auto on_reply = [this](const std::optional<Outcome>& outcome) {
        if (!outcome)
            return show_unavailable();
        // The reply only stores the outcome; the wheel picks it up at its next complete turn. The
        // play id is still that of this bet, since the next init waits for the landing.
        outcome_ = outcome;
        table_.record(number_text(uniqid_), *outcome);
    };
    visit_.server.send(spin_bet_request(visit_.session, table_.profile.game_id, table_.betting.stakes(), uniqid_),
                       read_spin_bet_reply, on_reply, [this](Failure) { table_.fail(); });
}

void RouletteSpin::complete_turn(int turns)
{
    // The outcome is tested before the limit, so a reply that arrives during the second turn still
    // lands. The result is copied into the callback, which therefore does not depend on outcome_.
    if (outcome_)
        table_.land(*outcome_, [this, result = outcome_->result] { follow_result(result); });
    else if (turns == most_waiting_turns)
        table_.fail();
}

void RouletteSpin::follow_result(int result)
{
    // One entry leaves for each that enters, so the strip keeps its length. The list must not be
    // empty here.
    results_.erase(results_.begin());
    results_.push_back({number_text(result), result});
    table_.view.strip.display(results_);
    visit_.time.after(result_time, [this] { ask_init(); });
}

void RouletteSpin::show_unavailable()
{
    table_.halt();
    game_unavailable_.show();
}

void RouletteSpin::leave()
{
    visit_.sounds.stop_all();
    visit_.show_lobby();
}

} // namespace orvanto::roulette
