// ti::ShareableVector<E> for every family of the vector table, against the
// C calls of its shareable family: elements added and read back, copies and
// assignments that give the vector its own elements, from a plain vector,
// moves that call nothing, its type name, and failures in both forms.
#include <string>
#include <utility>

#include "samples.hpp"

namespace {

using namespace ti_test::cxx_vectors;
using ti_test::vector_families::Slot;

template <class F>
class CxxShareableVector : public ti_test::StandInTest {
protected:
    using E = typename F::Element;
    using S = ti::ShareableVector<E>;

    static S filled(std::initializer_list<int32_t> tagList) { return filledWith<F, S>(tagList); }
    // The tags through the shareable family's own C read.
    static std::vector<int32_t> cTags(const S& s) {
        std::vector<int32_t> found;
        if (s.c() == nullptr) {
            return found;
        }
        const E* first = nullptr;
        int32_t size = -1;
        EXPECT_EQ(F::ShareableOps::op_getBeginSizeConst(s.c(), &first, &size), 0);
        for (int32_t i = 0; i < size; ++i) {
            found.push_back(tagOf<F>(first[i]));
        }
        return found;
    }
};

TYPED_TEST_SUITE(CxxShareableVector, Families);

TYPED_TEST(CxxShareableVector, ElementsInAndOut) {
    using F = TypeParam;
    auto s = TestFixture::filled({2, 4});
    EXPECT_EQ(TestFixture::cTags(s), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(s.size(), 2u);
    EXPECT_EQ(tagOf<F>(s[1]), 4);
    EXPECT_EQ(&std::as_const(s)[0], &*s.begin());
    s.resize(3);
    EXPECT_EQ(tags<F>(s), (std::vector<int32_t>{2, 4, 0}));
    const Sample<F> nine(9);
    s.set(2, *nine);
    EXPECT_EQ(TestFixture::cTags(s), (std::vector<int32_t>{2, 4, 9}));
    s.reserve(30);
    EXPECT_GE(s.capacity(), 30u);
    s.clear();
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(s.capacity(), 0u) << "a shareable vector's reset releases the storage";
}

TYPED_TEST(CxxShareableVector, CopiesHaveElementsOfTheirOwn) {
    using F = TypeParam;
    const auto source = TestFixture::filled({1, 2});
    const Calls copies(F::kSlots[Slot::CONSTRUCT_COPY]);
    auto copy = source;
    EXPECT_EQ(copies(), F::kKind == Kind::WINDOW ? 0 : 2);
    EXPECT_NE(&copy[0], &source[0]);
    EXPECT_EQ(tags<F>(copy), (std::vector<int32_t>{1, 2}));

    auto target = TestFixture::filled({5, 6, 7});
    const Calls assigns(F::kSlots[Slot::ASSIGN]);
    target = source;
    EXPECT_EQ(assigns(), F::kKind == Kind::WINDOW ? 0 : 2);
    EXPECT_EQ(TestFixture::cTags(target), (std::vector<int32_t>{1, 2}));
    const auto& self = target;
    const AllCalls calls;
    target = self;
    EXPECT_EQ(calls(), 1) << "self-assignment is the engine's, which touches no element";

    // From a plain vector: copies of its elements.
    ti::Vector<typename F::Element> plain;
    const Sample<F> three(3);
    plain.push_back(*three);
    const typename TestFixture::S fromPlain(plain);
    EXPECT_EQ(TestFixture::cTags(fromPlain), (std::vector<int32_t>{3}));
    EXPECT_NE(&fromPlain[0], &plain[0]);
    target.assign(plain);
    EXPECT_EQ(tags<F>(target), (std::vector<int32_t>{3}));
}

TYPED_TEST(CxxShareableVector, MovesCallNothingAndTheNameIsTheTypes) {
    using F = TypeParam;
    auto source = TestFixture::filled({8});
    const auto held = std::as_const(source).c();
    const AllCalls calls;
    auto moved = std::move(source);
    typename TestFixture::S other;
    swap(other, moved);
    EXPECT_EQ(calls(), 0);
    EXPECT_EQ(std::as_const(other).c(), held);
    EXPECT_EQ(std::as_const(source).c(), nullptr);  // NOLINT(bugprone-use-after-move): moved from is empty
    EXPECT_TRUE(moved.empty());

    EXPECT_EQ(std::u16string_view(TestFixture::S::typeName()), F::kTypeName);
    void* found = nullptr;
    ASSERT_EQ(F::ShareableOps::op_queryInterfaceByTypename(other.c(), TestFixture::S::typeName(), &found), 0);
    EXPECT_EQ(found, other.c()) << "the name is the object's identity";
    EXPECT_TRUE(other.queryInterface(TestFixture::S::typeName()));
    for (const std::u16string& name : {std::u16string(u"cstd_vectorShareable"), std::u16string(u"no such type")}) {
        found = nullptr;
        ASSERT_EQ(F::ShareableOps::op_queryInterfaceByTypename(other.c(), name.c_str(), &found), 0);
        EXPECT_EQ(typename TestFixture::S().queryInterface(name.c_str()), found != nullptr) << "as the C call";
    }
}

TYPED_TEST(CxxShareableVector, FailuresInBothForms) {
    using F = TypeParam;
    auto s = TestFixture::filled({1});
    try {
        (void)s.at(1);
        ADD_FAILURE() << "no exception";
    } catch (const ti::Error& e) {
        EXPECT_EQ(e.status(), CSYS_STATUS_OUT_OF_RANGE);
    }
    std::error_code ec;
    EXPECT_EQ(s.at(1, ec), nullptr);
    EXPECT_EQ(ec, ti::make_error_code(CSYS_STATUS_OUT_OF_RANGE));

    const Sample<F> two(2);
    csys_test_failCall("cstd_vectorShareable_pushBack", 1, -61);
    EXPECT_THROW(s.push_back(*two), ti::Error);
    csys_test_failCall("cstd_vectorShareable_reset", 1, -62);
    s.clear(ec);
    EXPECT_EQ(ec.value(), -62);
    EXPECT_EQ(TestFixture::cTags(s), (std::vector<int32_t>{1}));

    // A copy failing midway (for window records, whose copy calls no slot,
    // when the new vector is given the elements) leaves nothing behind; the
    // fixture checks the live counts.
    const bool slotted = F::kKind != Kind::WINDOW;
    csys_test_failCall(slotted ? F::kSlots[Slot::CONSTRUCT_COPY] : "cstd_vectorShareable_assign", 1, -63);
    const typename TestFixture::S copy(s, ec);
    EXPECT_EQ(ec.value(), -63);
    EXPECT_EQ(copy.c(), nullptr);
}

}  // namespace
