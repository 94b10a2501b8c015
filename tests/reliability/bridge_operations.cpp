// The fault sweep's rows for the bridges between views, window records and
// legacy records, and for the members of cxImage95 that reach a sibling.
#include "tests/reliability/operation_table.hpp"

namespace ti_reliability {
namespace {

template <int32_t PixelSize>
void withViewsAndTarget(Scene& s) {
    s.addViews(PixelSize);
    s.addBridgeTarget();
}
template <int32_t PixelSize, class L, L* (*Create)(int, int)>
void withViewsAndLegacy(Scene& s) {
    s.addViews(PixelSize);
    s.addLegacy<L>(Create);
}

// A cxImage95 member called with view A seen as a V: a copy of its bytes,
// since the scene holds it as a writable untyped view.
template <class V, ti_status (cxImage95::*Member)(const V&)>
Outcome callAdapter(Scene& s, const Operation&) {
    static_assert(sizeof(V) == sizeof s.a && std::is_trivially_copyable_v<V>);
    V view;
    std::memcpy(&view, &s.a, sizeof view);
    cxImage95 image;
    Outcome o;
    o.kind = Outcome::Status;
    o.status = (image.*Member)(view);
    return o;
}

#define TI_REL_VIEW_BRIDGE(L, T, FACTOR)                                                                \
    exported<void, &generate_##L##_from_cimg_image##T##Const>("generate_" #L "_from_cimg_image" #T "Const", \
                                                              "generate_from_view", Family::Bridges,     \
                                                              withViewsAndTarget<FACTOR>),
#define TI_REL_WINDOW_BRIDGE(L, FACTOR)                                                                  \
    exported<void, &generate_##L##_from_cimg_windowConst>("generate_" #L "_from_cimg_windowConst",       \
                                                          "generate_from_window", Family::Bridges,       \
                                                          withViewsAndTarget<FACTOR>),
#define TI_REL_LEGACY_BRIDGE(N, L, PIXEL_SIZE)                                                           \
    exported<void, &cimg_window##N##Const_from_##L>("cimg_window" #N "Const_from_" #L, "window_from_legacy", \
                                                    Family::Bridges, withViewsAndLegacy<PIXEL_SIZE, L, L##Create>),
// cxImage95 sends views of 8 bits to the csImage record, the others to
// csUSImage.
#define TI_REL_ADAPTER_MEMBER(member, V, PIXEL_SIZE)                                                    \
    Row{"cxImage95::" #member "(const " #V "&), pixel size " #PIXEL_SIZE, #member, Family::Adapter,     \
        withViews<PIXEL_SIZE>, callAdapter<V, &cxImage95::member>, nullptr, Answers::Status},
constexpr Row kRows[] = {
    TI_VIEW_BRIDGES(TI_REL_VIEW_BRIDGE)
    TI_WINDOW_BRIDGES(TI_REL_WINDOW_BRIDGE)
    TI_LEGACY_BRIDGES(TI_REL_LEGACY_BRIDGE)
    exported<void, &generate_csImage_from_cimg_image8ConstEntire>("generate_csImage_from_cimg_image8ConstEntire",
                                                                  "generate_from_view", Family::Bridges,
                                                                  withViewsAndTarget<1>),
    // ---- cxImage95: the members that reach a sibling --------------------------------
    TI_REL_ADAPTER_MEMBER(init, cimg_imageConst, 1)
    TI_REL_ADAPTER_MEMBER(init, cimg_imageConst, 2)
    TI_REL_ADAPTER_MEMBER(init, cimg_image8Const, 1)
    TI_REL_ADAPTER_MEMBER(init, cimg_image16Const, 2)
    TI_REL_ADAPTER_MEMBER(initEntireWithRegion, cimg_imageConst, 1)
    TI_REL_ADAPTER_MEMBER(initEntireWithRegion, cimg_imageConst, 2)
    TI_REL_ADAPTER_MEMBER(initEntireWithRegion, cimg_image8Const, 1)
    TI_REL_ADAPTER_MEMBER(initEntireWithRegion, cimg_image16Const, 2)
};
#undef TI_REL_ADAPTER_MEMBER
#undef TI_REL_LEGACY_BRIDGE
#undef TI_REL_WINDOW_BRIDGE
#undef TI_REL_VIEW_BRIDGE

}  // namespace

std::span<const Row> bridgeRows() { return kRows; }

}  // namespace ti_reliability
