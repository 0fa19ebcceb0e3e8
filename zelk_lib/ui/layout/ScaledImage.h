#pragma once

#include <juce_graphics/juce_graphics.h>

namespace zelk
{
/// A picture together with a copy of it that fits its owner's box, so that painting never has to resample.
/// Copies share their pixels. Message thread only.
class ScaledImage
{
public:
    enum class Quality
    {
        stepwise, ///< The framework's rescaling, by halves or doubles.
        high      ///< A Lanczos filter.
    };

    /// Holds no picture; fitting it does nothing.
    ScaledImage() = default;

    /// Holds the embedded picture of that resource name. An unknown name is logged and gives no picture.
    explicit ScaledImage(const juce::String& image_name);

    explicit ScaledImage(const juce::Image& image, Quality quality = Quality::high);

    /// Makes `scaled()` as large as fits into the box, in the source's proportions and at least one pixel each way.
    /// An empty box is ignored. It resamples only when the fitted size changes, so it may be called in every paint.
    void fit_to(int width, int height);

    [[nodiscard]] bool is_valid() const noexcept { return _source.isValid(); }
    [[nodiscard]] const juce::Image& source() const noexcept { return _source; }

    /// The last fitted copy; until the first fit, the source itself.
    [[nodiscard]] const juce::Image& scaled() const noexcept { return _scaled; }

private:
    juce::Image _source;
    juce::Image _scaled;
    Quality _quality = Quality::stepwise;
};
} // namespace zelk
