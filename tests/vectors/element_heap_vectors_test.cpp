// The heap vectors of all thirteen element types (element_families.hpp)
// holding real elements: a bound view, a window record or an inner vector,
// copied by the family's table, cloned, shared and asked for their type name.
#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "element_families.hpp"
#include "support/fixture.hpp"

namespace {

using namespace ti_test::element_types;
using ti_test::BoundView;

// A live element of the family's type: a bound view, a filled window record
// or an inner vector holding one bound view.
template <class F>
class Sample {
public:
    // Only the branch for the family's kind is compiled, as each kind's element type has different
    // fields and functions. The checks use EXPECT because a constructor cannot use the ASSERT
    // macros, which return from the function.
    Sample() {
        if constexpr (F::kKind == Kind::IMAGE) {
            // A byte copy takes no use of its own on the root block. view_ stays the owner and
            // must outlive element_, and the destructor must leave this element alone.
            std::memcpy(&element_, view_.get(), sizeof element_);
        } else if constexpr (F::kKind == Kind::WINDOW) {
            // sameAs compares window records byte by byte, so the fields not set below and the
            // padding need known values.
            std::memset(&element_, 0, sizeof element_);
            element_.width = 3;
            element_.height = 2;
            element_.rootWidth = 4;
            element_.pitchPixels = 4;
            element_.firstPixel = pixels_;
            element_.pixelSize = 1;
        } else {
            // element_ is raw storage until this call. The push then stores a counted copy of the
            // view, which the destructor gives back.
            EXPECT_EQ(cstd_vector_cimg_image8Const_constructEmpty(&element_), 0);
            EXPECT_EQ(cstd_vector_cimg_image8Const_pushBack(&element_, view_.get()), 0);
        }
    }
    // An inner vector owns its block and the view copied into it. The other two kinds only borrow,
    // so ending them here would release something they never acquired.
    ~Sample() {
        if constexpr (F::kKind == Kind::INNER) {
            EXPECT_EQ(cstd_vector_cimg_image8Const_destruct(&element_), 0);
        }
    }
    const typename F::Element* get() const { return &element_; }

    // Whether `other` holds the same value.
    bool sameAs(const typename F::Element* other) const {
        // Two equal inner vectors keep their elements in different blocks, so their bytes differ
        // and the content is compared instead. The tests run left to right: first is read only
        // after the call succeeded with a size of 1.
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
    // firstPixel points here, so a Sample has to stay where it was built. Two rows at a pitch of 4
    // one-byte pixels need 8 of the 16 bytes.
    uint8_t pixels_[16] = {};
    typename F::Element element_;
};
template <class F>
class AllElementTypeHeaps : public ti_test::StandInTest {};

// The test below is instantiated once for each family in the list, so an element type added to the
// table is covered without a change here.
TYPED_TEST_SUITE(AllElementTypeHeaps, Families);

TYPED_TEST(AllElementTypeHeaps, HeapVectorsHoldTheRowsElements) {
    using F = TypeParam;
    Sample<F> sample;
    const char* construct = F::kSlots[0];
    const char* copy = F::kSlots[1];

    typename F::Plain* v = nullptr;
    ASSERT_EQ(F::PlainOps::op_new(&v), 0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->engine_.vtable_, F::table());
    EXPECT_EQ(v->engine_.elementSize_, F::kElementSize);

    ti_test::CallDelta pushed({construct, copy ? copy : construct});
    ASSERT_EQ(F::PlainOps::op_pushBack(v, sample.get()), 0);
    ASSERT_EQ(F::PlainOps::op_resize(v, 3), 0);
    if (copy != nullptr) {
        EXPECT_EQ(pushed(copy), 1);
    }
    EXPECT_EQ(pushed(construct), 2);
    const typename F::Element* first = nullptr;
    ASSERT_EQ(F::PlainOps::op_getElementConst(v, 0, &first), 0);
    EXPECT_TRUE(sample.sameAs(first));

    typename F::Plain* clone = nullptr;
    ASSERT_EQ(F::PlainOps::op_newClone(&clone, v), 0);
    int32_t size = -1;
    ASSERT_EQ(F::PlainOps::op_getSize(clone, &size), 0);
    EXPECT_EQ(size, 3);
    ASSERT_EQ(F::PlainOps::op_getElementConst(clone, 0, &first), 0);
    EXPECT_TRUE(sample.sameAs(first));
    EXPECT_EQ(F::PlainOps::op_delete(&clone), 0);
    EXPECT_EQ(F::PlainOps::op_delete(&v), 0);
    EXPECT_EQ(v, nullptr);

    typename F::Shareable* s = nullptr;
    ASSERT_EQ(F::ShareableOps::op_new(&s), 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->engine_.elements_.vtable_, F::table());
    EXPECT_EQ(s->engine_.elements_.elementSize_, F::kElementSize);
    ASSERT_EQ(F::ShareableOps::op_pushBack(s, sample.get()), 0);
    typename F::Shareable* shared = nullptr;
    ASSERT_EQ(F::ShareableOps::op_newClone(&shared, s), 0);
    ASSERT_EQ(F::ShareableOps::op_getSize(shared, &size), 0);
    EXPECT_EQ(size, 1);

    const cstd_utf16* name = nullptr;
    EXPECT_EQ(s->engine_.interface_->getTypename, F::ShareableOps::entry_getTypename);
    EXPECT_EQ(s->engine_.interface_->queryInterfaceByTypename,
              F::ShareableOps::entry_queryInterfaceByTypenameFinal);
    ASSERT_EQ(s->engine_.interface_->getTypename(TI_ENGINE(s), &name), 0);
    EXPECT_EQ(std::u16string_view(name), F::kTypeName);
    void* found = nullptr;
    EXPECT_EQ(F::ShareableOps::op_queryInterfaceByTypename(shared, name, &found), 0);
    EXPECT_EQ(found, shared);
    EXPECT_EQ(csys_test_callCount("cstd_vectorShareable_queryInterfaceByTypename"), 0);
    EXPECT_EQ(F::ShareableOps::op_delete(&shared), 0);
    EXPECT_EQ(F::ShareableOps::op_delete(&s), 0);
    EXPECT_EQ(s, nullptr);
}

}  // namespace
