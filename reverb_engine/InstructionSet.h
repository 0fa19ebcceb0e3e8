#pragma once

namespace CloudsFX
{
/// The vector instructions that the engine can run on. All give the same samples, bit for bit.
enum class InstructionSet
{
    sse2, ///< part of every x86-64
    avx2,
};

[[nodiscard]] inline InstructionSet best_instruction_set() noexcept
{
    return __builtin_cpu_supports("avx2") ? InstructionSet::avx2 : InstructionSet::sse2;
}

namespace detail
{
template <typename Kernel>
[[gnu::flatten]] void run_with_sse2(const Kernel& kernel)
{
    kernel();
}

// Without fused multiply-add, which would round differently.
template <typename Kernel>
[[gnu::flatten, gnu::target("avx2")]] void run_with_avx2(const Kernel& kernel)
{
    kernel();
}
} // namespace detail

/// Runs `kernel`, compiled for the given instructions together with all it calls that the compiler can see.
/// That is why the building blocks of the reverb define their `process` in their headers.
template <typename Kernel>
void run_with(InstructionSet instructions, const Kernel& kernel)
{
    if (instructions == InstructionSet::avx2)
        detail::run_with_avx2(kernel);
    else
        detail::run_with_sse2(kernel);
}
} // namespace CloudsFX
