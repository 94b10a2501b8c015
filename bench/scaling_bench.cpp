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
// Every thread count, one included, runs on worker threads of its own,
// started once per benchmark run: each worker calls freely through a
// measuring window of fixed length that the benchmark's thread opens and
// closes, so no worker waits on another inside a window and the one-thread
// figure is measured the same way as the others.
//
// Names: scale_<case>/ours/<private|shared>/threads:<n>, to which Google
// Benchmark adds /manual_time (the windows' real time).
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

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

// What a worker thread of a scaling case loops over: rounds of calls, counted
// per window. keepRunning is true until the run ends; between windows it
// waits at the benchmark thread's barriers.
class Rounds {
public:
    struct Run {
        explicit Run(int threads) : open(threads + 1), closed(threads + 1) {}
        std::barrier<> open, closed;
        std::atomic<bool> windowOver{false};
        std::atomic<bool> runOver{false};
        std::atomic<int64_t> rounds{0};
        std::atomic<int64_t> callsPerRound{0};
        std::atomic<bool> failed{false};
        std::string error;  // written by the first failing worker only
    };

    Rounds(Run& run, int thread) : run_(run), thread_(thread) {}

    int thread() const { return thread_; }

    bool keepRunning() {
        if (__builtin_expect(begun_ && !run_.windowOver.load(std::memory_order_relaxed), 1)) {
            ++count_;
            return true;
        }
        if (begun_) {
            run_.rounds.fetch_add(count_, std::memory_order_relaxed);
            count_ = 0;
            run_.closed.arrive_and_wait();
        }
        begun_ = true;
        run_.open.arrive_and_wait();
        if (run_.runOver.load(std::memory_order_relaxed)) {
            ended_ = true;
            return false;
        }
        ++count_;
        return true;
    }

    // Ends the worker's run: every call succeeded, callsPerRound a round.
    void finish(bool ok, int64_t callsPerRound) {
        if (!ok) {
            fail("a call failed");
        }
        run_.callsPerRound.store(callsPerRound, std::memory_order_relaxed);
    }

    void fail(const char* what) {
        if (!run_.failed.exchange(true)) {
            run_.error = what;
        }
    }

    // Keeps a worker that stopped early (on a failure) at the barriers until
    // the run ends; the run then reports the failure, not its calls.
    void drain() {
        while (!ended_ && keepRunning()) {
        }
    }

private:
    Run& run_;
    int thread_;
    bool begun_ = false;
    bool ended_ = false;
    int64_t count_ = 0;
};

using Worker = void (*)(Rounds&);

// Length of one measuring window.
constexpr auto kWindow = std::chrono::milliseconds(20);

