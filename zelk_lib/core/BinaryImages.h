#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/// Pictures and the typeface from the embedded resources. An unknown name is logged as an error. Message thread only.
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

/// Decodes anew on every call. A null image for an unknown or empty name.
[[nodiscard]] juce::Image get_binary_image(const juce::String& resource_name);

/// Null for an unknown name, or for a resource that is no picture.
[[nodiscard]] std::shared_ptr<juce::Drawable> get_binary_svg(const juce::String& resource_name);

[[nodiscard]] juce::Typeface::Ptr get_interface_typeface();
} // namespace zelk
