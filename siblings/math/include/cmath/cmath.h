/**
 * @file
 * @brief Math library stand-in: shared handles to immutable 2-D transforms,
 * linear transform values and the legacy float transform csFXform.
 *
 * A linear transform d0..d5 maps (x, y) to (d2*x + d3*y + d0, d4*x + d5*y + d1);
 * csFXform holds the same six numbers as floats. Statuses are 0 or a negative
 * CMATH_STATUS_ code.
 *
 * A view's transform is reached through a handle: construct one (it holds
 * the identity), let the view's getImageFromClientXform or
 * getClientFromImageXform fill it, map points with cmath_xformPtrhConst_map
 * or read its linear form, and destruct it. An inverse may hold -0.0 where
 * the matrix holds zeros: compare values with ==, not bytewise.
 */
#ifndef CMATH_CMATH_H
#define CMATH_CMATH_H

#include <stdint.h>

#include "cmath/export.h"
#include "csys/csys.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup siblings_cmath Math library: cmath/cmath.h
 * @ingroup siblings
 * @brief Transform handles, linear transforms and csFXform.
 * @{
 */

#define CMATH_STATUS_SINGULAR (-3001)     /**< transform cannot be inverted */
#define CMATH_STATUS_NOT_LINEAR (-3002)   /**< no linear form */
#define CMATH_STATUS_NO_MEMORY (-3003)    /**< an allocation failed */
#define CMATH_STATUS_BAD_ARGUMENT (-3004) /**< a null argument or an empty transform handle */

/**
 * @brief A linear transform: six doubles, translation x, translation y, then
 * the matrix elements d2 d3 / d4 d5; identity {0, 0, 1, 0, 0, 1}.
 */
typedef struct cmath_xformLinear {
    /** (x, y) maps to (d[2]*x + d[3]*y + d[0], d[4]*x + d[5]*y + d[1]). */
    double d[6];
} cmath_xformLinear;

/** @brief Six floats in the order of cmath_xformLinear; identity 0, 0, 1, 0, 0, 1. */
typedef struct csFXform {
    /** Translation x, translation y, then the four matrix elements. */
    float d[6];
} csFXform;

/**
 * @brief 16-byte shared handle to an immutable transform; a shared reference
 * handle of the system library, assigned with cstd_ptrhConst_assign.
 *
 * All bytes zero is the empty handle, which holds no transform.
 */
typedef struct cmath_xformPtrhConst {
    /** The system library's shared handle. */
    cstd_ptrhConst handle;
} cmath_xformPtrhConst;

/** @brief The point at which a transform is linearised (16 bytes). */
typedef struct cmath_point2d {
    /** x of the point. */
    double x;
    /** y of the point. */
    double y;
} cmath_point2d;

/**
 * @brief handle := a new handle that holds the identity transform.
 *
 * Constructors leave the handle empty on failure. An empty handle passed
 * where a transform is needed gives ::CMATH_STATUS_BAD_ARGUMENT. End every
 * constructed handle with cmath_xformPtrhConst_destruct.
 */
CMATH_API int32_t cmath_xformPtrhConst_construct(cmath_xformPtrhConst* handle);
/** @brief handle := a new handle that holds the linear transform. */
CMATH_API int32_t cmath_xformPtrhConst_constructLinear(cmath_xformPtrhConst* handle,
                                                       const cmath_xformLinear* linear);
/** @brief handle := a new handle that holds a row-major 3x3 projective transform. */
CMATH_API int32_t cmath_xformPtrhConst_constructPerspective(cmath_xformPtrhConst* handle, const double m[9]);
/** @brief Lets go of the handle's transform; the handle is empty afterwards. */
CMATH_API int32_t cmath_xformPtrhConst_destruct(cmath_xformPtrhConst* handle);
/**
 * @brief target := a new transform, the inverse of source's; target unchanged on failure.
 *
 * ::CMATH_STATUS_SINGULAR for a transform that cannot be inverted. Zero
 * elements of the inverse may be -0.0.
 */
CMATH_API int32_t cmath_xformPtrhConst_getInverseConst(const cmath_xformPtrhConst* source,
                                                       cmath_xformPtrhConst* target);
/** @brief *answer := 1 when the transform is linear (no perspective part), else 0. */
CMATH_API int32_t cmath_xformPtrhConst_getIsLinear(const cmath_xformPtrhConst* handle, int32_t* answer);
/**
 * @brief The linear form; fails with ::CMATH_STATUS_NOT_LINEAR for a non-linear one (out not written).
 *
 * at may be null; a linear form is the same everywhere.
 */
CMATH_API int32_t cmath_xformPtrhConst_getLinear(const cmath_xformPtrhConst* handle, const cmath_point2d* at,
                                                 cmath_xformLinear* out);
/**
 * @brief Maps the point (x, y) through the transform into (*outX, *outY).
 *
 * ::CMATH_STATUS_SINGULAR (outputs not written) for a point that a
 * perspective transform sends to infinity; ::CMATH_STATUS_BAD_ARGUMENT for an
 * empty handle or a null output.
 */
CMATH_API int32_t cmath_xformPtrhConst_map(const cmath_xformPtrhConst* handle, double x, double y, double* outX,
                                           double* outY);
/** @brief target := the inverse of source (target may be source); ::CMATH_STATUS_SINGULAR when there is none. */
CMATH_API int32_t cmath_xformLinear_getInverse(const cmath_xformLinear* source, cmath_xformLinear* target);

/** @brief out := matrix m0 m1 / m2 m3 with translation (tx, ty); returns out. */
CMATH_API csFXform* csFXformElemCT(csFXform* out, float m0, float m1, float m2, float m3, float tx, float ty);
/** @brief out := a applied after b (out may be a or b); returns out. */
CMATH_API csFXform* csFXformCompose(const csFXform* a, const csFXform* b, csFXform* out);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
