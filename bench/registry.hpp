// How the suites name and register their benchmarks. Every name is
// case/implementation/size[/variant] ("fill8/ours/1024",
// "fill8/memset_rows/1024", "bfill/lept_rasterop/8192/bit3"), so that ours
// and its references pair up by everything but the implementation; the
// cases, their references, sizes and variants come from bench/cases.def,
// which the report reads as well. A case is named by its identifier there,
// so a case the table lacks does not build; an implementation the table
// does not give the case stops the binary before it runs anything.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>

#if defined(TI_BENCH_HAVE_CALLGRIND)
#include <valgrind/callgrind.h>
#endif

#include "cases.def"

namespace bench {

// The implementation name of the module's own operation in every case.
inline constexpr const char* kOurs = "ours";

using Body = std::function<void(benchmark::State&)>;

#define TI_BENCH_ID_(name, ...) name,
enum class Case { TI_BENCH_CASES(TI_BENCH_ID_) };
enum class Scaling { TI_BENCH_SCALING(TI_BENCH_ID_) };
#undef TI_BENCH_ID_

// Registers case/impl/size[/variant]; impl must be ours or one of the
// case's references in the table.
benchmark::internal::Benchmark* add(Case c, const std::string& impl, const std::string& size, Body body,
                                    const std::string& variant = {});

inline benchmark::internal::Benchmark* add(Case c, const std::string& impl, int size, Body body,
                                           const std::string& variant = {}) {
    return add(c, impl, std::to_string(size), std::move(body), variant);
}

// Registers scale_<case>/ours/<sharing> in real time on each thread count
// of the table and on as many threads as the machine has CPUs.
// A scaling case's body, run by the benchmark's thread for every measuring
// window with the number of worker threads it is to start.
using ScaledBody = std::function<void(benchmark::State&, int threads)>;
void addScaling(Scaling c, ScaledBody body);

// The measuring loop of a body: `for (auto _ : measured(state))` runs as
// `for (auto _ : measured(state))`. Under callgrind it also counts the instructions of
// the loop alone: collection is on from the loop's first iteration to its
// end (or a break out of it), so the setup before it and Google Benchmark's
// own work are left out; add() dumps the count under the benchmark's name.
// Outside valgrind the client requests are a few instructions before and
// after the timed loop.
class MeasuredLoop {
public:
    explicit MeasuredLoop(benchmark::State& state) : state_(state) {}
    ~MeasuredLoop() { stop(); }
    MeasuredLoop(const MeasuredLoop&) = delete;
    MeasuredLoop& operator=(const MeasuredLoop&) = delete;

    struct Sentinel {};

    class Iterator {
    public:
        Iterator(benchmark::State::StateIterator inner, benchmark::IterationCount left, MeasuredLoop* loop)
            : inner_(inner), left_(left), loop_(loop) {}
        auto operator*() const { return *inner_; }
        Iterator& operator++() {
            ++inner_;
            --left_;
            return *this;
        }
        // Collection stops before Google Benchmark ends the loop (its
        // iterator's comparison, which ignores its argument, stops the
        // timer and finishes the run).
        bool operator!=(Sentinel) {
            if (left_ != 0) {
                return true;
            }
            loop_->stop();
            return inner_ != inner_;
        }

    private:
        benchmark::State::StateIterator inner_;
        benchmark::IterationCount left_;
        MeasuredLoop* loop_;
    };

    // Google Benchmark starts its timer in State::end(): both it and
    // State::begin() run before collection starts.
    Iterator begin() {
        const benchmark::State::StateIterator first = state_.begin();
        static_cast<void>(state_.end());
        const benchmark::IterationCount left = state_.error_occurred() ? 0 : state_.max_iterations;
#if defined(TI_BENCH_HAVE_CALLGRIND)
        CALLGRIND_ZERO_STATS;
        CALLGRIND_TOGGLE_COLLECT;
#endif
        counting_ = true;
        return Iterator(first, left, this);
    }
    Sentinel end() const { return {}; }

    void stop() {
        if (counting_) {
#if defined(TI_BENCH_HAVE_CALLGRIND)
            CALLGRIND_TOGGLE_COLLECT;
#endif
            counting_ = false;
        }
    }

private:
    benchmark::State& state_;
    bool counting_ = false;
};

inline MeasuredLoop measured(benchmark::State& state) { return MeasuredLoop(state); }

// Throughput counters: bytes or items (pixels, calls, elements) handled by
// one iteration.
inline void countBytes(benchmark::State& state, int64_t bytesPerIteration) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytesPerIteration);
}
inline void countItems(benchmark::State& state, int64_t itemsPerIteration) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * itemsPerIteration);
}

// The suites, registered by main in this order.
void registerFills();
void registerCopies();
void registerOutsideFills();
void registerBinaryFills();
void registerBinaryCopies();
void registerPixelAccess();
void registerWindowArithmetic();
void registerVectors();
void registerCxxVectors();
void registerScaling();
void registerCxxLayer();

}  // namespace bench
