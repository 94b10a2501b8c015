// cmath_xformPtrhConst: shared handles to immutable transforms. A handle is
// a system-library shared handle whose object is a const Matrix3; the
// handles made here are built through the system stand-in's internal paths,
// so they show up in its live-object count but not in its call counts.
#include <new>

#include "cmath/internal.h"
#include "csys/internal.h"
#include "matrix.hpp"

using cmath_impl::Matrix3;

namespace {

void deleteMatrix(void* object) { delete static_cast<Matrix3*>(object); }

void makeEmpty(cmath_xformPtrhConst* handle) {
    handle->handle.object = nullptr;
    handle->handle.control = nullptr;
}

// handle := a new shared transform; on failure the handle is empty.
int32_t constructFrom(cmath_xformPtrhConst* handle, const Matrix3& matrix) {
    auto* object = new (std::nothrow) Matrix3(matrix);
    if (object == nullptr) {
        makeEmpty(handle);
        return CMATH_STATUS_NO_MEMORY;
    }
    if (csysx_ptrhConstructOwning(&handle->handle, object, deleteMatrix) != 0) {
        return CMATH_STATUS_NO_MEMORY;  // the object is deleted, the handle empty
    }
    return 0;
}

// The transform behind a handle, null for a null or empty handle.
const Matrix3* matrixOf(const cmath_xformPtrhConst* handle) {
    if (handle == nullptr || handle->handle.control == nullptr) {
        return nullptr;
    }
    return static_cast<const Matrix3*>(handle->handle.object);
}

const Matrix3 kIdentity{{1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0}};

}  // namespace

extern "C" {

int32_t cmathx_constructIdentity(cmath_xformPtrhConst* handle) {
    if (handle == nullptr) {
        return CMATH_STATUS_BAD_ARGUMENT;
    }
    return constructFrom(handle, kIdentity);
}

// Constructors leave the handle empty on every failure, an injected one
// included, so that it can always be destructed.
int32_t cmath_xformPtrhConst_construct(cmath_xformPtrhConst* handle) {
    CSYS_FAULT_POINT("cmath_xformPtrhConst_construct", {
        if (handle != nullptr) makeEmpty(handle);
        return faultStatus_;
    });
    return cmathx_constructIdentity(handle);
}

int32_t cmath_xformPtrhConst_constructLinear(cmath_xformPtrhConst* handle, const cmath_xformLinear* linear) {
    CSYS_FAULT_POINT("cmath_xformPtrhConst_constructLinear", {
        if (handle != nullptr) makeEmpty(handle);
        return faultStatus_;
    });
    if (handle == nullptr) {
        return CMATH_STATUS_BAD_ARGUMENT;
    }
    if (linear == nullptr) {
        makeEmpty(handle);
        return CMATH_STATUS_BAD_ARGUMENT;
    }
    return constructFrom(handle, cmath_impl::fromLinear(*linear));
}

int32_t cmath_xformPtrhConst_constructPerspective(cmath_xformPtrhConst* handle, const double m[9]) {
    CSYS_FAULT_POINT("cmath_xformPtrhConst_constructPerspective", {
        if (handle != nullptr) makeEmpty(handle);
        return faultStatus_;
    });
    if (handle == nullptr) {
        return CMATH_STATUS_BAD_ARGUMENT;
    }
    if (m == nullptr) {
        makeEmpty(handle);
        return CMATH_STATUS_BAD_ARGUMENT;
    }
    Matrix3 matrix;
    for (int i = 0; i < 9; ++i) {
        matrix.m[i] = m[i];
    }
    return constructFrom(handle, matrix);
}

int32_t cmath_xformPtrhConst_destruct(cmath_xformPtrhConst* handle) {
    CSYS_FAULT_POINT("cmath_xformPtrhConst_destruct", return faultStatus_);
    if (handle == nullptr) {
        return CMATH_STATUS_BAD_ARGUMENT;
    }
    return csysx_ptrhDestruct(&handle->handle);
}

int32_t cmath_xformPtrhConst_getInverseConst(const cmath_xformPtrhConst* source, cmath_xformPtrhConst* target) {
    CSYS_FAULT_POINT("cmath_xformPtrhConst_getInverseConst", return faultStatus_);
    const Matrix3* matrix = matrixOf(source);
    if (matrix == nullptr || target == nullptr) {
        return CMATH_STATUS_BAD_ARGUMENT;
    }
    Matrix3 inverse;
    if (!cmath_impl::invertMatrix(*matrix, &inverse)) {
        return CMATH_STATUS_SINGULAR;
    }
    cmath_xformPtrhConst made;
    if (const int32_t status = constructFrom(&made, inverse); status != 0) {
        return status;
    }
    // source may be target: its matrix has been read by now.
    csysx_ptrhDestruct(&target->handle);
    *target = made;
    return 0;
}

int32_t cmath_xformPtrhConst_getIsLinear(const cmath_xformPtrhConst* handle, int32_t* answer) {
    CSYS_FAULT_POINT("cmath_xformPtrhConst_getIsLinear", return faultStatus_);
    const Matrix3* matrix = matrixOf(handle);
    if (matrix == nullptr || answer == nullptr) {
        return CMATH_STATUS_BAD_ARGUMENT;
    }
    *answer = cmath_impl::isLinear(*matrix) ? 1 : 0;
    return 0;
}

int32_t cmath_xformPtrhConst_getLinear(const cmath_xformPtrhConst* handle, const cmath_point2d* at,
                                       cmath_xformLinear* out) {
    (void)at;  // a linear form is the same at every point
    CSYS_FAULT_POINT("cmath_xformPtrhConst_getLinear", return faultStatus_);
    const Matrix3* matrix = matrixOf(handle);
    if (matrix == nullptr || out == nullptr) {
        return CMATH_STATUS_BAD_ARGUMENT;
    }
    if (!cmath_impl::isLinear(*matrix)) {
        return CMATH_STATUS_NOT_LINEAR;
    }
    *out = cmath_impl::toLinear(*matrix);
    return 0;
}

int32_t cmath_xformPtrhConst_map(const cmath_xformPtrhConst* handle, double x, double y, double* outX,
                                 double* outY) {
    CSYS_FAULT_POINT("cmath_xformPtrhConst_map", return faultStatus_);
    const Matrix3* matrix = matrixOf(handle);
    if (matrix == nullptr || outX == nullptr || outY == nullptr) {
        return CMATH_STATUS_BAD_ARGUMENT;
    }
    const double* m = matrix->m;
    const double w = m[6] * x + m[7] * y + m[8];
    if (w == 0.0) {
        return CMATH_STATUS_SINGULAR;  // the point goes to infinity
    }
    *outX = (m[0] * x + m[1] * y + m[2]) / w;
    *outY = (m[3] * x + m[4] * y + m[5]) / w;
    return 0;
}

}  // extern "C"
