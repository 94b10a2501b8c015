/**
 * @file
 * @brief The export attribute, the record attribute and the layout check
 * of every public declaration of typedimage.
 */
#ifndef TYPEDIMAGE_API_H
#define TYPEDIMAGE_API_H

/* TI_API, the export attribute of the module's declarations, comes from
 * typedimage/export.h, which the build writes (GenerateExportHeader) and
 * installs next to this header. */
#include "typedimage/export.h"

/* Of what export.h defines, the headers use TI_API alone. */
#undef TI_NO_EXPORT
#undef TI_DEPRECATED
#undef TI_DEPRECATED_EXPORT
#undef TI_DEPRECATED_NO_EXPORT

/**
 * @brief Lets a record type be read and written through pointers to other
 * record types of the same layout (the typed and untyped legacy records), so
 * that converting such pointers is no breach of the aliasing rules.
 */
#if defined(__GNUC__)
#define TI_MAY_ALIAS __attribute__((__may_alias__))
#else
#define TI_MAY_ALIAS
#endif

/**
 * @brief Fails the compilation when a record layout is not the one the
 * interface fixes: @p cond must hold; @p name (an identifier) names the
 * check. C11 and C++ use their static assertions; C99 a typedef of an
 * array of negative size.
 */
#if defined(__cplusplus)
#define TI_STATIC_ASSERT(cond, name) static_assert(cond, #name)
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define TI_STATIC_ASSERT(cond, name) _Static_assert(cond, #name)
#else
#define TI_STATIC_ASSERT(cond, name) typedef char ti_layout_check_##name[(cond) ? 1 : -1]
#endif

#endif
