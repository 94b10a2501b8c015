// The bit-packed pixel copy and fill against a bit-by-bit model written
// here: every source and target start bit, widths that start and end inside
// one byte, partly intersecting regions, odd and negative pitches, origin
// bits beyond 0..7, records in separate blocks, far apart in one block, and
// overlapping in one block. Every byte of the buffers is compared, and under
// AddressSanitizer every byte that the pixel-by-pixel rule does not touch is
// poisoned, so that a read or write of any other byte fails the test.
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/legacy/legacy_api.hpp"

namespace legacy_test {
namespace {

using Arena = std::vector<uint8_t>;

// Whether this build runs under AddressSanitizer, which can poison bytes.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoisoning = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPoisoning = true;
#else
constexpr bool kPoisoning = false;
#endif
#else
constexpr bool kPoisoning = false;
#endif

// A record over arena bytes, as made by csBImageMake (width, height, pitch,
// {arena + offset, originBit}) and then moved to `region`'s corner.
struct Place {
    int arena;
    int64_t offset;
    int originBit;
    int pitch;
    csIRegion region;
};

struct BitPos {
    int64_t byte;  // in the arena
    int bit;
};

int64_t floorDiv8(int64_t b) { return b >= 0 ? b / 8 : -((-b + 7) / 8); }

// Pixel (x, y) of the record: column x - x0 of row y - y0 of the memory the
// record was made over, counted from the origin bit. Coordinates are exact:
// a region may reach past INT32_MAX.
BitPos pixelOf(const Place& p, int64_t x, int64_t y) {
    const int64_t b = p.originBit + (x - p.region.x0);
    return {p.offset + (y - p.region.y0) * p.pitch + floorDiv8(b), static_cast<int>(b - 8 * floorDiv8(b))};
}

csBImage makeRecord(std::vector<Arena>& arenas, const Place& p) {
    csBImage image = csBImageNull;
    csBImageMake(p.region.width, p.region.height, p.pitch,
                 csBitAddr{arenas[p.arena].data() + p.offset, p.originBit}, &image);
    csBImageMoveTo(&image, p.region.x0, p.region.y0);
    return image;
}

// The common part as [x0, x1) x [y0, y1) in exact arithmetic.
struct Span {
    int64_t x0, y0, x1, y1;
};
Span intersection(const csIRegion& a, const csIRegion& b) {
    return {std::max<int64_t>(a.x0, b.x0), std::max<int64_t>(a.y0, b.y0),
            std::min(int64_t{a.x0} + a.width, int64_t{b.x0} + b.width),
            std::min(int64_t{a.y0} + a.height, int64_t{b.y0} + b.height)};
}

// The bytes of a record's pixels relative to its offset: [low, high).
void pixelBytes(Place p, int64_t* low, int64_t* high) {
    p.offset = 0;
    *low = 0;
    *high = 0;
    for (int64_t y = p.region.y0; y < int64_t{p.region.y0} + p.region.height; ++y) {
        for (int64_t x = p.region.x0; x < int64_t{p.region.x0} + p.region.width; ++x) {
            const int64_t byte = pixelOf(p, x, y).byte;
            *low = std::min(*low, byte);
            *high = std::max(*high, byte + 1);
        }
    }
}

// Puts the first byte of the record's pixels at `start` of its arena.
void placeAt(Place& p, int64_t start) {
    int64_t low = 0, high = 0;
    pixelBytes(p, &low, &high);
    p.offset = start - low;
}

int bitAt(const Arena& a, BitPos at) { return (a[at.byte] >> at.bit) & 1; }
void setBitAt(Arena& a, BitPos at, int value) {
    a[at.byte] = static_cast<uint8_t>((a[at.byte] & ~(1 << at.bit)) | (value << at.bit));
}

// The pixel-by-pixel rule: rows from the top, columns from the left, each
// pixel read from the memory as the earlier writes left it. Lists every
// byte read or written.
void modelCopy(std::vector<Arena>& arenas, std::vector<std::vector<int64_t>>& touched, const Place& s,
               const Place& t) {
    const Span common = intersection(s.region, t.region);
    for (int64_t y = common.y0; y < common.y1; ++y) {
        for (int64_t x = common.x0; x < common.x1; ++x) {
            const BitPos from = pixelOf(s, x, y);
            const BitPos to = pixelOf(t, x, y);
            touched[s.arena].push_back(from.byte);
            touched[t.arena].push_back(to.byte);
            setBitAt(arenas[t.arena], to, bitAt(arenas[s.arena], from));
        }
    }
}

// Irregular bytes, a different stretch of one fixed pattern for each seed.
void fillArenas(std::vector<Arena>& arenas, uint64_t seed) {
    static const Arena pattern = [] {
        Arena bytes(size_t{1} << 18);
        uint64_t state = 1;
        for (uint8_t& byte : bytes) {
            state = state * 6364136223846793005u + 1442695040888963407u;
            byte = static_cast<uint8_t>(state >> 56);
        }
        return bytes;
    }();
    size_t from = static_cast<size_t>(seed * 977 % 4093);
    for (Arena& a : arenas) {
        std::memcpy(a.data(), pattern.data() + from, a.size());
        from += 1031;
    }
}

// Poisons (under AddressSanitizer) every byte not marked, or lifts it again.
void poisonUntouched(std::vector<Arena>& arenas, std::vector<std::vector<int64_t>>& touched, bool poison) {
    if (!kPoisoning) {
        return;
    }
    for (size_t a = 0; a < arenas.size(); ++a) {
        ASAN_UNPOISON_MEMORY_REGION(arenas[a].data(), arenas[a].size());
        if (!poison) {
            continue;
        }
        ASAN_POISON_MEMORY_REGION(arenas[a].data(), arenas[a].size());
        // Lifted in rising order: a granule's bytes up to the last lifted one
        // are addressable, those after it stay poisoned.
        std::sort(touched[a].begin(), touched[a].end());
        for (const int64_t i : touched[a]) {
            ASAN_UNPOISON_MEMORY_REGION(arenas[a].data() + i, 1);
        }
    }
}

enum class Where { SeparateBlocks, FarApartInOneBlock, Overlapping };

struct Geometry {
    const char* name;
    Where where;
    int rows;
    int sourcePitch, targetPitch;
    int dx, dy;                          // target region's corner relative to source's
    int sourceBitExtra, targetBitExtra;  // added to the start bits: beyond 0..7
    int64_t overlap;                     // target bytes after source's (Overlapping)
};

// The top-left corner of the source's region.
struct Corner {
    int x0, y0;
};

// Runs Copy on records of the geometry and compares every byte with the
// model; returns false (after reporting) at the first difference.
bool copyMatchesModel(const Geometry& g, int sourceBit, int targetBit, int width, Corner corner = {3, -2}) {
    const int64_t arenaBytes = g.where == Where::FarApartInOneBlock ? 1 << 16 : 1024;
    std::vector<Arena> arenas(g.where == Where::SeparateBlocks ? 2 : 1, Arena(static_cast<size_t>(arenaBytes)));
    Place s{0, 0, sourceBit + g.sourceBitExtra, g.sourcePitch, region(corner.x0, corner.y0, width, g.rows)};
    Place t{g.where == Where::SeparateBlocks ? 1 : 0, 0, targetBit + g.targetBitExtra, g.targetPitch,
            region(corner.x0 + g.dx, corner.y0 + g.dy, width, g.rows)};
    placeAt(s, 256);
    placeAt(t, g.where == Where::FarApartInOneBlock ? arenaBytes - 512 : 256);
    if (g.where == Where::Overlapping) {
        t.offset = s.offset + g.overlap;
    }
    fillArenas(arenas, static_cast<uint64_t>(sourceBit * 131 + targetBit * 17 + width));
    std::vector<Arena> model = arenas;
    std::vector<std::vector<int64_t>> touched(arenas.size());
    modelCopy(model, touched, s, t);

    csBImage source = makeRecord(arenas, s);
    csBImage target = makeRecord(arenas, t);
    const csBImage before = target;
    poisonUntouched(arenas, touched, true);
    csBImage* result = csBImageCopy(&source, &target);
    poisonUntouched(arenas, touched, false);

    const std::string where = std::string(g.name) + " at (" + std::to_string(corner.x0) + ", " +
                              std::to_string(corner.y0) + "): bits " + std::to_string(sourceBit) + " -> " +
                              std::to_string(targetBit) + ", width " + std::to_string(width);
    EXPECT_EQ(result, &target) << where;
    EXPECT_TRUE(before.typeDesc == target.typeDesc && sameRegion(before.region, target.region) &&
                before.pitch == target.pitch && before.clientData == target.clientData &&
                before.originAddr == target.originAddr && before.originBit == target.originBit)
        << where << ": target record changed";
    for (size_t a = 0; a < arenas.size(); ++a) {
        if (arenas[a] == model[a]) {
            continue;
        }
        for (size_t i = 0; i < arenas[a].size(); ++i) {
            if (arenas[a][i] != model[a][i]) {
                ADD_FAILURE() << where << ": arena " << a << " byte " << i << " is " << int{arenas[a][i]}
                              << ", model " << int{model[a][i]};
                return false;
            }
        }
    }
    return result == &target;
}

const Geometry kGeometries[] = {
    {"one row", Where::SeparateBlocks, 1, 16, 16, 0, 0, 0, 0, 0},
    {"partly intersecting rows", Where::SeparateBlocks, 3, 24, 16, 5, 1, 0, 0, 0},
    {"region left of the source", Where::SeparateBlocks, 2, 16, 24, -4, 0, 0, 0, 0},
    {"odd and negative pitches", Where::SeparateBlocks, 3, -19, 13, 2, -1, 0, 0, 0},
    {"origin bits beyond 0..7", Where::SeparateBlocks, 2, 16, -16, 1, 0, 16, -8, 0},
    {"far apart in one block", Where::FarApartInOneBlock, 4, 16, -24, -3, 2, 8, 0, 0},
    {"rows above the target's", Where::SeparateBlocks, 2, 16, 16, 1, 3, 0, 0, 0},
};

const Geometry kOverlaps[] = {
    {"the same pixels", Where::Overlapping, 2, 16, 16, 0, 0, 0, 0, 0},
    {"one byte on", Where::Overlapping, 2, 16, 16, 0, 0, 0, 0, 1},
    {"one byte back", Where::Overlapping, 3, 16, 16, 2, 0, 0, 0, -1},
    {"rows interleaved", Where::Overlapping, 3, 16, 8, 0, 1, 0, 0, 3},
    {"columns shifted in the same bytes", Where::Overlapping, 2, 12, 12, -3, 0, 0, 0, 0},
    {"the next row, other pitch", Where::Overlapping, 3, 10, 9, 0, 0, 0, 0, 10},
};

class BinaryCopyModel : public ti_test::StandInTest {};

// Widths up to 72: after a partial first target byte of up to 7 pixels,
// the rest of a row in one merge (up to 64 pixels) or in whole words.
TEST_F(BinaryCopyModel, RecordsApartMatchThePixelModel) {
    for (const Geometry& g : kGeometries) {
        for (int sourceBit = 0; sourceBit < 8; ++sourceBit) {
            for (int targetBit = 0; targetBit < 8; ++targetBit) {
                for (int width = 0; width <= 72; ++width) {
                    ASSERT_TRUE(copyMatchesModel(g, sourceBit, targetBit, width));
                }
            }
        }
    }
}

TEST_F(BinaryCopyModel, OverlappingRecordsFollowThePixelOrder) {
    for (const Geometry& g : kOverlaps) {
        for (int sourceBit = 0; sourceBit < 8; ++sourceBit) {
            for (int targetBit = 0; targetBit < 8; ++targetBit) {
                for (int width = 0; width <= 70; ++width) {
                    ASSERT_TRUE(copyMatchesModel(g, sourceBit, targetBit, width));
                }
            }
        }
    }
}

// Long rows: many whole words between the partial ends, in both phases.
TEST_F(BinaryCopyModel, LongRowsMatchThePixelModel) {
    const Geometry g = {"long rows", Where::SeparateBlocks, 2, 120, -104, 3, 1, 0, 8, 0};
    for (int sourceBit = 0; sourceBit < 8; ++sourceBit) {
        for (int targetBit = 0; targetBit < 8; ++targetBit) {
            for (const int width : {127, 128, 129, 135, 136, 137, 511, 512, 700, 771}) {
                ASSERT_TRUE(copyMatchesModel(g, sourceBit, targetBit, width));
            }
        }
    }
}

// Regions that reach past INT32_MAX (moved there, as MoveTo allows): the
// columns and rows beyond it are copied as the next ones, by the whole-row
// copy and pixel by pixel alike, and no other byte is touched.
TEST_F(BinaryCopyModel, RegionsPastTheInt32RangeMatchThePixelModel) {
    const Geometry apart = {"apart", Where::SeparateBlocks, 3, 16, 16, -2, -1, 0, 0, 0};
    const Geometry overlapping = {"overlapping", Where::Overlapping, 3, 16, 16, 0, 0, 0, 0, 1};
    for (const Corner corner :
         {Corner{INT32_MAX - 20, 0}, Corner{0, INT32_MAX - 1}, Corner{INT32_MAX, INT32_MAX}}) {
        for (const Geometry* g : {&apart, &overlapping}) {
            for (const int sourceBit : {0, 3}) {
                for (const int targetBit : {0, 5}) {
                    for (const int width : {1, 21, 22, 70}) {
                        ASSERT_TRUE(copyMatchesModel(*g, sourceBit, targetBit, width, corner));
                    }
                }
            }
        }
    }
}

// Set against the model: every pixel of the region becomes the value, every
// other bit keeps its value, and no other byte is read or written.
TEST_F(BinaryCopyModel, SetMatchesThePixelModel) {
    struct Case {
        int rows, pitch;  // pitch 0: the row's bytes exactly
    };
    for (const Case c : {Case{1, 16}, Case{3, 0}, Case{2, -13}, Case{4, 24}, Case{0, 16}}) {
        for (const int originBit : {0, 1, 2, 3, 4, 5, 6, 7, 13, -6}) {
            for (int width = 0; width <= 70; ++width) {
                for (const int value : {0, 1, -7}) {
                    SCOPED_TRACE("pitch " + std::to_string(c.pitch) + " bit " + std::to_string(originBit) +
                                 " width " + std::to_string(width) + " value " + std::to_string(value));
                    const int pitch = c.pitch != 0 ? c.pitch : (((originBit & 7) + width + 7) / 8);
                    std::vector<Arena> arenas(1, Arena(512));
                    Place p{0, 0, originBit, pitch, region(-5, 7, width, c.rows)};
                    placeAt(p, 128);
                    fillArenas(arenas, static_cast<uint64_t>(originBit * 71 + width));
                    std::vector<Arena> model = arenas;
                    std::vector<std::vector<int64_t>> touched(1);
                    for (int y = p.region.y0; y < p.region.y0 + c.rows; ++y) {
                        for (int x = p.region.x0; x < p.region.x0 + width; ++x) {
                            const BitPos at = pixelOf(p, x, y);
                            touched[0].push_back(at.byte);
                            setBitAt(model[0], at, value != 0 ? 1 : 0);
                        }
                    }
                    csBImage image = makeRecord(arenas, p);
                    poisonUntouched(arenas, touched, true);
                    csBImage* result = csBImageSet(&image, value);
                    poisonUntouched(arenas, touched, false);
                    EXPECT_EQ(result, &image);
                    ASSERT_TRUE(arenas[0] == model[0]);
                }
            }
        }
    }
}

}  // namespace
}  // namespace legacy_test
