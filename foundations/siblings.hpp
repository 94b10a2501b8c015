// What the module uses of its four sibling libraries: their public headers,
// nothing of their internals.
#pragma once

#include "cimg/cimg.h"
#include "cmath/cmath.h"
#include "cstd/cstd.h"
#include "csys/csys.h"
#include "typedimage/status.h"

namespace ti {

// The first two fields of a root pixel block, the only part of it that the
// module reads; the rest of the block is the image core's.
struct RootBlockExtent {
    int32_t width;
    int32_t height;
};

}  // namespace ti
