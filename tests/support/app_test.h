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

// The entries of a list that was sent comma-joined or as JSON array text.
inline QStringList split(QString list)
{
    return list.remove('[').remove(']').split(',');
}

} // namespace orvanto
