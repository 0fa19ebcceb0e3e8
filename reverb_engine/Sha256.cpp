/*
 * Hashes a single 64-bit number with SHA-256. The message is always eight bytes long, so it fits
 * into one padded block and needs neither a loop over blocks nor a buffer between calls. The
 * number is expanded into 64 schedule words, the state runs through one round per word, and the
 * starting state is added back before the digest is written out. The only shared data is constant,
 * so concurrent calls do not affect each other.
 */
#include "reverb_engine/Sha256.h"

#include <bit>
#include <cstddef>

namespace CloudsFX::Sha256
{
namespace
{
using Word = std::uint32_t;
using State = std::array<Word, 8>;
using Schedule = std::array<Word, 64>;

constexpr State initial_state = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};

constexpr Schedule round_constants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

/// The message, padded into one block and expanded to a word for each round.
Schedule schedule_for(std::uint64_t value)
{
    // The padding's single set bit directly follows the eight message bytes, which makes it the
    // top bit of w[2].
    constexpr Word end_of_message = 0x80000000;
    constexpr Word message_bits = 64;

    Schedule w {};
    // Shifting the earlier bytes up puts the first message byte at the top of its word: a value of
    // 1 gives w[0] = 0x01000000 and w[1] = 0.
    for (std::size_t byte = 0; byte < sizeof value; ++byte)
        w[byte / 4] = w[byte / 4] << 8 | static_cast<std::uint8_t>(value >> (8 * byte));
    w[2] = end_of_message;
    // The length field spans w[14] and w[15]; its upper half keeps the zero from the
    // initialisation.
    w[15] = message_bits;

    // Runs upwards because each word needs those 2, 7, 15 and 16 places before it. The sums wrap
    // modulo 2^32, as the algorithm requires.
    for (std::size_t t = 16; t < w.size(); ++t)
    {
        const Word sigma0 = std::rotr(w[t - 15], 7) ^ std::rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const Word sigma1 = std::rotr(w[t - 2], 17) ^ std::rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = sigma1 + w[t - 7] + sigma0 + w[t - 16];
    }
    return w;
}

State after_round(const State& state, Word input)
{
    const auto [a, b, c, d, e, f, g, h] = state;
    const Word t1 = h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) + ((e & f) ^ (~e & g)) + input;
    const Word t2 = (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    return { t1 + t2, a, b, c, d + t1, e, f, g };
}
} // namespace

Digest hash(std::uint64_t value) noexcept
{
    const auto schedule = schedule_for(value);

    auto state = initial_state;
    for (std::size_t t = 0; t < schedule.size(); ++t)
        state = after_round(state, round_constants[t] + schedule[t]);

    Digest digest {};
    // Writes each word with its top byte first, whatever the byte order of the machine: the shifts
    // within a word are 24, 16, 8 and 0.
    for (std::size_t byte = 0; byte < digest.size(); ++byte)
        digest[byte] = static_cast<std::uint8_t>((initial_state[byte / 4] + state[byte / 4]) >> (24 - 8 * (byte % 4)));
    return digest;
}
} // namespace CloudsFX::Sha256
