// Generic vector engine: plain vectors of fixed-size elements that the engine
// handles only through their element method table, with storage from the
// default allocator or from the vector's own memory table.
//
// Rules shared by every operation:
// - An empty slot means: construct = zero bytes, constructCopy and assign =
//   copy the element's bytes, destruct = nothing. A null table is a table of
//   empty slots. The table's flags field is not read.
// - Elements are relocated by their bytes when storage grows or elements are
//   shifted (every element type of the toolkit is trivially relocatable), so
//   growth never calls a slot and cannot fail half-way.
// - A slot's failure is returned unchanged. Elements an operation made before
//   the failure are ended again and the vector keeps its old content (insert,
//   resize, construct, reallocating assign). An in-place assign that fails
//   leaves the elements assigned so far. A failing destruct stops there: the
//   elements behind it are ended and removed, the failing one and those before
//   it stay in the vector, so that the operation can be repeated.
// - A failing operation writes none of its outputs.
// - Storage moves only once the old block has been released: when the memory
//   table cannot release it, the elements just made are ended again, the new
//   block goes back and the vector keeps its old storage and content (a
//   reallocating assign, whose old elements are already ended by then, keeps
//   its old storage empty).
// - A vector without an element size (an ended one) has room for nothing:
//   every operation that would add elements to it fails.
#include <algorithm>
#include <cstring>
#include <utility>

#include "csys/internal.h"
#include "vector_engine.hpp"

namespace csys_vector {
namespace {

using Byte = unsigned char;

constexpr intptr_t kMaxBytes = PTRDIFF_MAX;
constexpr intptr_t kFirstCapacity = 4;

void copyBytes(void* target, const void* source, size_t n) {
    if (n != 0) {
        std::memmove(target, source, n);
    }
}

// Largest element count whose storage size is representable; none for an
// element size that is not positive (an ended vector's).
intptr_t maxCount(int32_t elementSize) { return elementSize > 0 ? kMaxBytes / elementSize : 0; }

// The slots of one element type, with the empty-slot defaults.
struct Elements {
    const cstd_vectorVtable* table;
    size_t size;

    explicit Elements(const cstd_vector* v) : table(v->vtable_), size(static_cast<size_t>(v->elementSize_)) {}
    Elements(const cstd_vectorVtable* t, int32_t elementSize) : table(t), size(static_cast<size_t>(elementSize)) {}

    Byte* at(Byte* first, intptr_t i) const { return first + static_cast<size_t>(i) * size; }
    const Byte* at(const Byte* first, intptr_t i) const { return first + static_cast<size_t>(i) * size; }
    size_t bytes(intptr_t n) const { return static_cast<size_t>(n) * size; }

    // Ends [first, first + n) from the back, ignoring failures (roll-back).
    void endQuietly(Byte* first, intptr_t n) const {
        if (table == nullptr || table->destruct == nullptr) {
            return;
        }
        for (intptr_t i = n; i-- > 0;) {
            (void)table->destruct(at(first, i));
        }
    }

    // Ends [first, first + n) from the back. On failure *live receives the
    // count of leading elements still live (the failing one included).
    int32_t end(Byte* first, intptr_t n, intptr_t* live) const {
        *live = 0;
        if (table == nullptr || table->destruct == nullptr) {
            return 0;
        }
        for (intptr_t i = n; i-- > 0;) {
            const int32_t status = table->destruct(at(first, i));
            if (status < 0) {
                *live = i + 1;
                return status;
            }
        }
        return 0;
    }

    // Builds raw elements [first, first + n) one by one with make(i); when one
    // fails, ends the ones already made and returns its status.
    template <class Make>
    int32_t buildEach(Byte* first, intptr_t n, Make make) const {
        for (intptr_t i = 0; i < n; ++i) {
            const int32_t status = make(i);
            if (status < 0) {
                endQuietly(first, i);
                return status;
            }
        }
        return 0;
    }

    // Brings raw [first, first + n) to life; on failure ends what it made.
    int32_t construct(Byte* first, intptr_t n) const {
        if (table == nullptr || table->construct == nullptr) {
            if (n != 0) {
                std::memset(first, 0, bytes(n));
            }
            return 0;
        }
        return buildEach(first, n, [&](intptr_t i) { return table->construct(at(first, i)); });
    }

