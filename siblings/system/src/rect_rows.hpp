// The row loops behind the rectangle copy and fill: rows of up to
// kShortRow bytes in a few unaligned loads and stores each, chosen once per
// rectangle by the row length; a fill's rows up to kAlignedFillRow bytes in
// stores on 32-byte boundaries between one at each end; longer rows with
// memmove and memset, the lines of a fill's rows fetched a few rows ahead
// when the rows spread over more memory than the caches keep. (Prefetching
// a copy's rows measured slower than letting memmove stream them.)
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace csys_rows {

// Rows up to this many bytes are moved inline: a call of memmove or memset
// costs as much as their bytes.
inline constexpr int64_t kShortRow = 256;

// A version of a row loop for processors with 32-byte vectors next to the
// default one, chosen when the library is loaded (GCC). Not under
// ThreadSanitizer: the chooser runs while the library is relocated, before
// the sanitizer's runtime is ready for instrumented code.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
#define CSYS_WIDE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define CSYS_WIDE_VECTOR_CLONES
#endif

// 16 and 32 bytes in one unaligned vector load or store each, where the
// processor has vectors of that size (two of 16 bytes otherwise).
using Chunk16 = uint64_t __attribute__((vector_size(16)));
using Chunk32 = uint64_t __attribute__((vector_size(32)));

// A row of n bytes covered by K chunks of C bytes, for K / 2 * C <= n <= K * C
// (n >= C when K is 1 or 2): the first half of the chunks from the row's
// start, the second half ending at its end. Chunks of the two halves may
// overlap; they then carry the same bytes.
template <class ChunkType, int K>
struct Cover {
    using Chunk = ChunkType;
    static constexpr int64_t C = sizeof(Chunk);
    static constexpr int kHalf = K / 2;
    static constexpr int kStores = K;

    static int64_t offset(int i, int64_t n) { return i < kHalf ? i * C : n - (K - i) * C; }

    // Every load before the first store: a row that overlaps its own target
    // is moved as memmove moves it. Chunk I is loaded before chunks I + 1 and
    // on are moved, and stored after them.
    template <int I = 0>
    [[gnu::always_inline]] static void move(unsigned char* target, const unsigned char* source, int64_t n) {
        Chunk v;
        __builtin_memcpy(&v, source + offset(I, n), sizeof(Chunk));
        if constexpr (I + 1 < K) {
            move<I + 1>(target, source, n);
        }
        __builtin_memcpy(target + offset(I, n), &v, sizeof(Chunk));
    }

    // The byte in every byte of the chunks (`word` holds eight copies).
    [[gnu::always_inline]] static void fill(unsigned char* target, int64_t n, uint64_t word) {
        const Chunk32 wide = {word, word, word, word};
        Chunk value;
        __builtin_memcpy(&value, &wide, sizeof(Chunk));
        for (int i = 0; i < K; ++i) {
            __builtin_memcpy(target + offset(i, n), &value, sizeof(Chunk));
        }
    }
};

// Calls visit.template operator()<Cover>() with the cover of rows of n
// (1..kShortRow) bytes.
template <class Visit>
[[gnu::always_inline]] inline void withCover(int64_t n, Visit&& visit) {
    if (n > 128) {
        visit.template operator()<Cover<Chunk32, 8>>();
    } else if (n > 64) {
        visit.template operator()<Cover<Chunk32, 4>>();
    } else if (n >= 32) {
        visit.template operator()<Cover<Chunk32, 2>>();
    } else if (n >= 16) {
        visit.template operator()<Cover<Chunk16, 2>>();
    } else if (n >= 8) {
        visit.template operator()<Cover<uint64_t, 2>>();
    } else if (n >= 4) {
        visit.template operator()<Cover<uint32_t, 2>>();
    } else if (n >= 2) {
        visit.template operator()<Cover<uint16_t, 2>>();
    } else {
        visit.template operator()<Cover<uint8_t, 1>>();
    }
}

// Row addresses are walked as integers, each row `pitch` bytes after the
// one before (modulo 2^64 for a negative pitch).
inline uintptr_t addressOf(const void* p) { return reinterpret_cast<uintptr_t>(p); }
inline unsigned char* bytesAt(uintptr_t a) { return reinterpret_cast<unsigned char*>(a); }
inline uintptr_t step(int64_t pitch) { return static_cast<uintptr_t>(pitch); }

// Rows of a long row length spread over at least this many bytes (rows
// times the distance between them) reach beyond what the caches keep: the
// lines of each row are asked for kPrefetchRowsAhead rows ahead of its
// stores.
inline constexpr int64_t kFarRowsSpan = int64_t{16} << 20;
inline constexpr int64_t kPrefetchRowsAhead = 8;

inline bool rowsFarApart(int64_t rowBytes, int64_t rows, int64_t pitch) {
    const uint64_t stride = pitch < 0 ? uint64_t{0} - static_cast<uint64_t>(pitch) : static_cast<uint64_t>(pitch);
    return rowBytes >= 256 && rows > kPrefetchRowsAhead && stride > static_cast<uint64_t>(rowBytes) &&
           stride >= static_cast<uint64_t>(kFarRowsSpan / rows);
}

// Asks for the lines of one row, to be written.
inline void prefetchRowForWrite(uintptr_t row, int64_t n) {
    for (int64_t at = 0; at < n; at += 64) {
        __builtin_prefetch(bytesAt(row + static_cast<uintptr_t>(at)), 1, 3);
    }
}

// Moves `rows` rows of n bytes in order from row 0.
CSYS_WIDE_VECTOR_CLONES inline void moveRows(unsigned char* target, const unsigned char* source, int64_t n,
                                             int64_t rows, int64_t sourcePitch, int64_t targetPitch) {
    // Every row's addresses and sizes in locals, which the stores can't change.
    const uintptr_t from = addressOf(source);
    const uintptr_t to = addressOf(target);
    const uintptr_t fromStep = step(sourcePitch);
    const uintptr_t toStep = step(targetPitch);
    if (n <= kShortRow) {
        withCover(n, [=]<class Cv>() {
            uintptr_t s = from;
            uintptr_t t = to;
            for (int64_t r = 0; r < rows; ++r, s += fromStep, t += toStep) {
                Cv::template move<>(bytesAt(t), bytesAt(s), n);
            }
        });
        return;
    }
    uintptr_t s = from;
    uintptr_t t = to;
    for (int64_t r = 0; r < rows; ++r, s += fromStep, t += toStep) {
        std::memmove(bytesAt(t), bytesAt(s), static_cast<size_t>(n));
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
inline constexpr int64_t kPacedRows = 128;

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

// `count` stores of byte at p, none of which the compiler may drop.
[[gnu::always_inline]] inline void paceRow(unsigned char* p, unsigned char byte, int count) {
    for (int i = 0; i < count; ++i) {
        *static_cast<volatile unsigned char*>(p) = byte;
    }
}

// Rows up to this many bytes beyond kShortRow are filled inline too: one
// store at each end, the stores between them on 32-byte boundaries (a
// store across a cache line costs two).
inline constexpr int64_t kAlignedFillRow = 2048;

// n (32 or more) bytes from p with the value.
[[gnu::always_inline]] inline void fillAligned(uintptr_t p, int64_t n, const Chunk32& value) {
    const uintptr_t end = p + static_cast<uintptr_t>(n);
    __builtin_memcpy(bytesAt(p), &value, 32);
    uintptr_t at = (p + 32) & ~uintptr_t{31};
    for (; at + 128 <= end; at += 128) {
        __builtin_memcpy(bytesAt(at), &value, 32);
        __builtin_memcpy(bytesAt(at + 32), &value, 32);
        __builtin_memcpy(bytesAt(at + 64), &value, 32);
        __builtin_memcpy(bytesAt(at + 96), &value, 32);
    }
    for (; at + 32 <= end; at += 32) {
        __builtin_memcpy(bytesAt(at), &value, 32);
    }
    __builtin_memcpy(bytesAt(end - 32), &value, 32);
}

// Sets `rows` rows of n bytes to byte.
CSYS_WIDE_VECTOR_CLONES inline void fillRows(unsigned char* first, int byte, int64_t n, int64_t rows,
                                             int64_t pitch) {
    const uintptr_t start = addressOf(first);
    const uintptr_t rowStep = step(pitch);
    if (n <= kShortRow) {
        const uint64_t word = uint64_t{static_cast<unsigned char>(byte)} * 0x0101010101010101u;
        const int paced = n <= kPacedRow && rows >= kPacedRows ? pacedStores(pitch) : 0;
        withCover(n, [=]<class Cv>() {
            uintptr_t p = start;
            const int extra = paced - Cv::kStores;
            if (extra > 0) {
                for (int64_t r = 0; r < rows; ++r, p += rowStep) {
                    Cv::fill(bytesAt(p), n, word);
                    paceRow(bytesAt(p), static_cast<unsigned char>(byte), extra);
                }
                return;
            }
            for (int64_t r = 0; r < rows; ++r, p += rowStep) {
                Cv::fill(bytesAt(p), n, word);
            }
        });
        return;
    }
    uintptr_t p = start;
    if (rowsFarApart(n, rows, pitch)) {
        const uintptr_t ahead = rowStep * kPrefetchRowsAhead;
        for (int64_t r = 0; r < rows; ++r, p += rowStep) {
            if (r + kPrefetchRowsAhead < rows) {
                prefetchRowForWrite(p + ahead, n);
            }
            std::memset(bytesAt(p), byte, static_cast<size_t>(n));
        }
        return;
    }
    if (n <= kAlignedFillRow) {
        const uint64_t word = uint64_t{static_cast<unsigned char>(byte)} * 0x0101010101010101u;
        const Chunk32 value = {word, word, word, word};
        for (int64_t r = 0; r < rows; ++r, p += rowStep) {
            fillAligned(p, n, value);
        }
        return;
    }
    for (int64_t r = 0; r < rows; ++r, p += rowStep) {
        std::memset(bytesAt(p), byte, static_cast<size_t>(n));
    }
}

}  // namespace csys_rows
