/**
 * @file
 * @brief typedimage from C++: the bridges. ti::toLegacy and
 * ti::toLegacyEntire make a legacy reference (ti::ImageRef, the client data
 * held inside) over a view's or a window record's pixels; ti::toWindow makes
 * a read-only window record of a legacy record. Each calls the exported
 * bridge; the pixels stay the view's (or the record's owner's), which must
 * outlive what is made from them.
 */
#ifndef TYPEDIMAGE_CXX_BRIDGES_HPP
#define TYPEDIMAGE_CXX_BRIDGES_HPP

#include <system_error>
#include <type_traits>

#include "typedimage/bridges.h"
#include "typedimage/tables.hpp"
#include "typedimage/cxx/legacy.hpp"
#include "typedimage/cxx/status.hpp"
#include "typedimage/cxx/views.hpp"

namespace ti {

namespace detail {

// The legacy record type of a view's pixel type (ViewBridge<P>::Legacy)
// and of a legacy record's window (LegacyWindow<L>::Pixel), with the
// bridges themselves, from the bridge table.
template <class P>
using ViewBridge = tables::ViewBridge<P>;
template <class P>
using EntireBridge = tables::EntireBridge<P>;
template <class L>
using LegacyWindow = tables::LegacyWindow<L>;
using tables::windowBridge;
using tables::windowBridgeName;

/// Fills a reference's record and client-data storage.
struct RefAccess {
    template <class R>
    static R* record(ImageRef<R>& ref) noexcept {
        return &ref.record_;
    }
    template <class R>
    static csClientData* clientData(ImageRef<R>& ref) noexcept {
        return &ref.clientData_;
    }
};

template <class Bridge, class P, bool W>
ImageRef<typename Bridge::Legacy> bridgeView(const BasicView<P, W>& view, std::error_code* ec) {
    using Legacy = typename Bridge::Legacy;
    ImageRef<Legacy> ref;
    report(Bridge::run(reinterpret_cast<const typename Family<P>::ConstView*>(view.c()), RefAccess::record(ref),
                       RefAccess::clientData(ref)),
           ec, Bridge::kName);
    return ref;
}

template <class L, class P, bool W>
ImageRef<L> bridgeWindow(const BasicWindow<P, W>& window, std::error_code* ec) {
    ImageRef<L> ref;
    report(windowBridge(reinterpret_cast<const cimg_windowConst*>(window.c()), RefAccess::record(ref)), ec,
           windowBridgeName(RefAccess::record(ref)));
    return ref;
}

/// Whether a legacy record of type L has a window bridge (and a pixel type
/// of window records to give).
template <class L, class = void>
inline constexpr bool kHasWindowOf = false;
template <class L>
inline constexpr bool kHasWindowOf<L, std::void_t<typename LegacyWindow<L>::Pixel>> = true;

template <class L>
auto windowOf(const L* image, std::error_code* ec) {
    static_assert(kHasWindowOf<L>,
                  "ti::toWindow: no window record bridge for this legacy record type (csImage, csUSImage and "
                  "csULImage have one)");
    ConstWindow<typename LegacyWindow<L>::Pixel> window;
    report(LegacyWindow<L>::run(image, window.c()), ec, LegacyWindow<L>::kName);
    return window;
}

/// Whether a window record of P may be read as a legacy record of L:
/// pixels of one size (an untyped record's size is the bridge's to check).
template <class L, class P>
inline constexpr bool kWindowFitsLegacy = std::is_void_v<P> || sizeof(typename Legacy<L>::Pixel) == sizeof(P);

}  // namespace detail

/// The legacy reference of a view's window (generate_<L>_from_cimg_image<T>Const):
/// region the window in image coordinates, client coordinates the view's
/// linear image-from-client transform, held in the reference. The view must
/// outlive the reference: a temporary view is refused.
template <class P, bool W>
ImageRef<typename detail::ViewBridge<P>::Legacy> toLegacy(const BasicView<P, W>& view) {
    return detail::bridgeView<detail::ViewBridge<P>>(view, nullptr);
}
template <class P, bool W>
/// The same, reporting a failure through ec instead of throwing.
ImageRef<typename detail::ViewBridge<P>::Legacy> toLegacy(const BasicView<P, W>& view,
                                                          std::error_code& ec) noexcept {
    return detail::bridgeView<detail::ViewBridge<P>>(view, &ec);
}
/// The same for the whole image behind the view (the Entire bridges).
template <class P, bool W>
ImageRef<typename detail::EntireBridge<P>::Legacy> toLegacyEntire(const BasicView<P, W>& view) {
    return detail::bridgeView<detail::EntireBridge<P>>(view, nullptr);
}
template <class P, bool W>
/// The same, reporting a failure through ec instead of throwing.
ImageRef<typename detail::EntireBridge<P>::Legacy> toLegacyEntire(const BasicView<P, W>& view,
                                                                  std::error_code& ec) noexcept {
    return detail::bridgeView<detail::EntireBridge<P>>(view, &ec);
}
/// Refused: the reference would borrow a temporary view's pixels.
template <class P, bool W, class... Ec>
void toLegacy(BasicView<P, W>&&, Ec&...) {
    static_assert(detail::kRefused<Ec...>,
                  "ti::toLegacy: the legacy record would outlive the temporary view of its pixels; name the view");
}
/// Refused: the reference would borrow a temporary view's pixels.
template <class P, bool W, class... Ec>
void toLegacyEntire(BasicView<P, W>&&, Ec&...) {
    static_assert(detail::kRefused<Ec...>,
                  "ti::toLegacyEntire: the legacy record would outlive the temporary view of its pixels; name "
                  "the view");
}

/// The legacy reference of type L (csImage or csUSImage) of a window
/// record's window (generate_<L>_from_cimg_windowConst); no client
/// coordinates. The record's pixel size must be L's.
template <class L, class P, bool W>
ImageRef<L> toLegacy(const BasicWindow<P, W>& window) {
    static_assert(detail::kWindowFitsLegacy<L, P>, "ti::toLegacy: the window record's pixels are not L's size");
    return detail::bridgeWindow<L>(window, nullptr);
}
template <class L, class P, bool W>
/// The same, reporting a failure through ec instead of throwing.
ImageRef<L> toLegacy(const BasicWindow<P, W>& window, std::error_code& ec) noexcept {
    static_assert(detail::kWindowFitsLegacy<L, P>, "ti::toLegacy: the window record's pixels are not L's size");
    return detail::bridgeWindow<L>(window, &ec);
}

/// The read-only window record of a legacy record's region
/// (cimg_window<N>Const_from_<L>), rooted at the region's first pixel; for
/// csImage, csUSImage and csULImage.
template <class L>
auto toWindow(const L* image) {
    return detail::windowOf(image, nullptr);
}
template <class L>
/// The same, reporting a failure through ec instead of throwing.
auto toWindow(const L* image, std::error_code& ec) noexcept {
    return detail::windowOf(image, &ec);
}
/// The same for an owner or a reference.
template <class L>
auto toWindow(const Image<L>& image) {
    return detail::windowOf(image.get(), nullptr);
}
template <class L>
/// The same for an owner or a reference.
auto toWindow(const ImageRef<L>& image) {
    return detail::windowOf(image.get(), nullptr);
}
template <class L>
/// The same, reporting a failure through ec instead of throwing.
auto toWindow(const Image<L>& image, std::error_code& ec) noexcept {
    return detail::windowOf(image.get(), &ec);
}
template <class L>
/// The same, reporting a failure through ec instead of throwing.
auto toWindow(const ImageRef<L>& image, std::error_code& ec) noexcept {
    return detail::windowOf(image.get(), &ec);
}
/// Refused: the window record would point into a temporary owner's pixels.
template <class L, class... Ec>
void toWindow(Image<L>&&, Ec&...) {
    static_assert(
        detail::kRefused<L, Ec...>,
        "ti::toWindow: the window record would outlive the temporary owner of its pixels; name the owner");
}

}  // namespace ti

#endif
