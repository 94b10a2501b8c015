// The bit-packed record type: block layout, bit addressing at every origin
// bit, moves, the whole-record fill and the pixel copy.
#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

#include "legacy/int_math.hpp"
#include "tests/legacy/legacy_api.hpp"

namespace legacy_test {
namespace {

using B = Api<csBImage>;

// The tests compare addresses as a byte and a bit. originAddr and originBit stand for pixel (0,
// 0), which need not lie inside the region: pixel (x, y) is at bit originBit + x of the row that
// starts at originAddr + y * pitch, with division by 8 rounded down. A move therefore changes the
// origin, not the pixels.
class Binary : public ti_test::StandInTest {};

// Both parts must match as they are: bit 8 of one byte and bit 0 of the next are not taken as
// equal.
bool sameBit(csBitAddr a, const uint8_t* byte, int bit) { return a.byteAddr == byte && a.bit == bit; }

// Record, client data and pixel rows come from a single allocation, so their distances from the
// record are fixed and one Free ends all three.
TEST_F(Binary, CreateLaysOutRecordClientDataAndRows) {
    Held<csBImage> image(csBImageCreate(10, 3));
    ASSERT_NE(image.get(), nullptr);
    EXPECT_EQ(csys_test_callCount("cxfCacheAlloc"), 1);
    EXPECT_EQ(csys_test_callCount("csys_memory_allocCacheAligned64_internal"), 0);
    // Ten pixels need two bytes, and the rows are not padded any further.
    EXPECT_EQ(image->pitch, 2);
    EXPECT_EQ(image->originBit, 0);
    EXPECT_TRUE(sameRegion(image->region, region(0, 0, 10, 3)));
    EXPECT_EQ(image->typeDesc, csBImageNull.typeDesc);
    EXPECT_EQ(image->typeDesc->typeCode, 4);
    EXPECT_EQ(addr(image->clientData), addr(image.get()) + sizeof(csBImage));
    EXPECT_TRUE(sameClientData(*image->clientData, csClientDataDefault));
    const uint8_t* rows = reinterpret_cast<uint8_t*>(image.get()) + 120;
    EXPECT_EQ(image->originAddr, rows);
    // Column 9 is bit 1 of the second byte. In the next check, row 2 starts 2 * 2 = 4 bytes on.
    EXPECT_TRUE(sameBit(csBImagePixAddr(image.get(), 9, 0), rows + 1, 1));
    EXPECT_TRUE(sameBit(csBImageFPixAddr(image.get(), 0, 2), rows + 4, 0));
    EXPECT_TRUE(sameBit(csBImageLowAddr(image.get()), rows, 0));

    struct Case {
        int width, height, pitch;
    };
    // The pitch is the width divided by 8, rounded up. Adding 7 to INT_MAX would overflow an int,
    // so that width checks the wider arithmetic: 2147483647 gives 268435456. A width or height of
    // 0 still gives a record.
    for (const Case c :
         {Case{8, 1, 1}, Case{9, 1, 2}, Case{0, 5, 0}, Case{1, 0, 1}, Case{INT_MAX, 0, 268435456}}) {
        Held<csBImage> other(csBImageCreate(c.width, c.height));
        ASSERT_NE(other.get(), nullptr) << c.width;
        EXPECT_EQ(other->pitch, c.pitch) << c.width;
    }
}

TEST_F(Binary, CreateRefusesSizesThatCannotBeRepresented) {
    for (const auto& [width, height] : {std::pair{-1, 1}, std::pair{1, -1}, std::pair{INT_MIN, 2}}) {
        EXPECT_EQ(csBImageCreate(width, height), nullptr) << width << " x " << height;
    }
    // The sizes are refused before an allocation is tried.
    EXPECT_EQ(csys_test_callCount("cxfCacheAlloc"), 0);
    // The block size is formed without int32 overflow: 2^20 bytes by 4096 rows.
    size_t bytes = 0;
    ASSERT_TRUE(ti::legacy::blockBytes(1 << 20, 4096, 120, &bytes));
    // 2^20 * 2^12 is 2^32, which would be 0 in 32 bits and leave room for the 120 leading bytes
    // alone.
    EXPECT_EQ(bytes, (size_t{1} << 32) + 120);
    EXPECT_FALSE(ti::legacy::blockBytes(INT64_MAX, 3, 120, &bytes));
    EXPECT_FALSE(ti::legacy::blockBytes(-1, 1, 120, &bytes));
    EXPECT_FALSE(ti::legacy::blockBytes(1, -1, 120, &bytes));
    // Here the product is small and it is the addition of the leading bytes that overflows.
    EXPECT_FALSE(ti::legacy::blockBytes(1, 1, SIZE_MAX, &bytes));
}

TEST_F(Binary, CreateRegStartsTheRegionInsideTheFirstByte) {
    const csIRegion r = region(5, 7, 4, 2);
    Held<csBImage> image(csBImageCreateReg(&r));
    ASSERT_NE(image.get(), nullptr);
    EXPECT_TRUE(sameRegion(image->region, r));
    EXPECT_EQ(image->pitch, 1);
    // Column 5 must fall on bit 0 of a byte, so column 0 is at bit 3, as 3 + 5 = 8. The four
    // columns then fit one byte, hence the pitch of 1.
    EXPECT_EQ(image->originBit, 3);
    EXPECT_TRUE(sameBit(csBImageLowAddr(image.get()), reinterpret_cast<uint8_t*>(image.get()) + 120, 0));
}

TEST_F(Binary, MakeAddressesFromTheCallersBit) {
    uint8_t pixels[8] = {};
    // With no target given, Make allocates a record with client data of its own but uses the
    // caller's pixels, which must outlive the record.
    Held<csBImage> made(csBImageMake(16, 2, 3, csBitAddr{pixels, 5}, nullptr));
    ASSERT_NE(made.get(), nullptr);
    EXPECT_EQ(addr(made->clientData), addr(made.get()) + sizeof(csBImage));
    EXPECT_TRUE(sameClientData(*made->clientData, csClientDataDefault));
    EXPECT_TRUE(sameBit(csBImagePixAddr(made.get(), 0, 0), pixels, 5));
    // Bit 5 plus 3 columns is 8, so this pixel is bit 0 of the next byte.
    EXPECT_TRUE(sameBit(csBImagePixAddr(made.get(), 3, 0), pixels + 1, 0));
    EXPECT_TRUE(sameBit(csBImagePixAddr(made.get(), 0, 1), pixels + 3, 5));
    csBImageMoveBy(made.get(), 3, 0);
    // The region now starts at column 3, and that column has to stay at bit 5, so column 0 is
    // found at bit 2.
    EXPECT_EQ(made->originBit, 2);
    EXPECT_EQ(made->originAddr, pixels);
    EXPECT_TRUE(sameBit(csBImagePixAddr(made.get(), 3, 0), pixels, 5));
    // A move whose coordinates wrap past the int32 range keeps the pixels
    // where they are, at the wrapped coordinates.
    csBImageMoveTo(made.get(), INT_MAX - 1, 0);
    csBImageMoveBy(made.get(), 5, INT_MIN);
    // INT_MAX - 1 + 5 passes the largest int by 4 and wraps to INT_MIN + 3.
    EXPECT_EQ(csBImageX0(made.get()), INT_MIN + 3);
    EXPECT_EQ(csBImageY0(made.get()), INT_MIN);
    EXPECT_TRUE(sameBit(csBImageLowAddr(made.get()), pixels, 5));

    // A bit number beyond 7 is kept and addresses the later byte.
    csBImage target = csBImageNull;
    EXPECT_EQ(csBImageMake(16, 2, 3, csBitAddr{pixels, 12}, &target), &target);
    // Make stores the bit as passed and does not bring it into 0 to 7; only addressing splits 12
    // into one byte and bit 4. Code that reads originBit straight after Make must allow for this.
    EXPECT_EQ(target.originBit, 12);
    // A record supplied by the caller gets no client data block, unlike one that Make allocates.
    EXPECT_EQ(target.clientData, nullptr);
    EXPECT_TRUE(sameBit(csBImagePixAddr(&target, 0, 0), pixels + 1, 4));
    // A negative bit number addresses an earlier byte: the division floors.
    csBImageMake(16, 2, 3, csBitAddr{pixels + 2, -3}, &target);
    // -3 divided by 8 rounds down to -1 with 5 left over, so the pixel is bit 5 of the byte before
    // pixels + 2. Rounding toward zero would give a negative bit.
    EXPECT_TRUE(sameBit(csBImagePixAddr(&target, 0, 0), pixels + 1, 5));
    // Bit -3 plus 3 columns is 0, and row 1 adds the pitch of 3 to pixels + 2.
    EXPECT_TRUE(sameBit(csBImagePixAddr(&target, 3, 1), pixels + 5, 0));
    EXPECT_TRUE(sameBit(csBImageLowAddr(&target), pixels + 1, 5));
}

// Moves from every origin bit keep the bit between 0 and 7 and every pixel
// at its byte and bit.
TEST_F(Binary, MovesKeepEveryPixelInPlaceAtEveryOriginBit) {
    // The test only compares addresses in this buffer and never reads or writes a pixel.
    static uint8_t pixels[64];
    // The last two reach the ends of the int32 range, where the origin moves by
    // more than 2^31 columns.
    const std::pair<int, int> targets[] = {{0, 0},
                                           {1, 0},
                                           {-1, 3},
                                           {7, -7},
                                           {-9, 2},
                                           {1000003, -5},
                                           {INT_MIN + 5, INT_MAX - 4},
                                           {INT_MAX - 12, INT_MIN}};
    for (int bit = 0; bit < 8; ++bit) {
        csBImage image = csBImageNull;
        csBImageMake(13, 3, 4, csBitAddr{pixels + 16, bit}, &image);
        // Addresses are stored row by row, 13 to a row, so entry i belongs to column i % 13 and
        // row i / 13.
        std::vector<csBitAddr> before;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 13; ++x) {
                before.push_back(csBImagePixAddr(&image, x, y));
            }
        }
        // Each move starts where the last one ended, so an error in the origin would add up over
        // the targets. The extreme ones leave room for the record: INT_MAX - 12 plus the last
        // column, 12, is just INT_MAX.
        for (const auto& [tx, ty] : targets) {
            SCOPED_TRACE("bit " + std::to_string(bit) + " to " + std::to_string(tx) + "," + std::to_string(ty));
            csBImageMoveTo(&image, tx, ty);
            // Unlike Make, a move does bring the bit into 0 to 7, passing whole bytes on to
            // originAddr.
            EXPECT_GE(image.originBit, 0);
            EXPECT_LE(image.originBit, 7);
            for (int i = 0; i < 39; ++i) {
                const csBitAddr a = csBImagePixAddr(&image, tx + i % 13, ty + i / 13);
                ASSERT_TRUE(a.byteAddr == before[i].byteAddr && a.bit == before[i].bit) << i;
            }
            csBImageMoveBy(&image, -5, 2);
            EXPECT_TRUE(image.originBit >= 0 && image.originBit <= 7);
            const csBitAddr low = csBImageLowAddr(&image);
            EXPECT_TRUE(low.byteAddr == before[0].byteAddr && low.bit == before[0].bit);
        }
        // The derived moves use the same rule.
        csBImageMoveToCenter(&image, 10, 10);
        // The centre of 13 by 3 is taken as 13 / 2 = 6 and 3 / 2 = 1 from the low corner, so
        // centring on (10, 10) starts the region at (4, 9).
        EXPECT_TRUE(sameRegion(image.region, region(4, 9, 13, 3)));
        const csIRegion roi = region(0, 0, 5, 5);
        csBImageMoveToRoi(&image, &roi);
        EXPECT_TRUE(sameRegion(image.region, region(2, 2, 13, 3)));
        csBImageSetOriginCenter(&image);
        // Pixel (0, 0) becomes the centre, which puts the low corner at (-6, -1).
        EXPECT_TRUE(sameRegion(image.region, region(-6, -1, 13, 3)));
        const csBitAddr low = csBImageLowAddr(&image);
        EXPECT_TRUE(low.byteAddr == before[0].byteAddr && low.bit == before[0].bit);
    }
}

