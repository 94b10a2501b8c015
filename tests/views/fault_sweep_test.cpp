// Fault injection: every sibling call that an operation makes is failed in
// turn. The injected status must come back unchanged, exactly the calls up
// to the failing one must have been made (then the clean-up of every
// registered temporary), the records and outputs must hold what was written
// before the failure and nothing else, and nothing may leak.
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "tests/views/view_test_support.hpp"

namespace views_test {
namespace {

// kM is the transform view A starts with, kN the one the set operations are given. They differ, so
// a set that did nothing would leave A's state visibly unchanged.
const cmath_xformLinear kM{{3, -2, 2, 1, 0, 4}};
const cmath_xformLinear kN{{-1, 5, 0.5, 0, 0, 2}};

// Every sibling operation the views may call.
const char* const kSiblingCalls[] = {
    "cstd_ptrhConst_getWholeShared",
    "cstd_ptrhConst_assign",
    "cstd_rect32_init",
    "cstd_rect32_containsRect",
    "cstd_rect32_intersect",
    "cstd_rect32_getIsNull",
    "cimg_imageConst_constructCopy",
    "cimg_imageConst_destruct",
    "cimg_imageConst_setEntire",
    "cimg_windowConst_init",
    "cmath_xformPtrhConst_construct",
    "cmath_xformPtrhConst_constructLinear",
    "cmath_xformPtrhConst_destruct",
    "cmath_xformPtrhConst_getInverseConst",
    "cmath_xformPtrhConst_getIsLinear",
    "cmath_xformPtrhConst_getLinear",
    "cmath_xformLinear_getInverse",
    "csys_cleanupExecute_",
};

// The records of one run: view A windowed to root (1, 1, 4, 3) at image
// (11, 21) with transform kM, view B over another block at image (12, 21),
// window records of both, and one slot per output.
struct Scene {
    // The members below are initialised before this body runs, so both views already have their
    // blocks. The checks are EXPECT because ASSERT cannot be used in a constructor. The calls made
    // here count like any others, so each test resets the counters after it has built its scene.
    Scene() {
        // Both addresses must be taken while the views still cover their whole roots; after the
        // windowing below, A's first pixel would be the one at root (1, 1).
        rootStartA = firstPixelOf(a.get());
        rootStartB = firstPixelOf(b.get());
        EXPECT_EQ(cimg_imageConst_windowRootPixels(a.get(), 1, 1, 4, 3, nullptr), 0);
        // The root's corner goes to image (10, 20), which puts A's window at image (11, 21, 4, 3).
        // B covers (12, 21, 5, 5), so the two overlap in (12, 21, 3, 3) and the gcr cases work on
        // a rectangle that is not empty.
        a.setImageOrigin(10, 20);
        b.setImageOrigin(12, 21);
        OwnedXform m(kM);
        // The view takes a share of its own, so the transform outlives m, which goes at the end of
        // this constructor.
        EXPECT_EQ(cstd_ptrhConst_assign(&a->imageFromClient.handle, &m.get()->handle), 0);
        // The records are filled last because they must describe the window and the origin set
        // above.
        EXPECT_EQ(cimg_windowConst_init(&winA, a.get()), 0);
        EXPECT_EQ(cimg_windowConst_init(&winB, b.get()), 0);
    }
    // Gets the address by filling a throwaway window record from the view. It is returned as an
    // integer so that offsets can be formed by plain subtraction.
    static uintptr_t firstPixelOf(const cimg_imageConst* view) {
        cimg_windowConst w{};
        EXPECT_EQ(cimg_windowConst_init(&w, view), 0);
        return reinterpret_cast<uintptr_t>(w.firstPixel);
    }
    OwnedView a{Alloc{8, 6, 8, 1}};
    OwnedView b{Alloc{5, 5, 5, 1}};
    uintptr_t rootStartA = 0, rootStartB = 0;
    cimg_windowConst winA{}, winB{};
    // h is only an input. out starts with an object of its own, so a getter that fills it shows as
    // a changed object address.
    OwnedXform h{kN};
    OwnedXform out;
    // The fillers here and below (-9, 77 and 9) are values that no successful run in the tables
    // produces, so any write to an output can be told from no write.
    cstd_rect32 rect{-9, -9, -9, -9};
    int32_t flag = 77;
    cmath_xformLinear linear{{9, 9, 9, 9, 9, 9}};
};

// The order must match kSlotNames, which is indexed by it. A new slot also needs a case in both
// asInitial and asSuccess, since their default answers false and would fail every test.
enum Slot { ViewA, ViewB, WinA, WinB, Flag, Rect, Out, Linear, kSlots };
const char* const kSlotNames[] = {"viewA", "viewB", "winA", "winB", "flag", "rect", "out", "linear"};

// What a scene holds; addresses as offsets into the scene's own blocks and
// transforms by object and by value, so that scenes compare.
struct SceneState {
    ViewState a, b;
    // Transform values are kept beside the object addresses because each scene makes its own
    // objects: within one scene the address shows a change, between two scenes only the value can
    // be compared.
    cmath_xformLinear aValue, outValue;
    WindowRecordState winA, winB;
    cstd_rect32 rect;
    int32_t flag;
    const void* out;
    cmath_xformLinear linear;
};

SceneState snapshot(Scene& s) {
    // The initialisers are positional and must follow the member order of SceneState.
    SceneState st{stateOf(*s.a),
                  stateOf(*s.b),
                  linearOf(s.a->imageFromClient),
                  linearOf(*s.out.get()),
                  stateOf(s.winA),
                  stateOf(s.winB),
                  s.rect,
                  s.flag,
                  objectOf(*s.out.get()),
                  s.linear};
    // Each scene allocates its own blocks, so raw addresses would differ from run to run. As an
    // offset from the first root pixel, the same window gives the same number in every scene.
    st.winA.firstPixel -= s.rootStartA;
    st.winB.firstPixel -= s.rootStartB;
    return st;
}

// Untouched: the very state the scene started with, objects included.
bool asInitial(Slot slot, const SceneState& now, const SceneState& initial) {
    // Both states must come from the same scene, because the views and out are compared by object
    // address. Even a transform replaced by an equal one counts as a change.
    switch (slot) {
        case ViewA: return now.a == initial.a;
        case ViewB: return now.b == initial.b;
        case WinA: return now.winA == initial.winA;
        case WinB: return now.winB == initial.winB;
        case Flag: return now.flag == initial.flag;
        case Rect: return now.rect == initial.rect;
        case Out: return now.out == initial.out;
        case Linear: return nearlyEqual(now.linear, initial.linear);
        default: return false;
    }
}

// Written: what the successful run leaves (transforms by value, since every
// scene has objects of its own).
bool asSuccess(Slot slot, const SceneState& now, const SceneState& success) {
    switch (slot) {
        // Only the fields and the transform's value are compared here. The success state comes
        // from a scene that is already destroyed, so its object addresses mean nothing for the
        // scene at hand.
        case ViewA: return now.a.fields == success.a.fields && nearlyEqual(now.aValue, success.aValue);
        case ViewB: return now.b.fields == success.b.fields;
        case WinA: return now.winA == success.winA;
        case WinB: return now.winB == success.winB;
        case Flag: return now.flag == success.flag;
        case Rect: return now.rect == success.rect;
        case Out: return nearlyEqual(now.outValue, success.outValue);
        case Linear: return nearlyEqual(now.linear, success.linear);
        default: return false;
    }
}

// One step of an operation's successful run: a sibling call, the
// construction of a temporary (which, once it succeeded, is released by the
// clean-up of its scope), or the end of the innermost scope (the clean-up
// run and the destroy operation it calls).
struct Step {
    enum Kind { Call, Construct, EndScope } kind;
    const char* name;     // the call; for Construct the constructor
    const char* destroy;  // Construct: the destroy operation of the temporary
};
// The three helpers below keep the step tables short. The position of a step in its table is the
// number that failAt and the writes entries refer to.
Step call(const char* name) { return {Step::Call, name, nullptr}; }
Step construct(const char* name, const char* destroy) { return {Step::Construct, name, destroy}; }
Step endScope() { return {Step::EndScope, "csys_cleanupExecute_", nullptr}; }

// Greater than any step index, so no failing step can come after it: the slot must stay untouched
// in every failing run, even when the final clean-up is what fails.
constexpr int kOnSuccessOnly = INT_MAX;

struct SweepCase {
    const char* name;
    // A plain function pointer, so the lambdas in the tables cannot capture; they reach everything
    // through the scene they are given.
    ti_status (*run)(Scene&);
    std::vector<Step> steps;
    // Slots the operation changes, each with the last step before which it
    // is written: a failure after that step leaves it written.
    std::vector<std::pair<Slot, int>> writes;
};
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

// The calls made when the failable step `failAt` fails (-1: none fails):
// the steps up to it, then the clean-up of every scope still open.
std::map<std::string, int64_t> expectedCalls(const SweepCase& c, int failAt) {
    std::map<std::string, int64_t> calls;
    // Destroy operations of the temporaries alive at this point, innermost last, so scopes close
    // in the reverse order of construction.
    std::vector<const char*> open;
    // Closing a scope costs two counted calls: the clean-up run itself and the destroy operation
    // it calls for the temporary.
    auto closeOne = [&] {
        ++calls["csys_cleanupExecute_"];
        ++calls[open.back()];
        open.pop_back();
    };
    int index = 0;
    for (const Step& step : c.steps) {
        // With failAt at -1 this is never true, so all steps are counted and the EndScope steps
        // have emptied the open list by themselves.
        const bool fails = index++ == failAt;
        if (step.kind == Step::EndScope) {
            // Counted in full even when this step is the failing one: a clean-up that reports a
            // failure is still expected to have called the destroy operation.
            closeOne();
        } else {
            ++calls[step.name];
            // A constructor that failed left nothing to destroy, so its call counts but its
            // clean-up does not. In setClientFromImageXform, failing step 0 expects one construct
            // and nothing else; failing step 1 expects one construct, one getInverseConst, one
            // clean-up and one destruct.
            if (step.kind == Step::Construct && !fails) open.push_back(step.destroy);
        }
        if (fails) break;
    }
    while (!open.empty()) closeOne();
    return calls;
}

void expectCalls(const std::map<std::string, int64_t>& expected) {
    // Walks the full list, not just the expected names, so a call that should not have been made
    // is caught as well: a name without an entry must have a count of 0. A sibling call missing
    // from kSiblingCalls would go unnoticed. Only counts are compared, not the order.
    for (const char* name : kSiblingCalls) {
        const auto it = expected.find(name);
        EXPECT_EQ(csys_test_callCount(name), it == expected.end() ? 0 : it->second) << name;
    }
}

constexpr const char* kCopy = "cimg_imageConst_constructCopy";
constexpr const char* kViewDestruct = "cimg_imageConst_destruct";
constexpr const char* kXform = "cmath_xformPtrhConst_construct";
constexpr const char* kXformLinear = "cmath_xformPtrhConst_constructLinear";
constexpr const char* kXformDestruct = "cmath_xformPtrhConst_destruct";
// The calls for a request that is partly outside: two rectangles are set up, the first
// containsRect finds the request not contained, intersect clips it, and the second containsRect
// looks at the result. It must be defined above kSweepCases, which copies it during
// initialisation; within one source file that runs in order of definition.
const std::vector<Step> kClipCalls = {call("cstd_rect32_init"), call("cstd_rect32_init"),
                                      call("cstd_rect32_containsRect"), call("cstd_rect32_intersect"),
                                      call("cstd_rect32_containsRect")};

// Takes the first list by value, so it can be extended and returned, and calls can be chained
// without changing the shared lists.
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The requests stick out of the root, so that every clipping call is made:
// root (6, -1, 4, 3) is image (16, 19).
const cstd_rect32 kOutside{16, 19, 4, 3};

// Step numbers count from 0. In windowRootPixels step 3 is the first containsRect, so {Flag, 3}
// means that a failing intersect (4) or second containsRect (5) leaves the flag written. The
// window records make no getWholeShared call, hence 2 there. In windowRecordInitWindow the copy
// comes first, so the flag moves to 4, and the record is written by step 7, which only the failing
// clean-up (8) follows. Adding or removing a step means renumbering the writes behind it.
const SweepCase kSweepCases[] = {
    {"windowRootPixels",
     [](Scene& s) { return cimg_imageConst_windowRootPixels(s.a.get(), 6, -1, 4, 3, &s.flag); },
     std::vector<Step>{call("cstd_ptrhConst_getWholeShared")} + kClipCalls,
     {{ViewA, kOnSuccessOnly}, {Flag, 3}}},
    {"window",
     [](Scene& s) { return cimg_imageConst_window(s.a.get(), 16, 19, 4, 3, &s.flag); },
     std::vector<Step>{call("cstd_ptrhConst_getWholeShared")} + kClipCalls,
     {{ViewA, kOnSuccessOnly}, {Flag, 3}}},
    {"setWindowRect",
     [](Scene& s) { return cimg_imageConst_setWindowRect(s.a.get(), &kOutside, &s.flag); },
     std::vector<Step>{call("cstd_ptrhConst_getWholeShared")} + kClipCalls,
     {{ViewA, kOnSuccessOnly}, {Flag, 3}}},
    {"getWindowEntire",
     [](Scene& s) { return cimg_imageConst_getWindowEntire(s.a.get(), &s.rect); },
     {construct(kCopy, kViewDestruct), call("cimg_imageConst_setEntire"), endScope()},
     {{Rect, kOnSuccessOnly}}},
    {"gcr",
     [](Scene& s) { return cimg_imageConst_gcr(s.a.get(), s.b.get(), &s.rect, &s.flag); },
     {call("cstd_rect32_intersect"), call("cstd_rect32_getIsNull")},
     {{Rect, 0}, {Flag, kOnSuccessOnly}}},
    {"getImageFromClientXform",
     [](Scene& s) { return cimg_imageConst_getImageFromClientXform(s.a.get(), s.out.get()); },
     {call("cstd_ptrhConst_assign")},
     {{Out, kOnSuccessOnly}}},
    {"setImageFromClientXform",
     [](Scene& s) { return cimg_imageConst_setImageFromClientXform(s.a.get(), s.h.get()); },
     {call("cstd_ptrhConst_assign")},
     {{ViewA, kOnSuccessOnly}}},
    {"copyXforms",
     [](Scene& s) { return cimg_imageConst_copyXforms(s.a.get(), s.b.get()); },
     {call("cstd_ptrhConst_assign")},
     {{ViewA, kOnSuccessOnly}}},
    {"getIsLinearXform",
     [](Scene& s) { return cimg_imageConst_getIsLinearXform(s.a.get(), &s.flag); },
     {call("cmath_xformPtrhConst_getIsLinear")},
     {{Flag, kOnSuccessOnly}}},
    {"getClientFromImageXform",
     [](Scene& s) { return cimg_imageConst_getClientFromImageXform(s.a.get(), s.out.get()); },
     {construct(kXform, kXformDestruct), call("cstd_ptrhConst_assign"),
      call("cmath_xformPtrhConst_getInverseConst"), endScope()},
     {{Out, 2}}},
    {"setClientFromImageXform",
     [](Scene& s) { return cimg_imageConst_setClientFromImageXform(s.a.get(), s.h.get()); },
     {construct(kXform, kXformDestruct), call("cmath_xformPtrhConst_getInverseConst"),
      call("cstd_ptrhConst_assign"), endScope()},
     {{ViewA, 2}}},
    {"setImageFromClientXformIdentity",
     [](Scene& s) { return cimg_imageConst_setImageFromClientXformIdentity(s.a.get()); },
     {construct(kXform, kXformDestruct), call("cstd_ptrhConst_assign"), endScope()},
     {{ViewA, 1}}},
    {"setClientFromImageXformIdentity",
     [](Scene& s) { return cimg_imageConst_setClientFromImageXformIdentity(s.a.get()); },
     {construct(kXform, kXformDestruct), construct(kXform, kXformDestruct),
      call("cmath_xformPtrhConst_getInverseConst"), call("cstd_ptrhConst_assign"), endScope(), endScope()},
     {{ViewA, 3}}},
    {"setLinearImageFromClientXform",
     [](Scene& s) { return cimg_imageConst_setLinearImageFromClientXform(s.a.get(), &kN); },
     {construct(kXformLinear, kXformDestruct), call("cstd_ptrhConst_assign"), endScope()},
     {{ViewA, 1}}},
    {"setLinearClientFromImageXform",
     [](Scene& s) { return cimg_imageConst_setLinearClientFromImageXform(s.a.get(), &kN); },
     {construct(kXformLinear, kXformDestruct), construct(kXform, kXformDestruct),
      call("cmath_xformPtrhConst_getInverseConst"), call("cstd_ptrhConst_assign"), endScope(), endScope()},
     {{ViewA, 3}}},
    {"getLinearImageFromClientXform",
     [](Scene& s) { return cimg_imageConst_getLinearImageFromClientXform(s.a.get(), &s.linear); },
     {call("cmath_xformPtrhConst_getLinear")},
     {{Linear, kOnSuccessOnly}}},
    {"getLinearClientFromImageXform",
     [](Scene& s) { return cimg_imageConst_getLinearClientFromImageXform(s.a.get(), &s.linear); },
     {call("cmath_xformPtrhConst_getLinear"), call("cmath_xformLinear_getInverse")},
     {{Linear, kOnSuccessOnly}}},
    {"windowRecordWindow",
     [](Scene& s) { return cimg_windowConst_window(&s.winA, 16, 19, 4, 3, &s.flag); },
     kClipCalls,
     {{WinA, kOnSuccessOnly}, {Flag, 2}}},
    {"windowRecordWindowRect",
     [](Scene& s) { return cimg_windowConst_windowRect(&s.winA, &kOutside, &s.flag); },
     kClipCalls,
     {{WinA, kOnSuccessOnly}, {Flag, 2}}},
    {"windowRecordInitWindow",
     [](Scene& s) { return cimg_windowConst_initWindow(&s.winA, s.a.get(), &kOutside, &s.flag); },
     std::vector<Step>{construct(kCopy, kViewDestruct), call("cstd_ptrhConst_getWholeShared")} + kClipCalls +
         std::vector<Step>{call("cimg_windowConst_init"), endScope()},
     {{Flag, 4}, {WinA, 7}}},
    {"windowRecordGcr",
     [](Scene& s) { return cimg_windowConst_gcr(&s.winA, &s.winB, &s.rect, &s.flag); },
     {call("cstd_rect32_intersect"), call("cstd_rect32_getIsNull")},
     {{Rect, 0}, {Flag, kOnSuccessOnly}}},
};

class FaultSweepTest : public ti_test::StandInTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(FaultSweepTest, EverySiblingFailurePassesThrough) {
    const SweepCase& c = GetParam();
    // Taken before any scene exists, so the comparison after each run covers the scene as well as
    // the operation's temporaries.
    const int64_t blocks = csys_test_liveBlocks();
    const int64_t shared = csys_test_liveShared();
    // Gives the step number from the writes table, or -1 for a slot that the operation must leave
    // alone.
    auto writtenAfter = [&](Slot slot) {
        for (const auto& [s, step] : c.writes) {
            if (s == slot) return step;
        }
        return -1;  // never written
    };

