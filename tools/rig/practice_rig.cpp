/*
 * Connects the rig's network to the practice server, with a delay each way, and offers waits that
 * cover those delays. Since the server reads the rig's own clock, rounds and replies move only
 * when the clock is advanced.
 */
#include "tools/rig/practice_rig.h"

namespace orvanto::rig {

PracticeRig::PracticeRig(std::uint64_t seed)
    : practice_([this] { return std::chrono::floor<std::chrono::milliseconds>(now().time_since_epoch()); },
                [this, chance = practice::seeded_chance(seed)](int result_count) {
                    // A loaded result is brought into range: 40 with 37 results becomes 3.
                    return loaded_ ? practice::Draw{loaded_->result % result_count, loaded_->multiplier}
                                   : chance(result_count);
                },
                practice::HashCost{1})
{
    server.serve_with([this](const Request& request) {
        // The answer is worked out when the request arrives, not when it is sent, and then travels
        // back for as long again. The request is captured by value to outlive this call.
        wire_.after(latency, [this, request] {
            wire_.after(latency, [request, body = answer(request)] { request.reply_with_text(body); });
        });
    });
}

void PracticeRig::log_in()
{
    fill_in("username_txt", user);
    fill_in("password_txt", password);
    click("submit_btn");
    // Four trips of 20 ms cover two exchanges one after the other, the login and a request that
    // follows from it.
    advance(4 * latency);
}

void PracticeRig::enter(const QString& button)
{
    click(button);
    advance(2 * latency);
}

void PracticeRig::await_seconds_left(int round_seconds, int seconds_left)
{
    const Duration round = std::chrono::seconds(round_seconds);
    // Adding two rounds keeps the sum from going negative. With rounds of 80 s, 46 wanted and 50 s
    // gone, the wait is (160 - 46 - 50) % 80 = 64 s, which ends 34 s into the next round.
    advance((2 * round - std::chrono::seconds(seconds_left) - now().time_since_epoch() % round) % round);
}

} // namespace orvanto::rig
