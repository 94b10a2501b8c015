// The whole-record fill and the outside-region fill of every byte-addressed
// record type against a per-pixel model written here: values whose bytes are
// all equal and values whose bytes differ (float -0.0, NaN and infinity by
// their exact bits), contiguous rows, odd and negative pitches, and windows
// that start off alignment. Every byte of the buffer is compared.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/legacy/legacy_api.hpp"

namespace legacy_test {
namespace {

template <class R>
class FillModel : public ti_test::StandInTest {
protected:
    using A = Api<R>;
    using P = typename A::Pixel;
};
TYPED_TEST_SUITE(FillModel, ByteTypes, TypeNames);

// Values given by their bit patterns, cut to the pixel's width: equal bytes
// (0, all ones, 0x42...), different bytes, and for floats -0.0 (0x80000000),
// a NaN with a payload, infinity and 1.5.
const uint32_t kPatterns[] = {0x00000000u, 0xFFFFFFFFu, 0x42424242u, 0x12345678u, 0x80000000u,
                              0x7FC01234u, 0xFFA00001u, 0x7F800000u, 0x3FC00000u, 0x000000FFu};

template <class P>
P valueOf(uint32_t pattern) {
    P value;
    if constexpr (sizeof(P) == 1) {
        const auto low = static_cast<uint8_t>(pattern);
        std::memcpy(&value, &low, 1);
    } else if constexpr (sizeof(P) == 2) {
        const auto low = static_cast<uint16_t>(pattern);
        std::memcpy(&value, &low, 2);
    } else {
        std::memcpy(&value, &pattern, 4);
    }
    return value;
}

struct Layout {
    const char* name;
    int width, rows;
    int pitchExtra;      // bytes added to width * S; the pitch is negated when `upward`
    bool upward;         // rows run to lower addresses
    int startOffset;     // bytes from an aligned address to the first pixel
    csIRegion window;    // filled through a window of this part of the record; width 0: the whole record
    int pitchBytes = 0;  // when not 0, the pitch instead (negated when `upward`)
};

const Layout kLayouts[] = {
    {"contiguous rows", 9, 5, 0, false, 0, {0, 0, 0, 0}},
    {"contiguous rows off alignment", 33, 3, 0, false, 3, {0, 0, 0, 0}},
    {"odd pitch", 7, 4, 3, false, 1, {0, 0, 0, 0}},
    {"rows upward", 12, 3, 5, true, 0, {0, 0, 0, 0}},
    {"one pixel", 1, 1, 0, false, 5, {0, 0, 0, 0}},
    {"window off alignment", 40, 6, 1, false, 0, {3, 1, 29, 4}},
    {"window of one column", 17, 4, 0, false, 2, {5, 0, 1, 4}},
    {"window of an upward record", 20, 5, 7, true, 1, {1, 2, 18, 3}},
    {"rows of 64 and 65 pixels", 65, 3, 5, false, 3, {1, 0, 64, 3}},
    {"long contiguous rows", 1100, 2, 0, false, 1, {0, 0, 0, 0}},
    {"long rows with a gap", 2100, 2, 6, true, 2, {0, 0, 0, 0}},
    // Tall windows of narrow rows at pitches whose rows come back to the same
    // cache sets, which the row loops pace with extra stores.
    {"tall window at a 4 KiB pitch", 70, 140, 0, false, 16, {40, 3, 30, 135}, 4096},
    {"tall column at a 2 KiB pitch, upward", 3, 150, 0, true, 1, {1, 0, 1, 150}, 2048},
    {"tall rows at a 1 KiB + 1 pitch", 9, 200, 0, false, 5, {0, 0, 0, 0}, 1025},
};

// The buffer of a layout: `margin` bytes, the rows, `margin` bytes.
constexpr int kMargin = 24;

template <class R>
struct Scene {
    using A = Api<R>;
    using P = typename A::Pixel;
    static constexpr int S = sizeof(P);

    explicit Scene(const Layout& layout) : l(layout) {
        rowBytes = l.width * S;
        pitch = (l.pitchBytes != 0 ? l.pitchBytes : rowBytes + l.pitchExtra) * (l.upward ? -1 : 1);
        const int span = (l.rows - 1) * std::abs(pitch) + rowBytes;
        bytes.resize(static_cast<size_t>(2 * kMargin + span + 8));
        firstRow = kMargin + l.startOffset + (l.upward ? (l.rows - 1) * -pitch : 0);
        for (size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] = static_cast<uint8_t>(i * 37 + 11);
        }
        A::Make(l.width, l.rows, pitch, reinterpret_cast<P*>(bytes.data() + firstRow), &record);
        // Placed away from (0, 0), so the window coordinates count.
        A::MoveTo(&record, -3, 4);
        target = record;
        part = l.window.width > 0 ? region(l.window.x0 - 3, l.window.y0 + 4, l.window.width, l.window.height)
                                  : record.region;
        if (l.window.width > 0) {
            A::Window(&record, &target, &part);
        }
    }

