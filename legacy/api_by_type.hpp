// The exported legacy operations gathered per record type: Api<R> holds
// every operation of R under its short name (Api<csImage>::Set is
// csImageSet), stamped from the name table once, in typedimage/tables.hpp.
// Each entry only calls the exported operation; the bridges, the tests, the
// fuzz targets and the benchmarks all use it.
#pragma once

#include "typedimage/tables.hpp"

namespace ti::legacy {

template <class R>
using Api = ti::tables::Legacy<R>;

}  // namespace ti::legacy
