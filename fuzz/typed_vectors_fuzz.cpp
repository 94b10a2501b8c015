// Differential fuzz target of the typed vectors: an input picks an element
// family (image view, window record or inner vector) and decodes into a run
// of plain and shareable vector operations on five places per flavour
// (three in the target's storage, two heap pointers), some with a stand-in
// call or a call of the target's memory table armed to fail. A model keeps
// the elements of every place as record ids; after each step the status,
// every live vector's elements, size and element size, the heap pointers
// and the share counts of the root blocks must be as the rules of the
// engine and of the module's own operations say. At the end everything is
// ended and no block or shared object of the input may be left.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "csys/test.h"
#include "fuzz/fuzz_input.hpp"
#include "fuzz/vector_faults.hpp"
#include "fuzz/vector_families.hpp"
#include "fuzz/vector_records.hpp"

namespace {

using namespace ti_fuzz::vectors;
using ti_fuzz::fail;
using ti_fuzz::Input;

// The byte limit behind kMaxCount: a block of elements may not be larger than a pointer difference
// can express.
constexpr intptr_t kMaxBytes = PTRDIFF_MAX;
// Places 0 to 2 are vectors held by value and places 3 and 4 are heap pointers, so heap place i
// sits at heap[i - kStored].
constexpr int kStored = 3;
constexpr int kPlaces = 5;  // kStored in storage, the rest heap pointers
// The length of array_ and the largest count of a valid block drawn from it. It must not fall
// below the default small limit of count(), 6, or block() could hand out a valid count that runs
// past the array.
constexpr int32_t kBlockMax = 8;
constexpr size_t kMaxElements = 256;  // per vector, to keep an input's work small

// What one place should hold. RAW means no vector: nothing to end in a stored place, a null
// pointer in a heap place. In elems each entry is a record id, or kMade for an element the library
// made by itself. Steps change the model after the call, from the status and the recorded fault.
struct Model {
    enum State { RAW, LIVE, ENDED } state = RAW;  // ENDED: a heap block whose vector is ended
    std::vector<int> elems;
};

// The five places of one flavour with their models, index for index. Everything starts zeroed, so
// all models begin RAW and both heap pointers begin null, which is the pairing checkPlaces insists
// on.
template <class V>
struct Places {
    V stored[kStored]{};
    V* heap[kPlaces - kStored]{};
    Model model[kPlaces];

    static bool onHeap(int i) { return i >= kStored; }
    // For a heap place this is the pointer itself and can be null. The steps get their index from
    // pickLive, whose LIVE state implies a non-null pointer.
    V* object(int i) { return onHeap(i) ? heap[i - kStored] : &stored[i]; }
};

// The operations both flavours have, by the same names.
template <class Ops>
struct FlavourOps {
    using V = typename Ops::Record;
    // Names the operations as compile-time constants without their prefix, so that a step written
    // once as a template can call Ops::resize and the like for either flavour. Operations of a
    // single flavour are called through F::PlainOps or F::ShareableOps instead.
    static constexpr auto getBeginSizeConst = Ops::op_getBeginSizeConst;
    static constexpr auto getCapacity = Ops::op_getCapacity;
    static constexpr auto getElementSize = Ops::op_getElementSize;
    static constexpr auto pushBack = Ops::op_pushBack;
    static constexpr auto resize = Ops::op_resize;
    static constexpr auto reserve = Ops::op_reserve;
    static constexpr auto assign = Ops::op_assign;
    static constexpr auto assignElements = Ops::op_assignElements;
    static constexpr auto destruct = Ops::op_destruct;
    static constexpr auto makeNew = Ops::op_new;
    static constexpr auto newClone = Ops::op_newClone;
    static constexpr auto remove = Ops::op_delete;
};
template <class F>
struct PlainOps : FlavourOps<typename F::PlainOps> {
    static constexpr const char* kName = "plain";
};
template <class F>
struct ShareableOps : FlavourOps<typename F::ShareableOps> {
    static constexpr const char* kName = "shareable";
};

// A block of elements handed to an operation: its address, its count as
// passed (possibly invalid) and the ids of the elements read when valid.
template <class E>
struct Block {
    // A null address with count 0 is a valid empty block, while null with a positive count is a
    // bad argument. For an invalid count ids stays empty, and the steps read it as new content
    // only after a success.
    const E* first = nullptr;
    intptr_t count = 0;
    std::vector<int> ids;
};

// Plays one input against one element family. A step picks a place, decodes its arguments, works
// out the expected status from the model, makes the call through step(), compares with
// expectStatus and then updates the model. checkAll afterwards compares every place with its
// model, so a call that changes a vector it was not given is noticed too.
template <class F>
class Session {
public:
    using E = typename F::Element;
    using Plain = typename F::Plain;
    using Shareable = typename F::Shareable;
    using POps = PlainOps<F>;
    using SOps = ShareableOps<F>;
    // Finds the operations from the vector type, so a step such as pushBack(plain_) needs no
    // template argument: V is deduced from the Places passed in.
    template <class V>
    using OpsOf = std::conditional_t<std::is_same_v<V, Plain>, POps, SOps>;

    explicit Session(Input& in) : in_(in) {}

    // Ends after 96 steps or when the input is used up, whichever comes first, which bounds the
    // work of a long input. The operation and the flavour flag are read for every step, even where
    // the operation exists in one flavour and ignores the flag.
    void run() {
        for (int steps = 0; steps < 96 && in_.remaining() > 0; ++steps) {
            // Both ends of the range are included: 0 to 22 have their own case, and 23 and 24
            // share the default, which doubles the weight of the shareable pushBack and the plain
            // erase.
            const int op = in_.range(0, 24);
            const bool plain = in_.flag();
            switch (op) {
                case 0: plainConstruct(); break;
                case 1: shareableConstruct(); break;
                case 2: plain ? pushBack(plain_) : pushBack(shareable_); break;
                case 3: insert(); break;
                case 4: erase(); break;
                case 5: plain ? resize(plain_) : resize(shareable_); break;
                case 6: plain ? assign(plain_) : assign(shareable_); break;
                case 7: plain ? assignElements(plain_) : assignElements(shareable_); break;
                case 8: swapOrAppend(); break;
                case 9: getElement(); break;
                case 10: sizes(); break;
                case 11: plain ? reserve(plain_) : reserve(shareable_); break;
                case 12: plain ? destruct(plain_) : destruct(shareable_); break;
                case 13: plain ? newOrDelete(plain_, true) : newOrDelete(shareable_, true); break;
                case 14: plain ? newClone(plain_) : newClone(shareable_); break;
                case 15: plain ? newOrDelete(plain_, false) : newOrDelete(shareable_, false); break;
                case 16: query(); break;
                case 17: typeName(); break;
                case 18: assignVector(); break;
                case 19: reset(); break;
                case 20: resizeFill(); break;
                // Growing steps, and new and newClone, once more.
                case 21: plain ? pushBack(plain_) : insert(); break;
                case 22: plain ? newClone(shareable_) : newOrDelete(plain_, true); break;
                default: plain ? pushBack(shareable_) : erase(); break;
            }
            // Runs even when the step found no live place and returned early. Checking after each
            // step ties a difference to the operation that caused it, whose number goes into the
            // message.
            checkAll(op);
        }
        teardown();
    }

private:
    // The largest element count whose bytes still fit in kMaxBytes. With a 64-bit ptrdiff_t and
    // elements of 16 bytes, for example, it would be 2^59 - 1, and one more element has to be
    // answered with an overflow.
    static constexpr intptr_t kMaxCount = kMaxBytes / F::kElementSize;