// The lowest bit of a byte is the leftmost pixel: index 9 is bit 1 of byte 1.
int bitOf(const uint8_t* bytes, int64_t index) { return (bytes[index >> 3] >> (index & 7)) & 1; }

// Set on windows that start and end anywhere in a byte, from every origin
// bit of the record: exactly the window's bits change.
TEST_F(Binary, SetWritesExactlyTheRegionsBits) {
    constexpr int kPitch = 4;
    for (int bit = 0; bit < 8; ++bit) {
        for (int x0 = 0; x0 < 10; ++x0) {
            for (int width = 0; width <= 17; ++width) {
                for (const int value : {1, 0}) {
                    SCOPED_TRACE("bit " + std::to_string(bit) + " x0 " + std::to_string(x0) + " width " +
                                 std::to_string(width) + " value " + std::to_string(value));
                    uint8_t pixels[3 * kPitch];
                    // The background is the opposite of the value to be set, so each bit that Set
                    // touches is visible.
                    std::memset(pixels, value ? 0x00 : 0xFF, sizeof pixels);
                    csBImage image = csBImageNull;
                    // The width of 32 - bit makes the record end exactly at the end of its row. At
                    // bit 7, x0 9 and width 17 the window asks for column 25 of a record 25 wide,
                    // and the first bit of the next row must still stay as it was.
                    csBImageMake(32 - bit, 3, kPitch, csBitAddr{pixels, bit}, &image);
                    csBImage window = csBImageNull;
                    const csIRegion part = region(x0, 1, width, 2);
                    csBImageWindow(&image, &window, &part);
                    // The value 2 has its lowest bit clear and must still turn pixels on.
                    EXPECT_EQ(csBImageSet(&window, value ? 2 : 0), &window);
                    for (int y = 0; y < 3; ++y) {
                        for (int i = 0; i < 8 * kPitch; ++i) {
                            // Bits before the origin get a negative x, so they count as outside
                            // and are checked as well.
                            const int x = i - bit;
                            const bool inside = y >= 1 && x >= x0 && x < x0 + width;
                            ASSERT_EQ(bitOf(pixels + y * kPitch, i), inside ? value : 1 - value)
                                << "row " << y << " bit " << i;
                        }
                    }
                }
            }
        }
    }
}

