#pragma once

#include <array>
#include <cstdint>

namespace CloudsFX::Sha256
{
using Digest = std::array<std::uint8_t, 32>;

/// The SHA-256 (FIPS 180-4) of the eight bytes of `value`, least significant first.
[[nodiscard]] Digest hash(std::uint64_t value) noexcept;
} // namespace CloudsFX::Sha256
