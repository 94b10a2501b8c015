// Bad input that the operations leave to the caller must not become
// undefined behaviour: negative or huge sizes make every legacy creator give
// null and allocate nothing; out-of-range indexes, positions and counts make
// the vector operations fail; int32-extreme coordinates in the window and
// placement operations give a status or a record, never a trap under the
// sanitizers. The case tables below are the inputs tried.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "tests/support/fixture.hpp"
#include "typedimage/typedimage.h"
#include "typedimage/legacy.def"

// Memory that can't be had is a null from malloc, as the language has it,
// also under AddressSanitizer (which aborts by default).
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "allocator_may_return_null=1";
}

namespace ti_reliability {
namespace {

// Each test counts the inputs it tried and prints the count when it ends,
// so that the figure holds however the tests are run (one process each
// under ctest, or all in one).
class BadInput : public ti_test::StandInTest {
protected:
    void TearDown() override {
        std::printf("RELIABILITY bad-input test=%s cases=%d\n",
                    ::testing::UnitTest::GetInstance()->current_test_info()->name(), cases_);
        EXPECT_GT(cases_, 0);
        ti_test::StandInTest::TearDown();
    }
    int cases_ = 0;
};

struct Size {
    int width, height;
};
// Negative sizes and blocks no allocator can give (2^56 bytes and more, at
// every pixel size, bits included).
const Size kBadSizes[] = {
    {-1, 1},
    {1, -1},
    {-1, -1},
    {INT_MIN, 1},
    {1, INT_MIN},
    {INT_MIN, INT_MIN},
    {INT_MAX, INT_MAX},
    {INT_MAX / 8, INT_MAX},
    {1 << 30, 1 << 30},
};
// Rows whose byte count leaves int32 (a binary row of that many bits is a
// block that can be had, so these are tried on the byte types only).
const Size kRowOverflowSizes[] = {{INT_MAX, 1}, {INT_MAX - 6, 1}};

TEST_F(BadInput, CreatorsGiveNullAndAllocateNothing) {
    for (const Size& size : kBadSizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        const csIRegion region{-3, 5, size.width, size.height};
        const int64_t blocks = csys_test_liveBlocks();
#define TI_REL_CHECK_CREATORS(R, P, CODE)                                                  \
    {                                                                                      \
        EXPECT_EQ(R##Create(size.width, size.height), nullptr) << #R "Create";             \
        EXPECT_EQ(R##CreateReg(&region), nullptr) << #R "CreateReg";                       \
        R* slot = R##Create(1, 1);                                                         \
        EXPECT_EQ(R##SetSize(&slot, size.width, size.height), nullptr) << #R "SetSize";    \
        EXPECT_EQ(slot, nullptr) << #R "SetSize slot";                                     \
        R* model = R##Create(1, 1);                                                        \
        EXPECT_EQ(csVImageCreateReg(reinterpret_cast<csVImage*>(model), &region), nullptr) \
            << #R " csVImageCreateReg";                                                    \
        R##Free(model);                                                                    \
        cases_ += 4;                                                                       \
    }
        TI_LEGACY_TYPES(TI_REL_CHECK_CREATORS)
        TI_BINARY_TYPES(TI_REL_CHECK_CREATORS)
        EXPECT_EQ(csys_test_liveBlocks(), blocks);
    }
    for (const Size& size : kRowOverflowSizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height) + " (rows)");
        const csIRegion region{-3, 5, size.width, size.height};
        const int64_t blocks = csys_test_liveBlocks();
        TI_LEGACY_TYPES(TI_REL_CHECK_CREATORS)
        EXPECT_EQ(csys_test_liveBlocks(), blocks);
    }
#undef TI_REL_CHECK_CREATORS
}

// Out-of-range indexes, positions and counts, on a vector of two 8-bit
// window records: each operation fails and leaves the vector as it was.
constexpr intptr_t kHuge = INTPTR_MAX;
struct IndexCase {
    const char* name;
    ti_status (*run)(cstd_vector_cimg_window8* v, const cimg_window8* e);
};
const IndexCase kIndexCases[] = {
    {"getElement -1",
     [](cstd_vector_cimg_window8* v, const cimg_window8*) {
         cimg_window8* p = nullptr;
         return cstd_vector_cimg_window8_getElement(v, -1, &p);
     }},
    {"getElement size",
     [](cstd_vector_cimg_window8* v, const cimg_window8*) {
         cimg_window8* p = nullptr;
         return cstd_vector_cimg_window8_getElement(v, 2, &p);
     }},
    {"getElementConst huge",
     [](cstd_vector_cimg_window8* v, const cimg_window8*) {
         const cimg_window8* p = nullptr;
         return cstd_vector_cimg_window8_getElementConst(v, kHuge, &p);
     }},
    {"getElementConst min",
     [](cstd_vector_cimg_window8* v, const cimg_window8*) {
         const cimg_window8* p = nullptr;
         return cstd_vector_cimg_window8_getElementConst(v, INTPTR_MIN, &p);
     }},
    {"insert -1", [](cstd_vector_cimg_window8* v,
                     const cimg_window8* e) { return cstd_vector_cimg_window8_insert(v, -1, e, 1); }},
    {"insert size+1", [](cstd_vector_cimg_window8* v,
                         const cimg_window8* e) { return cstd_vector_cimg_window8_insert(v, 3, e, 1); }},
    {"insert count -1", [](cstd_vector_cimg_window8* v,
                           const cimg_window8* e) { return cstd_vector_cimg_window8_insert(v, 0, e, -1); }},
    {"insertElement huge",
     [](cstd_vector_cimg_window8* v, const cimg_window8* e) {
         return cstd_vector_cimg_window8_insertElement(v, kHuge, e);
     }},
    {"erase -1",
     [](cstd_vector_cimg_window8* v, const cimg_window8*) { return cstd_vector_cimg_window8_erase(v, -1, 1); }},
    {"erase past end",
     [](cstd_vector_cimg_window8* v, const cimg_window8*) { return cstd_vector_cimg_window8_erase(v, 1, 2); }},
    {"erase huge count",
     [](cstd_vector_cimg_window8* v, const cimg_window8*) { return cstd_vector_cimg_window8_erase(v, 1, kHuge); }},
    {"erase count -1",
     [](cstd_vector_cimg_window8* v, const cimg_window8*) { return cstd_vector_cimg_window8_erase(v, 0, -1); }},
    {"eraseElement size",
     [](cstd_vector_cimg_window8* v, const cimg_window8*) { return cstd_vector_cimg_window8_eraseElement(v, 2); }},
    {"eraseElement min", [](cstd_vector_cimg_window8* v,
                            const cimg_window8*) { return cstd_vector_cimg_window8_eraseElement(v, INTPTR_MIN); }},
    {"resize -1",
     [](cstd_vector_cimg_window8* v, const cimg_window8*) { return cstd_vector_cimg_window8_resize(v, -1); }},
    {"resize huge",
     [](cstd_vector_cimg_window8* v, const cimg_window8*) { return cstd_vector_cimg_window8_resize(v, kHuge); }},
    {"reserve huge",
     [](cstd_vector_cimg_window8* v, const cimg_window8*) { return cstd_vector_cimg_window8_reserve(v, kHuge); }},
    {"resizeFill huge", [](cstd_vector_cimg_window8* v,
                           const cimg_window8* e) { return cstd_vector_cimg_window8_resizeFill(v, kHuge, e); }},
    {"assignElements -1", [](cstd_vector_cimg_window8* v,
                             const cimg_window8* e) { return cstd_vector_cimg_window8_assignElements(v, e, -1); }},
};

TEST_F(BadInput, OutOfRangeVectorIndexesFail) {
    cimg_image view{};
    ASSERT_EQ(cimg_image_constructAlloc(&view, 4, 3, 4, 1), 0);
    cimg_window8 element{};
    ASSERT_EQ(cimg_windowConst_init(reinterpret_cast<cimg_windowConst*>(&element),
                                    reinterpret_cast<cimg_imageConst*>(&view)),
              0);
    for (const IndexCase& c : kIndexCases) {
        SCOPED_TRACE(c.name);
        cstd_vector_cimg_window8 v{};
        ASSERT_EQ(cstd_vector_cimg_window8_constructFill(&v, 2, &element), 0);
        EXPECT_LT(c.run(&v, &element), 0);
        int32_t size = -1;
        EXPECT_EQ(cstd_vector_cimg_window8_getSize(&v, &size), 0);
        EXPECT_EQ(size, 2);
        EXPECT_EQ(cstd_vector_cimg_window8_destruct(&v), 0);
        ++cases_;
    }
    EXPECT_EQ(cimg_imageConst_destruct(reinterpret_cast<cimg_imageConst*>(&view)), 0);
}

// int32-extreme coordinates and sizes for the window and placement
// operations: a status (views, window records) or the record back (legacy).
const int kExtremes[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};

TEST_F(BadInput, ExtremeCoordinatesNeverTrap) {
    cimg_image view{};
    ASSERT_EQ(cimg_image_constructAlloc(&view, 8, 6, 8, 1), 0);
    auto* constView = reinterpret_cast<cimg_imageConst*>(&view);
    // drift takes the relative moves, whose coordinates wrap; image is
    // placed only absolutely, so that its pixels can be read.
    csImage* image = csImageCreate(4, 3);
    csImage* drift = csImageCreate(4, 3);
    csBImage* bits = csBImageCreate(9, 3);
    ASSERT_TRUE(image != nullptr && drift != nullptr && bits != nullptr);
    for (int x : kExtremes) {
        for (int y : kExtremes) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            const cimg_image saved = view;
            const cstd_rect32 rect{x, y, x, y};
            int32_t clipped = 0;
            // Views and window records: x, y as origin and as size.
            cimg_imageConst copy{};
            ASSERT_EQ(cimg_imageConst_constructCopy(&copy, constView), 0);
            for (ti_status s :
                 {cimg_imageConst_window(&copy, x, y, 2, 2, &clipped),
                  cimg_imageConst_window(&copy, 0, 0, x, y, &clipped),
                  cimg_imageConst_windowRootPixels(&copy, x, y, 2, 2, &clipped),
                  cimg_imageConst_windowRootPixels(&copy, 1, 1, x, y, &clipped),
                  cimg_imageConst_subWindow(&copy, x, y, 1, 1), cimg_imageConst_subWindow(&copy, 0, 0, x, y),
                  cimg_imageConst_setWindowRect(&copy, &rect, &clipped)}) {
                EXPECT_TRUE(s >= 0 || s == STATUS_BAD_ARGUMENT) << s;
                cases_ += 1;
            }
            EXPECT_EQ(cimg_imageConst_destruct(&copy), 0);
            copy = {};
            copy.x0 = x, copy.y0 = y, copy.width = INT_MAX, copy.height = INT_MAX;  // window fields only
            cstd_rect32 common{};
            EXPECT_GE(cimg_imageConst_gcr(&copy, constView, &common, nullptr), 0);
            cimg_windowConst win{};
            ASSERT_EQ(cimg_windowConst_init(&win, constView), 0);
            for (ti_status s : {cimg_windowConst_window(&win, x, y, 2, 2, &clipped),
                                cimg_windowConst_window(&win, 0, 0, x, y, &clipped),
                                cimg_windowConst_windowRect(&win, &rect, &clipped),
                                cimg_windowConst_initWindow(&win, constView, &rect, &clipped)}) {
                EXPECT_TRUE(s >= 0 || s == STATUS_BAD_ARGUMENT) << s;
                cases_ += 1;
            }
            EXPECT_EQ(view.width, saved.width);
            // Legacy placement: the record comes back and keeps its size.
            EXPECT_EQ(csImageMoveTo(image, x, y), image);
            EXPECT_EQ(csImageMoveBy(drift, x, y), drift);
            EXPECT_EQ(csImageSetOrigin(image, x, y), image);
            EXPECT_EQ(csImageMoveToCenter(image, x, y), image);
            const csIRegion roi{x, y, x, y};
            EXPECT_EQ(csImageMoveToRoi(image, &roi), image);
            csImage window{};
            EXPECT_EQ(csImageWindow(image, &window, &roi), &window);
            EXPECT_EQ(csBImageMoveTo(bits, x, y), bits);
            EXPECT_EQ(csBImageMoveBy(bits, x, y), bits);
            EXPECT_EQ(csVImageMoveTo(reinterpret_cast<csVImage*>(image), x, y),
                      reinterpret_cast<csVImage*>(image));
            EXPECT_EQ(csImageWidth(image), 4);
            // A record placed with MoveTo reads its own pixel at its corner.
            csImageMoveTo(image, x, y);
            EXPECT_EQ(csImageWithin(image, x, y), 1);
            EXPECT_EQ(csImageZGet(image, x, y), csImageCGet(image, x, y));
            EXPECT_EQ(csImagePixAddr(image, x, y), csImageLowAddr(image));
            cases_ += 12;
        }
    }
    csImageFree(image);
    csImageFree(drift);
    csBImageFree(bits);
    EXPECT_EQ(cimg_imageConst_destruct(constView), 0);
}

}  // namespace
}  // namespace ti_reliability
