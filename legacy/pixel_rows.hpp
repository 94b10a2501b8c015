// Row fills of byte-addressed pixels of any width: `rows` rows of `width`
// pixels from `first`, `pitch` bytes apart. A value whose bytes are all equal
// (0, or 0xFFFF for 16 bits) becomes a byte fill; any other value is stored
// as its bit pattern in vector stores. Rows that follow each other without a
// gap are filled as one run. Rows may start at any byte (an odd pitch, a
// window off alignment): no store assumes an alignment, and the stores of a
// row's body fall on 32-byte boundaries. A float keeps its exact bits (NaN,
// -0.0).
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace ti::legacy::pixel_rows {

// A version of a function for processors with 32-byte vectors next to the
// default one, chosen when the library is loaded (GCC; clang does not clone
// templates). Not under ThreadSanitizer: the chooser runs while the library
// is relocated, before the sanitizer's runtime is ready for instrumented
// code.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
#define TI_WIDE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TI_WIDE_VECTOR_CLONES
#endif

template <size_t S>
struct BitsOf;
template <>
struct BitsOf<1> {
    using type = uint8_t;
};
template <>
struct BitsOf<2> {
    using type = uint16_t;
};
template <>
struct BitsOf<4> {
    using type = uint32_t;
};

// The bytes of a run of pixels, and the run when it is the rows themselves.
struct Rows {
    uint8_t* first;
    int64_t rowBytes;
    int32_t rows;
    int64_t pitch;

    bool contiguous() const { return pitch == rowBytes; }
    uint8_t* row(int32_t index) const {
        // The address of a row is formed on the integer value, as every
        // pixel address is.
        return reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(first) +
                                          static_cast<uintptr_t>(int64_t{index} * pitch));
    }
};

// A 64-bit word of copies of the pattern.
template <class Bits>
constexpr uint64_t repeated(Bits pattern) {
    return uint64_t{pattern} * (~uint64_t{0} / std::numeric_limits<Bits>::max());
}

// The word whose byte i in memory is byte (i + shift) of `word`, for a word
// that repeats a pattern of a size dividing 8.
constexpr uint64_t rotateBytes(uint64_t word, int64_t shift) {
    if (shift == 0) {
        return word;
    }
    if constexpr (std::endian::native == std::endian::little) {
        return (word >> (8 * shift)) | (word << (64 - 8 * shift));
    } else {
        return (word << (8 * shift)) | (word >> (64 - 8 * shift));
    }
}

// Unaligned stores of 32 and 16 bytes: one vector store each where the
// processor has vectors of that size.
// The stores go through memcpy, which compiles to one unaligned vector store
// and makes no claim about the address's alignment.
using Block32 = uint64_t __attribute__((vector_size(32)));
using Block16 = uint64_t __attribute__((vector_size(16)));
template <class Block>
[[gnu::always_inline]] inline void storeBlock(uint8_t* p, const Block& block) {
    __builtin_memcpy(p, &block, sizeof(Block));
}

// Runs up to this many bytes are stored from their first byte on, with no
// regard to 32-byte boundaries: a few stores, where finding the boundary and
// the pattern's phase there would cost more than the stores that cross a
// cache line.
inline constexpr int64_t kShortPatternRun = 256;

// A run of 32 to kShortPatternRun bytes: 32-byte stores from p, the last
// one placed over the end of the run.
[[gnu::always_inline]] inline void fillShortRun(uint8_t* p, int64_t bytes, const Block32& block) {
    for (int64_t at = 0; at + 32 < bytes; at += 32) {
        storeBlock(p + at, block);
    }
    storeBlock(p + bytes - 32, block);
}

// `count` copies of the bit pattern from p: 32-byte stores, the last one
// placed over the end of the run (its bytes repeat the pattern there too,
// as every store starts at a multiple of the pattern's size); a run below
// 32 bytes in two overlapping stores of the largest size that fits. (The
// string store instructions measured slower than these stores for long
// runs, out of the caches as well as in them.)
template <class Bits>
[[gnu::always_inline]] inline void fillRun(uint8_t* p, int64_t count, Bits pattern) {
    static_assert(sizeof(Bits) == 2 || sizeof(Bits) == 4, "byte values are byte fills");
    const int64_t bytes = count * int64_t{sizeof(Bits)};
    const uint64_t word = repeated(pattern);
    const Block32 block = {word, word, word, word};
    const Block16 half = {word, word};
    if (bytes >= 32 && bytes <= kShortPatternRun) {
        fillShortRun(p, bytes, block);
    } else if (bytes >= 32) {
        // One store at the start, then stores on 32-byte boundaries (a store
        // across a cache line costs two); where the boundary is not a whole
        // number of pixels from p, the pattern is rotated to its phase there.
        storeBlock(p, block);
        const auto skew = static_cast<int64_t>((uintptr_t{0} - reinterpret_cast<uintptr_t>(p)) & 31u);
        const uint64_t phased = rotateBytes(word, skew % int64_t{sizeof(Bits)});
        const Block32 body = {phased, phased, phased, phased};
        int64_t at = skew;
        for (; at + 128 <= bytes; at += 128) {
            storeBlock(p + at, body);
            storeBlock(p + at + 32, body);
            storeBlock(p + at + 64, body);
            storeBlock(p + at + 96, body);
        }
        for (; at + 32 <= bytes; at += 32) {
            storeBlock(p + at, body);
        }
        if (at < bytes) {
            storeBlock(p + bytes - 32, block);
        }
    } else if (bytes >= 16) {
        storeBlock(p, half);
        storeBlock(p + bytes - 16, half);
    } else if (bytes >= 8) {
        std::memcpy(p, &word, 8);
        std::memcpy(p + bytes - 8, &word, 8);
    } else if (bytes >= 4) {
        std::memcpy(p, &word, 4);
        std::memcpy(p + bytes - 4, &word, 4);
    } else if (bytes >= 2) {
        std::memcpy(p, &word, 2);
    }
}

