// orvanto-simulation [--delays-only] SEED [ROUNDS]: simulates one seed, or seeds from SEED on until ROUNDS rounds have
// been played. With --delays-only the network holds calls back and does nothing else wrong. With --trace each defect
// comes after the last calls that led up to it.
#include "tools/simulation/game_guide.h"
#include "tools/simulation/simulation.h"

#include <QGuiApplication>

#include <iostream>

#include <unistd.h>

int main(int argc, char** argv)
{
    using namespace orvanto::simulation;

    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(argv[i]);
    const Network network = arguments.removeAll("--delays-only") > 0 ? Network::delays_only : Network::faulty;
    const bool is_traced = arguments.removeAll("--trace") > 0;
    bool is_valid = arguments.size() == 1 || arguments.size() == 2;
    const std::uint64_t first_seed = is_valid ? arguments[0].toULongLong(&is_valid) : 0;
    const int rounds_wanted = is_valid && arguments.size() == 2 ? arguments[1].toInt(&is_valid) : 0;
    if (!is_valid) {
        std::cerr << "Usage: orvanto-simulation [--delays-only] [--trace] SEED [ROUNDS]\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    Report sum;
    int defects = 0;
    std::uint64_t seed = first_seed;
    do {
        // Said beforehand, so that a crash too leaves its seed behind. Only a terminal writes the next line over it.
        std::cerr << "seed " << seed << (isatty(STDERR_FILENO) != 0 ? '\r' : '\n');
        const Report report = simulate(seed, network, is_traced);
        for (const auto& [game, rounds] : report.rounds_played)
            sum.rounds_played[game] += rounds;
        for (const auto& [game, bets] : report.bets_accepted)
            sum.bets_accepted[game] += bets;
        for (const auto& [kind, count] : report.faults)
            sum.faults[kind] += count;
        if (!report.defect.isEmpty()) {
            ++defects;
            for (const QString& line : report.trace)
                std::cout << "  " << line.toStdString() << '\n';
            std::cout << "seed " << seed << ": " << report.defect.toStdString() << std::endl;
        }
        ++seed;
    } while (sum_of(sum.rounds_played) < rounds_wanted);

    std::cout << seed - first_seed << " seeds, " << sum_of(sum.rounds_played) << " rounds played, "
              << sum_of(sum.bets_accepted) << " bets accepted, " << defects << " defects\n";
    QStringList rounds;
    for (const GameGuide& game : game_guides())
        rounds.append(QString("%1 %2").arg(game.screen).arg(sum.rounds_played[game.screen]));
    std::cout << "  rounds by game: " << rounds.join(", ").toStdString() << '\n';
    for (const auto& [kind, count] : sum.faults)
        std::cout << "  " << count << ' ' << kind.toStdString() << '\n';
    return defects == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
