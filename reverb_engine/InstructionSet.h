#pragma once

#include <type_traits>

namespace CloudsFX
{
/// The vector instructions that the engine can run on.
enum class InstructionSet
{
    sse2, ///< part of every x86-64
    avx2, ///< with fused multiply-add, which a kernel may use
};

[[nodiscard]] inline InstructionSet best_instruction_set() noexcept
{
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") ? InstructionSet::avx2
                                                                           : InstructionSet::sse2;
}

/// Whether a kernel may have its multiplies and adds fused, where its code allows it: each fused pair rounds once
/// where the two steps round twice, so that the samples differ in the last bits from those of the narrower set.
enum class Fusing
{
    off,
    on,
};

namespace detail
{
/// A kernel that takes an argument is told the instructions that it is compiled for, as a constant of the type
/// `std::integral_constant<InstructionSet, ...>`, so that it can choose its vectors by them.
template <InstructionSet instructions, typename Kernel>
void call(const Kernel& kernel)
{
    using Told = std::integral_constant<InstructionSet, instructions>;
    if constexpr (std::is_invocable_v<const Kernel&, Told>)
        kernel(Told {});
    else
        kernel();
}

template <typename Kernel>
[[gnu::flatten]] void run_with_sse2(const Kernel& kernel)
{
    call<InstructionSet::sse2>(kernel);
}

template <typename Kernel>
[[gnu::flatten, gnu::target("avx2")]] void run_with_avx2(const Kernel& kernel)
{
    call<InstructionSet::avx2>(kernel);
}

template <typename Kernel>
[[gnu::flatten, gnu::target("avx2,fma")]] void run_with_avx2_fused(const Kernel& kernel)
{
    call<InstructionSet::avx2>(kernel);
}
} // namespace detail

/// Runs `kernel`, compiled for the given instructions together with all it calls that the compiler can see.
/// That is why the building blocks of the reverb define their `process` in their headers. A kernel that takes the
/// instructions as an argument (see `detail::call`) is compiled only with what it chooses for each.
template <Fusing fusing = Fusing::off, typename Kernel>
void run_with(InstructionSet instructions, const Kernel& kernel)
{
    if (instructions == InstructionSet::sse2)
        detail::run_with_sse2(kernel);
    else if constexpr (fusing == Fusing::on)
        detail::run_with_avx2_fused(kernel);
    else
        detail::run_with_avx2(kernel);
}
} // namespace CloudsFX
