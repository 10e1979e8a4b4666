#pragma once

#include <iconv.h>

#include <memory>
#include <type_traits>

// A converter of the C library's iconv, closed when it goes out of scope.
namespace iconvConverter {

struct Closer {
    void operator()(std::remove_pointer_t<iconv_t>* converter) const { iconv_close(converter); }
};
using Converter = std::unique_ptr<std::remove_pointer_t<iconv_t>, Closer>;

// The converter from one encoding to another (iconv's names), or nothing
// when the C library lacks it.
inline Converter open(const char* to, const char* from)
{
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return {};
    return Converter(converter);
}

} // namespace iconvConverter