    // ---- decoding -------------------------------------------------------

    // A count: mostly small, sometimes negative or beyond what the element
    // size allows (never one that is valid but would allocate much).
    intptr_t count(intptr_t small = 6) {
        // Of ten choices, 0 gives -1 to -4, 1 gives the minimum or another negative value, 2 gives
        // INTPTR_MAX or kMaxCount + 1 to kMaxCount + 4, and the other seven give 0 to small.
        // Nothing is drawn between small and kMaxCount, as such a count would be accepted and
        // allocated.
        switch (in_.range(0, 9)) {
            case 0: return -1 - in_.range(0, 3);
            case 1: return in_.flag() ? INTPTR_MIN : -static_cast<intptr_t>(in_.extent()) - 1;
            case 2: return in_.flag() ? INTPTR_MAX : kMaxCount + 1 + in_.range(0, 3);
            default: return in_.range(0, static_cast<int32_t>(small));
        }
    }
    // A position near [0, size], sometimes an edge value.
    intptr_t position(size_t size) {
        // For a vector of 3 elements the common branch gives -1 to 4: the valid positions, the
        // end, and one step outside on either side. Whether a position is valid depends on the
        // operation, so each caller judges it.
        return in_.range(0, 5) == 0 ? static_cast<intptr_t>(in_.coord())
                                    : in_.range(-1, static_cast<int32_t>(size) + 1);
    }

    // Gathers the indices of the live places and draws one of them. With places 0, 3 and 4 live,
    // the draw is 0 to 2 and a draw of 1 returns place 3. With none live it returns -1 and takes
    // nothing from the input, and callers must test for that before they index the model.
    template <class V>
    int pickLive(Places<V>& places) {
        int live[kPlaces];
        int n = 0;
        for (int i = 0; i < kPlaces; ++i) {
            if (places.model[i].state == Model::LIVE) {
                live[n++] = i;
            }
        }
        return n == 0 ? -1 : live[in_.range(0, n - 1)];
    }

    // Asks the library where the elements lie, outside step(), so no fault can hit the call. The
    // address holds until an operation moves or releases the storage, hence callers fetch it just
    // before they use it.
    template <class Ops>
    const E* elementsOf(const typename Ops::V* v) {
        const E* first = nullptr;
        int32_t size = -1;
        expect(Ops::getBeginSizeConst(v, &first, &size) == 0, "getBeginSizeConst", "failed");
        return first;
    }

    // An element to hand in: a record, or an element of the place itself.
    template <class Ops>
    const E* element(Places<typename Ops::V>& places, int i, int* id) {
        const Model& m = places.model[i];
        // Passing an element of the vector being changed tests aliasing: a growing operation may
        // move the storage its argument points into. The id is taken from the model before the
        // call, so the expected value does not depend on what becomes of the old storage.
        if (!m.elems.empty() && in_.flag()) {
            const size_t k = static_cast<size_t>(in_.range(0, static_cast<int32_t>(m.elems.size()) - 1));
            *id = m.elems[k];
            return elementsOf<Ops>(places.object(i)) + k;
        }
        *id = in_.range(0, kRecords - 1);
        return records_.get(*id);
    }

    // A block to hand in: records copied into the target's array, a range of
    // a live plain place (possibly the target's own elements), or null.
    Block<E> block(int self = -1, bool selfPlain = true, Places<Shareable>* selfShareable = nullptr) {
        Block<E> b;
        // Source 0 gives a null block, and 1 and 2 a range of the place's own elements. The rest
        // use array_, as do 1 and 2 when no place was given or the place is empty.
        const int source = in_.range(0, 5);
        if (source == 0) {
            b.first = nullptr;
            b.count = in_.flag() ? 0 : count();
            return b;
        }
        if (source <= 2 && self >= 0) {
            const std::vector<int>& elems =
                selfPlain ? plain_.model[self].elems : selfShareable->model[self].elems;
            if (!elems.empty()) {
                const E* first = selfPlain ? elementsOf<POps>(plain_.object(self))
                                           : elementsOf<SOps>(selfShareable->object(self));
                const int32_t k = in_.range(0, static_cast<int32_t>(elems.size()) - 1);
                // The length is limited to what follows k, so the range stays inside the vector:
                // with 5 elements and k = 2 it is 0 to 3. An empty range with a non-null address
                // is possible and valid.
                const int32_t n = in_.range(0, static_cast<int32_t>(elems.size()) - k);
                b.first = first + k;
                b.count = n;
                b.ids.assign(elems.begin() + k, elems.begin() + k + n);
                return b;
            }
        }
        std::vector<int> ids;
        for (int32_t k = 0; k < kBlockMax; ++k) {
            ids.push_back(in_.range(0, kRecords - 1));
            // A byte copy takes no share of a root block. The expected share counts therefore
            // contain nothing for array_, and its old contents can be overwritten without ending
            // them.
            std::memcpy(&array_[k], records_.get(ids.back()), sizeof(E));
        }
        b.first = array_;
        // All eight entries are filled before the count is chosen, so any valid count from either
        // branch, at most 8, finds real records behind it. Negative and huge counts must be
        // refused by the library before it reads the block.
        b.count = in_.range(0, 7) == 0 ? count() : in_.range(0, kBlockMax);
        if (b.count >= 0 && b.count <= kBlockMax) {
            b.ids.assign(ids.begin(), ids.begin() + b.count);
        }
        return b;
    }

    // ---- checks ---------------------------------------------------------

    static void expect(bool ok, const char* where, const char* what) {
        if (!ok) {
            fail(where, "%s", what);
        }
    }

    // When the armed fault struck, the operation must hand on exactly that fault's status, and the
    // status expected from the arguments no longer matters. Otherwise the arguments alone decide.
    // Callers can therefore pass the expected status without asking whether a fault was armed.
    void expectStatus(const char* where, ti_status got, ti_status expected) {
        if (fault_.fired()) {
            if (got != fault_.status()) {
                fail(where, "status %d, but call %lld (%s) was made to fail with %d", got,
                     static_cast<long long>(fault_.nth()), fault_.failing(), fault_.status());
            }
        } else if (got != expected) {
            fail(where, "status %d, expected %d", got, expected);
        }
    }

