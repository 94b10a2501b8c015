// Every member of the C++ layer's vector containers, instantiated for each
// element type of the vector table, compiles with every warning an error, as
// C++17 and as C++20.
#include <algorithm>

#include "typedimage/typedimage.hpp"
#include "typedimage/vectors.def"

#define TI_LAYER_VECTORS(T, E, S, KIND) \
    template class ti::Vector<E>;       \
    template class ti::ShareableVector<E>;
TI_ELEMENT_TYPES(TI_LAYER_VECTORS)
#undef TI_LAYER_VECTORS

// Window records sort; views are only read.
static_assert(std::is_same_v<ti::Vector<cimg_window8>::iterator, cimg_window8*>, "writable window records");
static_assert(std::is_same_v<ti::Vector<cimg_image8>::iterator, const cimg_image8*>, "read-only view records");
static_assert(std::is_nothrow_move_constructible_v<ti::Vector<cimg_image8>>, "moves call nothing");
static_assert(std::is_nothrow_move_assignable_v<ti::ShareableVector<cimg_image8>>, "moves call nothing");

int main() {
    ti::Vector<cimg_window8> windows;
    std::sort(windows.begin(), windows.end(),
              [](const cimg_window8& a, const cimg_window8& b) { return a.width < b.width; });
    return static_cast<int>(windows.size());
}
