// The umbrella header and the test-support header compile as C++ with every
// warning an error, the adapter class included.
#include "typedimage/typedimage.h"
#include "csys/test.h"

#include <type_traits>

static_assert(!std::is_copy_constructible_v<cxImage95>, "cxImage95 points into itself");
static_assert(!std::is_move_constructible_v<cxImage95>, "cxImage95 points into itself");
static_assert(!std::is_convertible_v<cimg_image8Const*, cimg_image16Const*>, "typed views are distinct");

int main() { return 0; }