    template <class Ops>
    void checkPlaces(Places<typename Ops::V>& places, int op) {
        for (int i = 0; i < kPlaces; ++i) {
            const Model& m = places.model[i];
            // Compares two truth values: the pointer must be null exactly when the model is RAW. A
            // heap place whose vector was destructed is ENDED and must still have its pointer,
            // because the block itself has not been released.
            if (Places<typename Ops::V>::onHeap(i) &&
                (places.heap[i - kStored] == nullptr) != (m.state == Model::RAW)) {
                fail(Ops::kName, "after op %d: heap pointer %d is %p, model state %d", op, i,
                     static_cast<void*>(places.heap[i - kStored]), static_cast<int>(m.state));
            }
            if (m.state != Model::LIVE) {
                continue;
            }
            const typename Ops::V* v = places.object(i);
            const E* first = nullptr;
            // The outputs start at -1, which is no valid answer, so a reader that reports success
            // without writing its output fails the comparison below.
            int32_t size = -1;
            int32_t elementSize = -1;
            intptr_t capacity = -1;
            if (Ops::getBeginSizeConst(v, &first, &size) != 0 || Ops::getElementSize(v, &elementSize) != 0 ||
                Ops::getCapacity(v, &capacity) != 0) {
                fail(Ops::kName, "after op %d: place %d cannot be read", op, i);
            }
            // The capacity is checked from below only, since how much spare room a growing vector
            // keeps is left to the library. Steps with an exact rule, such as construction or
            // reset, test it themselves through capacityOf.
            if (size != static_cast<int32_t>(m.elems.size()) || elementSize != F::kElementSize ||
                capacity < size) {
                fail(Ops::kName, "after op %d: place %d has size %d (model %zu), element size %d, capacity %lld",
                     op, i, size, m.elems.size(), elementSize, static_cast<long long>(capacity));
            }
            for (int32_t k = 0; k < size; ++k) {
                // Contents are compared by record id, element by element and in order, so a lost,
                // doubled or misplaced element shows even if the size is right.
                if (!records_.holds(first[k], m.elems[static_cast<size_t>(k)])) {
                    fail(Ops::kName, "after op %d: place %d element %d is not record %d", op, i, k,
                         m.elems[static_cast<size_t>(k)]);
                }
            }
        }
    }

    // Adds up how many holders of root block r the live elements of both flavours account for.
    // Elements of RAW and ENDED places count for nothing, because their shares must have been
    // given back when they were ended.
    int64_t elementShares(int r) const {
        int64_t n = 0;
        auto add = [&](const Model& m) {
            if (m.state == Model::LIVE) {
                for (int id : m.elems) {
                    n += Records<F>::shares(id, r);
                }
            }
        };
        for (const Model& m : plain_.model) add(m);
        for (const Model& m : shareable_.model) add(m);
        return n;
    }

    void checkAll(int op) {
        checkPlaces<POps>(plain_, op);
        checkPlaces<SOps>(shareable_, op);
        // Window records are left out of the share count check. For the other families a root
        // block must have exactly the holders of the records themselves plus those of the live
        // elements: if the records account for 3 and two live elements for 1 each, 5 is right, 6
        // means a share was kept and 4 that one was given up too early.
        if constexpr (F::kKind != Kind::WINDOW) {
            for (int r = 0; r < kRoots; ++r) {
                int64_t uses = -1;
                const int64_t expected = Records<F>::recordShares(r) + elementShares(r);
                if (cstd_ptrhConst_getUseCount(records_.root(r), &uses) != 0 || uses != expected) {
                    fail("share counts", "after op %d: root block %d has %lld holders, expected %lld", op, r,
                         static_cast<long long>(uses), static_cast<long long>(expected));
                }
            }
        }
    }

    // ---- the rules after a failure ----------------------------------------

    // [pos, pos + n) was being ended from the back when a destruct slot
    // failed: the elements behind the failing one are gone, it and those
    // before it stay. A failure of the operation itself changes nothing.
    // A failed release of the storage by the memory table comes after all
    // of them were ended.
    void failedEnd(std::vector<int>& elems, intptr_t pos, intptr_t n) const {
        // Tested first because the release of storage comes after the elements were ended: the
        // whole range is gone although the operation failed.
        if (fault_.failedIn(kTableFree)) {
            elems.erase(elems.begin() + pos, elems.begin() + pos + n);
            return;
        }
        if (!fault_.failedInSlot(F::kSlots[DESTRUCT])) {
            return;
        }
        // Elements end from the back, so the number of destruct calls tells which one failed. With
        // pos = 2 and n = 5 the range is 2 to 6; if the second call failed, failing is 2 + 5 - 2 =
        // 5, so element 6 is removed from the model while 5 and those before it stay.
        const intptr_t failing = pos + n - fault_.calls(F::kSlots[DESTRUCT]);
        elems.erase(elems.begin() + failing + 1, elems.begin() + pos + n);
    }

    // The elements after a failed assignment of source to old, the vector
    // having had room for `capacity` elements: in place, elements assigned
    // before the failure keep the new value; a reallocating one keeps the
    // old elements unless their end failed, and none once they were ended
    // and the memory table failed to release their storage.
    std::vector<int> failedAssign(const std::vector<int>& old, const std::vector<int>& source,
                                  intptr_t capacity) const {
        // The case depends on the slot that failed and on n against the capacity before the call.
        // A failure in none of these places, such as a refused allocation, falls through all
        // branches and leaves the old elements.
        const auto n = static_cast<intptr_t>(source.size());
        const auto size = static_cast<intptr_t>(old.size());
        std::vector<int> after = old;
        if (fault_.failedIn(kTableFree)) {
            after.clear();
        } else if (fault_.failedInSlot(F::kSlots[ASSIGN])) {
            // The failing assign call changed nothing, hence the - 1: if the third call failed,
            // elements 0 and 1 have their new values and the rest their old ones.
            std::copy_n(source.begin(), fault_.calls(F::kSlots[ASSIGN]) - 1, after.begin());
        } else if (fault_.failedInSlot(F::kSlots[CONSTRUCT_COPY])) {
            // In place, the existing elements are assigned before further ones are
            // copy-constructed behind them. With 2 old elements, 4 new ones and room for 4, a
            // failing copy leaves 2 elements, both with new values. When the storage had to be
            // replaced, the copies went to the new block and the old elements are untouched.
            if (n <= capacity) {
                std::copy_n(source.begin(), std::min(n, size), after.begin());
            }
        } else if (fault_.failedInSlot(F::kSlots[DESTRUCT])) {
            // With new storage, the old elements are ended as a whole once the copies are made, so
            // a failure there leaves a front part of the old contents. In place, just the surplus
            // is ended: assigning 2 elements over 5 sets elements 0 and 1, then ends 4, 3 and 2 in
            // that order.
            if (n > capacity) {
                failedEnd(after, 0, size);
            } else {
                std::copy_n(source.begin(), n, after.begin());
                failedEnd(after, n, size - n);
            }
        }
        return after;
    }

    // After a failed new, newClone or delete of heap place i: the block
    // allocated (or the old one released) means the pointer is null; a
    // failed release leaves the ended vector in its block; a failed end
    // leaves the vector as the end left it.
    template <class Ops>
    void failedHeap(Places<typename Ops::V>& places, int i, typename Ops::V* before) {
        Model& m = places.model[i];
        // This test has to come before the one for the release. Once a new block was asked for,
        // the old vector and its block are already gone, so the place is RAW no matter which later
        // call failed.
        if (fault_.calls("csys_memory_alloc_internal") > 0) {
            m = Model{};
        } else if (fault_.failedIn("csys_memory_free_internal")) {
            // ENDED rather than RAW: the elements are gone but the block is still there and the
            // pointer still set. A later new, newClone or delete, or endAll, has to release it.
            m.state = Model::ENDED;
            m.elems.clear();
            expect(places.heap[i - kStored] == before, Ops::kName, "a failed release moved the pointer");
        } else {
            failedEnd(m.elems, 0, static_cast<intptr_t>(m.elems.size()));
            expect(places.heap[i - kStored] == before, Ops::kName, "a failed end moved the pointer");
        }
    }

    // ---- steps ----------------------------------------------------------

