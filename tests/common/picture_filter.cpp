/*
 * Resizes a picture in two passes, first along the rows and then down the columns. AxisTaps works
 * out once per axis which source positions feed each target position and with what weight, and
 * both passes only apply those lists. Each axis chooses averaging or interpolation by itself, so a
 * picture may shrink in width while it grows in height. Values stay in floating point between the
 * passes and are rounded once at the end.
 */
#include "picture_filter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tvdesk {

namespace {

struct Tap {
    int index;
    double weight;
};

// For each target position along one axis, the source positions it takes
// and their weights (summing to 1).
std::vector<std::vector<Tap>> AxisTaps(int sourceLength, int targetLength)
{
    std::vector<std::vector<Tap>> taps(static_cast<size_t>(targetLength));
    const double ratio = double(sourceLength) / targetLength;
    for (int i = 0; i < targetLength; ++i) {
        std::vector<Tap> &row = taps[static_cast<size_t>(i)];
        if (targetLength <= sourceLength) {
            // The target pixel covers [begin, end) of the source.
            const double begin = i * ratio;
            const double end = (i + 1) * ratio;
            // For 3 pixels into 2 the ratio is 1.5: target 0 covers [0, 1.5) and takes pixel 0
            // with 1/1.5 and pixel 1 with 0.5/1.5, so 0, 90, 180 starts with 30. At equal lengths
            // each pixel takes just itself.
            for (int s = int(std::floor(begin)); s < end && s < sourceLength; ++s) {
                const double overlap = std::min(end, s + 1.0) - std::max(begin, double(s));
                if (overlap > 0)
                    row.push_back({s, overlap / ratio});
            }
        } else {
            // Pixel centres lie at half positions. For 8 pixels into 20 the ratio is 0.4, so
            // target 2 has its centre at 0.5 and takes half each of pixels 0 and 1.
            const double centre = (i + 0.5) * ratio - 0.5;
            const int left = int(std::floor(centre));
            const double t = centre - left;
            // At the edges both taps may clamp to the same pixel; their weights still sum to 1, so
            // the edge keeps its colour. Target 0 above has its centre at -0.3 and takes pixel 0
            // with 0.3 and 0.7.
            row.push_back({std::clamp(left, 0, sourceLength - 1), 1.0 - t});
            row.push_back({std::clamp(left + 1, 0, sourceLength - 1), t});
        }
    }
    return taps;
}

}  // namespace

std::vector<uint8_t> ResizePicture(const std::vector<uint8_t> &source, const PixelRows &from, const PixelRows &to)
{
    // These checks keep the later indexing inside `source`; they also require room for the last
    // row's padding.
    if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0 || from.channels <= 0 ||
        from.channels != to.channels || from.stride < from.width * from.channels ||
        to.stride < to.width * to.channels ||
        source.size() < static_cast<size_t>(from.stride) * static_cast<size_t>(from.height))
        return {};
    const int channels = from.channels;
    const auto across = AxisTaps(from.width, to.width);
    const auto down = AxisTaps(from.height, to.height);

    // Across first, into a buffer of the source's rows at the target's width.
    const size_t wideRow = static_cast<size_t>(to.width) * channels;
    // Doubles avoid rounding twice: the 2x2 block 0, 100 over 20, 60 gives 50 and 40 here, then
    // 45.
    std::vector<double> wide(wideRow * static_cast<size_t>(from.height), 0.0);
    for (int y = 0; y < from.height; ++y) {
        const uint8_t *in = source.data() + static_cast<size_t>(y) * from.stride;
        double *out = wide.data() + static_cast<size_t>(y) * wideRow;
        for (int x = 0; x < to.width; ++x)
            for (const Tap &tap : across[static_cast<size_t>(x)])
                for (int c = 0; c < channels; ++c)
                    out[x * channels + c] += tap.weight * in[tap.index * channels + c];
    }

    // Filled with zeros because the loop below writes only wideRow bytes per row, which leaves the
    // padding up to the stride at 0.
    std::vector<uint8_t> target(static_cast<size_t>(to.stride) * static_cast<size_t>(to.height), 0);
    std::vector<double> sum(wideRow);
    for (int y = 0; y < to.height; ++y) {
        // The buffer is reused for every target row, so the previous row's sums must go first.
        std::fill(sum.begin(), sum.end(), 0.0);
        for (const Tap &tap : down[static_cast<size_t>(y)]) {
            const double *in = wide.data() + static_cast<size_t>(tap.index) * wideRow;
            for (size_t i = 0; i < wideRow; ++i)
                sum[i] += tap.weight * in[i];
        }
        uint8_t *out = target.data() + static_cast<size_t>(y) * to.stride;
        for (size_t i = 0; i < wideRow; ++i)
            out[i] = static_cast<uint8_t>(std::clamp(std::lround(sum[i]), 0L, 255L));
    }
    return target;
}

}  // namespace tvdesk
