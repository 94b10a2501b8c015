// The records one representative call works on, and the arguments it gets:
// a Scene holds bound views, window records, transforms, vectors of one
// element type and legacy records of one type, all caller storage; Args
// hands each parameter of an exported operation the scene's object of that
// parameter's type, so that one representative call per operation kind is
// stamped over every pixel, element and record type.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "typedimage/typedimage.h"
#include "typedimage/cxImage95.h"
#include "typedimage/views.def"
#include "typedimage/legacy.def"
#include "typedimage/vectors.def"
#include "typedimage/tables.hpp"

namespace ti_reliability {

// What an exported operation answered: a status, a pointer, or a plain value
// (legacy getters, which can't report a failure).
struct Outcome {
    enum Kind { Status, Pointer, Value } kind = Value;
    ti_status status = 0;
    const void* pointer = nullptr;
};

// Record types recognised by their pointee type.
namespace tables = ti::tables;
template <class P>
using ConstViewOf = typename tables::Family<P>::ConstView;
template <class P>
using ViewOf = typename tables::Family<P>::View;
template <class P>
using ConstWindowOf = typename tables::Family<P>::ConstWindow;
template <class P>
using WindowOf = typename tables::Family<P>::Window;
template <class E>
using PlainOf = typename tables::Vector<E>::Plain;
template <class E>
using ShareableOf = typename tables::Vector<E>::Shareable;
template <class T>
struct IsView : std::bool_constant<tables::FamilyPixelTypes::map<ConstViewOf>::contains<T> ||
                                   tables::FamilyPixelTypes::map<ViewOf>::contains<T>> {};
template <class T>
struct IsWindow : std::bool_constant<tables::FamilyPixelTypes::map<ConstWindowOf>::contains<T> ||
                                     tables::FamilyPixelTypes::map<WindowOf>::contains<T>> {};
template <class T>
struct IsPlainVector : std::bool_constant<tables::ElementTypes::map<PlainOf>::contains<T>> {};
template <class T>
struct IsShareableVector : std::bool_constant<tables::ElementTypes::map<ShareableOf>::contains<T>> {};
template <class T>
struct IsLegacyRecord : std::bool_constant<tables::LegacyTypes::contains<T> || std::is_same_v<T, csVImage>> {};

template <class P>
using Pointee = std::remove_cv_t<std::remove_pointer_t<P>>;

// The transform the views carry and a second one for the setters.
inline const cmath_xformLinear kM{{3, -2, 2, 1, 0, 4}};
inline const cmath_xformLinear kN{{-1, 5, 0.5, 0, 0, 2}};
// A request that sticks out of view A's root on every side that matters, so
// that every clipping call is made.
inline const cstd_rect32 kOutside{16, 19, 40, 30};
inline const csIRegion kRegion{1, 1, 2, 2};
inline const cstd_utf16 kEngineName[] = u"cstd_vectorShareable";

class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene() {
        for (auto& release : releases_) release();
        for (void* block : legacyBlocks()) {
            void* p = block;
            EXPECT_GE(csys_memory_free_internal(&p), 0);
        }
    }

