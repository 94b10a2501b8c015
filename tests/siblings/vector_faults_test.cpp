// Generic vector engine under failure: fault injection of every exported
// engine operation, and failures of element method table slots part way
// through an operation (status passed on, vector left valid, nothing leaked).
#include <cstring>
#include <functional>
#include <string>

#include "vector_items.hpp"

namespace {

using namespace vector_test;
using Calls = std::array<int64_t, kSlotCount>;

// The checks for a spent fault compare against this value, so it must stay one that no engine
// operation returns by itself.
constexpr int32_t kArmed = -4242;

// The objects every fault case may touch.
struct World {
    // v and other hold elements before each case; raw is storage for the constructors to fill, and
    // carries only a byte pattern until one succeeds.
    cstd_vector v, other, raw;
    cstd_vectorShareable s, s2, rawShared;
    Item item{5, kLive};
    // The outputs start at null and zero, and the test expects them still so after the faulted
    // call.
    void* p = nullptr;
    const void* cp = nullptr;
    intptr_t n = 0;
    int32_t n32 = 0;
};

struct FaultCase {
    // Names the operation to arm and count. The clean-up also searches it for "construct" and
    // "Shareable" to decide which storage has to be ended.
    const char* operation;
    std::function<int32_t(World& w)> call;
};

// A new row must also raise the expected number of rows in the test, and a constructor must build
// into raw or rawShared, where the clean-up looks for it. Getters with two pointer outputs are
// given the same variable twice, which is enough because the test asks only whether it was
// written, not what it holds.
const FaultCase kFaultCases[] = {
    {"cstd_vector__constructWithVtable",
     [](World& w) { return cstd_vector__constructWithVtable(&w.raw, 2, kItemSize, &kItemTable); }},
    {"cstd_vector__constructWithVtableWithMtable",
     [](World& w) {
         return cstd_vector__constructWithVtableWithMtable(&w.raw, 2, kItemSize, &kItemTable, &kCountedMemory);
     }},
    {"cstd_vector__constructWithVtableUninit",
     [](World& w) { return cstd_vector__constructWithVtableUninit(&w.raw, 2, kItemSize, nullptr); }},
    {"cstd_vector__constructFillWithVtable",
     [](World& w) { return cstd_vector__constructFillWithVtable(&w.raw, 2, kItemSize, &w.item, &kItemTable); }},
    {"cstd_vector__constructFromBlockWithVtable",
     [](World& w) {
         return cstd_vector__constructFromBlockWithVtable(&w.raw, kItemSize, &w.item, 1, &kItemTable);
     }},
    {"cstd_vector__constructCopy", [](World& w) { return cstd_vector__constructCopy(&w.raw, &w.v); }},
    {"cstd_vector__assign", [](World& w) { return cstd_vector__assign(&w.v, &w.other); }},
    {"cstd_vector__assignElements", [](World& w) { return cstd_vector__assignElements(&w.v, &w.item, 1); }},
    {"cstd_vector__destruct", [](World& w) { return cstd_vector__destruct(&w.v); }},
    {"cstd_vector__resize", [](World& w) { return cstd_vector__resize(&w.v, 9); }},
    {"cstd_vector__resizeUninit", [](World& w) { return cstd_vector__resizeUninit(&w.v, 1); }},
    {"cstd_vector__resizeFill", [](World& w) { return cstd_vector__resizeFill(&w.v, 9, &w.item); }},
    {"cstd_vector__reserve", [](World& w) { return cstd_vector__reserve(&w.v, 90); }},
    {"cstd_vector__getSize", [](World& w) { return cstd_vector__getSize(&w.v, &w.n); }},
    {"cstd_vector__getSize32", [](World& w) { return cstd_vector__getSize32(&w.v, &w.n32); }},
    {"cstd_vector__getCapacity", [](World& w) { return cstd_vector__getCapacity(&w.v, &w.n); }},
    {"cstd_vector__getElementSize", [](World& w) { return cstd_vector__getElementSize(&w.v, &w.n32); }},
    {"cstd_vector__getBeginEnd", [](World& w) { return cstd_vector__getBeginEnd(&w.v, &w.p, &w.p); }},
    {"cstd_vector__getBeginEndConst", [](World& w) { return cstd_vector__getBeginEndConst(&w.v, &w.cp, &w.cp); }},
    {"cstd_vector__getBegin", [](World& w) { return cstd_vector__getBegin(&w.v, &w.p); }},
    {"cstd_vector__getBeginConst", [](World& w) { return cstd_vector__getBeginConst(&w.v, &w.cp); }},
    {"cstd_vector__getBeginSize", [](World& w) { return cstd_vector__getBeginSize(&w.v, &w.p, &w.n); }},
    {"cstd_vector__getBeginSizeConst", [](World& w) { return cstd_vector__getBeginSizeConst(&w.v, &w.cp, &w.n); }},
    {"cstd_vector__getBeginSize32", [](World& w) { return cstd_vector__getBeginSize32(&w.v, &w.p, &w.n32); }},
    {"cstd_vector__getBeginSize32Const",
     [](World& w) { return cstd_vector__getBeginSize32Const(&w.v, &w.cp, &w.n32); }},
    {"cstd_vector__getElement", [](World& w) { return cstd_vector__getElement(&w.v, 0, &w.p); }},
    {"cstd_vector__getElementConst", [](World& w) { return cstd_vector__getElementConst(&w.v, 0, &w.cp); }},
    {"cstd_vector__getNextElement", [](World& w) { return cstd_vector__getNextElement(&w.v, w.v.begin_, &w.p); }},
    {"cstd_vector__getNextElementConst",
     [](World& w) { return cstd_vector__getNextElementConst(&w.v, w.v.begin_, &w.cp); }},
    {"cstd_vector__insert", [](World& w) { return cstd_vector__insert(&w.v, 0, &w.item, 1); }},
    {"cstd_vector__insertElement", [](World& w) { return cstd_vector__insertElement(&w.v, 0, &w.item); }},
    {"cstd_vector__erase", [](World& w) { return cstd_vector__erase(&w.v, 0, 2); }},
    {"cstd_vector__eraseElement", [](World& w) { return cstd_vector__eraseElement(&w.v, 0); }},
    {"cstd_vector__pushBack", [](World& w) { return cstd_vector__pushBack(&w.v, &w.item); }},
    {"cstd_vector__popBack", [](World& w) { return cstd_vector__popBack(&w.v); }},
    {"cstd_vector__clear", [](World& w) { return cstd_vector__clear(&w.v); }},
    {"cstd_vector__clearAndFreeMemory", [](World& w) { return cstd_vector__clearAndFreeMemory(&w.v); }},
    {"cstd_vector__append", [](World& w) { return cstd_vector__append(&w.v, &w.other); }},
    {"cstd_vector__swap", [](World& w) { return cstd_vector__swap(&w.v, &w.other); }},
    {"cstd_vectorShareable_construct",
     [](World& w) { return cstd_vectorShareable_construct(&w.rawShared, &w.v, nullptr, 0); }},
    {"cstd_vectorShareable_constructCopy",
     [](World& w) { return cstd_vectorShareable_constructCopy(&w.rawShared, &w.s); }},
    {"cstd_vectorShareable_assign", [](World& w) { return cstd_vectorShareable_assign(&w.s, &w.s2); }},
    {"cstd_vectorShareable_assignElements",
     [](World& w) { return cstd_vectorShareable_assignElements(&w.s, &w.item, 1); }},
    {"cstd_vectorShareable_assignVector",
     [](World& w) { return cstd_vectorShareable_assignVector(&w.s, &w.other); }},
    {"cstd_vectorShareable_destruct", [](World& w) { return cstd_vectorShareable_destruct(&w.s); }},
    {"cstd_vectorShareable_reset", [](World& w) { return cstd_vectorShareable_reset(&w.s); }},
    {"cstd_vectorShareable_resize", [](World& w) { return cstd_vectorShareable_resize(&w.s, 9); }},
    {"cstd_vectorShareable_reserve", [](World& w) { return cstd_vectorShareable_reserve(&w.s, 90); }},
    {"cstd_vectorShareable_pushBack", [](World& w) { return cstd_vectorShareable_pushBack(&w.s, &w.item); }},
    {"cstd_vectorShareable_getSize32", [](World& w) { return cstd_vectorShareable_getSize32(&w.s, &w.n32); }},
    {"cstd_vectorShareable_getBeginSize32",
     [](World& w) { return cstd_vectorShareable_getBeginSize32(&w.s, &w.p, &w.n32); }},
    {"cstd_vectorShareable_getBeginSize32Const",
     [](World& w) { return cstd_vectorShareable_getBeginSize32Const(&w.s, &w.cp, &w.n32); }},
    {"cstd_vectorShareable_getBeginEnd",
     [](World& w) { return cstd_vectorShareable_getBeginEnd(&w.s, &w.p, &w.p); }},
    {"cstd_vectorShareable_getBeginEndConst",
     [](World& w) { return cstd_vectorShareable_getBeginEndConst(&w.s, &w.cp, &w.cp); }},
    {"cstd_vectorShareable_getCapacity", [](World& w) { return cstd_vectorShareable_getCapacity(&w.s, &w.n); }},
    {"cstd_vectorShareable_getElementSize",
     [](World& w) { return cstd_vectorShareable_getElementSize(&w.s, &w.n32); }},
    {"cstd_vectorShareable_queryInterfaceByTypenameFinal",
     [](World& w) {
         return cstd_vectorShareable_queryInterfaceByTypenameFinal(&w.s, u"cstd_vectorShareable", &w.p);
     }},
    {"cstd_vectorShareable_queryInterfaceByTypename",
     [](World& w) { return cstd_vectorShareable_queryInterfaceByTypename(&w.s, u"cstd_vectorShareable", &w.p); }},
};

class VectorFaultTest : public VectorEngineTest {
protected:
    // Builds a shareable by way of a plain vector. The construction copies the elements, so the
    // plain vector can be ended straight away. A failing ASSERT leaves only this helper; the
    // calling test would go on.
    void buildShared(cstd_vectorShareable* s, std::initializer_list<int64_t> vals) {
        cstd_vector plain;
        build(&plain, vals);
        ASSERT_EQ(cstd_vectorShareable_construct(s, &plain, nullptr, 0), 0);
        ASSERT_EQ(cstd_vector__destruct(&plain), 0);
        // Forgets the slot calls made while building, so a test can expect exact numbers from its
        // own calls.
        counts().calls = {};
    }
};

// Compares the objects themselves: sizes, pointers and untouched fill patterns. Elements behind a
// pointer are not seen, so the tests read those separately through values().
bool sameBytes(const void* a, const void* b, size_t n) { return std::memcmp(a, b, n) == 0; }

TEST_F(VectorFaultTest, EveryEngineOperationFailsWithTheArmedStatusAndDoesNothing) {
    // Guards the table against a row lost or added unnoticed; it has to change together with the
    // table.
    ASSERT_EQ(std::size(kFaultCases), 58u);
    for (const FaultCase& c : kFaultCases) {
        SCOPED_TRACE(c.operation);
        World w;
        build(&w.v, {1, 2, 3});
        build(&w.other, {7, 8});
        buildShared(&w.s, {1, 2, 3});
        buildShared(&w.s2, {7, 8});
        // Storage that no constructor has touched is recognised by this pattern, so even a partial
        // write by a faulted constructor shows.
        std::memset(&w.raw, 0xA5, sizeof w.raw);
        std::memset(&w.rawShared, 0xA5, sizeof w.rawShared);
        // The copy points to the same element storage as w. It serves for comparison only and must
        // not be destructed, or the elements would be ended twice.
        const World before = w;
        // Building the world ran engine operations itself; from here the counts start at zero, so
        // the 1 and 2 expected below are exact.
        csys_test_reset();

        csys_test_failCall(c.operation, 1, kArmed);
        EXPECT_EQ(c.call(w), kArmed);
        EXPECT_EQ(csys_test_callCount(c.operation), 1);
        EXPECT_TRUE(sameBytes(&w.v, &before.v, sizeof w.v));
        EXPECT_TRUE(sameBytes(&w.other, &before.other, sizeof w.other));
        EXPECT_TRUE(sameBytes(&w.raw, &before.raw, sizeof w.raw));
        EXPECT_TRUE(sameBytes(&w.s, &before.s, sizeof w.s));
        EXPECT_TRUE(sameBytes(&w.s2, &before.s2, sizeof w.s2));
        EXPECT_TRUE(sameBytes(&w.rawShared, &before.rawShared, sizeof w.rawShared));
        EXPECT_EQ(w.p, nullptr);
        EXPECT_EQ(w.cp, nullptr);
        EXPECT_EQ(w.n, 0);
        EXPECT_EQ(w.n32, 0);
        // Unchanged headers do not prove unchanged elements, so these are read through the
        // pointers as well.
        EXPECT_EQ(values(w.v), (std::vector<int64_t>{1, 2, 3}));
        EXPECT_EQ(values(w.s.elements_), (std::vector<int64_t>{1, 2, 3}));
        // No method table slot ran: the fault must strike before the operation makes, copies,
        // assigns or ends an element.
        EXPECT_EQ(slotCalls(), (Calls{0, 0, 0, 0}));
        EXPECT_EQ(csys_test_callCount("csys_memory_alloc_internal"), 0);

        // The fault is spent: the same call now runs (and is counted again).
        EXPECT_NE(c.call(w), kArmed);
        // One more call counts exactly once, even for an operation that is built on others.
        EXPECT_EQ(csys_test_callCount(c.operation), 2);
        // Whatever the call made or moved, these end it all.
        for (cstd_vector* v : {&w.v, &w.other}) {
            // This has to hold in whatever state the call left the vector: after a swap each one
            // ends the other's former elements, and after cstd_vector__destruct the second
            // destruct must still return 0.
            EXPECT_EQ(cstd_vector__destruct(v), 0);
        }
        for (cstd_vectorShareable* s : {&w.s, &w.s2}) {
            EXPECT_EQ(cstd_vectorShareable_destruct(s), 0);
        }
        const std::string name = c.operation;
        // Only the constructors leave an object in the raw storage; elsewhere the fill pattern
        // would be taken for pointers. The names ending in "destruct" do not match, because they
        // contain "struct" but not "construct".
        if (name.find("construct") != std::string::npos) {
            // Picks the type to end: cstd_vectorShareable_constructCopy filled rawShared,
            // cstd_vector__constructCopy filled raw.
            if (name.find("Shareable") != std::string::npos) {
                EXPECT_EQ(cstd_vectorShareable_destruct(&w.rawShared), 0);
            } else {
                EXPECT_EQ(cstd_vector__destruct(&w.raw), 0);
            }
        }
        // Covers both calls: an element made by the faulted one and not ended would be left over
        // here too.
        EXPECT_EQ(counts().live, 0);
    }
}

TEST_F(VectorFaultTest, CallsBetweenEngineOperationsAreNeitherCountedNorFailed) {
    // Plain vector operations that the shareable ones below could be expected to use. Each gets a
    // fault, so going through the exported entry point would show twice, as a status of kArmed and
    // as a count of 1.
    const char* const plainNames[] = {
        "cstd_vector__constructCopy", "cstd_vector__assign",        "cstd_vector__assignElements",
        "cstd_vector__destruct",      "cstd_vector__resize",        "cstd_vector__reserve",
        "cstd_vector__pushBack",      "cstd_vector__insert",        "cstd_vector__insertElement",
        "cstd_vector__erase",         "cstd_vector__clear",         "cstd_vector__clearAndFreeMemory",
        "cstd_vector__getSize32",     "cstd_vector__getBeginSize32"};
    cstd_vectorShareable s, copy;
    buildShared(&s, {1, 2});
    // Must come after buildShared, which itself calls cstd_vector__destruct; otherwise the zero
    // counts at the end could not hold.
    csys_test_reset();
    for (const char* name : plainNames) {
        csys_test_failCall(name, 1, kArmed);  // would fail an internal call, were it counted
    }
    const Item item{3, kLive};
    void* p = nullptr;
    int32_t n = 0;
    // The calls pass through growth, copying and shrinking: s goes from 2 to 3 to 4 elements, copy
    // takes those 4 and is cut down to 1, and s then takes over that single element.
    EXPECT_EQ(cstd_vectorShareable_pushBack(&s, &item), 0);
    EXPECT_EQ(cstd_vectorShareable_resize(&s, 4), 0);
    EXPECT_EQ(cstd_vectorShareable_reserve(&s, 9), 0);
    EXPECT_EQ(cstd_vectorShareable_getBeginSize32(&s, &p, &n), 0);
    EXPECT_EQ(cstd_vectorShareable_constructCopy(&copy, &s), 0);
    EXPECT_EQ(cstd_vectorShareable_assignElements(&copy, &item, 1), 0);
    EXPECT_EQ(cstd_vectorShareable_assign(&s, &copy), 0);
    EXPECT_EQ(cstd_vectorShareable_reset(&copy), 0);
    // The reset before has emptied the copy but not ended it; a destruct is still due and must
    // succeed.
    EXPECT_EQ(cstd_vectorShareable_destruct(&copy), 0);
    EXPECT_EQ(cstd_vectorShareable_destruct(&s), 0);
    for (const char* name : plainNames) {
        EXPECT_EQ(csys_test_callCount(name), 0) << name;
    }
}

// ---- failing slots -------------------------------------------------------------

struct SlotFailureCase {
    const char* name;
    // Runs the operation on v; other is the second operand for those that need one and is ignored
    // by the rest.
    std::function<int32_t(cstd_vector* v, const cstd_vector* other)> op;
    Slot slot;
    // Which use of the slot fails, counted from 1. Shrinking from 4 elements to 1 with nth = 2
    // ends 4, then fails on 3.
    int64_t nth;
    // A failure while making elements leaves the old contents. A failed assignment keeps the
    // elements already assigned, and a failed end keeps the element that could not be ended
    // together with those not yet reached.
    std::vector<int64_t> expected;  // v afterwards
    // Decides which path is tested: with spare capacity the operation works in place, without it a
    // growing one has to move to new storage.
    bool spare = false;             // v has spare capacity beforehand
};

TEST_F(VectorFaultTest, FailingSlotIsPassedOnAndTheVectorStaysValid) {
    // The lambdas capture these by reference, so they must outlive the loop. They are not part of
    // the live count, which is expected to cover only the elements of v and other.
    const std::vector<Item> three = items({7, 8, 9});
    const std::vector<Item> six = items({5, 6, 7, 8, 9, 10});
    const Item nine{9, kLive};
    // v = {1, 2, 3, 4}, other = {7, 8}; ending runs from the back.
    const SlotFailureCase cases[] = {
        {"resize grows", [](auto v, auto) { return cstd_vector__resize(v, 7); }, kConstruct, 2, {1, 2, 3, 4}},
        {"resize grows in place",
         [](auto v, auto) { return cstd_vector__resize(v, 7); },
         kConstruct,
         3,
         {1, 2, 3, 4},
         true},
        {"resizeFill", [&](auto v, auto) { return cstd_vector__resizeFill(v, 6, &nine); }, kCopy, 2, {1, 2, 3, 4}},
        {"insert with growth",
         [&](auto v, auto) { return cstd_vector__insert(v, 1, three.data(), 3); },
         kCopy,
         3,
         {1, 2, 3, 4}},
        {"insert in place",
         [&](auto v, auto) { return cstd_vector__insert(v, 1, three.data(), 3); },
         kCopy,
         2,
         {1, 2, 3, 4},
         true},
        {"insertElement",
         [&](auto v, auto) { return cstd_vector__insertElement(v, 0, &nine); },
         kCopy,
         1,
         {1, 2, 3, 4},
         true},
        {"pushBack", [&](auto v, auto) { return cstd_vector__pushBack(v, &nine); }, kCopy, 1, {1, 2, 3, 4}},
        {"append", [](auto v, auto other) { return cstd_vector__append(v, other); }, kCopy, 2, {1, 2, 3, 4}},
        {"assignElements reallocating",
         [&](auto v, auto) { return cstd_vector__assignElements(v, six.data(), 6); },
         kCopy,
         4,
         {1, 2, 3, 4}},
        {"assignElements reallocating, ending old fails",
         [&](auto v, auto) { return cstd_vector__assignElements(v, six.data(), 6); },
         kDestruct,
         2,
         {1, 2, 3}},
        {"assign in place",
         [](auto v, auto other) { return cstd_vector__assign(v, other); },
         kAssign,
         2,
         {7, 2, 3, 4}},
        {"assignElements shrinking",
         [&](auto v, auto) { return cstd_vector__assignElements(v, &nine, 1); },
         kDestruct,
         1,
         {9, 2, 3, 4}},
        {"erase all", [](auto v, auto) { return cstd_vector__erase(v, 0, 4); }, kDestruct, 2, {1, 2, 3}},
        {"erase middle, first end fails",
         [](auto v, auto) { return cstd_vector__erase(v, 1, 2); },
         kDestruct,
         1,
         {1, 2, 3, 4}},
        {"erase middle, second end fails",
         [](auto v, auto) { return cstd_vector__erase(v, 1, 2); },
         kDestruct,
         2,
         {1, 2, 4}},
        {"eraseElement", [](auto v, auto) { return cstd_vector__eraseElement(v, 1); }, kDestruct, 1, {1, 2, 3, 4}},
        {"popBack", [](auto v, auto) { return cstd_vector__popBack(v); }, kDestruct, 1, {1, 2, 3, 4}},
        {"resize shrinks", [](auto v, auto) { return cstd_vector__resize(v, 1); }, kDestruct, 2, {1, 2, 3}},
        {"clear", [](auto v, auto) { return cstd_vector__clear(v); }, kDestruct, 3, {1, 2}},
        {"clearAndFreeMemory",
         [](auto v, auto) { return cstd_vector__clearAndFreeMemory(v); },
         kDestruct,
         1,
         {1, 2, 3, 4}},
        {"destruct", [](auto v, auto) { return cstd_vector__destruct(v); }, kDestruct, 2, {1, 2, 3}},
    };
    for (const SlotFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        cstd_vector v, other;
        build(&v, {1, 2, 3, 4});
        build(&other, {7, 8});
        if (c.spare) {
            // The in-place cases reach at most 7 elements, so 16 leaves none of them a reason to
            // reallocate.
            ASSERT_EQ(cstd_vector__reserve(&v, 16), 0);
        }
        // Read after the reserve, so the comparison below is with the storage that the operation
        // actually started from.
        const intptr_t capacity = v.capacity_;
        // Armed after the set-up, so that the failure falls within the operation under test.
        failSlot(c.slot, c.nth);
        EXPECT_EQ(c.op(&v, &other), kSlotFailure);
        // Erasing 2 and 3 from {1, 2, 3, 4} ends 3 first; if ending 2 then fails, 2 stays and 4
        // closes the gap, giving {1, 2, 4}. Assigning {7, 8} in place with a failure at the second
        // element gives {7, 2, 3, 4}.
        EXPECT_EQ(values(v), c.expected);
        // The 2 are the elements of other. When the third copy of a growing insert fails, the two
        // copies already made have to be ended again, which brings the count back to 4 + 2 = 6.
        EXPECT_EQ(counts().live, static_cast<int64_t>(c.expected.size() + 2)) << "made elements not ended";
        // Applies to failures in constructing, copying or assigning. A resize to 7 that fails at
        // its second new element, for example, must not leave v with a larger block.
        if (c.slot != kDestruct) {
            EXPECT_EQ(v.capacity_, capacity) << "storage grown for a failed operation";
        }
        // The vector is still usable, and ending it ends every element left.
        ASSERT_EQ(cstd_vector__pushBack(&v, &nine), 0);
        // The push adds to what the failure left: after {1, 2, 4} the size is 4.
        EXPECT_EQ(v.size_, static_cast<intptr_t>(c.expected.size() + 1));
        EXPECT_EQ(cstd_vector__destruct(&v), 0);
        EXPECT_EQ(cstd_vector__destruct(&other), 0);
        EXPECT_EQ(counts().live, 0);
        // Clears the failure settings, so that none of them can reach the set-up of the next case.
        counts().failAt = {};
    }
}

// A construction that fails part way. The source is used only by the copying cases; the others
// bring their own size, fill value or block.
struct ConstructFailureCase {
    const char* name;
    std::function<int32_t(cstd_vector* v, const cstd_vector* source)> op;
    Slot slot;
    int64_t nth;
};

// Gives the rule for callers: after a failed construction there is no object, so nothing may be
// destructed, and the storage can be used for another attempt.
TEST_F(VectorFaultTest, FailingSlotInConstructionEndsWhatWasMadeAndWritesNothing) {
    const std::vector<Item> block = items({1, 2, 3});
    const Item fill{4, kLive};
    const ConstructFailureCase cases[] = {
        {"constructWithVtable",
         [](auto v, auto) { return cstd_vector__constructWithVtable(v, 5, kItemSize, &kItemTable); }, kConstruct,
         3},
        {"constructWithVtableWithMtable",
         [](auto v, auto) {
             return cstd_vector__constructWithVtableWithMtable(v, 5, kItemSize, &kItemTable, &kCountedMemory);
         },
         kConstruct, 1},
        {"constructFillWithVtable",
         [&](auto v, auto) { return cstd_vector__constructFillWithVtable(v, 4, kItemSize, &fill, &kItemTable); },
         kCopy, 2},
        {"constructFromBlockWithVtable",
         [&](auto v, auto) {
             return cstd_vector__constructFromBlockWithVtable(v, kItemSize, block.data(), 3, &kItemTable);
         },
         kCopy, 3},
        {"constructCopy", [](auto v, auto source) { return cstd_vector__constructCopy(v, source); }, kCopy, 2},
        {"shareable construct",
         [](auto v, auto source) {
             // All cases share the signature for a plain vector, so the pointer is turned back
             // into the shareable that holds it. This relies on elements_ lying at the very start
             // of cstd_vectorShareable.
             return cstd_vectorShareable_construct(reinterpret_cast<cstd_vectorShareable*>(v), source, nullptr, 0);
         },
         kCopy, 2},
    };
    cstd_vector source;
    // One source serves all cases, as construction only reads from it; its 3 elements are
    // therefore the constant part of the live count.
    build(&source, {7, 8, 9});
    for (const ConstructFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        cstd_vectorShareable storage;  // room for either kind of object
        std::memset(&storage, 0xA5, sizeof storage);
        // The pattern is saved to compare the whole shareable, including the part beyond elements_
        // that a plain vector does not use.
        const cstd_vectorShareable before = storage;
        failSlot(c.slot, c.nth);
        EXPECT_EQ(c.op(&storage.elements_, &source), kSlotFailure);
        EXPECT_TRUE(sameBytes(&storage, &before, sizeof storage));
        // When the third copy from a block fails, two elements exist at that point: the count goes
        // from 3 to 5 and must be back at 3 on return.
        EXPECT_EQ(counts().live, 3) << "only the source's items are live";
        // Has to be cleared before the next case arms a different slot.
        counts().failAt = {};
    }
    EXPECT_EQ(cstd_vector__destruct(&source), 0);
}

// ---- failing memory tables -----------------------------------------------------

struct MemoryFailureCase {
    const char* name;
    std::function<int32_t(cstd_vector* v, const cstd_vector* other)> op;
    // Tells the assigning operations from the growing ones. It matters only if the release fails:
    // by then an assignment has already ended the old elements, whereas a growing operation still
    // has them.
    bool replaces = false;  // the old elements are ended before the old storage goes
};

// v = {1, 2, 3, 4} at full capacity in storage of a memory table, other =
// {5, 6, 7, 8, 9, 10}. Whether the new storage cannot be had or the old one
// cannot be released, the operation fails with that status, keeps the old
// storage and ends whatever it made; nothing leaks.
TEST_F(VectorFaultTest, FailingMemoryTableKeepsTheOldStorageAndLeaksNothing) {
    const std::vector<Item> four = items({1, 2, 3, 4});
    const std::vector<Item> three = items({7, 8, 9});
    const Item nine{9, kLive};
    const MemoryFailureCase cases[] = {
        {"pushBack", [&](auto v, auto) { return cstd_vector__pushBack(v, &nine); }},
        {"pushBack own element", [](auto v, auto) { return cstd_vector__pushBack(v, v->begin_); }},
        {"insert", [&](auto v, auto) { return cstd_vector__insert(v, 1, three.data(), 3); }},
        {"insertElement", [&](auto v, auto) { return cstd_vector__insertElement(v, 0, &nine); }},
        {"resize", [](auto v, auto) { return cstd_vector__resize(v, 7); }},
        {"resizeFill", [&](auto v, auto) { return cstd_vector__resizeFill(v, 6, &nine); }},
        {"resizeUninit", [](auto v, auto) { return cstd_vector__resizeUninit(v, 6); }},
        {"reserve", [](auto v, auto) { return cstd_vector__reserve(v, 10); }},
        {"append", [](auto v, auto other) { return cstd_vector__append(v, other); }},
        {"assignElements",
         [](auto v, auto other) { return cstd_vector__assignElements(v, other->begin_, other->size_); }, true},
        {"assign", [](auto v, auto other) { return cstd_vector__assign(v, other); }, true},
    };
    // The order is relied on below, where the second name stands for the release. Arming these
    // names works because the vector's memory table leads to the two exported operations.
    const char* const allocators[] = {"csys_memory_alloc_internal", "csys_memory_free_internal"};
    for (const MemoryFailureCase& c : cases) {
        for (const char* failing : allocators) {
            // Comparing pointers is enough here, since failing is itself taken from this array; a
            // name from elsewhere would need a string comparison.
            const bool release = failing == allocators[1];
            SCOPED_TRACE(std::string(c.name) + (release ? ": release fails" : ": allocation fails"));
            // Taken before either vector exists, so that the comparison at the end of the round
            // covers every block the round obtained.
            const int64_t blocks = csys_test_liveBlocks();
            cstd_vector v, other;
            ASSERT_EQ(cstd_vector__constructWithVtableWithMtable(&v, 0, kItemSize, &kItemTable, &kCountedMemory),
                      0);
            // Filling the empty vector with 4 elements in one step gives a capacity of exactly 4,
            // which is confirmed below. With any room to spare, some of the cases would fit in
            // place and never reach the armed allocator.
            ASSERT_EQ(cstd_vector__assignElements(&v, four.data(), 4), 0);
            build(&other, {5, 6, 7, 8, 9, 10});
            ASSERT_EQ(v.capacity_, 4);
            // Copies only the header, for comparing the storage pointer and the capacity; like any
            // such copy it must not be destructed.
            const cstd_vector before = v;

            // The fault hits the first use after this point. For the allocation that is the
            // request for the new block, for the release the attempt to give back the old one.
            csys_test_failCall(failing, 1, kArmed);
            EXPECT_EQ(c.op(&v, &other), kArmed);
            // On a failed release the new block has already been obtained, but the vector must
            // stay with the old one, which it still owns, and give up the new one.
            EXPECT_EQ(v.begin_, before.begin_) << "the vector moved to storage it could not take";
            EXPECT_EQ(v.capacity_, before.capacity_);
            // Assigning with a failed release leaves v empty but still in possession of its block.
            // If the allocation fails, nothing has been ended yet, so even an assignment keeps {1,
            // 2, 3, 4}.
            const std::vector<int64_t> left =
                release && c.replaces ? std::vector<int64_t>{} : std::vector<int64_t>{1, 2, 3, 4};
            EXPECT_EQ(values(v), left);
            // The 6 are the elements of other, so the count is 10 where v keeps its four and 6
            // where it is left empty. Elements made in the new block must not show up.
            EXPECT_EQ(counts().live, static_cast<int64_t>(left.size() + 6)) << "made elements not ended";

            // The fault is spent, so this time the old block can be released.
            EXPECT_EQ(cstd_vector__destruct(&v), 0);
            EXPECT_EQ(cstd_vector__destruct(&other), 0);
            // Checks both blocks of v: the old one, released only by the destruct, and any new
            // one, which the failed operation had to release itself.
            EXPECT_EQ(csys_test_liveBlocks(), blocks) << "storage leaked";
            // Clears counts and any remaining fault before the next round builds its vectors.
            csys_test_reset();
        }
    }
}

TEST_F(VectorFaultTest, FailingDestructCanBeRepeatedUntilTheVectorIsEnded) {
    cstd_vectorShareable s;
    buildShared(&s, {1, 2, 3});
    // Elements are ended from the back, so the first end to fail is that of 3, before any element
    // is gone.
    failSlot(kDestruct, 1);
    EXPECT_EQ(cstd_vectorShareable_destruct(&s), kSlotFailure);
    // A failed destruct leaves a complete vector and not a half-ended one; ignoring the status
    // would leak these elements and their storage.
    EXPECT_EQ(values(s.elements_), (std::vector<int64_t>{1, 2, 3}));
    // Simply calling again is the way to recover: the second run finds a valid vector and ends all
    // three elements.
    EXPECT_EQ(cstd_vectorShareable_destruct(&s), 0);
    EXPECT_EQ(counts().live, 0);
}

}  // namespace
