// Generic vector engine, plain vectors: every operation's main path, the
// element method table calls it makes, byte-wise empty slots, range checks,
// geometric growth, memory tables and vectors of vectors.
#include <cstring>
#include <functional>
#include <string>

#include "vector_items.hpp"

namespace {

using namespace vector_test;
using Calls = std::array<int64_t, kSlotCount>;  // construct, copy, assign, destruct

// ---- construction -----------------------------------------------------------

struct ConstructCase {
    // Passed to SCOPED_TRACE in the loop, so a failed check names the row it came from.
    const char* name;
    // One signature serves all the constructors. The constructCopy row is the one that reads
    // `other`; the rest leave that parameter unnamed. std::function is used because some rows
    // capture the local source items by reference.
    std::function<int32_t(cstd_vector* v, const cstd_vector* other)> build;
    // Item values in order. Its length is also the expected capacity and the expected number of
    // destruct calls, so a wrong row fails in more than one check.
    std::vector<int64_t> expected;
    // Slot calls expected right after the constructor returns, before the vector is ended.
    Calls calls;
};

// Each row constructs a vector, compares it with the row, then ends it. Elements without a source
// come from the construct slot, which writes value 0, while elements with a source come from the
// copy slot. Three default items thus give {3, 0, 0, 0}, and three items filled from one source
// give {0, 3, 0, 0}.
TEST_F(VectorEngineTest, ConstructFormsMakeTheirElementsThroughTheTable) {
    // The block and the fill item are captured by reference and must outlive the loop. Both carry
    // kLive, since itemCopy counts a source without that marker as misuse, which TearDown reports.
    const std::vector<Item> block = items({1, 2});
    const Item fill{5, kLive};
    const ConstructCase cases[] = {
        {"constructWithVtable",
         [](cstd_vector* v, const cstd_vector*) {
             // This form takes the element count before the element size. Both are integers, so
             // swapping them would still compile.
             return cstd_vector__constructWithVtable(v, 3, kItemSize, &kItemTable);
         },
         {0, 0, 0},
         {3, 0, 0, 0}},
        {"constructWithVtable empty",
         [](cstd_vector* v, const cstd_vector*) {
             return cstd_vector__constructWithVtable(v, 0, kItemSize, &kItemTable);
         },
         {},
         {0, 0, 0, 0}},
        {"constructWithVtableWithMtable",
         [](cstd_vector* v, const cstd_vector*) {
             return cstd_vector__constructWithVtableWithMtable(v, 2, kItemSize, &kItemTable, &kCountedMemory);
         },
         {0, 0},
         {2, 0, 0, 0}},
        {"constructFillWithVtable",
         [&](cstd_vector* v, const cstd_vector*) {
             // The source is a single item, read three times, not an array of three.
             return cstd_vector__constructFillWithVtable(v, 3, kItemSize, &fill, &kItemTable);
         },
         {5, 5, 5},
         {0, 3, 0, 0}},
        {"constructFromBlockWithVtable",
         [&](cstd_vector* v, const cstd_vector*) {
             // Here the element size comes first and the count follows the block, unlike the forms
             // that make elements without a block.
             return cstd_vector__constructFromBlockWithVtable(v, kItemSize, block.data(), 2, &kItemTable);
         },
         {1, 2},
         {0, 2, 0, 0}},
        {"constructCopy",
         [](cstd_vector* v, const cstd_vector* other) { return cstd_vector__constructCopy(v, other); },
         {7, 8, 9},
         {0, 3, 0, 0}},
    };
    // Built once for the constructCopy row. Its three items stay in the live count during the
    // loop, so it has to be ended after the loop for TearDown to find zero.
    cstd_vector other;
    build(&other, {7, 8, 9});
    for (const ConstructCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the calls but leaves `live` alone. Resetting the whole Counts would forget the
        // three live items of `other`, and ending that vector later would take `live` to -3.
        counts().calls = {};
        cstd_vector v;
        // A fatal check, because v starts uninitialised and the lines below read its fields and
        // end it.
        ASSERT_EQ(c.build(&v, &other), 0);
        EXPECT_EQ(values(v), c.expected);
        EXPECT_EQ(slotCalls(), c.calls);
        EXPECT_EQ(v.elementSize_, kItemSize);
        // The address itself is compared: the vector refers to the caller's table instead of
        // holding a copy, so a table has to outlive the vectors that use it.
        EXPECT_EQ(v.vtable_, &kItemTable);
        // Construction leaves no spare room. The growth tests depend on this: a freshly built
        // vector of four items must get new storage for a fifth.
        EXPECT_EQ(v.capacity_, static_cast<intptr_t>(c.expected.size()));
        ASSERT_EQ(cstd_vector__destruct(&v), 0);
        // The destruct count was zero before this row's vector was ended, so it equals the number
        // of elements exactly.
        EXPECT_EQ(counts().calls[kDestruct], static_cast<int64_t>(c.expected.size()));
    }
    EXPECT_EQ(cstd_vector__destruct(&other), 0);
}

// ---- the operations on a live vector ----------------------------------------

struct OperationCase {
    const char* name;
    // Both vectors are passed as mutable because swap writes to the second one as well.
    std::function<int32_t(cstd_vector* v, cstd_vector* other)> op;
    // Contents of v after the operation; the contents of `other` are not compared, even for swap.
    std::vector<int64_t> expected;
    // Counted from the end of the second build, since build clears the calls as its last step.
    Calls calls;
};

// Element addresses of v, read after the vector has been set up.
const Item* itemAt(const cstd_vector* v, intptr_t i) { return static_cast<const Item*>(v->begin_) + i; }

// The counts pin down how elements travel: copy for one that enters, assign for overwriting a live
// one, destruct for one that leaves, and no slot for one that merely changes place. Erasing two
// items at index 1 turns {1, 2, 3, 4} into {1, 4} with two destructs; item 4 slides down without
// an assign.
TEST_F(VectorEngineTest, OperationsGiveTheirResultWithTheExpectedSlotCalls) {
    // Two items fit in the starting capacity of 4 and six do not, so the same call can be tested
    // with and without new storage.
    const std::vector<Item> two = items({7, 8});
    const std::vector<Item> six = items({5, 6, 7, 8, 9, 10});
    const Item nine{9, kLive};
    // Each case starts from v = {1, 2, 3, 4} (capacity 4) and other = {7, 8, 9}.
    const OperationCase cases[] = {
        {"resize grows", [](auto v, auto) { return cstd_vector__resize(v, 6); }, {1, 2, 3, 4, 0, 0}, {2, 0, 0, 0}},
        {"resize shrinks", [](auto v, auto) { return cstd_vector__resize(v, 2); }, {1, 2}, {0, 0, 0, 2}},
        {"resize same", [](auto v, auto) { return cstd_vector__resize(v, 4); }, {1, 2, 3, 4}, {0, 0, 0, 0}},
        {"resizeFill grows",
         [&](auto v, auto) { return cstd_vector__resizeFill(v, 6, &nine); },
         {1, 2, 3, 4, 9, 9},
         {0, 2, 0, 0}},
        {"resizeFill shrinks",
         [&](auto v, auto) { return cstd_vector__resizeFill(v, 1, &nine); },
         {1},
         {0, 0, 0, 3}},
        {"resizeUninit shrinks",
         [](auto v, auto) { return cstd_vector__resizeUninit(v, 3); },
         {1, 2, 3},
         {0, 0, 0, 1}},
        {"reserve", [](auto v, auto) { return cstd_vector__reserve(v, 100); }, {1, 2, 3, 4}, {0, 0, 0, 0}},
        {"insert middle",
         [&](auto v, auto) { return cstd_vector__insert(v, 1, two.data(), 2); },
         {1, 7, 8, 2, 3, 4},
         {0, 2, 0, 0}},
        {"insert end",
         [&](auto v, auto) { return cstd_vector__insert(v, 4, two.data(), 2); },
         {1, 2, 3, 4, 7, 8},
         {0, 2, 0, 0}},
        {"insert in spare capacity",
         [&](auto v, auto) {
             // Room for ten lets the insert shift the four items up by two inside the existing
             // storage. Reserving makes no slot calls of its own, so the expected counts belong to
             // the insert.
             cstd_vector__reserve(v, 10);
             return cstd_vector__insert(v, 0, two.data(), 2);
         },
         {7, 8, 1, 2, 3, 4},
         {0, 2, 0, 0}},
        {"insert nothing",
         [&](auto v, auto) { return cstd_vector__insert(v, 0, nullptr, 0); },
         {1, 2, 3, 4},
         {0, 0, 0, 0}},
        {"insertElement",
         [&](auto v, auto) { return cstd_vector__insertElement(v, 2, &nine); },
         {1, 2, 9, 3, 4},
         {0, 1, 0, 0}},
        {"erase", [](auto v, auto) { return cstd_vector__erase(v, 1, 2); }, {1, 4}, {0, 0, 0, 2}},
        {"erase nothing at end",
         [](auto v, auto) { return cstd_vector__erase(v, 4, 0); },
         {1, 2, 3, 4},
         {0, 0, 0, 0}},
        {"eraseElement", [](auto v, auto) { return cstd_vector__eraseElement(v, 0); }, {2, 3, 4}, {0, 0, 0, 1}},
        {"pushBack", [&](auto v, auto) { return cstd_vector__pushBack(v, &nine); }, {1, 2, 3, 4, 9}, {0, 1, 0, 0}},
        {"popBack", [](auto v, auto) { return cstd_vector__popBack(v); }, {1, 2, 3}, {0, 0, 0, 1}},
        {"clear", [](auto v, auto) { return cstd_vector__clear(v); }, {}, {0, 0, 0, 4}},
        {"clearAndFreeMemory", [](auto v, auto) { return cstd_vector__clearAndFreeMemory(v); }, {}, {0, 0, 0, 4}},
        {"assignElements fewer",
         [&](auto v, auto) { return cstd_vector__assignElements(v, two.data(), 2); },
         {7, 8},
         {0, 0, 2, 2}},
        {"assignElements beyond capacity",
         [&](auto v, auto) { return cstd_vector__assignElements(v, six.data(), 6); },
         {5, 6, 7, 8, 9, 10},
         {0, 6, 0, 4}},
        {"assignElements within capacity",
         [&](auto v, auto) {
             // With room for eight, the first four items are overwritten by assign and the last
             // two are copied into unused space, giving {0, 2, 4, 0}. Without this step six items
             // would exceed capacity 4, and the result would be the six copies and four destructs
             // of the preceding row.
             cstd_vector__reserve(v, 8);
             return cstd_vector__assignElements(v, six.data(), 6);
         },
         {5, 6, 7, 8, 9, 10},
         {0, 2, 4, 0}},
        {"assign", [](auto v, auto other) { return cstd_vector__assign(v, other); }, {7, 8, 9}, {0, 0, 3, 1}},
        {"assign itself", [](auto v, auto) { return cstd_vector__assign(v, v); }, {1, 2, 3, 4}, {0, 0, 0, 0}},
        {"append",
         [](auto v, auto other) { return cstd_vector__append(v, other); },
         {1, 2, 3, 4, 7, 8, 9},
         {0, 3, 0, 0}},
        {"swap", [](auto v, auto other) { return cstd_vector__swap(v, other); }, {7, 8, 9}, {0, 0, 0, 0}},
        // A source inside the vector itself stays valid while the vector moves.
        {"pushBack own element at capacity",
         [](auto v, auto) { return cstd_vector__pushBack(v, itemAt(v, 0)); },
         {1, 2, 3, 4, 1},
         {0, 1, 0, 0}},
        {"pushBack own element in spare capacity",
         [](auto v, auto) {
             // Reserve must come before the element address is taken: it moves the items to new
             // storage, and an address read earlier would point into the old one.
             cstd_vector__reserve(v, 8);
             return cstd_vector__pushBack(v, itemAt(v, 3));
         },
         {1, 2, 3, 4, 4},
         {0, 1, 0, 0}},
        {"insert own range in spare capacity",
         [](auto v, auto) {
             // Makes the insert work in place, so that the source range lies among the items being
             // shifted.
             cstd_vector__reserve(v, 10);
             // The source {2, 3} itself moves up by two while the gap is opened. Reading from the
             // old address after the shift would find {2, 1} and give {2, 1, 1, 2, 3, 4}, so the
             // engine has to follow the source to its new position or save it first.
             return cstd_vector__insert(v, 0, itemAt(v, 1), 2);
         },
         {2, 3, 1, 2, 3, 4},
         {0, 2, 0, 0}},
        {"insertElement own element",
         [](auto v, auto) { return cstd_vector__insertElement(v, 0, itemAt(v, 3)); },
         {4, 1, 2, 3, 4},
         {0, 1, 0, 0}},
        {"resizeFill with own element",
         [](auto v, auto) { return cstd_vector__resizeFill(v, 6, itemAt(v, 3)); },
         {1, 2, 3, 4, 4, 4},
         {0, 2, 0, 0}},
        {"assignElements from own range",
         [](auto v, auto) { return cstd_vector__assignElements(v, itemAt(v, 1), 2); },
         {2, 3},
         {0, 0, 2, 2}},
        {"append itself",
         [](auto v, auto) { return cstd_vector__append(v, v); },
         {1, 2, 3, 4, 1, 2, 3, 4},
         {0, 4, 0, 0}},
    };
    // Both vectors are rebuilt per row, which keeps one operation's effects, such as swapped
    // storage or larger capacity, out of the next row.
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.name);
        cstd_vector v;
        cstd_vector other;
        build(&v, {1, 2, 3, 4});
        build(&other, {7, 8, 9});
        // Not a fatal check: after a wrong status both vectors still have to be ended, or their
        // items would upset the live count of later rows.
        EXPECT_EQ(c.op(&v, &other), 0);
        EXPECT_EQ(values(v), c.expected);
        EXPECT_EQ(slotCalls(), c.calls);
        // Growth beyond the needed size is allowed here; how much is checked by the push-back
        // growth test.
        EXPECT_GE(v.capacity_, v.size_);
        EXPECT_EQ(cstd_vector__destruct(&v), 0);
        EXPECT_EQ(cstd_vector__destruct(&other), 0);
        // Checking inside the loop ties leftover items to the row that caused them, where TearDown
        // could report just the total.
        EXPECT_EQ(counts().live, 0);
    }
}

