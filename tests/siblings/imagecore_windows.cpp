// Image core stand-in: window records filled from views (fields and address
// arithmetic) and the typed unbound window records.
#include <climits>
#include <vector>

#include "imagecore_support.hpp"
#include "tests/support/fixture.hpp"

namespace {

using namespace imagecore_test;
using WindowTest = ti_test::StandInTest;

// The init and destruct calls take a cimg_imageConst, so the tests pass a cimg_image through a
// reinterpreted pointer. No second view is made: fields set on the original are what the callee
// reads, and one destruct through this pointer ends the view.
cimg_imageConst* asConst(cimg_image* view) { return reinterpret_cast<cimg_imageConst*>(view); }

// Sizes, pitch and positions count pixels, while pixelSize counts bytes. The expected offset is
// (rootY * pitchPixels + rootX) * pixelSize. x0 and y0 are copied to the window but never enter
// the offset, which is why some cases give them odd values such as -50 and 70.
struct WindowCase {
    int32_t rootWidth, rootHeight, pitchPixels, pixelSize;
    int32_t rootX, rootY, width, height, x0, y0;
    int64_t expectOffset;  // bytes from the block's first pixel, worked out by hand
};

TEST_F(WindowTest, InitFillsEveryFieldFromViewAndBlock) {
    const WindowCase cases[] = {
        {4, 3, 4, 1, 0, 0, 4, 3, 0, 0, 0},      {4, 3, 6, 1, 2, 1, 2, 2, 12, -3, 8},  // 1 * 6 + 2
        {10, 8, 16, 2, 3, 5, 4, 1, 0, 0, 166},                                        // (5 * 16 + 3) * 2
        {7, 7, 9, 4, 6, 6, 1, 1, -50, 70, 240},                                       // (6 * 9 + 6) * 4
        {5, 2, 5, 8, 5, 2, 0, 0, 1, 1, 120},   // empty window past the last pixel: (2 * 5 + 5) * 8
        {3, 1, 1000, 3, 1, 0, 2, 1, 0, 0, 3},  // wide pitch, first row
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitchPixels << " size " << c.pixelSize << " root ("
                                        << c.rootX << ", " << c.rootY << ")");
        // Rows are allocated at the full pitch, not at rootWidth, so the padding belongs to the
        // block: 3 rows at pitch 6 with 1-byte pixels take 18 bytes. The cast comes first so that
        // the product is formed in size_t.
        std::vector<unsigned char> pixels(static_cast<size_t>(c.rootHeight) * c.pitchPixels * c.pixelSize);
        cimg_image v;
        ASSERT_EQ(
            cimg_image_constructWrap(&v, pixels.data(), c.rootWidth, c.rootHeight, c.pitchPixels, c.pixelSize), 0);
        // The wrap describes the whole root; writing the fields directly then narrows the view to
        // the window under test.
        v.rootX = c.rootX;
        v.rootY = c.rootY;
        v.width = c.width;
        v.height = c.height;
        v.x0 = c.x0;
        v.y0 = c.y0;
        auto w = patterned<cimg_windowConst>();
        ASSERT_EQ(cimg_windowConst_init(&w, asConst(&v)), 0);
        EXPECT_EQ(w.width, c.width);
        EXPECT_EQ(w.height, c.height);
        EXPECT_EQ(w.x0, c.x0);
        EXPECT_EQ(w.y0, c.y0);
        EXPECT_EQ(w.rootX, c.rootX);
        EXPECT_EQ(w.rootY, c.rootY);
        EXPECT_EQ(w.rootWidth, c.rootWidth);
        EXPECT_EQ(w.rootHeight, c.rootHeight);
        EXPECT_EQ(w.pitchPixels, c.pitchPixels);
        EXPECT_EQ(w.pixelSize, c.pixelSize);
        // Subtracting the addresses as integers gives a distance in bytes, whatever type
        // firstPixel points to.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(w.firstPixel) - reinterpret_cast<uintptr_t>(pixels.data()),
                  static_cast<uintptr_t>(c.expectOffset));
        // The view must go before pixels does, and the vector is freed at the end of each pass.
        ASSERT_EQ(cimg_imageConst_destruct(asConst(&v)), 0);
    }
}

