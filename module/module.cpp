// The module library. On this platform it has no entry point of its own:
// the loader needs nothing initialised, and everything the module holds is
// constant data. The exported names are those of the export list
// (typedimage.map), generated from the name tables.
#include "typedimage/typedimage.h"