    // ---- views, window records, transforms -------------------------------
    // A over a 8x6 block windowed to root (1, 1, 4, 3) at image (11, 21) with
    // transform kM; B over a 5x5 block at image (12, 21).
    void addViews(int32_t pixelSize) {
        ASSERT_EQ(cimg_image_constructAlloc(&a, 8, 6, 8, pixelSize), 0);
        ASSERT_EQ(cimg_image_constructAlloc(&b, 5, 5, 5, pixelSize), 0);
        onRelease([this] {
            EXPECT_GE(cimg_imageConst_destruct(viewConst(&a)), 0);
            EXPECT_GE(cimg_imageConst_destruct(viewConst(&b)), 0);
        });
        ASSERT_EQ(cimg_imageConst_windowRootPixels(viewConst(&a), 1, 1, 4, 3, nullptr), 0);
        a.x0 = 11, a.y0 = 21, b.x0 = 12, b.y0 = 21;
        ASSERT_EQ(cimg_imageConst_setLinearImageFromClientXform(viewConst(&a), &kM), 0);
        ASSERT_EQ(cimg_windowConst_init(&winA, viewConst(&a)), 0);
        ASSERT_EQ(cimg_windowConst_init(&winB, viewConst(&b)), 0);
        ASSERT_EQ(cmath_xformPtrhConst_constructLinear(&h, &kN), 0);
        ASSERT_EQ(cmath_xformPtrhConst_construct(&out), 0);
        onRelease([this] {
            EXPECT_GE(cmath_xformPtrhConst_destruct(&h), 0);
            EXPECT_GE(cmath_xformPtrhConst_destruct(&out), 0);
        });
        slot("viewA", &a, sizeof a);
        slot("viewB", &b, sizeof b);
        slot("windowA", &winA, sizeof winA);
        slot("windowB", &winB, sizeof winB);
        slot("xformOut", &out, sizeof out);
        slot("linear", &linear, sizeof linear);
        slot("rect", &rect, sizeof rect);
        slot("flag", &flag, sizeof flag);
    }
    static cimg_imageConst* viewConst(cimg_image* v) { return reinterpret_cast<cimg_imageConst*>(v); }

    // ---- vectors of one element type ---------------------------------------
    // element: a bound copy of A (image kinds), A's window record (window
    // kinds) or a vector of one copy of A (the inner kind). v holds two
    // elements, w one; s and t are shareable with one element each; p and sp
    // point to heap vectors; fresh and freshShareable are unconstructed.
    template <class T, class E, class Shareable>
    void addVectors(const char* kind, ti_status (*fill)(T*, intptr_t, const E*), ti_status (*destructPlain)(T*),
                    ti_status (*shareableConstruct)(Shareable*, const T*),
                    ti_status (*pushShareable)(Shareable*, const E*), ti_status (*destructShareable)(Shareable*),
                    ti_status (*newPlain)(T**), ti_status (*deletePlain)(T**),
                    ti_status (*newShareable)(Shareable**), ti_status (*deleteShareable)(Shareable**)) {
        addViews(1);
        const std::string k = kind;
        if (k == "IMAGE") {
            ASSERT_EQ(cimg_imageConst_constructCopy(reinterpret_cast<cimg_imageConst*>(element), viewConst(&a)),
                      0);
            onRelease(
                [this] { EXPECT_GE(cimg_imageConst_destruct(reinterpret_cast<cimg_imageConst*>(element)), 0); });
        } else if (k == "WINDOW") {
            std::memcpy(element, &winA, sizeof winA);
        } else {
            cimg_imageConst copy{};
            ASSERT_EQ(cimg_imageConst_constructCopy(&copy, viewConst(&a)), 0);
            auto* inner = reinterpret_cast<cstd_vector_cimg_image8Const*>(element);
            ASSERT_EQ(
                cstd_vector_cimg_image8Const_constructFill(inner, 1, reinterpret_cast<cimg_image8Const*>(&copy)),
                0);
            EXPECT_EQ(cimg_imageConst_destruct(&copy), 0);
            onRelease([inner] { EXPECT_GE(cstd_vector_cimg_image8Const_destruct(inner), 0); });
        }
        const E* e = reinterpret_cast<const E*>(element);
        T* pv = reinterpret_cast<T*>(&v);
        T* pw = reinterpret_cast<T*>(&w);
        T* pf = reinterpret_cast<T*>(&fresh);
        Shareable* ps = reinterpret_cast<Shareable*>(&s);
        Shareable* pt = reinterpret_cast<Shareable*>(&t);
        Shareable* pfs = reinterpret_cast<Shareable*>(&freshShareable);
        ASSERT_EQ(fill(pv, 2, e), 0);
        ASSERT_EQ(fill(pw, 1, e), 0);
        ASSERT_EQ(shareableConstruct(ps, pw), 0);
        ASSERT_EQ(shareableConstruct(pt, pw), 0);
        ASSERT_EQ(pushShareable(pt, e), 0);
        ASSERT_EQ(newPlain(reinterpret_cast<T**>(&heap)), 0);
        ASSERT_EQ(newShareable(reinterpret_cast<Shareable**>(&heapShareable)), 0);
        onRelease([=, this] {
            // Objects the operation ended or never made are empty: ending them
            // again does nothing.
            for (T* x : {pv, pw, pf}) EXPECT_GE(destructPlain(x), 0);
            for (Shareable* x : {ps, pt, pfs}) EXPECT_GE(destructShareable(x), 0);
            if (heap != nullptr) {
                EXPECT_GE(deletePlain(reinterpret_cast<T**>(&heap)), 0);
            }
            if (heapShareable != nullptr) {
                EXPECT_GE(deleteShareable(reinterpret_cast<Shareable**>(&heapShareable)), 0);
            }
        });
        slot("element", element, sizeof element);
        slot("begin", &beginOut, sizeof beginOut);
        slot("end", &endOut, sizeof endOut);
        slot("size", &sizeOut, sizeof sizeOut);
        slot("result", &resultOut, sizeof resultOut);
        slot("name", &nameOut, sizeof nameOut);
    }

