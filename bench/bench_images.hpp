// Legacy images for the benchmarks: created square with the side taken from
// the benchmark's argument, released with the object.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "typedimage/typedimage.h"

namespace bench {

template <class R>
struct ImageTraits;
template <>
struct ImageTraits<csImage> {
    static constexpr auto create = &csImageCreate;
    static constexpr auto release = &csImageFree;
};
template <>
struct ImageTraits<csUSImage> {
    static constexpr auto create = &csUSImageCreate;
    static constexpr auto release = &csUSImageFree;
};
template <>
struct ImageTraits<csBImage> {
    static constexpr auto create = &csBImageCreate;
    static constexpr auto release = &csBImageFree;
};

template <class R>
class Image {
public:
    explicit Image(int side) : record_(ImageTraits<R>::create(side, side)) {}
    ~Image() { ImageTraits<R>::release(record_); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    R* get() const { return record_; }
    // Every byte of the pixel rows, padding included. A fresh record has its
    // region at (0, 0), so its origin is the first row.
    uint8_t* bytes() const { return record_->originAddr; }
    size_t byteCount() const {
        return static_cast<size_t>(record_->pitch) * static_cast<size_t>(record_->region.height);
    }

private:
    R* record_;
};

// Square sides shared by the suites.
inline void sides(benchmark::internal::Benchmark* b) {
    b->Arg(64)->Arg(512)->Arg(2048);
}

inline void countBytes(benchmark::State& state, size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

}  // namespace bench
