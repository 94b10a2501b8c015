// Image core stand-in: views bound from the start, over a new zero-filled
// block or over the caller's pixels, and their argument checks.
#include <climits>
#include <vector>

#include "imagecore_support.hpp"
#include "tests/support/fixture.hpp"

namespace {

using namespace imagecore_test;
using BoundViewTest = ti_test::StandInTest;

// Tests the two constructors that give a bound view, one over a newly allocated zero-filled block
// and one over pixels the caller owns. On success the view goes through expectWholeBlock for its
// fields and share counts, then a window record is made from it to reach the pixels. The failure
// tests start from storage filled with a byte pattern and compare it afterwards, so a rejected
// call must not have written to the record.
cimg_imageConst* asConst(cimg_image* view) { return reinterpret_cast<cimg_imageConst*>(view); }

// Holds only for a fresh view that has not been copied: a use count of 1 means that no other view
// shares the root or the transform. The root's size is read from the block itself, so it is
// checked apart from the view's own width and height.
void expectWholeBlock(const cimg_image& v, int32_t width, int32_t height) {
    EXPECT_EQ(v.width, width);
    EXPECT_EQ(v.height, height);
    EXPECT_EQ(v.x0, 0);
    EXPECT_EQ(v.y0, 0);
    EXPECT_EQ(v.rootX, 0);
    EXPECT_EQ(v.rootY, 0);
    EXPECT_EQ(rootSize(v.root), (std::pair{width, height}));
    EXPECT_EQ(useCount(v.root), 1);
    EXPECT_EQ(useCount(v.imageFromClient.handle), 1);
    EXPECT_TRUE(isIdentity(v.imageFromClient));
    EXPECT_NE(v.coreTag_, 0);
}

TEST_F(BoundViewTest, ConstructAllocMakesZeroFilledWholeBlockView) {
    const int64_t blocks = csys_test_liveBlocks();
    cimg_image a, b;
    ASSERT_EQ(cimg_image_constructAlloc(&a, 5, 3, 7, 4), 0);
    ASSERT_EQ(cimg_image_constructAlloc(&b, 0, 0, 0, 1), 0);  // an empty block is still bound
    expectWholeBlock(a, 5, 3);
    expectWholeBlock(b, 0, 0);
    // Two blocks must carry different tags, even when one of them is empty.
    EXPECT_NE(a.coreTag_, b.coreTag_);

    cimg_windowConst w;
    ASSERT_EQ(cimg_windowConst_init(&w, asConst(&a)), 0);
    ASSERT_NE(w.firstPixel, nullptr);
    const auto* bytes = static_cast<const unsigned char*>(w.firstPixel);
    // Three rows at a pitch of 7 pixels of 4 bytes make 84 bytes, so the two padding pixels after
    // each row's 5 are checked for zero as well.
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 3 * 7 * 4), std::vector<unsigned char>(3 * 7 * 4, 0));
    int32_t bound = 0;
    ASSERT_EQ(cimg_imageConst_getIsBound(asConst(&b), &bound), 0);
    EXPECT_EQ(bound, 1);

    ASSERT_EQ(cimg_imageConst_destruct(asConst(&a)), 0);
    ASSERT_EQ(cimg_imageConst_destruct(asConst(&b)), 0);
    EXPECT_EQ(csys_test_liveBlocks(), blocks);
}

TEST_F(BoundViewTest, ConstructWrapBorrowsCallerPixels) {
    std::vector<uint16_t> pixels(6 * 4, 0x1234);
    cimg_image v;
    ASSERT_EQ(cimg_image_constructWrap(&v, pixels.data(), 5, 4, 6, 2), 0);
    expectWholeBlock(v, 5, 4);
    cimg_windowConst w;
    ASSERT_EQ(cimg_windowConst_init(&w, asConst(&v)), 0);
    EXPECT_EQ(w.firstPixel, pixels.data());
    EXPECT_EQ(w.pitchPixels, 6);
    EXPECT_EQ(w.pixelSize, 2);

    // The caller's pixels are neither cleared nor released (ASan would catch
    // a free of vector storage).
    ASSERT_EQ(cimg_imageConst_destruct(asConst(&v)), 0);
    EXPECT_EQ(pixels, std::vector<uint16_t>(6 * 4, 0x1234));
}

struct GeometryCase {
    const char* what;
    int32_t width, height, pitchPixels, pixelSize;
};

TEST_F(BoundViewTest, BadGeometryFailsAndLeavesStorage) {
    // Each row breaks one rule. In the last one a row takes (2^31 - 1)^2 bytes, about 4.6e18,
    // which still fits int64, but three such rows do not.
    const GeometryCase cases[] = {
        {"negative width", -1, 2, 4, 1},
        {"negative height", 2, -1, 4, 1},
        {"pitch below width", 5, 2, 4, 1},
        {"negative pitch", 0, 2, -1, 1},
        {"zero pixel size", 2, 2, 2, 0},
        {"negative pixel size", 2, 2, 2, -4},
        {"byte count overflows", INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
        {"rows times row bytes overflow", 1, 3, INT32_MAX, INT32_MAX},
    };
    unsigned char pixels[64] = {};
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto v = patterned<cimg_image>();
        const auto before = bytesOf(v);
        EXPECT_EQ(cimg_image_constructAlloc(&v, c.width, c.height, c.pitchPixels, c.pixelSize),
                  CIMG_STATUS_BAD_ARGUMENT);
        EXPECT_EQ(cimg_image_constructWrap(&v, pixels, c.width, c.height, c.pitchPixels, c.pixelSize),
                  CIMG_STATUS_BAD_ARGUMENT);
        EXPECT_EQ(bytesOf(v), before);
    }
    // The geometry is valid from here on, so only the null pointer can cause the failure.
    auto v = patterned<cimg_image>();
    EXPECT_EQ(cimg_image_constructWrap(&v, nullptr, 1, 1, 1, 1), CIMG_STATUS_BAD_ARGUMENT);
    EXPECT_EQ(cimg_image_constructAlloc(nullptr, 1, 1, 1, 1), CIMG_STATUS_BAD_ARGUMENT);
    EXPECT_EQ(cimg_image_constructWrap(nullptr, pixels, 1, 1, 1, 1), CIMG_STATUS_BAD_ARGUMENT);
}

TEST_F(BoundViewTest, ConstructAllocReportsNoMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer aborts on an allocation this large";
#else
    // 2^62 bytes: a valid geometry that no allocator can satisfy.
    auto v = patterned<cimg_image>();
    const auto before = bytesOf(v);
    EXPECT_EQ(cimg_image_constructAlloc(&v, 1 << 30, 1 << 30, 1 << 30, 4), CIMG_STATUS_NO_MEMORY);
    EXPECT_EQ(bytesOf(v), before);
#endif
}

}  // namespace
