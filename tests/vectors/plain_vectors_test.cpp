// Plain typed vectors: where the element size and table go among the
// engine's arguments, which engine operation each size reader calls, and
// real vectors of views, window records and inner vectors on the stand-in
// engine.
#include <gtest/gtest.h>

#include <cstring>

#include "support/fixture.hpp"
#include "vector_test_support.hpp"

namespace {

using ti_test::BoundView;
using ti_test::useCount;
using PlainVectors = ti_test::StandInTest;

// Asks the engine for the stored size of one element, which shows what the typed function really
// passed on. A failed read gives -1.
template <class Plain>
int32_t elementSizeOf(const Plain* v) {
    int32_t size = -1;
    EXPECT_EQ(cstd_vector__getElementSize(TI_ENGINE(v), &size), 0);
    return size;
}

// Reads the count straight from the engine, so that checks on other functions do not depend on the
// typed size readers.
template <class Plain>
int32_t sizeOf(const Plain* v) {
    int32_t size = -1;
    EXPECT_EQ(cstd_vector__getSize32(TI_ENGINE(v), &size), 0);
    return size;
}

// A memory table that counts what the engine asks of it.
int mtableAllocs = 0;
// The counter is never reset, so a test has to compare it with a value taken earlier. The
// allocation itself is left to the usual function.
int32_t countingAlloc(size_t size, void** p) {
    ++mtableAllocs;
    return csys_memory_alloc_internal(size, p);
}
int32_t countingFree(void** p) { return csys_memory_free_internal(p); }
// Vectors keep the address of this table and not a copy, so it must outlive them. Static storage
// takes care of that.
const cstd_vectorMtable countingMtable = {&countingAlloc, &countingFree};

// Callers give only a count, and the element size and the table are added by the typed function.
// Using 5 elements of 56 bytes makes a mix-up of the two numbers visible.
TEST_F(PlainVectors, ConstructAddsSizeThirdAndTableFourth) {
    cstd_vector_cimg_window8 v;
    ASSERT_EQ(cstd_vector_cimg_window8_construct(&v, 5), 0);
    EXPECT_EQ(csys_test_callCount("cstd_vector__constructWithVtable"), 1);
    EXPECT_EQ(sizeOf(&v), 5);
    EXPECT_EQ(elementSizeOf(&v), 56);
    EXPECT_EQ(v.engine_.vtable_, TI_ELEMENT_TABLE(cimg_window8));
    EXPECT_EQ(csys_test_callCount("cimg_window8_initUnbound"), 5);
    EXPECT_EQ(cstd_vector_cimg_window8_destruct(&v), 0);

    // The storage is raw again after the destruct and can be built anew. Call counts run on
    // through the test, so this second construct brings the total to 2.
    ASSERT_EQ(cstd_vector_cimg_window8_constructEmpty(&v), 0);
    EXPECT_EQ(csys_test_callCount("cstd_vector__constructWithVtable"), 2);
    EXPECT_EQ(sizeOf(&v), 0);
    EXPECT_EQ(elementSizeOf(&v), 56);
    EXPECT_EQ(cstd_vector_cimg_window8_destruct(&v), 0);

    // The uninit form has an engine operation of its own, but the size, element size and table
    // must arrive there just the same.
    ASSERT_EQ(cstd_vector_cimg_window8_constructUninit(&v, 2), 0);
    EXPECT_EQ(csys_test_callCount("cstd_vector__constructWithVtableUninit"), 1);
    EXPECT_EQ(sizeOf(&v), 2);
    EXPECT_EQ(elementSizeOf(&v), 56);
    EXPECT_EQ(v.engine_.vtable_, TI_ELEMENT_TABLE(cimg_window8));
    EXPECT_EQ(cstd_vector_cimg_window8_destruct(&v), 0);
}

// The memory table follows the element table. Both are checked by address in the built vector, and
// the counts of two constructs and two destructs show that the element table is also put to use.
TEST_F(PlainVectors, ConstructWithMtableAddsTheMemoryTableFifth) {
    cstd_vector_cimg_image32 v;
    ASSERT_EQ(cstd_vector_cimg_image32_constructWithMtable(&v, 2, &countingMtable), 0);
    EXPECT_EQ(csys_test_callCount("cstd_vector__constructWithVtableWithMtable"), 1);
    EXPECT_EQ(sizeOf(&v), 2);
    EXPECT_EQ(elementSizeOf(&v), 64);
    EXPECT_EQ(v.engine_.vtable_, TI_ELEMENT_TABLE(cimg_image32));
    EXPECT_EQ(v.engine_.mtable_, &countingMtable);
    EXPECT_EQ(csys_test_callCount("cimg_image32_constructUnbound"), 2);
    EXPECT_EQ(cstd_vector_cimg_image32_destruct(&v), 0);
    EXPECT_EQ(csys_test_callCount("cimg_image32_destruct"), 2);

    ASSERT_EQ(cstd_vector_cimg_image32_constructEmptyWithMtable(&v, &countingMtable), 0);
    EXPECT_EQ(sizeOf(&v), 0);
    EXPECT_EQ(v.engine_.mtable_, &countingMtable);
    // Only a rise is required after the push, because how many blocks the engine asks for is its
    // own affair. The rise proves that the growth went through the given memory table.
    const int allocsBefore = mtableAllocs;
    BoundView<cimg_image32> view;
    ASSERT_EQ(cstd_vector_cimg_image32_pushBack(&v, view.get()), 0);
    EXPECT_GT(mtableAllocs, allocsBefore);
    EXPECT_EQ(cstd_vector_cimg_image32_destruct(&v), 0);
}

TEST_F(PlainVectors, ConstructFillPutsTheFillElementBetweenSizeAndTable) {
    BoundView<cimg_image16> fill;
    ASSERT_EQ(fill.status(), 0);
    cstd_vector_cimg_image16 v;
    ASSERT_EQ(cstd_vector_cimg_image16_constructFill(&v, 3, fill.get()), 0);
    EXPECT_EQ(sizeOf(&v), 3);
    EXPECT_EQ(elementSizeOf(&v), 64);
    EXPECT_EQ(v.engine_.vtable_, TI_ELEMENT_TABLE(cimg_image16));
    // Each of the three elements is a copy of the fill view, so the root has 1 + 3 = 4 uses. The
    // fill stays the caller's and is ended by its own holder.
    EXPECT_EQ(csys_test_callCount("cimg_image16_constructCopy"), 3);
    EXPECT_EQ(useCount(fill.root()), 4);
    EXPECT_EQ(cstd_vector_cimg_image16_destruct(&v), 0);
    EXPECT_EQ(useCount(fill.root()), 1);
}

TEST_F(PlainVectors, ConstructFromBlockPutsTheSizeSecondAndTheTableLast) {
    BoundView<cimg_image16Const> view;
    ASSERT_EQ(view.status(), 0);
    cimg_image16Const block[2];
    // Byte copies take no uses, so the block only borrows from view and its entries must not be
    // ended. The count of 3 below is view plus the two copies in the vector.
    std::memcpy(&block[0], view.get(), sizeof block[0]);
    std::memcpy(&block[1], view.get(), sizeof block[1]);
    cstd_vector_cimg_image16Const v;
    ASSERT_EQ(cstd_vector_cimg_image16Const_constructFromBlock(&v, block, 2), 0);
    EXPECT_EQ(csys_test_callCount("cstd_vector__constructFromBlockWithVtable"), 1);
    EXPECT_EQ(sizeOf(&v), 2);
    EXPECT_EQ(elementSizeOf(&v), 64);
    EXPECT_EQ(v.engine_.vtable_, TI_ELEMENT_TABLE(cimg_image16Const));
    EXPECT_EQ(csys_test_callCount("cimg_image16Const_constructCopy"), 2);
    // The table must be the read-only one. A copy made through the writable type's operation would
    // be counted here.
    EXPECT_EQ(csys_test_callCount("cimg_image16_constructCopy"), 0);
    EXPECT_EQ(useCount(view.root()), 3);
    EXPECT_EQ(cstd_vector_cimg_image16Const_destruct(&v), 0);
    EXPECT_EQ(useCount(view.root()), 1);
}

// Each size reader against the engine operation it must call.
struct SizeReader {
    // The name appears only in failure messages, where it tells apart readers that share an engine
    // operation.
    const char* name;
    const char* engineOp;
    // All readers are brought to one signature with an intptr_t count, so a single loop can run
    // them whatever width they use.
    ti_status (*read)(cstd_vector_cimg_image8* v, intptr_t* count);
};

// The lambdas capture nothing, which lets them convert to plain function pointers. Readers without
// a width in their name are paired with the 32-bit engine operation, and the IntPtr ones with the
// operation that has no suffix.
const SizeReader kSizeReaders[] = {
    {"getSize", "cstd_vector__getSize32",
     [](cstd_vector_cimg_image8* v, intptr_t* n) {
         // The count starts at -1 and is handed on even when the read fails, so the caller must
         // look at the status first.
         int32_t s = -1;
         const ti_status st = cstd_vector_cimg_image8_getSize(v, &s);
         *n = s;
         return st;
     }},
    {"getSize32", "cstd_vector__getSize32",
     [](cstd_vector_cimg_image8* v, intptr_t* n) {
         int32_t s = -1;
         const ti_status st = cstd_vector_cimg_image8_getSize32(v, &s);
         *n = s;
         return st;
     }},
    {"getSizeIntPtr", "cstd_vector__getSize",
     [](cstd_vector_cimg_image8* v, intptr_t* n) { return cstd_vector_cimg_image8_getSizeIntPtr(v, n); }},
    {"getBeginSize", "cstd_vector__getBeginSize32",
     [](cstd_vector_cimg_image8* v, intptr_t* n) {
         // The signature demands a place for the start address, but only the count matters here
         // and the address is dropped.
         cimg_image8* b = nullptr;
         int32_t s = -1;
         const ti_status st = cstd_vector_cimg_image8_getBeginSize(v, &b, &s);
         *n = s;
         return st;
     }},
    {"getBeginSize32", "cstd_vector__getBeginSize32",
     [](cstd_vector_cimg_image8* v, intptr_t* n) {
         cimg_image8* b = nullptr;
         int32_t s = -1;
         const ti_status st = cstd_vector_cimg_image8_getBeginSize32(v, &b, &s);
         *n = s;
         return st;
     }},
    {"getBeginSizeIntPtr", "cstd_vector__getBeginSize",
     [](cstd_vector_cimg_image8* v, intptr_t* n) {
         cimg_image8* b = nullptr;
         return cstd_vector_cimg_image8_getBeginSizeIntPtr(v, &b, n);
     }},
    {"getBeginSizeConst", "cstd_vector__getBeginSize32Const",
     [](cstd_vector_cimg_image8* v, intptr_t* n) {
         // The const readers write a pointer to const, so the local has to be declared that way to
         // match.
         const cimg_image8* b = nullptr;
         int32_t s = -1;
         const ti_status st = cstd_vector_cimg_image8_getBeginSizeConst(v, &b, &s);
         *n = s;
         return st;
     }},
    {"getBeginSize32Const", "cstd_vector__getBeginSize32Const",
     [](cstd_vector_cimg_image8* v, intptr_t* n) {
         const cimg_image8* b = nullptr;
         int32_t s = -1;
         const ti_status st = cstd_vector_cimg_image8_getBeginSize32Const(v, &b, &s);
         *n = s;
         return st;
     }},
    {"getBeginSizeIntPtrConst", "cstd_vector__getBeginSizeConst",
     [](cstd_vector_cimg_image8* v, intptr_t* n) {
         const cimg_image8* b = nullptr;
         return cstd_vector_cimg_image8_getBeginSizeIntPtrConst(v, &b, n);
     }},
};

TEST_F(PlainVectors, SizeReadersCallTheirEngineOperation) {
    cstd_vector_cimg_image8 v;
    ASSERT_EQ(cstd_vector_cimg_image8_construct(&v, 3), 0);
    for (const SizeReader& reader : kSizeReaders) {
        intptr_t count = -1;
        // Some readers share an engine operation, and every round calls it twice, so only the
        // difference is meaningful. getSize32, for example, starts from the two calls left by
        // getSize.
        const int64_t calls = csys_test_callCount(reader.engineOp);
        EXPECT_EQ(reader.read(&v, &count), 0) << reader.name;
        EXPECT_EQ(count, 3) << reader.name;
        EXPECT_EQ(csys_test_callCount(reader.engineOp) - calls, 1) << reader.name;
        // The engine's failure comes back unchanged.
        csys_test_failCall(reader.engineOp, 1, -71);
        // The armed failure is used up by this call, so the next reader starts without one even
        // when it uses the same operation.
        EXPECT_EQ(reader.read(&v, &count), -71) << reader.name;
    }
    EXPECT_EQ(cstd_vector_cimg_image8_destruct(&v), 0);
}

// The forwarders hand the engine their arguments where they got them: each
// is run on real window vectors and judged by its effect, with positions and
// counts chosen so that swapping any two would show.
TEST_F(PlainVectors, ForwardersKeepTheirArgumentsInPlace) {
    using W = std::vector<int32_t>;
    // The widths 10 to 13 serve as labels, so a list of widths shows exactly which records a
    // vector holds and in what order.
    cimg_window8 records[4];
    for (int i = 0; i < 4; ++i) {
        std::memset(&records[i], 0, sizeof records[i]);
        records[i].width = 10 + i;
    }
    const auto widths = [](const cstd_vector_cimg_window8* v) {
        return ti_test::widthsOf(&cstd_vector_cimg_window8_getBeginSizeConst, v);
    };
    cstd_vector_cimg_window8 a;
    cstd_vector_cimg_window8 b;
    ASSERT_EQ(cstd_vector_cimg_window8_constructEmpty(&a), 0);
    ASSERT_EQ(cstd_vector_cimg_window8_constructFromBlock(&b, records, 2), 0);
    ASSERT_EQ(cstd_vector_cimg_window8_assign(&a, &b), 0);
    EXPECT_EQ(widths(&a), (W{10, 11}));
    EXPECT_EQ(widths(&b), (W{10, 11}));
    // Starting at the second record and taking three gives 11, 12, 13. None of the old content may
    // remain.
    ASSERT_EQ(cstd_vector_cimg_window8_assignElements(&a, records + 1, 3), 0);
    EXPECT_EQ(widths(&a), (W{11, 12, 13}));
    ASSERT_EQ(cstd_vector_cimg_window8_append(&a, &b), 0);
    EXPECT_EQ(widths(&a), (W{11, 12, 13, 10, 11}));
    EXPECT_EQ(widths(&b), (W{10, 11}));
    // Position 3 and count 2 differ on purpose. The records 12 and 13 go in behind the first three
    // elements; with the two numbers swapped they would land at position 2.
    ASSERT_EQ(cstd_vector_cimg_window8_insert(&a, 3, records + 2, 2), 0);
    EXPECT_EQ(widths(&a), (W{11, 12, 13, 12, 13, 10, 11}));
    // Four elements are removed from position 1 on, leaving the first and the last two. Swapped
    // numbers would remove only one element, at position 4.
    ASSERT_EQ(cstd_vector_cimg_window8_erase(&a, 1, 4), 0);
    EXPECT_EQ(widths(&a), (W{11, 10, 11}));
    ASSERT_EQ(cstd_vector_cimg_window8_insertElement(&a, 2, &records[3]), 0);
    EXPECT_EQ(widths(&a), (W{11, 10, 13, 11}));
    ASSERT_EQ(cstd_vector_cimg_window8_eraseElement(&a, 0), 0);
    EXPECT_EQ(widths(&a), (W{10, 13, 11}));
    ASSERT_EQ(cstd_vector_cimg_window8_resizeFill(&a, 5, &records[2]), 0);
    EXPECT_EQ(widths(&a), (W{10, 13, 11, 12, 12}));
    // This form leaves new elements unset, so the test only shrinks with it and never reads an
    // unset record.
    ASSERT_EQ(cstd_vector_cimg_window8_resizeUninit(&a, 2), 0);
    EXPECT_EQ(widths(&a), (W{10, 13}));
    // The added third element comes from the table's construct slot, which yields an unbound
    // record, hence the width 0.
    ASSERT_EQ(cstd_vector_cimg_window8_resize(&a, 3), 0);
    EXPECT_EQ(widths(&a), (W{10, 13, 0}));

    // Reserving may move the elements to another block, so the element pointers below are fetched
    // only afterwards.
    ASSERT_EQ(cstd_vector_cimg_window8_reserve(&a, 20), 0);
    intptr_t capacity = 0;
    ASSERT_EQ(cstd_vector_cimg_window8_getCapacity(&a, &capacity), 0);
    EXPECT_EQ(capacity, 20);
    cimg_window8* element = nullptr;
    ASSERT_EQ(cstd_vector_cimg_window8_getElement(&a, 1, &element), 0);
    EXPECT_EQ(element->width, 13);
    cimg_window8* next = nullptr;
    ASSERT_EQ(cstd_vector_cimg_window8_getNextElement(&a, element, &next), 0);
    EXPECT_EQ(next, element + 1);
    cimg_window8* begin = nullptr;
    cimg_window8* end = nullptr;
    ASSERT_EQ(cstd_vector_cimg_window8_getBeginEnd(&a, &begin, &end), 0);
    EXPECT_EQ(end - begin, 3);
    cimg_window8* first = nullptr;
    ASSERT_EQ(cstd_vector_cimg_window8_getBegin(&a, &first), 0);
    EXPECT_EQ(first, begin);
    EXPECT_EQ(begin->width, 10);

    // The two vectors differ in size and content here, so the exchange shows on both sides.
    ASSERT_EQ(cstd_vector_cimg_window8_swap(&a, &b), 0);
    EXPECT_EQ(widths(&a), (W{10, 11}));
    EXPECT_EQ(widths(&b), (W{10, 13, 0}));
    // The capacity drops to 0, so the block itself is gone and not just the elements. The other
    // vector, which owned this content before the swap, must not be affected.
    ASSERT_EQ(cstd_vector_cimg_window8_clearAndFreeMemory(&b), 0);
    ASSERT_EQ(cstd_vector_cimg_window8_getCapacity(&b, &capacity), 0);
    EXPECT_EQ(capacity, 0);
    EXPECT_EQ(widths(&a), (W{10, 11}));
    ASSERT_EQ(cstd_vector_cimg_window8_popBack(&a), 0);
    EXPECT_EQ(widths(&a), (W{10}));
    EXPECT_EQ(cstd_vector_cimg_window8_destruct(&a), 0);
    EXPECT_EQ(cstd_vector_cimg_window8_destruct(&b), 0);
}

// The typed functions leave the null check to the engine, so both ways must give the same status.
// Each count of 2 is one direct call and one through the forwarder, which proves that the
// forwarder did not return early.
TEST_F(PlainVectors, ForwardersTestNothingThemselves) {
    int32_t count = 0;
    const ti_status engine = cstd_vector__getSize32(nullptr, &count);
    EXPECT_EQ(cstd_vector_cimg_image8_getSize(nullptr, &count), engine);
    EXPECT_EQ(cstd_vector_cimg_image8_destruct(nullptr), cstd_vector__destruct(nullptr));
    EXPECT_EQ(csys_test_callCount("cstd_vector__getSize32"), 2);
    EXPECT_EQ(csys_test_callCount("cstd_vector__destruct"), 2);
}

TEST_F(PlainVectors, VectorsOfViewsShareTheRootBlocks) {
    BoundView<cimg_image8> a;
    BoundView<cimg_image8> b(2, 2);
    ASSERT_EQ(a.status(), 0);
    ASSERT_EQ(b.status(), 0);
    cstd_vector_cimg_image8* v = nullptr;
    ASSERT_EQ(cstd_vector_cimg_image8_new(&v), 0);
    ASSERT_EQ(cstd_vector_cimg_image8_pushBack(v, a.get()), 0);
    // Inserting at the front gives the order b, a, a. Together with the original views that makes
    // 3 uses of a's root and 2 of b's.
    ASSERT_EQ(cstd_vector_cimg_image8_insertElement(v, 0, b.get()), 0);
    ASSERT_EQ(cstd_vector_cimg_image8_pushBack(v, a.get()), 0);
    EXPECT_EQ(useCount(a.root()), 3);
    EXPECT_EQ(useCount(b.root()), 2);

    cimg_image8* element = nullptr;
    ASSERT_EQ(cstd_vector_cimg_image8_getElement(v, 0, &element), 0);
    EXPECT_EQ(element->root.object, b.root()->object);
    EXPECT_EQ(element->width, 2);
    const cimg_image8* next = nullptr;
    ASSERT_EQ(cstd_vector_cimg_image8_getNextElementConst(v, element, &next), 0);
    EXPECT_EQ(next->root.object, a.root()->object);

    cstd_vector_cimg_image8* copy = nullptr;
    // The clone adds one use per element, taking a from 3 to 5 and b from 2 to 3. Erasing the
    // clone's first element then brings b back to 2.
    ASSERT_EQ(cstd_vector_cimg_image8_newClone(&copy, v), 0);
    EXPECT_EQ(useCount(a.root()), 5);
    ASSERT_EQ(cstd_vector_cimg_image8_eraseElement(copy, 0), 0);
    EXPECT_EQ(useCount(b.root()), 2);
    ASSERT_EQ(cstd_vector_cimg_image8_popBack(v), 0);
    EXPECT_EQ(useCount(a.root()), 4);
    // v now holds b, a and the clone holds a, a, so the sizes are equal and cannot reveal the
    // swap. The clear below does: it ends two uses of a, from 4 to 2, where without the swap it
    // would end only one.
    ASSERT_EQ(cstd_vector_cimg_image8_swap(v, copy), 0);
    EXPECT_EQ(sizeOf(v), 2);
    EXPECT_EQ(sizeOf(copy), 2);
    ASSERT_EQ(cstd_vector_cimg_image8_clear(v), 0);
    EXPECT_EQ(useCount(a.root()), 2);

    ASSERT_EQ(cstd_vector_cimg_image8_delete(&copy), 0);
    ASSERT_EQ(cstd_vector_cimg_image8_delete(&v), 0);
    EXPECT_EQ(useCount(a.root()), 1);
    EXPECT_EQ(useCount(b.root()), 1);
    // Copies and ends went through the writable 8-bit table only.
    EXPECT_GT(csys_test_callCount("cimg_image8_constructCopy"), 0);
    EXPECT_GT(csys_test_callCount("cimg_image8_destruct"), 0);
    EXPECT_EQ(csys_test_callCount("cimg_image8Const_constructCopy"), 0);
    EXPECT_EQ(csys_test_callCount("cimg_image8Const_destruct"), 0);
}

// The clean-up rule a caller follows: a construct that fails leaves the
// storage raw (nothing to end), any other failure leaves the vector live
// with its old content, to be ended as usual.
TEST_F(PlainVectors, FailuresLeaveRawStorageRawAndLiveVectorsLive) {
    BoundView<cimg_image8Const> view;
    ASSERT_EQ(view.status(), 0);
    // Taken after the view was bound, so its own blocks are part of the baseline and any block
    // left over later is the vector's.
    const int64_t blocks = csys_test_liveBlocks();

    cstd_vector_cimg_image8Const raw;
    std::memset(&raw, 0xA5, sizeof raw);
    // The second of three copies fails, so one copy already exists and has to be undone. The use
    // count of 1 and the unchanged block count show that it was.
    csys_test_failCall("cimg_image8Const_constructCopy", 2, -91);
    EXPECT_EQ(cstd_vector_cimg_image8Const_constructFill(&raw, 3, view.get()), -91);
    // The pattern must still be in place byte for byte: a failed construct writes nothing into the
    // caller's storage, and so there is nothing to destruct.
    unsigned char untouched[sizeof raw];
    std::memset(untouched, 0xA5, sizeof untouched);
    EXPECT_EQ(std::memcmp(&raw, untouched, sizeof raw), 0);
    EXPECT_EQ(useCount(view.root()), 1);
    EXPECT_EQ(csys_test_liveBlocks(), blocks);

    cstd_vector_cimg_image8Const v;
    ASSERT_EQ(cstd_vector_cimg_image8Const_constructFill(&v, 2, view.get()), 0);
    csys_test_failCall("cimg_image8Const_constructCopy", 1, -92);
    EXPECT_EQ(cstd_vector_cimg_image8Const_pushBack(&v, view.get()), -92);
    EXPECT_EQ(sizeOf(&v), 2);
    // Growing from 2 to 5 takes three copies and the second one fails. The one already made is
    // ended again, which leaves the size at 2 and the uses at 3: the view and the two old
    // elements.
    csys_test_failCall("cimg_image8Const_constructCopy", 2, -93);
    EXPECT_EQ(cstd_vector_cimg_image8Const_resizeFill(&v, 5, view.get()), -93);
    EXPECT_EQ(sizeOf(&v), 2);
    EXPECT_EQ(useCount(view.root()), 3);
    EXPECT_EQ(cstd_vector_cimg_image8Const_destruct(&v), 0);
    EXPECT_EQ(useCount(view.root()), 1);
    EXPECT_EQ(csys_test_liveBlocks(), blocks);
}

TEST_F(PlainVectors, WindowVectorsCopyTheRecordsAsBytesAndEndThemWithoutACall) {
    static const uint8_t pixels[16] = {};
    cimg_window32Const records[2];
    for (int i = 0; i < 2; ++i) {
        std::memset(&records[i], 0, sizeof records[i]);
        // The two records differ in width and in pixel address, so a wrong order or a record
        // copied twice would show in the byte comparison.
        records[i] = cimg_window32Const{3 + i, 2, 1, 1, 0, 0, 4, 4, 4, pixels + i, 4};
    }
    cstd_vector_cimg_window32Const v;
    ASSERT_EQ(cstd_vector_cimg_window32Const_constructFromBlock(&v, records, 2), 0);
    cstd_vector_cimg_window32Const copy;
    ASSERT_EQ(cstd_vector_cimg_window32Const_constructCopy(&copy, &v), 0);
    const cimg_window32Const* begin = nullptr;
    const cimg_window32Const* end = nullptr;
    ASSERT_EQ(cstd_vector_cimg_window32Const_getBeginEndConst(&copy, &begin, &end), 0);
    // The comparison below reads two whole records from begin, so a shorter vector has to stop the
    // test first.
    ASSERT_EQ(end - begin, 2);
    EXPECT_EQ(std::memcmp(begin, records, sizeof records), 0);
    EXPECT_EQ(cstd_vector_cimg_window32Const_destruct(&copy), 0);
    EXPECT_EQ(cstd_vector_cimg_window32Const_destruct(&v), 0);
    // Every element was copied from an existing record, so no unbound one should have been built,
    // neither by this type's operation nor by the writable type's.
    EXPECT_EQ(csys_test_callCount("cimg_window32Const_initUnbound"), 0);
    EXPECT_EQ(csys_test_callCount("cimg_window32_initUnbound"), 0);
}

TEST_F(PlainVectors, InnerVectorsCopyAndEndTheirViews) {
    BoundView<cimg_image8Const> view;
    ASSERT_EQ(view.status(), 0);
    cstd_vector_vector_cimg_image8Const* outer = nullptr;
    ASSERT_EQ(cstd_vector_vector_cimg_image8Const_new(&outer), 0);
    EXPECT_EQ(elementSizeOf(outer), 56);
    EXPECT_EQ(outer->engine_.vtable_, TI_ELEMENT_TABLE(vector_cimg_image8Const));

    cstd_vector_cimg_image8Const inner;
    ASSERT_EQ(cstd_vector_cimg_image8Const_constructEmpty(&inner), 0);
    ASSERT_EQ(cstd_vector_cimg_image8Const_pushBack(&inner, view.get()), 0);
    ASSERT_EQ(cstd_vector_cimg_image8Const_pushBack(&inner, view.get()), 0);
    ASSERT_EQ(cstd_vector_vector_cimg_image8Const_pushBack(outer, &inner), 0);
    // The second inner vector comes from the construct slot and holds no views. The 5 uses are the
    // view, two in inner and two in the copy stored in outer.
    ASSERT_EQ(cstd_vector_vector_cimg_image8Const_resize(outer, 2), 0);
    EXPECT_EQ(useCount(view.root()), 5);

    cstd_vector_cimg_image8Const* element = nullptr;
    ASSERT_EQ(cstd_vector_vector_cimg_image8Const_getElement(outer, 0, &element), 0);
    // The stored inner vector must have a block of its own. Sharing begin_ with the original would
    // make both of them end the same views.
    EXPECT_NE(element->engine_.begin_, inner.engine_.begin_);
    EXPECT_EQ(sizeOf(element), 2);
    ASSERT_EQ(cstd_vector_vector_cimg_image8Const_getElement(outer, 1, &element), 0);
    EXPECT_EQ(sizeOf(element), 0);
    // Even the inner vector made by resize has its element size and table set, so views can be
    // pushed into it straight away.
    EXPECT_EQ(elementSizeOf(element), 64);
    EXPECT_EQ(element->engine_.vtable_, TI_ELEMENT_TABLE(cimg_image8Const));

    cstd_vector_vector_cimg_image8Const* clone = nullptr;
    // Cloning goes down through both levels: the first inner vector is copied with its two views,
    // from 5 uses to 7, and the empty one adds none.
    ASSERT_EQ(cstd_vector_vector_cimg_image8Const_newClone(&clone, outer), 0);
    EXPECT_EQ(useCount(view.root()), 7);

    ASSERT_EQ(cstd_vector_vector_cimg_image8Const_delete(&clone), 0);
    ASSERT_EQ(cstd_vector_vector_cimg_image8Const_delete(&outer), 0);
    // inner was only copied into outer, so it is still live and has to be ended by the test. With
    // the clone and outer already gone, this takes the count from 3 to 1.
    EXPECT_EQ(cstd_vector_cimg_image8Const_destruct(&inner), 0);
    EXPECT_EQ(useCount(view.root()), 1);
    EXPECT_EQ(csys_test_callCount("cimg_image8_constructCopy"), 0);
}

}  // namespace
