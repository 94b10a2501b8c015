// Linear and projective matrices: conversion and inversion.
#include <cmath>

#include "matrix.hpp"

namespace cmath_impl {

namespace {

template <size_t N>
bool allFinite(const double (&v)[N]) {
    for (double x : v) {
        if (!std::isfinite(x)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool isLinear(const Matrix3& a) { return a.m[6] == 0.0 && a.m[7] == 0.0 && a.m[8] == 1.0; }

// The translation moves into the third column: {5, 7, 1, 0, 0, 1} becomes rows (1, 0, 5), (0, 1,
// 7), (0, 0, 1).
Matrix3 fromLinear(const cmath_xformLinear& l) {
    return Matrix3{{l.d[2], l.d[3], l.d[0], l.d[4], l.d[5], l.d[1], 0.0, 0.0, 1.0}};
}

// Drops the last row unread, so callers test isLinear first.
cmath_xformLinear toLinear(const Matrix3& a) {
    return cmath_xformLinear{{a.m[2], a.m[5], a.m[0], a.m[1], a.m[3], a.m[4]}};
}

// For example {4, 6, 2, 0, 0, 2} has determinant 4 and inverts to {-2, -3, 0.5, 0, 0, 0.5}.
bool invertLinear(const cmath_xformLinear& s, cmath_xformLinear* out) {
    const double a = s.d[2], b = s.d[3], c = s.d[4], d = s.d[5];
    const double det = a * d - b * c;
    if (det == 0.0) {
        return false;
    }
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // (x, y) = A^-1 (p - t): the translation is -A^-1 t.
    cmath_xformLinear r{{-(ia * s.d[0] + ib * s.d[1]), -(ic * s.d[0] + id * s.d[1]), ia, ib, ic, id}};
    // A tiny non-zero determinant can overflow the quotients, and a NaN one passes the zero test;
    // both end here.
    if (!allFinite(r.d)) {
        return false;
    }
    *out = r;
    return true;
}

bool invertMatrix(const Matrix3& s, Matrix3* out) {
    if (isLinear(s)) {
        // Keeps a linear transform's inverse exactly linear.
        cmath_xformLinear inverse;
        if (!invertLinear(toLinear(s), &inverse)) {
            return false;
        }
        *out = fromLinear(inverse);
        return true;
    }
    const double* m = s.m;
    // Adjugate (transposed cofactors) over the determinant.
    const double c00 = m[4] * m[8] - m[5] * m[7];
    const double c01 = m[5] * m[6] - m[3] * m[8];
    const double c02 = m[3] * m[7] - m[4] * m[6];
    // Expands along the first row, reusing its cofactors.
    const double det = m[0] * c00 + m[1] * c01 + m[2] * c02;
    if (det == 0.0) {
        return false;
    }
    // Transposing puts c00, c01 and c02 in the first column. The last element need not be 1, as
    // mapping divides by w.
    Matrix3 r{{c00 / det, (m[2] * m[7] - m[1] * m[8]) / det, (m[1] * m[5] - m[2] * m[4]) / det, c01 / det,
               (m[0] * m[8] - m[2] * m[6]) / det, (m[2] * m[3] - m[0] * m[5]) / det, c02 / det,
               (m[1] * m[6] - m[0] * m[7]) / det, (m[0] * m[4] - m[1] * m[3]) / det}};
    if (!allFinite(r.m)) {
        return false;
    }
    *out = r;
    return true;
}

}  // namespace cmath_impl
