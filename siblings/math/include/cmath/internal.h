/*
** Math stand-in: entry points for the other stand-ins only (the image core
** gives new views their first transform through them). Neither counted nor
** failed by the test support; the module never uses them.
*/
#ifndef CMATH_INTERNAL_H
#define CMATH_INTERNAL_H

#include "cmath/cmath.h"

#ifdef __cplusplus
extern "C" {
#endif

/* handle := a new identity transform. */
CMATH_API int32_t cmathx_constructIdentity(cmath_xformPtrhConst* handle);

#ifdef __cplusplus
}
#endif

#endif
