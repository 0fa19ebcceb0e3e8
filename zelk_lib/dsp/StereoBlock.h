#pragma once

#include <vector>

namespace zelk
{
/// The most samples that the model and its effects are given at once. Longer host blocks are cut into such chunks.
inline constexpr int max_chunk_samples = 256;

/// Two channels of samples: either storage of its own, or a view on samples that belong to someone else.
class StereoBlock
{
public:
    /// Owns `length` silent samples per channel.
    explicit StereoBlock(int length);

    /// Views the given samples, which must outlive the block. Allocates nothing.
    StereoBlock(float* left, float* right, int length) noexcept : _left(left), _right(right), _length(length) {}

    StereoBlock(const StereoBlock&) = delete;
    StereoBlock& operator=(const StereoBlock&) = delete;

    [[nodiscard]] float* left() noexcept { return _left; }
    [[nodiscard]] float* right() noexcept { return _right; }
    [[nodiscard]] const float* left() const noexcept { return _left; }
    [[nodiscard]] const float* right() const noexcept { return _right; }
    [[nodiscard]] int length() const noexcept { return _length; }

    /// Takes the first `count` samples of both channels of `source`.
    void copy_from(const StereoBlock& source, int count) noexcept;

private:
    std::vector<float> _storage;
    float* _left;
    float* _right;
    int _length;
};
} // namespace zelk
