// Legacy records generated from window records, window records made from
// legacy records, and the round trips between them.
#include <gtest/gtest.h>

#include "bridge_test_support.hpp"
#include "support/fixture.hpp"

namespace {

using bridges_test::expectRegion;
using bridges_test::filledWith;
using bridges_test::legacyPixelAddress;
using bridges_test::windowPixelAddress;
using bridges_test::WrappedView;

class WindowBridge : public ti_test::StandInTest {};

// A window record as the image core would fill it: window (10, 20, 30, 40)
// with a row stride of 256 pixels; its pixel size is deliberately odd, since
// the bridges don't look at it.
cimg_windowConst sampleWindow(const void* firstPixel) {
    cimg_windowConst window{};
    window.width = 30;
    window.height = 40;
    window.x0 = 10;
    window.y0 = 20;
    window.rootX = 3;
    window.rootY = 4;
    window.rootWidth = 200;
    window.rootHeight = 100;
    window.pitchPixels = 256;
    window.firstPixel = firstPixel;
    window.pixelSize = 7;
    return window;
}

TEST_F(WindowBridge, GeneratesPlacedRecordsWithoutClientData) {
    alignas(8) static uint8_t pixels[64];
    const cimg_windowConst window = sampleWindow(pixels + 8);
    const struct {
        const char* name;
        int32_t pixelSize;
        int32_t pitch;
        int32_t typeCode;
        ti_status (*generate)(const cimg_windowConst*, csVImage*);
    } cases[] = {
        {"csImage", 1, 256, 0,
         +[](const cimg_windowConst* w, csVImage* r) {
             return generate_csImage_from_cimg_windowConst(w, reinterpret_cast<csImage*>(r));
         }},
        {"csUSImage", 2, 512, 8,
         +[](const cimg_windowConst* w, csVImage* r) {
             return generate_csUSImage_from_cimg_windowConst(w, reinterpret_cast<csUSImage*>(r));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        csVImage record = filledWith<csVImage>(0xA5);
        EXPECT_EQ(c.generate(&window, &record), 0);
        EXPECT_EQ(csVImageType(&record), c.typeCode);
        expectRegion(record.region, 10, 20, 30, 40);
        EXPECT_EQ(record.pitch, c.pitch);
        EXPECT_EQ(legacyPixelAddress(record, 10, 20, c.pixelSize), pixels + 8);
        EXPECT_EQ(record.clientData, nullptr);
        EXPECT_EQ(csVImageClientData(&record), &csClientDataDefault);
    }
}

// cimg_window<N>Const_from_<L> for the three legacy types, as one call over
// the shared record layouts.
struct LegacyBridgeCase {
    const char* name;
    int32_t pixelSize;
    ti_status (*toWindow)(const csVImage* record, cimg_windowConst* window);
    void (*make)(int width, int height, int pitch, void* pixels, csVImage* record);
};

#define LEGACY_CASE(N, L, P, SIZE)                                                                  \
    {                                                                                               \
#L, SIZE,                                                                                         \
     +[](const csVImage* r, cimg_windowConst* w) {                                                     \
         return cimg_window##N##Const_from_##L(reinterpret_cast<const L*>(r),                          \
                                               reinterpret_cast<cimg_window##N##Const*>(w));           \
     },                                                                                                \
     +[](int width, int height, int pitch, void* pixels, csVImage* r) {                                \
         L##Make(width, height, pitch, static_cast<P*>(pixels), reinterpret_cast<L*>(r));              \
     } \
    }

const LegacyBridgeCase kLegacyBridges[] = {
    LEGACY_CASE(8, csImage, uint8_t, 1),
    LEGACY_CASE(16, csUSImage, uint16_t, 2),
    LEGACY_CASE(32, csULImage, uint32_t, 4),
};

TEST_F(WindowBridge, WindowRecordsFromLegacyRecordsStartAtTheRegion) {
    alignas(8) static uint8_t pixels[4096];
    for (const auto& c : kLegacyBridges) {
        SCOPED_TRACE(c.name);
        csVImage record{};
        c.make(12, 9, 808, pixels, &record);
        csVImageMoveTo(&record, -4, 30);
        cimg_windowConst window = filledWith<cimg_windowConst>(0xA5);

        EXPECT_EQ(c.toWindow(&record, &window), 0);

        EXPECT_EQ(window.width, 12);
        EXPECT_EQ(window.height, 9);
        EXPECT_EQ(window.x0, -4);
        EXPECT_EQ(window.y0, 30);
        EXPECT_EQ(window.rootX, 0);
        EXPECT_EQ(window.rootY, 0);
        EXPECT_EQ(window.pixelSize, c.pixelSize);
        EXPECT_EQ(window.pitchPixels, 808 / c.pixelSize);
        EXPECT_EQ(window.rootWidth, 808 / c.pixelSize);
        EXPECT_EQ(window.rootHeight, 9);
        EXPECT_EQ(window.firstPixel, pixels);
        EXPECT_EQ(windowPixelAddress(window, 3, 35), legacyPixelAddress(record, 3, 35, c.pixelSize));
    }
}

TEST_F(WindowBridge, PitchInPixelsTruncatesTowardZero) {
    alignas(8) static uint8_t pixels[16];
    const struct {
        const LegacyBridgeCase* bridge;
        int32_t pitch;
        int32_t pitchPixels;
    } cases[] = {
        {&kLegacyBridges[0], 203, 203}, {&kLegacyBridges[0], -203, -203}, {&kLegacyBridges[1], 202, 101},
        {&kLegacyBridges[1], 203, 101}, {&kLegacyBridges[1], -203, -101}, {&kLegacyBridges[2], 202, 50},
        {&kLegacyBridges[2], 203, 50},  {&kLegacyBridges[2], -203, -50},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << t.bridge->name << " pitch " << t.pitch);
        csVImage record{};
        t.bridge->make(2, 1, t.pitch, pixels, &record);
        cimg_windowConst window{};
        EXPECT_EQ(t.bridge->toWindow(&record, &window), 0);
        EXPECT_EQ(window.pitchPixels, t.pitchPixels);
        EXPECT_EQ(window.rootWidth, t.pitchPixels);
    }
}

// Window record -> legacy record -> window record, starting from the
// window record of a real view, for both window bridges.
TEST_F(WindowBridge, RoundTripKeepsTheWindowAndItsPixels) {
    const struct {
        const char* name;
        int32_t pixelSize;
        void (*roundTrip)(const cimg_windowConst* in, csVImage* record, cimg_windowConst* out);
    } cases[] = {
        {"csImage", 1,
         +[](const cimg_windowConst* in, csVImage* r, cimg_windowConst* out) {
             ASSERT_EQ(generate_csImage_from_cimg_windowConst(in, reinterpret_cast<csImage*>(r)), 0);
             ASSERT_EQ(cimg_window8Const_from_csImage(reinterpret_cast<csImage*>(r),
                                                      reinterpret_cast<cimg_window8Const*>(out)),
                       0);
         }},
        {"csUSImage", 2,
         +[](const cimg_windowConst* in, csVImage* r, cimg_windowConst* out) {
             ASSERT_EQ(generate_csUSImage_from_cimg_windowConst(in, reinterpret_cast<csUSImage*>(r)), 0);
             ASSERT_EQ(cimg_window16Const_from_csUSImage(reinterpret_cast<csUSImage*>(r),
                                                         reinterpret_cast<cimg_window16Const*>(out)),
                       0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WrappedView view(64, 70, 100, c.pixelSize);
        ASSERT_GE(view.status(), 0);
        view.offsetImage(5, 7);
        view.window(10, 20, 30, 40);
        cimg_windowConst in{};
        ASSERT_GE(cimg_windowConst_init(&in, view.untyped()), 0);
        csVImage record{};
        cimg_windowConst out = filledWith<cimg_windowConst>(0xA5);

        c.roundTrip(&in, &record, &out);

        EXPECT_EQ(out.width, in.width);
        EXPECT_EQ(out.height, in.height);
        EXPECT_EQ(out.x0, in.x0);
        EXPECT_EQ(out.y0, in.y0);
        EXPECT_EQ(out.pitchPixels, in.pitchPixels);
        EXPECT_EQ(out.pixelSize, in.pixelSize);
        EXPECT_EQ(out.firstPixel, in.firstPixel);
        EXPECT_EQ(out.rootX, 0);
        EXPECT_EQ(out.rootY, 0);
        EXPECT_EQ(windowPixelAddress(out, 39, 59), windowPixelAddress(in, 39, 59));
    }
}

// The root block of a window record made from a legacy record reaches right
// to the full row stride and down to the region's height, never above or
// left of the region's first pixel.
TEST_F(WindowBridge, WindowRecordFromLegacyClipsToTheRegionCorner) {
    alignas(8) static uint8_t pixels[64 * 10];
    csImage record{};
    csImageMake(20, 10, 64, pixels, &record);
    csImageMoveTo(&record, 100, 200);
    cimg_window8Const window{};
    ASSERT_EQ(cimg_window8Const_from_csImage(&record, &window), 0);

    int32_t clipped = -1;
    EXPECT_GE(cimg_window8Const_window(&window, 110, 203, 54, 7, &clipped), 0);
    EXPECT_EQ(clipped, 0);
    EXPECT_EQ(window.firstPixel, pixels + 3 * 64 + 10);

    EXPECT_GE(cimg_window8Const_window(&window, 99, 199, 5, 5, &clipped), 0);
    EXPECT_EQ(clipped, 1);
    EXPECT_EQ(window.x0, 100);
    EXPECT_EQ(window.y0, 200);
    EXPECT_EQ(window.width, 4);
    EXPECT_EQ(window.height, 4);
    EXPECT_EQ(window.firstPixel, pixels);
}

// The root of a window record made from a record whose region does not start
// at its row's first pixel reaches pitchPixels to the right of the region's
// first pixel: a window accepted with clipped 0 runs past the row's end, and
// on the last row past the end of the buffer. It never grows below the
// region's height.
TEST_F(WindowBridge, WindowRecordFromAnInnerRegionReachesPastTheRowEnd) {
    alignas(8) static uint8_t pixels[4 * 10];
    csImage whole{};
    csImageMake(10, 4, 10, pixels, &whole);
    const csIRegion inner{6, 1, 3, 3};
    csImage part{};
    csImageWindow(&whole, &part, &inner);
    cimg_window8Const window{};
    ASSERT_EQ(cimg_window8Const_from_csImage(&part, &window), 0);
    EXPECT_EQ(window.rootWidth, 10);
    EXPECT_EQ(window.rootHeight, 3);

    int32_t clipped = -1;
    ASSERT_EQ(cimg_window8Const_window(&window, 6, 1, 10, 3, &clipped), 0);
    EXPECT_EQ(clipped, 0);
    EXPECT_EQ(window.width, 10);
    // The last pixel, root (9, 2), as an address value: 6 bytes past the end.
    const uintptr_t last = reinterpret_cast<uintptr_t>(window.firstPixel) + 2 * 10 + 9;
    EXPECT_EQ(last - reinterpret_cast<uintptr_t>(pixels), sizeof pixels + 5);

    ASSERT_EQ(cimg_window8Const_window(&window, 6, 1, 3, 4, &clipped), 0);
    EXPECT_EQ(clipped, 1);
    EXPECT_EQ(window.height, 3);
}

}  // namespace
