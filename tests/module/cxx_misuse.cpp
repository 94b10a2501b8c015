// Misuses of the C++ layer that must not compile, one per value of
// TI_MISUSE; with TI_MISUSE 0 the same unit, used rightly, compiles.
#include <cstdint>
#include <utility>

#include "typedimage/typedimage.hpp"

namespace {

int width8(const ti::ConstView<std::uint8_t>& view) { return view.width(); }

}  // namespace

int main() {
    ti::View<std::uint16_t> wide = ti::View<std::uint16_t>::alloc(4, 4);
    ti::ConstView<std::uint8_t> readOnly = ti::View<std::uint8_t>::alloc(4, 4);
    ti::Image<csImage> owner = ti::Image<csImage>::create(4, 4);
    ti::ImageRef<csImage> ref = ti::ImageRef<csImage>::clone(owner);
#if TI_MISUSE == 1
    // a 16-bit view where an 8-bit one is expected
    int result = width8(wide);
#elif TI_MISUSE == 2
    // a writable view from a read-only one
    ti::View<std::uint8_t> writable = readOnly;
    int result = writable.width();
#elif TI_MISUSE == 3
    // freeing through a non-owning reference: it cannot become an owner
    ti::Image<csImage> stolen(std::move(ref));
    int result = stolen.width();
#elif TI_MISUSE == 4
    // nor be released
    int result = ref.release() != nullptr ? 1 : 0;
#else
    int result = width8(readOnly) + width8(wide.reinterpretAs<std::uint8_t>()) + ref.width();
#endif
    return result == 0 ? 1 : 0;
}