// Set on rows of one byte to several hundred, at every start bit: a row in
// one word, first and last words that overlap, meet or have whole bytes
// between them, few or many. Exactly the window's bits change.
TEST_F(Binary, SetWritesExactlyTheBitsOfLongRows) {
    // 523 bytes are 4184 bits, enough for the widest window at the last start: 15 + 4097 = 4112.
    constexpr int kPitch = 523;
    // The window covers rows 1 and 2; rows 0 and 3 are there to show writes that leave it.
    constexpr int kRows = 4;
    std::vector<int> widths;
    for (int width = 1; width <= 140; ++width) {
        widths.push_back(width);
    }
    // Beyond the full run up to 140, these widths lie on and around multiples of 8, with the
    // closest steps at 256 and 4096, where a split into larger pieces would go wrong first.
    for (const int width : {248, 249, 255, 256, 257, 264, 265, 1000, 4095, 4096, 4097}) {
        widths.push_back(width);
    }
    std::vector<uint8_t> pixels(kPitch * kRows);
    csBImage image = csBImageNull;
    csBImageMake(8 * kPitch, kRows, kPitch, csBitAddr{pixels.data(), 0}, &image);
    for (const int width : widths) {
        for (int x0 = 0; x0 < 16; ++x0) {
            for (const int value : {1, 0}) {
                SCOPED_TRACE("x0 " + std::to_string(x0) + " width " + std::to_string(width) + " value " +
                             std::to_string(value));
                const uint8_t before = value ? 0x00 : 0xFF;
                // The round before left its bits set or cleared, so the whole buffer is filled
                // again.
                std::fill(pixels.begin(), pixels.end(), before);
                csBImage window = csBImageNull;
                const csIRegion part = region(x0, 1, width, 2);
                csBImageWindow(&image, &window, &part);
                csBImageSet(&window, value);
                for (int y = 0; y < kRows; ++y) {
                    for (int i = 0; i < kPitch; ++i) {
                        // The window's bits of byte i of the row.
                        const int low = std::max(8 * i, x0);
                        const int high = std::min(8 * i + 8, x0 + width);
                        // For x0 3 and width 4, byte 0 has low 3 and high 7: four ones shifted by
                        // 3 give 0x78. The test low < high comes first, because a byte outside the
                        // window would give a negative shift.
                        const unsigned inside =
                            y >= 1 && y <= 2 && low < high ? ((1u << (high - low)) - 1u) << (low - 8 * i) : 0u;
                        const auto want = static_cast<uint8_t>(value ? before | inside : before & ~inside);
                        ASSERT_EQ(pixels[y * kPitch + i], want) << "row " << y << " byte " << i;
                    }
                }
            }
        }
    }
}

