/*
 * Produces repeatable pseudo-random numbers by hashing in a chain: the seed is hashed, the digest
 * yields eight values, and part of that digest becomes the next message. The crossfading overload
 * blends two such sequences element by element.
 */
#include "reverb_engine/ShaRandom.h"

#include "reverb_engine/Sha256.h"

#include <array>
#include <bit>
#include <limits>

namespace CloudsFX::ShaRandom
{
static_assert(std::endian::native == std::endian::little, "The digests are read as little-endian words");

std::vector<double> generate(std::int64_t seed, int count)
{
    std::vector<double> values;

    // A negative seed is taken by its bit pattern, so it starts a chain of its own.
    for (auto message = static_cast<std::uint64_t>(seed); std::ssize(values) < count;)
    {
        const auto digest = Sha256::hash(message);
        // Dividing by the largest word makes both ends reachable: 0 gives 0.0 and 0xffffffff gives
        // exactly 1.0.
        for (const auto word : std::bit_cast<std::array<std::uint32_t, 8>>(digest))
            values.push_back(word / static_cast<double>(std::numeric_limits<std::uint32_t>::max()));

        // The first eight bytes of the digest are the next message, so a value's place in the
        // chain depends on nothing but the seed.
        message = std::bit_cast<std::array<std::uint64_t, 4>>(digest).front();
    }

    // Digests come in eights, so a count of 10 produces 16 values and drops the last six. A longer
    // request therefore begins with the same values as a shorter one.
    values.resize(count);
    return values;
}

std::vector<double> generate(std::int64_t seed, int count, double crossfade)
{
    auto values = generate(seed, count);
    const auto others = generate(~seed, count);

    for (int i = 0; i < count; ++i)
        values[i] = (1.0 - crossfade) * values[i] + crossfade * others[i];
    return values;
}
} // namespace CloudsFX::ShaRandom
