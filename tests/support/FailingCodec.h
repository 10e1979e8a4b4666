#pragma once

#include "document/textEncoding.h"

// A codec whose converter cannot be opened: every conversion fails.
class FailingCodec final : public textEncoding::Codec {
public:
    std::optional<QStringList> decodePieces(textEncoding::Encoding,
                                            const QList<QByteArrayView>&) const override
    {
        return std::nullopt;
    }
    std::optional<QByteArray> encode(textEncoding::Encoding, const QString&) const override
    {
        return std::nullopt;
    }
};
