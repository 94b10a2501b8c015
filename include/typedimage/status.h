/**
** @file
** typedimage: the status type, the module's own failure codes, the names and
** meanings of every status that a call of the module can return, and the
** export attribute of every public declaration.
*/
#ifndef TYPEDIMAGE_STATUS_H
#define TYPEDIMAGE_STATUS_H

#include <stdint.h>

#include "typedimage/api.h"

/**
** The result of a view, window-record, vector or bridge operation: 0 or
** positive is success, negative is failure. Failures of the sibling
** libraries (the CSYS_, CSTD_, CMATH_ and CIMG_ codes of their headers) are
** passed on unchanged; ti_statusName() and ti_statusText() name them all.
*/
typedef int32_t ti_status;

/**
** A negative or out-of-range window argument: 0x800003C4, that is
** -2147482684 as a ti_status (which is what `%d` prints).
*/
#define STATUS_BAD_ARGUMENT (-2147482684)
/**
** A view or window record without pixels: 0x800003C3, that is -2147482685
** as a ti_status.
*/
#define STATUS_UNBOUND (-2147482685)

/**
** The name of a status as a constant string: "STATUS_BAD_ARGUMENT",
** "CIMG_STATUS_UNBOUND", ... for the failure codes of the module and of its
** four sibling libraries, "success" for 0 and every positive status, and
** "unknown failure" for any other negative status (for instance one armed by
** the siblings' fault injection). Never null; the string is never freed.
*/
static inline const char* ti_statusName(ti_status status) {
    switch (status) {
        case STATUS_BAD_ARGUMENT: return "STATUS_BAD_ARGUMENT";
        case STATUS_UNBOUND: return "STATUS_UNBOUND";
        case -1001: return "CSYS_STATUS_NO_MEMORY";
        case -1002: return "CSYS_STATUS_BAD_ARGUMENT";
        case -1003: return "CSYS_STATUS_OUT_OF_RANGE";
        case -1004: return "CSYS_STATUS_OVERFLOW";
        case -2001: return "CSTD_STATUS_BAD_ARGUMENT";
        case -3001: return "CMATH_STATUS_SINGULAR";
        case -3002: return "CMATH_STATUS_NOT_LINEAR";
        case -3003: return "CMATH_STATUS_NO_MEMORY";
        case -3004: return "CMATH_STATUS_BAD_ARGUMENT";
        case -4001: return "CIMG_STATUS_BAD_ARGUMENT";
        case -4002: return "CIMG_STATUS_NO_MEMORY";
        case -4003: return "CIMG_STATUS_UNBOUND";
        default: return status >= 0 ? "success" : "unknown failure";
    }
}

/**
** What a status means, in a short constant sentence fragment without a
** final full stop: "a negative or out-of-range window argument", ... The
** statuses are those of ti_statusName(); "success" for 0 and every positive
** status, "unknown failure" for any other negative status. Never null; the
** string is never freed.
*/
static inline const char* ti_statusText(ti_status status) {
    switch (status) {
        case STATUS_BAD_ARGUMENT: return "a negative or out-of-range window argument";
        case STATUS_UNBOUND: return "a view or window record without pixels";
        case -1001: return "system library: an allocation failed";
        case -1002: return "system library: a null argument or an element size that is not positive";
        case -1003: return "system library: a negative or too large index, position or count";
        case -1004: return "system library: a size that cannot be represented";
        case -2001: return "standard types library: a negative width or height, or a null pointer";
        case -3001: return "math library: the transform cannot be inverted";
        case -3002: return "math library: the transform has no linear form";
        case -3003: return "math library: an allocation failed";
        case -3004: return "math library: a null argument or an empty transform handle";
        case -4001: return "image core library: a null view or pixels, or a bad size, pitch or pixel size";
        case -4002: return "image core library: an allocation failed";
        case -4003: return "image core library: a view without a root pixel block";
        default: return status >= 0 ? "success" : "unknown failure";
    }
}

#endif
