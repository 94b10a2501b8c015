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

// The bits of `bits` where `mask` has a 1 and those of `old` elsewhere.
// Written as (old | mask) & (bits | ~mask) rather than the usual
// (old & ~mask) | (bits & mask): compilers turn the usual form into
// old ^ ((old ^ bits) & mask), the same value, whose every replaced bit
// valgrind's memcheck takes as undefined when the old one was (a pixel never
// written before). Memcheck follows or and and bit by bit, so in this form a
// bit taken from `bits` is exactly as defined as it is there.
template <class T>
constexpr T mergeBits(T old, T bits, T mask) {
    return static_cast<T>((old | mask) & (bits | static_cast<T>(~mask)));
}

// Sets (on) or clears rows of `width` (at least 1) pixels from bit `bit`
// (0..7) of a byte; the bytes and masks of a row are worked out once for
// all rows of a rectangle, and every row takes the same path. A row of at
// most 8 bytes is one merge; a longer row a merge of its first 8 bytes and
// one of its last 8, both read before the row's first store (so that no read
// waits for a store it overlaps), and whole-byte stores between them.
class RowFill {
public:
    RowFill(int bit, int64_t width, bool on)
        : bytes_(((bit + width - 1) >> 3) + 1), fill_(on ? ~uint64_t{0} : uint64_t{0}) {
        if (bytes_ <= 8) {
            headMask_ = lowBits(width) << bit;
        } else {
            headMask_ = ~uint64_t{0} << bit;
            // The last word holds the row's bits from 8 * (bytes - 8) on.
            tailMask_ = lowBits(bit + width - 8 * (bytes_ - 8));
        }
    }

    // `rows` rows, the first at `start`, each a step after the one above
    // (integer addresses, modulo 2^64).
    void fillRows(uintptr_t start, uintptr_t step, int32_t rows) const {
        // The plan in locals: no pixel store can change them.
        const int64_t bytes = bytes_;
        const uint64_t fill = fill_;
        const uint64_t headMask = headMask_;
        const uint64_t tailMask = tailMask_;
        if (bytes <= 8) {
            for (int32_t r = 0; r < rows; ++r, start += step) {
                auto* p = reinterpret_cast<uint8_t*>(start);
                storeBytes(p, mergeBits(loadBytes(p, bytes), fill, headMask), bytes);
            }
            return;
        }
        // Between the first and the last word; negative when they overlap
        // (in whole bytes, which both set alike).
        const int64_t middle = bytes - 16;
        const auto fillByte = static_cast<uint8_t>(fill);
        for (int32_t r = 0; r < rows; ++r, start += step) {
            auto* p = reinterpret_cast<uint8_t*>(start);
            uint8_t* last = p + bytes - 8;
            const uint64_t head = mergeBits(loadWord(p), fill, headMask);
            const uint64_t tail = mergeBits(loadWord(last), fill, tailMask);
            storeWord(p, head);
            if (middle > 16) {
                std::memset(p + 8, fillByte, static_cast<size_t>(middle));
            } else if (middle > 0) {
                // Two words that overlap in whole bytes cover 1 to 16 bytes.
                storeWord(p + 8, fill);
                storeWord(last - 8, fill);
            }
            storeWord(last, tail);
        }
    }

private:
    int64_t bytes_;  // the bytes that hold a row's pixels
    uint64_t fill_;
    uint64_t headMask_ = 0;  // the row's bits of its first (or only) word
    uint64_t tailMask_ = 0;  // the row's bits of its last word
};

// The last n (0..64) pixels of a row moved from bit `bit` (0..7) of a source
// byte to bit 0 of a target byte, worked out once for rows of one width:
// the source bytes read (at most nine, only those that hold the pixels),
// and the target bytes merged.
class RowTail {
public:
    RowTail() = default;
    RowTail(int bit, int64_t n)
        : sourceBytes_(std::min<int64_t>((bit + n + 7) >> 3, 8)), targetBytes_((n + 7) >> 3), mask_(lowBits(n)),
          bit_(bit), ninth_(bit + n > 64) {}

    void operator()(const uint8_t* source, uint8_t* target) const {
        if (targetBytes_ == 0) {
            return;
        }
        uint64_t pixels = loadBytes(source, sourceBytes_) >> bit_;
        if (ninth_) {
            // Only when bit + n > 64, so bit is at least 1.
            pixels |= uint64_t{source[8]} << (64 - bit_);
        }
        storeBytes(target, mergeBits(loadBytes(target, targetBytes_), pixels, mask_), targetBytes_);
    }

private:
    int64_t sourceBytes_ = 0;
    int64_t targetBytes_ = 0;
    uint64_t mask_ = 0;
    int bit_ = 0;
    bool ninth_ = false;
};

