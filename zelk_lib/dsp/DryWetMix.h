#pragma once

namespace zelk
{
class LinearRamp;
class StereoBlock;

/// Crossfades the first `count` samples of `wet` with those of `dry` into `mix`, which may be either of them: an
/// amount of 0 leaves the dry signal, 1 the wet one. The ramp advances once per sample, for both channels.
void mix_dry_wet(LinearRamp& amount, const StereoBlock& wet, const StereoBlock& dry, StereoBlock& mix,
                 int count) noexcept;

/// The same, in place in `wet`.
void mix_dry_wet(LinearRamp& amount, StereoBlock& wet, const StereoBlock& dry, int count) noexcept;
} // namespace zelk
