// The network between the app and the practice server, with all that can go wrong on one.
#pragma once

#include "tools/rig/practice_rig.h"
#include "tools/simulation/auditor.h"
#include "tools/simulation/delay_audit.h"
#include "tools/simulation/dice.h"
#include "tools/simulation/table_audit.h"

namespace orvanto::simulation {

class FaultyWire {
public:
    // Takes over the rig's network. Every fault is counted in `faults`, by kind.
    FaultyWire(rig::PracticeRig& rig, Dice& dice, Auditor& auditor, TableAudit& table_audit,
               std::map<QString, int>& faults);

    // One call in `calls` meets a fault; with 0, none.
    void set_fault_odds(int calls) { fault_odds_ = calls; }
    // From now on every call is held back on its way there and back, and meets no other fault. Now and then a reply is
    // held for longer than a round, but never past the time that the app gives a call.
    void only_delay(DelayAudit& audit) { delay_audit_ = &audit; }
    // Each call is told of as it is sent, answered and handed over.
    void trace_with(std::function<void(const QString&)> trace) { trace_ = std::move(trace); }
    // No call that has met a fault is still on its way.
    bool is_clear() const { return rig_.now() > last_faulty_outcome_; }

private:
    struct Journey {
        Duration there = rig::PracticeRig::latency;
        Duration back = rig::PracticeRig::latency;
        bool arrives = true;
        std::optional<HttpOutcome::Kind> error;
        QByteArray (FaultyWire::*spoil)(const QByteArray&) = nullptr;
        bool is_turned_down = false; // by the server, for reasons of its own
    };

    void carry(const rig::Request& request);
    void tell(const QString& what, const rig::Request& request, const QByteArray& detail) const;
    Journey faulty_journey();
    Journey delayed_journey(const rig::Request& request);
    Duration delay();
    QByteArray garble(const QByteArray& body);
    QByteArray swap_a_type(const QByteArray& body);

    rig::PracticeRig& rig_;
    Dice& dice_;
    Auditor& auditor_;
    TableAudit& table_audit_;
    std::map<QString, int>& faults_;
    TimeScope time_;
    DelayAudit* delay_audit_ = nullptr;
    std::function<void(const QString&)> trace_;
    // Which replies are held past a round, and how long: throws of their own, so that a seed's other throws fall as
    // they did before there were any.
    Dice slow_replies_;
    int fault_odds_ = 0;
    Moment last_faulty_outcome_;
};

} // namespace orvanto::simulation
