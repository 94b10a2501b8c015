// Shareable typed vectors: building from nothing through a temporary plain
// vector, building from the caller's plain vector, the type names and the
// queries by name.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string_view>
#include <vector>

#include "support/fixture.hpp"
#include "vector_test_support.hpp"

namespace {

using ti_test::BoundView;
using ti_test::useCount;
using ShareableVectors = ti_test::StandInTest;

using Query = ti_status (*)(cstd_vector_cimg_image8Shareable*, const cstd_utf16*, void**);

// The three query operations of cimg_image8Shareable and the engine query
// each falls back on.
struct QueryOp {
    // Printed with each failed check, since the tests run the three operations through one loop
    // and a bare failure would not say which one broke.
    const char* name;
    Query query;
    // Doubles as the key for the call counter and for fault injection, so it has to be spelled
    // exactly like the engine operation.
    const char* fallback;
};

// The first two operations match the Query signature directly. The third takes the engine object,
// so a captureless lambda, which converts to a plain function pointer, adapts it. Its fallback is
// the Final query even though its own name does not say so.
const QueryOp kQueries[] = {
    {"queryInterfaceByTypename", &cstd_vector_cimg_image8Shareable_queryInterfaceByTypename,
     "cstd_vectorShareable_queryInterfaceByTypename"},
    {"queryInterfaceByTypenameFinal", &cstd_vector_cimg_image8Shareable_queryInterfaceByTypenameFinal,
     "cstd_vectorShareable_queryInterfaceByTypenameFinal"},
    {"queryInterfaceByTypename_",
     [](cstd_vector_cimg_image8Shareable* s, const cstd_utf16* name, void** result) {
         // The null test also comes through here, so the conversion to the engine object is
         // evaluated with s null as well.
         return cstd_vector_cimg_image8Shareable_queryInterfaceByTypename_(TI_ENGINE(s), name, result);
     },
     "cstd_vectorShareable_queryInterfaceByTypenameFinal"},
};

// Two names cover all three operations, because the second and third entries of kQueries share one
// fallback.
constexpr const char* kEngineQueries[] = {"cstd_vectorShareable_queryInterfaceByTypename",
                                          "cstd_vectorShareable_queryInterfaceByTypenameFinal"};

// Gives each query test one empty shareable vector to ask. No elements are needed, as the answers
// depend on the type name alone.
class ShareableQueries : public ti_test::StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can take s_
        // as constructed.
        ASSERT_EQ(cstd_vector_cimg_image8Shareable_constructEmpty(&s_), 0);
    }
    void TearDown() override {
        // The vector is ended before the base fixture is torn down, the reverse of the order in
        // SetUp.
        EXPECT_EQ(cstd_vector_cimg_image8Shareable_destruct(&s_), 0);
        StandInTest::TearDown();
    }
    int64_t engineQueries() const {
        // This is a running total, not a delta. Tests that expect 0 therefore also require that
        // constructing s_ made no engine query.
        return csys_test_callCount(kEngineQueries[0]) + csys_test_callCount(kEngineQueries[1]);
    }
    cstd_vector_cimg_image8Shareable s_;
};

// The name's address is non-null, so a mere null check on the name would not stop an operation
// from reading it. The null shareable has to be noticed first.
TEST_F(ShareableQueries, NullShareableAnswersNothingWithoutReadingTheName) {
    // Any read of this name would fault.
    const auto* unreadable = reinterpret_cast<const cstd_utf16*>(alignof(cstd_utf16));
    for (const QueryOp& op : kQueries) {
        // Starting from a non-null value shows that the operation itself cleared the result.
        void* result = &s_;
        EXPECT_EQ(op.query(nullptr, unreadable, &result), 0) << op.name;
        EXPECT_EQ(result, nullptr) << op.name;
    }
    EXPECT_EQ(engineQueries(), 0);
}

TEST_F(ShareableQueries, OwnNameAnswersTheObjectWithoutTheEngine) {
    for (const QueryOp& op : kQueries) {
        // Here the start value is null, the opposite of the expected answer, so a result left
        // untouched would fail.
        void* result = nullptr;
        EXPECT_EQ(op.query(&s_, u"cstd_vector_cimg_image8Shareable", &result), 0) << op.name;
        EXPECT_EQ(result, &s_) << op.name;
    }
    EXPECT_EQ(engineQueries(), 0);
}