// Starts `threads` workers running `work`, opens one window to let them make
// their records, then one window per benchmark iteration; its real time is
// the iteration's time and its rounds count as calls.
void runOnThreads(benchmark::State& state, int threads, Worker work) {
    Rounds::Run run(threads);
    std::vector<std::thread> workers;
    workers.reserve(static_cast<size_t>(threads));
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&run, t, work] {
            Rounds rounds(run, t);
            work(rounds);
            rounds.drain();
        });
    }
    auto window = [&run] {
        const auto start = std::chrono::steady_clock::now();
        run.open.arrive_and_wait();
        std::this_thread::sleep_for(kWindow);
        run.windowOver.store(true, std::memory_order_relaxed);
        run.closed.arrive_and_wait();
        run.windowOver.store(false, std::memory_order_relaxed);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    window();  // the workers' own records made, and a first window to warm up
    run.rounds.store(0, std::memory_order_relaxed);
    for (auto _ : measured(state)) {
        state.SetIterationTime(window());
    }
    run.runOver.store(true, std::memory_order_relaxed);
    run.open.arrive_and_wait();
    for (std::thread& w : workers) {
        w.join();
    }
    if (run.failed.load()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    state.SetItemsProcessed(run.rounds.load() * run.callsPerRound.load());
}

ScaledBody onThreads(Worker work) {
    return [work](benchmark::State& state, int threads) { runOnThreads(state, threads, work); };
}

// window and getWindowEntire on a view of the thread's.
void viewWindowPrivate(Rounds& rounds) {
    BoundView view(kSide, kSide);
    const csIRegion q = insideRequest(rounds.thread());
    bool ok = true;
    while (rounds.keepRunning()) {
        cstd_rect32 entire{};
        ok &= cimg_imageConst_window(view.get(), q.x0, q.y0, q.width, q.height, nullptr) >= 0;
        ok &= cimg_imageConst_getWindowEntire(view.get(), &entire) >= 0;
    }
    rounds.finish(ok, 2);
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
void rootWindowShared(Rounds& rounds) {
    SharedCopy copy;
    if (!copy.ok()) {
        rounds.fail("cimg_imageConst_constructCopy failed");
        return;
    }
    const csIRegion q = insideRequest(rounds.thread());
    const csIRegion c = kClippedRequest;
    bool ok = true;
    while (rounds.keepRunning()) {
        ok &= cimg_imageConst_window(copy.get(), q.x0, q.y0, q.width, q.height, nullptr) >= 0;
        ok &= cimg_imageConst_window(copy.get(), c.x0, c.y0, c.width, c.height, nullptr) >= 0;
    }
    rounds.finish(ok, 2);
}

// getWindowEntire on the thread's copy: it works on a temporary copy of the
// view, so every call takes and gives back a share of the root block and of
// the transform, whose counts all threads write.
void rootEntireShared(Rounds& rounds) {
    SharedCopy copy;
    if (!copy.ok()) {
        rounds.fail("cimg_imageConst_constructCopy failed");
        return;
    }
    bool ok = true;
    while (rounds.keepRunning()) {
        cstd_rect32 entire{};
        ok &= cimg_imageConst_getWindowEntire(copy.get(), &entire) >= 0;
    }
    rounds.finish(ok, 1);
}

// The transform as a shared handle (get, set back) and as a linear value
// (set, then the inverse read back).
void transforms(Rounds& rounds) {
    BoundView view(kSide, kSide);
    cmath_xformPtrhConst held{};
    if (cmath_xformPtrhConst_construct(&held) < 0) {
        rounds.fail("cmath_xformPtrhConst_construct failed");
        return;
    }
    const cmath_xformLinear linear{2.0, 0.0, 0.0, 2.0, 1.0 + rounds.thread(), 3.0};
    cmath_xformLinear inverse{};
    bool ok = true;
    while (rounds.keepRunning()) {
        ok &= cimg_imageConst_getImageFromClientXform(view.get(), &held) >= 0;
        ok &= cimg_imageConst_setImageFromClientXform(view.get(), &held) >= 0;
        ok &= cimg_imageConst_setLinearImageFromClientXform(view.get(), &linear) >= 0;
        ok &= cimg_imageConst_getLinearClientFromImageXform(view.get(), &inverse) >= 0;
    }
    ok &= cmath_xformPtrhConst_destruct(&held) >= 0;
    rounds.finish(ok, 4);
}

// A window record of the thread's, moved to a window inside and to one that
// is clipped.
void windowRecords(Rounds& rounds) {
    BoundView view(kSide, kSide);
    cimg_windowConst window{};
    if (cimg_windowConst_init(&window, view.get()) < 0) {
        rounds.fail("cimg_windowConst_init failed");
        return;
    }
    const csIRegion q = insideRequest(rounds.thread());
    const csIRegion c = kClippedRequest;
    bool ok = true;
    while (rounds.keepRunning()) {
        ok &= cimg_windowConst_window(&window, q.x0, q.y0, q.width, q.height, nullptr) >= 0;
        ok &= cimg_windowConst_window(&window, c.x0, c.y0, c.width, c.height, nullptr) >= 0;
    }
    rounds.finish(ok, 2);
}

// A vector of views of the thread's: filled by pushBack, read by getElement,
// copied and ended.
constexpr int kVectorElements = 8;

void vectors(Rounds& rounds) {
    BoundView view(kSide, kSide);
    cimg_image8 element;
    std::memcpy(&element, view.get(), sizeof element);
    cstd_vector_cimg_image8 v;
    cstd_vector_cimg_image8 copy;
    bool ok = true;
    while (rounds.keepRunning()) {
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
    rounds.finish(ok, 4 + 2 * kVectorElements);
}

// Legacy records: a small one created, filled, copied into one of the
// thread's and released.
void legacy(Rounds& rounds) {
    csImage* target = csImageCreate(kSide, kSide);
    if (target == nullptr) {
        rounds.fail("csImageCreate failed");
        return;
    }
    const auto value = static_cast<uint8_t>(rounds.thread());
    bool ok = true;
    while (rounds.keepRunning()) {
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
    rounds.finish(ok, 4);
}

// The bridges both ways: a legacy record generated from a view of the
// thread's, and a window record made from that legacy record.
void bridges(Rounds& rounds) {
    BoundView view(kSide, kSide);
    csImage image = csImageNull;
    csClientData clientData = csClientDataDefault;
    cimg_window8Const window{};
    bool ok = true;
    while (rounds.keepRunning()) {
        ok &= generate_csImage_from_cimg_image8Const(view.get8(), &image, &clientData) >= 0;
        ok &= cimg_window8Const_from_csImage(&image, &window) >= 0;
    }
    rounds.finish(ok, 2);
}

}  // namespace

void registerScaling() {
    addScaling(Scaling::view_window, onThreads(viewWindowPrivate));
    addScaling(Scaling::transforms, onThreads(transforms));
    addScaling(Scaling::window_record, onThreads(windowRecords));
    addScaling(Scaling::vector, onThreads(vectors));
    addScaling(Scaling::legacy, onThreads(legacy));
    addScaling(Scaling::bridge, onThreads(bridges));
    addScaling(Scaling::root_window, onThreads(rootWindowShared));
    addScaling(Scaling::root_entire, onThreads(rootEntireShared));
}

}  // namespace bench
