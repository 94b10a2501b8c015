// Every family of views and window records (untyped and typed, read-only
// and writable) as one table of its window operations on the untyped
// records, so that a fuzz target picks the family from its input. All
// families share the record layouts.
#pragma once

#include "typedimage/views.h"
#include "typedimage/views.def"

namespace ti_fuzz {

struct ViewFamily {
    const char* name;
    ti_status (*windowRootPixels)(cimg_imageConst*, int32_t, int32_t, int32_t, int32_t, int32_t*);
    ti_status (*window)(cimg_imageConst*, int32_t, int32_t, int32_t, int32_t, int32_t*);
    ti_status (*setWindowRect)(cimg_imageConst*, const cstd_rect32*, int32_t*);
    ti_status (*subWindow)(cimg_imageConst*, int32_t, int32_t, int32_t, int32_t);
    ti_status (*getWindow)(const cimg_imageConst*, cstd_rect32*);
    ti_status (*getWindowEntire)(const cimg_imageConst*, cstd_rect32*);
    ti_status (*gcr)(const cimg_imageConst*, const cimg_imageConst*, cstd_rect32*, int32_t*);  // read-only only
};

struct WindowFamily {
    const char* name;
    ti_status (*window)(cimg_windowConst*, int32_t, int32_t, int32_t, int32_t, int32_t*);
    ti_status (*windowRect)(cimg_windowConst*, const cstd_rect32*, int32_t*);
    ti_status (*initWindow)(cimg_windowConst*, const cimg_imageConst*, const cstd_rect32*, int32_t*);
    ti_status (*getWindow)(const cimg_windowConst*, cstd_rect32*);
    ti_status (*gcr)(const cimg_windowConst*, const cimg_windowConst*, cstd_rect32*, int32_t*);  // read-only only
};

#define TI_FUZZ_AS(T, p) reinterpret_cast<T*>(p)
#define TI_FUZZ_AS_CONST(T, p) reinterpret_cast<const T*>(p)
#define TI_FUZZ_GCR_CONST(SELF, REC)                                                         \
    [](const REC* a, const REC* b, cstd_rect32* common, int32_t* isNull) {                  \
        return SELF##_gcr(TI_FUZZ_AS_CONST(SELF, a), TI_FUZZ_AS_CONST(SELF, b), common, isNull); \
    }
#define TI_FUZZ_GCR_WRITABLE(SELF, REC) nullptr

#define TI_FUZZ_VIEW_ROW(SELF, FLAVOUR)                                                                  \
    ViewFamily{                                                                                          \
        #SELF,                                                                                           \
        [](cimg_imageConst* v, int32_t x, int32_t y, int32_t w, int32_t h, int32_t* c) {                 \
            return SELF##_windowRootPixels(TI_FUZZ_AS(SELF, v), x, y, w, h, c);                          \
        },                                                                                               \
        [](cimg_imageConst* v, int32_t x, int32_t y, int32_t w, int32_t h, int32_t* c) {                 \
            return SELF##_window(TI_FUZZ_AS(SELF, v), x, y, w, h, c);                                    \
        },                                                                                               \
        [](cimg_imageConst* v, const cstd_rect32* r, int32_t* c) {                                       \
            return SELF##_setWindowRect(TI_FUZZ_AS(SELF, v), r, c);                                      \
        },                                                                                               \
        [](cimg_imageConst* v, int32_t dx, int32_t dy, int32_t w, int32_t h) {                           \
            return SELF##_subWindow(TI_FUZZ_AS(SELF, v), dx, dy, w, h);                                  \
        },                                                                                               \
        [](const cimg_imageConst* v, cstd_rect32* r) { return SELF##_getWindow(TI_FUZZ_AS_CONST(SELF, v), r); }, \
        [](const cimg_imageConst* v, cstd_rect32* r) {                                                   \
            return SELF##_getWindowEntire(TI_FUZZ_AS_CONST(SELF, v), r);                                 \
        },                                                                                               \
        TI_FUZZ_GCR_##FLAVOUR(SELF, cimg_imageConst),                                                    \
    },
#define TI_FUZZ_WINDOW_ROW(SELF, VIEW, FLAVOUR)                                                          \
    WindowFamily{                                                                                        \
        #SELF,                                                                                           \
        [](cimg_windowConst* w, int32_t x, int32_t y, int32_t width, int32_t height, int32_t* c) {       \
            return SELF##_window(TI_FUZZ_AS(SELF, w), x, y, width, height, c);                           \
        },                                                                                               \
        [](cimg_windowConst* w, const cstd_rect32* r, int32_t* c) {                                      \
            return SELF##_windowRect(TI_FUZZ_AS(SELF, w), r, c);                                         \
        },                                                                                               \
        [](cimg_windowConst* w, const cimg_imageConst* v, const cstd_rect32* r, int32_t* c) {            \
            return SELF##_initWindow(TI_FUZZ_AS(SELF, w), TI_FUZZ_AS_CONST(VIEW, v), r, c);              \
        },                                                                                               \
        [](const cimg_windowConst* w, cstd_rect32* r) { return SELF##_getWindow(TI_FUZZ_AS_CONST(SELF, w), r); }, \
        TI_FUZZ_GCR_##FLAVOUR(SELF, cimg_windowConst),                                                   \
    },
#define TI_FUZZ_VIEW_FAMILY(SELF, VIEW, OPS, FLAVOUR) TI_FUZZ_VIEW_##OPS(SELF, FLAVOUR)
#define TI_FUZZ_VIEW_TI_VIEW_OPS(SELF, FLAVOUR) TI_FUZZ_VIEW_ROW(SELF, FLAVOUR)
#define TI_FUZZ_VIEW_TI_WINDOW_OPS(SELF, FLAVOUR)
#define TI_FUZZ_WINDOW_FAMILY(SELF, VIEW, OPS, FLAVOUR) TI_FUZZ_WINDOW_##OPS(SELF, VIEW, FLAVOUR)
#define TI_FUZZ_WINDOW_TI_VIEW_OPS(SELF, VIEW, FLAVOUR)
#define TI_FUZZ_WINDOW_TI_WINDOW_OPS(SELF, VIEW, FLAVOUR) TI_FUZZ_WINDOW_ROW(SELF, VIEW, FLAVOUR)
#define TI_FUZZ_TYPED_VIEWS(T) TI_VIEW_FAMILY_TYPED(TI_FUZZ_VIEW_FAMILY, T)
#define TI_FUZZ_TYPED_WINDOWS(T) TI_VIEW_FAMILY_TYPED(TI_FUZZ_WINDOW_FAMILY, T)

inline constexpr ViewFamily kViewFamilies[] = {
    TI_VIEW_FAMILIES_UNTYPED(TI_FUZZ_VIEW_FAMILY) TI_PIXEL_TYPES(TI_FUZZ_TYPED_VIEWS)};
inline constexpr WindowFamily kWindowFamilies[] = {
    TI_VIEW_FAMILIES_UNTYPED(TI_FUZZ_WINDOW_FAMILY) TI_PIXEL_TYPES(TI_FUZZ_TYPED_WINDOWS)};

#undef TI_FUZZ_TYPED_WINDOWS
#undef TI_FUZZ_TYPED_VIEWS
#undef TI_FUZZ_WINDOW_TI_WINDOW_OPS
#undef TI_FUZZ_WINDOW_TI_VIEW_OPS
#undef TI_FUZZ_WINDOW_FAMILY
#undef TI_FUZZ_VIEW_TI_WINDOW_OPS
#undef TI_FUZZ_VIEW_TI_VIEW_OPS
#undef TI_FUZZ_VIEW_FAMILY
#undef TI_FUZZ_WINDOW_ROW
#undef TI_FUZZ_VIEW_ROW
#undef TI_FUZZ_GCR_WRITABLE
#undef TI_FUZZ_GCR_CONST
#undef TI_FUZZ_AS_CONST
#undef TI_FUZZ_AS

}  // namespace ti_fuzz