    // Inner vectors' own elements go through operations of the same names as
    // the outer vector's, so that a failure there could not be placed: for
    // them a stand-in fault strikes the step's first call only.
    template <class Call>
    ti_status step(Call call, int64_t maxNth = 24) {
        // Arming reads the input to decide on a fault within the first maxNth calls. Every
        // operation under test goes through here, whereas set-up and checks call the library
        // directly.
        fault_.arm(in_, F::kKind == Kind::INNER ? 1 : maxNth);
        const ti_status status = call();
        // Disarms before the caller makes further library calls of its own, such as capacityOf or
        // the readers in checkAll. The record of what struck stays readable after this, and
        // expectStatus, failedEnd and the like use it.
        fault_.finish();
        return status;
    }

    // Ends stored place i when it is live (no fault armed).
    template <class Ops>
    void makeRaw(Places<typename Ops::V>& places, int i) {
        // Constructing over a live vector would lose its elements and storage, which would show up
        // as leaked blocks at the end of the input. Callers pass stored places; a destructed one
        // is RAW again and can be constructed anew.
        if (places.model[i].state == Model::LIVE) {
            expect(Ops::destruct(places.object(i)) == 0, Ops::kName, "destruct of a live vector failed");
            places.model[i] = Model{};
        }
    }

    static ti_status countStatus(intptr_t n) {
        // Negative is tested first: -1 is out of range, kMaxCount + 1 overflows, and anything from
        // 0 to kMaxCount is accepted.
        return n < 0 ? CSYS_STATUS_OUT_OF_RANGE : n > kMaxCount ? CSYS_STATUS_OVERFLOW : 0;
    }

    // What building n elements `id` gives: the status (a bad argument found
    // before the count) and the elements on success.
    struct Built {
        ti_status status;
        std::vector<int> elems;
    };
    static Built built(intptr_t n, int id, bool badArgument = false) {
        const ti_status status = badArgument ? CSYS_STATUS_BAD_ARGUMENT : countStatus(n);
        // The list gets its length from n only when the count was accepted, so a value such as
        // INTPTR_MAX never reaches std::vector. A refused count gives an empty list.
        return {status, std::vector<int>(status == 0 ? static_cast<size_t>(n) : 0, id)};
    }

    void plainConstruct() {
        const int i = in_.range(0, kStored - 1);
        // Comes before any source is picked, so a copy never has the place under construction as
        // its own source.
        makeRaw<POps>(plain_, i);
        Plain* v = &plain_.stored[i];
        Model& m = plain_.model[i];
        // 0 and 1 make elements by count or none, 2 repeats one fill element, 3 copies a block, 4
        // copies a live vector, and 5 and 6 repeat 0 and 1 with a memory table.
        const int how = in_.range(0, 6);
        Built b{0, {}};
        ti_status status = 0;
        if (how <= 1) {
            const intptr_t n = how == 0 ? count() : 0;
            b = built(n, kMade);
            status = step(
                [&] { return how == 0 ? F::PlainOps::op_construct(v, n) : F::PlainOps::op_constructEmpty(v); });
        } else if (how >= 5) {
            // Storage from the target's memory table, which must have both slots.
            const cstd_vectorMtable* table = in_.range(0, 7) == 0 ? &kTableWithoutFree : &kTestTable;
            const intptr_t n = how == 5 ? count() : 0;
            // A table without its release function is a bad argument whatever the count is, and
            // even for the empty constructor, so that status takes precedence over a negative or
            // oversized count.
            b = built(n, kMade, table == &kTableWithoutFree);
            status = step([&] {
                return how == 5 ? F::PlainOps::op_constructWithMtable(v, n, table)
                                : F::PlainOps::op_constructEmptyWithMtable(v, table);
            });
        } else if (how == 2) {
            const intptr_t n = count();
            const int id = in_.range(0, kRecords);
            // The one id past the last record stands for a null fill. Null is refused only when
            // there is something to fill: with count 0 the result is an empty vector, and with a
            // negative count the range error is expected.
            const E* fill = id < kRecords ? records_.get(id) : nullptr;
            b = built(n, id, fill == nullptr && n > 0);
            status = step([&] { return F::PlainOps::op_constructFill(v, n, fill); });
        } else if (how == 3) {
            const int source = pickLive(plain_);
            const Block<E> from = block(source);
            b = {from.first == nullptr && from.count > 0 ? CSYS_STATUS_BAD_ARGUMENT : countStatus(from.count),
                 from.ids};
            status = step([&] { return F::PlainOps::op_constructFromBlock(v, from.first, from.count); });
        } else {
            const int source = pickLive(plain_);
            if (source < 0) {
                return;
            }
            b.elems = plain_.model[source].elems;
            status = step([&] { return F::PlainOps::op_constructCopy(v, plain_.object(source)); });
        }
        expectStatus("plain construct", status, b.status);
        // Construction must reserve exactly what it was asked for, in contrast to growth, where
        // spare capacity is allowed.
        if (status == 0 && capacityOf<POps>(v) != static_cast<intptr_t>(b.elems.size())) {
            fail("plain construct", "storage for %lld elements, not for the %zu made",
                 static_cast<long long>(capacityOf<POps>(v)), b.elems.size());
        }
        // After a failure the place stays RAW, so nothing reads or ends it later. Whatever the
        // failed constructor did not clean up is then found by the share counts or by the block
        // counts at the end of the input.
        if (status == 0) {
            m.state = Model::LIVE;
            m.elems = std::move(b.elems);
        }
    }

    void shareableConstruct() {
        const int i = in_.range(0, kStored - 1);
        makeRaw<SOps>(shareable_, i);
        Shareable* s = &shareable_.stored[i];
        Model& m = shareable_.model[i];
        const int how = in_.range(0, 3);
        ti_status expected = 0;
        std::vector<int> elems;
        ti_status status = 0;
        if (how <= 1) {
            const intptr_t n = how == 0 ? count() : 0;
            Built b = built(n, kMade);
            // The fault is kept off the end of a temporary with elements: its
            // failure leaves the temporary's storage with nobody to end it.
            const int64_t copies = F::kKind == Kind::IMAGE ? n : 0;
            // Bounds the calls a fault may strike. For 4 image views that is 4 + 4 + 3 = 11, for 4
            // window records 4 + 0 + 3 = 7. Refused or empty constructions use the ordinary limit
            // of 24.
            const int64_t maxNth = b.status == 0 && n > 0 ? n + copies + 3 : 24;
            status = step(
                [&] {
                    return how == 0 ? F::ShareableOps::op_construct(s, n) : F::ShareableOps::op_constructEmpty(s);
                },
                maxNth);
            expectStatus("shareable construct", status, b.status);
            // Built when the arguments were valid and the failure did not
            // strike before the clean-up run.
            if (status == 0 || (b.status == 0 && fault_.calls("csys_cleanupExecute_") > 0)) {
                // The place becomes LIVE even if the status reports a failure, because the vector
                // was already built when the clean-up failed. Leaving it RAW would lose its
                // elements and storage.
                m.state = Model::LIVE;
                m.elems = std::move(b.elems);
            }
            return;
        }
        if (how == 2) {
            const int source = pickLive(plain_);
            if (source < 0) {
                return;
            }
            elems = plain_.model[source].elems;
            status = step([&] { return F::ShareableOps::op_constructVector(s, plain_.object(source)); });
        } else {
            const int source = pickLive(shareable_);
            if (source < 0) {
                return;
            }
            elems = shareable_.model[source].elems;
            status = step([&] { return F::ShareableOps::op_constructCopy(s, shareable_.object(source)); });
        }
        // The source is a live vector, so no argument can be refused and any failure has to come
        // from the fault.
        expectStatus("shareable construct", status, expected);
        if (status == 0) {
            m.state = Model::LIVE;
            m.elems = std::move(elems);
        }
    }

