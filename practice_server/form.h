// The fields of a request's body or query, decoded.
#pragma once

#include <QByteArray>
#include <QHash>

namespace orvanto::practice {

// A field that was not sent reads as empty.
using Form = QHash<QByteArray, QByteArray>;

Form decode_form(const QByteArray& encoded);

} // namespace orvanto::practice
