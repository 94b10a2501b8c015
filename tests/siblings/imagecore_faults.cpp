// Image core stand-in: every exported operation has its own fault point (a
// faulted call returns the armed status and changes nothing), and the typed
// operations are counted under their own names only.
#include <functional>
#include <string>
#include <vector>

#include "imagecore_support.hpp"
#include "tests/support/fixture.hpp"

namespace {

using namespace imagecore_test;
using FaultTest = ti_test::StandInTest;

// Checks that image core operations can be made to fail by name and that their calls are counted
// by name. A test arms a fault with csys_test_failCall, makes the call, then compares record bytes
// and live counts with values taken before. Untyped operations run from a table of callbacks over
// a Scene, typed views and windows through templates that receive the functions as pointers.
// Another test arms faults on system and math operations and expects image core work to pass them
// by. Counters and armed faults are shared state, so the typed checks reset them first.
constexpr int32_t kFault = -77;

// The untyped operations, apart from constructAlloc and constructWrap, take the read-only record
// type. The cast relies on both records having the same layout.
cimg_imageConst* asConst(cimg_image* view) { return reinterpret_cast<cimg_imageConst*>(view); }

// Two bound views, raw view storage, a window record and a flag: everything an
// operation may write, to compare before and after a faulted call.
struct Scene {
    cimg_image a{}, b{};
    cimg_image raw = patterned<cimg_image>();
    cimg_windowConst window = patterned<cimg_windowConst>();
    // Neither 0 nor 1, so whichever answer getIsBound writes shows up in the snapshot.
    int32_t flag = -5;
    unsigned char pixels[16] = {};

