// System stand-in: shared reference handles.
#include <cstdint>

#include "csys/csys.h"
#include "csys/test.h"
#include "support/fixture.hpp"

namespace {

struct Tracked {
    // A counter and not a flag, so that a second deletion would show up as 2.
    int deletes = 0;
};

void deleteTracked(void* object) { ++static_cast<Tracked*>(object)->deletes; }

int64_t useCount(const cstd_ptrhConst& h) {
    // Starts at a value that no use count has, so the 0 expected of an empty handle must have been
    // written by the call.
    int64_t n = -1;
    EXPECT_EQ(cstd_ptrhConst_getUseCount(&h, &n), 0);
    return n;
}

const void* objectOf(const cstd_ptrhConst& h) {
    // An empty handle does not write the pointer, so for one this helper returns the null set
    // here.
    const void* object = nullptr;
    EXPECT_EQ(cstd_ptrhConst_getWholeShared(&h, &object), 0);
    return object;
}

class PtrhTest : public ti_test::StandInTest {};

TEST_F(PtrhTest, CopiesShareTheObjectAndTheLastReleaseDeletesItOnce) {
    Tracked t;
    const int64_t live = csys_test_liveShared();
    cstd_ptrhConst a, b, c;
    ASSERT_EQ(cstd_ptrhConst_constructOwning(&a, &t, deleteTracked), 0);
    EXPECT_EQ(csys_test_liveShared(), live + 1);
    ASSERT_EQ(cstd_ptrhConst_constructCopy(&b, &a), 0);
    ASSERT_EQ(cstd_ptrhConst_constructEmpty(&c), 0);
    // c gets its share through b and not from a, yet all three are counted together, which gives
    // the 3 below.
    ASSERT_EQ(cstd_ptrhConst_assign(&c, &b), 0);
    EXPECT_EQ(objectOf(a), &t);
    EXPECT_EQ(objectOf(c), &t);
    EXPECT_EQ(useCount(a), 3);
    // The handle that was constructed as owner goes first: the object must live on as long as any
    // copy holds it, and the destructed handle must read as empty.
    EXPECT_EQ(cstd_ptrhConst_destruct(&a), 0);
    EXPECT_EQ(a.object, nullptr);
    EXPECT_EQ(a.control, nullptr);
    EXPECT_EQ(cstd_ptrhConst_destruct(&b), 0);
    EXPECT_EQ(useCount(c), 1);
    EXPECT_EQ(t.deletes, 0);
    EXPECT_EQ(cstd_ptrhConst_destruct(&c), 0);
    EXPECT_EQ(t.deletes, 1);
    EXPECT_EQ(cstd_ptrhConst_destruct(&c), 0);  // an empty handle again
    EXPECT_EQ(t.deletes, 1);
    EXPECT_EQ(csys_test_liveShared(), live);
}

TEST_F(PtrhTest, AssignLetsGoOfTheOldObject) {
    Tracked first, second;
    cstd_ptrhConst a, b;
    ASSERT_EQ(cstd_ptrhConst_constructOwning(&a, &first, deleteTracked), 0);
    ASSERT_EQ(cstd_ptrhConst_constructOwning(&b, &second, deleteTracked), 0);
    // a was the only owner of first, so this assignment takes its count from 1 to 0 and must run
    // the deleter before it returns. Afterwards a and b share second, with a count of 2.
    ASSERT_EQ(cstd_ptrhConst_assign(&a, &b), 0);
    EXPECT_EQ(first.deletes, 1);
    EXPECT_EQ(objectOf(a), &second);
    EXPECT_EQ(useCount(b), 2);
    cstd_ptrhConst empty;
    cstd_ptrhConst_constructEmpty(&empty);
    // Assigning an empty handle works as a release: the count of second falls from 2 to 1, and a
    // is left with nothing to destruct.
    ASSERT_EQ(cstd_ptrhConst_assign(&a, &empty), 0);
    EXPECT_EQ(useCount(a), 0);
    EXPECT_EQ(useCount(b), 1);
    cstd_ptrhConst_destruct(&b);
    EXPECT_EQ(second.deletes, 1);
}

TEST_F(PtrhTest, AssignToItselfOrToTheSameObjectKeepsTheCount) {
    Tracked t;
    cstd_ptrhConst a, b;
    ASSERT_EQ(cstd_ptrhConst_constructOwning(&a, &t, deleteTracked), 0);
    // Letting go of the old object before taking the new one would drop the count from 1 to 0 here
    // and delete t while a still refers to it.
    ASSERT_EQ(cstd_ptrhConst_assign(&a, &a), 0);
    EXPECT_EQ(useCount(a), 1);
    EXPECT_EQ(objectOf(a), &t);
    ASSERT_EQ(cstd_ptrhConst_constructCopy(&b, &a), 0);
    // Both handles already share t, so one share is gained and one given up: the count stays at 2,
    // with no deletion in between.
    ASSERT_EQ(cstd_ptrhConst_assign(&b, &a), 0);
    EXPECT_EQ(useCount(a), 2);
    EXPECT_EQ(t.deletes, 0);
    cstd_ptrhConst_destruct(&a);
    cstd_ptrhConst_destruct(&b);
    EXPECT_EQ(t.deletes, 1);
}

TEST_F(PtrhTest, EmptyHandleLeavesTheObjectPointerAlone) {
    cstd_ptrhConst empty;
    ASSERT_EQ(cstd_ptrhConst_constructEmpty(&empty), 0);
    int sentinel = 0;
    // Preset to a known address, so that a null written by the call would be noticed. A caller
    // that needs null for an empty handle must set it beforehand.
    const void* object = &sentinel;
    EXPECT_EQ(cstd_ptrhConst_getWholeShared(&empty, &object), 0);
    EXPECT_EQ(object, &sentinel);
    EXPECT_EQ(useCount(empty), 0);
}

TEST_F(PtrhTest, ObjectWithoutDeleterIsShared) {
    int value = 3;
    cstd_ptrhConst a;
    // The object is a local variable with nothing to release, which is the use for a null deleter;
    // the last destruct still has to succeed.
    ASSERT_EQ(cstd_ptrhConst_constructOwning(&a, &value, nullptr), 0);
    EXPECT_EQ(objectOf(a), &value);
    EXPECT_EQ(cstd_ptrhConst_destruct(&a), 0);
}

TEST_F(PtrhTest, FailedConstructionReleasesTheObjectAndLeavesTheHandleEmpty) {
    Tracked t;
    cstd_ptrhConst a;
    a.object = &t;  // stale contents of the caller's storage
    a.control = &t;
    csys_test_failCall("cstd_ptrhConst_constructOwning", 1, -55);
    EXPECT_EQ(cstd_ptrhConst_constructOwning(&a, &t, deleteTracked), -55);
    // Ownership passes with the call even if it fails: the object has already been deleted, so the
    // caller must not delete it again.
    EXPECT_EQ(t.deletes, 1);
    EXPECT_EQ(a.object, nullptr);
    EXPECT_EQ(a.control, nullptr);
    // The failed call has overwritten the stale pointers with null, so the usual destruct stays
    // valid and finds nothing to release.
    EXPECT_EQ(cstd_ptrhConst_destruct(&a), 0);
}

}  // namespace
