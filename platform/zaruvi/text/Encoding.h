#pragma once

#include <QByteArray>
#include <QString>

namespace text {

/// Text written by other programs in whatever encoding they used: UTF-8, or UTF-16 when it has a byte-order mark or
/// the zero bytes of mostly Latin text, or else the 8-bit or multi-byte code page that a detector finds likeliest.
QString decodedAnyEncoding(const QByteArray& bytes);

} // namespace text