    Scene() {
        EXPECT_EQ(cimg_image_constructAlloc(&a, 4, 4, 4, 1), 0);
        EXPECT_EQ(cimg_image_constructAlloc(&b, 2, 2, 3, 2), 0);
        // Moves the view off the whole block so that a successful setEntire has something to
        // change: x0 and rootX go from 2 back to 0 and width from 1 to 4. Otherwise the snapshot
        // would stay equal and its row would fail.
        a.width = 1;
        a.rootX = 2;
        a.x0 = 2;
    }
    // Handles are compared as the bytes stored in the records. A change to a use count behind a
    // handle does not show here, which is why the test also compares the live counts.
    std::vector<unsigned char> snapshot() const {
        std::vector<unsigned char> all;
        for (auto part : {bytesOf(a), bytesOf(b), bytesOf(raw), bytesOf(window), bytesOf(flag)}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }
};

// The name is the key for both the armed fault and the call counter, so it must be exactly that of
// the operation the callback calls. The callback runs twice on the same scene, first faulted and
// then for real.
struct FaultRow {
    const char* name;
    bool constructsRaw;  // a successful call leaves `raw` to be destroyed
    std::function<int32_t(Scene&)> call;
};

TEST_F(FaultTest, FaultedUntypedCallReturnsStatusAndDoesNothing) {
    const FaultRow rows[] = {
        {"cimg_imageConst_constructUnbound", true,
         [](Scene& s) { return cimg_imageConst_constructUnbound(asConst(&s.raw)); }},
        {"cimg_imageConst_constructCopy", true,
         [](Scene& s) { return cimg_imageConst_constructCopy(asConst(&s.raw), asConst(&s.a)); }},
        {"cimg_imageConst_assign", false,
         [](Scene& s) { return cimg_imageConst_assign(asConst(&s.a), asConst(&s.b)); }},
        {"cimg_imageConst_destruct", false, [](Scene& s) { return cimg_imageConst_destruct(asConst(&s.a)); }},
        {"cimg_imageConst_setEntire", false, [](Scene& s) { return cimg_imageConst_setEntire(asConst(&s.a)); }},
        {"cimg_imageConst_getIsBound", false,
         [](Scene& s) { return cimg_imageConst_getIsBound(asConst(&s.a), &s.flag); }},
        {"cimg_windowConst_init", false, [](Scene& s) { return cimg_windowConst_init(&s.window, asConst(&s.a)); }},
        {"cimg_image_constructAlloc", true,
         [](Scene& s) { return cimg_image_constructAlloc(&s.raw, 3, 3, 3, 1); }},
        {"cimg_image_constructWrap", true,
         [](Scene& s) { return cimg_image_constructWrap(&s.raw, s.pixels, 4, 4, 4, 1); }},
    };
    for (const FaultRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The scene must be built before the fault is armed, because its constructor calls
        // constructAlloc itself and would use up the fault in that operation's row. For the same
        // reason the count is compared with a starting value and not with zero.
        Scene scene;
        const auto before = scene.snapshot();
        const int64_t blocks = csys_test_liveBlocks();
        const int64_t shared = csys_test_liveShared();
        const int64_t calls = csys_test_callCount(row.name);

        csys_test_failCall(row.name, 1, kFault);
        EXPECT_EQ(row.call(scene), kFault);
        EXPECT_EQ(scene.snapshot(), before);
        EXPECT_EQ(csys_test_liveBlocks(), blocks);
        EXPECT_EQ(csys_test_liveShared(), shared);
        EXPECT_EQ(csys_test_callCount(row.name), calls + 1);

        // The fault is spent: the next call does its work.
        EXPECT_EQ(row.call(scene), 0);
        EXPECT_NE(scene.snapshot(), before);
        EXPECT_EQ(csys_test_callCount(row.name), calls + 2);

        // Until a constructor has succeeded, raw holds only pattern bytes, which are no handles to
        // release, so the other rows must not destroy it.
        if (row.constructsRaw) {
            EXPECT_EQ(cimg_imageConst_destruct(asConst(&scene.raw)), 0);
        }
        // In the destruct row this view is already destroyed, so here a second destruct of an
        // emptied view must succeed too.
        EXPECT_EQ(cimg_imageConst_destruct(asConst(&scene.a)), 0);
        EXPECT_EQ(cimg_imageConst_destruct(asConst(&scene.b)), 0);
    }
}

// The system and math operations that the image core's own work would make
// if it went through their entry points.
const char* const kSiblingOperations[] = {
    "csys_memory_alloc_internal",    "csys_memory_free_internal",      "cstd_ptrhConst_constructOwning",
    "cstd_ptrhConst_constructCopy",  "cstd_ptrhConst_assign",          "cstd_ptrhConst_destruct",
    "cstd_ptrhConst_getWholeShared", "cmath_xformPtrhConst_construct", "cmath_xformPtrhConst_destruct",
};

// Every listed operation is armed to fail on its next call. If the image core went through one of
// these entry points, its count would no longer be zero at the end.
TEST_F(FaultTest, ImageCoreCallsIntoOtherStandInsAreNeitherCountedNorFailed) {
    for (const char* name : kSiblingOperations) {
        csys_test_failCall(name, 1, kFault);
    }
    unsigned char pixels[12] = {};
    cimg_image a, b;
    cimg_imageConst c, d;
    cimg_windowConst w;
    int32_t bound = 0;
    ASSERT_EQ(cimg_image_constructAlloc(&a, 3, 2, 4, 1), 0);
    ASSERT_EQ(cimg_image_constructWrap(&b, pixels, 3, 3, 4, 1), 0);
    ASSERT_EQ(cimg_imageConst_constructUnbound(&c), 0);
    ASSERT_EQ(cimg_imageConst_constructCopy(&d, asConst(&a)), 0);
    ASSERT_EQ(cimg_imageConst_assign(&c, asConst(&b)), 0);
    ASSERT_EQ(cimg_imageConst_setEntire(&d), 0);
    ASSERT_EQ(cimg_imageConst_getIsBound(&d, &bound), 0);
    ASSERT_EQ(cimg_windowConst_init(&w, &c), 0);
    // The window comes from c, which was assigned from b, so it must lead to the wrapped pixels.
    // The rootSize helper would not do here: it calls cstd_ptrhConst_getWholeShared, one of the
    // armed operations.
    EXPECT_EQ(w.firstPixel, pixels);
    for (cimg_imageConst* v : {asConst(&a), asConst(&b), &c, &d}) {
        ASSERT_EQ(cimg_imageConst_destruct(v), 0);
    }
    for (const char* name : kSiblingOperations) {
        EXPECT_EQ(csys_test_callCount(name), 0) << name;
    }
}

const char* const kOperations[] = {"_constructUnbound", "_constructCopy", "_assign", "_destruct"};
const char* const kViewTypes[] = {"cimg_image8",       "cimg_image8Const", "cimg_image16",
                                  "cimg_image16Const", "cimg_image32",     "cimg_image32Const"};
const char* const kWindowTypes[] = {"cimg_window8",       "cimg_window8Const", "cimg_window16",
                                    "cimg_window16Const", "cimg_window32",     "cimg_window32Const"};

// Sum of the call counts of every image core view operation, untyped and
// typed, other than those of `own`.
int64_t otherViewCalls(const std::string& own) {
    int64_t sum = 0;
    for (const char* type : kViewTypes) {
        for (const char* op : kOperations) {
            // Compares text, not pointers, since own is a std::string. With one of the six typed
            // views left out, the sum covers 5 * 4 typed counters and the 4 untyped ones.
            if (type != own) {
                sum += csys_test_callCount((std::string(type) + op).c_str());
            }
        }
    }
    for (const char* op : kOperations) {
        sum += csys_test_callCount((std::string("cimg_imageConst") + op).c_str());
    }
    return sum;
}

// Lets one template check every typed view. The type string is also the prefix of the counter
// names, as in cimg_image8 + _assign.
template <class V>
struct TypedViewOps {
    const char* type;
    int32_t (*constructUnbound)(V*);
    int32_t (*constructCopy)(V*, const V*);
    int32_t (*assign)(V*, const V*);
    int32_t (*destruct)(V*);
};
// Name and functions are made from the same token, so they cannot get out of step.
#define TYPED_VIEW_OPS(V) \
    TypedViewOps<V> { #V, V##_constructUnbound, V##_constructCopy, V##_assign, V##_destruct }

// Runs the operations for real, then faulted, then destroys the views. The reset has to come first
// because the counts are compared with absolute numbers.
template <class V>
void checkTypedView(const TypedViewOps<V>& ops) {
    SCOPED_TRACE(ops.type);
    csys_test_reset();
    const std::string type = ops.type;
    auto count = [&](const char* op) { return csys_test_callCount((type + op).c_str()); };

    // Each operation works and is counted under its own name only.
    V a, b, c;
    ASSERT_EQ(ops.constructUnbound(&a), 0);
    ASSERT_EQ(ops.constructUnbound(&b), 0);
    ASSERT_EQ(ops.constructCopy(&c, &a), 0);
    // Unbound views have no root block, so sharing is followed through the transform. The copy
    // raises a's count to 2; the assignment then moves c's share from a to b.
    EXPECT_EQ(useCount(a.imageFromClient.handle), 2);
    ASSERT_EQ(ops.assign(&c, &b), 0);
    EXPECT_EQ(useCount(a.imageFromClient.handle), 1);
    EXPECT_EQ(useCount(b.imageFromClient.handle), 2);
    EXPECT_EQ(count("_constructUnbound"), 2);
    EXPECT_EQ(count("_constructCopy"), 1);
    EXPECT_EQ(count("_assign"), 1);
    EXPECT_EQ(otherViewCalls(type), 0);

    // Each faulted operation returns the armed status and changes nothing.
    auto raw = patterned<V>();
    const auto rawBefore = bytesOf(raw), aBefore = bytesOf(a), cBefore = bytesOf(c);
    const int64_t shared = csys_test_liveShared();
    csys_test_failCall((type + "_constructUnbound").c_str(), 1, kFault);
    EXPECT_EQ(ops.constructUnbound(&raw), kFault);
    csys_test_failCall((type + "_constructCopy").c_str(), 1, kFault);
    EXPECT_EQ(ops.constructCopy(&raw, &a), kFault);
    csys_test_failCall((type + "_assign").c_str(), 1, kFault);
    EXPECT_EQ(ops.assign(&c, &a), kFault);
    // The faulted destruct must leave a intact, since the loop below still has to destroy it.
    csys_test_failCall((type + "_destruct").c_str(), 1, kFault);
    EXPECT_EQ(ops.destruct(&a), kFault);
    EXPECT_EQ(bytesOf(raw), rawBefore);
    EXPECT_EQ(bytesOf(a), aBefore);
    EXPECT_EQ(bytesOf(c), cBefore);
    EXPECT_EQ(csys_test_liveShared(), shared);

    for (V* v : {&a, &b, &c}) {
        ASSERT_EQ(ops.destruct(v), 0);
    }
    // Three successful calls and the faulted one: a call that fails by an armed fault is counted
    // too.
    EXPECT_EQ(count("_destruct"), 4);
    EXPECT_EQ(otherViewCalls(type), 0);
}

TEST_F(FaultTest, TypedViewOperationsHaveOwnCountsAndFaults) {
    checkTypedView(TYPED_VIEW_OPS(cimg_image8));
    checkTypedView(TYPED_VIEW_OPS(cimg_image8Const));
    checkTypedView(TYPED_VIEW_OPS(cimg_image16));
    checkTypedView(TYPED_VIEW_OPS(cimg_image16Const));
    checkTypedView(TYPED_VIEW_OPS(cimg_image32));
    checkTypedView(TYPED_VIEW_OPS(cimg_image32Const));
}

// The type string must name the same type as the function passed, as the counter and the fault are
// looked up by it.
template <class W>
void checkTypedWindow(const char* type, int32_t (*initUnbound)(W*)) {
    SCOPED_TRACE(type);
    csys_test_reset();
    const std::string name = std::string(type) + "_initUnbound";
    W w = patterned<W>();
    ASSERT_EQ(initUnbound(&w), 0);
    for (const char* other : kWindowTypes) {
        // The loop includes the type under test, which must show exactly one call, while the other
        // five show none.
        EXPECT_EQ(csys_test_callCount((std::string(other) + "_initUnbound").c_str()),
                  other == std::string(type) ? 1 : 0)
            << other;
    }
    W faulted = patterned<W>();
    csys_test_failCall(name.c_str(), 1, kFault);
    EXPECT_EQ(initUnbound(&faulted), kFault);
    // The pattern is the same for every record of a type, so a newly patterned one stands for the
    // untouched storage.
    EXPECT_EQ(bytesOf(faulted), bytesOf(patterned<W>()));
}

TEST_F(FaultTest, TypedWindowInitUnboundHasOwnCountAndFault) {
    checkTypedWindow("cimg_window8", cimg_window8_initUnbound);
    checkTypedWindow("cimg_window8Const", cimg_window8Const_initUnbound);
    checkTypedWindow("cimg_window16", cimg_window16_initUnbound);
    checkTypedWindow("cimg_window16Const", cimg_window16Const_initUnbound);
    checkTypedWindow("cimg_window32", cimg_window32_initUnbound);
    checkTypedWindow("cimg_window32Const", cimg_window32Const_initUnbound);
}

}  // namespace