TEST_F(Binary, SetOnWindowsOfAWideRecord) {
    Held<csBImage> image(csBImageCreate(24, 2));
    ASSERT_NE(image.get(), nullptr);
    ASSERT_EQ(image->pitch, 3);
    struct Case {
        int x0, width;
        uint8_t bytes[3];
    };
    // The first window stays inside one byte: columns 3 and 4 are 0x18. The second runs from
    // column 3 to 15, the upper five bits of byte 0 and all of byte 1. The third fills the row.
    for (const Case c :
         {Case{3, 2, {0x18, 0x00, 0x00}}, Case{3, 13, {0xF8, 0xFF, 0x00}}, Case{0, 24, {0xFF, 0xFF, 0xFF}}}) {
        SCOPED_TRACE(c.width);
        // Six bytes are the two rows of pitch 3; they still hold the bits of the case before.
        std::memset(image->originAddr, 0, 6);
        csBImage window = csBImageNull;
        const csIRegion part = region(c.x0, 0, c.width, 2);
        csBImageWindow(image.get(), &window, &part);
        csBImageSet(&window, 1);
        for (int y = 0; y < 2; ++y) {
            EXPECT_EQ(std::memcmp(image->originAddr + 3 * y, c.bytes, 3), 0) << y;
        }
    }
}

