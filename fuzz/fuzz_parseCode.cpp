// Feeds arbitrary text to ParseCode for every label index around the code
// kinds, reading the bytes both as UTF-8 and as raw UTF-16 code units (so
// lone surrogates and any other unit reach the number reader). The
// sanitizers catch memory and arithmetic faults; the checks below catch a
// result that is too long, that holds half a character, that comes from
// text that is not a code number, or that depends on how the number was
// written (decimal, "0X", "u+" for Unicode). The character details of each result, and of the text
// itself read as a character with the text around it, must be complete.
#include "inspector/characterDetails.h"
#include "inspector/codeEntry.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool hasLoneSurrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

void checkText(const QString& text)
{
    for (int kind = 0; kind <= 6; ++kind) {
        const std::optional<std::int32_t> number = codeEntry::ReadCodeNumber(text, kind);
        require(!number || *number >= 0);
        const QString result = codeEntry::ParseCode(text, kind);
        const qsizetype longest = codeEntry::IsCodeKind(kind) ? 2 : 0;
        require(result.size() <= longest);
        require(kind != 1 || result.toUcs4().size() <= 1);
        require(!hasLoneSurrogate(result));
        // A code of the code page's kinds gives its characters or nothing,
        // never the decoder's replacement for bytes it does not assign; and
        // a code of no character is one that gives nothing.
        require(kind == 1 || !result.contains(QChar(QChar::ReplacementCharacter)));
        require(!codeEntry::IsUndefinedCode(text, kind) || result.isEmpty());
        // A Unicode code gives its own code point, U+FEFF included.
        require(kind != 1 || result.isEmpty() ||
                result.toUcs4().constFirst() == static_cast<uint>(*number));
        // Only a code number within 0..0x10FFFF (Unicode) or 0..65535 (the
        // other kinds) gives a character, and the same number gives the
        // same text however it was written.
        const std::int32_t largest = kind == 1 ? 0x10FFFF : 0xFFFF;
        require(result.isEmpty() || (number && *number <= largest));
        require(!codeEntry::PreviewText(text, kind).isEmpty());
        if (!result.isEmpty()) {
            const characterDetails::Details details = characterDetails::Describe(
                {text, result.left(result.at(0).isHighSurrogate() ? 2 : 1), text});
            require(!details.name.isEmpty() && !details.category.isEmpty() &&
                    !details.cp932.isEmpty());
        }
        if (number && *number <= largest) {
            require(result == codeEntry::ParseCode(QString::number(*number), kind));
            require(result == codeEntry::ParseCode(
                                  QStringLiteral("0X") + QString::number(*number, 16), kind));
            if (kind == 1)
                require(result == codeEntry::ParseCode(
                                      QStringLiteral("u+") + QString::number(*number, 16), kind));
        }
        (void)codeEntry::CodeEntryDefault(text, kind);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkText(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    checkText(QString(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2)));
    return 0;
}