    // ---- legacy records of one type ------------------------------------------
    // record: a 4x3 record at (0, 0); slotRecord: another one; spare: one for
    // the releasing operations; target: caller storage for one record.
    template <class R>
    void addLegacy(R* (*create)(int, int)) {
        record = create(4, 3);
        slotRecord = create(2, 2);
        spare = create(2, 2);
        ASSERT_TRUE(record != nullptr && slotRecord != nullptr && spare != nullptr);
        slot("record", record, sizeof(R));
        slot("target", target, sizeof target);
        slot("clientData", &clientData, sizeof clientData);
    }
    // Storage a bridge fills: a record and its client data.
    void addBridgeTarget() {
        slot("target", target, sizeof target);
        slot("clientData", &clientData, sizeof clientData);
    }
    // A record that an operation handed out; released with the scene.
    void adopt(const void* p) {
        if (p != nullptr) adopted_.insert(const_cast<void*>(p));
    }
    // A record an operation returned: one left in the slot is the slot's
    // (SetSize may release it again); any other new one is the scene's to
    // release.
    void adoptResult(const void* p);
    // After a call: the spare record is gone once Free ended it.
    void endCall(const std::string& kind);

    // ---- caller storage the operations write ----------------------------------
    cimg_image a{}, b{};
    cimg_windowConst winA{}, winB{};
    cmath_xformPtrhConst h{}, out{};
    cmath_xformLinear linear{{9, 9, 9, 9, 9, 9}};
    cstd_rect32 rect{-9, -9, -9, -9};
    int32_t flag = 77;

    alignas(16) unsigned char element[64] = {};
    cstd_vector v{}, w{}, fresh{};
    cstd_vectorShareable s{}, t{}, freshShareable{};
    void* heap = nullptr;
    void* heapShareable = nullptr;
    void* beginOut = nullptr;
    void* endOut = nullptr;
    int64_t sizeOut = -5;
    void* resultOut = nullptr;
    const cstd_utf16* nameOut = nullptr;

    void* record = nullptr;
    void* slotRecord = nullptr;
    void* spare = nullptr;
    alignas(16) unsigned char target[64] = {};
    csClientData clientData{};
    alignas(16) unsigned char pixels[256] = {};
    csFXform fxform{{1, 2, 1, 0, 0, 1}};

    // ---- the state of the caller's storage --------------------------------------
    struct Slot {
        const char* name;
        const void* at;
        size_t size;
    };
    using Bytes = std::vector<std::vector<unsigned char>>;
    Bytes snapshot() const {
        Bytes bytes;
        for (const Slot& s : slots_) {
            const auto* p = static_cast<const unsigned char*>(s.at);
            bytes.emplace_back(p, p + s.size);
        }
        return bytes;
    }
    const std::vector<Slot>& slots() const { return slots_; }

private:
    void slot(const char* name, const void* at, size_t size) { slots_.push_back({name, at, size}); }
    void onRelease(std::function<void()> f) { releases_.push_back(std::move(f)); }
    std::set<void*> legacyBlocks() const {
        std::set<void*> blocks = adopted_;
        for (void* p : {record, slotRecord, spare}) {
            if (p != nullptr) blocks.insert(p);
        }
        return blocks;
    }

