// Scaling over threads: every case runs on 1, 2, 4 and 8 threads and on as
// many threads as the machine has cores. In the private cases each thread
// works on records of its own, made by the thread before its timed loop;
// in the shared cases every thread works on its own copy of one view over
// one root block that all threads share: windows, which only read what is
// shared, and getWindowEntire, whose temporary copy of the view writes the
// shared reference counts. Rates are library calls per second summed over
// the threads, in real time; bench/report divides each rate by the
// one-thread rate (the speed-up) and by the thread count (the efficiency).
//
// Names: scale_<case>/ours/<private|shared>, to which Google Benchmark adds
// /real_time/threads:<n>.
#include <cstring>

#include "bound_view.hpp"
#include "registry.hpp"

namespace bench {
namespace {

// Side of every image the cases make: small records, so that the figures
// are those of the calls, not of the pixels.
constexpr int kSide = 16;

// A request inside the image and one the window has to clip, in image
// coordinates; the thread index moves the first, so that no two threads
// ask for quite the same window.
csIRegion insideRequest(int thread) { return csIRegion{thread % 4, 2, 8, 8}; }
constexpr csIRegion kClippedRequest{-3, 10, 8, 8};

// Ends a thread's run: its calls count as items unless one of them failed.
void finish(benchmark::State& state, bool ok, int64_t callsPerRound) {
    if (!ok) {
        state.SkipWithError("a call failed");
        return;
    }
    countItems(state, callsPerRound);
}

// window and getWindowEntire on a view of the thread's.
void viewWindowPrivate(benchmark::State& state) {
    BoundView view(kSide, kSide);
    const csIRegion q = insideRequest(state.thread_index());
    bool ok = true;
    for (auto _ : state) {
        cstd_rect32 entire{};
        ok &= cimg_imageConst_window(view.get(), q.x0, q.y0, q.width, q.height, nullptr) >= 0;
        ok &= cimg_imageConst_getWindowEntire(view.get(), &entire) >= 0;
    }
    finish(state, ok, 2);
}

// The one view all threads copy: made by the first thread to get here,
// alive until the process ends.
const cimg_imageConst* sharedView() {
    static const BoundView shared(kSide, kSide);
    return shared.get();
}

// A thread's own copy of the shared view, ended with the object.
class SharedCopy {
public:
    SharedCopy() { ok_ = cimg_imageConst_constructCopy(&copy_, sharedView()) >= 0; }
    ~SharedCopy() {
        if (ok_) {
            cimg_imageConst_destruct(&copy_);
        }
    }
    SharedCopy(const SharedCopy&) = delete;
    SharedCopy& operator=(const SharedCopy&) = delete;

