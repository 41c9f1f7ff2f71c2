// Pictures of the real screens in chosen states, each with the places of its controls.
#pragma once

#include "tools/rig/practice_rig.h"

#include <QDir>

namespace orvanto::gallery {

class Gallery {
public:
    Gallery(const QDir& directory, QString prefix);

    // Writes NAME.png and NAME.json of what the rig shows, unless only other names are wanted. Throws on a failure.
    void save(rig::Rig& rig, const QString& name) const;

private:
    QDir directory_;
    QString prefix_;
};

// Each plays some screens into their states and saves them.
void home_states(const Gallery& gallery);
void fun_roulette_states(const Gallery& gallery);
void european_states(const Gallery& gallery);
void fun_target_states(const Gallery& gallery);
void roulette_table_states(const Gallery& gallery);
void triple_chance_states(const Gallery& gallery);

} // namespace orvanto::gallery