    template <class V>
    void pushBack(Places<V>& places) {
        using Ops = OpsOf<V>;
        const int i = pickLive(places);
        if (i < 0) {
            return;
        }
        int id = 0;
        const E* e = in_.range(0, 15) == 0 ? nullptr : element<Ops>(places, i, &id);
        const ti_status status = step([&] { return Ops::pushBack(places.object(i), e); });
        expectStatus("pushBack", status, e == nullptr ? CSYS_STATUS_BAD_ARGUMENT : 0);
        // A failed push leaves the model as it was, which makes checkAll verify that the vector
        // still has its old elements and size, even when the failure struck while the storage was
        // being replaced.
        if (status == 0) {
            places.model[i].elems.push_back(id);
        }
    }

    // insert and insertElement of a plain place.
    void insert() {
        const int i = pickLive(plain_);
        if (i < 0) {
            return;
        }
        Model& m = plain_.model[i];
        const intptr_t size = static_cast<intptr_t>(m.elems.size());
        const intptr_t pos = position(m.elems.size());
        ti_status expected = 0;
        std::vector<int> ids;
        ti_status status = 0;
        if (in_.flag()) {
            int id = 0;
            const E* e = in_.range(0, 15) == 0 ? nullptr : element<POps>(plain_, i, &id);
            // A null element is reported before a bad position, so null at position -1 is a bad
            // argument and not out of range. The end position, pos == size, is valid here.
            expected = e == nullptr            ? CSYS_STATUS_BAD_ARGUMENT
                       : pos < 0 || pos > size ? CSYS_STATUS_OUT_OF_RANGE
                                               : 0;
            ids.push_back(id);
            status = step([&] { return F::PlainOps::op_insertElement(plain_.object(i), pos, e); });
        } else {
            Block<E> b = block(i);
            if (in_.range(0, 5) == 0 && b.first != nullptr) {
                // With 3 elements this gives kMaxCount - 2 to kMaxCount: counts that are
                // acceptable alone but too large together with what the vector holds. The library
                // must refuse them before touching the block, which has far fewer elements.
                b.count = kMaxCount - size + 1 + in_.range(0, 2);  // beyond what fits
                b.ids.clear();
            }
            // The order of these tests is the order in which the library must judge: null block,
            // then position or negative count, then overflow. A huge count at a bad position is
            // therefore out of range.
            expected = b.first == nullptr && b.count > 0      ? CSYS_STATUS_BAD_ARGUMENT
                       : pos < 0 || pos > size || b.count < 0 ? CSYS_STATUS_OUT_OF_RANGE
                       : b.count > kMaxCount - size           ? CSYS_STATUS_OVERFLOW
                                                              : 0;
            ids = b.ids;
            status = step([&] { return F::PlainOps::op_insert(plain_.object(i), pos, b.first, b.count); });
        }
        expectStatus("insert", status, expected);
        if (status == 0) {
            m.elems.insert(m.elems.begin() + pos, ids.begin(), ids.end());
        }
    }

    // erase, eraseElement, popBack, clear and clearAndFreeMemory of a plain place.
    void erase() {
        const int i = pickLive(plain_);
        if (i < 0) {
            return;
        }
        Model& m = plain_.model[i];
        Plain* v = plain_.object(i);
        const intptr_t size = static_cast<intptr_t>(m.elems.size());
        const int how = in_.range(0, 4);
        // Starts as the whole vector, which is what the two clearing forms end; the other forms
        // narrow it. One rule for validity and one for failures then serve all five.
        intptr_t pos = 0;
        intptr_t n = size;
        ti_status status = 0;
        if (how == 0) {
            pos = position(m.elems.size());
            n = in_.range(0, 5) == 0 ? count() : in_.range(-1, static_cast<int32_t>(size) + 1);
            status = step([&] { return F::PlainOps::op_erase(v, pos, n); });
        } else if (how == 1) {
            pos = position(m.elems.size());
            n = 1;
            status = step([&] { return F::PlainOps::op_eraseElement(v, pos); });
        } else if (how == 2) {
            // For an empty vector this makes pos -1, so the validity test below expects popBack to
            // report out of range without a special case.
            pos = size - 1;
            n = 1;
            status = step([&] { return F::PlainOps::op_popBack(v); });
        } else if (how == 3) {
            status = step([&] { return F::PlainOps::op_clear(v); });
        } else {
            status = step([&] { return F::PlainOps::op_clearAndFreeMemory(v); });
        }
        // Written as n <= size - pos because pos + n could overflow: with pos = 2 and n =
        // INTPTR_MAX the sum does not fit, while size - pos is harmless once pos is known to lie
        // between 0 and size.
        const bool valid = pos >= 0 && pos <= size && n >= 0 && n <= size - pos;
        expectStatus("erase", status, valid ? 0 : CSYS_STATUS_OUT_OF_RANGE);
        if (status == 0 && how == 4 && capacityOf<POps>(v) != 0) {
            fail("clearAndFreeMemory", "storage kept");
        }
        if (status == 0) {
            m.elems.erase(m.elems.begin() + pos, m.elems.begin() + pos + n);
        } else if (fault_.fired()) {
            // Reached only with a fault. Refused arguments also give a non-zero status, but then
            // pos and n may lie outside the vector and must not be used as a range.
            failedEnd(m.elems, pos, n);
        }
    }

    template <class V>
    void resize(Places<V>& places) {
        using Ops = OpsOf<V>;
        const int i = pickLive(places);
        if (i < 0) {
            return;
        }
        Model& m = places.model[i];
        const intptr_t size = static_cast<intptr_t>(m.elems.size());
        // Half of the draws shrink or keep the size, which exercises the ending of elements from
        // the back. The others grow by up to 4 or try an invalid count.
        const intptr_t n = in_.flag() ? in_.range(0, static_cast<int32_t>(size)) : count(size + 4);
        const ti_status status = step([&] { return Ops::resize(places.object(i), n); });
        expectStatus("resize", status, countStatus(n));
        if (status == 0) {
            m.elems.resize(static_cast<size_t>(n), kMade);
        } else if (fault_.fired() && n >= 0 && n < size) {
            // Shrinking can stop halfway, growing cannot: a failed growth must leave the old
            // elements as they were. Shrinking 5 elements to 2 ends the range from position 2 with
            // length 3.
            failedEnd(m.elems, n, size - n);
        }
    }

