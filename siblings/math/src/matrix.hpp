// The transform kept behind a cmath_xformPtrhConst: a row-major 3x3
// projective matrix, linear when its last row is (0, 0, 1). Also the
// conversions between that matrix and the six numbers of a linear transform,
// and the inversions the handles and the linear values share.
#pragma once

#include "cmath/cmath.h"

namespace cmath_impl {

struct Matrix3 {
    double m[9];
};

bool isLinear(const Matrix3& a);
Matrix3 fromLinear(const cmath_xformLinear& linear);
// The linear form of a matrix whose last row is (0, 0, 1).
cmath_xformLinear toLinear(const Matrix3& a);
// False when the transform is singular (or its inverse not finite); *out is
// written only on success.
bool invertLinear(const cmath_xformLinear& source, cmath_xformLinear* out);
bool invertMatrix(const Matrix3& source, Matrix3* out);

}  // namespace cmath_impl
