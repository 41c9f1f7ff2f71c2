// The real app against the practice server, played at random over a faulty network, on the hand-driven clock.
#pragma once

#include "tools/simulation/game_guide.h"

#include <QStringList>

#include <cstdint>
#include <map>

namespace orvanto::simulation {

struct Report {
    ByGame rounds_played;
    ByGame bets_accepted;
    std::map<QString, int> faults;
    std::map<QString, int> acts_by_screen;
    // What went wrong, where and when; empty if nothing did. The same seed brings it back.
    QString defect;
    // The last calls and presses before the end, if they were asked for.
    QStringList trace;
};

enum class Network {
    // Storms of faults, each followed by a calm in which a careful player has to get a bet on.
    faulty,
    // Every call is held back, each way, by up to half a minute, a reply now and then by longer than a round, and is
    // otherwise sound. The fun games are played on and on, and then the tables. The app must never send the player
    // away by itself, nor show a failure panel but where a table shows one by design for a reply that has come too
    // late.
    delays_only,
};

Report simulate(std::uint64_t seed, Network network = Network::faulty, bool is_traced = false);

} // namespace orvanto::simulation
