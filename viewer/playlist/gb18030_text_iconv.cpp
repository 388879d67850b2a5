// GB18030 through the C library's iconv, in slices so that the output grows
// only as the text needs.
#include "list_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>

namespace tvdesk {

namespace {

class Converter {
public:
    Converter() : handle_(iconv_open("UTF-8", "GB18030")) {}
    ~Converter()
    {
        if (ok())
            iconv_close(handle_);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;
    bool ok() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return handle_; }

private:
    iconv_t handle_;
};

}  // namespace

bool Gb18030ToUtf8(std::string_view bytes, std::string &utf8)
{
    Converter converter;
    if (!converter.ok())
        return false;
    utf8.clear();
    char *in = const_cast<char *>(bytes.data());
    std::size_t inLeft = bytes.size();
    char slice[64 * 1024];
    while (inLeft > 0) {
        char *out = slice;
        std::size_t outLeft = sizeof slice;
        const std::size_t done = iconv(converter.get(), &in, &inLeft, &out, &outLeft);
        utf8.append(slice, static_cast<std::size_t>(out - slice));
        // A full slice (E2BIG) goes on; a bad or cut-off sequence ends it.
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG)
            return false;
    }
    return true;
}

}  // namespace tvdesk
