// The exported legacy operations gathered per record type: Api<R> holds
// every operation of R under its short name (Api<csImage>::Set is
// csImageSet), stamped from the name table once, in the C++ layer's
// typedimage/cxx/legacy.hpp. Each entry only calls the exported operation;
// the bridges, the tests, the fuzz targets and the benchmarks all use it.
#pragma once

#include "typedimage/cxx/legacy.hpp"

namespace ti::legacy {

template <class R>
using Api = ti::detail::Legacy<R>;

}  // namespace ti::legacy
