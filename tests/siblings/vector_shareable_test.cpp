// Generic vector engine, shareable vectors: own copies of elements, the
// operations mirrored from plain vectors, and the two queries by type name.
#include <cstring>
#include <functional>

#include "vector_items.hpp"

namespace {

using namespace vector_test;
using Calls = std::array<int64_t, kSlotCount>;

// An interface table of a typed face: answers u"test_typed" itself and
// leaves every other name to the engine's Final query, counting its calls.
int64_t gTypedQueries = 0;
// Compared by content in isTypedName, so a caller's own u"test_typed" literal matches although its
// address differs.
constexpr char16_t kTypedName[] = u"test_typed";

// Exact comparison that needs a non-null, zero-terminated name. The mismatch test runs before the
// end test, so neither string is read past its terminator: u"test" stops at index 4, where its 0
// meets '_', and a longer name stops at index 10, where its extra character meets the 0 of
// kTypedName.
bool isTypedName(const char16_t* name) {
    for (const char16_t* own = kTypedName;; ++name, ++own) {
        if (*name != *own) {
            return false;
        }
        if (*own == 0) {
            return true;
        }
    }
}

// Query entry shared by both tables below. It clears the result first, so a name nobody knows
// leaves null behind with status 0, and it reads name and writes result unchecked, which leaves
// null arguments to be rejected before the table is called.
int32_t typedQuery(cstd_vectorShareable* s, const cstd_utf16* name, void** result) {
    // Counted before the name is looked at, so matches, misses and failures all show that the call
    // went through the table.
    ++gTypedQueries;
    *result = nullptr;
    if (isTypedName(name)) {
        *result = s;
        return 0;
    }
    // This must be the Final query: the one that goes through the table would call typedQuery
    // again and never end. Its status is passed on untouched.
    return cstd_vectorShareable_queryInterfaceByTypenameFinal(s, name, result);
}
int32_t typedName(const cstd_vectorShareable*, const cstd_utf16** name) {
    *name = kTypedName;
    return 0;
}
constexpr cstd_vectorShareableVtable kTypedInterface{typedQuery, typedName};
// Shares typedQuery with kTypedInterface but has another address, and that address is what the
// tests compare to see which identity a vector carries.
constexpr cstd_vectorShareableVtable kOtherInterface{typedQuery, nullptr};

// Fixture that adds shareable vectors to the plain engine fixture, so slot counting and failure
// injection come from the base class.
class VectorShareableTest : public VectorEngineTest {
protected:
    void SetUp() override {
        VectorEngineTest::SetUp();
        // The counter is global to the file and would otherwise carry calls over from an earlier
        // test.
        gTypedQueries = 0;
    }
    // A shareable vector holding `vals`, built outside the counts.
    void buildShared(cstd_vectorShareable* s, std::initializer_list<int64_t> vals,
                     const cstd_vectorShareableVtable* iface = &kTypedInterface, int32_t flags = 0) {
        cstd_vector plain;
        build(&plain, vals);
        // A failing ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(cstd_vectorShareable_construct(s, &plain, iface, flags), 0);
        // The plain vector can end here because the shareable one holds its own copies.
        ASSERT_EQ(cstd_vector__destruct(&plain), 0);
        // Drops the copies and destructions made while building, so a test's expected counts cover
        // only its own operations.
        counts().calls = {};
    }
};

TEST_F(VectorShareableTest, ConstructGivesTheObjectItsOwnCopyOfThePlainVector) {
    cstd_vector plain;
    build(&plain, {1, 2, 3});
    cstd_vectorShareable s;
    ASSERT_EQ(cstd_vectorShareable_construct(&s, &plain, &kTypedInterface, 5), 0);
    // Three elements cost three copy constructions and nothing else; the slots are ordered default
    // construct, copy construct, assign, destruct.
    EXPECT_EQ(slotCalls(), (Calls{0, 3, 0, 0}));
    // Different storage shows that the elements were copied and not taken over from the plain
    // vector.
    EXPECT_NE(s.elements_.begin_, plain.begin_);
    EXPECT_EQ(s.elements_.vtable_, &kItemTable);
    EXPECT_EQ(s.interface_, &kTypedInterface);
    EXPECT_EQ(s.flags_, 5);
    // Ending the plain vector leaves the shareable one whole.
    ASSERT_EQ(cstd_vector__destruct(&plain), 0);
    EXPECT_EQ(values(s.elements_), (std::vector<int64_t>{1, 2, 3}));

    cstd_vectorShareable copy;
    // Copying a shareable vector carries over the interface table and flags as well as the
    // elements, while the storage is again its own.
    ASSERT_EQ(cstd_vectorShareable_constructCopy(&copy, &s), 0);
    EXPECT_NE(copy.elements_.begin_, s.elements_.begin_);
    EXPECT_EQ(values(copy.elements_), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(copy.interface_, &kTypedInterface);
    EXPECT_EQ(copy.flags_, 5);
    EXPECT_EQ(cstd_vectorShareable_destruct(&copy), 0);
    EXPECT_EQ(cstd_vectorShareable_destruct(&s), 0);
    // Three destructions each for the plain vector, the copy and s; a sum of 9 means that no
    // element was leaked or ended twice.
    EXPECT_EQ(counts().calls[kDestruct], 3 + 3 + 3);
}

// One row of the operations table: op runs on a fresh pair, then the values of s and the slot
// calls are compared with expected and calls.
struct ShareableCase {
    const char* name;
    // A std::function and not a plain function pointer, because some cases capture local items.
    std::function<int32_t(cstd_vectorShareable* s, cstd_vectorShareable* other)> op;
    std::vector<int64_t> expected;
    Calls calls;
};

// The counts show how storage is reused. Assigning {7, 8} over {1, 2, 3} assigns two elements in
// place and destroys the surplus third, giving {0, 0, 2, 1}. Resizing from 3 to 5
// default-constructs two. Assigning a vector to itself and reserving 40 call no slot at all, so
// existing elements are neither copied nor destroyed through the table.
TEST_F(VectorShareableTest, OperationsMirrorThePlainOnes) {
    const std::vector<Item> two = items({5, 6});
    const Item nine{9, kLive};
    // Each case starts from s = {1, 2, 3} and other = {7, 8} of another interface.
    const ShareableCase cases[] = {
        {"assign", [](auto s, auto o) { return cstd_vectorShareable_assign(s, o); }, {7, 8}, {0, 0, 2, 1}},
        {"assign itself", [](auto s, auto) { return cstd_vectorShareable_assign(s, s); }, {1, 2, 3}, {0, 0, 0, 0}},
        {"assignElements",
         [&](auto s, auto) { return cstd_vectorShareable_assignElements(s, two.data(), 2); },
         {5, 6},
         {0, 0, 2, 1}},
        {"assignVector",
         [](auto s, auto o) { return cstd_vectorShareable_assignVector(s, &o->elements_); },
         {7, 8},
         {0, 0, 2, 1}},
        {"reset", [](auto s, auto) { return cstd_vectorShareable_reset(s); }, {}, {0, 0, 0, 3}},
        {"resize", [](auto s, auto) { return cstd_vectorShareable_resize(s, 5); }, {1, 2, 3, 0, 0}, {2, 0, 0, 0}},
        {"reserve", [](auto s, auto) { return cstd_vectorShareable_reserve(s, 40); }, {1, 2, 3}, {0, 0, 0, 0}},
        {"pushBack",
         [&](auto s, auto) { return cstd_vectorShareable_pushBack(s, &nine); },
         {1, 2, 3, 9},
         {0, 1, 0, 0}},
    };
    // Vectors are rebuilt for each case, so no case depends on what an earlier one left behind.
    for (const ShareableCase& c : cases) {
        SCOPED_TRACE(c.name);
        cstd_vectorShareable s, other;
        buildShared(&s, {1, 2, 3});
        buildShared(&other, {7, 8}, &kOtherInterface, 3);
        EXPECT_EQ(c.op(&s, &other), 0);
        EXPECT_EQ(values(s.elements_), c.expected);
        // Read before the destruct calls below, which would add to the destruct count.
        EXPECT_EQ(slotCalls(), c.calls);
        EXPECT_EQ(cstd_vectorShareable_destruct(&s), 0);
        EXPECT_EQ(cstd_vectorShareable_destruct(&other), 0);
    }
}

TEST_F(VectorShareableTest, AssignTakesTheSourceIdentityAndResetReleasesStorage) {
    cstd_vectorShareable s, other;
    buildShared(&s, {1, 2, 3});
    buildShared(&other, {7}, &kOtherInterface, 3);
    // The argument is only the plain vector inside other, which carries no interface or flags to
    // take.
    ASSERT_EQ(cstd_vectorShareable_assignVector(&s, &other.elements_), 0);
    EXPECT_EQ(s.interface_, &kTypedInterface) << "assignVector keeps the interface table";
    // Assigning the whole object replaces the interface table and the flags, here 0 by 3, along
    // with the elements.
    ASSERT_EQ(cstd_vectorShareable_assign(&s, &other), 0);
    EXPECT_EQ(s.interface_, &kOtherInterface);
    EXPECT_EQ(s.flags_, 3);
    ASSERT_EQ(cstd_vectorShareable_reset(&s), 0);
    // Starts at -1 so that the expected 0 can only come from the call.
    intptr_t capacity = -1;
    EXPECT_EQ(cstd_vectorShareable_getCapacity(&s, &capacity), 0);
    EXPECT_EQ(capacity, 0);
    // A reset vector is still a constructed object and must be accepted by destruct.
    EXPECT_EQ(cstd_vectorShareable_destruct(&s), 0);
    EXPECT_EQ(cstd_vectorShareable_destruct(&other), 0);
}

TEST_F(VectorShareableTest, FailingAssignTakesNothingOfTheSourceIdentity) {
    cstd_vectorShareable s, other;
    buildShared(&s, {1, 2, 3});
    buildShared(&other, {7, 8}, &kOtherInterface, 3);
    // The first assignment, 7 over 1, succeeds and the second, 8 over 2, fails.
    failSlot(kAssign, 2);
    EXPECT_EQ(cstd_vectorShareable_assign(&s, &other), kSlotFailure);
    EXPECT_EQ(s.interface_, &kTypedInterface);
    EXPECT_EQ(s.flags_, 0);
    // There is no rollback: the element already assigned keeps its new value, the others keep
    // their old ones, and the size stays 3. Interface and flags still belong to s, so a failed
    // assign may mix elements but never identity.
    EXPECT_EQ(values(s.elements_), (std::vector<int64_t>{7, 2, 3}));
    EXPECT_EQ(cstd_vectorShareable_destruct(&s), 0);
    EXPECT_EQ(cstd_vectorShareable_destruct(&other), 0);
}

TEST_F(VectorShareableTest, ReadersReportTheElements) {
    cstd_vectorShareable s;
    buildShared(&s, {1, 2, 3});
    // Done before first is taken, since growing may move the elements and leave an older pointer
    // dangling.
    ASSERT_EQ(cstd_vectorShareable_reserve(&s, 6), 0);
    const auto* first = static_cast<const Item*>(s.elements_.begin_);
    int32_t size = 0, elementSize = 0;
    intptr_t capacity = 0;
    EXPECT_EQ(cstd_vectorShareable_getSize32(&s, &size), 0);
    EXPECT_EQ(cstd_vectorShareable_getCapacity(&s, &capacity), 0);
    EXPECT_EQ(cstd_vectorShareable_getElementSize(&s, &elementSize), 0);
    EXPECT_EQ(size, 3);
    // Exactly the reserved 6, independent of the size of 3.
    EXPECT_EQ(capacity, 6);
    EXPECT_EQ(elementSize, kItemSize);

    void *b = nullptr, *e = nullptr;
    const void *cb = nullptr, *ce = nullptr;
    int32_t n = 0, cn = 0;
    EXPECT_EQ(cstd_vectorShareable_getBeginSize32(&s, &b, &n), 0);
    EXPECT_EQ(cstd_vectorShareable_getBeginSize32Const(&s, &cb, &cn), 0);
    EXPECT_EQ(b, first);
    EXPECT_EQ(cb, first);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(cn, 3);
    EXPECT_EQ(cstd_vectorShareable_getBeginEnd(&s, &b, &e), 0);
    EXPECT_EQ(cstd_vectorShareable_getBeginEndConst(&s, &cb, &ce), 0);
    // The end pointer is one past the last element, so it follows the size and not the capacity.
    EXPECT_EQ(e, first + 3);
    EXPECT_EQ(ce, first + 3);
    EXPECT_EQ(cstd_vectorShareable_destruct(&s), 0);
}

// Null arguments and negative counts give two different statuses, and neither kind of rejection
// may change s.
TEST_F(VectorShareableTest, NullObjectAndOutOfRangeAreRejected) {
    const Item item{1, kLive};
    cstd_vectorShareable s;
    buildShared(&s, {1});
    void* p = nullptr;
    const void* cp = nullptr;
    int32_t n = 0;
    intptr_t c = 0;
    // Each entry breaks one call. Copy-constructing s from itself is rejected here, unlike
    // assigning it to itself, which succeeds. The two calls through the table matter most:
    // typedQuery would dereference the null name or result, so the engine has to refuse them
    // first.
    const std::function<int32_t()> bad[] = {
        [&] { return cstd_vectorShareable_construct(nullptr, &s.elements_, nullptr, 0); },
        [&] {
            // Left unconstructed and never destructed, because the rejected call builds nothing in
            // it.
            cstd_vectorShareable t;
            return cstd_vectorShareable_construct(&t, nullptr, nullptr, 0);
        },
        [&] { return cstd_vectorShareable_constructCopy(nullptr, &s); },
        [&] { return cstd_vectorShareable_constructCopy(&s, &s); },
        [&] { return cstd_vectorShareable_assign(nullptr, &s); },
        [&] { return cstd_vectorShareable_assign(&s, nullptr); },
        [&] { return cstd_vectorShareable_assignElements(nullptr, &item, 1); },
        [&] { return cstd_vectorShareable_assignVector(nullptr, &s.elements_); },
        [&] { return cstd_vectorShareable_assignVector(&s, nullptr); },
        [&] { return cstd_vectorShareable_destruct(nullptr); },
        [&] { return cstd_vectorShareable_reset(nullptr); },
        [&] { return cstd_vectorShareable_resize(nullptr, 1); },
        [&] { return cstd_vectorShareable_reserve(nullptr, 1); },
        [&] { return cstd_vectorShareable_pushBack(nullptr, &item); },
        [&] { return cstd_vectorShareable_pushBack(&s, nullptr); },
        [&] { return cstd_vectorShareable_getSize32(nullptr, &n); },
        [&] { return cstd_vectorShareable_getBeginSize32(nullptr, &p, &n); },
        [&] { return cstd_vectorShareable_getBeginSize32Const(nullptr, &cp, &n); },
        [&] { return cstd_vectorShareable_getBeginEnd(nullptr, &p, &p); },
        [&] { return cstd_vectorShareable_getBeginEndConst(nullptr, &cp, &cp); },
        [&] { return cstd_vectorShareable_getCapacity(nullptr, &c); },
        [&] { return cstd_vectorShareable_getElementSize(nullptr, &n); },
        [&] { return cstd_vectorShareable_queryInterfaceByTypename(&s, u"x", nullptr); },
        [&] { return cstd_vectorShareable_queryInterfaceByTypenameFinal(&s, nullptr, &p); },
        [&] { return cstd_vectorShareable_queryInterfaceByTypename(&s, nullptr, &p); },
    };
    for (size_t i = 0; i < std::size(bad); ++i) {
        EXPECT_EQ(bad[i](), CSYS_STATUS_BAD_ARGUMENT) << "case " << i;
    }
    // The pointers are valid here, so only the negative count can be the reason for the status.
    EXPECT_EQ(cstd_vectorShareable_resize(&s, -1), CSYS_STATUS_OUT_OF_RANGE);
    EXPECT_EQ(cstd_vectorShareable_reserve(&s, -1), CSYS_STATUS_OUT_OF_RANGE);
    EXPECT_EQ(cstd_vectorShareable_assignElements(&s, &item, -1), CSYS_STATUS_OUT_OF_RANGE);
    EXPECT_EQ(values(s.elements_), std::vector<int64_t>{1});
    // Still zero since buildShared, so no rejected call reached an element slot.
    EXPECT_EQ(slotCalls(), (Calls{0, 0, 0, 0}));
    EXPECT_EQ(cstd_vectorShareable_destruct(&s), 0);
}

// ---- queries ---------------------------------------------------------------------

enum class Query { kFinal, kThroughTable };
// kWithoutTable is a real vector with a null interface, for which the query must fall back to the
// Final one.
enum class Object { kNull, kTyped, kWithoutTable };

// One query and its outcome; tableCalls tells whether the answer went through typedQuery, which
// the result alone cannot show.
struct QueryCase {
    const char* name;
    Query query;
    Object object;
    const char16_t* typeName;
    bool found;
    int64_t tableCalls;
};

// An unknown name is not an error: status is 0 and the result null. A null object answers the same
// way even with a null name, whereas a null name on a real object is a bad argument. The typed
// name is found only through the table; the generic name is found on every route.
TEST_F(VectorShareableTest, QueriesAnswerByExactTypeName) {
    const QueryCase cases[] = {
        {"final: generic name", Query::kFinal, Object::kTyped, u"cstd_vectorShareable", true, 0},
        {"final: typed name unknown", Query::kFinal, Object::kTyped, u"test_typed", false, 0},
        {"final: longer name", Query::kFinal, Object::kTyped, u"cstd_vectorShareableX", false, 0},
        {"final: shorter name", Query::kFinal, Object::kTyped, u"cstd_vectorShareabl", false, 0},
        {"final: case differs", Query::kFinal, Object::kTyped, u"cstd_vectorshareable", false, 0},
        {"final: empty name", Query::kFinal, Object::kTyped, u"", false, 0},
        {"final: null object", Query::kFinal, Object::kNull, nullptr, false, 0},
        {"table: typed name", Query::kThroughTable, Object::kTyped, u"test_typed", true, 1},
        {"table: generic name", Query::kThroughTable, Object::kTyped, u"cstd_vectorShareable", true, 1},
        {"table: other name", Query::kThroughTable, Object::kTyped, u"cstd_vector_other", false, 1},
        {"table: null object", Query::kThroughTable, Object::kNull, nullptr, false, 0},
        {"no table: generic name", Query::kThroughTable, Object::kWithoutTable, u"cstd_vectorShareable", true, 0},
        {"no table: typed name", Query::kThroughTable, Object::kWithoutTable, u"test_typed", false, 0},
    };
    cstd_vectorShareable typed, bare;
    buildShared(&typed, {1});
    // The explicit null replaces the default interface of buildShared.
    buildShared(&bare, {1}, nullptr);
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.name);
        gTypedQueries = 0;
        cstd_vectorShareable* s = c.object == Object::kNull    ? nullptr
                                  : c.object == Object::kTyped ? &typed
                                                               : &bare;
        // Any non-null address would do; it makes a query that forgets to write its result fail
        // the null expectations.
        void* result = &gTypedQueries;  // must be overwritten
        const int32_t status = c.query == Query::kFinal
                                   ? cstd_vectorShareable_queryInterfaceByTypenameFinal(s, c.typeName, &result)
                                   : cstd_vectorShareable_queryInterfaceByTypename(s, c.typeName, &result);
        EXPECT_EQ(status, 0);
        // A match hands back the object's own address, not a new object or a wrapper.
        EXPECT_EQ(result, c.found ? s : nullptr);
        EXPECT_EQ(gTypedQueries, c.tableCalls);
    }
    // A failure of the table's query comes back unchanged.
    csys_test_failCall("cstd_vectorShareable_queryInterfaceByTypenameFinal", 1, -91);
    void* result = nullptr;
    // This name is not the typed one, so typedQuery forwards it to the Final query, where the
    // injected -91 occurs and travels back through both callers.
    EXPECT_EQ(cstd_vectorShareable_queryInterfaceByTypename(&typed, u"cstd_vector_other", &result), -91);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(cstd_vectorShareable_destruct(&typed), 0);
    EXPECT_EQ(cstd_vectorShareable_destruct(&bare), 0);
}

}  // namespace