// Rows whose starts come back to the same few sets of the first-level
// cache (64 sets of 64-byte lines: the address bits 6 to 11) row after row,
// as with a pitch near a multiple of 4 KiB, 2 KiB or 1 KiB: when a row is
// only a few stores, the store queue holds the stores of dozens of such
// rows, more lines than those sets have ways, and the lines the rows ask for
// push each other out before the stores reach them (measured 2 to 4 times
// slower than rows of more stores). Such rows of up to kPacedRow bytes, and
// at least kPacedRows of them, are given extra stores of their first byte
// (the value it gets anyway), up to pacedStores in all per row, so that few
// rows are in flight at a time.
inline constexpr int64_t kPacedRow = 128;
inline constexpr int32_t kPacedRows = 128;

// The stores a row at this pitch is paced to: 16 when every row starts in
// the set of the row before, 6 when the rows come back to a set every
// second, third or fourth row, 0 (no pacing) otherwise. The rows come back
// to a set when that many pitches are within kSetDrift bytes of a multiple
// of 4 KiB: at most every eighth turn moves on to the next set, and more
// rows meet in a set than it has ways. (A pitch of 4 KiB + 11 bytes moves
// on every sixth row, and its rows are as fast unpaced as any.)
inline int pacedStores(int64_t pitch) {
    constexpr uint64_t kSetSpan = 4096, kSetDrift = 8;
    const uint64_t stride = pitch < 0 ? uint64_t{0} - static_cast<uint64_t>(pitch) : static_cast<uint64_t>(pitch);
    for (uint64_t rowsPerTurn = 1; rowsPerTurn <= 4; ++rowsPerTurn) {
        const uint64_t offset = stride * rowsPerTurn % kSetSpan;
        if (offset < kSetDrift || offset > kSetSpan - kSetDrift) {
            return rowsPerTurn == 1 ? 16 : 6;
        }
    }
    return 0;
}

// The stores by which a row of `rowBytes` (made with `stores` stores) falls
// short of its pacing; 0 for rows that are not paced.
inline int extraStores(const Rows& r, int stores) {
    if (r.rowBytes > kPacedRow || r.rows < kPacedRows) {
        return 0;
    }
    const int paced = pacedStores(r.pitch);
    return paced > stores ? paced - stores : 0;
}

// Every row of r stored by store(row start), each followed by `extra`
// stores of its first byte, `first`, that the compiler may not drop.
template <class Store>
[[gnu::always_inline]] inline void eachRow(const Rows r, int extra, uint8_t first, Store store) {
    if (extra > 0) {
        for (int32_t y = 0; y < r.rows; ++y) {
            uint8_t* p = r.row(y);
            store(p);
            for (int i = 0; i < extra; ++i) {
                *static_cast<volatile uint8_t*>(p) = first;
            }
        }
        return;
    }
    for (int32_t y = 0; y < r.rows; ++y) {
        store(r.row(y));
    }
}

