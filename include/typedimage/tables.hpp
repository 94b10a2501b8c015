/**
 * @file
 * @brief typedimage from C++: the name tables (the .def files) as C++ types,
 * in namespace ti::tables. Each type gathers the exported C operations of
 * one row of a table under short names and calls nothing else:
 *
 * - ti::tables::Family<P>: the view and window-record operations of pixel
 *   type P (void: the untyped records); ti::tables::PixelTypes lists the
 *   typed ones.
 * - ti::tables::Legacy<R>: the operations of legacy record type R under
 *   their short names (Legacy<csImage>::Set is csImageSet);
 *   ti::tables::LegacyTypes, ByteLegacyTypes and BinaryLegacyTypes list them.
 * - ti::tables::Vector<E> and ti::tables::VectorOps<E, F>: what an element
 *   type of the typed vectors is, and the operations of its plain and
 *   shareable vectors; ti::tables::ElementTypes lists the element types.
 * - ti::tables::ViewBridge<P>, EntireBridge<P>, windowBridge and
 *   LegacyWindow<L>: the bridges between views, window records and legacy
 *   records.
 *
 * The C++ layer, the module's own sources, its tests, fuzz targets and
 * benchmarks all take the tables from here. Including this header leaves no
 * macro of the tables defined that was not defined before.
 */
#ifndef TYPEDIMAGE_TABLES_HPP
#define TYPEDIMAGE_TABLES_HPP

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "typedimage/bridges.h"
#include "typedimage/legacy.h"
#include "typedimage/vectors.h"
#include "typedimage/views.h"

// The tables this header includes are undefined again at its end; a table
// the includer had already is left as it was, and so are the includer's
// TI_VIEW_ARG and TI_WINDOW_ARG.
#pragma push_macro("TI_VIEW_ARG")
#pragma push_macro("TI_WINDOW_ARG")

#ifndef TI_BRIDGE_EACH
#define TI_TABLES_OWN_BRIDGES
#include "typedimage/bridges.def"
#endif
#ifndef TI_LEGACY_EACH_OP
#define TI_TABLES_OWN_LEGACY
#include "typedimage/legacy.def"
#endif
#ifndef TI_VECTOR_EACH_OP
#define TI_TABLES_OWN_VECTORS
#include "typedimage/vectors.def"
#endif
#ifndef TI_VIEW_EACH_OP
#define TI_TABLES_OWN_VIEWS
#include "typedimage/views.def"
#endif

namespace ti::tables {

/// A list of types, in the order of their table.
template <class... Types>
struct TypeList {
    /// How many types the list holds.
    static constexpr std::size_t kCount = sizeof...(Types);
    /// Template<Types...>: the list handed to a variadic template.
    template <template <class...> class Template>
    using apply = Template<Types...>;
    /// TypeList<Each<Types>...>: Each applied to every type of the list.
    template <template <class> class Each>
    using map = TypeList<Each<Types>...>;
    /// Whether T is one of the types of the list.
    template <class T>
    static constexpr bool contains = (std::is_same_v<T, Types> || ...);
};

namespace detail {
// The stamps below list "void, A, B, ...": the first is dropped.
template <class First, class... Listed>
struct ListOf {
    using Type = TypeList<Listed...>;
};
}  // namespace detail

// The C++ pixel type of each family suffix of the view table.
#define TI_TABLES_PIXEL_ void
#define TI_TABLES_PIXEL_8 std::uint8_t
#define TI_TABLES_PIXEL_16 std::uint16_t
#define TI_TABLES_PIXEL_16s std::int16_t
#define TI_TABLES_PIXEL_32 std::uint32_t
#define TI_TABLES_PIXEL_32s std::int32_t
#define TI_TABLES_PIXEL_D double

/// The records and exported operations of one pixel type P (void: the
/// untyped records): Family<P>::%window(rec, ...) is cimg_image<T>_window or
/// cimg_image<T>Const_window by the record passed, and so on for every view
/// and window-record operation; Family<P>::window_name(rec) is that
/// operation's exported name.
template <class P>
struct Family;

#undef TI_VIEW_ARG
#undef TI_WINDOW_ARG
#define TI_VIEW_ARG(a) a
#define TI_WINDOW_ARG(a) a
#define TI_TABLES_VIEW_NAME(x) TI_TABLES_VIEW_NAME_(x)
#define TI_TABLES_VIEW_NAME_(x) #x
#define TI_TABLES_VIEW_OP(NAME, UNTYPED_NAME, T, KIND, FLAVOUR, SELF, VIEW, name, params, args) \
    static ti_status name params noexcept { return NAME args; }                                 \
    static constexpr const char* name##_name(const SELF*) noexcept { return TI_TABLES_VIEW_NAME(NAME); }
#define TI_TABLES_VIEW_FAMILY(T, KIND, FLAVOUR, SELF, VIEW, UNTYPED, C) \
    TI_VIEW_FAMILY_OPS(T, KIND, FLAVOUR, SELF, VIEW, UNTYPED, TI_TABLES_VIEW_OP)
#define TI_TABLES_FAMILY(T)                                                       \
    template <>                                                                   \
    struct Family<TI_TABLES_PIXEL_##T> {                                          \
        using ConstView = cimg_image##T##Const;                                   \
        using View = cimg_image##T;                                               \
        using ConstWindow = cimg_window##T##Const;                                \
        using Window = cimg_window##T;                                            \
        static constexpr const char* kSuffix = #T;                                \
        static constexpr const char* kConstViewName = "cimg_image" #T "Const";    \
        static constexpr const char* kViewName = "cimg_image" #T;                 \
        static constexpr const char* kConstWindowName = "cimg_window" #T "Const"; \
        static constexpr const char* kWindowName = "cimg_window" #T;              \
        TI_VIEW_FAMILIES_OF(T, TI_TABLES_VIEW_FAMILY, )                           \
    };