TEST_F(ShareableQueries, OtherNamesGoToTheEngine) {
    // Each entry defeats one kind of sloppy comparison: by prefix, by length alone or ignoring
    // case. All are literals, so data() is terminated, which the queries need because they are
    // given no length.
    const std::u16string_view others[] = {
        u"cstd_vector_cimg_image8ConstShareable",  // another type
        u"cstd_vector_cimg_Image8Shareable",       // one letter's case
        u"cstd_vector_cimg_image8Shareablex",      // longer
        u"cstd_vector_cimg_image8Shareabl",        // shorter
        u"",                                       // empty
    };
    for (const QueryOp& op : kQueries) {
        for (std::u16string_view other : others) {
            // Counts carry on across the loops, so only the difference is meaningful. The second
            // entry leaves the Final query at 5 calls, and the third takes it from 5 to 10.
            const int64_t before = csys_test_callCount(op.fallback);
            void* result = &s_;
            EXPECT_EQ(op.query(&s_, other.data(), &result), 0) << op.name;
            EXPECT_EQ(result, nullptr) << op.name;
            EXPECT_EQ(csys_test_callCount(op.fallback) - before, 1) << op.name;
        }
    }
}

// Two pages, the second unreadable: a name placed to end at the first
// page's end faults when anything past its terminator is read.
class NameAtPageEnd {
public:
    NameAtPageEnd() {
        // Protection applies to whole pages, so the size is asked from the system rather than
        // assumed.
        page_ = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        // One mapping of both pages guarantees that they are adjacent, which two separate mappings
        // would not.
        void* map = mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor,
        // hence EXPECT and the explicit test below.
        EXPECT_NE(map, MAP_FAILED);
        // MAP_FAILED is not a null pointer, so it is turned into one that the destructor can test
        // for.
        base_ = map != MAP_FAILED ? static_cast<char*>(map) : nullptr;
        if (base_ != nullptr) {
            EXPECT_EQ(mprotect(base_ + page_, page_, PROT_NONE), 0);
        }
    }
    ~NameAtPageEnd() {
        if (base_ != nullptr) {
            munmap(base_, 2 * page_);
        }
    }
    // A copy would unmap the same pages a second time.
    NameAtPageEnd(const NameAtPageEnd&) = delete;
    NameAtPageEnd& operator=(const NameAtPageEnd&) = delete;
    // name and its terminator, the terminator the last unit before the unreadable page.
    const cstd_utf16* place(std::u16string_view name) {
        // For the 32-unit own name this is 33 * 2 = 66 bytes. With a page of 4096 bytes the name
        // starts at offset 4030 and its terminator fills bytes 4094 and 4095. The byte count is
        // always even, so the address stays aligned for the units.
        const size_t bytes = (name.size() + 1) * sizeof(char16_t);
        char* at = base_ + page_ - bytes;
        std::memcpy(at, name.data(), name.size() * sizeof(char16_t));
        // A string_view need not be terminated, and one cut with substr is not, so the terminator
        // is written separately.
        std::memset(at + bytes - sizeof(char16_t), 0, sizeof(char16_t));
        // Every call writes up to the same page end, so a returned name holds only until the next
        // call.
        return reinterpret_cast<const cstd_utf16*>(at);
    }

private:
    size_t page_ = 0;
    char* base_ = nullptr;
};

TEST_F(ShareableQueries, ANameOneUnitShorterIsNoMatchAndNothingPastItIsRead) {
    constexpr std::u16string_view own = u"cstd_vector_cimg_image8Shareable";
    NameAtPageEnd memory;
    for (const QueryOp& op : kQueries) {
        // The own name with its last unit replaced by the terminator.
        const int64_t before = csys_test_callCount(op.fallback);
        void* result = &s_;
        // With 31 units placed, the position where the own name has its last letter holds the
        // terminator. A comparison over a fixed 32 units plus terminator would step into the
        // unreadable page.
        EXPECT_EQ(op.query(&s_, memory.place(own.substr(0, own.size() - 1)), &result), 0) << op.name;
        EXPECT_EQ(result, nullptr) << op.name;
        // Checked before the own name is asked for, so the single call belongs to the shortened
        // name.
        EXPECT_EQ(csys_test_callCount(op.fallback) - before, 1) << op.name;
        // The own name itself, its terminator the last readable unit.
        EXPECT_EQ(op.query(&s_, memory.place(own), &result), 0) << op.name;
        EXPECT_EQ(result, &s_) << op.name;
    }
}

