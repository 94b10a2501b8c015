/**
 * @file
 * @brief typedimage from C++: the header-only layer over the C interface
 * (namespace ti), with typed owning views, window records, transforms,
 * legacy records and their references, and the bridges. It adds no export:
 * every operation calls the exported C function it wraps.
 */
#ifndef TYPEDIMAGE_TYPEDIMAGE_HPP
#define TYPEDIMAGE_TYPEDIMAGE_HPP

#include "typedimage/typedimage.h"
#include "typedimage/cxx/status.hpp"
#include "typedimage/cxx/span.hpp"
#include "typedimage/cxx/views.hpp"
#include "typedimage/cxx/legacy.hpp"
#include "typedimage/cxx/bridges.hpp"
#include "typedimage/cxx/vectors.hpp"

#endif