    SceneState initial{}, success{};
    {
        // One undisturbed run comes first. It checks the step table itself and gives the state
        // that the failing runs are compared with.
        Scene scene;
        initial = snapshot(scene);
        csys_test_reset();
        // Any status from 0 up is a success. This is an ASSERT because without a good success
        // state the sweep below would have nothing to compare with.
        ASSERT_GE(c.run(scene), 0);
        expectCalls(expectedCalls(c, -1));
        success = snapshot(scene);
        // Works both ways: a slot listed in writes must really change, and one that is not listed
        // must stay as it was. That also covers B and its record, which no case writes.
        for (int slot = 0; slot < kSlots; ++slot) {
            const bool changes = writtenAfter(Slot(slot)) >= 0;
            EXPECT_EQ(!asInitial(Slot(slot), success, initial), changes) << kSlotNames[slot] << " on success";
        }
    }

    // Turns a step into the nth call of its name. In windowRootPixels steps 1 and 2 are both
    // cstd_rect32_init and are failed as #1 and #2.
    std::map<std::string, int32_t> seen;
    for (int failAt = 0; failAt < static_cast<int>(c.steps.size()); ++failAt) {
        const Step& step = c.steps[failAt];
        const int32_t nth = ++seen[step.name];
        SCOPED_TRACE(std::string("failing ") + step.name + " #" + std::to_string(nth));
        {
            Scene scene;
            const SceneState start = snapshot(scene);
            // The order matters: building the scene and taking its snapshot make counted calls of
            // their own, so the reset follows them, and the failure is armed last so that nth
            // counts from the start of the operation.
            csys_test_reset();
            csys_test_failCall(step.name, nth, kInjected - failAt);
            // The status differs from step to step, so an operation that returned another step's
            // status, or a fixed one, would be caught.
            EXPECT_EQ(c.run(scene), kInjected - failAt);
            expectCalls(expectedCalls(c, failAt));
            csys_test_reset();
            const SceneState now = snapshot(scene);
            for (int slot = 0; slot < kSlots; ++slot) {
                // The slot is written only if the failure comes after its step. With {Rect, 0} in
                // gcr, failing intersect (0) leaves the rectangle alone, while failing getIsNull
                // (1) leaves it written.
                const bool written = writtenAfter(Slot(slot)) >= 0 && failAt > writtenAfter(Slot(slot));
                EXPECT_TRUE(written ? asSuccess(Slot(slot), now, success) : asInitial(Slot(slot), now, start))
                    << kSlotNames[slot] << (written ? " should be written" : " should be untouched");
            }
        }
        // Checked outside the inner block, when the scene has released its own blocks and shares;
        // anything above the starting counts was left behind by the operation.
        EXPECT_EQ(csys_test_liveBlocks(), blocks);
        EXPECT_EQ(csys_test_liveShared(), shared);
    }
}

// The case names become part of the test names, so they must be unique within the table and use
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(Operations, FaultSweepTest, ::testing::ValuesIn(kSweepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A failing destroy operation: its status is what the operation returns.
// The stand-in's failed destroy releases nothing, so the temporary's shares
// stay behind; they are counted and then let go here.
struct DestroyFaultCase {
    const char* name;
    ti_status (*run)(Scene&);
    const char* destroy;
    bool sharesRoot;  // the temporary shares A's root block (else only its transform)
};
void PrintTo(const DestroyFaultCase& c, std::ostream* os) { *os << c.name; }
const DestroyFaultCase kDestroyFaultCases[] = {
    {"getWindowEntire", [](Scene& s) { return cimg_imageConst_getWindowEntire(s.a.get(), &s.rect); },
     kViewDestruct, true},
    {"getClientFromImageXform",
     [](Scene& s) { return cimg_imageConst_getClientFromImageXform(s.a.get(), s.out.get()); }, kXformDestruct,
     false},
};

// Asks the handle for the number of shares in its object. The query goes through a pointer and
// takes no share itself.
int64_t usesOf(const cstd_ptrhConst& handle) {
    int64_t uses = 0;
    EXPECT_EQ(cstd_ptrhConst_getUseCount(&handle, &uses), 0);
    return uses;
}

class DestroyFaultTest : public ti_test::StandInTest, public ::testing::WithParamInterface<DestroyFaultCase> {};

TEST_P(DestroyFaultTest, FailingDestroyStatusIsReturned) {
    const DestroyFaultCase& c = GetParam();
    Scene scene;
    // Counted before the run, so the checks below look at the difference and do not depend on how
    // many shares the scene itself holds.
    const int64_t rootUses = usesOf(scene.a->root);
    const int64_t xformUses = usesOf(scene.a->imageFromClient.handle);
    csys_test_reset();
    csys_test_failCall(c.destroy, 1, kInjected);
    EXPECT_EQ(c.run(scene), kInjected);
    // The failed destroy is not tried a second time.
    EXPECT_EQ(csys_test_callCount(c.destroy), 1);
    EXPECT_EQ(scene.rect, (cstd_rect32{-9, -9, -9, -9}));  // no rectangle comes with a failure
    EXPECT_EQ(usesOf(scene.a->root), rootUses + (c.sharesRoot ? 1 : 0));
    // Both temporaries hold A's transform: the copied view shares it along with the root, and the
    // temporary handle was assigned from it before the inversion.
    EXPECT_EQ(usesOf(scene.a->imageFromClient.handle), xformUses + 1);
    // Let go of the shares the undestroyed temporary kept.
    cstd_ptrhConst leftover = scene.a->imageFromClient.handle;
    // The plain struct copy above adds no share, so destructing it gives back the one the
    // temporary left behind. The scene's own handle is not modified and stays valid for the
    // scene's destructor.
    EXPECT_EQ(cstd_ptrhConst_destruct(&leftover), 0);
    if (c.sharesRoot) {
        leftover = scene.a->root;
        EXPECT_EQ(cstd_ptrhConst_destruct(&leftover), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, DestroyFaultTest, ::testing::ValuesIn(kDestroyFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A success status other than 0 from the call that decides an operation's
// result is passed on unchanged; getWindowEntire reports 0 once it has its
// rectangle, whatever setEntire's success status was.
constexpr ti_status kPositive = 7;
struct SuccessStatusCase {
    const char* name;
    ti_status (*run)(Scene&);
    const char* deciding;  // the call given the positive status
    // Which call of that name gets the status. The clipping operations call containsRect twice,
    // and the second one decides.
    int32_t nth;
    ti_status expected;
};
void PrintTo(const SuccessStatusCase& c, std::ostream* os) { *os << c.name; }
// gcr appears twice because the deciding call depends on the arguments: with a flag pointer it is
// getIsNull, with nullptr it is intersect. Where a temporary is involved, as in
// setClientFromImageXform, the positive status must also survive the clean-up that follows.
const SuccessStatusCase kSuccessStatusCases[] = {
    {"windowRootPixels",
     [](Scene& s) { return cimg_imageConst_windowRootPixels(s.a.get(), 6, -1, 4, 3, &s.flag); },
     "cstd_rect32_containsRect", 2, kPositive},
    {"windowRecordWindow", [](Scene& s) { return cimg_windowConst_window(&s.winA, 16, 19, 4, 3, &s.flag); },
     "cstd_rect32_containsRect", 2, kPositive},
    {"gcr", [](Scene& s) { return cimg_imageConst_gcr(s.a.get(), s.b.get(), &s.rect, &s.flag); },
     "cstd_rect32_getIsNull", 1, kPositive},
    {"gcrWithoutIsNull", [](Scene& s) { return cimg_imageConst_gcr(s.a.get(), s.b.get(), &s.rect, nullptr); },
     "cstd_rect32_intersect", 1, kPositive},
    {"getWindowEntire", [](Scene& s) { return cimg_imageConst_getWindowEntire(s.a.get(), &s.rect); },
     "cimg_imageConst_setEntire", 1, 0},
    {"getImageFromClientXform",
     [](Scene& s) { return cimg_imageConst_getImageFromClientXform(s.a.get(), s.out.get()); },
     "cstd_ptrhConst_assign", 1, kPositive},
    {"getClientFromImageXform",
     [](Scene& s) { return cimg_imageConst_getClientFromImageXform(s.a.get(), s.out.get()); },
     "cmath_xformPtrhConst_getInverseConst", 1, kPositive},
    {"setClientFromImageXform",
     [](Scene& s) { return cimg_imageConst_setClientFromImageXform(s.a.get(), s.h.get()); },
     "cstd_ptrhConst_assign", 1, kPositive},
    {"setClientFromImageXformIdentity",
     [](Scene& s) { return cimg_imageConst_setClientFromImageXformIdentity(s.a.get()); }, "cstd_ptrhConst_assign",
     1, kPositive},
    {"setLinearImageFromClientXform",
     [](Scene& s) { return cimg_imageConst_setLinearImageFromClientXform(s.a.get(), &kN); },
     "cstd_ptrhConst_assign", 1, kPositive},
    {"getLinearClientFromImageXform",
     [](Scene& s) { return cimg_imageConst_getLinearClientFromImageXform(s.a.get(), &s.linear); },
     "cmath_xformLinear_getInverse", 1, kPositive},
    {"windowRecordInitWindow",
     [](Scene& s) { return cimg_windowConst_initWindow(&s.winA, s.a.get(), &kOutside, &s.flag); },
     "cimg_windowConst_init", 1, kPositive},
};

class SuccessStatusTest : public ti_test::StandInTest, public ::testing::WithParamInterface<SuccessStatusCase> {};

TEST_P(SuccessStatusTest, DecidingCallsSuccessStatusIsReturned) {
    const SuccessStatusCase& c = GetParam();
    Scene scene;
    csys_test_reset();
    // Despite its name, failCall is used here to make the chosen call return a success status.
    csys_test_failCall(c.deciding, c.nth, kPositive);
    EXPECT_EQ(c.run(scene), c.expected);
    // Shows that the chosen call was reached and was the last of its name; otherwise the returned
    // status would prove nothing.
    EXPECT_EQ(csys_test_callCount(c.deciding), c.nth);
}

INSTANTIATE_TEST_SUITE_P(Operations, SuccessStatusTest, ::testing::ValuesIn(kSuccessStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace views_test
