#pragma once

#include "kanji/modKanji.h"

#include <QByteArray>
#include <QString>

// Byte strings written as hexadecimal text in tests: "82A0" is 0x82 0xA0.
inline modKanji::ByteString bytesFromHex(const char* hex)
{
    const QByteArray raw = QByteArray::fromHex(hex);
    return modKanji::ByteString(raw.begin(), raw.end());
}

inline QString hexOf(const modKanji::ByteString& bytes)
{
    QByteArray raw(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<qsizetype>(bytes.size()));
    return QString::fromLatin1(raw.toHex().toUpper());
}
