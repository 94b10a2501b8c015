// Test elements for the vector engine: a 16-byte item whose element method
// table counts every slot call, can fail the nth call of a slot, and tracks
// live items and misuse (a slot called on an element that is not live).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "csys/csys.h"
#include "support/fixture.hpp"

namespace vector_test {

struct Item {
    int64_t value;
    int64_t marker;  // kLive while the engine holds the item alive
};
constexpr int64_t kLive = 0x4c495645;
constexpr int32_t kItemSize = static_cast<int32_t>(sizeof(Item));
constexpr int32_t kSlotFailure = -7301;

enum Slot { kConstruct, kCopy, kAssign, kDestruct, kSlotCount };

struct Counts {
    std::array<int64_t, kSlotCount> calls{};
    std::array<int64_t, kSlotCount> failAt{};  // call number that fails, 0: none
    int64_t live = 0;
    int64_t misuse = 0;
};

inline Counts& counts() {
    static Counts c;
    return c;
}

inline void failSlot(Slot slot, int64_t nth) { counts().failAt[slot] = counts().calls[slot] + nth; }

inline bool slotFails(Slot slot) {
    Counts& c = counts();
    return ++c.calls[slot] == c.failAt[slot];
}

inline int32_t itemConstruct(void* e) {
    if (slotFails(kConstruct)) {
        return kSlotFailure;
    }
    *static_cast<Item*>(e) = Item{0, kLive};
    ++counts().live;
    return 0;
}

inline int32_t itemCopy(void* d, const void* s) {
    if (slotFails(kCopy)) {
        return kSlotFailure;
    }
    const Item& source = *static_cast<const Item*>(s);
    counts().misuse += source.marker != kLive;
    *static_cast<Item*>(d) = Item{source.value, kLive};
    ++counts().live;
    return 0;
}

inline int32_t itemAssign(void* d, const void* s) {
    if (slotFails(kAssign)) {
        return kSlotFailure;
    }
    Item& target = *static_cast<Item*>(d);
    const Item& source = *static_cast<const Item*>(s);
    counts().misuse += source.marker != kLive || target.marker != kLive;
    target.value = source.value;
    return 0;
}

inline int32_t itemDestruct(void* e) {
    if (slotFails(kDestruct)) {
        return kSlotFailure;
    }
    Item& item = *static_cast<Item*>(e);
    counts().misuse += item.marker != kLive;
    item.marker = 0;
    --counts().live;
    return 0;
}

inline constexpr cstd_vectorVtable kItemTable{itemConstruct, itemCopy, itemAssign, itemDestruct, -1};
inline constexpr cstd_vectorVtable kEmptyTable{nullptr, nullptr, nullptr, nullptr, -1};
// Storage through the stand-in's exported allocator, so that it is counted.
inline constexpr cstd_vectorMtable kCountedMemory{csys_memory_alloc_internal, csys_memory_free_internal};

// Items outside any vector (sources of copies): live-marked, not counted.
inline std::vector<Item> items(std::initializer_list<int64_t> values) {
    std::vector<Item> out;
    for (int64_t v : values) {
        out.push_back(Item{v, kLive});
    }
    return out;
}

inline std::vector<int64_t> values(const cstd_vector& v) {
    std::vector<int64_t> out;
    const auto* first = static_cast<const Item*>(v.begin_);
    for (intptr_t i = 0; i < v.size_; ++i) {
        out.push_back(first[i].value);
    }
    return out;
}

inline std::array<int64_t, kSlotCount> slotCalls() { return counts().calls; }

// Fixture: slot counts cleared before, no live item and no misuse after.
class VectorEngineTest : public ti_test::StandInTest {
protected:
    void SetUp() override {
        ti_test::StandInTest::SetUp();
        counts() = Counts{};
    }
    void TearDown() override {
        EXPECT_EQ(counts().live, 0) << "items not ended";
        EXPECT_EQ(counts().misuse, 0) << "slot called on an element that is not live";
        ti_test::StandInTest::TearDown();
    }
    // A vector of items holding `vals`, built outside the counts.
    void build(cstd_vector* v, std::initializer_list<int64_t> vals) {
        const std::vector<Item> source = items(vals);
        ASSERT_EQ(cstd_vector__constructFromBlockWithVtable(v, kItemSize, source.data(),
                                                            static_cast<intptr_t>(source.size()), &kItemTable),
                  0);
        counts().calls = {};
    }
};

}  // namespace vector_test