TEST_F(ShareableQueries, TheEngineGetsTheSameArgumentsAndItsStatusComesBack) {
    for (const QueryOp& op : kQueries) {
        // The engine answers its own name with the object it was given.
        void* result = nullptr;
        EXPECT_EQ(op.query(&s_, u"cstd_vectorShareable", &result), 0) << op.name;
        // The engine is handed the engine object, so this equality also requires that object to
        // lie at the very start of the typed vector.
        EXPECT_EQ(result, &s_) << op.name;
        // The 1 counts from this call onwards, not from the start of the test: by the third entry
        // the shared fallback has already been called. The fault is also used up by one call, or
        // the next entry's first query would fail.
        csys_test_failCall(op.fallback, 1, -61);
        EXPECT_EQ(op.query(&s_, u"other", &result), -61) << op.name;
    }
}

// This enters from the engine side, where the type's own name is known only through the interface
// table. The table leads to the query with the trailing underscore, which falls back on the Final
// engine query and so does not come back through the table.
TEST_F(ShareableQueries, TheEngineQueryFindsTheTypeThroughItsInterfaceTable) {
    void* result = nullptr;
    EXPECT_EQ(cstd_vectorShareable_queryInterfaceByTypename(TI_ENGINE(&s_), u"cstd_vector_cimg_image8Shareable",
                                                            &result),
              0);
    EXPECT_EQ(result, &s_);
}

TEST_F(ShareableVectors, GetTypenameNeedsNoObject) {
    const cstd_utf16* name = nullptr;
    EXPECT_EQ(cstd_vector_vector_cimg_image8ConstShareable_getTypename(nullptr, &name), 0);
    ASSERT_NE(name, nullptr);
    const std::u16string_view expected = u"cstd_vector_vector_cimg_image8ConstShareable";
    // Building the view from a bare pointer measures up to the terminator, so this checks the
    // termination as well as the letters.
    EXPECT_EQ(std::u16string_view(name), expected);
    EXPECT_EQ(expected.size(), 44u);
    const cstd_utf16* again = nullptr;
    EXPECT_EQ(cstd_vector_vector_cimg_image8ConstShareable_getTypename(nullptr, &again), 0);
    // The same pointer comes back, so the name is not built anew for each call.
    EXPECT_EQ(again, name);
}

TEST_F(ShareableVectors, ConstructBuildsThroughATemporaryEndedBeforeReturning) {
    cstd_vector_cimg_window16Shareable s;
    ASSERT_EQ(cstd_vector_cimg_window16Shareable_construct(&s, 3), 0);
    EXPECT_EQ(csys_test_callCount("cstd_vector__constructWithVtable"), 1);
    // One call for each of the temporary's 3 elements. Building the shareable vector from them
    // adds none.
    EXPECT_EQ(csys_test_callCount("cimg_window16_initUnbound"), 3);
    EXPECT_EQ(csys_test_callCount("cstd_vectorShareable_construct"), 1);
    EXPECT_EQ(csys_test_callCount("cstd_vector__destruct"), 1);
    // The temporary is ended by a single run of the cleanup list, which also happens when
    // construction fails early.
    EXPECT_EQ(csys_test_callCount("csys_cleanupExecute_"), 1);

    int32_t size = -1;
    int32_t elementSize = -1;
    EXPECT_EQ(cstd_vector_cimg_window16Shareable_getSize(&s, &size), 0);
    EXPECT_EQ(cstd_vector_cimg_window16Shareable_getElementSize(&s, &elementSize), 0);
    EXPECT_EQ(size, 3);
    EXPECT_EQ(elementSize, 56);
    EXPECT_EQ(s.engine_.elements_.vtable_, TI_ELEMENT_TABLE(cimg_window16));
    EXPECT_EQ(s.engine_.flags_, 0);
    // Fatal on failure, because the next checks read through this pointer.
    ASSERT_NE(s.engine_.interface_, nullptr);
    EXPECT_EQ(s.engine_.interface_->getTypename, &cstd_vector_cimg_window16Shareable_getTypename);
    // The table slot holds the variant that takes the engine object, not the public query on the
    // typed vector.
    EXPECT_EQ(s.engine_.interface_->queryInterfaceByTypename,
              &cstd_vector_cimg_window16Shareable_queryInterfaceByTypename_);
    EXPECT_EQ(cstd_vector_cimg_window16Shareable_destruct(&s), 0);
}

