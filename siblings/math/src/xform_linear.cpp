// cmath_xformLinear values: inversion.
#include "csys/internal.h"
#include "matrix.hpp"

extern "C" int32_t cmath_xformLinear_getInverse(const cmath_xformLinear* source, cmath_xformLinear* target) {
    CSYS_FAULT_POINT("cmath_xformLinear_getInverse", return faultStatus_);
    if (source == nullptr || target == nullptr) {
        return CMATH_STATUS_BAD_ARGUMENT;
    }
    // source may be target: the inverse is formed aside and written last.
    return cmath_impl::invertLinear(*source, target) ? 0 : CMATH_STATUS_SINGULAR;
}
