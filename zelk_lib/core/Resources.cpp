/*
 * Finds an embedded file by a linear, case-sensitive scan of the product's table and returns a
 * pointer into that table, not a copy.
 */
#include "zelk_lib/core/Resources.h"

#include <cstring>

namespace zelk
{
const char* get_named_resource(const char* name, int& size)
{
    size = 0;
    if (name == nullptr)
        return nullptr;

    for (const auto& resource : get_resources())
    {
        if (std::strcmp(resource.name, name) == 0)
        {
            size = resource.size;
            return reinterpret_cast<const char*>(resource.data);
        }
    }
    return nullptr;
}
} // namespace zelk
