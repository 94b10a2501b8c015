// Row operations on bit-packed pixels: pixel i of a row that starts at bit
// `bit` of byte p is bit (bit + i) mod 8 of byte p + (bit + i) / 8, the
// leftmost pixel of a byte in its least significant bit. Every operation
// reads and writes exactly the bytes that hold the row's pixels, and keeps
// the bits of its first and last byte that belong to no pixel of the row.
// Words are assembled from bytes in little-endian order, so that bit k of a
// word is pixel k on every host.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "legacy/pixel_rows.hpp"

namespace ti::legacy::bit_rows {

// Loads and stores of 2 and 4 bytes at any address (host order).
inline uint64_t load2(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
inline uint64_t load4(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void store2(uint8_t* p, uint64_t v) {
    const auto u = static_cast<uint16_t>(v);
    std::memcpy(p, &u, 2);
}
inline void store4(uint8_t* p, uint64_t v) {
    const auto u = static_cast<uint32_t>(v);
    std::memcpy(p, &u, 4);
}

// The n (0..8) bytes from p as the low bytes of a word, the rest zero. On a
// little-endian host in at most two loads, which overlap when n is not a
// power of two (the bytes they share are the same, so or-ing them is
// exact); never a byte outside [p, p + n).
inline uint64_t loadBytes(const uint8_t* p, int64_t n) {
    uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        if (n == 8) {
            std::memcpy(&word, p, 8);
        } else if (n >= 4) {
            word = load4(p) | (load4(p + n - 4) << (8 * (n - 4)));
        } else if (n >= 2) {
            word = load2(p) | (load2(p + n - 2) << (8 * (n - 2)));
        } else if (n == 1) {
            word = *p;
        }
        return word;
    }
    for (int64_t i = 0; i < n; ++i) {
        word |= uint64_t{p[i]} << (8 * i);
    }
    return word;
}

inline uint64_t loadWord(const uint8_t* p) { return loadBytes(p, 8); }

// The low n (0..8) bytes of word to p; overlapping stores as in loadBytes,
// both writing the same values to the bytes they share.
inline void storeBytes(uint8_t* p, uint64_t word, int64_t n) {
    if constexpr (std::endian::native == std::endian::little) {
        if (n == 8) {
            std::memcpy(p, &word, 8);
        } else if (n >= 4) {
            store4(p + n - 4, word >> (8 * (n - 4)));
            store4(p, word);
        } else if (n >= 2) {
            store2(p + n - 2, word >> (8 * (n - 2)));
            store2(p, word);
        } else if (n == 1) {
            *p = static_cast<uint8_t>(word);
        }
        return;
    }
    for (int64_t i = 0; i < n; ++i) {
        p[i] = static_cast<uint8_t>(word >> (8 * i));
    }
}

inline void storeWord(uint8_t* p, uint64_t word) { storeBytes(p, word, 8); }

// A word with its low n (0..64) bits set.
constexpr uint64_t lowBits(int64_t n) { return n >= 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1; }

// The n (1..64) pixels from bit `bit` (0..7) of p, pixel 0 in bit 0 of the
// result: at most nine bytes, those that hold the pixels.
inline uint64_t readBits(const uint8_t* p, int bit, int64_t n) {
    const int64_t bytes = (bit + n + 7) >> 3;
    uint64_t word = loadBytes(p, std::min<int64_t>(bytes, 8)) >> bit;
    if (bytes > 8) {
        // Only when bit + n > 64, so bit is at least 1.
        word |= uint64_t{p[8]} << (64 - bit);
    }
    return word & lowBits(n);
}

// Writes the low n bits of `pixels` to the n pixels from bit `bit` of p,
// with bit + n at most 64; the other bits of the bytes touched keep their
// values.
inline void mergeBits(uint8_t* p, int bit, int64_t n, uint64_t pixels) {
    const int64_t bytes = (bit + n + 7) >> 3;
    const uint64_t mask = lowBits(n) << bit;
    const uint64_t old = loadBytes(p, bytes);
    storeBytes(p, (old & ~mask) | ((pixels << bit) & mask), bytes);
}

// Sets (on) or clears the `width` pixels from bit `bit` (0..7) of p: the
// whole bytes between a partial first and a partial last byte in one byte
// fill.
inline void fillRow(uint8_t* p, int bit, int64_t width, bool on) {
    const uint8_t fill = on ? 0xFF : 0x00;
    // The partial bytes are single bytes: plain byte merges.
    const auto merge = [fill](uint8_t* byte, unsigned mask) {
        *byte = static_cast<uint8_t>((*byte & ~mask) | (fill & mask));
    };
    const int64_t lead = std::min<int64_t>((8 - bit) & 7, width);
    if (lead > 0) {
        merge(p, ((1u << lead) - 1u) << bit);
        ++p;
    }
    const int64_t rest = width - lead;
    const int64_t full = rest >> 3;
    if (full > 0) {
        pixel_rows::fillByteRun(p, full, fill);
        p += full;
    }
    if ((rest & 7) != 0) {
        merge(p, (1u << (rest & 7)) - 1u);
    }
}

// Copies the `width` pixels from bit `sourceBit` (0..7) of source to the
// pixels from bit `targetBit` (0..7) of target. The two byte ranges must
// not overlap. Equal bit phases copy the whole bytes with memcpy; otherwise
// the target is written in whole 64-bit words, each assembled from two
// source words by shifts.
inline void copyRow(const uint8_t* source, int sourceBit, uint8_t* target, int targetBit, int64_t width) {
    // Up to the first byte boundary of the target.
    const int64_t lead = std::min<int64_t>((8 - targetBit) & 7, width);
    if (lead > 0) {
        // One target byte; its pixels lie in one source byte or two.
        unsigned pixels = unsigned{*source} >> sourceBit;
        if (sourceBit + lead > 8) {
            pixels |= unsigned{source[1]} << (8 - sourceBit);
        }
        const unsigned mask = ((1u << lead) - 1u) << targetBit;
        *target = static_cast<uint8_t>((*target & ~mask) | ((pixels << targetBit) & mask));
        ++target;
        const int64_t next = sourceBit + lead;
        source += next >> 3;
        sourceBit = static_cast<int>(next & 7);
    }
    int64_t rest = width - lead;
    if (rest <= 0) {
        return;
    }
    if (sourceBit == 0) {
        const int64_t full = rest >> 3;
        std::memcpy(target, source, static_cast<size_t>(full));
        if ((rest & 7) != 0) {
            mergeBits(target + full, 0, rest & 7, readBits(source + full, 0, rest & 7));
        }
        return;
    }
    // The last source byte that holds a pixel: no load reaches past it.
    const uint8_t* const sourceLast = source + ((sourceBit + rest - 1) >> 3);
    const int64_t words = rest >> 6;
    if (words > 0) {
        // Each target word takes the high bits of one source word and the
        // low bits of the next; a word needs sourceBit + 64 bits, so the next
        // word's first byte always holds pixels, its later ones maybe not.
        uint64_t current = loadWord(source);
        for (int64_t w = 0; w < words; ++w) {
            const uint8_t* const after = source + 8;
            const int64_t available = sourceLast - after + 1;
            const uint64_t next = available >= 8 ? loadWord(after) : loadBytes(after, available);
            storeWord(target, (current >> sourceBit) | (next << (64 - sourceBit)));
            current = next;
            source = after;
            target += 8;
        }
        rest &= 63;
    }
    if (rest > 0) {
        mergeBits(target, 0, rest, readBits(source, sourceBit, rest));
    }
}

}  // namespace ti::legacy::bit_rows
