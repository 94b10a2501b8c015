// Steps shared by the bridges and cxImage95: reaching a typed view as the
// untyped record, making a legacy record over a window record's pixels and
// placing it, and storing a linear transform as float client coordinates.
#pragma once

#include <limits>

#include "typedimage/tables.hpp"
#include "foundations/siblings.hpp"
#include "typedimage/legacy.h"
#include "typedimage/views.h"

namespace ti::bridges {

// Typed and untyped views share one record layout.
template <class V>
const cimg_imageConst* asUntypedView(const V* view) {
    return reinterpret_cast<const cimg_imageConst*>(view);
}
template <class V>
cimg_imageConst* asUntypedView(V* view) {
    return reinterpret_cast<cimg_imageConst*>(view);
}

// Every legacy record type shares the leading fields of csVImage.
template <class R>
csVImage* asVImage(R* record) {
    return reinterpret_cast<csVImage*>(record);
}

// The region (0, 0, 0, 0) that an unbound view leaves in a record.
inline void setEmptyRegion(csIRegion* region) { csIRegionCT(0, 0, 0, 0, region); }

// Make (width, height, pitchFactor × pitchPixels bytes, firstPixel, record).
// The pitch product wraps on purpose through unsigned arithmetic: a legacy
// pitch is an int32 byte count and cannot hold more.
template <class R>
void makeOverWindow(const cimg_windowConst& window, int32_t pitchFactor, R* record) {
    using Ops = tables::Legacy<R>;
    const auto pitch =
        static_cast<int32_t>(static_cast<uint32_t>(pitchFactor) * static_cast<uint32_t>(window.pitchPixels));
    auto* pixels = static_cast<typename Ops::Pixel*>(const_cast<void*>(window.firstPixel));
    Ops::Make(window.width, window.height, pitch, pixels, record);
}

// Moves the record so that image pixel (x0, y0) stays at firstPixel.
template <class R>
void moveToWindowOrigin(const cimg_windowConst& window, R* record) {
    tables::Legacy<R>::MoveTo(record, window.x0, window.y0);
}

// The nearest float of a double. With IEC 60559 floats the conversion is
// defined for every double (out of range: the infinity of its sign).
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);
inline float nearestFloat(double value) { return static_cast<float>(value); }

// The linear transform d0..d5 as a csFXform: csFXformElemCT takes the four
// matrix elements first and the translation last.
inline csFXform floatXform(const cmath_xformLinear& linear) {
    csFXform coords{};
    csFXformElemCT(&coords, nearestFloat(linear.d[2]), nearestFloat(linear.d[3]), nearestFloat(linear.d[4]),
                   nearestFloat(linear.d[5]), nearestFloat(linear.d[0]), nearestFloat(linear.d[1]));
    return coords;
}

// Client coordinates := linear (in float), Z scale := 1. Both do nothing on
// a record without client data.
template <class R>
void storeClientCoords(R* record, const cmath_xformLinear& linear) {
    using Ops = tables::Legacy<R>;
    const csFXform coords = floatXform(linear);
    Ops::SetClientCoords(record, &coords);
    Ops::SetClientZScale(record, 1.0f);
}

}  // namespace ti::bridges
