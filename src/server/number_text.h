// Points, and how numbers and lists of them are written on the wire and on the screen.
#pragma once

#include "server/points.h"

#include <QStringList>

#include <span>

namespace orvanto {

// The shortest decimal that reads back as the same number, never with an exponent: 2, 12.5, 100000.
QString number_text(double number);
QString two_decimals(double number);

// 0,5,0
QString comma_joined(std::span<const double> numbers);
// [0,5,0]
QString json_array(std::span<const double> numbers);
// ["0.00","0.56"]
QString json_array(const QStringList& texts);

} // namespace orvanto