TEST_F(ShareableVectors, ConstructEmptyIsConstructOfNone) {
    cstd_vector_cimg_image32ConstShareable s;
    ASSERT_EQ(cstd_vector_cimg_image32ConstShareable_constructEmpty(&s), 0);
    int32_t size = -1;
    int32_t elementSize = -1;
    EXPECT_EQ(cstd_vector_cimg_image32ConstShareable_getSize(&s, &size), 0);
    EXPECT_EQ(cstd_vector_cimg_image32ConstShareable_getElementSize(&s, &elementSize), 0);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(elementSize, 64);
    EXPECT_EQ(s.engine_.elements_.vtable_, TI_ELEMENT_TABLE(cimg_image32Const));
    EXPECT_EQ(s.engine_.interface_->getTypename, &cstd_vector_cimg_image32ConstShareable_getTypename);
    // A temporary is built and ended even when there are no elements to carry over.
    EXPECT_EQ(csys_test_callCount("cstd_vector__destruct"), 1);
    EXPECT_EQ(cstd_vector_cimg_image32ConstShareable_destruct(&s), 0);
}

TEST_F(ShareableVectors, ConstructWhoseTemporaryFailsEndsNothing) {
    cstd_vector_cimg_window16Shareable s;
    csys_test_failCall("cstd_vector__constructWithVtable", 1, -81);
    // s was never built, so it must not be destructed here.
    EXPECT_EQ(cstd_vector_cimg_window16Shareable_construct(&s, 3), -81);
    EXPECT_EQ(csys_test_callCount("cstd_vectorShareable_construct"), 0);
    EXPECT_EQ(csys_test_callCount("cstd_vector__destruct"), 0);
    // The cleanup list still runs, but the failed temporary was not entered in it, so the run ends
    // nothing.
    EXPECT_EQ(csys_test_callCount("csys_cleanupExecute_"), 1);
}

TEST_F(ShareableVectors, ConstructWhoseShareableBuildFailsStillEndsTheTemporary) {
    BoundView<cimg_image8> view;
    ASSERT_EQ(view.status(), 0);
    cstd_vector_cimg_image8Shareable s;
    csys_test_failCall("cstd_vectorShareable_construct", 1, -82);
    EXPECT_EQ(cstd_vector_cimg_image8Shareable_construct(&s, 2), -82);
    EXPECT_EQ(csys_test_callCount("cstd_vector__destruct"), 1);
    // Two elements built and two ended: both belonged to the temporary, and the failed shareable
    // build left none behind.
    EXPECT_EQ(csys_test_callCount("cimg_image8_constructUnbound"), 2);
    EXPECT_EQ(csys_test_callCount("cimg_image8_destruct"), 2);
}

TEST_F(ShareableVectors, ConstructReturnsTheStatusAsTheCleanupRunLeavesIt) {
    cstd_vector_cimg_image8Shareable s;
    csys_test_failCall("csys_cleanupExecute_", 1, -83);
    EXPECT_EQ(cstd_vector_cimg_image8Shareable_construct(&s, 1), -83);
    // The injected status replaces the result only. The temporary is still ended, once.
    EXPECT_EQ(csys_test_callCount("cstd_vector__destruct"), 1);
    // The shareable vector itself was built.
    EXPECT_EQ(cstd_vector_cimg_image8Shareable_destruct(&s), 0);

    // A failing end of the temporary becomes the result.
    csys_test_failCall("cstd_vector__destruct", 1, -84);
    EXPECT_EQ(cstd_vector_cimg_image8Shareable_construct(&s, 0), -84);
    EXPECT_EQ(cstd_vector_cimg_image8Shareable_destruct(&s), 0);
}