TEST_F(Binary, SinglePixels) {
    Held<csBImage> image(csBImageCreate(12, 2));
    ASSERT_NE(image.get(), nullptr);
    std::memset(image->originAddr, 0, 4);
    // Put returns the value it was given, 5, while the pixel itself reads back as 1.
    EXPECT_EQ(csBImageCPut(image.get(), 9, 1, 5), 5);
    EXPECT_EQ(csBImageCGet(image.get(), 9, 1), 1);
    // Row 1 starts at byte 2, so column 9 is bit 1 of byte 3.
    EXPECT_EQ(image->originAddr[3], 0x02);
    EXPECT_EQ(csBImageFPut(image.get(), 8, 1, -1), -1);
    EXPECT_EQ(image->originAddr[3], 0x03);
    EXPECT_EQ(csBImageFPut(image.get(), 9, 1, 0), 0);
    EXPECT_EQ(image->originAddr[3], 0x01);
    EXPECT_EQ(csBImageFGet(image.get(), 8, 1), 1);
    EXPECT_EQ(csBImageZGet(image.get(), 8, 1), 1);
    EXPECT_EQ(csBImageZPut(image.get(), 0, 0, 3), 3);
    EXPECT_EQ(image->originAddr[0], 0x01);
    // Outside the region: nothing read or written, the value returned.
    image->originAddr[1] = 0xFF;
    // Column 12 has a bit in the row's last byte, which was just set to 1, but it lies outside the
    // width of 12. The answer of 0 shows that the region decides, not the storage.
    EXPECT_EQ(csBImageZGet(image.get(), 12, 0), 0);
    EXPECT_EQ(csBImageZPut(image.get(), 12, 0, 0), 0);
    EXPECT_EQ(csBImageZPut(image.get(), -1, 0, 7), 7);
    // The put at column 12 would have cleared a bit here and the one at column -1 had no place to
    // go, so both bytes keep their values.
    EXPECT_EQ(image->originAddr[1], 0xFF);
    EXPECT_EQ(image->originAddr[0], 0x01);
}

