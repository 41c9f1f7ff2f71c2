/*
 * Runs one seed from login to its report, in one of two ways. Either storms of random play
 * alternate with calms in which a careful player must get a bet accepted, or both players share
 * long visits to games over a network that only delays. Time moves on through pass, which has the
 * audits look at the screen as it goes, and through stalls. A failed check throws, which ends the
 * run and becomes the report's defect.
 */
#include "tools/simulation/simulation.h"

#include "tools/simulation/careful_player.h"
#include "tools/simulation/faulty_wire.h"
#include "tools/simulation/random_player.h"

namespace orvanto::simulation {

namespace {

constexpr int storms = 4;
constexpr Duration storm_length = 6min;
constexpr int acts_per_stall = 150;
// The message of the defect in bet_again spells this number out, so the two must change together.
constexpr int recovery_rounds = 2;
constexpr Duration delayed_run_length = 40min;
constexpr Duration delayed_tables_length = 20min;
constexpr int traced_lines = 200;

class Simulation {
public:
    Simulation(std::uint64_t seed, Report& report);

    void run(Network network);
    void trace();

private:
    void storm();
    void calm();
    void bet_again(const GameGuide& game);
    void play_through_delays();
    void visit(const GameGuide& game);
    void pass(Duration duration);

    // Members are built in this order, and later ones hold references to earlier ones: the audits
    // need the rig, and the wire needs the dice and the audits as well. The report belongs to the
    // caller and must outlive the simulation.
    Report& report_;
    Dice dice_;
    rig::PracticeRig rig_;
    Auditor auditor_{rig_};
    DelayAudit delay_audit_{rig_, report_.faults};
    TableAudit table_audit_{rig_, report_.faults};
    FaultyWire wire_{rig_, dice_, auditor_, table_audit_, report_.faults};
    RandomPlayer player_{rig_, dice_};
    bool only_delays_ = false;
};

Simulation::Simulation(std::uint64_t seed, Report& report)
    : report_(report)
    , dice_(seed)
    , rig_(seed)
{
}

void Simulation::trace()
{
    wire_.trace_with([this](const QString& line) {
        const std::chrono::duration<double> time = rig_.now().time_since_epoch();
        report_.trace.append(QString("%1 s: %2").arg(time.count(), 0, 'f', 3).arg(line));
        // Dropping the oldest line leaves the 200 that led up to the end.
        if (report_.trace.size() > traced_lines)
            report_.trace.removeFirst();
    });
}

void Simulation::run(Network network)
{
    try {
        only_delays_ = network == Network::delays_only;
        if (only_delays_)
            play_through_delays();
        for (int i = 0; i < storms && !only_delays_; ++i) {
            if (i == 0)
                rig_.log_in();
            storm();
            calm();
        }
    } catch (const std::exception& defect) {
        const std::chrono::duration<double> time = rig_.now().time_since_epoch();
        report_.defect = QString("%1, on %2 at %3 s").arg(defect.what(), rig_.screen()).arg(time.count());
    }
    // Read after the catch, so that a run cut short by a defect still reports what was played
    // before it.
    report_.rounds_played = auditor_.rounds_played();
    report_.bets_accepted = auditor_.bets_accepted();
}

void Simulation::storm()
{
    constexpr int fault_odds[]{3, 6, 12, 30};
    wire_.set_fault_odds(dice_.pick(fault_odds));
    for (const Moment end = rig_.now() + storm_length; rig_.now() < end;) {
        ++report_.acts_by_screen[rig_.screen()];
        const Duration pause = player_.act();
        if (dice_.one_in(acts_per_stall)) {
            ++report_.faults["stalls"];
            // The longest stalls can outlast a round of any game, the longest of which takes 120
            // s. The table audit is told at once, before pass has it look at the screen again.
            rig_.stall(dice_.one_in(4) ? dice_.up_to(150s) : dice_.up_to(8s));
            table_audit_.stalled();
        }
        pass(pause);
    }
    // The calm must not begin with a press or a key still down.
    player_.let_go();
}

void Simulation::calm()
{
    wire_.set_fault_odds(0);
    // Calls from the storm may still be on their way, and the time allowed for a bet must not
    // start before they are done with.
    while (!wire_.is_clear())
        pass(1s);
    bet_again(guide_to(rig_) ? *guide_to(rig_) : dice_.pick(game_guides()));

    if (const GameGuide* game = guide_to(rig_))
        leave_game(rig_, *game);
    pass(1s);
    // The balance is compared only in the lobby; a player who ended up elsewhere is not checked
    // here.
    if (rig_.screen() == "lobby" && rig_.text_of("balance_txt") != number_text(auditor_.last_credit()))
        throw Defect("the lobby shows " + rig_.text_of("balance_txt") + " of " + number_text(auditor_.last_credit()));
}

void Simulation::bet_again(const GameGuide& game)
{
    const int bets_before = sum_of(auditor_.bets_accepted());
    // The green table's 80 s rounds give 160 s. A bet accepted in any game ends the wait, and
    // running short of credit at any time during it excuses a missed deadline.
    const Moment deadline = rig_.now() + recovery_rounds * game.round;
    bool was_short = false;
    int times_unavailable = 0;
    while (sum_of(auditor_.bets_accepted()) == bets_before) {
        was_short = was_short || auditor_.is_broke();
        if (rig_.now() > deadline && was_short)
            return;
        if (rig_.now() > deadline)
            throw Defect("no bet was possible in " + game.screen + " for two rounds after the faults had stopped");
        // That is all the spin can say of a token that came garbled. Any other game leads to the login screen.
        if (rig_.screen() == "roulette_spin" && rig_.is_shown("gameunavailable") && ++times_unavailable == 2)
            return bet_again(game_guides().front());
        step_towards_a_bet(rig_, game);
        pass(500ms);
    }
}

// Visits to the games, one after another, in which a careful player bets round after round and a random one gets in
// the way now and then: first to the fun games, which the random player is kept from leaving for the tables, and then
// to the tables, from which it may stray anywhere.
void Simulation::play_through_delays()
{
    wire_.only_delay(delay_audit_);
    table_audit_.only_delays();
    std::vector<GameGuide> fun_games;
    std::vector<GameGuide> tables;
    QStringList ways_to_tables;
    for (const GameGuide& game : game_guides()) {
        (game.take.isEmpty() ? tables : fun_games).push_back(game);
        if (game.take.isEmpty())
            ways_to_tables.append(game.way_in);
    }
    player_.keep_off(ways_to_tables);

    rig_.log_in();
    delay_audit_.player_acted();
    for (const Moment end = rig_.now() + delayed_run_length; rig_.now() < end;)
        visit(dice_.pick(fun_games));
    player_.keep_off({});
    for (const Moment end = rig_.now() + delayed_tables_length; rig_.now() < end;)
        visit(dice_.pick(tables));
}

void Simulation::visit(const GameGuide& game)
{
    // The end is drawn once, 1 to 7 minutes ahead. A visit begun just before its phase ends still
    // runs its full length.
    for (const Moment end = rig_.now() + 1min + dice_.up_to(6min); rig_.now() < end;) {
        ++report_.acts_by_screen[rig_.screen()];
        if (dice_.one_in(4)) {
            const Duration held = player_.act();
            delay_audit_.player_acted();
            pass(std::min<Duration>(held, 2s));
            // Letting go here keeps a held press out of the careful player's next step. The
            // release may itself set something off, so the act is reported again below, before
            // time moves on.
            player_.let_go();
        } else if (step_towards_a_bet(rig_, game) == Step::stake_not_shown) {
            delay_audit_.stake_not_shown();
        }
        delay_audit_.player_acted();
        pass(dice_.up_to(1500ms));
    }
    if (guide_to(rig_)) {
        leave_game(rig_, *guide_to(rig_));
        delay_audit_.player_acted();
    }
}

// Looks at the screen before it starts, and then once a second.
void Simulation::pass(Duration duration)
{
    Moment looked_at = rig_.now();
    // The test stands inside the loop so that the end is looked at too: 2.5 s gives looks at 0, 1,
    // 2 and 2.5 s, and no time at all still gives one.
    for (const Moment end = rig_.now() + duration;; rig_.advance(std::min<Duration>(1s, end - rig_.now()))) {
        auditor_.check_screen();
        table_audit_.check_screen();
        // The audit gets the time since the look before, which is 0 at the first look of each
        // pass.
        if (only_delays_)
            delay_audit_.check_screen(rig_.now() - std::exchange(looked_at, rig_.now()));
        if (rig_.now() >= end)
            break;
    }
    auditor_.check_books();
    // Emptied only after the checks, or both records would grow through the whole run.
    rig_.server.forget_requests();
    rig_.sounds.events.clear();
}

} // namespace

Report simulate(std::uint64_t seed, Network network, bool is_traced)
{
    Report report;
    Simulation simulation(seed, report);
    // Tracing has to be set up before the run, as lines are kept only from then on.
    if (is_traced)
        simulation.trace();
    simulation.run(network);
    return report;
}

} // namespace orvanto::simulation