    std::vector<Slot> slots_;
    std::vector<std::function<void()>> releases_;
    std::set<void*> adopted_;
};

// What the scene hands a parameter, by its type (and, for a vector scene,
// the element type E, void otherwise): the type picks a role at compile
// time, and the role picks the scene's object at run time, so that a call
// stamped for each function type carries no more than a lookup per
// parameter.
enum class Role {
    Element,
    ElementOut,
    View,
    Window,
    RectOut,
    RectIn,
    Int32Out,
    IntPtrOut,
    XformOut,
    XformIn,
    LinearOut,
    LinearIn,
    PlainVector,
    ShareableVector,
    UntypedShareable,
    PlainHeap,
    ShareableHeap,
    Mtable,
    EngineName,
    NameOut,
    ResultOut,
    Legacy,
    LegacySlot,
    Region,
    FXform,
    ClientDataIn,
    ClientDataOut,
    Pixels,
    BitAddr,
    Float,
    Int
};

template <class E, class P>
constexpr Role roleOf() {
    using Q = Pointee<P>;
    if constexpr (!std::is_void_v<E> && std::is_pointer_v<P> && std::is_same_v<Q, E>) {
        return Role::Element;
    } else if constexpr (!std::is_void_v<E> && std::is_pointer_v<P> &&
                         (std::is_same_v<Q, E*> || std::is_same_v<Q, const E*>)) {
        return Role::ElementOut;
    } else if constexpr (std::is_pointer_v<P> && IsView<Q>::value) {
        return Role::View;
    } else if constexpr (std::is_pointer_v<P> && IsWindow<Q>::value) {
        return Role::Window;
    } else if constexpr (std::is_same_v<P, cstd_rect32*>) {
        return Role::RectOut;
    } else if constexpr (std::is_same_v<P, const cstd_rect32*>) {
        return Role::RectIn;
    } else if constexpr (std::is_same_v<P, int32_t*>) {
        return Role::Int32Out;
    } else if constexpr (std::is_same_v<P, intptr_t*>) {
        return Role::IntPtrOut;
    } else if constexpr (std::is_same_v<P, cmath_xformPtrhConst*>) {
        return Role::XformOut;
    } else if constexpr (std::is_same_v<P, const cmath_xformPtrhConst*>) {
        return Role::XformIn;
    } else if constexpr (std::is_same_v<P, cmath_xformLinear*>) {
        return Role::LinearOut;
    } else if constexpr (std::is_same_v<P, const cmath_xformLinear*>) {
        return Role::LinearIn;
    } else if constexpr (std::is_pointer_v<P> && IsPlainVector<Q>::value) {
        return Role::PlainVector;
    } else if constexpr (std::is_pointer_v<P> && IsShareableVector<Q>::value) {
        return Role::ShareableVector;
    } else if constexpr (std::is_same_v<P, cstd_vectorShareable*> ||
                         std::is_same_v<P, const cstd_vectorShareable*>) {
        return Role::UntypedShareable;
    } else if constexpr (std::is_pointer_v<P> && std::is_pointer_v<Q> && IsPlainVector<Pointee<Q>>::value) {
        return Role::PlainHeap;
    } else if constexpr (std::is_pointer_v<P> && std::is_pointer_v<Q> && IsShareableVector<Pointee<Q>>::value) {
        return Role::ShareableHeap;
    } else if constexpr (std::is_same_v<P, const cstd_vectorMtable*>) {
        return Role::Mtable;
    } else if constexpr (std::is_same_v<P, const cstd_utf16*>) {
        return Role::EngineName;
    } else if constexpr (std::is_same_v<P, const cstd_utf16**>) {
        return Role::NameOut;
    } else if constexpr (std::is_same_v<P, void**>) {
        return Role::ResultOut;
    } else if constexpr (std::is_pointer_v<P> && IsLegacyRecord<Q>::value) {
        return Role::Legacy;
    } else if constexpr (std::is_pointer_v<P> && std::is_pointer_v<Q> && IsLegacyRecord<Pointee<Q>>::value) {
        return Role::LegacySlot;
    } else if constexpr (std::is_same_v<P, const csIRegion*>) {
        return Role::Region;
    } else if constexpr (std::is_same_v<P, const csFXform*>) {
        return Role::FXform;
    } else if constexpr (std::is_same_v<P, const csClientData*>) {
        return Role::ClientDataIn;
    } else if constexpr (std::is_same_v<P, csClientData*>) {
        return Role::ClientDataOut;
    } else if constexpr (std::is_same_v<P, csBitAddr>) {
        return Role::BitAddr;
    } else if constexpr (std::is_pointer_v<P> && std::is_arithmetic_v<Q>) {
        return Role::Pixels;
    } else if constexpr (std::is_same_v<P, float>) {
        return Role::Float;
    } else {
        static_assert(std::is_integral_v<P>, "a parameter type without a scene object");
        return Role::Int;
    }
}

