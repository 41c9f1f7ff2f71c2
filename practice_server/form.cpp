/*
 * Splits a URL-encoded text into fields and decodes their names and values.
 */
#include "practice_server/form.h"

#include <QList>

namespace orvanto::practice {

namespace {

QByteArray decode(QByteArray text)
{
    // Pluses go first, or a real plus, sent as %2B, would become a space too.
    return QByteArray::fromPercentEncoding(text.replace('+', ' '));
}

} // namespace

Form decode_form(const QByteArray& encoded)
{
    Form form;
    for (const QByteArray& field : encoded.split('&')) {
        // Fields without "=" are skipped, and a repeated name keeps its last value.
        if (const qsizetype equals = field.indexOf('='); equals >= 0)
            form.insert(decode(field.first(equals)), decode(field.sliced(equals + 1)));
    }
    return form;
}

} // namespace orvanto::practice
