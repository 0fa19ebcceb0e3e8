/*
 * Wraps SSE2 intrinsics in value types, so that arithmetic on four lanes reads like arithmetic on
 * one number. Comparing two `Float4` gives a `Mask4`, which `select` and the masking `&` apply bit
 * by bit in place of a branch. `rounded` and `truncated` lead from floats to `Int4`, and an
 * explicit constructor leads back. Single lanes are read by way of memory, so work on whole
 * registers is the cheaper path.
 */
#pragma once

#include <emmintrin.h>

#include <array>
#include <cstddef>

/// Four lanes in one SSE register, which every x86-64 processor has. Safe on the audio thread.
namespace zelk
{
/// Four 32-bit integers.
class Int4
{
public:
    // Gives four zeros, through the initialiser of `_lanes`.
    Int4() noexcept = default;
    // `a` becomes lane 0, the lane that is stored at the lowest address.
    Int4(int a, int b, int c, int d) noexcept : _lanes(_mm_setr_epi32(a, b, c, d)) {}
    explicit Int4(__m128i lanes) noexcept : _lanes(lanes) {}

    [[nodiscard]] __m128i native() const noexcept { return _lanes; }

    [[nodiscard]] std::array<int, 4> to_array() const noexcept
    {
        std::array<int, 4> lanes;
        // The array is aligned for int only, so the store must be the unaligned one.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes.data()), _lanes);
        return lanes;
    }

    // Stores the whole register to read one lane. `lane` must be 0 to 3, as nothing checks it.
    [[nodiscard]] int operator[](std::size_t lane) const noexcept { return to_array()[lane]; }

    friend Int4 operator&(Int4 a, Int4 b) noexcept { return Int4 { _mm_and_si128(a._lanes, b._lanes) }; }
    friend Int4 operator&(Int4 a, int b) noexcept { return a & Int4 { _mm_set1_epi32(b) }; }

    void set(std::size_t lane, int value) noexcept
    {
        // Unpacks, changes one lane and packs again, so the other three keep their values.
        auto lanes = to_array();
        lanes[lane] = value;
        *this = { lanes[0], lanes[1], lanes[2], lanes[3] };
    }

private:
    __m128i _lanes = _mm_setzero_si128();
};

/// The result of comparing lane by lane.
struct Mask4
{
    // A comparison leaves 32 ones in a lane where it holds and 32 zeros elsewhere. `select` relies
    // on that: a partly set lane would mix the bits of both values.
    __m128 bits;

    /// Every lane.
    [[nodiscard]] static Mask4 all_set() noexcept { return { _mm_castsi128_ps(_mm_set1_epi32(-1)) }; }

    // The movemask gathers the four sign bits, lane 0 in bit 0, so a mask that holds in lanes 0
    // and 2 gives 0b0101.
    [[nodiscard]] bool all() const noexcept { return _mm_movemask_ps(bits) == 0b1111; }
    [[nodiscard]] bool any() const noexcept { return _mm_movemask_ps(bits) != 0; }

    friend Mask4 operator&(Mask4 a, Mask4 b) noexcept { return { _mm_and_ps(a.bits, b.bits) }; }
    friend Mask4 operator|(Mask4 a, Mask4 b) noexcept { return { _mm_or_ps(a.bits, b.bits) }; }
};

/// Four floats. A single float converts to four equal lanes, so formulas serve both types.
class Float4
{
public:
    Float4() noexcept = default;
    Float4(float all) noexcept : _lanes(_mm_set1_ps(all)) {}
    Float4(float a, float b, float c, float d) noexcept : _lanes(_mm_setr_ps(a, b, c, d)) {}
    explicit Float4(__m128 lanes) noexcept : _lanes(lanes) {}
    // Converts the values, not the bits. Beyond 2^24 a float can't hold every integer, so the
    // result may be rounded.
    explicit Float4(Int4 integers) noexcept : _lanes(_mm_cvtepi32_ps(integers.native())) {}

    [[nodiscard]] __m128 native() const noexcept { return _lanes; }

    /// Neither needs an aligned address.
    [[nodiscard]] static Float4 load(const float* source) noexcept { return Float4 { _mm_loadu_ps(source) }; }
    void store(float* destination) const noexcept { _mm_storeu_ps(destination, _lanes); }

    [[nodiscard]] float operator[](std::size_t lane) const noexcept
    {
        std::array<float, 4> lanes;
        store(lanes.data());
        return lanes[lane];
    }

    [[nodiscard]] float sum() const noexcept
    {
        // Adds the upper pair to the lower, then the two sums: 1, 2, 3, 4 gives 1 + 3 = 4 and 2 +
        // 4 = 6, then 10. This order can round differently from adding the lanes from left to
        // right.
        const auto halves = _mm_add_ps(_lanes, _mm_movehl_ps(_lanes, _lanes));
        return _mm_cvtss_f32(_mm_add_ss(halves, _mm_shuffle_ps(halves, halves, 1)));
    }

