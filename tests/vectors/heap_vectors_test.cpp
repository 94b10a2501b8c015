// new, newClone and delete of both flavours: every failure path with the
// status passed on unchanged and the caller's pointer left as documented.
#include <gtest/gtest.h>

#include "support/fixture.hpp"
#include "vector_test_support.hpp"

namespace {

using ti_test::BoundView;
using ti_test::useCount;

// Gives the typed tests one set of names for the plain functions, so that each test body is
// written once and run for both flavours.
struct PlainFlavour {
    using Vector = cstd_vector_cimg_image8;
    static constexpr auto create = &cstd_vector_cimg_image8_new;
    static constexpr auto clone = &cstd_vector_cimg_image8_newClone;
    static constexpr auto remove = &cstd_vector_cimg_image8_delete;
    static constexpr auto pushBack = &cstd_vector_cimg_image8_pushBack;
    static constexpr auto getSize = &cstd_vector_cimg_image8_getSize;
    // The strings name the engine operations that the tests arm to fail or count. They must match
    // the flavour, because a failure armed under another name would never be hit.
    static constexpr const char* kEnd = "cstd_vector__destruct";
    static constexpr const char* kAssign = "cstd_vector__assign";
    // Lists the operations that new runs after its allocation. Each is made to fail in turn, so a
    // further build step belongs in this list.
    static constexpr const char* kBuilds[] = {"cstd_vector__constructWithVtable"};
};

// The members mirror the plain flavour's one for one, since the tests reach them through the type
// parameter.
struct ShareableFlavour {
    using Vector = cstd_vector_cimg_image8Shareable;
    static constexpr auto create = &cstd_vector_cimg_image8Shareable_new;
    static constexpr auto clone = &cstd_vector_cimg_image8Shareable_newClone;
    static constexpr auto remove = &cstd_vector_cimg_image8Shareable_delete;
    static constexpr auto pushBack = &cstd_vector_cimg_image8Shareable_pushBack;
    static constexpr auto getSize = &cstd_vector_cimg_image8Shareable_getSize;
    static constexpr const char* kEnd = "cstd_vectorShareable_destruct";
    static constexpr const char* kAssign = "cstd_vectorShareable_assign";
    // Building this flavour takes three operations where the plain one takes one. The first entry
    // is the same in both.
    static constexpr const char* kBuilds[] = {"cstd_vector__constructWithVtable", "cstd_vectorShareable_construct",
                                              "csys_cleanupExecute_"};
};

constexpr const char* kAlloc = "csys_memory_alloc_internal";
constexpr const char* kFree = "csys_memory_free_internal";

template <class F>
class HeapVectors : public ti_test::StandInTest {
protected:
    using Vector = typename F::Vector;

    // A heap vector holding `views` copies of view_.
    Vector* make(int views) {
        // create replaces whatever the pointer holds, so it has to start as null. Each push then
        // adds one use to the root: make(2) leaves the count at 3, view_ itself being the first.
        Vector* v = nullptr;
        EXPECT_EQ(F::create(&v), 0);
        for (int i = 0; i < views; ++i) {
            EXPECT_EQ(F::pushBack(v, view_.get()), 0);
        }
        return v;
    }
    int32_t sizeOf(const Vector* v) {
        // The start value of -1 keeps a failed read from passing for an empty vector.
        int32_t size = -1;
        EXPECT_EQ(F::getSize(v, &size), 0);
        return size;
    }

