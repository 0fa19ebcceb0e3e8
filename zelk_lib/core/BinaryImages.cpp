#include "zelk_lib/core/BinaryImages.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/Resources.h"

#include <map>
#include <mutex>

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

std::size_t bytes_of(const juce::Image& image)
{
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);
    return static_cast<std::size_t>(pixels.lineStride) * static_cast<std::size_t>(pixels.height);
}

/// The pictures of the process, by resource name, so that a later editor finds them decoded.
class DecodedImages : private juce::DeletedAtShutdown
{
public:
    ~DecodedImages() override { clearSingletonInstance(); }

    /// Null when the name is not held.
    [[nodiscard]] juce::Image find(const juce::String& resource_name) const
    {
        const std::scoped_lock lock(_mutex);
        const auto found = _images.find(resource_name);
        return found == _images.end() ? juce::Image() : found->second;
    }

    /// Keeps the picture while the limit allows.
    void keep(const juce::String& resource_name, const juce::Image& image)
    {
        const auto size = bytes_of(image);
        const std::scoped_lock lock(_mutex);
        if (_bytes + size > decoded_images_limit_bytes)
            return;
        if (_images.try_emplace(resource_name, image).second)
            _bytes += size;
    }

    JUCE_DECLARE_SINGLETON(DecodedImages, false)

private:
    mutable std::mutex _mutex;
    std::map<juce::String, juce::Image> _images;
    std::size_t _bytes = 0;
};

JUCE_IMPLEMENT_SINGLETON(DecodedImages)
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
    // Each caller gets pixels of its own: the OpenGL renderer of an editor keeps a texture and a listener on the pixel
    // data of every picture that it draws, from its own thread, so two editors must never draw the same pixel data.
    auto& decoded = *DecodedImages::getInstance();
    if (const auto image = decoded.find(resource_name); image.isValid())
        return image.createCopy();

    CachedBinaryImage cached;
    cached.load(resource_name);
    if (!cached.image.isValid())
        return {};
    decoded.keep(resource_name, cached.image);
    return cached.image.createCopy();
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