    void resizeFill() {
        const int i = pickLive(plain_);
        if (i < 0) {
            return;
        }
        Model& m = plain_.model[i];
        const intptr_t size = static_cast<intptr_t>(m.elems.size());
        const intptr_t n = in_.flag() ? in_.range(0, static_cast<int32_t>(size)) : count(size + 4);
        int id = 0;
        const E* fill = in_.range(0, 9) == 0 ? nullptr : element<POps>(plain_, i, &id);
        const ti_status status = step([&] { return F::PlainOps::op_resizeFill(plain_.object(i), n, fill); });
        // A null fill matters only when the vector grows, and then it is reported before the count
        // is judged: null with INTPTR_MAX is a bad argument, null with -1 is out of range, and
        // null while shrinking is accepted.
        expectStatus("resizeFill", status,
                     fill == nullptr && n > size ? CSYS_STATUS_BAD_ARGUMENT : countStatus(n));
        if (status == 0) {
            m.elems.resize(static_cast<size_t>(n), id);
        } else if (fault_.fired() && n >= 0 && n < size) {
            failedEnd(m.elems, n, size - n);
        }
    }

    template <class V>
    void reserve(Places<V>& places) {
        using Ops = OpsOf<V>;
        const int i = pickLive(places);
        if (i < 0) {
            return;
        }
        const intptr_t n = count(12);
        const ti_status status = step([&] { return Ops::reserve(places.object(i), n); });
        expectStatus("reserve", status, countStatus(n));
        intptr_t capacity = -1;
        // A count below the current capacity is accepted as well, so the test is for at least n.
        // The model is not changed; checkAll then shows that the elements survived a move to new
        // storage.
        if (status == 0 && (Ops::getCapacity(places.object(i), &capacity) != 0 || capacity < n)) {
            fail("reserve", "capacity %lld after reserving %lld", static_cast<long long>(capacity),
                 static_cast<long long>(n));
        }
    }

    template <class Ops>
    intptr_t capacityOf(const typename Ops::V* v) {
        intptr_t capacity = -1;
        expect(Ops::getCapacity(v, &capacity) == 0, Ops::kName, "getCapacity failed");
        return capacity;
    }

    template <class V>
    void assign(Places<V>& places) {
        using Ops = OpsOf<V>;
        const int i = pickLive(places);
        const int source = pickLive(places);
        // Both picks look at the same places, so either both are -1 or neither is, and testing i
        // covers source too.
        if (i < 0) {
            return;
        }
        Model& m = places.model[i];
        const std::vector<int> ids = places.model[source].elems;
        // Read before the call, since it decides whether the assignment works in place or in new
        // storage, and failedAssign needs that to tell what a failure leaves behind.
        const intptr_t capacity = capacityOf<Ops>(places.object(i));
        const ti_status status = step([&] { return Ops::assign(places.object(i), places.object(source)); });
        expectStatus("assign", status, 0);
        if (status == 0) {
            m.elems = ids;
        } else if (i != source) {
            m.elems = failedAssign(m.elems, ids, capacity);
        }
    }

    template <class V>
    void assignElements(Places<V>& places) {
        using Ops = OpsOf<V>;
        const int i = pickLive(places);
        if (i < 0) {
            return;
        }
        Model& m = places.model[i];
        Block<E> b;
        if constexpr (std::is_same_v<V, Plain>) {
            b = block(i);
        } else {
            b = block(i, false, &places);
        }
        const intptr_t capacity = capacityOf<Ops>(places.object(i));
        // Null with a positive count comes first, then a negative count. The size limit is looked
        // at only for a count beyond the present capacity, where new storage would be needed.
        const ti_status expected = b.first == nullptr && b.count > 0           ? CSYS_STATUS_BAD_ARGUMENT
                                   : b.count < 0                               ? CSYS_STATUS_OUT_OF_RANGE
                                   : b.count > capacity && b.count > kMaxCount ? CSYS_STATUS_OVERFLOW
                                                                               : 0;
        const ti_status status = step([&] { return Ops::assignElements(places.object(i), b.first, b.count); });
        expectStatus("assignElements", status, expected);
        if (status == 0) {
            m.elems = b.ids;
        } else if (fault_.fired()) {
            // Applies only when a fault struck. A block refused for its arguments must leave the
            // vector unchanged, and its ids may be empty.
            m.elems = failedAssign(m.elems, b.ids, capacity);
        }
    }

    void assignVector() {
        const int i = pickLive(shareable_);
        const int source = pickLive(plain_);
        if (i < 0 || source < 0) {
            return;
        }
        Model& m = shareable_.model[i];
        const std::vector<int> ids = plain_.model[source].elems;
        const intptr_t capacity = capacityOf<SOps>(shareable_.object(i));
        const ti_status status =
            step([&] { return F::ShareableOps::op_assignVector(shareable_.object(i), plain_.object(source)); });
        expectStatus("assignVector", status, 0);
        // No argument can be refused here, so expectStatus has already established that a non-zero
        // status comes from the fault.
        m.elems = status == 0 ? ids : failedAssign(m.elems, ids, capacity);
    }

    void reset() {
        const int i = pickLive(shareable_);
        if (i < 0) {
            return;
        }
        Model& m = shareable_.model[i];
        const ti_status status = step([&] { return F::ShareableOps::op_reset(shareable_.object(i)); });
        expectStatus("reset", status, 0);
        // Reset must give the storage back and not merely end the elements, so the capacity has to
        // be 0 afterwards.
        if (status == 0 && capacityOf<SOps>(shareable_.object(i)) != 0) {
            fail("reset", "storage kept");
        }
        if (status == 0) {
            m.elems.clear();
        } else {
            failedEnd(m.elems, 0, static_cast<intptr_t>(m.elems.size()));
        }
    }

    // swap or append of two live plain places (possibly the same one).
    void swapOrAppend() {
        const int i = pickLive(plain_);
        const int j = pickLive(plain_);
        if (i < 0) {
            return;
        }
        if (in_.flag()) {
            const ti_status status =
                step([&] { return F::PlainOps::op_swap(plain_.object(i), plain_.object(j)); });
            expectStatus("swap", status, 0);
            if (status == 0) {
                // Both places stay LIVE and exchange contents only. When i and j are the same
                // place this leaves it as it is, which is also what the library has to do.
                std::swap(plain_.model[i].elems, plain_.model[j].elems);
            }
            return;
        }
        // A copy is needed because i and j may be the same place, and std::vector::insert does not
        // accept a range of the vector it inserts into.
        const std::vector<int> ids = plain_.model[j].elems;
        if (plain_.model[i].elems.size() + ids.size() > kMaxElements) {
            return;  // appending a vector to itself doubles it
        }
        const ti_status status = step([&] { return F::PlainOps::op_append(plain_.object(i), plain_.object(j)); });
        expectStatus("append", status, 0);
        if (status == 0) {
            plain_.model[i].elems.insert(plain_.model[i].elems.end(), ids.begin(), ids.end());
        }
    }