    bool ok() const { return ok_; }
    cimg_imageConst* get() { return &copy_; }

private:
    cimg_imageConst copy_{};
    bool ok_ = false;
};

// window, inside and clipped, on the thread's copy: each reads the shared
// root block's extent and writes only the copy.
void rootWindowShared(benchmark::State& state) {
    SharedCopy copy;
    if (!copy.ok()) {
        state.SkipWithError("cimg_imageConst_constructCopy failed");
        return;
    }
    const csIRegion q = insideRequest(state.thread_index());
    const csIRegion c = kClippedRequest;
    bool ok = true;
    for (auto _ : state) {
        ok &= cimg_imageConst_window(copy.get(), q.x0, q.y0, q.width, q.height, nullptr) >= 0;
        ok &= cimg_imageConst_window(copy.get(), c.x0, c.y0, c.width, c.height, nullptr) >= 0;
    }
    finish(state, ok, 2);
}

// getWindowEntire on the thread's copy: it works on a temporary copy of the
// view, so every call takes and gives back a share of the root block and of
// the transform, whose counts all threads write.
void rootEntireShared(benchmark::State& state) {
    SharedCopy copy;
    if (!copy.ok()) {
        state.SkipWithError("cimg_imageConst_constructCopy failed");
        return;
    }
    bool ok = true;
    for (auto _ : state) {
        cstd_rect32 entire{};
        ok &= cimg_imageConst_getWindowEntire(copy.get(), &entire) >= 0;
    }
    finish(state, ok, 1);
}

// The transform as a shared handle (get, set back) and as a linear value
// (set, then the inverse read back).
void transforms(benchmark::State& state) {
    BoundView view(kSide, kSide);
    cmath_xformPtrhConst held{};
    if (cmath_xformPtrhConst_construct(&held) < 0) {
        state.SkipWithError("cmath_xformPtrhConst_construct failed");
        return;
    }
    const cmath_xformLinear linear{2.0, 0.0, 0.0, 2.0, 1.0 + state.thread_index(), 3.0};
    cmath_xformLinear inverse{};
    bool ok = true;
    for (auto _ : state) {
        ok &= cimg_imageConst_getImageFromClientXform(view.get(), &held) >= 0;
        ok &= cimg_imageConst_setImageFromClientXform(view.get(), &held) >= 0;
        ok &= cimg_imageConst_setLinearImageFromClientXform(view.get(), &linear) >= 0;
        ok &= cimg_imageConst_getLinearClientFromImageXform(view.get(), &inverse) >= 0;
    }
    ok &= cmath_xformPtrhConst_destruct(&held) >= 0;
    finish(state, ok, 4);
}

// A window record of the thread's, moved to a window inside and to one that
// is clipped.
void windowRecords(benchmark::State& state) {
    BoundView view(kSide, kSide);
    cimg_windowConst window{};
    if (cimg_windowConst_init(&window, view.get()) < 0) {
        state.SkipWithError("cimg_windowConst_init failed");
        return;
    }
    const csIRegion q = insideRequest(state.thread_index());
    const csIRegion c = kClippedRequest;
    bool ok = true;
    for (auto _ : state) {
        ok &= cimg_windowConst_window(&window, q.x0, q.y0, q.width, q.height, nullptr) >= 0;
        ok &= cimg_windowConst_window(&window, c.x0, c.y0, c.width, c.height, nullptr) >= 0;
    }
    finish(state, ok, 2);
}

// A vector of views of the thread's: filled by pushBack, read by getElement,
// copied and ended.
constexpr int kVectorElements = 8;

void vectors(benchmark::State& state) {
    BoundView view(kSide, kSide);
    cimg_image8 element;
    std::memcpy(&element, view.get(), sizeof element);
    cstd_vector_cimg_image8 v;
    cstd_vector_cimg_image8 copy;
    bool ok = true;
    for (auto _ : state) {
        ok &= cstd_vector_cimg_image8_constructEmpty(&v) >= 0;
        for (int i = 0; i < kVectorElements; ++i) {
            ok &= cstd_vector_cimg_image8_pushBack(&v, &element) >= 0;
        }
        for (int i = 0; i < kVectorElements; ++i) {
            cimg_image8* e = nullptr;
            ok &= cstd_vector_cimg_image8_getElement(&v, i, &e) >= 0;
            benchmark::DoNotOptimize(e);
        }
        ok &= cstd_vector_cimg_image8_constructCopy(&copy, &v) >= 0;
        ok &= cstd_vector_cimg_image8_destruct(&copy) >= 0;
        ok &= cstd_vector_cimg_image8_destruct(&v) >= 0;
        if (!ok) {
            break;
        }
    }
    finish(state, ok, 4 + 2 * kVectorElements);
}

// Legacy records: a small one created, filled, copied into one of the
// thread's and released.
void legacy(benchmark::State& state) {
    csImage* target = csImageCreate(kSide, kSide);
    if (target == nullptr) {
        state.SkipWithError("csImageCreate failed");
        return;
    }
    const auto value = static_cast<uint8_t>(state.thread_index());
    bool ok = true;
    for (auto _ : state) {
        csImage* image = csImageCreate(kSide, kSide);
        if (image == nullptr) {
            ok = false;
            break;
        }
        ok &= csImageSet(image, value) == image;
        ok &= csImageCopy(image, target) == target;
        ok &= csImageFree(image) >= 0;
    }
    ok &= csImageFree(target) >= 0;
    finish(state, ok, 4);
}

// The bridges both ways: a legacy record generated from a view of the
// thread's, and a window record made from that legacy record.
void bridges(benchmark::State& state) {
    BoundView view(kSide, kSide);
    csImage image = csImageNull;
    csClientData clientData = csClientDataDefault;
    cimg_window8Const window{};
    bool ok = true;
    for (auto _ : state) {
        ok &= generate_csImage_from_cimg_image8Const(view.get8(), &image, &clientData) >= 0;
        ok &= cimg_window8Const_from_csImage(&image, &window) >= 0;
    }
    finish(state, ok, 2);
}

}  // namespace

void registerScaling() {
    addScaling(Scaling::view_window, viewWindowPrivate);
    addScaling(Scaling::transforms, transforms);
    addScaling(Scaling::window_record, windowRecords);
    addScaling(Scaling::vector, vectors);
    addScaling(Scaling::legacy, legacy);
    addScaling(Scaling::bridge, bridges);
    addScaling(Scaling::root_window, rootWindowShared);
    addScaling(Scaling::root_entire, rootEntireShared);
}

}  // namespace bench