// Giving up the storage does not end the vector: element size and table stay in place, so a later
// push needs no new construction. Compare the ended vector further down, which refuses new
// elements.
TEST_F(VectorEngineTest, ClearAndFreeMemoryReleasesTheStorageAndKeepsTheVectorUsable) {
    cstd_vector v;
    build(&v, {1, 2});
    ASSERT_EQ(cstd_vector__clearAndFreeMemory(&v), 0);
    // Starts at -1 so that a getter that wrote nothing could not pass for a reported capacity of
    // 0.
    intptr_t capacity = -1;
    EXPECT_EQ(cstd_vector__getCapacity(&v, &capacity), 0);
    EXPECT_EQ(capacity, 0);
    const Item three{3, kLive};
    ASSERT_EQ(cstd_vector__pushBack(&v, &three), 0);
    EXPECT_EQ(values(v), std::vector<int64_t>{3});
    EXPECT_EQ(cstd_vector__destruct(&v), 0);
}

// ---- readers ----------------------------------------------------------------

TEST_F(VectorEngineTest, ReadersReportSizeCapacityAndElementAddresses) {
    cstd_vector v;
    build(&v, {1, 2, 3});
    // Makes capacity 5 differ from size 3, so a reader that returned one for the other would be
    // caught.
    ASSERT_EQ(cstd_vector__reserve(&v, 5), 0);
    // Taken after the reserve, which may move the items. Nothing below changes v before it is
    // ended, so this address can serve as the reference for the remaining checks.
    auto* first = static_cast<Item*>(v.begin_);

    intptr_t size = 0, capacity = 0;
    int32_t size32 = 0, elementSize = 0;
    EXPECT_EQ(cstd_vector__getSize(&v, &size), 0);
    EXPECT_EQ(cstd_vector__getSize32(&v, &size32), 0);
    EXPECT_EQ(cstd_vector__getCapacity(&v, &capacity), 0);
    EXPECT_EQ(cstd_vector__getElementSize(&v, &elementSize), 0);
    EXPECT_EQ(size, 3);
    EXPECT_EQ(size32, 3);
    EXPECT_EQ(capacity, 5);
    EXPECT_EQ(elementSize, kItemSize);

    void *b = nullptr, *e = nullptr;
    const void *cb = nullptr, *ce = nullptr;
    EXPECT_EQ(cstd_vector__getBeginEnd(&v, &b, &e), 0);
    EXPECT_EQ(cstd_vector__getBeginEndConst(&v, &cb, &ce), 0);
    EXPECT_EQ(b, first);
    // The end lies one past the last live item, 3 * 16 = 48 bytes after the beginning. It follows
    // the size and not the capacity, which would put it at index 5.
    EXPECT_EQ(e, first + 3);
    EXPECT_EQ(cb, first);
    EXPECT_EQ(ce, first + 3);
    // The previous calls left both pointers equal to `first`, so without this reset the next two
    // checks would pass even if nothing were written.
    b = nullptr;
    cb = nullptr;
    EXPECT_EQ(cstd_vector__getBegin(&v, &b), 0);
    EXPECT_EQ(cstd_vector__getBeginConst(&v, &cb), 0);
    EXPECT_EQ(b, first);
    EXPECT_EQ(cb, first);

    // Gives four readers with different pointer constness and count width one common form, so a
    // single loop can check them.
    struct BeginSize {
        const char* name;
        std::function<int32_t(const void**, int64_t*)> read;
    };
    const BeginSize beginSizes[] = {
        {"getBeginSize",
         [&](const void** p, int64_t* n) {
             // A local is needed because a void** does not convert to const void**. The status is
             // held until both outputs have been copied out.
             void* q = nullptr;
             intptr_t m = 0;
             int32_t st = cstd_vector__getBeginSize(&v, &q, &m);
             *p = q;
             *n = m;
             return st;
         }},
        {"getBeginSizeConst",
         [&](const void** p, int64_t* n) {
             // The pointer output already has the right type and is passed straight through; the
             // count goes through a local of the type the reader writes.
             intptr_t m = 0;
             int32_t st = cstd_vector__getBeginSizeConst(&v, p, &m);
             *n = m;
             return st;
         }},
        {"getBeginSize32",
         [&](const void** p, int64_t* n) {
             void* q = nullptr;
             // The reader writes exactly 32 bits. Handing it the 64-bit output through a cast
             // would leave the other half unset, so the value is widened by assignment instead.
             int32_t m = 0;
             int32_t st = cstd_vector__getBeginSize32(&v, &q, &m);
             *p = q;
             *n = m;
             return st;
         }},
        {"getBeginSize32Const",
         [&](const void** p, int64_t* n) {
             int32_t m = 0;
             int32_t st = cstd_vector__getBeginSize32Const(&v, p, &m);
             *n = m;
             return st;
         }},
    };
    for (const BeginSize& c : beginSizes) {
        SCOPED_TRACE(c.name);
        const void* p = nullptr;
        int64_t n = 0;
        EXPECT_EQ(c.read(&p, &n), 0);
        EXPECT_EQ(p, first);
        EXPECT_EQ(n, 3);
    }

    // Stops at the size; indexes 3 and 4 lie within the capacity but hold no element.
    for (intptr_t i = 0; i < 3; ++i) {
        void* element = nullptr;
        const void* constElement = nullptr;
        EXPECT_EQ(cstd_vector__getElement(&v, i, &element), 0);
        EXPECT_EQ(cstd_vector__getElementConst(&v, i, &constElement), 0);
        EXPECT_EQ(element, first + i);
        EXPECT_EQ(constElement, first + i);
    }

    // Walking with getNextElement visits every element once and ends on null.
    std::vector<int64_t> walked, walkedConst;
    // The loop header has no step because the call in the body advances p. The current element is
    // passed by value, so the same variable can also receive the result.
    for (void* p = first; p != nullptr;) {
        walked.push_back(static_cast<Item*>(p)->value);
        // Has to be fatal: a failing call leaves p unchanged, and the loop would then repeat the
        // same element without end.
        ASSERT_EQ(cstd_vector__getNextElement(&v, p, &p), 0);
    }
    for (const void* p = first; p != nullptr;) {
        walkedConst.push_back(static_cast<const Item*>(p)->value);
        ASSERT_EQ(cstd_vector__getNextElementConst(&v, p, &p), 0);
    }
    EXPECT_EQ(walked, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(walkedConst, walked);
    // Covers the whole test since build, including the reserve: reading and walking hand out
    // addresses without touching the items through the table.
    EXPECT_EQ(slotCalls(), (Calls{0, 0, 0, 0}));
    EXPECT_EQ(cstd_vector__destruct(&v), 0);
}

// ---- failures of arguments ---------------------------------------------------

struct RejectCase {
    const char* name;
    // A row gets the vector alone; items from outside it are captured from the test.
    std::function<int32_t(cstd_vector* v)> op;
    // The exact code matters, since the rows separate a bad position from a bad pointer and from a
    // size that cannot be represented.
    int32_t status;
};

// Positions and counts outside the vector give OUT_OF_RANGE, null pointers BAD_ARGUMENT, and byte
// sizes above PTRDIFF_MAX OVERFLOW. The huge erase shows why a bound must not be formed by adding:
// 1 + PTRDIFF_MAX overflows, whereas comparing the count with size - index, here 2, does not.
TEST_F(VectorEngineTest, OutOfRangeAndBadArgumentsFailAndChangeNothing) {
    // The smallest count whose byte size no longer fits. With 64-bit pointers it is 2^59, and 2^59
    // * 16 = 2^63, one more than PTRDIFF_MAX, although the count by itself is a valid number.
    constexpr intptr_t kTooMany = PTRDIFF_MAX / kItemSize + 1;
    // Marked live but stored outside the vector. It serves as a valid source for inserts that fail
    // for another reason, and as an address that belongs to no element.
    Item foreign{1, kLive};
    const RejectCase cases[] = {
        {"getElement -1",
         [](auto v) {
             void* e;
             return cstd_vector__getElement(v, -1, &e);
         },
         CSYS_STATUS_OUT_OF_RANGE},
        {"getElement size",
         [](auto v) {
             void* e;
             // Index 3 equals the size, the first one past the last element.
             return cstd_vector__getElement(v, 3, &e);
         },
         CSYS_STATUS_OUT_OF_RANGE},
        {"getElementConst size",
         [](auto v) {
             const void* e;
             return cstd_vector__getElementConst(v, 3, &e);
         },
         CSYS_STATUS_OUT_OF_RANGE},
        {"getNextElement foreign",
         [&](auto v) {
             void* n;
             return cstd_vector__getNextElement(v, &foreign, &n);
         },
         CSYS_STATUS_OUT_OF_RANGE},
        {"getNextElement misaligned",
         [](auto v) {
             const void* n;
             // The address is inside the storage, so a test against begin and end alone would
             // accept it. Its offset of 1 byte is not a multiple of 16, so it is not the start of
             // an element.
             return cstd_vector__getNextElementConst(v, static_cast<char*>(v->begin_) + 1, &n);
         },
         CSYS_STATUS_OUT_OF_RANGE},
        {"getNextElement end",
         [](auto v) {
             void* n;
             // Offset 48 is a multiple of 16 but denotes index 3, which is no element. Stepping
             // from the last item, index 2, succeeds and yields null; stepping from the end is an
             // error.
             return cstd_vector__getNextElement(v, itemAt(v, 3), &n);
         },
         CSYS_STATUS_OUT_OF_RANGE},
        {"getNextElement null",
         [](auto v) {
             void* n;
             return cstd_vector__getNextElement(v, nullptr, &n);
         },
         CSYS_STATUS_BAD_ARGUMENT},
        {"insert past end", [&](auto v) { return cstd_vector__insert(v, 4, &foreign, 1); },
         CSYS_STATUS_OUT_OF_RANGE},
        {"insert before begin", [&](auto v) { return cstd_vector__insert(v, -1, &foreign, 1); },
         CSYS_STATUS_OUT_OF_RANGE},
        {"insert negative count", [&](auto v) { return cstd_vector__insert(v, 0, &foreign, -1); },
         CSYS_STATUS_OUT_OF_RANGE},
        {"insert null block", [](auto v) { return cstd_vector__insert(v, 0, nullptr, 1); },
         CSYS_STATUS_BAD_ARGUMENT},
        {"insertElement past end", [&](auto v) { return cstd_vector__insertElement(v, 4, &foreign); },
         CSYS_STATUS_OUT_OF_RANGE},
        {"erase past end", [](auto v) { return cstd_vector__erase(v, 2, 2); }, CSYS_STATUS_OUT_OF_RANGE},
        {"erase before begin", [](auto v) { return cstd_vector__erase(v, -1, 1); }, CSYS_STATUS_OUT_OF_RANGE},
        {"erase negative count", [](auto v) { return cstd_vector__erase(v, 0, -1); }, CSYS_STATUS_OUT_OF_RANGE},
        {"erase huge count", [](auto v) { return cstd_vector__erase(v, 1, PTRDIFF_MAX); },
         CSYS_STATUS_OUT_OF_RANGE},
        {"eraseElement size", [](auto v) { return cstd_vector__eraseElement(v, 3); }, CSYS_STATUS_OUT_OF_RANGE},
        {"resize negative", [](auto v) { return cstd_vector__resize(v, -1); }, CSYS_STATUS_OUT_OF_RANGE},
        {"resizeUninit negative", [](auto v) { return cstd_vector__resizeUninit(v, -1); },
         CSYS_STATUS_OUT_OF_RANGE},
        {"resizeFill negative", [&](auto v) { return cstd_vector__resizeFill(v, -1, &foreign); },
         CSYS_STATUS_OUT_OF_RANGE},
        {"resizeFill null fill", [](auto v) { return cstd_vector__resizeFill(v, 5, nullptr); },
         CSYS_STATUS_BAD_ARGUMENT},
        {"reserve negative", [](auto v) { return cstd_vector__reserve(v, -1); }, CSYS_STATUS_OUT_OF_RANGE},
        {"assignElements negative", [&](auto v) { return cstd_vector__assignElements(v, &foreign, -1); },
         CSYS_STATUS_OUT_OF_RANGE},
        {"reserve beyond addressable", [=](auto v) { return cstd_vector__reserve(v, kTooMany); },
         CSYS_STATUS_OVERFLOW},
        {"resize beyond addressable", [](auto v) { return cstd_vector__resize(v, PTRDIFF_MAX); },
         CSYS_STATUS_OVERFLOW},
        {"pushBack null", [](auto v) { return cstd_vector__pushBack(v, nullptr); }, CSYS_STATUS_BAD_ARGUMENT},
        {"append null", [](auto v) { return cstd_vector__append(v, nullptr); }, CSYS_STATUS_BAD_ARGUMENT},
        {"getSize null out", [](auto v) { return cstd_vector__getSize(v, nullptr); }, CSYS_STATUS_BAD_ARGUMENT},
    };
    for (const RejectCase& c : cases) {
        SCOPED_TRACE(c.name);
        cstd_vector v;
        build(&v, {1, 2, 3});
        // A plain copy of the struct that shares v's storage. It serves for comparison and must
        // not be ended, or the items would be destroyed twice.
        const cstd_vector before = v;
        EXPECT_EQ(c.op(&v), c.status);
        // Comparing the raw struct also catches a change the values would not show, such as a move
        // to new storage. The next line covers the items behind the pointer, which this comparison
        // does not reach.
        EXPECT_EQ(std::memcmp(&v, &before, sizeof v), 0);
        EXPECT_EQ(values(v), (std::vector<int64_t>{1, 2, 3}));
        // No slot ran, so the arguments are judged before the first element is touched.
        EXPECT_EQ(slotCalls(), (Calls{0, 0, 0, 0}));
        EXPECT_EQ(cstd_vector__destruct(&v), 0);
    }
}

// The first half uses a valid vector of size 0, where even index 0 is out of range; the second
// half gives constructors bad arguments and raw memory. Both expect a refusal that leaves the
// vector's bytes alone.
TEST_F(VectorEngineTest, EdgesOfEmptyVectorsAndRawConstructionAreRejected) {
    cstd_vector v;
    ASSERT_EQ(cstd_vector__constructWithVtable(&v, 0, kItemSize, &kItemTable), 0);
    EXPECT_EQ(cstd_vector__popBack(&v), CSYS_STATUS_OUT_OF_RANGE);
    EXPECT_EQ(cstd_vector__eraseElement(&v, 0), CSYS_STATUS_OUT_OF_RANGE);
    // Preset to an address that is neither null nor an element, so a write of either kind would
    // show up below.
    void* next = &v;
    EXPECT_EQ(cstd_vector__getNextElement(&v, &v, &next), CSYS_STATUS_OUT_OF_RANGE);
    EXPECT_EQ(next, &v) << "a failure writes no output";
    EXPECT_EQ(cstd_vector__destruct(&v), 0);

    // Has a release function but no allocator, to show that half a memory table is not accepted.
    // Captured by reference, so it must outlive the rows.
    const cstd_vectorMtable noAlloc{nullptr, csys_memory_free_internal};
    const struct {
        const char* name;
        std::function<int32_t(cstd_vector*)> op;
        int32_t status;
    } raw[] = {
        {"negative count", [](auto r) { return cstd_vector__constructWithVtable(r, -1, kItemSize, &kItemTable); },
         CSYS_STATUS_OUT_OF_RANGE},
        {"zero element size", [](auto r) { return cstd_vector__constructWithVtable(r, 1, 0, &kItemTable); },
         CSYS_STATUS_BAD_ARGUMENT},
        {"count times size overflows",
         [](auto r) { return cstd_vector__constructWithVtableUninit(r, PTRDIFF_MAX / 8 + 1, 8, nullptr); },
         CSYS_STATUS_OVERFLOW},
        {"null fill",
         [](auto r) { return cstd_vector__constructFillWithVtable(r, 2, kItemSize, nullptr, nullptr); },
         CSYS_STATUS_BAD_ARGUMENT},
        {"null block",
         [](auto r) { return cstd_vector__constructFromBlockWithVtable(r, kItemSize, nullptr, 2, nullptr); },
         CSYS_STATUS_BAD_ARGUMENT},
        {"memory table without alloc",
         [&](auto r) {
             return cstd_vector__constructWithVtableWithMtable(r, 1, kItemSize, &kItemTable, &noAlloc);
         },
         CSYS_STATUS_BAD_ARGUMENT},
        {"copy of null", [](auto r) { return cstd_vector__constructCopy(r, nullptr); }, CSYS_STATUS_BAD_ARGUMENT},
        {"null vector", [](auto) { return cstd_vector__constructWithVtable(nullptr, 1, kItemSize, &kItemTable); },
         CSYS_STATUS_BAD_ARGUMENT},
    };
    // In the overflow row the count is PTRDIFF_MAX / 8 + 1, which is 2^60 with 64-bit pointers;
    // times 8 bytes that makes 2^63, just past the limit. The null-vector row ignores r, so r is
    // trivially unchanged there.
    for (const auto& c : raw) {
        SCOPED_TRACE(c.name);
        cstd_vector r;
        // A non-zero pattern makes even a write of zeros visible. No destruct follows in this
        // loop, because a refused constructor leaves no vector behind, and ending these bytes
        // would treat the pattern as pointers.
        std::memset(&r, 0xA5, sizeof r);
        const cstd_vector before = r;
        EXPECT_EQ(c.op(&r), c.status);
        EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
    }
    EXPECT_EQ(slotCalls(), (Calls{0, 0, 0, 0}));
}

// An ended vector has no element size: it takes no element (instead of
// dividing by that size) and may be ended again.
TEST_F(VectorEngineTest, EndedVectorTakesNoElementAndCanBeEndedAgain) {
    const Item nine{9, kLive};
    cstd_vector v;
    build(&v, {1, 2});
    // Ends both items and leaves v in the state that the rest of the test examines.
    ASSERT_EQ(cstd_vector__destruct(&v), 0);
    const cstd_vector ended = v;
    // Each call asks for room for one element, so none can succeed as an empty request.
    const std::function<int32_t()> grows[] = {
        [&] { return cstd_vector__pushBack(&v, &nine); },
        [&] { return cstd_vector__insertElement(&v, 0, &nine); },
        [&] { return cstd_vector__insert(&v, 0, &nine, 1); },
        [&] { return cstd_vector__resize(&v, 1); },
        [&] { return cstd_vector__resizeFill(&v, 1, &nine); },
        [&] { return cstd_vector__resizeUninit(&v, 1); },
        [&] { return cstd_vector__reserve(&v, 1); },
        [&] { return cstd_vector__assignElements(&v, &nine, 1); },
    };
    for (size_t i = 0; i < std::size(grows); ++i) {
        // The calls have no names, so the message gives the position in the list, counted from 0.
        EXPECT_EQ(grows[i](), CSYS_STATUS_OVERFLOW) << "case " << i;
        // The ended state must survive every refusal, since the next call and the final destruct
        // start from it.
        EXPECT_EQ(std::memcmp(&v, &ended, sizeof v), 0) << "case " << i;
    }
    EXPECT_EQ(cstd_vector__destruct(&v), 0);
    // The two destructs belong to the first ending of {1, 2}. The refused calls copied nothing,
    // and the second ending found no element to destroy.
    EXPECT_EQ(slotCalls(), (Calls{0, 0, 0, 2}));
}

// In operations on two vectors one side is null and the other is `other`, so the refusal can be
// traced to a single argument. Assign and swap are tried with the null on either side.
TEST_F(VectorEngineTest, NullVectorIsABadArgumentForEveryOperation) {
    const Item item{1, kLive};
    cstd_vector other;
    build(&other, {1});
    // Valid outputs shared by the readers, so that the null vector is their one bad argument.
    // Their contents are not checked.
    void* p = nullptr;
    const void* cp = nullptr;
    intptr_t n = 0;
    int32_t n32 = 0;
    const std::function<int32_t()> ops[] = {
        [&] { return cstd_vector__constructCopy(nullptr, &other); },
        [&] { return cstd_vector__assign(nullptr, &other); },
        [&] { return cstd_vector__assign(&other, nullptr); },
        [&] { return cstd_vector__assignElements(nullptr, &item, 1); },
        [&] { return cstd_vector__destruct(nullptr); },
        [&] { return cstd_vector__resize(nullptr, 1); },
        [&] { return cstd_vector__resizeUninit(nullptr, 1); },
        [&] { return cstd_vector__resizeFill(nullptr, 1, &item); },
        [&] { return cstd_vector__reserve(nullptr, 1); },
        [&] { return cstd_vector__getSize(nullptr, &n); },
        [&] { return cstd_vector__getSize32(nullptr, &n32); },
        [&] { return cstd_vector__getCapacity(nullptr, &n); },
        [&] { return cstd_vector__getElementSize(nullptr, &n32); },
        [&] { return cstd_vector__getBeginEnd(nullptr, &p, &p); },
        [&] { return cstd_vector__getBeginEndConst(nullptr, &cp, &cp); },
        [&] { return cstd_vector__getBegin(nullptr, &p); },
        [&] { return cstd_vector__getBeginConst(nullptr, &cp); },
        [&] { return cstd_vector__getBeginSize(nullptr, &p, &n); },
        [&] { return cstd_vector__getBeginSizeConst(nullptr, &cp, &n); },
        [&] { return cstd_vector__getBeginSize32(nullptr, &p, &n32); },
        [&] { return cstd_vector__getBeginSize32Const(nullptr, &cp, &n32); },
        [&] { return cstd_vector__getElement(nullptr, 0, &p); },
        [&] { return cstd_vector__getElementConst(nullptr, 0, &cp); },
        [&] { return cstd_vector__getNextElement(nullptr, &item, &p); },
        [&] { return cstd_vector__getNextElementConst(nullptr, &item, &cp); },
        [&] { return cstd_vector__insert(nullptr, 0, &item, 1); },
        [&] { return cstd_vector__insertElement(nullptr, 0, &item); },
        [&] { return cstd_vector__erase(nullptr, 0, 1); },
        [&] { return cstd_vector__eraseElement(nullptr, 0); },
        [&] { return cstd_vector__pushBack(nullptr, &item); },
        [&] { return cstd_vector__popBack(nullptr); },
        [&] { return cstd_vector__clear(nullptr); },
        [&] { return cstd_vector__clearAndFreeMemory(nullptr); },
        [&] { return cstd_vector__append(nullptr, &other); },
        [&] { return cstd_vector__swap(nullptr, &other); },
        [&] { return cstd_vector__swap(&other, nullptr); },
    };
    for (size_t i = 0; i < std::size(ops); ++i) {
        EXPECT_EQ(ops[i](), CSYS_STATUS_BAD_ARGUMENT) << "case " << i;
    }
    // `other` took part in refused assign, append and swap calls and must come out of them with
    // its item intact.
    EXPECT_EQ(values(other), std::vector<int64_t>{1});
    EXPECT_EQ(cstd_vector__destruct(&other), 0);
}

// ---- empty slots: bytes --------------------------------------------------------

std::string bytesOf(const cstd_vector& v) {
    // The length is given explicitly because elements may contain zero bytes, at which a C string
    // would stop. It covers the live elements and leaves out spare capacity.
    return std::string(static_cast<const char*>(v.begin_), static_cast<size_t>(v.size_ * v.elementSize_));
}

// Without slots the engine works on raw bytes: new elements become zeros, copying and assigning
// transfer the element size, and ending an element does nothing. Elements of 3 bytes also show
// that the stride is the given size, with no rounding for alignment.
TEST_F(VectorEngineTest, EmptySlotsZeroCopyAndAssignBytesAndEndNothing) {
    // A null table and a table of null slots behave alike.
    const cstd_vectorVtable* const tables[] = {nullptr, &kEmptyTable};
    for (const cstd_vectorVtable* table : tables) {
        SCOPED_TRACE(table == nullptr ? "null table" : "table of null slots");
        cstd_vector v, w;
        ASSERT_EQ(cstd_vector__constructWithVtable(&v, 2, 3, table), 0);
        // Two elements of 3 bytes, zeroed in place of a construct call.
        EXPECT_EQ(bytesOf(v), std::string(6, '\0'));
        // The literal supplies 4 bytes including its terminator, but one element takes 3, so the
        // terminator does not enter the vector.
        ASSERT_EQ(cstd_vector__pushBack(&v, "abc"), 0);
        ASSERT_EQ(cstd_vector__insertElement(&v, 0, "xyz"), 0);
        // Four elements make 12 bytes: xyz, two zeroed ones, abc. The length is spelled out
        // because the literal contains zero bytes.
        EXPECT_EQ(bytesOf(v), std::string("xyz\0\0\0\0\0\0abc", 12));
        // Growing from 4 to 5 adds one fgh at the end; the erase then removes the two zeroed
        // elements at indexes 1 and 2, leaving xyz, abc and fgh.
        ASSERT_EQ(cstd_vector__resizeFill(&v, 5, "fgh"), 0);
        ASSERT_EQ(cstd_vector__erase(&v, 1, 2), 0);
        EXPECT_EQ(bytesOf(v), "xyzabcfgh");

        ASSERT_EQ(cstd_vector__constructFillWithVtable(&w, 2, 3, "klm", table), 0);
        EXPECT_EQ(bytesOf(w), "klmklm");
        // Puts three elements into a vector built for two, so the byte path is also tried with
        // growth.
        ASSERT_EQ(cstd_vector__assign(&w, &v), 0);
        EXPECT_EQ(bytesOf(w), "xyzabcfgh");
        ASSERT_EQ(cstd_vector__assignElements(&w, "pqrstu", 2), 0);
        EXPECT_EQ(bytesOf(w), "pqrstu");
        ASSERT_EQ(cstd_vector__resizeUninit(&w, 4), 0);
        // The two elements added by the uninitialised resize have unspecified bytes, so the
        // comparison stops after the first 6.
        EXPECT_EQ(bytesOf(w).substr(0, 6), "pqrstu");
        EXPECT_EQ(w.size_, 4);
        // w has to be ended here because it is constructed again below; a constructor treats its
        // target as raw memory and would lose the old storage.
        EXPECT_EQ(cstd_vector__destruct(&w), 0);

        cstd_vector u;
        ASSERT_EQ(cstd_vector__constructWithVtableUninit(&u, 3, 3, table), 0);
        // Size is the one thing checked, since the contents were not initialised.
        EXPECT_EQ(u.size_, 3);
        EXPECT_EQ(cstd_vector__constructCopy(&w, &v), 0);
        EXPECT_EQ(bytesOf(w), "xyzabcfgh");
        EXPECT_EQ(cstd_vector__destruct(&u), 0);
        EXPECT_EQ(cstd_vector__destruct(&w), 0);
        EXPECT_EQ(cstd_vector__destruct(&v), 0);
    }
}

// ---- growth ------------------------------------------------------------------------

TEST_F(VectorEngineTest, PushBackGrowsGeometricallyWithoutCallingSlotsToMove) {
    constexpr int64_t kCount = 10000;
    cstd_vector v;
    // The counted allocator makes storage requests visible. Starting with no elements must not
    // allocate, or the later comparison of allocations with growths would be off by one.
    ASSERT_EQ(cstd_vector__constructWithVtableWithMtable(&v, 0, kItemSize, &kItemTable, &kCountedMemory), 0);
    int64_t growths = 0;
    intptr_t capacity = 0;
    for (int64_t i = 0; i < kCount; ++i) {
        // Lives for one pass of the loop, which is enough because the vector stores a copy.
        const Item item{i, kLive};
        ASSERT_EQ(cstd_vector__pushBack(&v, &item), 0);
        // A changed capacity is taken as the sign of a growth; the allocator's own count confirms
        // it after the loop.
        if (v.capacity_ != capacity) {
            ++growths;
            capacity = v.capacity_;
        }
        // Capacity may reach twice the size, with a floor of 4 for tiny vectors. The first push
        // gives 4 <= max(2, 4), and growing from 8 to 16 happens at size 9, where 16 <= 18.
        ASSERT_LE(v.capacity_, std::max<intptr_t>(2 * v.size_, 4)) << "at " << i;
    }
    EXPECT_LE(growths, 13);  // 4, 8, ..., 16384
    // One allocation per growth also means that no push used temporary storage from this
    // allocator.
    EXPECT_EQ(csys_test_callCount("csys_memory_alloc_internal"), growths);
    // The first growth had no older storage to release, so releases trail allocations by one until
    // the vector is ended.
    EXPECT_EQ(csys_test_callCount("csys_memory_free_internal"), growths - 1);
    // Moving to bigger storage relocates the bytes: one copy per pushBack.
    EXPECT_EQ(slotCalls(), (Calls{0, kCount, 0, 0}));
    // Read after the last push, since every growth moves the items.
    const auto* first = static_cast<const Item*>(v.begin_);
    for (int64_t i = 0; i < kCount; ++i) {
        ASSERT_EQ(first[i].value, i);
    }
    EXPECT_EQ(cstd_vector__destruct(&v), 0);
    EXPECT_EQ(csys_test_callCount("csys_memory_free_internal"), growths);
    EXPECT_EQ(counts().calls[kDestruct], kCount);
}

// ---- memory tables -------------------------------------------------------------------

TEST_F(VectorEngineTest, MemoryTableServesItsVectorForItsWholeLife) {
    cstd_vector m, d, copy;
    ASSERT_EQ(cstd_vector__constructWithVtableWithMtable(&m, 2, kItemSize, &kItemTable, &kCountedMemory), 0);
    EXPECT_EQ(csys_test_callCount("csys_memory_alloc_internal"), 1);
    build(&d, {1, 2, 3});  // default storage: the exported allocator is not used
    EXPECT_EQ(csys_test_callCount("csys_memory_alloc_internal"), 1);

    // assign keeps the target's table: m grows through it.
    ASSERT_EQ(cstd_vector__assign(&m, &d), 0);
    // Three items do not fit in storage made for two, so a second block is allocated and the first
    // one released, both through m's own table.
    EXPECT_EQ(csys_test_callCount("csys_memory_alloc_internal"), 2);
    EXPECT_EQ(csys_test_callCount("csys_memory_free_internal"), 1);
    EXPECT_EQ(values(m), (std::vector<int64_t>{1, 2, 3}));

    // A copy of m is a vector of default storage.
    ASSERT_EQ(cstd_vector__constructCopy(&copy, &m), 0);
    EXPECT_EQ(copy.mtable_, nullptr);
    // Unchanged from before the copy: the copy does not inherit the counted allocator from its
    // source.
    EXPECT_EQ(csys_test_callCount("csys_memory_alloc_internal"), 2);

    // A failing allocation of the table is passed on and changes nothing.
    csys_test_failCall("csys_memory_alloc_internal", 1, -55);
    // The next push must need an allocation for the failure to take effect, so this step depends
    // on m having no room for a fourth item.
    const Item item{4, kLive};
    const cstd_vector before = m;
    // The allocator's own code comes back unaltered instead of being mapped to one of the CSYS
    // statuses.
    EXPECT_EQ(cstd_vector__pushBack(&m, &item), -55);
    EXPECT_EQ(std::memcmp(&m, &before, sizeof m), 0);
    EXPECT_EQ(values(m), (std::vector<int64_t>{1, 2, 3}));

    // swap moves the table with its storage.
    ASSERT_EQ(cstd_vector__swap(&m, &d), 0);
    // Storage must be released by the table that allocated it, so the two have to change owner
    // together.
    EXPECT_EQ(d.mtable_, &kCountedMemory);
    EXPECT_EQ(m.mtable_, nullptr);
    // A starting value for the checks below, which makes them independent of how many releases
    // came before.
    const int64_t freed = csys_test_callCount("csys_memory_free_internal");
    EXPECT_EQ(cstd_vector__destruct(&m), 0);
    // m now holds the storage d was built with, so ending it must not reach the counted release
    // function.
    EXPECT_EQ(csys_test_callCount("csys_memory_free_internal"), freed);

    // A failing release leaves the vector empty and valid; repeating succeeds.
    csys_test_failCall("csys_memory_free_internal", 1, -56);
    EXPECT_EQ(cstd_vector__destruct(&d), -56);
    // The items are ended before the release is attempted. With size 0, the repeated call does not
    // destroy them again, which would push the live count below zero.
    EXPECT_EQ(d.size_, 0);
    // The pointer is kept because the block has not been released yet; clearing it would leave the
    // second destruct nothing to free.
    EXPECT_NE(d.begin_, nullptr);
    EXPECT_EQ(cstd_vector__destruct(&d), 0);
    // The failed attempt is counted as well as the successful one.
    EXPECT_EQ(csys_test_callCount("csys_memory_free_internal"), freed + 2);
    EXPECT_EQ(cstd_vector__destruct(&copy), 0);
}

// ---- vectors of vectors: slots that are engine operations -------------------------------

int32_t innerConstruct(void* element) {
    // The element is raw memory of the outer vector and becomes an empty vector of items.
    // Returning the status lets a failure reach the outer operation.
    return cstd_vector__constructWithVtable(static_cast<cstd_vector*>(element), 0, kItemSize, &kItemTable);
}
int32_t innerCopy(void* d, const void* s) {
    // The target is raw memory and the source a live vector. Its items are copied in turn through
    // kItemTable, so the new inner vector has storage of its own.
    return cstd_vector__constructCopy(static_cast<cstd_vector*>(d), static_cast<const cstd_vector*>(s));
}
int32_t innerAssign(void* d, const void* s) {
    // Unlike the copy slot, this one expects a live vector as its target, whose items and storage
    // are reused or released.
    return cstd_vector__assign(static_cast<cstd_vector*>(d), static_cast<const cstd_vector*>(s));
}
// Ends the inner items and releases their storage. The outer vector frees just its own block, so
// without this slot the inner storage would be lost.
int32_t innerDestruct(void* e) { return cstd_vector__destruct(static_cast<cstd_vector*>(e)); }
// The order of the functions matters: construct and destruct share one signature, as do copy and
// assign, so a swapped pair would still compile.
constexpr cstd_vectorVtable kInnerTable{innerConstruct, innerCopy, innerAssign, innerDestruct, -1};

// Calls made through slots count just like direct ones, so the totals reveal how many inner
// vectors were made, copied and ended at each step.
TEST_F(VectorEngineTest, VectorsOfVectorsCallTheEngineThroughTheTableAndAreCounted) {
    cstd_vector outer, clone;
    ASSERT_EQ(cstd_vector__constructWithVtable(&outer, 2, sizeof(cstd_vector), &kInnerTable), 0);
    EXPECT_EQ(csys_test_callCount("cstd_vector__constructWithVtable"), 3);  // 1 direct, 2 slots
    auto* inner = static_cast<cstd_vector*>(outer.begin_);
    const Item a{10, kLive}, b{11, kLive};
    // After the three pushes inner[0] holds {10} and inner[1] holds {11, 10}; different lengths
    // and orders would expose mixed-up elements.
    ASSERT_EQ(cstd_vector__pushBack(&inner[0], &a), 0);
    ASSERT_EQ(cstd_vector__pushBack(&inner[1], &b), 0);
    ASSERT_EQ(cstd_vector__pushBack(&inner[1], &a), 0);

    ASSERT_EQ(cstd_vector__constructCopy(&clone, &outer), 0);
    EXPECT_EQ(csys_test_callCount("cstd_vector__constructCopy"), 3);  // 1 direct, 2 slots
    EXPECT_EQ(counts().calls[kCopy], 6);                              // 3 pushBack, 3 through the copies
    const auto* cloned = static_cast<const cstd_vector*>(clone.begin_);
    EXPECT_EQ(values(cloned[0]), std::vector<int64_t>{10});
    EXPECT_EQ(values(cloned[1]), (std::vector<int64_t>{11, 10}));
    // A copy of the struct's bytes would show the same values but share storage, and ending both
    // vectors would then release it twice.
    EXPECT_NE(cloned[1].begin_, inner[1].begin_);

    // Growing the outer vector relocates the inner vectors without a slot call.
    ASSERT_EQ(cstd_vector__resize(&outer, 5), 0);
    // The three calls so far plus one for each of the three new elements at indexes 2 to 4.
    EXPECT_EQ(csys_test_callCount("cstd_vector__constructWithVtable"), 6);
    EXPECT_EQ(csys_test_callCount("cstd_vector__constructCopy"), 3);
    // The old pointer may refer to storage released by the resize, so it is read again before use.
    inner = static_cast<cstd_vector*>(outer.begin_);
    EXPECT_EQ(values(inner[1]), (std::vector<int64_t>{11, 10}));

    ASSERT_EQ(cstd_vector__assign(&clone, &outer), 0);
    EXPECT_EQ(csys_test_callCount("cstd_vector__assign"), 1);  // reallocating: copies, no assigns
    // The three earlier copies plus five, one for each element of outer, including the three empty
    // ones.
    EXPECT_EQ(csys_test_callCount("cstd_vector__constructCopy"), 8);
    EXPECT_EQ(csys_test_callCount("cstd_vector__destruct"), 2);  // clone's two old inner vectors

    EXPECT_EQ(cstd_vector__destruct(&outer), 0);
    EXPECT_EQ(cstd_vector__destruct(&clone), 0);
    // Two ended during the assign, two direct calls just above, and five inner vectors in each of
    // outer and clone: 14 in total.
    EXPECT_EQ(csys_test_callCount("cstd_vector__destruct"), 2 + 2 + 10);
    // Internal paths are not counted: no direct call of these was made.
    EXPECT_EQ(csys_test_callCount("cstd_vector__insert"), 0);
    EXPECT_EQ(csys_test_callCount("cstd_vector__clear"), 0);
    EXPECT_EQ(csys_test_callCount("cstd_vector__clearAndFreeMemory"), 0);
}

}  // namespace
