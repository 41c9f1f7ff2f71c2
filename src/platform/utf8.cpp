/*
 * Decodes UTF-8 with a new decoder per call, keeping a leading U+FEFF.
 */
#include "platform/utf8.h"

#include <QStringDecoder>

namespace orvanto {

QString text_of_utf8(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(utf8);
}

} // namespace orvanto