// Every value other than 0 turns the pixel on, even ones and negative ones
// included; 0 turns it off. The value comes back as passed, and the other
// bits of the byte keep theirs.
TEST_F(Binary, AnyNonZeroValuePutsAOne) {
    using Put = int (*)(csBImage*, int, int, int);
    const struct {
        const char* name;
        Put put;
    } puts[] = {{"CPut", csBImageCPut}, {"FPut", csBImageFPut}, {"ZPut", csBImageZPut}};
    Held<csBImage> image(csBImageCreate(16, 1));
    ASSERT_NE(image.get(), nullptr);
    for (const auto& p : puts) {
        // 2, 4 and -2 have the lowest bit clear, and 0x100 and 0x10000 are 0 in their low byte, so
        // neither masking with 1 nor narrowing to a byte would pass.
        for (const int value : {1, 2, 4, 0x100, 0x10000, -1, -2, INT_MIN, INT_MAX}) {
            for (const int x : {0, 5, 8, 15}) {
                SCOPED_TRACE(::testing::Message() << p.name << " value " << value << " x " << x);
                // At columns 0 and 8 bit 0 of 0x5A is off, so the put must turn it on. At 5 and 15
                // the bits 5 and 7 of 0xA5 are on already and must stay so.
                const uint8_t other = x % 2 == 0 ? 0x5A : 0xA5;
                std::memset(image->originAddr, other, 2);
                const uint8_t bit = static_cast<uint8_t>(1u << (x % 8));
                EXPECT_EQ(p.put(image.get(), x, 0, value), value);
                EXPECT_EQ(csBImageCGet(image.get(), x, 0), 1);
                EXPECT_EQ(image->originAddr[x / 8], other | bit);
                // 1 - x / 8 is the byte that does not hold the pixel.
                EXPECT_EQ(image->originAddr[1 - x / 8], other);
                EXPECT_EQ(p.put(image.get(), x, 0, 0), 0);
                EXPECT_EQ(image->originAddr[x / 8], other & ~bit);
            }
        }
    }
}

// Copy moves each common pixel to the same coordinates, whatever bit each
// record puts a column at.
TEST_F(Binary, CopyBetweenAnyOriginBits) {
    // All 64 pairs of origin bits are run, so the copy meets each possible shift between source
    // and target within a byte.
    for (int sourceBit = 0; sourceBit < 8; ++sourceBit) {
        for (int targetBit = 0; targetBit < 8; ++targetBit) {
            SCOPED_TRACE(std::to_string(sourceBit) + " -> " + std::to_string(targetBit));
            // Two rows each, with different pitches.
            uint8_t sourcePixels[2 * 4];
            uint8_t targetPixels[2 * 5];
            csBImage source = csBImageNull;
            csBImage target = csBImageNull;
            csBImageMake(16, 2, 4, csBitAddr{sourcePixels, sourceBit}, &source);
            csBImageMake(16, 2, 5, csBitAddr{targetPixels, targetBit}, &target);
            // The source covers columns 0 to 15 and the target now 4 to 19, leaving 4 to 15 in
            // common.
            csBImageMoveTo(&target, 4, 0);
            for (int y = 0; y < 2; ++y) {
                for (int x = 0; x < 16; ++x) {
                    csBImageCPut(&source, x, y, patternAt<csBImage>(x, y));
                    // The target starts with the inverse of the pattern, so a pixel that was not
                    // copied cannot look as if it had been.
                    csBImageCPut(&target, x + 4, y, 1 - patternAt<csBImage>(x + 4, y));
                }
            }
            EXPECT_EQ(csBImageCopy(&source, &target), &target);
            for (int y = 0; y < 2; ++y) {
                for (int x = 4; x < 20; ++x) {
                    // Columns 16 to 19 exist only in the target and must keep their inverse
                    // values.
                    const int want = x < 16 ? patternAt<csBImage>(x, y) : 1 - patternAt<csBImage>(x, y);
                    EXPECT_EQ(csBImageCGet(&target, x, y), want) << x << "," << y;
                }
            }
            EXPECT_TRUE(sameRegion(target.region, region(4, 0, 16, 2)));
            // Moving the region to column 4 puts column 0 four bits earlier, which modulo 8 is the
            // same as four later: 6 becomes 2 and 1 becomes 5. The copy itself leaves the origin
            // alone.
            EXPECT_EQ(target.originBit, (targetBit + 4) & 7);
        }
    }
}

