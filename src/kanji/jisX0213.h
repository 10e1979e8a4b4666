#pragma once

#include <optional>

// JIS X 0213 through the C library's iconv converter "EUC-JISX0213".
namespace jisX0213 {

struct Code {
    int plane = 0; // 面 1 or 2
    int row = 0;   // 区 1..94
    int cell = 0;  // 点 1..94
    bool operator==(const Code&) const = default;
};

// The 面区点 of one code point, or nothing when JIS X 0213 has no code for
// it (the converter refuses it), when it is a single-byte character (ASCII
// and half-width katakana have no 面区点), or when the converter is missing.
std::optional<Code> CodeOf(char32_t codePoint);

} // namespace jisX0213
