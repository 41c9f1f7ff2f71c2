// orvanto-gallery DIR [PREFIX]: writes the gallery, or those of its states whose names start with PREFIX.
#include "tools/gallery/gallery.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv)
{
    using namespace orvanto::gallery;

    // A leading dash is refused, so that an option such as --help does not become a directory.
    // Wrong usage returns 2, apart from the failure status of a run that breaks off.
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        std::cerr << "Usage: orvanto-gallery DIR [PREFIX]\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    try {
        // Missing parents are made too, and an existing directory is fine. If none can be made,
        // the first wanted save throws.
        QDir().mkpath(argv[1]);
        const Gallery gallery(QDir(argv[1]), argc > 2 ? argv[2] : "");
        home_states(gallery);
        fun_roulette_states(gallery);
        european_states(gallery);
        fun_target_states(gallery);
        roulette_table_states(gallery);
        triple_chance_states(gallery);
    } catch (const std::exception& error) {
        std::cerr << "orvanto-gallery: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
