#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Code page 932 (Shift-JIS as Windows-31J): the code page of every
// conversion between text and bytes in this program — the status strip,
// code entry, the settings file and text documents.
//
// Each call opens its own converter, so nothing is kept between calls.
namespace cp932 {

// Whole text to bytes. A character that the code page lacks becomes "?".
QByteArray encode(const QString& text);

// Whole byte string to text. Bytes that form no character become U+FFFD.
QString decode(const QByteArray& bytes);

// One character (one code point, a surrogate pair included) to its bytes,
// or nothing when the code page cannot encode it. Never substitutes.
std::optional<QByteArray> encodeCharacter(const QString& character);

} // namespace cp932
