// orvanto-simulation SEED [ROUNDS]: simulates one seed, or seeds from SEED on until ROUNDS rounds have been played.
#include "tools/simulation/simulation.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv)
{
    using namespace orvanto::simulation;

    bool is_valid = argc == 2 || argc == 3;
    const std::uint64_t first_seed = is_valid ? QByteArray(argv[1]).toULongLong(&is_valid) : 0;
    const int rounds_wanted = is_valid && argc == 3 ? QByteArray(argv[2]).toInt(&is_valid) : 0;
    if (!is_valid) {
        std::cerr << "Usage: orvanto-simulation SEED [ROUNDS]\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    Report sum;
    int defects = 0;
    std::uint64_t seed = first_seed;
    do {
        // Said beforehand, so that a crash too leaves its seed behind.
        std::cerr << "seed " << seed << '\r';
        const Report report = simulate(seed);
        sum.rounds_played += report.rounds_played;
        sum.bets_accepted += report.bets_accepted;
        for (const auto& [kind, count] : report.faults)
            sum.faults[kind] += count;
        if (!report.defect.isEmpty()) {
            ++defects;
            std::cout << "seed " << seed << ": " << report.defect.toStdString() << std::endl;
        }
        ++seed;
    } while (sum.rounds_played < rounds_wanted);

    std::cout << seed - first_seed << " seeds, " << sum.rounds_played << " rounds played, " << sum.bets_accepted
              << " bets accepted, " << defects << " defects\n";
    for (const auto& [kind, count] : sum.faults)
        std::cout << "  " << count << ' ' << kind.toStdString() << '\n';
    return defects == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
