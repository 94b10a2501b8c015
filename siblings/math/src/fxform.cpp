// csFXform: the legacy float transform. Like the other legacy operations
// these report nothing; a null argument or an armed fault leaves out as it
// is, and out is returned.
#include "cmath/cmath.h"
#include "csys/internal.h"

extern "C" {

csFXform* csFXformElemCT(csFXform* out, float m0, float m1, float m2, float m3, float tx, float ty) {
    CSYS_FAULT_POINT("csFXformElemCT", return out);
    if (out != nullptr) {
        *out = csFXform{{tx, ty, m0, m1, m2, m3}};
    }
    return out;
}

csFXform* csFXformCompose(const csFXform* a, const csFXform* b, csFXform* out) {
    CSYS_FAULT_POINT("csFXformCompose", return out);
    if (a == nullptr || b == nullptr || out == nullptr) {
        return out;
    }
    const float* p = a->d;
    const float* q = b->d;
    // a(b(v)) = A (B v + tb) + ta: matrix A·B, translation A·tb + ta. Formed
    // aside first, since out may be a or b.
    const csFXform r{{p[2] * q[0] + p[3] * q[1] + p[0], p[4] * q[0] + p[5] * q[1] + p[1],
                      p[2] * q[2] + p[3] * q[4], p[2] * q[3] + p[3] * q[5], p[4] * q[2] + p[5] * q[4],
                      p[4] * q[3] + p[5] * q[5]}};
    *out = r;
    return out;
}

}  // extern "C"
