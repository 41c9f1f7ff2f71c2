// Which failure panels a table shows by design while the network only delays: those for a reply that came too late
// for it, each counted under the name of its case. Any other is a defect.
#include "tools/simulation/table_audit.h"

#include "platform/timers.h"
#include "tools/simulation/auditor.h"

#include <algorithm>

namespace orvanto::simulation {

namespace {

// The waiting spin's second full turn, less the frame by which its start may miss a frame of its own.
constexpr Duration second_turn = std::chrono::seconds(89) / frames_per_second;
// A table asks for its result 5 s before its round's end, and the audit looks within a second of it.
constexpr Duration result_asked_before_end = 4s;

const QStringList failure_panels{"roulette_networkerror", "gameunavailable"};

// While the network only delays, a table's clock lags the server's, by less than a round.
std::int64_t round_ending_before(Moment moment, std::chrono::seconds round_length)
{
    return moment.time_since_epoch() / round_length;
}

} // namespace

void TableAudit::check_panels(const Call* just_delivered)
{
    if (!visit_.game)
        return;
    for (const auto& clip : rig_.stage.scene().children()) {
        const QString panel = clip->name();
        if (!failure_panels.contains(panel) || !clip->is_visible() || !visit_.panels_shown.insert(panel).second)
            continue;
        if (!judges_panels_)
            continue;
        if (visit_.round_length == 0s)
            judge_spin_panel(panel, just_delivered);
        else
            judge_table_panel();
    }
}

// A table ends a round whose result has not come by the end of its clock.
void TableAudit::judge_table_panel()
{
    const QString table = visit_.game->screen;
    if (!rig_.text_of("needle.display_txt").isEmpty() || !is_in_last_second())
        throw Defect(QString("the %1 gave up its round with %2 s left").arg(table).arg(visit_.shown_left.value_or(-1)));
    const std::int64_t round = round_ending_before(rig_.now(), visit_.round_length);
    if (visit_.results.contains(round))
        throw Defect(QString("the %1 ended round %2 without its result, which had come").arg(table).arg(round));
    if (has_call_on_way("/api/win", result_asked_before_end, true))
        return excuse("table rounds whose result was on its way at their end");
    if (visit_.last_second_wait_at && rig_.now() - *visit_.last_second_wait_at <= 2s)
        return excuse("table rounds whose result the server said to wait for in their last second");
    const std::optional<Moment> passed_at = visit_.result_step_passed_at;
    if (passed_at && !has_call_since("/api/win", *passed_at))
        return excuse("table rounds whose result step a late start reply moved the clock past");
    throw Defect(QString("the %1 ended a round without its result, with none on its way").arg(table));
}

void TableAudit::judge_spin_panel(const QString& panel, const Call* just_delivered)
{
    if (panel == "roulette_networkerror" && has_call_on_way("/api/bet", second_turn))
        return excuse("spins whose bet reply had not come by the wheel's second turn");
    if (panel == "gameunavailable" && just_delivered && is_play_closed_by_earlier_visit(*just_delivered))
        return excuse("spins refused because an earlier visit's init reached the server after this visit's");
    throw Defect(QString("the roulette spin showed %1 as %2")
                     .arg(panel, just_delivered ? "the reply to " + just_delivered->request.path() + " came"
                                                : QString("time went by")));
}

// The server keeps one play open: that of the last init that reached it. A visit that was left may have sent one
// that reached it late.
bool TableAudit::is_play_closed_by_earlier_visit(const Call& bet) const
{
    const bool is_refused_bet = bet.request.path() == "/api/bet" && bet.answered_at && !bet.is_accepted;
    if (!is_refused_bet || !visit_.play || bet.request.field("uniqid").toDouble() != visit_.play->first)
        return false;
    return std::ranges::any_of(calls_, [&](const auto& call) {
        return call->request.path() == "/api/init" && !is_own(*call) && call->is_in_step && call->answered_at &&
               *call->answered_at > visit_.play->second && *call->answered_at < *bet.answered_at;
    });
}
} // namespace orvanto::simulation
