// The typed view operations (8, 16 and 32 bits, both flavours) and the typed
// unbound window records: each an entry point of its own with its own fault
// point, all over the one implementation of view_core.hpp.
#include "view_core.hpp"

#define CIMGX_DEFINE_VIEW_OPS(V)                                       \
    int32_t V##_constructUnbound(V* view) {                            \
        CSYS_FAULT_POINT(#V "_constructUnbound", return faultStatus_); \
        return cimgx::constructUnbound(view);                          \
    }                                                                  \
    int32_t V##_constructCopy(V* view, const V* source) {              \
        CSYS_FAULT_POINT(#V "_constructCopy", return faultStatus_);    \
        return cimgx::constructCopy(view, source);                     \
    }                                                                  \
    int32_t V##_assign(V* view, const V* source) {                     \
        CSYS_FAULT_POINT(#V "_assign", return faultStatus_);           \
        return cimgx::assign(view, source);                            \
    }                                                                  \
    int32_t V##_destruct(V* view) {                                    \
        CSYS_FAULT_POINT(#V "_destruct", return faultStatus_);         \
        return cimgx::destruct(view);                                  \
    }

// pixelSize of an unbound record: the bytes of its pixel type.
#define CIMGX_DEFINE_WINDOW_OPS(W, BYTES)                         \
    int32_t W##_initUnbound(W* window) {                          \
        CSYS_FAULT_POINT(#W "_initUnbound", return faultStatus_); \
        return cimgx::initUnbound(window, BYTES);                 \
    }

#define CIMGX_DEFINE_CORE_TYPE(N)                    \
    CIMGX_DEFINE_VIEW_OPS(cimg_image##N)             \
    CIMGX_DEFINE_VIEW_OPS(cimg_image##N##Const)      \
    CIMGX_DEFINE_WINDOW_OPS(cimg_window##N, (N) / 8) \
    CIMGX_DEFINE_WINDOW_OPS(cimg_window##N##Const, (N) / 8)

extern "C" {
CIMG_CORE_TYPES(CIMGX_DEFINE_CORE_TYPE)
}  // extern "C"
