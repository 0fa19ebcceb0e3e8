/*
 * Resizes pictures in two ways. resample_lanczos picks an instance of resample by pixel format;
 * for each target row that blends source rows into one row of floats, then blends along this row
 * for each target pixel and stores rounded bytes. The filter weights of both passes come from
 * taps_for. resample_stepwise instead repeats the framework's rescaling, doubling or halving each
 * side until one last step reaches the size.
 */
#include "zelk_lib/ui/layout/ImageResampling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>
#include <span>
#include <vector>

namespace zelk
{
namespace
{
constexpr double lanczos_lobes = 3.0;
constexpr float full_level = 255.0f;
constexpr std::size_t argb_channels = 4;

/// The run of source pixels that makes one target pixel along one axis. The weights sum to 1.
struct Taps
{
    int first = 0;
    std::vector<float> weights;
};

template <std::size_t Channels>
using Pixel = std::array<float, Channels>;

double sinc(double x)
{
    const double angle = std::numbers::pi * x;
    // At zero the quotient would be 0 / 0, so the limit 1 is returned.
    return std::abs(angle) < 1.0e-9 ? 1.0 : std::sin(angle) / angle;
}

/// Pixel i covers [i, i + 1). A reduction widens the filter, so that every source pixel counts.
Taps taps_for(int target_index, int target_length, int source_length)
{
    // Reducing 100 pixels to 50 gives step 2; target pixel 0 then has its centre at 1 and a reach
    // of 6, so it takes source pixels 0 to 6. When enlarging, stretch stays 1 and the reach is 3
    // source pixels.
    const double step = static_cast<double>(source_length) / target_length;
    const double stretch = std::max(1.0, step);
    const double centre = (target_index + 0.5) * step;
    const double reach = lanczos_lobes * stretch;
    const int end = std::min(source_length, juce::roundToInt(centre + reach));

    Taps taps { std::max(0, juce::roundToInt(centre - reach)), {} };
    for (int index = taps.first; index < end; ++index)
    {
        const double distance = (index + 0.5 - centre) / stretch;
        // The second, wider sinc is the window that brings the weights down to zero at a distance
        // of 3.
        taps.weights.push_back(static_cast<float>(sinc(distance) * sinc(distance / lanczos_lobes)));
    }

    // The samples do not add up to exactly 1, least of all at the picture's borders, where part of
    // the filter is cut off. Without the division, even areas would change in brightness.
    const float sum = std::accumulate(taps.weights.begin(), taps.weights.end(), 0.0f);
    for (float& weight : taps.weights)
        weight /= sum;
    return taps;
}

template <std::size_t Length>
void blend_bytes(const juce::Image::BitmapData& source, const Taps& taps, std::size_t offset, std::span<float> row)
{
    // The offset counts bytes and is the same in the source line and in the row. The caller keeps
    // offset + Length within the row.
    std::array<float, Length> sums {};
    int y = taps.first;
    for (const float weight : taps.weights)
    {
        const std::uint8_t* bytes = source.getLinePointer(y++) + offset;
        for (std::size_t i = 0; i < Length; ++i)
            sums[i] += weight * static_cast<float>(bytes[i]);
    }
    std::ranges::copy(sums, row.subspan(offset).begin());
}

/// The costly pass. It takes the rows as plain bytes, in runs of a fixed length, which the compiler vectorises.
void blend_rows(const juce::Image::BitmapData& source, const Taps& taps, std::span<float> row)
{
    // A row of 200 bytes takes three runs of 64, and the last 8 bytes go one by one.
    constexpr std::size_t run = 64;
    std::size_t offset = 0;
    for (; offset + run <= row.size(); offset += run)
        blend_bytes<run>(source, taps, offset, row);
    for (; offset < row.size(); ++offset)
        blend_bytes<1>(source, taps, offset, row);
}

template <std::size_t Channels>
Pixel<Channels> blend_pixels(const float* row, int pixel_stride, const Taps& taps)
{
    Pixel<Channels> sum {};
    // The stride comes from the bitmap and can be larger than Channels; stepping by it passes over
    // padding bytes.
    const float* pixel = row + taps.first * pixel_stride;
    for (const float weight : taps.weights)
    {
        for (std::size_t channel = 0; channel < Channels; ++channel)
            sum[channel] += weight * pixel[channel];
        pixel += pixel_stride;
    }
    return sum;
}

/// The filter overshoots at hard edges. ARGB pixels are premultiplied: where the opacity overshoots, the colours come
/// down with it, and no colour may exceed it.
template <std::size_t Channels>
void store(const Pixel<Channels>& pixel, std::uint8_t* bytes)
{
    float gain = 1.0f;
    float ceiling = full_level;
    if constexpr (Channels == argb_channels)
    {
        // An alpha of 300 with a colour of 280 gives a gain of 0.85, so they become 255 and 238.
        // An alpha of 100 keeps the gain at 1, and a colour of 110 is cut to 100.
        const float alpha = pixel[juce::PixelARGB::indexA];
        gain = full_level / std::max(alpha, full_level);
        ceiling = std::clamp(alpha, 0.0f, full_level);
    }

    for (std::size_t channel = 0; channel < Channels; ++channel)
        bytes[channel] = static_cast<std::uint8_t>(juce::roundToInt(std::clamp(pixel[channel] * gain, 0.0f, ceiling)));
}

template <std::size_t Channels>
juce::Image resample(const juce::Image& image, int width, int height)
{
    juce::Image result(image.getFormat(), width, height, true);
    const juce::Image::BitmapData source(image, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData target(result, juce::Image::BitmapData::writeOnly);

    // The horizontal weights are the same for every row, so they are worked out once.
    std::vector<Taps> columns;
    columns.reserve(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        columns.push_back(taps_for(x, width, source.width));

    std::vector<float> row(static_cast<std::size_t>(source.width * source.pixelStride));
    for (int y = 0; y < height; ++y)
    {
        blend_rows(source, taps_for(y, height, source.height), row);
        int x = 0;
        for (const Taps& taps : columns)
            store(blend_pixels<Channels>(row.data(), source.pixelStride, taps), target.getPixelPointer(x++, y));
    }
    return result;
}

int step_towards(int length, int goal)
{
    // From 1000 towards 150 the lengths are 500 and 250, where it stops because 125 would fall
    // below the goal. From 100 towards 350 it stops at 200.
    if (length * 2 < goal)
        return length * 2;
    return length / 2 > goal ? length / 2 : length;
}
} // namespace

juce::Image resample_lanczos(const juce::Image& source, int width, int height)
{
    switch (source.getFormat())
    {
        case juce::Image::SingleChannel: return resample<1>(source, width, height);
        case juce::Image::RGB: return resample<3>(source, width, height);
        case juce::Image::ARGB: return resample<argb_channels>(source, width, height);
        case juce::Image::UnknownFormat: break;
    }
    return {};
}

juce::Image resample_stepwise(const juce::Image& source, int width, int height)
{
    if (!source.isValid())
        return {};

    juce::Image image = source;
    for (;;)
    {
        const juce::Rectangle next(step_towards(image.getWidth(), width), step_towards(image.getHeight(), height));
        // The sides step independently, and one may rest while the other moves. Once neither
        // changes, the final rescaling covers what is left.
        if (next == image.getBounds())
            return image.rescaled(width, height, juce::Graphics::highResamplingQuality);
        image = image.rescaled(next.getWidth(), next.getHeight(), juce::Graphics::highResamplingQuality);
    }
}
} // namespace zelk