    // getElement, getElementConst and getNextElementConst of a plain place.
    void getElement() {
        const int i = pickLive(plain_);
        if (i < 0) {
            return;
        }
        const size_t size = plain_.model[i].elems.size();
        const E* first = elementsOf<POps>(plain_.object(i));
        // The address of a record lies outside every vector, so an output that still equals it was
        // not written. A failed call must leave it in place.
        const E* sentinel = records_.get(0);
        const E* got = sentinel;
        const int how = in_.range(0, 2);
        if (how == 2) {
            // An element's address, the end, an address inside an element or
            // one outside the vector.
            const auto at = reinterpret_cast<uintptr_t>(first);
            // k may equal the size, which makes the address the end of the elements. It belongs to
            // no element and must be refused as out of range.
            const intptr_t k = in_.range(0, static_cast<int32_t>(size));
            const int where = in_.range(0, 3);
            const uintptr_t address = where == 3   ? reinterpret_cast<uintptr_t>(records_.get(1))
                                      : where == 2 ? at + static_cast<uintptr_t>(k) * F::kElementSize + 8
                                                   : at + static_cast<uintptr_t>(k) * F::kElementSize;
            // An empty vector without storage has no address to offset, so null is passed and a
            // bad argument expected. The record's address does not depend on the vector and is
            // used as it is.
            const E* element = first == nullptr && where != 3 ? nullptr : reinterpret_cast<const E*>(address);
            const bool valid = element != nullptr && where < 2 && static_cast<size_t>(k) < size;
            const ti_status status =
                step([&] { return F::PlainOps::op_getNextElementConst(plain_.object(i), element, &got); });
            expectStatus("getNextElement", status,
                         element == nullptr ? CSYS_STATUS_BAD_ARGUMENT
                         : valid            ? 0
                                            : CSYS_STATUS_OUT_OF_RANGE);
            // With 3 elements, the one after element 1 is first + 2, and after element 2 the
            // answer is null with status 0: reaching the end is a success, not an error.
            const E* next = static_cast<size_t>(k) + 1 < size ? first + k + 1 : nullptr;
            if (got != (status == 0 ? next : sentinel)) {
                fail("getNextElement", "after element %lld (form %d) of %zu gave %p, status %d",
                     static_cast<long long>(k), where, size, static_cast<const void*>(got), status);
            }
            return;
        }
        const intptr_t index = position(size);
        const ti_status status = step([&] {
            if (how == 1) {
                return F::PlainOps::op_getElementConst(plain_.object(i), index, &got);
            }
            // This form writes through a pointer to non-const elements, so it needs its own output
            // variable. It starts at the same sentinel, which lets one comparison cover both
            // forms.
            E* writable = const_cast<E*>(sentinel);
            const ti_status s = F::PlainOps::op_getElement(plain_.object(i), index, &writable);
            got = writable;
            return s;
        });
        const bool valid = index >= 0 && static_cast<size_t>(index) < size;
        expectStatus("getElement", status, valid ? 0 : CSYS_STATUS_OUT_OF_RANGE);
        if (got != (status == 0 ? first + index : sentinel)) {
            fail("getElement", "index %lld of %zu gave %p (first %p), status %d", static_cast<long long>(index),
                 size, static_cast<const void*>(got), static_cast<const void*>(first), status);
        }
    }

    // The size readers of both flavours: outputs written only on success.
    void sizes() {
        const bool plain = in_.flag();
        const int i = plain ? pickLive(plain_) : pickLive(shareable_);
        if (i < 0) {
            return;
        }
        const int64_t size = static_cast<int64_t>((plain ? plain_.model[i] : shareable_.model[i]).elems.size());
        const E* first = plain ? elementsOf<POps>(plain_.object(i)) : elementsOf<SOps>(shareable_.object(i));
        // The address of array_ never belongs to a vector, and -77 can be no size, so any output
        // that changes was written by the reader.
        E* const unsetElement = array_;
        constexpr int64_t kUnset = -77;
        int32_t size32 = kUnset;
        intptr_t sizePtr = kUnset;
        E* begin = unsetElement;
        E* end = unsetElement;
        const int how = plain ? in_.range(0, 4) : in_.range(0, 1);
        // What the reader writes on success: size32, sizePtr, begin, end.
        static constexpr bool kWrites[2][5][4] = {{{true, false, false, false}, {true, false, true, false}},
                                                  {{true, false, false, false},
                                                   {true, false, false, false},
                                                   {false, true, false, false},
                                                   {false, true, true, false},
                                                   {false, false, true, true}}};
        const ti_status status = step([&]() -> ti_status {
            if (!plain) {
                return how == 0 ? F::ShareableOps::op_getSize(shareable_.object(i), &size32)
                                : F::ShareableOps::op_getBeginSize(shareable_.object(i), &begin, &size32);
            }
            switch (how) {
                case 0: return F::PlainOps::op_getSize(plain_.object(i), &size32);
                case 1: return F::PlainOps::op_getSize32(plain_.object(i), &size32);
                case 2: return F::PlainOps::op_getSizeIntPtr(plain_.object(i), &sizePtr);
                case 3: return F::PlainOps::op_getBeginSizeIntPtr(plain_.object(i), &begin, &sizePtr);
                default: return F::PlainOps::op_getBeginEnd(plain_.object(i), &begin, &end);
            }
        });
        expectStatus("size readers", status, 0);
        const bool* writes = kWrites[plain ? 1 : 0][how];
        const bool written = status == 0;
        // Compares all four outputs for every reader, so one that writes an output it has no
        // business with, or any output after a failure, is caught. The expected end is null for a
        // vector without storage, which avoids adding to a null pointer.
        const bool ok = size32 == (written && writes[0] ? size : kUnset) &&
                        sizePtr == (written && writes[1] ? size : kUnset) &&
                        begin == (written && writes[2] ? first : unsetElement) &&
                        end == (written && writes[3] ? (first == nullptr ? nullptr : first + size) : unsetElement);
        if (!ok) {
            fail("size readers", "%s reader %d, status %d: size %d / %lld of %lld", plain ? "plain" : "shareable",
                 how, status, size32, static_cast<long long>(sizePtr), static_cast<long long>(size));
        }
    }

    template <class V>
    void destruct(Places<V>& places) {
        using Ops = OpsOf<V>;
        const int i = pickLive(places);
        if (i < 0) {
            return;
        }
        Model& m = places.model[i];
        const ti_status status = step([&] { return Ops::destruct(places.object(i)); });
        expectStatus("destruct", status, 0);
        if (status == 0) {
            // A stored vector can be constructed again at once, but a heap vector leaves its block
            // behind, so the place must stay distinct from one with a null pointer.
            m.state = Places<V>::onHeap(i) ? Model::ENDED : Model::RAW;
            m.elems.clear();
        } else {
            failedEnd(m.elems, 0, static_cast<intptr_t>(m.elems.size()));
        }
    }

    // Draws place 3 or 4 whatever its state, unlike pickLive. New, newClone and delete must cope
    // with a null pointer, a live vector and an ended one.
    int heapPlace() { return in_.range(kStored, kPlaces - 1); }

    // new or delete on a heap place: a fresh empty vector or a null pointer.
    template <class V>
    void newOrDelete(Places<V>& places, bool makeNew) {
        using Ops = OpsOf<V>;
        const int i = heapPlace();
        V** p = &places.heap[i - kStored];
        V* before = *p;
        const ti_status status = step([&] { return makeNew ? Ops::makeNew(p) : Ops::remove(p); });
        expectStatus(makeNew ? "new" : "delete", status, 0);
        if (status == 0) {
            // A successful new replaces whatever the place held by a fresh empty vector, and a
            // successful delete leaves null. The old contents leave the model in both cases, so
            // shares they still held would show in the counts.
            places.model[i] = makeNew ? Model{Model::LIVE, {}} : Model{};
        } else {
            failedHeap<Ops>(places, i, before);
        }
    }

