// typedimage.Xform: an owning handle to a transform of the math library,
// shared with views through their transform operations.
#pragma once

#include "common.hpp"

namespace tipy {

struct Xform {
    cmath_xformPtrhConst handle{};

    Xform() { check("Xform", cstd_ptrhConst_constructEmpty(&handle.handle)); }
    Xform(const Xform&) = delete;
    Xform& operator=(const Xform&) = delete;
    ~Xform() { cmath_xformPtrhConst_destruct(&handle); }
};

}  // namespace tipy
