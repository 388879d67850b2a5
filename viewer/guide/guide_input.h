// The guide's XML text from its bytes: a source that starts with gzip's
// magic is inflated on the fly (several members one after the other, as
// gzip allows), any other is the XML itself. Only one chunk is in memory at
// a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "programme_guide.h"

namespace tvdesk {

enum class GuideInputEnd {
    Whole,      // every byte was handed on
    Stopped,    // the receiver asked to stop
    OverBound,  // more than kMostGuideXmlBytes (of the source or of XML)
    Failed,     // the source could not be read, or its gzip stream is damaged
};

struct GuideInputResult {
    GuideInputEnd end = GuideInputEnd::Whole;
    std::string failure;  // when Failed: what went wrong
};

// Hands the XML text to `onXml(bytes, size)` chunk by chunk, at most
// `mostBytes` in all; `onXml` returns false to stop.
GuideInputResult ForEachXmlChunk(const GuideByteSource &source, std::uint64_t mostBytes,
                                 const std::function<bool(const char *, std::size_t)> &onXml);

}  // namespace tvdesk