    // This view is one use of its root, so a count of 1 means that every copy held by a vector has
    // been ended.
    BoundView<cimg_image8> view_;
};

using Flavours = ::testing::Types<PlainFlavour, ShareableFlavour>;
TYPED_TEST_SUITE(HeapVectors, Flavours);

// Deleting through a null pointer succeeds, and neither the end nor the release is attempted.
TYPED_TEST(HeapVectors, DeleteOfNullCallsNothing) {
    typename TypeParam::Vector* v = nullptr;
    EXPECT_EQ(TypeParam::remove(&v), 0);
    EXPECT_EQ(v, nullptr);
    EXPECT_EQ(csys_test_callCount(TypeParam::kEnd), 0);
    EXPECT_EQ(csys_test_callCount(kFree), 0);
}

// A null source asks for no vector, and here there is none to remove, so nothing may be allocated,
// ended or released.
TYPED_TEST(HeapVectors, NewCloneOfNullSourceOnNullPointerCallsNothing) {
    typename TypeParam::Vector* v = nullptr;
    EXPECT_EQ(TypeParam::clone(&v, nullptr), 0);
    EXPECT_EQ(v, nullptr);
    for (const char* operation : {TypeParam::kEnd, TypeParam::kAssign, kAlloc, kFree}) {
        EXPECT_EQ(csys_test_callCount(operation), 0) << operation;
    }
}

// Cloning from null onto a live vector acts as a delete: both stored views are ended, from 3 uses
// to 1, and the pointer becomes null.
TYPED_TEST(HeapVectors, NewCloneOfNullSourceDeletesTheVector) {
    auto* v = this->make(2);
    EXPECT_EQ(useCount(this->view_.root()), 3);
    EXPECT_EQ(TypeParam::clone(&v, nullptr), 0);
    EXPECT_EQ(v, nullptr);
    EXPECT_EQ(useCount(this->view_.root()), 1);

    // The release's status is the result.
    v = this->make(0);
    // The failure is armed after make, so it meets the release inside clone. The vector is ended
    // by then but its block remains, so the pointer stays set and releaseBlock frees the memory
    // without ending the vector a second time.
    csys_test_failCall(kFree, 1, -57);
    EXPECT_EQ(TypeParam::clone(&v, nullptr), -57);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(ti_test::releaseBlock(v), 0);
}

// The old vector is ended and released before the new block is allocated. That gives two
// allocations, one from make and one from create, against one release.
TYPED_TEST(HeapVectors, NewOnALiveVectorReplacesIt) {
    auto* v = this->make(2);
    EXPECT_EQ(TypeParam::create(&v), 0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(this->sizeOf(v), 0);
    EXPECT_EQ(useCount(this->view_.root()), 1);
    EXPECT_EQ(csys_test_callCount(kAlloc), 2);
    EXPECT_EQ(csys_test_callCount(kFree), 1);
    EXPECT_EQ(TypeParam::remove(&v), 0);
    EXPECT_EQ(v, nullptr);
}

// When the old vector cannot be ended, create stops before releasing or allocating anything. The
// vector stays live with its one element, so an ordinary remove works once the armed failure is
// used up.
TYPED_TEST(HeapVectors, NewWhoseOldVectorCannotBeEndedLeavesItInPlace) {
    auto* v = this->make(1);
    auto* const old = v;
    csys_test_failCall(TypeParam::kEnd, 1, -41);
    EXPECT_EQ(TypeParam::create(&v), -41);
    EXPECT_EQ(v, old);
    EXPECT_EQ(this->sizeOf(v), 1);
    EXPECT_EQ(csys_test_callCount(kAlloc), 1);
    EXPECT_EQ(csys_test_callCount(kFree), 0);
    EXPECT_EQ(TypeParam::remove(&v), 0);
}

TYPED_TEST(HeapVectors, NewWhoseOldBlockCannotBeReleasedStopsThere) {
    auto* v = this->make(1);
    auto* const old = v;
    csys_test_failCall(kFree, 1, -42);
    EXPECT_EQ(TypeParam::create(&v), -42);
    EXPECT_EQ(v, old);  // ended, still allocated
    // The stored view is already gone, although the block is not. Calling remove now would end the
    // vector twice, so only the block is released.
    EXPECT_EQ(useCount(this->view_.root()), 1);
    EXPECT_EQ(csys_test_callCount(kAlloc), 1);
    EXPECT_EQ(ti_test::releaseBlock(v), 0);
}

// Runs once from a null pointer and once from a live vector. In the live case the old vector is
// gone before the allocation is tried, so the pointer has to be cleared and must not keep the old
// address.
TYPED_TEST(HeapVectors, NewWhoseAllocationFailsLeavesThePointerNull) {
    for (int live : {0, 1}) {
        auto* v = live ? this->make(1) : nullptr;
        // Arming comes after make, because otherwise the failure would hit the allocation made
        // there.
        csys_test_failCall(kAlloc, 1, -43);
        EXPECT_EQ(TypeParam::create(&v), -43) << live;
        EXPECT_EQ(v, nullptr) << live;
    }
    EXPECT_EQ(useCount(this->view_.root()), 1);
}

TYPED_TEST(HeapVectors, NewWhoseBuildFailsReleasesTheBlock) {
    for (const char* build : TypeParam::kBuilds) {
        for (int live : {0, 1}) {
            auto* v = live ? this->make(1) : nullptr;
            // The count is taken anew in each round, as releases from earlier rounds add up.
            // Starting from null, only the new block is released; starting from a live vector, the
            // old block is released as well, so 1 + live gives 1 or 2.
            const int64_t frees = csys_test_callCount(kFree);
            csys_test_failCall(build, 1, -44);
            EXPECT_EQ(TypeParam::create(&v), -44) << build;
            EXPECT_EQ(v, nullptr) << build;
            EXPECT_EQ(csys_test_callCount(kFree) - frees, 1 + live) << build;
        }
    }
}

// The use count of 5 is made up of view_, two copies in the source and two in the clone. Source
// and clone are removed separately, each giving back its own two.
TYPED_TEST(HeapVectors, NewCloneCopiesTheSource) {
    auto* source = this->make(2);
    typename TypeParam::Vector* v = nullptr;
    EXPECT_EQ(TypeParam::clone(&v, source), 0);
    ASSERT_NE(v, nullptr);
    EXPECT_NE(v, source);
    EXPECT_EQ(this->sizeOf(v), 2);
    EXPECT_EQ(useCount(this->view_.root()), 5);
    EXPECT_EQ(TypeParam::remove(&v), 0);
    EXPECT_EQ(TypeParam::remove(&source), 0);
    EXPECT_EQ(useCount(this->view_.root()), 1);
}

// new on a live pointer ends the old vector first, which here would destroy the source before it
// was copied. Cloning a vector onto itself must therefore do nothing at all.
TYPED_TEST(HeapVectors, NewCloneOfItselfKeepsTheVector) {
    auto* v = this->make(2);
    auto* const same = v;
    // The counters start after make, which has already allocated and built, so each of the listed
    // operations must show zero from here on.
    ti_test::CallDelta calls({TypeParam::kEnd, TypeParam::kAssign, kAlloc, kFree, TypeParam::kBuilds[0]});
    EXPECT_EQ(TypeParam::clone(&v, v), 0);
    for (const char* operation : {TypeParam::kEnd, TypeParam::kAssign, kAlloc, kFree, TypeParam::kBuilds[0]}) {
        EXPECT_EQ(calls(operation), 0) << operation;
    }
    EXPECT_EQ(v, same);
    EXPECT_EQ(this->sizeOf(v), 2);
    EXPECT_EQ(useCount(this->view_.root()), 3);
    EXPECT_EQ(TypeParam::remove(&v), 0);
}

// The allocation is the first step from a null pointer. When it fails, assign must not run, as
// there is no vector to assign to.
TYPED_TEST(HeapVectors, NewCloneWhoseNewFailsStopsThere) {
    auto* source = this->make(1);
    typename TypeParam::Vector* v = nullptr;
    csys_test_failCall(kAlloc, 1, -49);
    EXPECT_EQ(TypeParam::clone(&v, source), -49);
    EXPECT_EQ(v, nullptr);
    EXPECT_EQ(csys_test_callCount(TypeParam::kAssign), 0);
    EXPECT_EQ(TypeParam::remove(&source), 0);
}

// By the time assign fails the new vector is already built, so it has to be ended and released
// before the pointer is cleared. The single end counted here is that clean-up, since the source is
// still live.
TYPED_TEST(HeapVectors, NewCloneWhoseAssignFailsReleasesTheHalfMadeVector) {
    auto* source = this->make(1);
    typename TypeParam::Vector* v = nullptr;
    csys_test_failCall(TypeParam::kAssign, 1, -45);
    EXPECT_EQ(TypeParam::clone(&v, source), -45);
    EXPECT_EQ(v, nullptr);
    EXPECT_EQ(csys_test_callCount(TypeParam::kEnd), 1);
    EXPECT_EQ(TypeParam::remove(&source), 0);
}

// The clean-up fails too, so the vector is neither ended nor released and the caller keeps the
// pointer. The first failure, -45, is reported rather than the -46 from the clean-up, and an
// ordinary remove then finishes the job.
TYPED_TEST(HeapVectors, NewCloneWhoseAssignAndEndFailKeepsTheBlock) {
    auto* source = this->make(1);
    typename TypeParam::Vector* v = nullptr;
    csys_test_failCall(TypeParam::kAssign, 1, -45);
    csys_test_failCall(TypeParam::kEnd, 1, -46);
    EXPECT_EQ(TypeParam::clone(&v, source), -45);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(csys_test_callCount(kFree), 0);
    EXPECT_EQ(TypeParam::remove(&v), 0);
    EXPECT_EQ(TypeParam::remove(&source), 0);
}

// Here the clean-up gets one step further: the end succeeds and the release fails. The assign
// status still wins, and the caller is left with a bare block to free. A failed release counts as
// a call, hence the 1.
TYPED_TEST(HeapVectors, NewCloneWhoseAssignAndReleaseFailReturnsTheAssignFailure) {
    auto* source = this->make(1);
    typename TypeParam::Vector* v = nullptr;
    csys_test_failCall(TypeParam::kAssign, 1, -45);
    csys_test_failCall(kFree, 1, -50);
    EXPECT_EQ(TypeParam::clone(&v, source), -45);
    ASSERT_NE(v, nullptr);  // ended, still allocated
    EXPECT_EQ(csys_test_callCount(TypeParam::kEnd), 1);
    EXPECT_EQ(csys_test_callCount(kFree), 1);
    EXPECT_EQ(ti_test::releaseBlock(v), 0);
    EXPECT_EQ(TypeParam::remove(&source), 0);
}

// A failed end stops delete before the release. Pointer and content are unchanged, so the same
// call can simply be repeated.
TYPED_TEST(HeapVectors, DeleteWhoseEndFailsKeepsTheVector) {
    auto* v = this->make(1);
    auto* const old = v;
    csys_test_failCall(TypeParam::kEnd, 1, -47);
    EXPECT_EQ(TypeParam::remove(&v), -47);
    EXPECT_EQ(v, old);
    EXPECT_EQ(this->sizeOf(v), 1);
    EXPECT_EQ(csys_test_callCount(kFree), 0);
    EXPECT_EQ(TypeParam::remove(&v), 0);
    EXPECT_EQ(v, nullptr);
}

// The vector was ended before the release failed, as the use count of 1 shows. The pointer stays
// set so that the block is not lost, but only releaseBlock may be used on it.
TYPED_TEST(HeapVectors, DeleteReturnsTheReleaseStatus) {
    auto* v = this->make(1);
    csys_test_failCall(kFree, 1, -48);
    EXPECT_EQ(TypeParam::remove(&v), -48);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(useCount(this->view_.root()), 1);
    EXPECT_EQ(ti_test::releaseBlock(v), 0);
}

}  // namespace