// Hands every parameter of one call the scene's object of its role; int
// parameters take the kind's int list in turn (1 once it is used up).
class Args {
public:
    Args(Scene& s, const std::string& kind, const std::vector<int64_t>& ints) : s_(s), kind_(kind), ints_(ints) {}

    template <class E, class P>
    P get() {
        const bool first = index_++ == 0;
        constexpr Role role = roleOf<E, P>();
        if constexpr (role == Role::BitAddr) {
            return csBitAddr{s_.pixels, 0};
        } else if constexpr (role == Role::Float) {
            return 2.0f;
        } else if constexpr (role == Role::Int) {
            return static_cast<P>(nextInt());
        } else {
            // Objects handed to a const parameter only are const.
            return static_cast<P>(const_cast<void*>(object(role, first)));
        }
    }

private:
    const void* object(Role role, bool first);
    int64_t nextInt();
    bool constructs() const { return kind_.rfind("construct", 0) == 0; }

    Scene& s_;
    const std::string& kind_;
    const std::vector<int64_t>& ints_;
    size_t next_ = 0;
    int index_ = 0;
    int views_ = 0, windows_ = 0, plain_ = 0, shareable_ = 0, legacy_ = 0, endNext_ = 0;
};

// One call of fn with its arguments got in order: the initializers of a
// braced list are evaluated left to right, also when they are a
// constructor's arguments.
template <class Ret, class... Ps>
struct InOrder {
    Ret result;
    InOrder(Ret (*fn)(Ps...), Ps... ps) : result(fn(ps...)) {}
};

// Calls fn with the scene's arguments and reports its answer.
// Legacy operations return no status: an int32 they return is a value
// (the pixel of csLImage, a count), hence Legacy.
enum class Answers { Status, Legacy };
template <class E, class Ret, class... Ps>
Outcome invoke(Ret (*fn)(Ps...), Scene& s, const std::string& kind, const std::vector<int64_t>& ints,
               Answers answers = Answers::Status) {
    Args args(s, kind, ints);
    const Ret result = InOrder<Ret, Ps...>{fn, args.template get<E, Ps>()...}.result;
    Outcome outcome;
    if constexpr (std::is_same_v<Ret, ti_status>) {
        if (answers == Answers::Status) {
            outcome.kind = Outcome::Status;
            outcome.status = result;
        }
    } else if constexpr (std::is_pointer_v<Ret> && IsLegacyRecord<Pointee<Ret>>::value) {
        outcome.kind = Outcome::Pointer;
        outcome.pointer = result;
        s.adoptResult(result);
    } else if constexpr (std::is_pointer_v<Ret>) {
        outcome.pointer = result;
    }
    s.endCall(kind);
    return outcome;
}

}  // namespace ti_reliability