    template <class V>
    void newClone(Places<V>& places) {
        using Ops = OpsOf<V>;
        const int i = heapPlace();
        // A source of -1, drawn on purpose or because nothing is live, becomes a null source.
        // Cloning null is valid and leaves the place with a null pointer.
        const int source = in_.range(0, 3) == 0 ? -1 : pickLive(places);
        V** p = &places.heap[i - kStored];
        V* before = *p;
        const V* from = source < 0 ? nullptr : places.object(source);
        // Copied before the call, because the assignment to the place's model must not depend on
        // the source's model still being intact.
        const std::vector<int> ids = source < 0 ? std::vector<int>{} : places.model[source].elems;
        const ti_status status = step([&] { return Ops::newClone(p, from); });
        expectStatus("newClone", status, 0);
        if (status != 0) {
            failedHeap<Ops>(places, i, before);
        } else if (from == nullptr) {
            places.model[i] = Model{};
        } else if (from != before) {
            places.model[i] = Model{Model::LIVE, ids};
        } else if (*p != before) {
            fail("newClone", "a clone of the vector itself moved the pointer");
        }
    }

    // The three queries by type name, with a live shareable place or null.
    void query() {
        const int i = in_.range(0, 4) == 0 ? -1 : pickLive(shareable_);
        Shareable* s = i < 0 ? nullptr : shareable_.object(i);
        // Starts as the exact type name, which the cases below turn into near misses: names must
        // match in full and with the same case.
        std::u16string name(F::kTypeName);
        bool matches = true;  // the own name or the engine's general one
        switch (in_.range(0, 7)) {
            case 0: break;
            case 1: {  // one letter's case changed
                const size_t k = static_cast<size_t>(in_.range(0, static_cast<int32_t>(name.size()) - 1));
                if (name[k] >= u'a' && name[k] <= u'z') {
                    name[k] = static_cast<char16_t>(name[k] - u'a' + u'A');
                } else if (name[k] >= u'A' && name[k] <= u'Z') {
                    name[k] = static_cast<char16_t>(name[k] - u'A' + u'a');
                } else {
                    // The chosen character is not a letter and has no other case, so it is
                    // replaced to make sure the name really differs.
                    name[k] = u'#';
                }
                matches = false;
                break;
            }
            case 2:
                name += in_.flag() ? u"x" : u"Shareable";
                matches = false;
                break;
            case 3:
                name.pop_back();
                matches = false;
                break;
            case 4:
                name.clear();
                matches = false;
                break;
            case 5: name = u"cstd_vectorShareable"; break;
            case 6:
                name = u"cstd_vectorShareable_";
                matches = false;
                break;
            default: {
                const std::u16string_view other = in_.pick(kTypeNames);
                // The list may yield this family's own name, so the expected match is worked out
                // by comparison and not assumed to fail.
                matches = other == F::kTypeName;
                name = other;
                break;
            }
        }
        const int how = in_.range(0, 2);
        // The address of a local variable, which no query can return. A result that was left
        // unwritten therefore differs from both possible answers, the object and null.
        void* sentinel = &name;
        void* result = sentinel;
        const ti_status status = step([&] {
            switch (how) {
                case 0: return F::ShareableOps::op_queryInterfaceByTypename(s, name.c_str(), &result);
                case 1: return F::ShareableOps::op_queryInterfaceByTypenameFinal(s, name.c_str(), &result);
                default:
                    // This form is handed the engine part of the object but must still answer with
                    // the address of the whole shareable vector.
                    return F::ShareableOps::entry_queryInterfaceByTypenameFinal(
                        s != nullptr ? &s->engine_ : nullptr, name.c_str(), &result);
            }
        });
        expectStatus("query", status, 0);
        // A name that does not match, or a null object, is a success with a null result. A failed
        // query must write null as well, in contrast to the element readers, which leave their
        // output alone.
        void* expected = status == 0 && matches ? static_cast<void*>(s) : nullptr;
        if (result != expected) {
            fail("query", "query %d of place %d by a name of %zu units gave %p, expected %p (status %d)", how, i,
                 name.size(), result, expected, status);
        }
    }

    void typeName() {
        const int i = in_.flag() ? -1 : pickLive(shareable_);
        // The name belongs to the type, so it must be given for a null object just as for a live
        // one.
        const cstd_vectorShareable* s = i < 0 ? nullptr : &shareable_.object(i)->engine_;
        const cstd_utf16* name = nullptr;
        const ti_status status = step([&] { return F::ShareableOps::entry_getTypename(s, &name); });
        expectStatus("getTypename", status, 0);
        if (status == 0 && (name == nullptr || std::u16string_view(name) != F::kTypeName)) {
            fail("getTypename", "not the type's name");
        }
    }

    // ---- the end of an input --------------------------------------------

    template <class Ops>
    void endAll(Places<typename Ops::V>& places) {
        for (int i = 0; i < kPlaces; ++i) {
            ti_status status = 0;
            if (Places<typename Ops::V>::onHeap(i)) {
                // Called for every heap place whatever its state: delete has to accept a null
                // pointer, release the block of an ended vector, and end and release a live one.
                // No fault is armed, so any non-zero status is an error.
                status = Ops::remove(&places.heap[i - kStored]);
                if (status == 0 && places.heap[i - kStored] != nullptr) {
                    fail(Ops::kName, "delete left the pointer set");
                }
            } else if (places.model[i].state == Model::LIVE) {
                status = Ops::destruct(places.object(i));
            }
            if (status != 0) {
                fail(Ops::kName, "ending place %d: status %d", i, status);
            }
            places.model[i] = Model{};
        }
    }

    void teardown() {
        // The -1 is no operation number, so a message carrying it comes from the end of an input.
        // It also gives an input without steps one check of the untouched places.
        checkAll(-1);
        endAll<POps>(plain_);
        endAll<SOps>(shareable_);
    }

    Input& in_;
    StepFault fault_;
    Records<F> records_;
    // Storage for the blocks handed in by address. It is refilled whenever block() uses it, and a
    // vector must have copied what it needs by the time the call returns.
    E array_[kBlockMax]{};
    Places<Plain> plain_;
    Places<Shareable> shareable_;
};

// A callable with a template parameter in place of an argument, so that the dispatch can choose
// the family at run time. The session is a temporary and is destroyed, with its records, before
// the call returns.
struct RunFamily {
    Input& in;
    template <class F>
    void operator()() {
        Session<F>(in).run();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    csys_test_reset();
    // Counts from before the input are the reference, not zero, so blocks that are alive for other
    // reasons do not count as leaks. The memory table keeps a count of its own and is compared
    // separately.
    const int64_t blocks = csys_test_liveBlocks();
    const int64_t shared = csys_test_liveShared();
    const int64_t tableBlocks = TestTable::live();
    {
        // The inner scope makes sure that the input reader and the session are gone before the
        // counts are compared; blocks still held by the records would otherwise look like leaks.
        Input in(data, size);
        RunFamily run{in};
        // The first byte picks the element family, and the session decodes its steps from what
        // follows.
        Families::dispatch(in.byte(), run);
    }
    if (TestTable::live() != tableBlocks) {
        fail("end of input", "the memory table holds %lld blocks, %lld before",
             static_cast<long long>(TestTable::live()), static_cast<long long>(tableBlocks));
    }
    if (csys_test_liveBlocks() != blocks || csys_test_liveShared() != shared) {
        fail("end of input", "%lld blocks and %lld shared objects alive, %lld and %lld before",
             static_cast<long long>(csys_test_liveBlocks()), static_cast<long long>(csys_test_liveShared()),
             static_cast<long long>(blocks), static_cast<long long>(shared));
    }
    return 0;
}