TEST_F(WindowTest, InitOffsetIsComputedIn64Bits) {
    // Row 60000 of a 40000-pixel pitch: 2.4e9 pixels, 1.92e10 bytes in, both
    // beyond int32. Only the address is formed; the pixels are never touched.
    alignas(8) static unsigned char pixel[8];
    cimg_image v;
    ASSERT_EQ(cimg_image_constructWrap(&v, pixel, 1, 70000, 40000, 8), 0);
    // Only the row is set. The expected offset has no column term, so it relies on the wrap
    // starting the view at column 0.
    v.rootY = 60000;
    v.width = v.height = 1;
    cimg_windowConst w;
    ASSERT_EQ(cimg_windowConst_init(&w, asConst(&v)), 0);
    // The uintptr_t factor widens the product from its first step; with plain int, 60000 * 40000
    // would already overflow. Integer addresses are compared because pointer subtraction is
    // defined only within one array.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(w.firstPixel) - reinterpret_cast<uintptr_t>(pixel),
              uintptr_t{60000} * 40000 * 8);
    ASSERT_EQ(cimg_imageConst_destruct(asConst(&v)), 0);
}

TEST_F(WindowTest, InitFailsOnUnboundViewAndLeavesWindow) {
    cimg_imageConst v;
    ASSERT_EQ(cimg_imageConst_constructUnbound(&v), 0);
    auto w = patterned<cimg_windowConst>();
    // Comparing the whole record before and after also catches a partial fill made before the
    // unbound view was noticed.
    const auto before = bytesOf(w);
    EXPECT_EQ(cimg_windowConst_init(&w, &v), CIMG_STATUS_UNBOUND);
    EXPECT_EQ(bytesOf(w), before);
    // The view is still unbound here, so this status also shows that a null window is reported
    // ahead of the missing binding.
    EXPECT_EQ(cimg_windowConst_init(nullptr, &v), CIMG_STATUS_BAD_ARGUMENT);
    EXPECT_EQ(cimg_windowConst_init(&w, nullptr), CIMG_STATUS_BAD_ARGUMENT);
    ASSERT_EQ(cimg_imageConst_destruct(&v), 0);
}

// Every typed unbound window record: all fields zero, no pixels, the pixel
// size of its type.
template <class Window>
void expectUnboundWindow(int32_t (*initUnbound)(Window*), int32_t pixelSize) {
    auto w = patterned<Window>();
    // Window is deduced from the initializer's own parameter, so each record has the type its
    // function expects.
    ASSERT_EQ(initUnbound(&w), 0);
    EXPECT_EQ(w.width, 0);
    EXPECT_EQ(w.height, 0);
    EXPECT_EQ(w.x0, 0);
    EXPECT_EQ(w.y0, 0);
    EXPECT_EQ(w.rootX, 0);
    EXPECT_EQ(w.rootY, 0);
    EXPECT_EQ(w.rootWidth, 0);
    EXPECT_EQ(w.rootHeight, 0);
    EXPECT_EQ(w.pitchPixels, 0);
    EXPECT_EQ(w.firstPixel, nullptr);
    EXPECT_EQ(w.pixelSize, pixelSize);
    EXPECT_EQ(initUnbound(nullptr), CIMG_STATUS_BAD_ARGUMENT);
}

TEST_F(WindowTest, TypedInitUnboundGivesEmptyRecordOfItsPixelSize) {
    // Both the mutable and the Const record are checked at each size, because each has an
    // initializer of its own.
    expectUnboundWindow(cimg_window8_initUnbound, 1);
    expectUnboundWindow(cimg_window8Const_initUnbound, 1);
    expectUnboundWindow(cimg_window16_initUnbound, 2);
    expectUnboundWindow(cimg_window16Const_initUnbound, 2);
    expectUnboundWindow(cimg_window32_initUnbound, 4);
    expectUnboundWindow(cimg_window32Const_initUnbound, 4);
}

}  // namespace
