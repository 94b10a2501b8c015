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

#define TI_REL_TARGET_view(L, SIZE) withViewsAndTarget<SIZE>
#define TI_REL_TARGET_entire(L, SIZE) withViewsAndTarget<SIZE>
#define TI_REL_TARGET_window(L, SIZE) withViewsAndTarget<SIZE>
#define TI_REL_TARGET_legacy(L, SIZE) withViewsAndLegacy<SIZE, L, L##Create>
#define TI_REL_KIND_view "generate_from_view"
#define TI_REL_KIND_entire "generate_from_view"
#define TI_REL_KIND_window "generate_from_window"
#define TI_REL_KIND_legacy "window_from_legacy"
#define TI_REL_BRIDGE(NAME, KIND, L, T, SIZE, params) \
    exported<void, &NAME>(#NAME, TI_REL_KIND_##KIND, Family::Bridges, TI_REL_TARGET_##KIND(L, SIZE)),
// cxImage95 sends views of 8 bits to the csImage record, the others to
// csUSImage.
#define TI_REL_ADAPTER_MEMBER(member, V, PIXEL_SIZE)                      \
    Row{"cxImage95::" #member "(const " #V "&), pixel size " #PIXEL_SIZE, \
        #member,                                                          \
        Family::Adapter,                                                  \
        withViews<PIXEL_SIZE>,                                            \
        callAdapter<V, &cxImage95::member>,                               \
        nullptr,                                                          \
        Answers::Status},
constexpr Row kRows[] = {
    TI_BRIDGE_EACH(TI_REL_BRIDGE)
    // ---- cxImage95: the members that reach a sibling --------------------------------
    TI_REL_ADAPTER_MEMBER(init, cimg_imageConst, 1) TI_REL_ADAPTER_MEMBER(init, cimg_imageConst, 2)
        TI_REL_ADAPTER_MEMBER(init, cimg_image8Const, 1) TI_REL_ADAPTER_MEMBER(init, cimg_image16Const, 2)
            TI_REL_ADAPTER_MEMBER(initEntireWithRegion, cimg_imageConst, 1)
                TI_REL_ADAPTER_MEMBER(initEntireWithRegion, cimg_imageConst, 2)
                    TI_REL_ADAPTER_MEMBER(initEntireWithRegion, cimg_image8Const, 1)
                        TI_REL_ADAPTER_MEMBER(initEntireWithRegion, cimg_image16Const, 2)};
#undef TI_REL_ADAPTER_MEMBER
#undef TI_REL_BRIDGE
#undef TI_REL_KIND_legacy
#undef TI_REL_KIND_window
#undef TI_REL_KIND_entire
#undef TI_REL_KIND_view
#undef TI_REL_TARGET_legacy
#undef TI_REL_TARGET_window
#undef TI_REL_TARGET_entire
#undef TI_REL_TARGET_view

}  // namespace

std::span<const Row> bridgeRows() { return kRows; }

}  // namespace ti_reliability