// Copies rows of `width` pixels from bit `sourceBit` (0..7) of a source byte
// to the pixels from bit `targetBit` (0..7) of a target byte; the bit
// phases, masks and byte counts are worked out once for all rows of a
// rectangle. The two byte ranges of a row must not overlap; the rows are
// written from the first on. Per row: the pixels up to the target's first
// byte boundary merged into that byte, then up to 64 more pixels in one
// merge; longer rows in whole bytes with memcpy when the phases meet,
// otherwise in whole 64-bit target words, each assembled from two source
// words by shifts, and a last merge.
class RowCopy {
public:
    RowCopy(int sourceBit, int targetBit, int64_t width) {
        const int64_t lead = std::min<int64_t>((8 - targetBit) & 7, width);
        lead_ = Lead{lead, ((1u << lead) - 1u) << targetBit, sourceBit, targetBit, sourceBit + lead > 8};
        const int64_t next = sourceBit + lead;
        sourceSkip_ = next >> 3;
        targetSkip_ = lead > 0 ? 1 : 0;
        bit_ = static_cast<int>(next & 7);
        const int64_t rest = width - lead;
        if (rest <= 64) {
            words_ = 0;
            tail_ = RowTail(bit_, rest);
        } else if (bit_ == 0) {
            kind_ = Kind::Bytes;
            words_ = rest >> 3;
            tail_ = RowTail(0, rest & 7);
        } else {
            kind_ = Kind::Words;
            words_ = rest >> 6;
            // The last source byte that holds a pixel is byte `last` after the
            // first; no load reaches past it. The word after the last whole
            // one may be short.
            const int64_t last = (bit_ + rest - 1) >> 3;
            lastNextBytes_ = std::min<int64_t>(last - 8 * words_ + 1, 8);
            tail_ = RowTail(bit_, rest & 63);
        }
    }

    // `rows` rows, the first at from and to, each a step after the one
    // above (integer addresses, modulo 2^64). One loop for each way of
    // moving a row's body, so that a row makes no choice the plan has made.
    void copyRows(uintptr_t from, uintptr_t fromStep, uintptr_t to, uintptr_t toStep, int32_t rows) const {
        // The plan in locals, taken into each row by value: no pixel store
        // can change them.
        const Lead lead = lead_;
        const RowTail tail = tail_;
        const int64_t sourceSkip = sourceSkip_;
        const int64_t targetSkip = targetSkip_;
        switch (kind_) {
            case Kind::Short:
                eachRow(from, fromStep, to, toStep, rows, [=](const uint8_t* source, uint8_t* target) {
                    lead(source, target);
                    tail(source + sourceSkip, target + targetSkip);
                });
                return;
            case Kind::Bytes: {
                const int64_t bytes = words_;
                eachRow(from, fromStep, to, toStep, rows, [=](const uint8_t* source, uint8_t* target) {
                    lead(source, target);
                    source += sourceSkip;
                    target += targetSkip;
                    std::memcpy(target, source, static_cast<size_t>(bytes));
                    tail(source + bytes, target + bytes);
                });
                return;
            }
            case Kind::Words: {
                const ShiftedWords body{words_, lastNextBytes_, bit_};
                eachRow(from, fromStep, to, toStep, rows, [=](const uint8_t* source, uint8_t* target) {
                    lead(source, target);
                    source += sourceSkip;
                    target += targetSkip;
                    body(source, target);
                    tail(source + 8 * body.words, target + 8 * body.words);
                });
                return;
            }
        }
    }

private:
    enum class Kind { Short, Bytes, Words };

    // The pixels up to the target's first byte boundary: one target byte,
    // its pixels in one source byte or two.
    struct Lead {
        int64_t pixels = 0;
        unsigned mask = 0;
        int sourceBit = 0;
        int targetBit = 0;
        bool twoBytes = false;

        void operator()(const uint8_t* source, uint8_t* target) const {
            if (pixels > 0) {
                unsigned bits = unsigned{*source} >> sourceBit;
                if (twoBytes) {
                    bits |= unsigned{source[1]} << (8 - sourceBit);
                }
                *target = static_cast<uint8_t>(mergeBits(unsigned{*target}, bits << targetBit, mask));
            }
        }
    };

    // The whole target words of a row whose body starts at source bit `bit`
    // (1..7). Each target word takes the high bits of one source word and
    // the low bits of the next; a word needs bit + 64 bits, so the next
    // word's first byte always holds pixels, its later ones maybe not: only
    // the word after the last whole one may be short (lastNextBytes).
    struct ShiftedWords {
        int64_t words;
        int64_t lastNextBytes;
        int bit;

        void operator()(const uint8_t* source, uint8_t* target) const {
            uint64_t current = loadWord(source);
            for (int64_t w = 0; w + 1 < words; ++w) {
                const uint64_t next = loadWord(source + 8);
                storeWord(target, (current >> bit) | (next << (64 - bit)));
                current = next;
                source += 8;
                target += 8;
            }
            const uint64_t next = loadBytes(source + 8, lastNextBytes);
            storeWord(target, (current >> bit) | (next << (64 - bit)));
        }
    };

    template <class Row>
    static void eachRow(uintptr_t from, uintptr_t fromStep, uintptr_t to, uintptr_t toStep, int32_t rows,
                        Row row) {
        for (int32_t r = 0; r < rows; ++r, from += fromStep, to += toStep) {
            row(reinterpret_cast<const uint8_t*>(from), reinterpret_cast<uint8_t*>(to));
        }
    }

    Kind kind_ = Kind::Short;
    Lead lead_;
    int64_t sourceSkip_ = 0;
    int64_t targetSkip_ = 0;
    int bit_ = 0;        // the source bit of the first pixel after the lead
    int64_t words_ = 0;  // whole target words, or bytes for Kind::Bytes
    int64_t lastNextBytes_ = 0;
    RowTail tail_;
};

}  // namespace ti::legacy::bit_rows
