#pragma once

namespace zelk
{
class LinearRamp;
class StereoBlock;

/// Crossfades the first `count` samples of `wet` with those of `dry`, in place: an amount of 0 leaves the dry signal,
/// 1 the wet one. The ramp advances once per sample, for both channels.
void mix_dry_wet(LinearRamp& amount, StereoBlock& wet, const StereoBlock& dry, int count) noexcept;
} // namespace zelk
