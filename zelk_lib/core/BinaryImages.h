#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/// Pictures and the typeface from the embedded resources. An unknown name is logged as an error. Message thread only,
/// but for the decoded pictures, which any thread may ask for.
namespace zelk
{
/// A decoded image, with the name that it came from.
struct CachedBinaryImage
{
    /// Decodes the resource unless it is the one held. An unknown name keeps what is held.
    void load(const juce::String& resource_name);

    juce::Image image;
    juce::String name;
};

/// A null image for an unknown or empty name. Each picture is decoded once in the process and kept, up to
/// `decoded_images_limit_bytes` in all, and every call returns a copy of its own. The kept pictures are freed when the
/// framework shuts down.
[[nodiscard]] juce::Image get_binary_image(const juce::String& resource_name);

/// Room for more than all of an editor's artwork; beyond it, further pictures are decoded on every call.
inline constexpr std::size_t decoded_images_limit_bytes = 32 * 1024 * 1024;

/// Null for an unknown name, or for a resource that is no picture.
[[nodiscard]] std::shared_ptr<juce::Drawable> get_binary_svg(const juce::String& resource_name);

[[nodiscard]] juce::Typeface::Ptr get_interface_typeface();
} // namespace zelk
