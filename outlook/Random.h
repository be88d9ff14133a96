#pragma once

#include <cstdint>

namespace tabelix::outlook {

// SplitMix64: turns a seed and a number into well-spread state.
inline uint64_t splitMix64(uint64_t& state)
{
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// xoshiro256**: fast, small state, good enough for simulation. Each simulated
// season gets its own stream from (seed, season number), so the numbers a
// season sees never depend on which thread runs it.
class Xoshiro256 {
public:
    Xoshiro256(uint64_t seed, uint64_t stream)
    {
        uint64_t mix = seed ^ (stream * 0xD1B54A32D192ED03ull);
        for (uint64_t& word : m_s)
            word = splitMix64(mix);
    }

    uint64_t next()
    {
        const uint64_t result = rotl(m_s[1] * 5, 7) * 9;
        const uint64_t t = m_s[1] << 17;
        m_s[2] ^= m_s[0];
        m_s[3] ^= m_s[1];
        m_s[1] ^= m_s[2];
        m_s[0] ^= m_s[3];
        m_s[2] ^= t;
        m_s[3] = rotl(m_s[3], 45);
        return result;
    }

    // A number in [0, bound), without the modulo bias that matters here.
    uint32_t below(uint32_t bound) { return static_cast<uint32_t>(((next() >> 32) * bound) >> 32); }

private:
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t m_s[4];
};

} // namespace tabelix::outlook