TEST_F(Binary, CopyWithNothingInCommonCopiesOnlyTheClientData) {
    Held<csBImage> a(csBImageCreate(8, 1));
    const csIRegion far = region(100, 0, 8, 1);
    Held<csBImage> b(csBImageCreateReg(&far));
    ASSERT_TRUE(a.get() && b.get());
    a->originAddr[0] = 0xFF;
    b->originAddr[0] = 0x00;
    const csClientData data = sampleClientData();
    csBImageSetClientData(a.get(), &data);
    EXPECT_EQ(csBImageCopy(a.get(), b.get()), b.get());
    EXPECT_EQ(b->originAddr[0], 0x00);
    // The client data is copied even when the regions share no pixel.
    EXPECT_TRUE(sameClientData(*b->clientData, data));
}

TEST_F(Binary, CopyWithoutTargetMakesARecordOfTheSourcesRegion) {
    struct Case {
        int x0, originBit;
    };
    // The new record starts its region on bit 0, so the origin bit is -x0 modulo 8: 5 gives 3, 1
    // gives 7, and multiples of 8 such as -16 give 0.
    for (const Case c : {Case{5, 3}, Case{-3, 3}, Case{8, 0}, Case{-16, 0}, Case{1, 7}}) {
        SCOPED_TRACE(c.x0);
        const csIRegion r = region(c.x0, 2, 11, 3);
        Held<csBImage> a(csBImageCreateReg(&r));
        ASSERT_NE(a.get(), nullptr);
        fillPattern(a.get());
        const csClientData data = sampleClientData();
        csBImageSetClientData(a.get(), &data);
        // The record made here belongs to the caller, and Held frees it.
        Held<csBImage> copy(csBImageCopy(a.get(), nullptr));
        ASSERT_NE(copy.get(), nullptr);
        EXPECT_TRUE(sameRegion(copy->region, r));
        EXPECT_EQ(copy->originBit, c.originBit);
        EXPECT_TRUE(sameClientData(*copy->clientData, data));
        for (int y = 2; y < 5; ++y) {
            for (int x = c.x0; x < c.x0 + 11; ++x) {
                EXPECT_EQ(csBImageCGet(copy.get(), x, y), patternAt<csBImage>(x, y));
            }
        }
    }
}

TEST_F(Binary, WindowAndCloneKeepTheOriginBit) {
    const csIRegion r = region(3, 1, 20, 4);
    Held<csBImage> a(csBImageCreateReg(&r));
    ASSERT_NE(a.get(), nullptr);
    const csIRegion part = region(6, 2, 9, 2);
    // The window and the clone use a's pixels. They are declared after a and so are released
    // before it.
    Held<csBImage> w(csBImageWindow(a.get(), nullptr, &part));
    Held<csBImage> c(csBImageClone(a.get(), nullptr, nullptr));
    ASSERT_TRUE(w.get() && c.get());
    for (csBImage* other : {w.get(), c.get()}) {
        // The window starts at (6, 2), yet its origin equals a's, because the origin is the
        // address of pixel (0, 0) and not of the region's corner.
        EXPECT_EQ(other->originAddr, a->originAddr);
        EXPECT_EQ(other->originBit, a->originBit);
        EXPECT_EQ(other->typeDesc, a->typeDesc);
    }
    EXPECT_EQ(w->clientData, a->clientData);
    // The window points to the same client data as a, so a change through one shows in the other.
    // The clone has a block of its own.
    EXPECT_NE(c->clientData, a->clientData);
    EXPECT_TRUE(sameRegion(w->region, part));
    for (int y = 2; y < 4; ++y) {
        for (int x = 6; x < 15; ++x) {
            const csBitAddr p = csBImagePixAddr(w.get(), x, y);
            const csBitAddr q = csBImagePixAddr(a.get(), x, y);
            EXPECT_TRUE(p.byteAddr == q.byteAddr && p.bit == q.bit);
        }
    }
}

