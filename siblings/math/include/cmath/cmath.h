/*
** Math library stand-in: shared handles to immutable 2-D transforms, linear
** transform values and the legacy float transform csFXform.
**
** A linear transform d0..d5 maps (x, y) to (d2*x + d3*y + d0, d4*x + d5*y + d1);
** csFXform holds the same six numbers as floats. Statuses are 0 or a negative
** CMATH_STATUS_ code.
*/
#ifndef CMATH_CMATH_H
#define CMATH_CMATH_H

#include <stdint.h>

#include "cmath/export.h"
#include "csys/csys.h"

#ifdef __cplusplus
extern "C" {
#endif

#define CMATH_STATUS_SINGULAR (-3001)   /* transform cannot be inverted */
#define CMATH_STATUS_NOT_LINEAR (-3002) /* no linear form */
#define CMATH_STATUS_NO_MEMORY (-3003)
#define CMATH_STATUS_BAD_ARGUMENT (-3004)

/* Six doubles: translation x, translation y, then the matrix elements
** d2 d3 / d4 d5. */
typedef struct cmath_xformLinear {
    double d[6];
} cmath_xformLinear;

/* Six floats in the order of cmath_xformLinear; identity 0, 0, 1, 0, 0, 1. */
typedef struct csFXform {
    float d[6];
} csFXform;

/* 16-byte shared handle to an immutable transform; a shared reference handle
** of the system library, assigned with cstd_ptrhConst_assign. */
typedef struct cmath_xformPtrhConst {
    cstd_ptrhConst handle;
} cmath_xformPtrhConst;

/* The point at which a transform is linearised (16 bytes). */
typedef struct cmath_point2d {
    double x;
    double y;
} cmath_point2d;

/* Constructors leave the handle empty on failure. An empty handle passed
** where a transform is needed gives CMATH_STATUS_BAD_ARGUMENT. */
CMATH_API int32_t cmath_xformPtrhConst_construct(cmath_xformPtrhConst* handle);
CMATH_API int32_t cmath_xformPtrhConst_constructLinear(cmath_xformPtrhConst* handle,
                                                       const cmath_xformLinear* linear);
/* Row-major 3x3 projective transform. */
CMATH_API int32_t cmath_xformPtrhConst_constructPerspective(cmath_xformPtrhConst* handle, const double m[9]);
CMATH_API int32_t cmath_xformPtrhConst_destruct(cmath_xformPtrhConst* handle);
/* target := a new transform, the inverse of source's; target unchanged on
** failure. */
CMATH_API int32_t cmath_xformPtrhConst_getInverseConst(const cmath_xformPtrhConst* source,
                                                       cmath_xformPtrhConst* target);
CMATH_API int32_t cmath_xformPtrhConst_getIsLinear(const cmath_xformPtrhConst* handle, int32_t* answer);
/* The linear form; fails with CMATH_STATUS_NOT_LINEAR for a non-linear one
** (out not written). at may be null; a linear form is the same everywhere. */
CMATH_API int32_t cmath_xformPtrhConst_getLinear(const cmath_xformPtrhConst* handle, const cmath_point2d* at,
                                                 cmath_xformLinear* out);
/* Maps a point through the transform; CMATH_STATUS_SINGULAR (outputs not
** written) for a point that a perspective transform sends to infinity. */
CMATH_API int32_t cmath_xformPtrhConst_map(const cmath_xformPtrhConst* handle, double x, double y, double* outX,
                                           double* outY);
CMATH_API int32_t cmath_xformLinear_getInverse(const cmath_xformLinear* source, cmath_xformLinear* target);

/* out := matrix m0 m1 / m2 m3 with translation (tx, ty); returns out. */
CMATH_API csFXform* csFXformElemCT(csFXform* out, float m0, float m1, float m2, float m3, float tx, float ty);
/* out := a applied after b (out may be a or b); returns out. */
CMATH_API csFXform* csFXformCompose(const csFXform* a, const csFXform* b, csFXform* out);

#ifdef __cplusplus
}
#endif

#endif
