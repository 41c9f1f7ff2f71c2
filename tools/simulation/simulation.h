// The real app against the practice server, played at random over a faulty network, on the hand-driven clock.
#pragma once

#include <QString>

#include <cstdint>
#include <map>

namespace orvanto::simulation {

struct Report {
    int rounds_played = 0;
    int bets_accepted = 0;
    std::map<QString, int> faults;
    std::map<QString, int> acts_by_screen;
    // What went wrong, where and when; empty if nothing did. The same seed brings it back.
    QString defect;
};

// Storms of faults, each followed by a calm in which a careful player has to get a bet on.
Report simulate(std::uint64_t seed);

} // namespace orvanto::simulation