TEST_F(ShareableVectors, ConstructVectorLeavesThePlainVectorToTheCaller) {
    BoundView<cimg_image16Const> view;
    ASSERT_EQ(view.status(), 0);
    cstd_vector_cimg_image16Const plain;
    ASSERT_EQ(cstd_vector_cimg_image16Const_constructFill(&plain, 2, view.get()), 0);
    cstd_vector_cimg_image16ConstShareable s;
    ASSERT_EQ(cstd_vector_cimg_image16ConstShareable_constructVector(&s, &plain), 0);
    EXPECT_EQ(csys_test_callCount("cstd_vectorShareable_construct"), 1);
    // Neither building the plain vector by fill nor building the shareable one from it goes
    // through this operation, so no temporary is involved.
    EXPECT_EQ(csys_test_callCount("cstd_vector__constructWithVtable"), 0);
    EXPECT_EQ(csys_test_callCount("cstd_vector__destruct"), 0);
    EXPECT_EQ(s.engine_.interface_->getTypename, &cstd_vector_cimg_image16ConstShareable_getTypename);
    EXPECT_EQ(s.engine_.flags_, 0);
    int32_t size = -1;
    EXPECT_EQ(cstd_vector_cimg_image16ConstShareable_getSize(&s, &size), 0);
    EXPECT_EQ(size, 2);
    // One holder is the view itself, two are the elements of plain and two are those of s: 1 + 2 +
    // 2 = 5.
    EXPECT_EQ(useCount(view.root()), 5);

    csys_test_failCall("cstd_vectorShareable_construct", 1, -85);
    // Never destructed, as its construction fails. The final count of 1 shows that the failed
    // build kept no hold on the root block.
    cstd_vector_cimg_image16ConstShareable failed;
    EXPECT_EQ(cstd_vector_cimg_image16ConstShareable_constructVector(&failed, &plain), -85);

    EXPECT_EQ(cstd_vector_cimg_image16ConstShareable_destruct(&s), 0);
    EXPECT_EQ(cstd_vector_cimg_image16Const_destruct(&plain), 0);
    EXPECT_EQ(useCount(view.root()), 1);
}

// A shareable vector shares no elements with another: every copy and
// assignment gives the target elements of its own, and the source keeps its
// elements. What they share is what views share, the root pixel block.
TEST_F(ShareableVectors, CopiesHoldElementsOfTheirOwn) {
    BoundView<cimg_image8Const> view(6, 5);
    ASSERT_EQ(view.status(), 0);
    cstd_vector_cimg_image8ConstShareable a, b, c;
    ASSERT_EQ(cstd_vector_cimg_image8ConstShareable_constructEmpty(&a), 0);
    ASSERT_EQ(cstd_vector_cimg_image8ConstShareable_pushBack(&a, view.get()), 0);
    ASSERT_EQ(cstd_vector_cimg_image8ConstShareable_pushBack(&a, view.get()), 0);
    ASSERT_EQ(cstd_vector_cimg_image8ConstShareable_constructCopy(&b, &a), 0);
    ASSERT_EQ(cstd_vector_cimg_image8ConstShareable_constructEmpty(&c), 0);
    ASSERT_EQ(cstd_vector_cimg_image8ConstShareable_assign(&c, &a), 0);
    // The view holds the root once and each of the three vectors twice: 1 + 3 * 2 = 7.
    EXPECT_EQ(useCount(view.root()), 7);

    cimg_image8Const* begin[3] = {};
    int32_t count[3] = {-1, -1, -1};
    ASSERT_EQ(cstd_vector_cimg_image8ConstShareable_getBeginSize(&a, &begin[0], &count[0]), 0);
    ASSERT_EQ(cstd_vector_cimg_image8ConstShareable_getBeginSize(&b, &begin[1], &count[1]), 0);
    ASSERT_EQ(cstd_vector_cimg_image8ConstShareable_getBeginSize(&c, &begin[2], &count[2]), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(count[i], 2) << i;
        // Compares each pair once: b with a, then c with a and with b.
        for (int j = 0; j < i; ++j) EXPECT_NE(begin[i], begin[j]) << i << j;
    }
    begin[1][0].width = 2;  // a window of b's first view alone
    EXPECT_EQ(begin[0][0].width, 6);
    EXPECT_EQ(begin[2][0].width, 6);
    EXPECT_EQ(view.get()->width, 6);
    // Only the record was changed, so both views still refer to the same root.
    EXPECT_EQ(begin[1][0].root.object, begin[0][0].root.object);

    EXPECT_EQ(cstd_vector_cimg_image8ConstShareable_destruct(&c), 0);
    EXPECT_EQ(cstd_vector_cimg_image8ConstShareable_destruct(&b), 0);
    // Ending c and b drops two holders each, 7 - 4 = 3, leaving the view and the two elements of
    // a.
    EXPECT_EQ(useCount(view.root()), 3);
    EXPECT_EQ(cstd_vector_cimg_image8ConstShareable_destruct(&a), 0);
    EXPECT_EQ(useCount(view.root()), 1);
}

