// The C++ layer's vector containers at zero cost: the same loops through
// ti::Vector (push_back, operator[]) and through the exported C calls they
// wrap (pushBack, getElement), over 10^6 window records, the cheapest
// elements, so that any cost of the layer shows.
#include <stdexcept>

#include "registry.hpp"
#include "typedimage/typedimage.hpp"

namespace bench {
namespace {

// Hands its argument back unchanged, so that the registry's list macro expands to a bare number
// that can initialise the constant kCount.
#define TI_BENCH_COUNT_(count) count
constexpr int kCount = TI_BENCH_WINDOW_RECORDS(TI_BENCH_COUNT_);
#undef TI_BENCH_COUNT_

// The record pushed: an unbound window record with a width to sum.
cimg_window8 sampleRecord() {
    cimg_window8 record{};
    if (cimg_window8_initUnbound(&record) < 0) {
        throw std::runtime_error("cimg_window8_initUnbound failed");
    }
    // Set after the initialisation, which could otherwise overwrite it.
    record.width = 3;
    return record;
}

}  // namespace

// Registers two pairs. The pushBack pair builds and releases a vector in every iteration, so
// growth and release are part of its time; the getElement pair builds its vector once before the
// loop and times only the reads.
void registerCxxVectors() {
    add(Case::cxx_vector_pushBack, kOurs, kCount, [](benchmark::State& state) {
        const cimg_window8 record = sampleRecord();
        for (auto _ : measured(state)) {
            // Destroyed at the end of each iteration, inside the measured loop; the C variant's
            // delete call is its counterpart.
            ti::Vector<cimg_window8> v;
            for (int i = 0; i < kCount; ++i) {
                v.push_back(record);
            }
            benchmark::DoNotOptimize(v.data());
        }
        countItems(state, kCount);
    });
    add(Case::cxx_vector_pushBack, "c_calls", kCount, [](benchmark::State& state) {
        const cimg_window8 record = sampleRecord();
        for (auto _ : measured(state)) {
            cstd_vector_cimg_window8* v = nullptr;
            bool failed = cstd_vector_cimg_window8_new(&v) < 0;
            // The flag is part of the condition, so the first failed call ends the pushes, and a
            // failed new means none is tried.
            for (int i = 0; i < kCount && !failed; ++i) {
                failed = cstd_vector_cimg_window8_pushBack(v, &record) < 0;
            }
            benchmark::DoNotOptimize(v);
            // The |= runs the delete even when an earlier call failed and keeps that earlier
            // failure; a short-circuiting || would skip the release.
            failed |= cstd_vector_cimg_window8_delete(&v) < 0;
            if (failed) {
                state.SkipWithError("new, pushBack or delete failed");
                // SkipWithError does not leave the loop by itself, so the break is needed.
                break;
            }
        }
        countItems(state, kCount);
    });

    add(Case::cxx_vector_getElement, kOurs, kCount, [](benchmark::State& state) {
        const ti::Vector<cimg_window8> v(static_cast<std::size_t>(kCount));
        for (auto _ : measured(state)) {
            int64_t sum = 0;
            for (std::size_t i = 0; i < static_cast<std::size_t>(kCount); ++i) {
                sum += v[i].width;
            }
            benchmark::DoNotOptimize(sum);
        }
        countItems(state, kCount);
    });
    add(Case::cxx_vector_getElement, "c_calls", kCount, [](benchmark::State& state) {
        const ti::Vector<cimg_window8> held(static_cast<std::size_t>(kCount));
        // A borrowed handle: held still owns the vector and must outlive each use of v. Using the
        // layer's container here gives both variants the same elements to read.
        const cstd_vector_cimg_window8* v = held.c();
        for (auto _ : measured(state)) {
            int64_t sum = 0;
            for (intptr_t i = 0; i < kCount; ++i) {
                const cimg_window8* e = nullptr;
                // The call returns a status and hands the element back through e, which is
                // dereferenced only after a non-negative result. This check and the out parameter
                // are part of the cost compared with operator[].
                if (cstd_vector_cimg_window8_getElementConst(v, i, &e) < 0) {
                    state.SkipWithError("getElementConst failed");
                    break;
                }
                sum += e->width;
            }
            // Marks the sum as used, so that the compiler cannot drop the reading loop.
            benchmark::DoNotOptimize(sum);
        }
        countItems(state, kCount);
    });
}

}  // namespace bench
