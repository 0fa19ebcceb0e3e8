#pragma once

#include "zelk_lib/core/Float4.h"

#include <array>
#include <cstring>

/// Eight lanes in one AVX register, as two halves of four, for kernels that `CloudsFX::run_with` compiles for AVX and
/// into which all of it is inlined. Each lane goes through the same IEEE operations as a lane of `Float4`. Without AVX
/// the compiler breaks the operations up, correctly but slowly. Safe on the audio thread.
namespace zelk
{
namespace detail
{
using Floats8 = float __attribute__((vector_size(32)));
using Ints8 = int __attribute__((vector_size(32)));
} // namespace detail

/// The result of comparing lane by lane: all bits set where it holds.
struct Mask8
{
    detail::Ints8 bits;

    /// Every lane.
    [[nodiscard]] static Mask8 all_set() noexcept { return { detail::Ints8 {} == 0 }; }

    [[nodiscard]] bool all() const noexcept { return (_half<0>() & _half<4>()).all(); }
    [[nodiscard]] bool any() const noexcept { return (_half<0>() | _half<4>()).any(); }

    friend Mask8 operator&(Mask8 a, Mask8 b) noexcept { return { a.bits & b.bits }; }

private:
    template <int first>
    [[nodiscard]] Mask4 _half() const noexcept
    {
        const auto floats = reinterpret_cast<detail::Floats8>(bits);
        return { __builtin_shufflevector(floats, floats, first, first + 1, first + 2, first + 3) };
    }
};

/// Eight 32-bit integers.
class Int8
{
public:
    [[nodiscard]] std::array<int, 8> to_array() const noexcept
    {
        std::array<int, 8> lanes;
        std::memcpy(lanes.data(), &_lanes, sizeof(_lanes));
        return lanes;
    }

    friend Int8 operator&(Int8 a, int b) noexcept { return Int8 { a._lanes & b }; }

private:
    friend class Float8;

    explicit Int8(const detail::Ints8& lanes) noexcept : _lanes(lanes) {}

    detail::Ints8 _lanes;
};

/// Eight floats. A single float converts to eight equal lanes, so formulas serve this type as well as `Float4`.
class Float8
{
public:
    Float8() noexcept = default;
    Float8(float all) noexcept : _lanes(detail::Floats8 {} + all) {}
    Float8(Float4 low, Float4 high) noexcept
        : _lanes(__builtin_shufflevector(low.native(), high.native(), 0, 1, 2, 3, 4, 5, 6, 7))
    {
    }
    explicit Float8(Int8 integers) noexcept : _lanes(__builtin_convertvector(integers._lanes, detail::Floats8)) {}

    /// The same four lanes in both halves.
    [[nodiscard]] static Float8 repeated(Float4 lanes) noexcept
    {
        return Float8 { __builtin_shufflevector(lanes.native(), lanes.native(), 0, 1, 2, 3, 0, 1, 2, 3) };
    }

    /// Neither needs an aligned address.
    [[nodiscard]] static Float8 load(const float* source) noexcept
    {
        Float8 value;
        std::memcpy(&value._lanes, source, sizeof(value._lanes));
        return value;
    }
    void store(float* destination) const noexcept { std::memcpy(destination, &_lanes, sizeof(_lanes)); }

    [[nodiscard]] Float4 low() const noexcept { return Float4 { __builtin_shufflevector(_lanes, _lanes, 0, 1, 2, 3) }; }

    /// Toward zero, as `Float4::truncated`.
    [[nodiscard]] Int8 truncated() const noexcept { return Int8 { __builtin_convertvector(_lanes, detail::Ints8) }; }

    friend Float8 operator+(Float8 a, Float8 b) noexcept { return Float8 { a._lanes + b._lanes }; }
    friend Float8 operator-(Float8 a, Float8 b) noexcept { return Float8 { a._lanes - b._lanes }; }
    friend Float8 operator*(Float8 a, Float8 b) noexcept { return Float8 { a._lanes * b._lanes }; }
    friend Float8 operator/(Float8 a, Float8 b) noexcept { return Float8 { a._lanes / b._lanes }; }

    friend Mask8 operator<(Float8 a, Float8 b) noexcept { return { a._lanes < b._lanes }; }

    /// The value where the mask holds, 0 elsewhere.
    friend Float8 operator&(Mask8 mask, Float8 a) noexcept
    {
        return Float8 { mask.bits & reinterpret_cast<detail::Ints8>(a._lanes) };
    }

    /// `a` where the mask holds, `b` elsewhere.
    friend Float8 select(Mask8 mask, Float8 a, Float8 b) noexcept
    {
        const auto a_bits = reinterpret_cast<detail::Ints8>(a._lanes);
        const auto b_bits = reinterpret_cast<detail::Ints8>(b._lanes);
        return Float8 { (mask.bits & a_bits) | (~mask.bits & b_bits) };
    }

    /// The lower half of `low`, then the upper half of `high`.
    friend Float8 halves_of(Float8 low, Float8 high) noexcept
    {
        return _shuffled<0, 1, 2, 3, 12, 13, 14, 15>(low, high);
    }

    /// In each half: lane j of result i is lane i of row j.
    friend std::array<Float8, 4> transposed(Float8 row0, Float8 row1, Float8 row2, Float8 row3) noexcept
    {
        const auto low_pairs = [](Float8 a, Float8 b) { return _shuffled<0, 8, 1, 9, 4, 12, 5, 13>(a, b); };
        const auto high_pairs = [](Float8 a, Float8 b) { return _shuffled<2, 10, 3, 11, 6, 14, 7, 15>(a, b); };
        const auto low_quads = [](Float8 a, Float8 b) { return _shuffled<0, 1, 8, 9, 4, 5, 12, 13>(a, b); };
        const auto high_quads = [](Float8 a, Float8 b) { return _shuffled<2, 3, 10, 11, 6, 7, 14, 15>(a, b); };

        const auto t0 = low_pairs(row0, row1);
        const auto t1 = high_pairs(row0, row1);
        const auto t2 = low_pairs(row2, row3);
        const auto t3 = high_pairs(row2, row3);
        return { low_quads(t0, t2), high_quads(t0, t2), low_quads(t1, t3), high_quads(t1, t3) };
    }

private:
    // The raw vectors go by reference, so that no function here has a signature that would pass differently
    // without AVX.
    explicit Float8(const detail::Floats8& lanes) noexcept : _lanes(lanes) {}
    explicit Float8(const detail::Ints8& bits) noexcept : _lanes(reinterpret_cast<detail::Floats8>(bits)) {}

    /// Lane i of the result is lane `order[i]` of `a` and `b` side by side.
    template <int... order>
    [[nodiscard]] static Float8 _shuffled(Float8 a, Float8 b) noexcept
    {
        return Float8 { __builtin_shufflevector(a._lanes, b._lanes, order...) };
    }

    detail::Floats8 _lanes {};
};
} // namespace zelk