    // Follows the processor's rounding mode, by default to nearest with ties to even: 2.5 gives 2
    // and 3.5 gives 4.
    [[nodiscard]] Int4 rounded() const noexcept { return Int4 { _mm_cvtps_epi32(_lanes) }; }
    // Drops the fraction: -1.7 gives -1. Here and in `rounded`, NaN or a value outside the range
    // of int gives the lowest int.
    [[nodiscard]] Int4 truncated() const noexcept { return Int4 { _mm_cvttps_epi32(_lanes) }; }

    friend Float4 operator+(Float4 a, Float4 b) noexcept { return Float4 { _mm_add_ps(a._lanes, b._lanes) }; }
    friend Float4 operator-(Float4 a, Float4 b) noexcept { return Float4 { _mm_sub_ps(a._lanes, b._lanes) }; }
    friend Float4 operator*(Float4 a, Float4 b) noexcept { return Float4 { _mm_mul_ps(a._lanes, b._lanes) }; }
    friend Float4 operator/(Float4 a, Float4 b) noexcept { return Float4 { _mm_div_ps(a._lanes, b._lanes) }; }
    friend Float4 operator-(Float4 a) noexcept { return 0.0f - a; }

    // NaN equals nothing, itself included, so `==` fails in such a lane and `!=` holds.
    friend Mask4 operator==(Float4 a, Float4 b) noexcept { return { _mm_cmpeq_ps(a._lanes, b._lanes) }; }
    friend Mask4 operator!=(Float4 a, Float4 b) noexcept { return { _mm_cmpneq_ps(a._lanes, b._lanes) }; }
    friend Mask4 operator<(Float4 a, Float4 b) noexcept { return { _mm_cmplt_ps(a._lanes, b._lanes) }; }
    friend Mask4 operator>(Float4 a, Float4 b) noexcept { return { _mm_cmpgt_ps(a._lanes, b._lanes) }; }
    friend Mask4 operator<=(Float4 a, Float4 b) noexcept { return { _mm_cmple_ps(a._lanes, b._lanes) }; }
    friend Mask4 operator>=(Float4 a, Float4 b) noexcept { return { _mm_cmpge_ps(a._lanes, b._lanes) }; }

    /// The value where the mask holds, 0 elsewhere.
    friend Float4 operator&(Mask4 mask, Float4 a) noexcept { return Float4 { _mm_and_ps(mask.bits, a._lanes) }; }

    /// `a` where the mask holds, `b` elsewhere.
    friend Float4 select(Mask4 mask, Float4 a, Float4 b) noexcept
    {
        // Both values are computed before the choice, so an unwanted lane may hold infinity or NaN
        // without reaching the result.
        return Float4 { _mm_or_ps(_mm_and_ps(mask.bits, a._lanes), _mm_andnot_ps(mask.bits, b._lanes)) };
    }

    // If either lane is NaN, the result is that of `b`, here and in `max`, so the order of the
    // arguments matters.
    friend Float4 min(Float4 a, Float4 b) noexcept { return Float4 { _mm_min_ps(a._lanes, b._lanes) }; }
    friend Float4 max(Float4 a, Float4 b) noexcept { return Float4 { _mm_max_ps(a._lanes, b._lanes) }; }
    friend Float4 sqrt(Float4 a) noexcept { return Float4 { _mm_sqrt_ps(a._lanes) }; }
    // -0.0f has the sign bit alone set, and the and-not clears that bit in each lane.
    friend Float4 abs(Float4 a) noexcept { return Float4 { _mm_andnot_ps(_mm_set1_ps(-0.0f), a._lanes) }; }

    /// Lane j of result i is lane i of row j.
    friend std::array<Float4, 4> transposed(Float4 row0, Float4 row1, Float4 row2, Float4 row3) noexcept
    {
        // The macro overwrites its arguments. They are copies, so the caller's rows stay as they
        // were.
        _MM_TRANSPOSE4_PS(row0._lanes, row1._lanes, row2._lanes, row3._lanes);
        return { row0, row1, row2, row3 };
    }

private:
    __m128 _lanes = _mm_setzero_ps();
};

/// cos²(πx/2) for x in -1..1, within 0.012: a Hann window. For `float`, `Float4` and `Float8`.
template <typename Value>
[[nodiscard]] Value fast_hann_pm1(Value x) noexcept
{
    constexpr float shape = 0.41894633f;
    const Value square = x * x;
    // The numerator is (1 - x²)², so the result is exactly 1 at x = 0 and 0 at x = ±1. At x = 0.5
    // it is 0.5625 / 1.1047, about 0.509, where the true window has 0.5.
    return ((square - 2.0f) * square + 1.0f) / (shape * square + 1.0f);
}
} // namespace zelk
