// One scenario over all thirteen element types (element_families.hpp): each
// family's table and every forwarding operation of both flavours reaching
// its engine operation with the status passed back.
#include <gtest/gtest.h>

#include <functional>

#include "element_families.hpp"
#include "support/fixture.hpp"

namespace {

using namespace ti_test::element_types;

// Injected failures show where each call lands: a fault is armed on a named operation, the table
// slot or forwarder is called, and the same status must come back with that operation counted
// once. The family type supplies the names and callables, so each test body serves every type in
// Families. Counts and faults outlast a single call, so they are reset between cases.
template <class F>
class AllElementTypes : public ti_test::StandInTest {};

TYPED_TEST_SUITE(AllElementTypes, Families);

TYPED_TEST(AllElementTypes, TableHoldsTheRowsOperations) {
    using F = TypeParam;
    const cstd_vectorVtable* table = F::table();
    EXPECT_EQ(table->flags, -1);
    const void* slots[4] = {
        reinterpret_cast<const void*>(table->construct), reinterpret_cast<const void*>(table->constructCopy),
        reinterpret_cast<const void*>(table->assign), reinterpret_cast<const void*>(table->destruct)};
    for (int i = 0; i < 4; ++i) {
        // Compares only presence; which operation a filled slot reaches is settled by the fault
        // below.
        EXPECT_EQ(slots[i] != nullptr, F::kSlots[i] != nullptr) << i;
    }
    // Each filled slot returns its operation's failure unchanged.
    typename F::Element a{};
    typename F::Element b{};
    // Varies with the element size: 16 bytes gives -916.
    const ti_status failure = -900 - F::kElementSize;
    struct Slot {
        int index;
        std::function<ti_status()> call;
    };
    const Slot calls[] = {{0, [&] { return table->construct(&a); }},
                          {1, [&] { return table->constructCopy(&a, &b); }},
                          {2, [&] { return table->assign(&a, &b); }},
                          {3, [&] { return table->destruct(&a); }}};
    for (const Slot& slot : calls) {
        const char* operation = F::kSlots[slot.index];
        // An empty slot is a null function pointer and must not be called.
        if (operation == nullptr) {
            continue;
        }
        csys_test_failCall(operation, 1, failure);
        EXPECT_EQ(slot.call(), failure) << operation;
        EXPECT_EQ(csys_test_callCount(operation), 1) << operation;
        csys_test_reset();
    }
}

TYPED_TEST(AllElementTypes, ForwardersReachTheirEngineOperation) {
    for (const ForwardingOp& op : TypeParam::forwardingOps()) {
        csys_test_reset();
        csys_test_failCall(op.engineOp, 1, -1234);
        EXPECT_EQ(op.call(), -1234) << op.name;
        EXPECT_EQ(csys_test_callCount(op.engineOp), 1) << op.name;
    }
    EXPECT_EQ(TypeParam::ShareableOps::entry_referTo(), 0);
}

}  // namespace
