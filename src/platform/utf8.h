// Reading UTF-8 from outside the app: replies, and the texts that the keyring gives back.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace orvanto {

// UTF-8 as text. Qt's own conversions drop a leading U+FEFF as if it marked the byte order of a file, so that the key
// "\ufeffstatus" would be read as the status; this keeps it.
QString text_of_utf8(QByteArrayView utf8);

} // namespace orvanto