// The passed-through operations of the shareable family on real window
// vectors, judged by their effect as in the plain family.
TEST_F(ShareableVectors, ForwardersKeepTheirArgumentsInPlace) {
    using W = std::vector<int32_t>;
    cimg_window8 records[4];
    for (int i = 0; i < 4; ++i) {
        std::memset(&records[i], 0, sizeof records[i]);
        // The widths 10 to 13 serve as labels, so a list of widths shows which records a vector
        // holds and in what order.
        records[i].width = 10 + i;
    }
    const auto widths = [](const cstd_vector_cimg_window8Shareable* v) {
        return ti_test::widthsOf(&cstd_vector_cimg_window8Shareable_getBeginSizeConst, v);
    };
    cstd_vector_cimg_window8 plain;
    ASSERT_EQ(cstd_vector_cimg_window8_constructFromBlock(&plain, records, 2), 0);
    cstd_vector_cimg_window8Shareable s;
    cstd_vector_cimg_window8Shareable t;
    ASSERT_EQ(cstd_vector_cimg_window8Shareable_constructEmpty(&s), 0);
    ASSERT_EQ(cstd_vector_cimg_window8Shareable_assignVector(&s, &plain), 0);
    // The parentheses are needed because the preprocessor would take the comma inside the braces
    // as separating macro arguments.
    EXPECT_EQ(widths(&s), (W{10, 11}));
    ASSERT_EQ(cstd_vector_cimg_window8Shareable_constructCopy(&t, &s), 0);
    EXPECT_EQ(widths(&t), (W{10, 11}));
    // Starting at the second record with a count of 3 gives 11, 12, 13, so a lost offset or count
    // would show.
    ASSERT_EQ(cstd_vector_cimg_window8Shareable_assignElements(&t, records + 1, 3), 0);
    EXPECT_EQ(widths(&t), (W{11, 12, 13}));
    // The target grows from two elements to three, and the source must keep its own.
    ASSERT_EQ(cstd_vector_cimg_window8Shareable_assign(&s, &t), 0);
    EXPECT_EQ(widths(&s), (W{11, 12, 13}));
    EXPECT_EQ(widths(&t), (W{11, 12, 13}));
    ASSERT_EQ(cstd_vector_cimg_window8Shareable_resize(&s, 1), 0);
    ASSERT_EQ(cstd_vector_cimg_window8Shareable_pushBack(&s, &records[0]), 0);
    // resize keeps the first element, 11, and pushBack appends 10. This order occurs nowhere in
    // records, so it cannot come from a plain block copy.
    EXPECT_EQ(widths(&s), (W{11, 10}));

    ASSERT_EQ(cstd_vector_cimg_window8Shareable_reserve(&s, 7), 0);
    intptr_t capacity = 0;
    ASSERT_EQ(cstd_vector_cimg_window8Shareable_getCapacity(&s, &capacity), 0);
    // Reserving beyond the two elements gives exactly the capacity asked for, with no rounding up.
    EXPECT_EQ(capacity, 7);
    cimg_window8* begin = nullptr;
    cimg_window8* end = nullptr;
    ASSERT_EQ(cstd_vector_cimg_window8Shareable_getBeginEnd(&s, &begin, &end), 0);
    // end points one past the last element, so the difference is the size and not the capacity of
    // 7.
    EXPECT_EQ(end - begin, 2);
    const cimg_window8* constBegin = nullptr;
    const cimg_window8* constEnd = nullptr;
    ASSERT_EQ(cstd_vector_cimg_window8Shareable_getBeginEndConst(&s, &constBegin, &constEnd), 0);
    EXPECT_EQ(constBegin, begin);
    EXPECT_EQ(constEnd, end);
    cimg_window8* first = nullptr;
    int32_t size = -1;
    ASSERT_EQ(cstd_vector_cimg_window8Shareable_getBeginSize(&s, &first, &size), 0);
    EXPECT_EQ(first, begin);
    EXPECT_EQ(size, 2);

    // Unlike a resize to nothing, reset is expected to give up the capacity too. The contents of
    // s, assigned from t earlier, must not change.
    ASSERT_EQ(cstd_vector_cimg_window8Shareable_reset(&t), 0);
    ASSERT_EQ(cstd_vector_cimg_window8Shareable_getCapacity(&t, &capacity), 0);
    EXPECT_EQ(capacity, 0);
    EXPECT_EQ(widths(&t), W{});
    EXPECT_EQ(widths(&s), (W{11, 10}));
    EXPECT_EQ(cstd_vector_cimg_window8Shareable_destruct(&t), 0);
    EXPECT_EQ(cstd_vector_cimg_window8Shareable_destruct(&s), 0);
    EXPECT_EQ(cstd_vector_cimg_window8_destruct(&plain), 0);
}

}  // namespace