    // Copies source[0, n) into raw target[0, n); on failure ends what it made.
    int32_t copyConstruct(Byte* target, const Byte* source, intptr_t n) const {
        if (table == nullptr || table->constructCopy == nullptr) {
            copyBytes(target, source, bytes(n));
            return 0;
        }
        return buildEach(target, n,
                         [&](intptr_t i) { return table->constructCopy(at(target, i), at(source, i)); });
    }

    // Makes n copies of fill in raw target[0, n); on failure ends what it made.
    int32_t fillConstruct(Byte* target, const Byte* fill, intptr_t n) const {
        if (table == nullptr || table->constructCopy == nullptr) {
            for (intptr_t i = 0; i < n; ++i) {
                std::memcpy(at(target, i), fill, size);
            }
            return 0;
        }
        return buildEach(target, n, [&](intptr_t i) { return table->constructCopy(at(target, i), fill); });
    }

    // Assigns source[i] to live target[i], first to last (so a source that
    // lies further on in the same storage is read before it is written).
    int32_t assign(Byte* target, const Byte* source, intptr_t n) const {
        if (table == nullptr || table->assign == nullptr) {
            copyBytes(target, source, bytes(n));
            return 0;
        }
        for (intptr_t i = 0; i < n; ++i) {
            const int32_t status = table->assign(at(target, i), at(source, i));
            if (status < 0) {
                return status;
            }
        }
        return 0;
    }
};

Byte* begin(const cstd_vector* v) { return static_cast<Byte*>(v->begin_); }

int32_t allocStorage(const cstd_vectorMtable* mtable, size_t bytes, Byte** storage) {
    *storage = nullptr;
    if (bytes == 0) {
        return 0;
    }
    void* p = nullptr;
    const int32_t status = mtable != nullptr ? mtable->alloc(bytes, &p) : csysx_alloc(bytes, &p);
    if (status < 0) {
        return status;
    }
    if (p == nullptr) {
        return CSYS_STATUS_NO_MEMORY;
    }
    *storage = static_cast<Byte*>(p);
    return 0;
}

int32_t freeStorage(const cstd_vectorMtable* mtable, void* storage) {
    if (storage == nullptr) {
        return 0;
    }
    void* p = storage;
    const int32_t status = mtable != nullptr ? mtable->free(&p) : csysx_free(&p);
    return status < 0 ? status : 0;
}

// Whether [a, a + aBytes) and [b, b + bBytes) share a byte. Addresses are
// compared as integers: the two ranges may belong to different blocks.
bool overlaps(const void* a, size_t aBytes, const void* b, size_t bBytes) {
    const auto x = reinterpret_cast<uintptr_t>(a);
    const auto y = reinterpret_cast<uintptr_t>(b);
    return aBytes != 0 && bBytes != 0 && x < y + bBytes && y < x + aBytes;
}

// Capacity for at least `needed` elements: doubling, so that a run of
// pushBack costs amortised O(1). `needed` is at most maxCount.
intptr_t grownCapacity(const cstd_vector* v, intptr_t needed) {
    const intptr_t limit = maxCount(v->elementSize_);
    const intptr_t doubled = v->capacity_ > limit / 2 ? limit : std::max(v->capacity_ * 2, kFirstCapacity);
    return std::max(needed, std::min(doubled, limit));
}

// Moves the elements to new storage of `capacity` elements (>= size).
int32_t relocate(cstd_vector* v, intptr_t capacity) {
    const Elements el(v);
    Byte* fresh = nullptr;
    const int32_t status = allocStorage(v->mtable_, el.bytes(capacity), &fresh);
    if (status < 0) {
        return status;
    }
    copyBytes(fresh, v->begin_, el.bytes(v->size_));
    if (const int32_t freed = freeStorage(v->mtable_, v->begin_); freed < 0) {
        (void)freeStorage(v->mtable_, fresh);
        return freed;
    }
    v->begin_ = fresh;
    v->capacity_ = capacity;
    return 0;
}

// Opens a gap of `count` elements at `pos` (0 <= pos <= size) and lets
// build(gap) bring them to life; build ends what it made when it fails, and
// the vector is then left as it was. `source` (sourceCount elements) is what
// build reads: when it lies in the vector's own storage and would be moved,
// the elements are built in fresh storage, before the old one is touched.
// `live`: whether build makes live elements (to be ended on a roll-back).
template <class Build>
int32_t insertBuilt(cstd_vector* v, intptr_t pos, intptr_t count, const void* source, intptr_t sourceCount,
                    bool live, Build&& build) {
    if (count == 0) {
        return 0;
    }
    if (count > maxCount(v->elementSize_) - v->size_) {
        return CSYS_STATUS_OVERFLOW;
    }
    const Elements el(v);
    const intptr_t needed = v->size_ + count;
    Byte* const old = begin(v);
    const size_t tailBytes = el.bytes(v->size_ - pos);
    const bool aliased = overlaps(source, el.bytes(sourceCount), old, el.bytes(v->capacity_));

    // Appending in place moves nothing, so a source inside the vector stays put.
    if (needed <= v->capacity_ && (!aliased || pos == v->size_)) {
        Byte* const gap = el.at(old, pos);
        copyBytes(el.at(gap, count), gap, tailBytes);
        const int32_t status = build(gap);
        if (status < 0) {
            copyBytes(gap, el.at(gap, count), tailBytes);
            return status;
        }
        v->size_ = needed;
        return 0;
    }

    const intptr_t capacity = needed <= v->capacity_ ? v->capacity_ : grownCapacity(v, needed);
    Byte* fresh = nullptr;
    int32_t status = allocStorage(v->mtable_, el.bytes(capacity), &fresh);
    if (status < 0) {
        return status;
    }
    status = build(el.at(fresh, pos));
    if (status < 0) {
        (void)freeStorage(v->mtable_, fresh);
        return status;
    }
    copyBytes(fresh, old, el.bytes(pos));
    copyBytes(el.at(fresh, pos + count), el.at(old, pos), tailBytes);
    status = freeStorage(v->mtable_, old);
    if (status < 0) {
        if (live) {
            el.endQuietly(el.at(fresh, pos), count);
        }
        (void)freeStorage(v->mtable_, fresh);
        return status;
    }
    v->begin_ = fresh;
    v->size_ = needed;
    v->capacity_ = capacity;
    return 0;
}

// Ends and removes [pos, pos + count) (a valid range). When a destruct
// fails, the elements behind the failing one are removed and it stays.
int32_t eraseRange(cstd_vector* v, intptr_t pos, intptr_t count) {
    if (count == 0) {
        return 0;
    }
    const Elements el(v);
    Byte* const first = el.at(begin(v), pos);
    intptr_t live = 0;
    const int32_t status = el.end(first, count, &live);
    copyBytes(el.at(first, live), el.at(first, count), el.bytes(v->size_ - pos - count));
    v->size_ -= count - live;
    return status;
}

// Builds a vector from nothing: storage for exactly `count` elements, made
// by build(el, storage). v is written only on success.
template <class Build>
int32_t constructBuilt(cstd_vector* v, intptr_t count, int32_t elementSize, const cstd_vectorVtable* vtable,
                       const cstd_vectorMtable* mtable, Build&& build) {
    if (v == nullptr || elementSize <= 0) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    if (mtable != nullptr && (mtable->alloc == nullptr || mtable->free == nullptr)) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    if (count < 0) {
        return CSYS_STATUS_OUT_OF_RANGE;
    }
    if (count > maxCount(elementSize)) {
        return CSYS_STATUS_OVERFLOW;
    }
    const Elements el(vtable, elementSize);
    Byte* storage = nullptr;
    int32_t status = allocStorage(mtable, el.bytes(count), &storage);
    if (status < 0) {
        return status;
    }
    status = build(el, storage);
    if (status < 0) {
        (void)freeStorage(mtable, storage);
        return status;
    }
    *v = cstd_vector{};
    v->begin_ = storage;
    v->size_ = count;
    v->capacity_ = count;
    v->elementSize_ = elementSize;
    v->vtable_ = vtable;
    v->mtable_ = mtable;
    return 0;
}

// Gives v `count` copies of block in fresh storage, possibly of another
// element type; v's old elements are ended and its old storage released.
int32_t replaceElements(cstd_vector* v, const void* block, intptr_t count, int32_t elementSize,
                        const cstd_vectorVtable* vtable) {
    if (count > maxCount(elementSize)) {
        return CSYS_STATUS_OVERFLOW;
    }
    const Elements fresh(vtable, elementSize);
    Byte* storage = nullptr;
    int32_t status = allocStorage(v->mtable_, fresh.bytes(count), &storage);
    if (status < 0) {
        return status;
    }
    status = fresh.copyConstruct(storage, static_cast<const Byte*>(block), count);
    if (status < 0) {
        (void)freeStorage(v->mtable_, storage);
        return status;
    }
    intptr_t live = 0;
    status = Elements(v).end(begin(v), v->size_, &live);
    if (status < 0) {
        fresh.endQuietly(storage, count);
        (void)freeStorage(v->mtable_, storage);
        v->size_ = live;
        return status;
    }
    v->size_ = 0;  // the old elements are ended
    status = freeStorage(v->mtable_, v->begin_);
    if (status < 0) {
        fresh.endQuietly(storage, count);
        (void)freeStorage(v->mtable_, storage);
        return status;
    }
    v->begin_ = storage;
    v->size_ = count;
    v->capacity_ = count;
    v->elementSize_ = elementSize;
    v->vtable_ = vtable;
    return 0;
}

int32_t checkSize32(intptr_t size) { return size > INT32_MAX ? CSYS_STATUS_OVERFLOW : 0; }

}  // namespace

// ---- internal paths shared with the shareable vectors -----------------------

int32_t constructCopy(cstd_vector* v, const cstd_vector* source) {
    if (source == nullptr || v == source) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    const auto* from = static_cast<const Byte*>(source->begin_);
    return constructBuilt(
        v, source->size_, source->elementSize_, source->vtable_, nullptr,
        [&](const Elements& el, Byte* storage) { return el.copyConstruct(storage, from, source->size_); });
}

int32_t assignElements(cstd_vector* v, const void* block, intptr_t count) {
    if (v == nullptr || (block == nullptr && count > 0)) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    if (count < 0) {
        return CSYS_STATUS_OUT_OF_RANGE;
    }
    if (count > v->capacity_) {
        return replaceElements(v, block, count, v->elementSize_, v->vtable_);
    }
    const Elements el(v);
    const auto* from = static_cast<const Byte*>(block);
    const intptr_t common = std::min(v->size_, count);
    int32_t status = el.assign(begin(v), from, common);
    if (status < 0) {
        return status;
    }
    if (count > v->size_) {
        status = el.copyConstruct(el.at(begin(v), v->size_), el.at(from, v->size_), count - v->size_);
        if (status < 0) {
            return status;
        }
        v->size_ = count;
        return 0;
    }
    return eraseRange(v, count, v->size_ - count);
}

int32_t assign(cstd_vector* v, const cstd_vector* source) {
    if (v == nullptr || source == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    if (v == source) {
        return 0;
    }
    if (v->elementSize_ == source->elementSize_ && v->vtable_ == source->vtable_) {
        return assignElements(v, source->begin_, source->size_);
    }
    return replaceElements(v, source->begin_, source->size_, source->elementSize_, source->vtable_);
}

int32_t clearAndFreeMemory(cstd_vector* v) {
    if (v == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    int32_t status = eraseRange(v, 0, v->size_);
    if (status < 0) {
        return status;
    }
    status = freeStorage(v->mtable_, v->begin_);
    if (status < 0) {
        return status;  // the storage stays with the (empty) vector
    }
    v->begin_ = nullptr;
    v->capacity_ = 0;
    return 0;
}

int32_t destruct(cstd_vector* v) {
    const int32_t status = clearAndFreeMemory(v);
    if (status < 0) {
        return status;
    }
    *v = cstd_vector{};
    return 0;
}

int32_t resize(cstd_vector* v, intptr_t count) {
    if (v == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    if (count < 0) {
        return CSYS_STATUS_OUT_OF_RANGE;
    }
    if (count <= v->size_) {
        return eraseRange(v, count, v->size_ - count);
    }
    const Elements el(v);
    const intptr_t added = count - v->size_;
    return insertBuilt(v, v->size_, added, nullptr, 0, true, [&](Byte* gap) { return el.construct(gap, added); });
}

int32_t reserve(cstd_vector* v, intptr_t count) {
    if (v == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    if (count < 0) {
        return CSYS_STATUS_OUT_OF_RANGE;
    }
    if (count > maxCount(v->elementSize_)) {
        return CSYS_STATUS_OVERFLOW;
    }
    return count <= v->capacity_ ? 0 : relocate(v, count);
}

int32_t pushBack(cstd_vector* v, const void* element) {
    if (v == nullptr || element == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    const Elements el(v);
    const auto* from = static_cast<const Byte*>(element);
    return insertBuilt(v, v->size_, 1, element, 1, true,
                       [&](Byte* gap) { return el.copyConstruct(gap, from, 1); });
}

int32_t getSize32(const cstd_vector* v, int32_t* size) {
    if (v == nullptr || size == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    if (const int32_t status = checkSize32(v->size_); status < 0) {
        return status;
    }
    *size = static_cast<int32_t>(v->size_);
    return 0;
}

int32_t getCapacity(const cstd_vector* v, intptr_t* capacity) {
    if (v == nullptr || capacity == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    *capacity = v->capacity_;
    return 0;
}

int32_t getElementSize(const cstd_vector* v, int32_t* elementSize) {
    if (v == nullptr || elementSize == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    *elementSize = v->elementSize_;
    return 0;
}

int32_t getBeginEnd(const cstd_vector* v, const void** first, const void** last) {
    if (v == nullptr || first == nullptr || last == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    *first = v->begin_;
    *last = v->begin_ == nullptr ? nullptr : Elements(v).at(begin(v), v->size_);
    return 0;
}

int32_t getBeginSize32(const cstd_vector* v, const void** first, int32_t* size) {
    if (v == nullptr || first == nullptr || size == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    if (const int32_t status = checkSize32(v->size_); status < 0) {
        return status;
    }
    *first = v->begin_;
    *size = static_cast<int32_t>(v->size_);
    return 0;
}

namespace {

int32_t getSize(const cstd_vector* v, intptr_t* size) {
    if (v == nullptr || size == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    *size = v->size_;
    return 0;
}

int32_t getBeginSize(const cstd_vector* v, const void** first, intptr_t* size) {
    if (v == nullptr || first == nullptr || size == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    *first = v->begin_;
    *size = v->size_;
    return 0;
}

int32_t getBegin(const cstd_vector* v, const void** first) {
    if (v == nullptr || first == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    *first = v->begin_;
    return 0;
}

int32_t getElement(const cstd_vector* v, intptr_t index, const void** element) {
    if (v == nullptr || element == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    if (index < 0 || index >= v->size_) {
        return CSYS_STATUS_OUT_OF_RANGE;
    }
    *element = Elements(v).at(begin(v), index);
    return 0;
}

// The element after `element`, or null after the last; an address that is
// not one of the vector's elements fails.
int32_t getNextElement(const cstd_vector* v, const void* element, const void** next) {
    if (v == nullptr || element == nullptr || next == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    const Elements el(v);
    const auto first = reinterpret_cast<uintptr_t>(v->begin_);
    const auto at = reinterpret_cast<uintptr_t>(element);
    const size_t used = el.bytes(v->size_);
    if (v->begin_ == nullptr || at < first || at - first >= used || (at - first) % el.size != 0) {
        return CSYS_STATUS_OUT_OF_RANGE;
    }
    const size_t offset = at - first + el.size;
    *next = offset < used ? begin(v) + offset : nullptr;
    return 0;
}

int32_t insert(cstd_vector* v, intptr_t pos, const void* block, intptr_t count) {
    if (v == nullptr || (block == nullptr && count > 0)) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    if (pos < 0 || pos > v->size_ || count < 0) {
        return CSYS_STATUS_OUT_OF_RANGE;
    }
    const Elements el(v);
    const auto* from = static_cast<const Byte*>(block);
    return insertBuilt(v, pos, count, block, count, true,
                       [&](Byte* gap) { return el.copyConstruct(gap, from, count); });
}

int32_t erase(cstd_vector* v, intptr_t pos, intptr_t count) {
    if (v == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    if (pos < 0 || pos > v->size_ || count < 0 || count > v->size_ - pos) {
        return CSYS_STATUS_OUT_OF_RANGE;
    }
    return eraseRange(v, pos, count);
}

}  // namespace
}  // namespace csys_vector

// ---- exported entry points -------------------------------------------------

namespace cv = csys_vector;
using csys_vector::Byte;

extern "C" {

int32_t cstd_vector__constructWithVtable(cstd_vector* v, intptr_t count, int32_t elementSize,
                                         const cstd_vectorVtable* vtable) {
    CSYS_FAULT_POINT("cstd_vector__constructWithVtable", return faultStatus_);
    return cv::constructBuilt(v, count, elementSize, vtable, nullptr,
                              [&](const cv::Elements& el, Byte* storage) { return el.construct(storage, count); });
}

int32_t cstd_vector__constructWithVtableWithMtable(cstd_vector* v, intptr_t count, int32_t elementSize,
                                                   const cstd_vectorVtable* vtable,
                                                   const cstd_vectorMtable* mtable) {
    CSYS_FAULT_POINT("cstd_vector__constructWithVtableWithMtable", return faultStatus_);
    return cv::constructBuilt(v, count, elementSize, vtable, mtable,
                              [&](const cv::Elements& el, Byte* storage) { return el.construct(storage, count); });
}

int32_t cstd_vector__constructWithVtableUninit(cstd_vector* v, intptr_t count, int32_t elementSize,
                                               const cstd_vectorVtable* vtable) {
    CSYS_FAULT_POINT("cstd_vector__constructWithVtableUninit", return faultStatus_);
    return cv::constructBuilt(v, count, elementSize, vtable, nullptr,
                              [](const cv::Elements&, Byte*) { return int32_t{0}; });
}

int32_t cstd_vector__constructFillWithVtable(cstd_vector* v, intptr_t count, int32_t elementSize, const void* fill,
                                             const cstd_vectorVtable* vtable) {
    CSYS_FAULT_POINT("cstd_vector__constructFillWithVtable", return faultStatus_);
    if (fill == nullptr && count > 0) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    const auto* from = static_cast<const Byte*>(fill);
    return cv::constructBuilt(v, count, elementSize, vtable, nullptr, [&](const cv::Elements& el, Byte* storage) {
        return el.fillConstruct(storage, from, count);
    });
}

int32_t cstd_vector__constructFromBlockWithVtable(cstd_vector* v, int32_t elementSize, const void* block,
                                                  intptr_t count, const cstd_vectorVtable* vtable) {
    CSYS_FAULT_POINT("cstd_vector__constructFromBlockWithVtable", return faultStatus_);
    if (block == nullptr && count > 0) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    const auto* from = static_cast<const Byte*>(block);
    return cv::constructBuilt(v, count, elementSize, vtable, nullptr, [&](const cv::Elements& el, Byte* storage) {
        return el.copyConstruct(storage, from, count);
    });
}

int32_t cstd_vector__constructCopy(cstd_vector* v, const cstd_vector* source) {
    CSYS_FAULT_POINT("cstd_vector__constructCopy", return faultStatus_);
    return cv::constructCopy(v, source);
}

int32_t cstd_vector__assign(cstd_vector* v, const cstd_vector* source) {
    CSYS_FAULT_POINT("cstd_vector__assign", return faultStatus_);
    return cv::assign(v, source);
}

int32_t cstd_vector__assignElements(cstd_vector* v, const void* block, intptr_t count) {
    CSYS_FAULT_POINT("cstd_vector__assignElements", return faultStatus_);
    return cv::assignElements(v, block, count);
}

int32_t cstd_vector__destruct(cstd_vector* v) {
    CSYS_FAULT_POINT("cstd_vector__destruct", return faultStatus_);
    return cv::destruct(v);
}

int32_t cstd_vector__resize(cstd_vector* v, intptr_t count) {
    CSYS_FAULT_POINT("cstd_vector__resize", return faultStatus_);
    return cv::resize(v, count);
}

int32_t cstd_vector__resizeUninit(cstd_vector* v, intptr_t count) {
    CSYS_FAULT_POINT("cstd_vector__resizeUninit", return faultStatus_);
    if (v == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    if (count < 0) {
        return CSYS_STATUS_OUT_OF_RANGE;
    }
    if (count <= v->size_) {
        return cv::eraseRange(v, count, v->size_ - count);
    }
    return cv::insertBuilt(v, v->size_, count - v->size_, nullptr, 0, false, [](Byte*) { return int32_t{0}; });
}

int32_t cstd_vector__resizeFill(cstd_vector* v, intptr_t count, const void* fill) {
    CSYS_FAULT_POINT("cstd_vector__resizeFill", return faultStatus_);
    if (v == nullptr || (fill == nullptr && count > v->size_)) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    if (count < 0) {
        return CSYS_STATUS_OUT_OF_RANGE;
    }
    if (count <= v->size_) {
        return cv::eraseRange(v, count, v->size_ - count);
    }
    const cv::Elements el(v);
    const auto* from = static_cast<const Byte*>(fill);
    const intptr_t added = count - v->size_;
    return cv::insertBuilt(v, v->size_, added, fill, 1, true,
                           [&](Byte* gap) { return el.fillConstruct(gap, from, added); });
}

int32_t cstd_vector__reserve(cstd_vector* v, intptr_t count) {
    CSYS_FAULT_POINT("cstd_vector__reserve", return faultStatus_);
    return cv::reserve(v, count);
}

int32_t cstd_vector__getSize(const cstd_vector* v, intptr_t* size) {
    CSYS_FAULT_POINT("cstd_vector__getSize", return faultStatus_);
    return cv::getSize(v, size);
}

int32_t cstd_vector__getSize32(const cstd_vector* v, int32_t* size) {
    CSYS_FAULT_POINT("cstd_vector__getSize32", return faultStatus_);
    return cv::getSize32(v, size);
}

int32_t cstd_vector__getCapacity(const cstd_vector* v, intptr_t* capacity) {
    CSYS_FAULT_POINT("cstd_vector__getCapacity", return faultStatus_);
    return cv::getCapacity(v, capacity);
}

int32_t cstd_vector__getElementSize(const cstd_vector* v, int32_t* elementSize) {
    CSYS_FAULT_POINT("cstd_vector__getElementSize", return faultStatus_);
    return cv::getElementSize(v, elementSize);
}

// The non-const readers hand out the same addresses as the const ones; the
// vector they come from is the caller's writable one.
int32_t cstd_vector__getBeginEnd(cstd_vector* v, void** begin, void** end) {
    CSYS_FAULT_POINT("cstd_vector__getBeginEnd", return faultStatus_);
    return cv::getBeginEnd(v, const_cast<const void**>(begin), const_cast<const void**>(end));
}

int32_t cstd_vector__getBeginEndConst(const cstd_vector* v, const void** begin, const void** end) {
    CSYS_FAULT_POINT("cstd_vector__getBeginEndConst", return faultStatus_);
    return cv::getBeginEnd(v, begin, end);
}

int32_t cstd_vector__getBegin(cstd_vector* v, void** begin) {
    CSYS_FAULT_POINT("cstd_vector__getBegin", return faultStatus_);
    return cv::getBegin(v, const_cast<const void**>(begin));
}

int32_t cstd_vector__getBeginConst(const cstd_vector* v, const void** begin) {
    CSYS_FAULT_POINT("cstd_vector__getBeginConst", return faultStatus_);
    return cv::getBegin(v, begin);
}

int32_t cstd_vector__getBeginSize(cstd_vector* v, void** begin, intptr_t* size) {
    CSYS_FAULT_POINT("cstd_vector__getBeginSize", return faultStatus_);
    return cv::getBeginSize(v, const_cast<const void**>(begin), size);
}

int32_t cstd_vector__getBeginSizeConst(const cstd_vector* v, const void** begin, intptr_t* size) {
    CSYS_FAULT_POINT("cstd_vector__getBeginSizeConst", return faultStatus_);
    return cv::getBeginSize(v, begin, size);
}

int32_t cstd_vector__getBeginSize32(cstd_vector* v, void** begin, int32_t* size) {
    CSYS_FAULT_POINT("cstd_vector__getBeginSize32", return faultStatus_);
    return cv::getBeginSize32(v, const_cast<const void**>(begin), size);
}

int32_t cstd_vector__getBeginSize32Const(const cstd_vector* v, const void** begin, int32_t* size) {
    CSYS_FAULT_POINT("cstd_vector__getBeginSize32Const", return faultStatus_);
    return cv::getBeginSize32(v, begin, size);
}

int32_t cstd_vector__getElement(cstd_vector* v, intptr_t index, void** element) {
    CSYS_FAULT_POINT("cstd_vector__getElement", return faultStatus_);
    return cv::getElement(v, index, const_cast<const void**>(element));
}

int32_t cstd_vector__getElementConst(const cstd_vector* v, intptr_t index, const void** element) {
    CSYS_FAULT_POINT("cstd_vector__getElementConst", return faultStatus_);
    return cv::getElement(v, index, element);
}

int32_t cstd_vector__getNextElement(cstd_vector* v, const void* element, void** next) {
    CSYS_FAULT_POINT("cstd_vector__getNextElement", return faultStatus_);
    return cv::getNextElement(v, element, const_cast<const void**>(next));
}

int32_t cstd_vector__getNextElementConst(const cstd_vector* v, const void* element, const void** next) {
    CSYS_FAULT_POINT("cstd_vector__getNextElementConst", return faultStatus_);
    return cv::getNextElement(v, element, next);
}

int32_t cstd_vector__insert(cstd_vector* v, intptr_t position, const void* block, intptr_t count) {
    CSYS_FAULT_POINT("cstd_vector__insert", return faultStatus_);
    return cv::insert(v, position, block, count);
}

int32_t cstd_vector__insertElement(cstd_vector* v, intptr_t position, const void* element) {
    CSYS_FAULT_POINT("cstd_vector__insertElement", return faultStatus_);
    if (element == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    return cv::insert(v, position, element, 1);
}

int32_t cstd_vector__erase(cstd_vector* v, intptr_t position, intptr_t count) {
    CSYS_FAULT_POINT("cstd_vector__erase", return faultStatus_);
    return cv::erase(v, position, count);
}

int32_t cstd_vector__eraseElement(cstd_vector* v, intptr_t position) {
    CSYS_FAULT_POINT("cstd_vector__eraseElement", return faultStatus_);
    return cv::erase(v, position, 1);
}

int32_t cstd_vector__pushBack(cstd_vector* v, const void* element) {
    CSYS_FAULT_POINT("cstd_vector__pushBack", return faultStatus_);
    return cv::pushBack(v, element);
}

int32_t cstd_vector__popBack(cstd_vector* v) {
    CSYS_FAULT_POINT("cstd_vector__popBack", return faultStatus_);
    if (v == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    if (v->size_ == 0) {
        return CSYS_STATUS_OUT_OF_RANGE;
    }
    return cv::eraseRange(v, v->size_ - 1, 1);
}

int32_t cstd_vector__clear(cstd_vector* v) {
    CSYS_FAULT_POINT("cstd_vector__clear", return faultStatus_);
    if (v == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    return cv::eraseRange(v, 0, v->size_);
}

int32_t cstd_vector__clearAndFreeMemory(cstd_vector* v) {
    CSYS_FAULT_POINT("cstd_vector__clearAndFreeMemory", return faultStatus_);
    return cv::clearAndFreeMemory(v);
}

int32_t cstd_vector__append(cstd_vector* v, const cstd_vector* other) {
    CSYS_FAULT_POINT("cstd_vector__append", return faultStatus_);
    if (v == nullptr || other == nullptr || v->elementSize_ != other->elementSize_ ||
        v->vtable_ != other->vtable_) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    return cv::insert(v, v->size_, other->begin_, other->size_);
}

// Exchanges everything, the memory tables included: storage stays with the
// table that allocated it.
int32_t cstd_vector__swap(cstd_vector* v, cstd_vector* other) {
    CSYS_FAULT_POINT("cstd_vector__swap", return faultStatus_);
    if (v == nullptr || other == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    std::swap(*v, *other);
    return 0;
}

}  // extern "C"
