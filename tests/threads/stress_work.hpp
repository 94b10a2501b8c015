// The thread stress work: several threads, each with its own views, window
// records, legacy records and vectors, over one shared root block, one
// shared transform and the shared read-only constants. Run by the stress
// test with test support on and once more in a process that never switches
// it on.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <latch>
#include <thread>
#include <vector>

#include "typedimage/typedimage.h"

namespace threads_test {

constexpr int32_t kThreads = 8;
constexpr int32_t kIterations = 2000;
constexpr int32_t kWidth = 64;
constexpr int32_t kBand = 16;  // rows of the shared block each thread owns
inline const cmath_xformLinear kShared{{5, -3, 2, 0, 0, 2}};

// What every thread shares: the root block, a view over all of it, and a
// transform handle. Built before and torn down after the threads.
struct Shared {
    Shared() {
        EXPECT_EQ(cimg_image_constructAlloc(&root, kWidth, kBand * kThreads, kWidth + 3, 1), 0);
        EXPECT_EQ(cmath_xformPtrhConst_constructLinear(&xform, &kShared), 0);
    }
    ~Shared() {
        EXPECT_EQ(cmath_xformPtrhConst_destruct(&xform), 0);
        EXPECT_EQ(cimg_imageConst_destruct(view()), 0);
    }
    cimg_imageConst* view() { return reinterpret_cast<cimg_imageConst*>(&root); }
    cimg_image root{};
    cmath_xformPtrhConst xform{};
};

// The value thread t leaves in its band after iteration i.
inline uint8_t bandValue(int32_t t, int32_t i) { return static_cast<uint8_t>(1 + t * 29 + i); }

// One thread's work; counts every check that failed (gtest assertions are
// kept on the main thread).
inline void work(Shared* shared, int32_t t, std::atomic<int64_t>* failures) {
    auto check = [failures](bool ok) {
        if (!ok) {
            failures->fetch_add(1, std::memory_order_relaxed);
        }
    };
    const int32_t top = t * kBand;
    for (int32_t i = 0; i < kIterations; ++i) {
        // A view of its own band, sharing the root block and the transform.
        cimg_image8Const band{};
        auto* untyped = reinterpret_cast<cimg_imageConst*>(&band);
        check(cimg_imageConst_constructCopy(untyped, shared->view()) == 0);
        int32_t clipped = -1;
        check(cimg_image8Const_window(&band, 0, top, kWidth, kBand, &clipped) >= 0 && clipped == 0);
        check(cimg_image8Const_setImageFromClientXform(&band, &shared->xform) >= 0);
        cmath_xformLinear linear{};
        check(cimg_image8Const_getLinearImageFromClientXform(&band, &linear) >= 0);
        check(std::memcmp(&linear, &kShared, sizeof linear) == 0);
        cstd_rect32 common{};
        int32_t isNull = -1;
        check(cimg_imageConst_gcr(shared->view(), untyped, &common, &isNull) >= 0);
        check(isNull == 0 && common.y == top && common.height == kBand);

        // Window records of the band, narrowed in turn.
        cimg_window8Const window{};
        const cstd_rect32 whole{0, top, kWidth, kBand};
        check(cimg_window8Const_initWindow(&window, &band, &whole, &clipped) >= 0 && clipped == 0);
        check(cimg_window8Const_window(&window, 4, top + 2, 8, 8, &clipped) >= 0 && clipped == 0);

        // A legacy record over the band's pixels: fill, probe, and a copy
        // into a record of its own, filled outside an inner rectangle.
        csImage legacy{};
        csClientData data{};
        check(generate_csImage_from_cimg_image8Const(&band, &legacy, &data) == 0);
        const uint8_t value = bandValue(t, i);
        csImageSet(&legacy, value);
        check(csImageCGet(&legacy, kWidth - 1, top + kBand - 1) == value);
        csImage* own = csImageCreate(kWidth, kBand);
        check(own != nullptr);
        if (own != nullptr) {
            csImageMoveTo(own, 0, top);
            check(csImageCopy(&legacy, own) == own);
            const csIRegion inside{2, top + 2, 4, 4};
            csImageSetOutsideReg(own, &inside, 0);
            check(csImageCGet(own, 3, top + 3) == value && csImageCGet(own, 0, top) == 0);
            check(csImageClientData(own)->zScale == csClientDataDefault.zScale);
            csImageFree(own);
        }

        // A plain vector of window records and a shareable vector of views
        // that share the root block.
        cstd_vector_cimg_window8Const windows{};
        check(cstd_vector_cimg_window8Const_constructEmpty(&windows) == 0);
        cstd_vector_cimg_image8ConstShareable views{};
        check(cstd_vector_cimg_image8ConstShareable_constructEmpty(&views) == 0);
        for (int32_t k = 0; k < 8; ++k) {
            check(cstd_vector_cimg_window8Const_pushBack(&windows, &window) == 0);
            check(cstd_vector_cimg_image8ConstShareable_pushBack(&views, &band) == 0);
        }
        cimg_window8Const* element = nullptr;
        check(cstd_vector_cimg_window8Const_getElement(&windows, 7, &element) == 0 && element != nullptr &&
              element->firstPixel == window.firstPixel);
        check(cstd_vector_cimg_window8Const_destruct(&windows) == 0);
        check(cstd_vector_cimg_image8ConstShareable_destruct(&views) == 0);
        check(cimg_imageConst_destruct(untyped) == 0);
    }
}

// Runs work() on kThreads threads at once; returns how many checks failed.
inline int64_t runThreads(Shared& shared) {
    std::atomic<int64_t> failures{0};
    std::vector<std::thread> threads;
    for (int32_t t = 0; t < kThreads; ++t) {
        threads.emplace_back(work, &shared, t, &failures);
    }
    for (auto& thread : threads) {
        thread.join();
    }
    return failures.load();
}

// Last references released on worker threads: each worker takes
// kCopies references of its own to one root block (from the main
// thread's view, all at once with the other workers), writes its band of
// pixels and reads it back through them, and releases them again. The
// main thread drops its view as soon as every worker holds its copies, so
// the block is freed on whichever worker releases last: the other
// workers' pixel writes must be ordered before that free by the release
// of their references. Returns how many checks failed; *heldCount
// receives the block's use count while the workers held their copies.
constexpr int32_t kCopies = 500;
constexpr int32_t kReleaseRounds = 20;

inline int64_t releaseOnWorkers(int64_t* heldCount) {
    std::atomic<int64_t> failures{0};
    auto check = [&failures](bool ok) {
        if (!ok) {
            failures.fetch_add(1, std::memory_order_relaxed);
        }
    };
    cimg_image root{};
    if (cimg_image_constructAlloc(&root, kWidth, kBand * kThreads, kWidth, 1) != 0) {
        return 1;
    }
    auto* rootView = reinterpret_cast<cimg_imageConst*>(&root);
    std::latch held(kThreads + 1);
    std::latch dropped(1);
    auto worker = [&](int32_t t) {
        std::vector<cimg_imageConst> copies(kCopies);
        for (cimg_imageConst& copy : copies) {
            check(cimg_imageConst_constructCopy(&copy, rootView) == 0);
        }
        held.count_down();
        dropped.wait();
        cimg_windowConst window{};
        check(cimg_windowConst_init(&window, &copies[0]) == 0);
        auto* pixels = static_cast<uint8_t*>(const_cast<void*>(window.firstPixel));
        const uint8_t value = bandValue(t, 0);
        for (int32_t y = t * kBand; y < (t + 1) * kBand; ++y) {
            std::memset(pixels + int64_t{y} * window.pitchPixels, value, kWidth);
        }
        check(pixels[int64_t{(t + 1) * kBand - 1} * window.pitchPixels + kWidth - 1] == value);
        for (cimg_imageConst& copy : copies) {
            check(cimg_imageConst_destruct(&copy) == 0);
        }
    };
    std::vector<std::thread> threads;
    for (int32_t t = 0; t < kThreads; ++t) {
        threads.emplace_back(worker, t);
    }
    held.arrive_and_wait();
    check(cstd_ptrhConst_getUseCount(&rootView->root, heldCount) == 0);
    check(cimg_imageConst_destruct(rootView) == 0);
    dropped.count_down();
    for (auto& thread : threads) {
        thread.join();
    }
    return failures.load();
}

// Whether every band holds its thread's last value and nothing else.
inline ::testing::AssertionResult bandsHoldLastValues(Shared& shared) {
    cimg_windowConst all{};
    if (cimg_windowConst_init(&all, shared.view()) != 0) {
        return ::testing::AssertionFailure() << "no window over the shared block";
    }
    const auto* pixels = static_cast<const uint8_t*>(all.firstPixel);
    for (int32_t y = 0; y < kBand * kThreads; ++y) {
        const uint8_t expected = bandValue(y / kBand, kIterations - 1);
        for (int32_t x = 0; x < kWidth; ++x) {
            if (pixels[int64_t{y} * all.pitchPixels + x] != expected) {
                return ::testing::AssertionFailure() << "at " << x << ", " << y;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace threads_test
