/*
 * Writes numbers either in their shortest exact form or with two fixed decimals, and builds the
 * list forms from the results. An empty list of numbers gives an empty text from comma_joined and
 * [] from json_array.
 */
#include "server/number_text.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <array>
#include <charconv>

namespace orvanto {

QString number_text(double number)
{
    // Room for the smallest 64-bit real, which is also the longest when written out.
    std::array<char, 330> digits;
    // Negative zero equals 0 and is replaced by it, as it would come out as "-0".
    const double unsigned_zero = number == 0 ? 0 : number;
    const char* end = std::to_chars(digits.begin(), digits.end(), unsigned_zero, std::chars_format::fixed).ptr;
    return QString::fromLatin1(digits.data(), end - digits.data());
}

QString two_decimals(double number)
{
    const QString text = QString::number(number, 'f', 2);
    // Checked after rounding, because small negative numbers end up here too: -0.004 is written as
    // "-0.00".
    return text == "-0.00" ? "0.00" : text;
}

QString comma_joined(std::span<const double> numbers)
{
    QStringList texts;
    for (const double number : numbers)
        texts.append(number_text(number));
    return texts.join(',');
}

QString json_array(std::span<const double> numbers)
{
    return '[' + comma_joined(numbers) + ']';
}

QString json_array(const QStringList& texts)
{
    return QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact);
}

} // namespace orvanto
