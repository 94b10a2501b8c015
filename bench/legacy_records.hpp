// Legacy records over the surfaces: Legacy<R> holds the operations of a
// record type (ti::tables::Legacy, the per-type table of its exported operations), and the window records are made without allocation (Make and
// Window into caller records), so that they address the surface's pixels.
#pragma once

#include "surfaces.hpp"
#include "typedimage/tables.hpp"
#include "typedimage/typedimage.h"

namespace bench {

template <class R>
using Legacy = ti::tables::Legacy<R>;

// A record of the whole surface: its region is (0, 0, width, rows).
template <class R>
R wholeRecord(const Surface& s) {
    using P = typename Legacy<R>::Pixel;
    R whole;
    Legacy<R>::Make(s.width, s.rows, s.pitch, reinterpret_cast<P*>(s.base), &whole);
    return whole;
}

// The side x side window of a byte surface: region (kWindowX, kWindowY,
// side, side) in the surface's coordinates.
template <class R>
R windowRecord(const Surface& s, int side) {
    const R whole = wholeRecord<R>(s);
    const csIRegion region{kWindowX, kWindowY, side, side};
    R window;
    Legacy<R>::Window(&whole, &window, &region);
    return window;
}

// The side x side binary window of a bit surface whose first pixel is bit
// `startBit` of the second byte of row kWindowY, moved to region (0, 0,
// side, side): two such windows with different start bits hold the same
// coordinates at different bit positions.
inline csBImage binaryWindow(const Surface& s, int side, int startBit) {
    csBImage whole;
    csBImageMake(s.width, s.rows, s.pitch, csBitAddr{s.base, 0}, &whole);
    const csIRegion region{kBitWindowX + startBit, kWindowY, side, side};
    csBImage window;
    csBImageWindow(&whole, &window, &region);
    csBImageMoveTo(&window, 0, 0);
    return window;
}

}  // namespace bench
