/*
** typedimage: the status type, the module's own failure codes and the export
** attribute of every public declaration.
*/
#ifndef TYPEDIMAGE_STATUS_H
#define TYPEDIMAGE_STATUS_H

#include <stdint.h>

/* 0 or positive is success, negative is failure. Failures of the sibling
** libraries are passed on unchanged. */
typedef int32_t ti_status;

/* A negative or out-of-range window argument. */
#define STATUS_BAD_ARGUMENT ((ti_status)0x800003C4u)
/* A view or window record without pixels. */
#define STATUS_UNBOUND ((ti_status)0x800003C3u)

#if defined(TYPEDIMAGE_BUILDING)
#define TI_API __attribute__((visibility("default")))
#else
#define TI_API
#endif

#ifdef __cplusplus
#define TI_EXTERN_C_BEGIN extern "C" {
#define TI_EXTERN_C_END }
#else
#define TI_EXTERN_C_BEGIN
#define TI_EXTERN_C_END
#endif

/* Expands a parenthesised parameter list without its parentheses. */
#define TI_UNPAREN(...) __VA_ARGS__

#endif