TEST_F(Binary, EveryCreatorGivesNullWhenMemoryCannotBeHad) {
    Held<csBImage> source(csBImageCreate(9, 2));
    ASSERT_NE(source.get(), nullptr);
    uint8_t pixels[4] = {};
    csClientData data{};
    const csIRegion r = region(1, 0, 3, 1);
    struct Case {
        const char* name;
        // Creators that also make pixels take their block from the cache allocator; those that
        // only make a record over existing pixels use the general one. The failure must be armed
        // on the right one or it would never be hit.
        const char* allocator;
        std::function<csBImage*()> create;
    };
    const std::vector<Case> cases = {
        {"Create", "cxfCacheAlloc", [] { return csBImageCreate(9, 2); }},
        {"CreateReg", "cxfCacheAlloc", [&] { return csBImageCreateReg(&r); }},
        {"SetSize", "cxfCacheAlloc",
         [] {
             // An empty slot makes SetSize create a record, which is the path that allocates.
             csBImage* slot = nullptr;
             return csBImageSetSize(&slot, 3, 3);
         }},
        {"Copy", "cxfCacheAlloc", [&] { return csBImageCopy(source.get(), nullptr); }},
        {"Make", "csys_memory_alloc_internal",
         [&] {
             return csBImageMake(8, 2, 2, csBitAddr{pixels, 0}, nullptr);
         }},
        {"Clone", "csys_memory_alloc_internal", [&] { return csBImageClone(source.get(), nullptr, nullptr); }},
        {"Clone with data", "csys_memory_alloc_internal",
         [&] { return csBImageClone(source.get(), nullptr, &data); }},
        {"Window", "csys_memory_alloc_internal", [&] { return csBImageWindow(source.get(), nullptr, &r); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the counts of the case before, so that the check for one call below holds for
        // each case by itself.
        csys_test_reset();
        // The source record is alive throughout, so the check is against this number and not
        // against zero.
        const int64_t blocks = csys_test_liveBlocks();
        csys_test_failCall(c.allocator, 1, CSYS_STATUS_NO_MEMORY);
        EXPECT_EQ(c.create(), nullptr);
        // Exactly one attempt: the creator gives up at once and does not try again.
        EXPECT_EQ(csys_test_callCount(c.allocator), 1);
        EXPECT_EQ(csys_test_liveBlocks(), blocks);
    }
}

TEST_F(Binary, SharedOperationsOnTheBinaryRecord) {
    // A plain pointer and not a Held, because SetSize and Assign may replace the record behind it.
    csBImage* slot = csBImageCreate(4, 4);
    ASSERT_NE(slot, nullptr);
    csBImage* kept = slot;
    // The same size keeps the record that is there; another size may replace it, after which kept
    // must no longer be used.
    EXPECT_EQ(csBImageSetSize(&slot, 4, 4), kept);
    EXPECT_NE(csBImageSetSize(&slot, 5, 4), nullptr);
    EXPECT_EQ(slot->pitch, 1);
    csys_test_reset();
    EXPECT_EQ(csBImageFlush(slot), slot);
    EXPECT_EQ(csBImageFlushPixels(slot), slot);
    EXPECT_EQ(csys_test_callCount("csys_cleanupExecute_"), 0);
    EXPECT_EQ(csBImageSetClientZScale(slot, 2.0f), 2.0f);
    // Compose multiplies into the scale already stored, 2 * 2, while Set replaces it.
    EXPECT_EQ(csBImageComposeClientZScale(slot, 2.0f), 4.0f);
    csBImageSetOrigin(slot, 10, 20);
    // The region's low corner is now (10, 20), and the client coordinates follow with the same
    // offset.
    EXPECT_EQ(csBImageClientCoords(slot)->d[0], 10.0f);
    EXPECT_EQ(csBImageClientCoords(slot)->d[1], 20.0f);
    // The centre is 10 + 5 / 2 = 12. The five columns run from 10 to 14, so 14 is inside and 15 is
    // not.
    EXPECT_EQ(csBImageGetCenterX(slot), 12);
    EXPECT_EQ(csBImageWithin(slot, 14, 23), 1);
    EXPECT_EQ(csBImageWithin(slot, 15, 23), 0);
    // Nothing else in this test ends the record the slot held, so assigning null has to do it.
    EXPECT_EQ(csBImageAssign(&slot, static_cast<csBImage*>(nullptr)), nullptr);
    EXPECT_EQ(csBImageX0(&csBImageNull), 0);
    EXPECT_EQ(csBImageNull.originBit, 0);
    EXPECT_EQ(csBImageNull.originAddr, nullptr);
    // The null record answers with the address of the shared default, so callers can read through
    // the result without a null check.
    EXPECT_EQ(csBImageClientData(&csBImageNull), &csClientDataDefault);
}

}  // namespace
}  // namespace legacy_test
