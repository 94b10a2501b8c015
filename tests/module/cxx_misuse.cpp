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
#elif TI_MISUSE == 5
    // a window sharing the client data of a temporary reference
    auto window = ti::ImageRef<csUSImage>::window(ti::toLegacy(wide), csIRegion{1, 1, 3, 1});
    int result = window.width();
#elif TI_MISUSE == 6
    // a legacy record over a temporary view's pixels
    auto record = ti::toLegacy(ti::View<std::uint8_t>::alloc(4, 4));
    int result = record.width();
#elif TI_MISUSE == 7
    // a window record of a temporary view
    auto window = ti::ConstWindow<std::uint8_t>::of(ti::View<std::uint8_t>::alloc(4, 4));
    int result = window.width();
#elif TI_MISUSE == 8
    // a 16-bit window record read as 8-bit legacy pixels
    const ti::ConstWindow<std::uint16_t> window = ti::ConstWindow<std::uint16_t>::of(wide);
    int result = ti::toLegacy<csImage>(window).width();
#elif TI_MISUSE == 9
    // a reinterpretation to pixels of another size
    int result = width8(wide.reinterpretAs<std::uint8_t>());
#elif TI_MISUSE == 10
    // adopting a record through a constructor: adoption is Image::adopt
    ti::Image<csImage> adopted(ref.get());
    int result = adopted.width();
#elif TI_MISUSE == 11
    // a legacy type without a window record bridge
    ti::Image<csLImage> signed32 = ti::Image<csLImage>::create(2, 2);
    int result = ti::toWindow(signed32).width();
#elif TI_MISUSE == 12
    // a window record of a temporary owner's pixels
    int result = ti::toWindow(ti::Image<csImage>::create(2, 2)).width();
#elif TI_MISUSE == 13
    // the window record of a temporary view's pixels
    int result = ti::View<std::uint8_t>::alloc(4, 4).pixels().width();
#elif TI_MISUSE == 14
    // a reference borrowing a temporary owner's pixels
    auto copy = ti::ImageRef<csImage>::clone(ti::Image<csImage>::create(2, 2));
    int result = copy.width();
#else
    // the right uses: named objects, one pixel size, writable objects into
    // read-only vectors, adoption by name, a default transform
    const ti::ImageRef<csUSImage> wideRef = ti::toLegacy(wide);
    const auto window = ti::ImageRef<csUSImage>::window(wideRef, csIRegion{1, 1, 3, 1});
    const ti::View<std::uint8_t> narrow = ti::View<std::uint8_t>::alloc(4, 4);
    ti::Vector<cimg_image8Const> views;
    views.push_back(narrow);
    ti::Vector<cimg_window8Const> windows;
    windows.push_back(narrow.pixels());
    ti::Image<csImage> adopted = ti::Image<csImage>::adopt(ti::Image<csImage>::create(2, 2).release());
    wide.setImageFromClientXform(ti::Xform());
    const ti::View<std::int16_t> signed16 = wide.reinterpretAs<std::int16_t>();
    int result = width8(readOnly) + signed16.reinterpretAs<void>().width() + ref.width() + window.width() +
                 adopted.width() + ti::toWindow(owner).width() + static_cast<int>(views.size() + windows.size());
#endif
    return result == 0 ? 1 : 0;
}
