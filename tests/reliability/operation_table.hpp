// The operations of the fault sweep: every row of the name tables (views,
// window records and their typed facades, plain and shareable vectors,
// legacy records and the generic handle, bridges) and the members of
// cxImage95 that call a sibling, each with the scene it needs and one
// representative call per operation kind, stamped over the types by the
// tables' own list macros.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/reliability/sweep_scene.hpp"
#include "typedimage/views.def"
#include "typedimage/legacy.def"
#include "typedimage/vectors.def"
#include "typedimage/bridges.def"

namespace ti_reliability {

enum class Family { Views, Vectors, Legacy, Bridges, Adapter };

struct Operation {
    std::string name;  // the exported name
    std::string kind;  // the operation of the table row
    Family family;
    std::function<void(Scene&)> setup;
    std::function<Outcome(Scene&)> run;
};

// Int arguments per operation kind (the rest take 1): requests that stick
// out of view A's root (root (6, -1) is image (16, 19)), sizes of new
// records, a pitch for Make; constructUninit makes no element, since its
// elements would be raw bytes that no destroy may see.
inline std::vector<int64_t> intsFor(const std::string& kind) {
    static const std::map<std::string, std::vector<int64_t>> table = {
        {"window", {16, 19, 4, 3}},  {"windowRootPixels", {6, -1, 4, 3}},
        {"subWindow", {0, 0, 1, 1}}, {"Create", {3, 2}},
        {"Make", {2, 2, 8}},         {"MoveTo", {5, 7}},
        {"MoveBy", {-2, 3}},         {"SetOrigin", {5, 7}},
        {"MoveToCenter", {5, 7}},    {"CPut", {1, 1, 9}},
        {"FPut", {1, 1, 9}},         {"ZPut", {1, 1, 9}},
        {"constructUninit", {0}},
    };
    const auto it = table.find(kind);
    return it == table.end() ? std::vector<int64_t>{} : it->second;
}

inline std::vector<Operation> operationTable() {
    std::vector<Operation> ops;
    auto add = [&](std::string name, std::string kind, Family family, std::function<void(Scene&)> setup,
                   std::function<Outcome(Scene&)> run) {
        ops.push_back({std::move(name), std::move(kind), family, std::move(setup), std::move(run)});
    };

    // ---- views and window records ---------------------------------------------
    const auto views = [](Scene& s) { s.addViews(1); };
#define TI_REL_VIEW_ROW(SELF, name)                                                                  \
    add(#SELF "_" #name, #name, Family::Views, views,                                                \
        [](Scene& s) { return invoke<void>(&SELF##_##name, s, #name, intsFor(#name)); });
#define TI_REL_VIEW_OP_CONST(SELF, FLAVOURS, name, params, args) TI_IN_CONST_##FLAVOURS(TI_REL_VIEW_ROW(SELF, name))
#define TI_REL_VIEW_OP_WRITABLE(SELF, FLAVOURS, name, params, args) \
    TI_IN_WRITABLE_##FLAVOURS(TI_REL_VIEW_ROW(SELF, name))
#define TI_REL_VIEW_FAMILY(SELF, VIEW, OPS, FLAVOUR) OPS(TI_REL_VIEW_OP_##FLAVOUR, SELF, VIEW)
#define TI_REL_TYPED_VIEW_FAMILIES(T) TI_VIEW_FAMILY_TYPED(TI_REL_VIEW_FAMILY, T)
    TI_VIEW_FAMILIES_UNTYPED(TI_REL_VIEW_FAMILY)
    TI_PIXEL_TYPES(TI_REL_TYPED_VIEW_FAMILIES)
#undef TI_REL_TYPED_VIEW_FAMILIES
#undef TI_REL_VIEW_FAMILY
#undef TI_REL_VIEW_OP_WRITABLE
#undef TI_REL_VIEW_OP_CONST
#undef TI_REL_VIEW_ROW

    // ---- typed vectors ----------------------------------------------------------
#define TI_REL_VECTOR_ROW(T, E, FULL, name)                                                              \
    add(#FULL, #name, Family::Vectors, setup_##T,                                                        \
        [](Scene& s) { return invoke<E>(&FULL, s, #name, intsFor(#name)); });
#define TI_REL_PLAIN_OP(T, KIND, name, engineOp, params, args) \
    TI_REL_VECTOR_ROW(T, ElementOf_##T, cstd_vector_##T##_##name, name)
#define TI_REL_SHAREABLE_OP(T, KIND, name, engineOp, params, args) \
    TI_REL_VECTOR_ROW(T, ElementOf_##T, cstd_vector_##T##Shareable_##name, name)
#define TI_REL_VECTOR_TYPE(T, E, S, KIND)                                                                   \
    {                                                                                                       \
        using ElementOf_##T = E;                                                                            \
        const auto setup_##T = [](Scene& s) {                                                               \
            s.addVectors<cstd_vector_##T, E, cstd_vector_##T##Shareable>(                                   \
                #KIND, cstd_vector_##T##_constructFill, cstd_vector_##T##_destruct,                         \
                cstd_vector_##T##Shareable_constructVector, cstd_vector_##T##Shareable_pushBack,            \
                cstd_vector_##T##Shareable_destruct, cstd_vector_##T##_new, cstd_vector_##T##_delete,       \
                cstd_vector_##T##Shareable_new, cstd_vector_##T##Shareable_delete);                         \
        };                                                                                                  \
        TI_PLAIN_OPS(TI_REL_PLAIN_OP, T, E, S, M)                                                           \
        TI_SHAREABLE_OPS(TI_REL_SHAREABLE_OP, T, E, S, M)                                                   \
        TI_REL_VECTOR_ROW(T, E, cstd_vector_##T##Shareable_queryInterfaceByTypename_, queryInterfaceByTypename_) \
        TI_REL_VECTOR_ROW(T, E, cstd_vector_##T##Shareable_getTypename, getTypename)                        \
        TI_REL_VECTOR_ROW(T, E, cstd_vector_##T##__unused__, __unused__)                                    \
    }
    TI_ELEMENT_TYPES(TI_REL_VECTOR_TYPE)
#undef TI_REL_VECTOR_TYPE
#undef TI_REL_SHAREABLE_OP
#undef TI_REL_PLAIN_OP
#undef TI_REL_VECTOR_ROW

    // ---- legacy records and the generic handle -------------------------------------
#define TI_REL_LEGACY_ROW(R, Name)                                                                   \
    add(#R #Name, #Name, Family::Legacy, [](Scene& s) { s.addLegacy<R>(R##Create); },                \
        [](Scene& s) { return invoke<void>(&R##Name, s, #Name, intsFor(#Name), Answers::Legacy); });
#define TI_REL_LEGACY_OP_BYTES(WHICH, ret, R, Name, params, args) TI_FOR_BYTES_##WHICH(TI_REL_LEGACY_ROW(R, Name))
#define TI_REL_LEGACY_OP_BINARY(WHICH, ret, R, Name, params, args) TI_FOR_BINARY_##WHICH(TI_REL_LEGACY_ROW(R, Name))
#define TI_REL_LEGACY_TYPE(R, P, CODE) TI_LEGACY_OPS(TI_REL_LEGACY_OP_BYTES, R, P, P*)
#define TI_REL_BINARY_TYPE(R, P, CODE) TI_LEGACY_OPS(TI_REL_LEGACY_OP_BINARY, R, P, csBitAddr)
#define TI_REL_VIMAGE_OP(ret, Name, params, args)                                                    \
    add("csVImage" #Name, #Name, Family::Legacy, [](Scene& s) { s.addLegacy<csImage>(csImageCreate); }, \
        [](Scene& s) { return invoke<void>(&csVImage##Name, s, #Name, intsFor(#Name), Answers::Legacy); });
    TI_LEGACY_TYPES(TI_REL_LEGACY_TYPE)
    TI_BINARY_TYPES(TI_REL_BINARY_TYPE)
    TI_VIMAGE_OPS(TI_REL_VIMAGE_OP)
#undef TI_REL_VIMAGE_OP
#undef TI_REL_BINARY_TYPE
#undef TI_REL_LEGACY_TYPE
#undef TI_REL_LEGACY_OP_BINARY
#undef TI_REL_LEGACY_OP_BYTES
#undef TI_REL_LEGACY_ROW

    // ---- bridges -----------------------------------------------------------------------
#define TI_REL_VIEW_BRIDGE(L, T, FACTOR)                                                                       \
    add("generate_" #L "_from_cimg_image" #T "Const", "generate_from_view", Family::Bridges,                  \
        [](Scene& s) {                                                                                          \
            s.addViews(FACTOR);                                                                                 \
            s.addBridgeTarget();                                                                                \
        },                                                                                                      \
        [](Scene& s) {                                                                                          \
            return invoke<void>(&generate_##L##_from_cimg_image##T##Const, s, "generate_from_view", {});       \
        });
#define TI_REL_WINDOW_BRIDGE(L, FACTOR)                                                                        \
    add("generate_" #L "_from_cimg_windowConst", "generate_from_window", Family::Bridges,                      \
        [](Scene& s) {                                                                                          \
            s.addViews(FACTOR);                                                                                 \
            s.addBridgeTarget();                                                                                \
        },                                                                                                      \
        [](Scene& s) { return invoke<void>(&generate_##L##_from_cimg_windowConst, s, "generate_from_window", {}); });
#define TI_REL_LEGACY_BRIDGE(N, L, PIXEL_SIZE)                                                                 \
    add("cimg_window" #N "Const_from_" #L, "window_from_legacy", Family::Bridges,                              \
        [](Scene& s) {                                                                                          \
            s.addViews(PIXEL_SIZE);                                                                             \
            s.addLegacy<L>(L##Create);                                                                          \
        },                                                                                                      \
        [](Scene& s) { return invoke<void>(&cimg_window##N##Const_from_##L, s, "window_from_legacy", {}); });
    TI_VIEW_BRIDGES(TI_REL_VIEW_BRIDGE)
    TI_WINDOW_BRIDGES(TI_REL_WINDOW_BRIDGE)
    TI_LEGACY_BRIDGES(TI_REL_LEGACY_BRIDGE)
#undef TI_REL_LEGACY_BRIDGE
#undef TI_REL_WINDOW_BRIDGE
#undef TI_REL_VIEW_BRIDGE
    add("generate_csImage_from_cimg_image8ConstEntire", "generate_from_view", Family::Bridges,
        [](Scene& s) {
            s.addViews(1);
            s.addBridgeTarget();
        },
        [](Scene& s) {
            return invoke<void>(&generate_csImage_from_cimg_image8ConstEntire, s, "generate_from_view", {});
        });

    // ---- cxImage95: the members that reach a sibling --------------------------------
    // Views of 8 bits go to the csImage record, the others to csUSImage.
    using View = cimg_imageConst;
    using View8 = cimg_image8Const;
    using View16 = cimg_image16Const;
#define TI_REL_ADAPTER_MEMBER(member, V, PIXEL_SIZE)                                                        \
    add("cxImage95::" #member "(const " #V "&), pixel size " #PIXEL_SIZE, #member, Family::Adapter,           \
        [](Scene& s) { s.addViews(PIXEL_SIZE); }, [](Scene& s) {                                              \
            cxImage95 image;                                                                                  \
            Outcome o;                                                                                        \
            o.kind = Outcome::Status;                                                                         \
            o.status = image.member(*reinterpret_cast<const V*>(&s.a));                                       \
            return o;                                                                                         \
        });
    TI_REL_ADAPTER_MEMBER(init, View, 1)
    TI_REL_ADAPTER_MEMBER(init, View, 2)
    TI_REL_ADAPTER_MEMBER(init, View8, 1)
    TI_REL_ADAPTER_MEMBER(init, View16, 2)
    TI_REL_ADAPTER_MEMBER(initEntireWithRegion, View, 1)
    TI_REL_ADAPTER_MEMBER(initEntireWithRegion, View, 2)
    TI_REL_ADAPTER_MEMBER(initEntireWithRegion, View8, 1)
    TI_REL_ADAPTER_MEMBER(initEntireWithRegion, View16, 2)
#undef TI_REL_ADAPTER_MEMBER
    return ops;
}

}  // namespace ti_reliability
