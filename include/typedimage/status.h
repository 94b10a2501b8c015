/*
** typedimage: the status type and the module's own failure codes.
*/
#ifndef TYPEDIMAGE_STATUS_H
#define TYPEDIMAGE_STATUS_H

#include <stdint.h>

#include "typedimage/api.h"

/* 0 or positive is success, negative is failure. Failures of the sibling
** libraries are passed on unchanged. */
typedef int32_t ti_status;

/* A negative or out-of-range window argument. */
#define STATUS_BAD_ARGUMENT (-2147482684) /* 0x800003C4 */
/* A view or window record without pixels. */
#define STATUS_UNBOUND (-2147482685) /* 0x800003C3 */

#endif
