// The reply that turns a request down.
#pragma once

#include <QJsonObject>

namespace orvanto::practice {

// What a client tests in a refusal to decide where to go next.
struct Verdict {
    QJsonValue status = false;
    QString msg; // empty: the reason again
};

// Some calls' clients read `message` and others `msg`, so every refusal has both.
inline QJsonObject refusal(const QString& reason, const Verdict& verdict = {})
{
    return {{"status", verdict.status}, {"message", reason}, {"msg", verdict.msg.isEmpty() ? reason : verdict.msg}};
}

} // namespace orvanto::practice
