#include "zelk_lib/dsp/GrainPool.h"

#include <utility>

namespace zelk
{
GrainPool::GrainPool(int slot_count) : _quads((slot_count + lanes - 1) / lanes), _slot_count { slot_count } {}

void GrainPool::clear() noexcept
{
    while (_size > 0)
        _put(--_size, Grain {});
}

void GrainPool::remove_finished() noexcept
{
    if (!std::exchange(_found_finished, false))
        return;

    for (int slot = 0; slot < _size; ++slot)
    {
        if (const bool sounding = _get(slot).phase < 1.0f; !sounding)
        {
            _put(slot, _get(--_size));
            _put(_size, Grain {});
        }
    }
}

Grain GrainPool::_get(int slot) const noexcept
{
    const auto& quad = _quads[slot / lanes];
    const int lane = slot % lanes;

    return { .phase = quad.phase[lane],
             .attack_step = quad.attack_step[lane],
             .release_step = quad.release_step[lane],
             .delay = quad.delay[lane],
             .advance = quad.advance[lane],
             .left_gain = quad.left_gain[lane],
             .right_gain = quad.right_gain[lane] };
}

void GrainPool::_put(int slot, const Grain& grain) noexcept
{
    auto& quad = _quads[slot / lanes];
    const int lane = slot % lanes;

    quad.phase[lane] = grain.phase;
    quad.attack_step[lane] = grain.attack_step;
    quad.release_step[lane] = grain.release_step;
    quad.delay[lane] = grain.delay;
    quad.advance[lane] = grain.advance;
    quad.left_gain[lane] = grain.left_gain;
    quad.right_gain[lane] = grain.right_gain;
}
} // namespace zelk
