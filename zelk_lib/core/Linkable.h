#pragma once

#include <functional>
#include <vector>

namespace zelk
{
/// One side of a symmetric, many-to-many relation. Both sides keep the link, so whichever is destroyed first takes
/// itself out of the other and tells it. Message thread only.
class Linkable
{
public:
    Linkable() = default;
    virtual ~Linkable();

    Linkable(const Linkable&) = delete;
    Linkable& operator=(const Linkable&) = delete;

    /// Makes one link. Linking a pair twice makes two.
    static void link(Linkable* a, Linkable* b);

    virtual void unlink_all();

    /// Called with the partner, once for each link that is made or removed.
    std::function<void(Linkable*)> _on_link;
    std::function<void(Linkable*)> _on_unlink;

protected:
    /// The body of `unlink_all`, for destructors.
    void _unlink_all();

private:
    std::vector<Linkable*> _partners;
};
} // namespace zelk
