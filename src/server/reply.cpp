/*
 * Parses a reply's body once into a flat object and converts its values when they are asked for.
 * The find methods return nothing for a value that does not fit, while number, result, amount and
 * the list readers throw UnreadableReply, which GameServer::post turns into a failure. Numbers may
 * come as JSON numbers or as text, and to_number treats both alike for the readers built on it.
 */
#include "server/reply.h"

#include "platform/utf8.h"

#include <QJsonArray>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace orvanto {

namespace {

using Json = nlohmann::json;

// The parser has already checked the bytes.
QString text_of(const std::string& utf8)
{
    return text_of_utf8(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// What is read of a reply lies at most one list deep. Deeper values keep their kind and lose what they hold, so that
// nesting, however deep, is never copied.
QJsonValue shallow(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    // Whole numbers become reals too, and are exact up to 2 to the power of 53.
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return text_of(value.get_ref<const std::string&>());
    if (value.is_array())
        return QJsonArray();
    if (value.is_object())
        return QJsonObject();
    return QJsonValue::Null;
}

QJsonValue one_list_deep(const Json& value)
{
    if (!value.is_array())
        return shallow(value);
    QJsonArray list;
    // A list inside the list comes out empty: [1,[2,3]] is kept as [1,[]].
    for (const Json& entry : value)
        list.append(shallow(entry));
    return list;
}

std::optional<double> to_number(const QJsonValue& value)
{
    bool is_number = value.isDouble();
    // Text has to be a number as a whole, so "12.5" counts and "" does not. Text such as "inf" or
    // "nan" does convert, which is why the result must also be finite.
    const double number = value.isString() ? value.toString().toDouble(&is_number) : value.toDouble();
    return is_number && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<int> to_whole_below(const QJsonValue& value, int limit)
{
    const std::optional<double> number = to_number(value);
    // With a limit of 37, 0 to 36 pass, and -1, 12.5 and 37 do not. The range is checked before
    // the cast, which is undefined for a real that does not fit an int.
    if (!number || *number < 0 || *number >= limit || *number != std::floor(*number))
        return std::nullopt;
    return static_cast<int>(*number);
}

QString to_text(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    // Null, a missing value, lists and objects all come out as an empty text.
    return value.isDouble() ? number_text(value.toDouble()) : value.toString();
}

bool is_absent(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

template <class Value>
Value required(const std::optional<Value>& value)
{
    if (!value)
        throw UnreadableReply();
    return *value;
}

Points to_amount(const QJsonValue& value)
{
    // A missing or null amount counts as 0, but one that is there and is no number, such as "" or
    // true, makes the reply unreadable, as does a negative one.
    const Points amount = is_absent(value) ? 0 : required(to_number(value));
    if (amount < 0)
        throw UnreadableReply();
    return amount;
}

QJsonArray to_list(const QJsonValue& value)
{
    // A missing or null list counts as an empty one, and anything else that is not a list is
    // refused.
    if (!value.isArray() && !is_absent(value))
        throw UnreadableReply();
    return value.toArray();
}

} // namespace

Status::Status(QJsonValue value)
    : value_(std::move(value))
{
}

bool Status::is_true() const
{
    return is_strictly(true) || is_number(1) || is_text("1");
}

bool Status::is_false() const
{
    return is_strictly(false) || is_number(0) || is_text("0") || is_text("");
}

bool Status::is_numerically_true() const
{
    // Compares by value, so the text "1.0" counts here as well. A value that is no number gives an
    // empty optional, which does not equal 1.
    return is_strictly(true) || to_number(value_) == 1;
}

bool Status::is_numerically_false() const
{
    // to_number finds no number in an empty text, so that needs a test of its own.
    return is_strictly(false) || to_number(value_) == 0 || is_text("");
}

Reply::Reply(const QByteArray& body)
{
    // The parser takes a NUL byte for the end of the text, and JSON has no place for one. It also passes over a byte
    // order mark, which no JSON text sent over a network may begin with.
    if (body.contains('\0') || body.startsWith("\xEF\xBB\xBF"))
        throw UnreadableReply();
    const Json document = Json::parse(body.begin(), body.end(), nullptr, /*allow_exceptions=*/false);
    // Text that does not parse gives a discarded value instead of an exception, and as that is no
    // object, this one test refuses both.
    if (!document.is_object())
        throw UnreadableReply();
    for (const auto& [key, value] : document.items())
        object_.insert(text_of(key), one_list_deep(value));
}

QString Reply::text(const QString& key) const
{
    return to_text(object_[key]);
}

std::optional<double> Reply::find_number(const QString& key) const
{
    return to_number(object_[key]);
}

std::optional<int> Reply::find_result(const QString& key, int result_count) const
{
    return to_whole_below(object_[key], result_count);
}

double Reply::number(const QString& key) const
{
    return required(find_number(key));
}

int Reply::result(const QString& key, int result_count) const
{
    return required(find_result(key, result_count));
}

Points Reply::amount(const QString& key) const
{
    return to_amount(object_[key]);
}

std::vector<Points> Reply::amounts(const QString& key, std::size_t count) const
{
    const QJsonArray list = to_list(object_[key]);
    std::vector<Points> amounts(count);
    for (std::size_t i = 0; i < count; ++i)
        amounts[i] = to_amount(list.at(static_cast<qsizetype>(i)));
    return amounts;
}

History Reply::history(const QString& key) const
{
    History history;
    for (const QJsonValue entry : to_list(object_[key]))
        history.push_back({to_text(entry), to_whole_below(entry, std::numeric_limits<int>::max())});
    return history;
}

void Reply::require_list(const QString& key) const
{
    // Called for its exception alone, so a missing list passes.
    to_list(object_[key]);
}

std::optional<int> read_seconds_left(const Reply& reply, const QString& key, int round_seconds)
{
    const std::optional<double> elapsed = reply.find_number(key);
    if (!elapsed || *elapsed < 0 || *elapsed >= round_seconds)
        return std::nullopt;
    // Drops the fraction of the elapsed time, so the answer lies between 1 and `round_seconds`:
    // 12.7 seconds into a round of 30 leave 18.
    return round_seconds - static_cast<int>(*elapsed);
}

} // namespace orvanto
