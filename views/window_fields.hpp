// Moving the window, getWindow and gcr on the window fields that views and
// window records share: one algorithm for both kinds of record.
#pragma once

#include "views/record_access.hpp"

namespace ti::views {

// Makes `next` (root pixel coordinates) the window. x0 and rootX move
// together, likewise y0 and rootY, so the image offset of the root is kept;
// the sums are int32 arithmetic of the record and wrap on purpose.
template <class Record>
void moveWindowTo(Record* record, const cstd_rect32& next) {
    record->x0 = wrapAdd(record->x0, wrapSub(next.x, record->rootX));
    record->y0 = wrapAdd(record->y0, wrapSub(next.y, record->rootY));
    record->width = next.width;
    record->height = next.height;
    record->rootX = next.x;
    record->rootY = next.y;
}

// Writes {x0, y0, width, height}; cannot fail.
template <class Record>
ti_status getWindowOf(const Record* record, cstd_rect32* rect) {
    *rect = imageWindowOf(*record);
    return 0;
}

// The common rectangle of two windows in image coordinates. common is
// written before the null test, so a failing null test comes with it
// written.
template <class Record>
ti_status gcrOf(const Record* a, const Record* b, cstd_rect32* common, int32_t* isNull) {
    cstd_rect32 both = imageWindowOf(*a);
    const cstd_rect32 other = imageWindowOf(*b);
    const ti_status status = cstd_rect32_intersect(&both, &other);
    if (status < 0) {
        return status;
    }
    if (common != nullptr) {
        *common = both;
    }
    if (isNull != nullptr) {
        return cstd_rect32_getIsNull(&both, isNull);
    }
    return status;
}

}  // namespace ti::views
