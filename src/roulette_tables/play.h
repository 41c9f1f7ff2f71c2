// How a play ended, and its line in the play history.
#pragma once

#include "server/number_text.h"

namespace orvanto::roulette {

struct Outcome {
    int result = 0;
    Points won = 0;
    double bonus = 1;
};

struct GameSummaryRow {
    QString hand_id;
    int result = 0;
    Points staked = 0;
    Points won = 0;
};

inline QString hand_id(double uid, const QString& play_id)
{
    return number_text(uid) + "RT6" + play_id;
}

} // namespace orvanto::roulette
