// ti::Vector<E> for every family of the vector table, against the C calls it
// wraps: what each container operation does to the elements (through the
// element table's slots, counted at the stand-ins), copies, moves,
// self-assignment and swaps, failures in both error forms and exceptions
// thrown midway, with the stand-ins' live counts back at the end of each
// test (the fixture).
#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>

#include "samples.hpp"

namespace {

using namespace ti_test::cxx_vectors;
using ti_test::vector_families::Slot;

// Each test body is compiled once per family F, so expected counts are worked out from F::kKind
// and not written as plain numbers. For window records the copy, assign and destruct counts are 0,
// since the engine calls no slot there. Counts are taken as differences: a Calls or AllCalls
// object must be made after the setup and read before further calls that would count.
template <class F>
class CxxVector : public ti_test::StandInTest {
protected:
    using E = typename F::Element;
    using V = ti::Vector<E>;

    // The samples are ended inside filledWith, so the returned vector holds the only elements left
    // and a test has nothing else to end.
    static V filled(std::initializer_list<int32_t> tagList) { return filledWith<F, V>(tagList); }
    // The name may be null for a family with an empty slot. Calls then counts 0, but a null name
    // cannot be used to arm a failure, so the failure tests choose another operation for window
    // records.
    static const char* slot(Slot s) { return F::kSlots[s]; }
    // 1 when slot s is the engine operation op itself (the inner vectors'
    // slots are the engine's plain-vector operations), so that the outer
    // vector's own call of op counts with the slot's.
    static int64_t sameAs(Slot s, std::string_view op) { return slot(s) != nullptr && op == slot(s) ? 1 : 0; }
};

TYPED_TEST_SUITE(CxxVector, Families);

TYPED_TEST(CxxVector, PushBackCopiesThroughTheTableAndReadsBack) {
    using F = TypeParam;
    typename TestFixture::V v;
    EXPECT_EQ(v.size(), 0u);
    EXPECT_EQ(v.begin(), v.end());
    EXPECT_EQ(std::as_const(v).c(), static_cast<const typename F::Plain*>(nullptr))
        << "an empty vector allocates nothing";
    const Sample<F> a(3);
    const Sample<F> b(5);
    const Calls copies(TestFixture::slot(Slot::CONSTRUCT_COPY));
    const Calls pushes("cstd_vector__pushBack");
    v.push_back(*a);
    v.push_back(*b);
    v.push_back(*a);
    EXPECT_EQ(pushes(), 3);
    EXPECT_EQ(copies(), F::kKind == Kind::WINDOW ? 0 : 3);
    EXPECT_EQ(v.size(), 3u);
    EXPECT_EQ(cTags<F>(std::as_const(v).c()), (std::vector<int32_t>{3, 5, 3}));
    EXPECT_EQ(tags<F>(v), (std::vector<int32_t>{3, 5, 3}));
    for (std::size_t i = 0; i < v.size(); ++i) {
        const typename F::Element* e = nullptr;
        ASSERT_EQ(F::PlainOps::op_getElementConst(std::as_const(v).c(), static_cast<intptr_t>(i), &e), 0);
        EXPECT_EQ(&v[i], e) << "operator[] is the C vector's element " << i;
        EXPECT_EQ(&std::as_const(v).at(i), e);
    }
    const auto isThree = [](const typename F::Element& e) { return tagOf<F>(e) == 3; };
    EXPECT_EQ(std::count_if(v.begin(), v.end(), isThree), 2);
    EXPECT_EQ(std::find_if_not(v.cbegin(), v.cend(), isThree) - v.cbegin(), 1);
}

TYPED_TEST(CxxVector, InsertEraseResizeClearReserve) {
    using F = TypeParam;
    auto v = TestFixture::filled({1, 2});
    const Sample<F> nine(9);
    auto at = v.insert(v.begin() + 1, *nine);
    EXPECT_EQ(at - v.begin(), 1);
    EXPECT_EQ(cTags<F>(std::as_const(v).c()), (std::vector<int32_t>{1, 9, 2}));
    const Sample<F> seven(7);
    const typename F::Element block[2] = {*seven, *nine};
    at = v.insert(v.end(), block, block + 2);
    EXPECT_EQ(at - v.begin(), 3);
    EXPECT_EQ(tags<F>(v), (std::vector<int32_t>{1, 9, 2, 7, 9}));
    at = v.insert(v.begin(), v[4]);  // an element of the vector itself
    EXPECT_EQ(tags<F>(v), (std::vector<int32_t>{9, 1, 9, 2, 7, 9}));

    const Calls ends(TestFixture::slot(Slot::DESTRUCT));
    at = v.erase(v.begin());
    EXPECT_EQ(at, v.begin());
    at = v.erase(v.begin() + 1, v.begin() + 3);
    EXPECT_EQ(at - v.begin(), 1);
    EXPECT_EQ(tags<F>(v), (std::vector<int32_t>{1, 7, 9}));
    v.pop_back();
    EXPECT_EQ(ends(), F::kKind == Kind::WINDOW ? 0 : 4);

    const Calls constructs(TestFixture::slot(Slot::CONSTRUCT));
    v.resize(4);
    EXPECT_EQ(constructs(), 2) << "new elements come from the construct slot";
    EXPECT_EQ(cTags<F>(std::as_const(v).c()), (std::vector<int32_t>{1, 7, 0, 0}));
    v.resize(1);
    EXPECT_EQ(tags<F>(v), (std::vector<int32_t>{1}));

    v.reserve(40);
    EXPECT_GE(v.capacity(), 40u);
    v.clear();
    EXPECT_TRUE(v.empty());
    EXPECT_GE(v.capacity(), 40u) << "clear keeps the storage";
    intptr_t capacity = 0;
    EXPECT_EQ(F::PlainOps::op_getCapacity(std::as_const(v).c(), &capacity), 0);
    EXPECT_EQ(static_cast<std::size_t>(capacity), v.capacity());
}

// A vector that has never held storage: an empty range erases nothing and
// succeeds in both forms, while a position past its end is out of range.
TYPED_TEST(CxxVector, EraseOfAVectorWithoutStorage) {
    typename TestFixture::V v;
    EXPECT_EQ(v.erase(v.begin(), v.end()), v.end());
    std::error_code ec = ti::make_error_code(STATUS_UNBOUND);
    (void)v.erase(v.begin(), v.end(), ec);
    EXPECT_FALSE(ec);
    EXPECT_EQ(v.size(), 0u);
    (void)v.erase(v.begin(), ec);
    EXPECT_EQ(ec, ti::make_error_code(CSYS_STATUS_OUT_OF_RANGE));
    EXPECT_THROW((void)v.erase(v.begin()), ti::Error);
}

TYPED_TEST(CxxVector, SetAssignsThroughTheTablesAssignOperation) {
    using F = TypeParam;
    auto v = TestFixture::filled({1, 2});
    const Sample<F> six(6);
    const Calls assigns(TestFixture::slot(Slot::ASSIGN));
    v.set(1, *six);
    EXPECT_EQ(assigns(), F::kKind == Kind::WINDOW ? 0 : 1);
    EXPECT_EQ(tags<F>(v), (std::vector<int32_t>{1, 6}));
    // A caller may write through this pointer, so it has to be the stored element and not a copy
    // of it.
    EXPECT_EQ(v.element(1), &v[1]) << "the writable record is the element itself";
}

TYPED_TEST(CxxVector, CopyIsElementByElementAndLeavesTheSource) {
    using F = TypeParam;
    const auto source = TestFixture::filled({4, 8, 15});
    const Calls copies(TestFixture::slot(Slot::CONSTRUCT_COPY));
    auto copy = source;
    EXPECT_EQ(copies(), F::kKind == Kind::WINDOW ? 0 : 3);
    EXPECT_EQ(tags<F>(copy), tags<F>(source));
    EXPECT_EQ(tags<F>(source), (std::vector<int32_t>{4, 8, 15}));
    // Different handles and different element addresses show that nothing is shared between the
    // two containers, which equal tags alone would not.
    EXPECT_NE(std::as_const(copy).c(), std::as_const(source).c());
    EXPECT_NE(&copy[0], &source[0]);

    // Counting starts before the empty vector is made, so its default construction must call
    // nothing either.
    const AllCalls calls;
    const typename TestFixture::V empty;
    const auto emptyCopy = empty;
    EXPECT_EQ(calls(), 0) << "copying an empty vector calls nothing";
    EXPECT_EQ(std::as_const(emptyCopy).c(), static_cast<const typename F::Plain*>(nullptr));
}

// The target starts longer than the source, so that one assignment shows both halves of the rule:
// elements present on both sides are assigned in place, and the extra one is ended.
TYPED_TEST(CxxVector, AssignIsTheEnginesAssign) {
    using F = TypeParam;
    auto target = TestFixture::filled({1, 2, 3});
    const auto source = TestFixture::filled({5, 6});
    {
        const Calls assigns(TestFixture::slot(Slot::ASSIGN));
        const Calls ends(TestFixture::slot(Slot::DESTRUCT));
        const Calls copies(TestFixture::slot(Slot::CONSTRUCT_COPY));
        const Calls engine("cstd_vector__assign");
        target = source;
        // For inner vectors the element slot is the same engine operation as the outer call, so
        // one counter sees both. The outer call and two elements then give 3, while views count 1
        // engine call and 2 slot calls.
        const int64_t outer = TestFixture::sameAs(Slot::ASSIGN, "cstd_vector__assign");
        EXPECT_EQ(engine(), 1 + 2 * outer);
        const int64_t slotCalls = F::kKind == Kind::WINDOW ? 0 : 1;
        EXPECT_EQ(assigns(), 2 * slotCalls + outer) << "the elements both hold are assigned in place";
        EXPECT_EQ(ends(), slotCalls) << "the surplus is ended";
        // No element is copy-constructed, because the target already has a place for each of the
        // source's two.
        EXPECT_EQ(copies(), 0);
        EXPECT_EQ(tags<F>(target), (std::vector<int32_t>{5, 6}));
        EXPECT_EQ(tags<F>(source), (std::vector<int32_t>{5, 6}));
    }
    {
        const auto before = std::as_const(target).c();
        const Calls engine("cstd_vector__assign");
        const AllCalls calls;
        auto& self = target;
        target = self;
        EXPECT_EQ(engine(), 1);
        // The count is read before tags() below, which itself goes through the engine to find the
        // elements.
        EXPECT_EQ(calls(), 1) << "self-assignment is the engine's, which touches no element";
        EXPECT_EQ(std::as_const(target).c(), before);
        EXPECT_EQ(tags<F>(target), (std::vector<int32_t>{5, 6}));
    }
    {
        const typename TestFixture::V empty;
        target = empty;
        EXPECT_TRUE(target.empty());
        // The source has no C vector at all, yet the target keeps its own. An empty vector may
        // thus have a null handle or not, and empty() is the test to use.
        EXPECT_NE(std::as_const(target).c(), nullptr)
            << "assigning an empty vector keeps the vector and its storage";
    }
}

// Moves and swaps only pass the C handle from one container to another, so neither the handle nor
// an element's address may change on the way.
TYPED_TEST(CxxVector, MoveAndSwapCallNothing) {
    using F = TypeParam;
    auto source = TestFixture::filled({2, 3});
    const auto held = std::as_const(source).c();
    const typename F::Element* first = &source[0];
    const AllCalls calls;
    auto moved = std::move(source);
    typename TestFixture::V other;
    other.swap(moved);
    // The two swaps undo each other: the first passes the elements to other, the second brings
    // them back to moved.
    swap(moved, other);
    EXPECT_EQ(calls(), 0);
    EXPECT_EQ(std::as_const(moved).c(), held);
    EXPECT_EQ(&moved[0], first) << "the elements stay where they were";
    EXPECT_EQ(source.size(), 0u);  // NOLINT(bugprone-use-after-move): moved from is empty
    EXPECT_EQ(std::as_const(source).c(), static_cast<const typename F::Plain*>(nullptr));

    // Move assignment ends the target's own elements and leaves the source
    // empty; the source works again afterwards.
    auto target = TestFixture::filled({7});
    const Calls ends("cstd_vector__destruct");
    target = std::move(moved);
    // The target held one element. For inner vectors, ending it is the same operation as ending
    // the outer vector, so the count is 2 there and 1 for the other families.
    EXPECT_EQ(ends(), 1 + TestFixture::sameAs(Slot::DESTRUCT, "cstd_vector__destruct"))
        << "the target's old vector is ended";
    EXPECT_EQ(tags<F>(target), (std::vector<int32_t>{2, 3}));
    EXPECT_TRUE(moved.empty());  // NOLINT(bugprone-use-after-move)
    const Sample<F> one(1);
    // A moved-from container is back in the state of a new one, so the first push_back makes it a
    // C vector again.
    moved.push_back(*one);
    EXPECT_EQ(cTags<F>(std::as_const(moved).c()), (std::vector<int32_t>{1}));
}

TYPED_TEST(CxxVector, FailuresInBothForms) {
    using F = TypeParam;
    auto v = TestFixture::filled({1});
    // An index out of range: the engine's status, and the operation's name.
    try {
        (void)v.at(3);
        ADD_FAILURE() << "no exception";
    } catch (const ti::Error& e) {
        EXPECT_EQ(e.status(), CSYS_STATUS_OUT_OF_RANGE);
        EXPECT_EQ(e.code(), ti::make_error_code(CSYS_STATUS_OUT_OF_RANGE));
        // The message names the C operation that failed, which is matched in part only because the
        // full name differs by family.
        EXPECT_NE(std::string(e.what()).find("_getElement"), std::string::npos) << e.what();
    }
    std::error_code ec;
    EXPECT_EQ(v.at(3, ec), nullptr);
    EXPECT_EQ(ec, ti::make_error_code(CSYS_STATUS_OUT_OF_RANGE));
    EXPECT_NE(v.at(0, ec), nullptr);
    // ec still held the out-of-range status from the call before, so a successful call has to
    // clear it.
    EXPECT_FALSE(ec);
    EXPECT_THROW(typename TestFixture::V().pop_back(), ti::Error);

    // An engine failure, passed on as it came; the vector is unchanged.
    const Sample<F> two(2);
    csys_test_failCall("cstd_vector__pushBack", 1, CSYS_STATUS_NO_MEMORY);
    EXPECT_THROW(v.push_back(*two), ti::Error);
    // An armed failure is used up by the call it hits, so the second form needs arming again. The
    // push_back after these two succeeds without any reset.
    csys_test_failCall("cstd_vector__pushBack", 1, CSYS_STATUS_NO_MEMORY);
    v.push_back(*two, ec);
    EXPECT_EQ(ec, ti::make_error_code(CSYS_STATUS_NO_MEMORY));
    EXPECT_EQ(tags<F>(v), (std::vector<int32_t>{1}));
    v.push_back(*two, ec);
    EXPECT_FALSE(ec);

    // Each kind of failure of the calls behind the container's operations.
    struct Case {
        // The engine operation made to fail, then the same container call in its throwing form and
        // in its error_code form.
        const char* operation;
        std::function<void(typename TestFixture::V&)> run;
        std::function<void(typename TestFixture::V&, std::error_code&)> runEc;
    };
    const Case cases[] = {
        {"cstd_vector__insertElement", [&](auto& x) { x.insert(x.begin(), *two); },
         [&](auto& x, std::error_code& e) { x.insert(x.begin(), *two, e); }},
        {"cstd_vector__eraseElement", [](auto& x) { x.erase(x.begin()); },
         [](auto& x, std::error_code& e) { x.erase(x.begin(), e); }},
        {"cstd_vector__resize", [](auto& x) { x.resize(9); }, [](auto& x, std::error_code& e) { x.resize(9, e); }},
        {"cstd_vector__reserve", [](auto& x) { x.reserve(99); },
         [](auto& x, std::error_code& e) { x.reserve(99, e); }},
        {"cstd_vector__clear", [](auto& x) { x.clear(); }, [](auto& x, std::error_code& e) { x.clear(e); }},
        {"cstd_vector__getBeginEndConst", [](auto& x) { (void)std::as_const(x).size(); },
         [](auto& x, std::error_code& e) { (void)x.size(e); }},
        {"cstd_vector__assign", [](auto& x) { x.assign(TestFixture::filled({4})); },
         [](auto& x, std::error_code& e) { x.assign(TestFixture::filled({4}), e); }},
    };
    for (const Case& c : cases) {
        // The number has to come out of both forms exactly as it went in, without being mapped to
        // another status.
        const int32_t failure = -77;
        csys_test_failCall(c.operation, 1, failure);
        try {
            c.run(v);
            ADD_FAILURE() << c.operation << ": no exception";
        } catch (const ti::Error& e) {
            EXPECT_EQ(e.status(), failure) << c.operation;
        }
        csys_test_failCall(c.operation, 1, failure);
        // Without this the value left by the case before, which is the same -77, would satisfy the
        // check even if the call reported nothing.
        ec.clear();
        c.runEc(v, ec);
        EXPECT_EQ(ec.value(), failure) << c.operation;
        EXPECT_EQ(&ec.category(), &ti::category()) << c.operation;
        // Each case runs on the same v, so a failed call that altered it would also spoil the
        // cases after it. {1, 2} is what the successful push_back above left.
        EXPECT_EQ(tags<F>(v), (std::vector<int32_t>{1, 2})) << c.operation << " changed the vector";
    }
}

TYPED_TEST(CxxVector, ExceptionsMidwayLeakNothing) {
    using F = TypeParam;
    const auto source = TestFixture::filled({1, 2, 3, 4});
    // The copy fails at its third element (or, for window records, whose
    // copy calls no slot, when the new vector is given the elements): what
    // was made is ended again, the source stays, and the fixture finds
    // nothing left.
    const bool slotted = F::kKind != Kind::WINDOW;
    // The third copy is chosen so that two finished elements exist when the failure comes and have
    // to be ended again.
    csys_test_failCall(slotted ? TestFixture::slot(Slot::CONSTRUCT_COPY) : "cstd_vector__assign", slotted ? 3 : 1,
                       -55);
    try {
        const auto copy = source;
        ADD_FAILURE() << "no exception";
    } catch (const ti::Error& e) {
        EXPECT_EQ(e.status(), -55);
    }
    // Counters start afresh here, so a Calls object must not live across this line: its start
    // value would no longer fit.
    csys_test_reset();
    EXPECT_EQ(tags<F>(source), (std::vector<int32_t>{1, 2, 3, 4}));

    // A failing first allocation: the vector stays without one.
    typename TestFixture::V v;
    // The sample is made before the failure is armed, because its own construction could otherwise
    // use it up.
    const Sample<F> one(1);
    csys_test_failCall("csys_memory_alloc_internal", 1, CSYS_STATUS_NO_MEMORY);
    EXPECT_THROW(v.push_back(*one), ti::Error);
    EXPECT_EQ(std::as_const(v).c(), static_cast<const typename F::Plain*>(nullptr));

    // An in-place assign that fails at the second element keeps the first
    // assigned (the engine's rule), and ends nothing twice.
    if (slotted) {
        auto target = TestFixture::filled({7, 8, 9});
        // For inner vectors the outer assign is call 1 of the same operation, so the second
        // element is call 3. For views it is call 2.
        csys_test_failCall(TestFixture::slot(Slot::ASSIGN),
                           static_cast<int32_t>(2 + TestFixture::sameAs(Slot::ASSIGN, "cstd_vector__assign")),
                           -56);
        EXPECT_THROW(target = source, ti::Error);
        // The first element became 1, the second kept its 8, and the surplus 9 was not yet ended
        // when the assign stopped.
        EXPECT_EQ(tags<F>(target), (std::vector<int32_t>{1, 8, 9}));
    }

    // reset() reports what the destructor cannot: a failing end leaves the
    // vector in place, and it can be reset again.
    auto held = TestFixture::filled({5});
    csys_test_failCall("cstd_vector__destruct", 1, -57);
    std::error_code ec;
    held.reset(ec);
    EXPECT_EQ(ec.value(), -57);
    // The handle must survive the failed end, since dropping it would leave nothing to end the
    // vector with. The second reset then succeeds and clears it.
    EXPECT_NE(std::as_const(held).c(), nullptr);
    held.reset();
    EXPECT_EQ(std::as_const(held).c(), static_cast<const typename F::Plain*>(nullptr));
}

}  // namespace
