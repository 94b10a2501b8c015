// The vector containers take the layer's own objects where they take a
// record: views and window records of ti, and ti::Vector as an inner vector
// (an empty one included, which holds no C vector yet).
#include <algorithm>

#include "samples.hpp"

namespace {

using Objects = ti_test::StandInTest;

int64_t useCount(const cstd_ptrhConst* handle) {
    int64_t count = -1;
    EXPECT_EQ(cstd_ptrhConst_getUseCount(handle, &count), 0);
    return count;
}

TEST_F(Objects, ViewsGoInThroughTheImageCoresCopy) {
    const auto view = ti::ConstView<uint8_t>(ti::View<uint8_t>::alloc(6, 4));
    ti::Vector<cimg_image8Const> views;
    views.push_back(view);
    views.push_back(view);
    EXPECT_EQ(useCount(&view.c()->root), 3) << "each element holds a share of the root block";
    EXPECT_EQ(views[1].width, 6);
    const auto other = ti::ConstView<uint8_t>(ti::View<uint8_t>::alloc(2, 2));
    views.set(0, other);
    EXPECT_EQ(views[0].width, 2);
    EXPECT_EQ(useCount(&view.c()->root), 2);
    views.clear();
    EXPECT_EQ(useCount(&view.c()->root), 1);
}

TEST_F(Objects, WindowRecordsSort) {
    const auto view = ti::View<uint8_t>::alloc(64, 64);
    ti::Vector<cimg_window8> windows;
    for (int32_t w : {30, 10, 20}) {
        windows.push_back(ti::Window<uint8_t>::of(view, ti::Rect{0, 0, w, 5}));
    }
    std::sort(windows.begin(), windows.end(),
              [](const cimg_window8& a, const cimg_window8& b) { return a.width < b.width; });
    EXPECT_EQ(windows[0].width, 10);
    EXPECT_EQ(windows[2].width, 30);
}

TEST_F(Objects, InnerVectorsFromTiVectors) {
    ti::Vector<cstd_vector_cimg_image8Const> outer;
    const ti::Vector<cimg_image8Const> empty;
    outer.push_back(empty);
    ti::Vector<cimg_image8Const> inner;
    inner.resize(3);
    outer.push_back(inner);
    ASSERT_EQ(outer.size(), 2u);
    int32_t size = -1;
    EXPECT_EQ(cstd_vector_cimg_image8Const_getSize(&outer[0], &size), 0);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(cstd_vector_cimg_image8Const_getSize(&outer[1], &size), 0);
    EXPECT_EQ(size, 3);
    // An inner vector copied out again, as a container of its own.
    const ti::Vector<cimg_image8Const> back(outer[1]);
    EXPECT_EQ(back.size(), 3u);
    outer.set(1, empty);
    EXPECT_EQ(cstd_vector_cimg_image8Const_getSize(&outer[1], &size), 0);
    EXPECT_EQ(size, 0);
}

}  // namespace