    // Byte of pixel (x, y) of the record.
    int64_t byteOf(int x, int y) const { return firstRow + int64_t{y - 4} * pitch + int64_t{x + 3} * S; }

    void modelSet(std::vector<uint8_t>& model, const csIRegion& r, P value) const {
        for (int y = r.y0; y < r.y0 + r.height; ++y) {
            for (int x = r.x0; x < r.x0 + r.width; ++x) {
                std::memcpy(model.data() + byteOf(x, y), &value, S);
            }
        }
    }

    const Layout& l;
    int rowBytes = 0, pitch = 0;
    int64_t firstRow = 0;
    std::vector<uint8_t> bytes;
    R record{};
    R target{};
    csIRegion part{};
};

csIRegion clip(const csIRegion& a, int64_t x0, int64_t y0, int64_t right, int64_t bottom) {
    const int64_t l = std::max<int64_t>(a.x0, x0), t = std::max<int64_t>(a.y0, y0);
    const int64_t r = std::min<int64_t>(int64_t{a.x0} + a.width, right);
    const int64_t b = std::min<int64_t>(int64_t{a.y0} + a.height, bottom);
    return r > l && b > t
               ? region(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l), static_cast<int>(b - t))
               : region(0, 0, 0, 0);
}

TYPED_TEST(FillModel, SetMatchesThePixelModel) {
    using A = typename TestFixture::A;
    using P = typename TestFixture::P;
    for (const Layout& layout : kLayouts) {
        for (const uint32_t pattern : kPatterns) {
            SCOPED_TRACE(std::string(layout.name) + ", pattern " + std::to_string(pattern));
            Scene<TypeParam> scene(layout);
            const P value = valueOf<P>(pattern);
            std::vector<uint8_t> model = scene.bytes;
            scene.modelSet(model, scene.part, value);
            EXPECT_EQ(A::Set(&scene.target, value), &scene.target);
            ASSERT_TRUE(scene.bytes == model);
        }
    }
}

// The outside of each rectangle as the four strips of the rule, top, right,
// bottom, left, each clipped to the region and filled; the whole region for
// a rectangle with a negative extent.
TYPED_TEST(FillModel, SetOutsideRegMatchesThePixelModel) {
    using A = typename TestFixture::A;
    using P = typename TestFixture::P;
    for (const Layout& layout : kLayouts) {
        Scene<TypeParam> probe(layout);
        const csIRegion p = probe.part;
        const csIRegion insides[] = {
            region(p.x0 + 1, p.y0 + 1, p.width - 2, p.height - 2),
            region(p.x0 + p.width / 2, p.y0, 1, p.height + 4),
            region(p.x0 - 5, p.y0 + 1, p.width / 2 + 5, 100),
            region(p.x0 + 2, p.y0 + 2, 0, 3),
            region(p.x0 + 100, p.y0, 4, 4),
            region(p.x0 - 1, p.y0 - 1, p.width + 2, p.height + 2),
            region(p.x0 + 1, p.y0 + 1, -1, -1),
            region(p.x0 + 2, p.y0 + 1, 3, -2),
        };
        for (const csIRegion& r : insides) {
            for (const uint32_t pattern : {0x00000000u, 0x12345678u, 0xFFA00001u, 0x80000000u}) {
                SCOPED_TRACE(std::string(layout.name) + ", inside " + regionText(r) + ", pattern " +
                             std::to_string(pattern));
                Scene<TypeParam> scene(layout);
                const P value = valueOf<P>(pattern);
                std::vector<uint8_t> model = scene.bytes;
                const int64_t pr = int64_t{p.x0} + p.width, pb = int64_t{p.y0} + p.height;
                const int64_t rr = int64_t{r.x0} + r.width, rb = int64_t{r.y0} + r.height;
                if (r.width < 0 || r.height < 0) {
                    // A rectangle with a negative extent holds no pixel.
                    scene.modelSet(model, clip(p, p.x0, p.y0, pr, pb), value);
                } else {
                    scene.modelSet(model, clip(p, p.x0, p.y0, rr, r.y0), value);
                    scene.modelSet(model, clip(p, rr, p.y0, pr, rb), value);
                    scene.modelSet(model, clip(p, r.x0, rb, pr, pb), value);
                    scene.modelSet(model, clip(p, p.x0, r.y0, r.x0, pb), value);
                }
                const TypeParam before = scene.target;
                EXPECT_EQ(A::SetOutsideReg(&scene.target, &r, value), &scene.target);
                EXPECT_TRUE(before.typeDesc == scene.target.typeDesc &&
                            sameRegion(before.region, scene.target.region) && before.pitch == scene.target.pitch &&
                            before.clientData == scene.target.clientData &&
                            before.originAddr == scene.target.originAddr);
                ASSERT_TRUE(scene.bytes == model);
            }
        }
    }
}

}  // namespace
}  // namespace legacy_test
