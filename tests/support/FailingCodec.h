/*
 * Lets tests reach the code paths that handle a failed conversion. Both overrides ignore their
 * arguments and return std::nullopt.
 */
#pragma once

#include "document/textEncoding.h"

// A codec whose converter cannot be opened: every conversion fails.
class FailingCodec final : public textEncoding::Codec {
public:
    std::optional<textEncoding::DecodedLines> decodeLines(
        textEncoding::Encoding, const QList<QByteArrayView>&,
        const textEncoding::LineState&) const override
    {
        // Yields no decoded lines, whatever the encoding or input.
        return std::nullopt;
    }
    std::optional<QByteArray> encodeLine(textEncoding::Encoding, const QString&,
                                         const textEncoding::LineState&,
                                         const textEncoding::LineState&) const override
    {
        return std::nullopt;
    }
};
