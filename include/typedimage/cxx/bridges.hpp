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
ImageRef<typename Bridge::Legacy> bridgeView(const BasicView<P, W>& view, std::error_code* ec, const char* what) {
    using Legacy = typename Bridge::Legacy;
    ImageRef<Legacy> ref;
    const ti_status status = Bridge::run(reinterpret_cast<const typename Family<P>::ConstView*>(view.c()),
                                         RefAccess::record(ref), RefAccess::clientData(ref));
    if (ec != nullptr) {
        check(status, *ec);
    } else {
        check(status, what);
    }
    return ref;
}

}  // namespace detail

/// The legacy reference of a view's window (generate_<L>_from_cimg_image<T>Const):
/// region the window in image coordinates, client coordinates the view's
/// linear image-from-client transform, held in the reference.
template <class P, bool W>
ImageRef<typename detail::ViewBridge<P>::Legacy> toLegacy(const BasicView<P, W>& view) {
    return detail::bridgeView<detail::ViewBridge<P>>(view, nullptr, "generate_from_view");
}
template <class P, bool W>
/// The same, reporting a failure through ec instead of throwing.
ImageRef<typename detail::ViewBridge<P>::Legacy> toLegacy(const BasicView<P, W>& view,
                                                          std::error_code& ec) noexcept {
    return detail::bridgeView<detail::ViewBridge<P>>(view, &ec, nullptr);
}
/// The same for the whole image behind the view (the Entire bridges).
template <class P, bool W>
ImageRef<typename detail::EntireBridge<P>::Legacy> toLegacyEntire(const BasicView<P, W>& view) {
    return detail::bridgeView<detail::EntireBridge<P>>(view, nullptr, "generate_from_view_entire");
}
template <class P, bool W>
/// The same, reporting a failure through ec instead of throwing.
ImageRef<typename detail::EntireBridge<P>::Legacy> toLegacyEntire(const BasicView<P, W>& view,
                                                                  std::error_code& ec) noexcept {
    return detail::bridgeView<detail::EntireBridge<P>>(view, &ec, nullptr);
}

/// The legacy reference of type L (csImage or csUSImage) of a window
/// record's window (generate_<L>_from_cimg_windowConst); no client
/// coordinates.
template <class L, class P, bool W>
ImageRef<L> toLegacy(const BasicWindow<P, W>& window) {
    ImageRef<L> ref;
    detail::check(detail::windowBridge(reinterpret_cast<const cimg_windowConst*>(window.c()),
                                       detail::RefAccess::record(ref)),
                  "generate_from_window");
    return ref;
}
template <class L, class P, bool W>
/// The same, reporting a failure through ec instead of throwing.
ImageRef<L> toLegacy(const BasicWindow<P, W>& window, std::error_code& ec) noexcept {
    ImageRef<L> ref;
    detail::check(detail::windowBridge(reinterpret_cast<const cimg_windowConst*>(window.c()),
                                       detail::RefAccess::record(ref)),
                  ec);
    return ref;
}

/// The read-only window record of a legacy record's region
/// (cimg_window<N>Const_from_<L>), rooted at the region's first pixel.
template <class L>
ConstWindow<typename detail::LegacyWindow<L>::Pixel> toWindow(const L* image) {
    ConstWindow<typename detail::LegacyWindow<L>::Pixel> window;
    detail::check(detail::LegacyWindow<L>::run(image, window.c()), "window_from_legacy");
    return window;
}
template <class L>
/// The same, reporting a failure through ec instead of throwing.
ConstWindow<typename detail::LegacyWindow<L>::Pixel> toWindow(const L* image, std::error_code& ec) noexcept {
    ConstWindow<typename detail::LegacyWindow<L>::Pixel> window;
    detail::check(detail::LegacyWindow<L>::run(image, window.c()), ec);
    return window;
}
/// The same for an owner or a reference.
template <class L>
auto toWindow(const Image<L>& image) {
    return toWindow(image.get());
}
template <class L>
/// The same for an owner or a reference.
auto toWindow(const ImageRef<L>& image) {
    return toWindow(image.get());
}
template <class L>
/// The same, reporting a failure through ec instead of throwing.
auto toWindow(const Image<L>& image, std::error_code& ec) noexcept {
    return toWindow(image.get(), ec);
}
template <class L>
/// The same, reporting a failure through ec instead of throwing.
auto toWindow(const ImageRef<L>& image, std::error_code& ec) noexcept {
    return toWindow(image.get(), ec);
}

}  // namespace ti

#endif
