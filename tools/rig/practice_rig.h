// The rig with the practice server's rules at the other end of its network, on the same clock.
#pragma once

#include "practice_server/server.h"
#include "tools/rig/rig.h"

namespace orvanto::rig {

class PracticeRig : public Rig {
public:
    static constexpr auto user = "asha";
    static constexpr auto password = "pw";
    static constexpr Duration latency = 20ms; // each way

    explicit PracticeRig(std::uint64_t seed = 1);

    // Logs in to a new account of 10000 points, or to the same one again.
    void log_in();
    // Presses a game's button in the lobby and waits for the server's answer.
    void enter(const QString& button);
    // Waits until the server's rounds of that length next have so many seconds left.
    void await_seconds_left(int round_seconds, int seconds_left);
    // From now on every draw is this one.
    void load(practice::Draw draw) { loaded_ = draw; }

    practice::Books books(const QString& name = user) { return practice_.books(name); }
    // What the server says to `request` now.
    QByteArray answer(const Request& request) { return practice_.answer(request.target(), request.post().form); }

private:
    std::optional<practice::Draw> loaded_;
    practice::Server practice_;
    TimeScope wire_{scheduler};
};

} // namespace orvanto::rig