// Rows below 32 bytes, or paced ones of up to kPacedRow bytes (a multiple
// of the pattern's size), `word` eight bytes of the pattern: the same few
// stores on every row, chosen once, each from a multiple of the pattern's
// size, the last ones placed over the end. A function of its own, so that
// the loops of fillRuns compile as they would without it.
[[gnu::noinline]] TI_WIDE_VECTOR_CLONES inline void fillShortRows(const Rows rows, int64_t bytes, uint64_t word) {
    uint8_t first;
    std::memcpy(&first, &word, 1);
    if (bytes >= 32) {
        const Block32 block = {word, word, word, word};
        eachRow(
            rows, extraStores(rows, static_cast<int>((bytes + 31) / 32)),
            first, [&](uint8_t * p) __attribute__((always_inline)) { fillShortRun(p, bytes, block); });
    } else if (bytes >= 16) {
        const Block16 half = {word, word};
        eachRow(
            rows, extraStores(rows, 2), first, [&](uint8_t * p) __attribute__((always_inline)) {
                storeBlock(p, half);
                storeBlock(p + bytes - 16, half);
            });
    } else if (bytes >= 8) {
        eachRow(
            rows, extraStores(rows, 2), first, [&](uint8_t * p) __attribute__((always_inline)) {
                std::memcpy(p, &word, 8);
                std::memcpy(p + bytes - 8, &word, 8);
            });
    } else if (bytes >= 4) {
        eachRow(
            rows, extraStores(rows, 2), first, [&](uint8_t * p) __attribute__((always_inline)) {
                std::memcpy(p, &word, 4);
                std::memcpy(p + bytes - 4, &word, 4);
            });
    } else {
        eachRow(
            rows, extraStores(rows, 1),
            first, [&](uint8_t * p) __attribute__((always_inline)) { std::memcpy(p, &word, 2); });
    }
}

// Every row of r with the pattern. The processor's version is chosen once
// per call here, not once per row, and so are the stores of a row up to
// kShortPatternRun bytes.
template <class Bits>
TI_WIDE_VECTOR_CLONES void fillRuns(const Rows& r, Bits pattern) {
    const auto count = static_cast<int64_t>(r.rowBytes / int64_t{sizeof(Bits)});
    if (r.contiguous()) {
        fillRun(r.first, count * r.rows, pattern);
        return;
    }
    // Held in locals: the stores may not change them.
    const Rows rows = r;
    const int64_t bytes = count * int64_t{sizeof(Bits)};
    if (bytes < 32 || extraStores(rows, static_cast<int>((bytes + 31) / 32)) > 0) {
        fillShortRows(rows, bytes, repeated(pattern));
        return;
    }
    if (bytes <= kShortPatternRun) {
        // Rows of a few stores each: the same stores on every row.
        const uint64_t word = repeated(pattern);
        const Block32 block = {word, word, word, word};
        for (int32_t y = 0; y < rows.rows; ++y) {
            fillShortRun(rows.row(y), bytes, block);
        }
        return;
    }
    for (int32_t y = 0; y < rows.rows; ++y) {
        fillRun(rows.row(y), count, pattern);
    }
}

// Runs shorter than this are stored inline; a call of memset costs as much
// as their bytes.
inline constexpr int64_t kShortByteRun = 512;

// n copies of `byte` from p.
inline void fillByteRun(uint8_t* p, int64_t n, uint8_t byte) {
    if (n >= kShortByteRun) {
        std::memset(p, byte, static_cast<size_t>(n));
        return;
    }
    const uint64_t word = uint64_t{byte} * 0x0101010101010101u;
    if (n >= 32) {
        const Block32 block = {word, word, word, word};
        int64_t at = 0;
        for (; at + 32 <= n; at += 32) {
            storeBlock(p + at, block);
        }
        if (at < n) {
            storeBlock(p + n - 32, block);
        }
    } else if (n >= 8) {
        for (int64_t at = 0; at + 8 <= n; at += 8) {
            std::memcpy(p + at, &word, 8);
        }
        std::memcpy(p + n - 8, &word, 8);
    } else if (n >= 4) {
        std::memcpy(p, &word, 4);
        std::memcpy(p + n - 4, &word, 4);
    } else if (n >= 2) {
        std::memcpy(p, &word, 2);
        std::memcpy(p + n - 2, &word, 2);
    } else if (n == 1) {
        *p = byte;
    }
}

inline void fillBytes(const Rows& r, uint8_t byte) {
    if (r.contiguous()) {
        fillByteRun(r.first, r.rowBytes * r.rows, byte);
        return;
    }
    const Rows rows = r;
    eachRow(
        rows, extraStores(rows, 2),
        byte, [&](uint8_t * p) __attribute__((always_inline)) { fillByteRun(p, rows.rowBytes, byte); });
}

// Sets every pixel of `width` by `rows` to value; nothing when either is not
// positive.
template <class P>
void fill(P* first, int32_t width, int32_t rows, int64_t pitch, P value) {
    if (width <= 0 || rows <= 0) {
        return;
    }
    using Bits = typename BitsOf<sizeof(P)>::type;
    const auto pattern = std::bit_cast<Bits>(value);
    const Rows r{reinterpret_cast<uint8_t*>(first), int64_t{width} * int64_t{sizeof(P)}, rows, pitch};
    const auto low = static_cast<uint8_t>(pattern);
    // 0x01 repeated over the width of the pixel, times the low byte.
    constexpr Bits kEveryByte = std::numeric_limits<Bits>::max() / 0xFF;
    if (pattern == static_cast<Bits>(low * kEveryByte)) {
        fillBytes(r, low);
        return;
    }
    fillRuns(r, pattern);
}

}  // namespace ti::legacy::pixel_rows
