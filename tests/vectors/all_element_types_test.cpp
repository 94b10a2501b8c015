// One scenario over all thirteen element types, generated from
// TI_ELEMENT_TYPES: each family's table, element size and type name, its heap
// vectors holding real elements, and every forwarding operation of both
// flavours reaching its engine operation with the status passed back.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "support/fixture.hpp"
#include "vector_test_support.hpp"

namespace {

using ti_test::BoundView;

enum class Kind { IMAGE, WINDOW, INNER };

// Calls f with every argument value-initialised (null pointers, zero
// counts): safe when the engine operation is armed to fail, since a failing
// stand-in operation does nothing else.
template <class... Args>
ti_status callWithDefaults(ti_status (*f)(Args...)) {
    return f(Args{}...);
}
template <auto F>
ti_status callWithDefaults() {
    return callWithDefaults(F);
}

struct ForwardingOp {
    const char* name;
    const char* engineOp;
    ti_status (*call)();
};

// The image core or engine operation behind each filled slot of a table.
#define TI_TEST_SLOTS_IMAGE(E) {#E "_constructUnbound", #E "_constructCopy", #E "_assign", #E "_destruct"}
#define TI_TEST_SLOTS_WINDOW(E) {#E "_initUnbound", nullptr, nullptr, nullptr}
#define TI_TEST_SLOTS_INNER(E) \
    {"cstd_vector__constructWithVtable", "cstd_vector__constructCopy", "cstd_vector__assign", "cstd_vector__destruct"}

#define TI_TEST_FORWARD_PLAIN_ENGINE(T, name, engineOp) \
    {#name, "cstd_vector__" #engineOp, &callWithDefaults<&cstd_vector_##T##_##name>},
#define TI_TEST_FORWARD_SHAREABLE_ENGINE(T, name, engineOp) \
    {#name, "cstd_vectorShareable_" #engineOp, &callWithDefaults<&cstd_vector_##T##Shareable_##name>},
#define TI_TEST_FORWARD_PLAIN_OWN(T, name, engineOp)
#define TI_TEST_FORWARD_SHAREABLE_OWN(T, name, engineOp)
#define TI_TEST_FORWARD_PLAIN(T, KIND, name, engineOp, params, args) TI_TEST_FORWARD_PLAIN_##KIND(T, name, engineOp)
#define TI_TEST_FORWARD_SHAREABLE(T, KIND, name, engineOp, params, args) \
    TI_TEST_FORWARD_SHAREABLE_##KIND(T, name, engineOp)

#define TI_TEST_FAMILY(T, E, S, KIND)                                                                    \
    struct Family_##T {                                                                                  \
        using Element = E;                                                                               \
        using Plain = cstd_vector_##T;                                                                   \
        using Shareable = cstd_vector_##T##Shareable;                                                    \
        static constexpr Kind kKind = Kind::KIND;                                                        \
        static constexpr int32_t kElementSize = S;                                                       \
        static constexpr std::u16string_view kTypeName = u"cstd_vector_" #T "Shareable";                 \
        static constexpr const char* kSlots[4] = TI_TEST_SLOTS_##KIND(E);                                \
        static const cstd_vectorVtable* table() { return TI_ELEMENT_TABLE(T); }                          \
        static constexpr auto plainNew = &cstd_vector_##T##_new;                                         \
        static constexpr auto plainNewClone = &cstd_vector_##T##_newClone;                               \
        static constexpr auto plainDelete = &cstd_vector_##T##_delete;                                   \
        static constexpr auto plainPushBack = &cstd_vector_##T##_pushBack;                               \
        static constexpr auto plainResize = &cstd_vector_##T##_resize;                                   \
        static constexpr auto plainGetElementConst = &cstd_vector_##T##_getElementConst;                 \
        static constexpr auto plainGetSize = &cstd_vector_##T##_getSize;                                 \
        static constexpr auto shareableNew = &cstd_vector_##T##Shareable_new;                            \
        static constexpr auto shareableNewClone = &cstd_vector_##T##Shareable_newClone;                  \
        static constexpr auto shareableDelete = &cstd_vector_##T##Shareable_delete;                      \
        static constexpr auto shareablePushBack = &cstd_vector_##T##Shareable_pushBack;                  \
        static constexpr auto shareableGetSize = &cstd_vector_##T##Shareable_getSize;                    \
        static constexpr auto shareableQuery = &cstd_vector_##T##Shareable_queryInterfaceByTypename;     \
        static constexpr auto getTypename = &cstd_vector_##T##Shareable_getTypename;                     \
        static constexpr auto queryFinal_ = &cstd_vector_##T##Shareable_queryInterfaceByTypename_;       \
        static constexpr auto unused = &cstd_vector_##T##__unused__;                                     \
        static std::span<const ForwardingOp> forwardingOps() {                                           \
            static constexpr ForwardingOp ops[] = {TI_PLAIN_OPS(TI_TEST_FORWARD_PLAIN, T, E, S, M)       \
                                                       TI_SHAREABLE_OPS(TI_TEST_FORWARD_SHAREABLE, T, E, S, M)}; \
            return ops;                                                                                  \
        }                                                                                                \
    };
TI_ELEMENT_TYPES(TI_TEST_FAMILY)

// The generated list starts with a comma; the first type only absorbs it.
template <class First, class... Families>
struct DropFirst {
    using Types = ::testing::Types<Families...>;
};
#define TI_TEST_FAMILY_NAME(T, E, S, KIND) , Family_##T
using Families = DropFirst<void TI_ELEMENT_TYPES(TI_TEST_FAMILY_NAME)>::Types;

// A live element of the family's type: a bound view, a filled window record
// or an inner vector holding one bound view.
template <class F>
class Sample {
public:
    Sample() {
        if constexpr (F::kKind == Kind::IMAGE) {
            std::memcpy(&element_, view_.get(), sizeof element_);
        } else if constexpr (F::kKind == Kind::WINDOW) {
            std::memset(&element_, 0, sizeof element_);
            element_.width = 3;
            element_.height = 2;
            element_.rootWidth = 4;
            element_.pitchPixels = 4;
            element_.firstPixel = pixels_;
            element_.pixelSize = 1;
        } else {
            EXPECT_EQ(cstd_vector_cimg_image8Const_constructEmpty(&element_), 0);
            EXPECT_EQ(cstd_vector_cimg_image8Const_pushBack(&element_, view_.get()), 0);
        }
    }
    ~Sample() {
        if constexpr (F::kKind == Kind::INNER) {
            EXPECT_EQ(cstd_vector_cimg_image8Const_destruct(&element_), 0);
        }
    }
    const typename F::Element* get() const { return &element_; }

    // Whether `other` holds the same value.
    bool sameAs(const typename F::Element* other) const {
        if constexpr (F::kKind == Kind::INNER) {
            int32_t size = -1;
            const cimg_image8Const* first = nullptr;
            return cstd_vector_cimg_image8Const_getBeginSize32Const(other, &first, &size) == 0 && size == 1 &&
                   first->root.object == view_.get()->root.object;
        } else {
            // Views copy their fields and share their handles: the same bytes.
            return std::memcmp(other, &element_, sizeof element_) == 0;
        }
    }

private:
    BoundView<cimg_image8Const> view_;  // only the image and inner kinds use it
    uint8_t pixels_[16] = {};
    typename F::Element element_;
};

template <class F>
class AllElementTypes : public ti_test::StandInTest {};

TYPED_TEST_SUITE(AllElementTypes, Families);

TYPED_TEST(AllElementTypes, TableHoldsTheRowsOperations) {
    using F = TypeParam;
    const cstd_vectorVtable* table = F::table();
    EXPECT_EQ(table->flags, -1);
    const void* slots[4] = {reinterpret_cast<const void*>(table->construct),
                            reinterpret_cast<const void*>(table->constructCopy),
                            reinterpret_cast<const void*>(table->assign),
                            reinterpret_cast<const void*>(table->destruct)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(slots[i] != nullptr, F::kSlots[i] != nullptr) << i;
    }
    // Each filled slot returns its operation's failure unchanged.
    typename F::Element a{};
    typename F::Element b{};
    const ti_status failure = -900 - F::kElementSize;
    struct Slot {
        int index;
        std::function<ti_status()> call;
    };
    const Slot calls[] = {{0, [&] { return table->construct(&a); }},
                          {1, [&] { return table->constructCopy(&a, &b); }},
                          {2, [&] { return table->assign(&a, &b); }},
                          {3, [&] { return table->destruct(&a); }}};
    for (const Slot& slot : calls) {
        const char* operation = F::kSlots[slot.index];
        if (operation == nullptr) {
            continue;
        }
        csys_test_failCall(operation, 1, failure);
        EXPECT_EQ(slot.call(), failure) << operation;
        EXPECT_EQ(csys_test_callCount(operation), 1) << operation;
        csys_test_reset();
    }
}

TYPED_TEST(AllElementTypes, HeapVectorsHoldTheRowsElements) {
    using F = TypeParam;
    Sample<F> sample;
    const char* construct = F::kSlots[0];
    const char* copy = F::kSlots[1];

    typename F::Plain* v = nullptr;
    ASSERT_EQ(F::plainNew(&v), 0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->engine_.vtable_, F::table());
    EXPECT_EQ(v->engine_.elementSize_, F::kElementSize);

    ti_test::CallDelta pushed({construct, copy ? copy : construct});
    ASSERT_EQ(F::plainPushBack(v, sample.get()), 0);
    ASSERT_EQ(F::plainResize(v, 3), 0);
    if (copy != nullptr) {
        EXPECT_EQ(pushed(copy), 1);
    }
    EXPECT_EQ(pushed(construct), 2);
    const typename F::Element* first = nullptr;
    ASSERT_EQ(F::plainGetElementConst(v, 0, &first), 0);
    EXPECT_TRUE(sample.sameAs(first));

    typename F::Plain* clone = nullptr;
    ASSERT_EQ(F::plainNewClone(&clone, v), 0);
    int32_t size = -1;
    ASSERT_EQ(F::plainGetSize(clone, &size), 0);
    EXPECT_EQ(size, 3);
    ASSERT_EQ(F::plainGetElementConst(clone, 0, &first), 0);
    EXPECT_TRUE(sample.sameAs(first));
    EXPECT_EQ(F::plainDelete(&clone), 0);
    EXPECT_EQ(F::plainDelete(&v), 0);
    EXPECT_EQ(v, nullptr);

    typename F::Shareable* s = nullptr;
    ASSERT_EQ(F::shareableNew(&s), 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->engine_.elements_.vtable_, F::table());
    EXPECT_EQ(s->engine_.elements_.elementSize_, F::kElementSize);
    ASSERT_EQ(F::shareablePushBack(s, sample.get()), 0);
    typename F::Shareable* shared = nullptr;
    ASSERT_EQ(F::shareableNewClone(&shared, s), 0);
    ASSERT_EQ(F::shareableGetSize(shared, &size), 0);
    EXPECT_EQ(size, 1);

    const cstd_utf16* name = nullptr;
    EXPECT_EQ(s->engine_.interface_->getTypename, F::getTypename);
    EXPECT_EQ(s->engine_.interface_->queryInterfaceByTypename, F::queryFinal_);
    ASSERT_EQ(s->engine_.interface_->getTypename(TI_ENGINE(s), &name), 0);
    EXPECT_EQ(std::u16string_view(name), F::kTypeName);
    void* found = nullptr;
    EXPECT_EQ(F::shareableQuery(shared, name, &found), 0);
    EXPECT_EQ(found, shared);
    EXPECT_EQ(csys_test_callCount("cstd_vectorShareable_queryInterfaceByTypename"), 0);
    EXPECT_EQ(F::shareableDelete(&shared), 0);
    EXPECT_EQ(F::shareableDelete(&s), 0);
    EXPECT_EQ(s, nullptr);
}

TYPED_TEST(AllElementTypes, ForwardersReachTheirEngineOperation) {
    for (const ForwardingOp& op : TypeParam::forwardingOps()) {
        csys_test_reset();
        csys_test_failCall(op.engineOp, 1, -1234);
        EXPECT_EQ(op.call(), -1234) << op.name;
        EXPECT_EQ(csys_test_callCount(op.engineOp), 1) << op.name;
    }
    EXPECT_EQ(TypeParam::unused(), 0);
}

}  // namespace
