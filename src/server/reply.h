// Reading a reply of the game server into typed values, or finding it unreadable.
#pragma once

#include "server/number_text.h"

#include <QJsonObject>

#include <exception>
#include <optional>
#include <vector>

namespace orvanto {

// Thrown by the readers below. It never gets past GameServer::send, which reports it as a failure of the call.
class UnreadableReply : public std::exception {
public:
    const char* what() const noexcept override { return "unreadable reply"; }
};

// A reply's `status`. Each call has its own choice of test.
class Status {
public:
    explicit Status(QJsonValue value = {});

    // Only the JSON boolean.
    bool is_strictly(bool wanted) const { return value_ == QJsonValue(wanted); }
    // Also the number 1 and the text "1", but no other text: not "true", "1.0" or " 1".
    bool is_true() const;
    // Also the number 0, the text "0" and the empty text, but no other text.
    bool is_false() const;
    // Also any number or numeric text equal to 1.
    bool is_numerically_true() const;
    // Also any number or numeric text equal to 0, and the empty text.
    bool is_numerically_false() const;
    bool is_text(const QString& text) const { return value_ == QJsonValue(text); }

private:
    // However the number is written: 1, 1.0 and 1e0 are one number.
    bool is_number(double number) const { return value_.isDouble() && value_.toDouble() == number; }

    QJsonValue value_;
};

// One of a game's last results. It is only ever drawn, so anything goes; an empty text is no entry.
struct HistoryEntry {
    QString text;
    std::optional<int> number;
};

using History = std::vector<HistoryEntry>;

// Wherever a number is read it may come as a JSON number or as numeric text, and it is finite.
class Reply {
public:
    // The body must be one JSON object.
    explicit Reply(const QByteArray& body);

    Status status() const { return Status(object_["status"]); }
    QJsonValue value(const QString& key) const { return object_[key]; }
    // Any plain value as text; empty where there is none.
    QString text(const QString& key) const;

    // These find what they can.
    std::optional<double> find_number(const QString& key) const;
    std::optional<int> find_result(const QString& key, int result_count) const;

    // These throw UnreadableReply when the value is not as it must be.
    double number(const QString& key) const;
    // A whole number from 0 to `result_count` - 1.
    int result(const QString& key, int result_count) const;
    // A stake, a total or a win: not below 0, and 0 where missing or null.
    Points amount(const QString& key) const;
    // A list of `count` amounts, filled up with 0 where it is missing, null or short.
    std::vector<Points> amounts(const QString& key, std::size_t count) const;
    // A list, or empty where it is missing or null.
    History history(const QString& key) const;
    // Throws unless there is a list, nothing or null under `key`.
    void require_list(const QString& key) const;

private:
    QJsonObject object_;
};

// The seconds that a round still has to run, by the elapsed seconds under `key`. None if they lie outside the round.
std::optional<int> read_seconds_left(const Reply& reply, const QString& key, int round_seconds);

} // namespace orvanto
