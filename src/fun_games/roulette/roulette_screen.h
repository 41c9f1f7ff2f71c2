// What the two fun roulettes share: a board, a racetrack and a wheel, played on the timed round.
#pragma once

#include "fun_games/roulette/racetrack_panel.h"
#include "fun_games/roulette/roulette_staking.h"
#include "fun_games/roulette/roulette_wheel.h"

#include <set>

namespace orvanto::fun {

struct RouletteControls {
    RouletteWheel& wheel;
    RouletteBoard& board;
    RoundControls round;
    RacetrackPanel& racetrack;
};

// A game ends its constructor with round().begin().
class RouletteScreen : public Screen, protected FunGame {
protected:
    RouletteScreen(Visit& visit, const RouletteProfile& profile, const RoundStart& start, RouletteControls controls);

    TimedRound& round() { return round_; }
    RouletteStaking& staking() { return staking_; }
    // Whether the pointer lights the spot that it enters.
    void set_glow(bool glows) { glows_ = glows; }

    // While betting is open.
    virtual void press_spot(SpotIndex spot) = 0;
    // The game's own fields of the bet request, which stand between the stakes and their returns.
    virtual Form extra_fields(std::span<const Points> /*stakes*/) const { return {}; }

    void show_stakes() override;
    void betting_opened() override;
    void betting_closed() override;
    void time_is_up(bool bet_sent) override;
    void start_spin(const RoundResult& result) override;
    bool turn_wheel(const RoundResult& result, int frame) override;
    void win_taken(const RoundResult& last_result) override;

private:
    Form stake_fields() const final;

    void hook_spot(SpotIndex spot);
    Task while_betting(Task task);
    void enter_spot(SpotIndex spot);
    void leave_spot(SpotIndex spot);

    const RouletteProfile& profile_;
    const RouletteControls controls_;
    TimedRound round_;
    RouletteStaking staking_;

    bool glows_ = false;
    std::set<SpotIndex> have_glowed_;
    RoulettePose spin_start_{};
};

} // namespace orvanto::fun
