#include "page_address_policy.h"

#include <cstddef>

namespace tvdesk {

namespace {

struct AllowedAddress {
    std::wstring_view prefix;
    bool whole;      // the prefix is the entire address
    bool topFrame;   // may load as the page itself, not only inside it
};

constexpr AllowedAddress kAllowed[] = {
    {L"http:", false, true},
    {L"https:", false, true},
    {L"about:blank", true, true},
    // A link whose target is script runs in the page that already runs it.
    {L"javascript:", false, true},
    {L"about:srcdoc", true, false},
};

wchar_t Lower(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

bool StartsWith(std::wstring_view address, std::wstring_view prefix)
{
    if (address.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(address[i]) != prefix[i])
            return false;
    return true;
}

bool Matches(std::wstring_view address, const AllowedAddress &allowed)
{
    return StartsWith(address, allowed.prefix) && (!allowed.whole || address.size() == allowed.prefix.size());
}

}  // namespace

bool MayLoadInBox(std::wstring_view address, PageFrame frame)
{
    for (const AllowedAddress &allowed : kAllowed)
        if ((allowed.topFrame || frame == PageFrame::Inner) && Matches(address, allowed))
            return true;
    return false;
}

}  // namespace tvdesk
