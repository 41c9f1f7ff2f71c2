// The fixture of tests that play the app as a player would, and look at the wire and the screen.
#pragma once

#include "tests/support/testing.h"
#include "tools/rig/practice_rig.h"

#include <QJsonArray>

namespace orvanto {

using rig::Request;
using rig::Rig;

class AppTest : public testing::Test, public Rig {};

// The same, against the practice server.
class PracticeTest : public testing::Test, public rig::PracticeRig {};

// How a button looks under a resting pointer and then while it is held down: 1 at rest, 2 lit, 3 sunk. The press is
// let go off the button, so that it is no click.
inline std::pair<int, int> feel_under_pointer(Rig& rig, const QString& button)
{
    const Clip& feel = *rig.control(button).children().front();
    rig.hover(button);
    const int hovered = feel.frame();
    rig.press(button);
    const int held = feel.frame();
    rig.move_away();
    rig.release();
    return {hovered, held};
}

// The entries of a list that was sent comma-joined or as JSON array text.
inline QStringList split(QString list)
{
    return list.remove('[').remove(']').split(',');
}

} // namespace orvanto