TI_TABLES_FAMILY()
TI_PIXEL_TYPES(TI_TABLES_FAMILY)

#define TI_TABLES_LISTED_PIXEL(T) , TI_TABLES_PIXEL_##T
/// The pixel types of the typed families, in the order of the view table.
using PixelTypes = detail::ListOf<void TI_PIXEL_TYPES(TI_TABLES_LISTED_PIXEL)>::Type;
/// The pixel types of every family, void (the untyped records) first.
using FamilyPixelTypes = detail::ListOf<void, void TI_PIXEL_TYPES(TI_TABLES_LISTED_PIXEL)>::Type;

/// The exported operations of legacy record type R under their short names
/// (Legacy<csImage>::Set is csImageSet), its null record (null()), pixel and
/// address types, type code and name.
template <class R>
struct Legacy;

#define TI_TABLES_LEGACY_OP(NAME, KIND, R, P, A, ret, Name, params, args) \
    static ret Name params noexcept { return NAME args; }
#define TI_TABLES_LEGACY_NULL(NAME, R) \
    static const R& null() noexcept { return NAME; }
#define TI_TABLES_LEGACY_PIXEL_SIZE_bytes(P) static constexpr int64_t kPixelSize = sizeof(P);
#define TI_TABLES_LEGACY_PIXEL_SIZE_binary(P)
#define TI_TABLES_LEGACY_TYPE(KIND, R, P, A, CODE, C)                                  \
    template <>                                                                        \
    struct Legacy<R> {                                                                 \
        using Pixel = P;                                                               \
        using Addr = A;                                                                \
        static constexpr bool kBinary = std::is_same_v<A, csBitAddr>;                  \
        static constexpr int kCode = CODE;                                             \
        TI_TABLES_LEGACY_PIXEL_SIZE_##KIND(P) static constexpr const char* kName = #R; \
        TI_LEGACY_TYPE_NULL(KIND, R, P, A, CODE, TI_TABLES_LEGACY_NULL)                \
        TI_LEGACY_TYPE_OPS(KIND, R, P, A, CODE, TI_TABLES_LEGACY_OP)                   \
    };
TI_LEGACY_EACH_TYPE(TI_TABLES_LEGACY_TYPE, )

#define TI_TABLES_LISTED_LEGACY(KIND, R, P, A, CODE, C) , R
/// Every legacy record type, the byte-addressed ones first.
using LegacyTypes = detail::ListOf<void TI_LEGACY_EACH_TYPE(TI_TABLES_LISTED_LEGACY, )>::Type;
/// The byte-addressed legacy record types.
using ByteLegacyTypes = detail::ListOf<void TI_LEGACY_EACH_BYTES_TYPE(TI_TABLES_LISTED_LEGACY, )>::Type;
/// The bit-packed legacy record type.
using BinaryLegacyTypes = detail::ListOf<void TI_LEGACY_EACH_BINARY_TYPE(TI_TABLES_LISTED_LEGACY, )>::Type;

/// What an element of a typed vector is (the vector table's KIND): a view,
/// a window record or an inner vector of views.
enum class ElementKind { IMAGE, WINDOW, INNER };

/// The two families of each element type: cstd_vector_<T> and
/// cstd_vector_<T>Shareable.
enum class VectorFlavour { PLAIN, SHAREABLE };

