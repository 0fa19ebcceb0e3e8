#include "zelk_lib/core/BinaryImages.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/Resources.h"

namespace zelk
{
namespace
{
std::span<const char> find_bytes(const juce::String& resource_name)
{
    int size = 0;
    const auto* data = get_named_resource(resource_name.toRawUTF8(), size);
    return { data, static_cast<std::size_t>(size) };
}
} // namespace

void CachedBinaryImage::load(const juce::String& resource_name)
{
    if (resource_name == name)
        return;

    const auto bytes = find_bytes(resource_name);
    if (bytes.empty())
    {
        log_static_error("Can't access binary image '" + resource_name + "'");
        return;
    }

    image = juce::ImageFileFormat::loadFrom(bytes.data(), bytes.size());
    name = resource_name;
}

juce::Image get_binary_image(const juce::String& resource_name)
{
    CachedBinaryImage cached;
    cached.load(resource_name);
    return cached.image;
}

std::shared_ptr<juce::Drawable> get_binary_svg(const juce::String& resource_name)
{
    const auto bytes = find_bytes(resource_name);
    if (bytes.empty())
    {
        log_static_error("Can't access binary svg '" + resource_name + "'");
        return nullptr;
    }
    return juce::Drawable::createFromImageData(bytes.data(), bytes.size());
}

juce::Typeface::Ptr get_interface_typeface()
{
    const auto bytes = find_bytes("Exo2Regular_ttf");
    return juce::Typeface::createSystemTypefaceFor(bytes.data(), bytes.size());
}
} // namespace zelk
