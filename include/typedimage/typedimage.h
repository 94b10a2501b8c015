/**
 * @file
 * @brief typedimage, the typed-image module: typed image views and window
 * records, typed vectors, the legacy image API with its generic handle, the
 * bridges between them and (from C++) the cxImage95 adapter.
 */
#ifndef TYPEDIMAGE_TYPEDIMAGE_H
#define TYPEDIMAGE_TYPEDIMAGE_H

#include "typedimage/status.h"
#include "typedimage/views.h"
#include "typedimage/vectors.h"
#include "typedimage/legacy.h"
#include "typedimage/bridges.h"
#include "typedimage/cxImage95.h"

#endif
