#pragma once

#include <span>

namespace zelk
{
/// An embedded file. Its name is the file's, with "_" for every dot and blank: "planet_png".
struct Resource
{
    const char* name;
    const unsigned char* data;
    int size;
};

/// Defined by the product; the build generates it from the resources folder.
[[nodiscard]] std::span<const Resource> get_resources();

/// The bytes of an embedded file, or null and a size of 0 for an unknown or null name. Any thread.
[[nodiscard]] const char* get_named_resource(const char* name, int& size);
} // namespace zelk
