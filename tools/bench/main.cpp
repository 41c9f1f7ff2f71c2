// orvanto-bench [PREFIX]: prints the figures of every scene, or of those whose names start with PREFIX.
#include "tools/bench/bench.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv)
{
    using namespace orvanto::bench;

    // Qt picks its platform while the application object is built, so this must come first.
    // Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    // Every name starts with an empty prefix, so without an argument all scenes run.
    const QString prefix = argc > 1 ? argv[1] : "";

    const std::vector<std::vector<Scene>> groups{
        home_scenes(), fun_roulette_scenes(), fun_target_scenes(), roulette_table_scenes(), triple_chance_scenes(),
    };
    try {
        for (const std::vector<Scene>& scenes : groups) {
            for (const Scene& scene : scenes) {
                if (!scene.name.startsWith(prefix))
                    continue;
                // A new bench for each scene keeps one scene's frames and game state out of the
                // next one's figures.
                Bench bench;
                scene.play(bench);
                // Flushed at once, so the finished scenes' figures stand even if a later scene
                // throws and ends the run.
                std::cout << scene.name.toStdString() << ' ' << bench.figures().toStdString() << std::endl;
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "orvanto-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