/// The operations of one family of element type E: op_\<name\> for every
/// row of the family's table and op_\<name\>_name for its exported name;
/// the shareable family also entry_\<name\> for the further exports of E.
template <class E, VectorFlavour F>
struct VectorOps;

/// Element type E of the vector table: its records and kind, the element
/// size the engine is given, the shareable family's type name, the exported
/// operations behind the element method table's four slots (construct,
/// copy-construct, assign, destruct; null: an empty slot), and the
/// element's own operations: assign (views and inner vectors) or
/// initUnbound (window records).
template <class E>
struct Vector;

#define TI_TABLES_STR(x) TI_TABLES_STR_(x)
#define TI_TABLES_STR_(x) #x
#define TI_TABLES_VECTOR_OP(NAME, FAMILY, KIND, T, E, S, name, target, params, args) \
    static constexpr auto op_##name = &NAME;                                         \
    static constexpr const char* op_##name##_name = TI_TABLES_STR(NAME);
#define TI_TABLES_VECTOR_ENTRY_OP(NAME, FAMILY, KIND, T, E, S, name, target, params, args) \
    static constexpr auto entry_##name = &NAME;
#define TI_TABLES_ELEMENT_IMAGE(E)                                                                       \
    static constexpr const char* kSlots[4] = {#E "_constructUnbound", #E "_constructCopy", #E "_assign", \
                                              #E "_destruct"};                                           \
    static constexpr const char* kAssignName = #E "_assign";                                             \
    static constexpr auto assign = &E##_assign;
#define TI_TABLES_ELEMENT_WINDOW(E)                                                          \
    static constexpr const char* kSlots[4] = {#E "_initUnbound", nullptr, nullptr, nullptr}; \
    static constexpr auto initUnbound = &E##_initUnbound;
#define TI_TABLES_ELEMENT_INNER(E)                                                                              \
    static constexpr const char* kSlots[4] = {"cstd_vector__constructWithVtable", "cstd_vector__constructCopy", \
                                              "cstd_vector__assign", "cstd_vector__destruct"};                  \
    static constexpr const char* kAssignName = #E "_assign";                                                    \
    static constexpr auto assign = &E##_assign;
#define TI_TABLES_VECTOR_FAMILY(T, E, S, KIND)                                           \
    template <>                                                                          \
    struct VectorOps<E, VectorFlavour::PLAIN> {                                          \
        using Record = cstd_vector_##T;                                                  \
        TI_VECTOR_FAMILY_OPS(plain, T, E, S, TI_TABLES_VECTOR_OP)                        \
    };                                                                                   \
    template <>                                                                          \
    struct VectorOps<E, VectorFlavour::SHAREABLE> {                                      \
        using Record = cstd_vector_##T##Shareable;                                       \
        TI_VECTOR_FAMILY_OPS(shareable, T, E, S, TI_TABLES_VECTOR_OP)                    \
        TI_VECTOR_FAMILY_OPS(entry, T, E, S, TI_TABLES_VECTOR_ENTRY_OP)                  \
    };                                                                                   \
    template <>                                                                          \
    struct Vector<E> {                                                                   \
        using Element = E;                                                               \
        using Plain = cstd_vector_##T;                                                   \
        using Shareable = cstd_vector_##T##Shareable;                                    \
        using PlainOps = VectorOps<E, VectorFlavour::PLAIN>;                             \
        using ShareableOps = VectorOps<E, VectorFlavour::SHAREABLE>;                     \
        static constexpr ElementKind kKind = ElementKind::KIND;                          \
        static constexpr int32_t kElementSize = S;                                       \
        static constexpr const char* kName = #T;                                         \
        static constexpr std::u16string_view kTypeName = u"cstd_vector_" #T "Shareable"; \
        TI_TABLES_ELEMENT_##KIND(E)                                                      \
    };
TI_ELEMENT_TYPES(TI_TABLES_VECTOR_FAMILY)

#define TI_TABLES_LISTED_ELEMENT(T, E, S, KIND) , E
/// Every element type of the vector table, in its order.
using ElementTypes = detail::ListOf<void TI_ELEMENT_TYPES(TI_TABLES_LISTED_ELEMENT)>::Type;

/// The bridge from a view of pixel type P to its legacy record type
/// (ViewBridge<P>::%Legacy, ViewBridge<P>::%run, its exported name
/// ViewBridge<P>::kName; windowBridgeName(L*) and LegacyWindow<L>::kName
/// likewise), the same for the whole
/// image (EntireBridge<P>), from an untyped window record (windowBridge, by
/// the legacy record passed) and from legacy record type L to a window
/// record (LegacyWindow<L>::%Pixel, LegacyWindow<L>::%run).
template <class P>
struct ViewBridge;
template <class P>
struct EntireBridge;
template <class L>
struct LegacyWindow;

#define TI_TABLES_VIEW_BRIDGE(BRIDGE, NAME, L, T)                                                       \
    template <>                                                                                         \
    struct BRIDGE<TI_TABLES_PIXEL_##T> {                                                                \
        using Legacy = L;                                                                               \
        static constexpr const char* kName = #NAME;                                                     \
        static ti_status run(const cimg_image##T##Const* view, L* image, csClientData* data) noexcept { \
            return NAME(view, image, data);                                                             \
        }                                                                                               \
    };
#define TI_TABLES_BRIDGE_view(NAME, KIND, L, T, SIZE, params) TI_TABLES_VIEW_BRIDGE(ViewBridge, NAME, L, T)
#define TI_TABLES_BRIDGE_entire(NAME, KIND, L, T, SIZE, params) TI_TABLES_VIEW_BRIDGE(EntireBridge, NAME, L, T)
#define TI_TABLES_BRIDGE_window(NAME, KIND, L, T, SIZE, params)                        \
    inline ti_status windowBridge(const cimg_windowConst* window, L* image) noexcept { \
        return NAME(window, image);                                                    \
    }                                                                                  \
    constexpr const char* windowBridgeName(const L*) noexcept { return #NAME; }
#define TI_TABLES_BRIDGE_legacy(NAME, KIND, L, T, SIZE, params)                        \
    template <>                                                                        \
    struct LegacyWindow<L> {                                                           \
        using Pixel = TI_TABLES_PIXEL_##T;                                             \
        static constexpr const char* kName = #NAME;                                    \
        static ti_status run(const L* image, cimg_window##T##Const* window) noexcept { \
            return NAME(image, window);                                                \
        }                                                                              \
    };
#define TI_TABLES_BRIDGE(NAME, KIND, L, T, SIZE, params) TI_TABLES_BRIDGE_##KIND(NAME, KIND, L, T, SIZE, params)
TI_BRIDGE_EACH(TI_TABLES_BRIDGE)

}  // namespace ti::tables

#undef TI_TABLES_BRIDGE
#undef TI_TABLES_BRIDGE_legacy
#undef TI_TABLES_BRIDGE_window
#undef TI_TABLES_BRIDGE_entire
#undef TI_TABLES_BRIDGE_view
#undef TI_TABLES_VIEW_BRIDGE
#undef TI_TABLES_LISTED_ELEMENT
#undef TI_TABLES_VECTOR_FAMILY
#undef TI_TABLES_ELEMENT_INNER
#undef TI_TABLES_ELEMENT_WINDOW
#undef TI_TABLES_ELEMENT_IMAGE
#undef TI_TABLES_VECTOR_ENTRY_OP
#undef TI_TABLES_VECTOR_OP
#undef TI_TABLES_STR_
#undef TI_TABLES_STR
#undef TI_TABLES_LISTED_LEGACY
#undef TI_TABLES_LEGACY_TYPE
#undef TI_TABLES_LEGACY_PIXEL_SIZE_binary
#undef TI_TABLES_LEGACY_PIXEL_SIZE_bytes
#undef TI_TABLES_LEGACY_NULL
#undef TI_TABLES_LEGACY_OP
#undef TI_TABLES_LISTED_PIXEL
#undef TI_TABLES_FAMILY
#undef TI_TABLES_VIEW_FAMILY
#undef TI_TABLES_VIEW_OP
#undef TI_TABLES_VIEW_NAME_
#undef TI_TABLES_VIEW_NAME
#undef TI_TABLES_PIXEL_D
#undef TI_TABLES_PIXEL_32s
#undef TI_TABLES_PIXEL_32
#undef TI_TABLES_PIXEL_16s
#undef TI_TABLES_PIXEL_16
#undef TI_TABLES_PIXEL_8
#undef TI_TABLES_PIXEL_

#ifdef TI_TABLES_OWN_BRIDGES
#undef TI_VIEW_BRIDGES
#undef TI_ENTIRE_BRIDGES
#undef TI_WINDOW_BRIDGES
#undef TI_LEGACY_BRIDGES
#undef TI_BRIDGES_OF
#undef TI_BRIDGE_EACH
#undef TI_BRIDGE_ROWS_view
#undef TI_BRIDGE_ROWS_entire
#undef TI_BRIDGE_ROWS_window
#undef TI_BRIDGE_ROWS_legacy
#undef TI_BRIDGE_ROW_view
#undef TI_BRIDGE_ROW_entire
#undef TI_BRIDGE_ROW_window
#undef TI_BRIDGE_ROW_legacy
#undef TI_TABLES_OWN_BRIDGES
#endif
#ifdef TI_TABLES_OWN_LEGACY
#undef TI_LEGACY_TYPES_WITH
#undef TI_BINARY_TYPES_WITH
#undef TI_LEGACY_TYPES
#undef TI_BINARY_TYPES
#undef TI_LEGACY_TYPE_ONLY
#undef TI_LEGACY_DEFAULTS
#undef TI_LEGACY_OP_ROWS
#undef TI_VIMAGE_OP_ROWS
#undef TI_LEGACY_EACH_TYPE
#undef TI_LEGACY_EACH_BYTES_TYPE
#undef TI_LEGACY_EACH_BINARY_TYPE
#undef TI_LEGACY_TYPE_bytes
#undef TI_LEGACY_TYPE_binary
#undef TI_LEGACY_TYPE_NULL
#undef TI_LEGACY_TYPE_OPS
#undef TI_LEGACY_EACH_OP
#undef TI_LEGACY_EACH_BYTES_OP
#undef TI_LEGACY_EACH_BINARY_OP
#undef TI_LEGACY_EACH_CONSTANT
#undef TI_VIMAGE_EACH_OP
#undef TI_VIMAGE_ROW
#undef TI_LEGACY_ROW_bytes
#undef TI_LEGACY_ROW_binary
#undef TI_LEGACY_IN_bytes_ALL
#undef TI_LEGACY_IN_bytes_BYTES
#undef TI_LEGACY_IN_binary_ALL
#undef TI_LEGACY_IN_binary_BYTES
#undef TI_LEGACY_UNPACK
#undef TI_LEGACY_ROW_CALL
#undef TI_LEGACY_ROW_CALL_
#undef TI_TABLES_OWN_LEGACY
#endif
#ifdef TI_TABLES_OWN_VECTORS
#undef TI_ELEMENT_TYPES_WITH
#undef TI_ELEMENT_TYPES
#undef TI_ELEMENT_TYPE_ONLY
#undef TI_PLAIN_OP_ROWS
#undef TI_SHAREABLE_OP_ROWS
#undef TI_VECTOR_ENTRY_OP_ROWS
#undef TI_VECTOR_FAMILY_OPS
#undef TI_VECTOR_TYPE_OPS
#undef TI_VECTOR_EACH_OP
#undef TI_VECTOR_EACH_FAMILY_OP
#undef TI_VECTOR_TYPE_FAMILY_OPS
#undef TI_VECTOR_ROWS_plain
#undef TI_VECTOR_ROWS_shareable
#undef TI_VECTOR_ROWS_entry
#undef TI_VECTOR_NAME_plain
#undef TI_VECTOR_NAME_shareable
#undef TI_VECTOR_NAME_entry
#undef TI_VECTOR_UNPACK
#undef TI_VECTOR_ROW
#undef TI_VECTOR_ROW_CALL
#undef TI_VECTOR_ROW_CALL_
#undef TI_TABLES_OWN_VECTORS
#endif
#ifdef TI_TABLES_OWN_VIEWS
#undef TI_PIXEL_TYPES_WITH
#undef TI_PIXEL_TYPES
#undef TI_PIXEL_TYPE_ONLY
#undef TI_VIEW_OP_ROWS
#undef TI_WINDOW_OP_ROWS
#undef TI_VIEW_FAMILIES_OF
#undef TI_VIEW_EACH_FAMILY
#undef TI_VIEW_EACH_TYPED_FAMILY
#undef TI_VIEW_FAMILY_OPS
#undef TI_VIEW_EACH_OP
#undef TI_VIEW_EACH_TYPED_OP
#undef TI_OP_ROWS_view
#undef TI_OP_ROWS_window
#undef TI_VIEW_ROW_CONST
#undef TI_VIEW_ROW_WRITABLE
#undef TI_IN_CONST_ALL
#undef TI_IN_CONST_CONST
#undef TI_IN_WRITABLE_ALL
#undef TI_IN_WRITABLE_CONST
#undef TI_VIEW_UNPACK
#undef TI_VIEW_ROW_CALL
#undef TI_VIEW_ROW_CALL_
#undef TI_TABLES_OWN_VIEWS
#endif
#pragma pop_macro("TI_VIEW_ARG")
#pragma pop_macro("TI_WINDOW_ARG")

#endif
