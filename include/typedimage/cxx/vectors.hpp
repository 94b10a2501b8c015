/**
 * @file
 * @brief typedimage from C++: the typed vectors as containers, ti::Vector<E>
 * (a plain `cstd_vector_<T>`) and ti::ShareableVector<E> (a
 * `cstd_vector_<T>Shareable`), for the thirteen element types E of the
 * vector table: the views cimg_image8, cimg_image16, cimg_image32 and their
 * Const twins, the window records cimg_window8, 16, 32 and their Const
 * twins, and cstd_vector_cimg_image8Const (a plain vector of 8-bit
 * read-only views held in place).
 *
 * Every operation is one call (or two) of the exported typed vector
 * operations; the elements are the engine's, copied, assigned and ended
 * through the element method table of their type, exactly as from C.
 *
 * - A container holds its vector on the heap (`new`, `newClone`, `delete`
 *   of its family), made on first use: a default-constructed vector
 *   allocates nothing, and a move hands the vector over by its pointer,
 *   without a call, leaving the source empty (it makes a new vector again
 *   when it is next added to).
 * - Copy construction is the family's newClone (each element copied by the
 *   element table's copy), copy assignment its assign (the engine's: the
 *   elements both hold are assigned in place, the rest copied or ended;
 *   assigning a vector to itself does nothing), swap exchanges the two
 *   vectors without touching an element. A shareable vector's copy and
 *   assign give it its own elements too.
 * - Views and inner vectors hold references (the root block, the
 *   transform, the element storage) that only their element table may
 *   copy: their elements are reached as read-only records (`const E&`,
 *   `const E*` iterators) and replaced with set(), which assigns through
 *   the image core (or the engine for inner vectors). Window records hold
 *   none and are reached as writable records (`E&`, `E*` iterators), so
 *   that every algorithm of `<algorithm>` works on them. element() gives
 *   any element's record writable for C calls that change it in place
 *   (windows, transforms).
 * - Every operation that can fail comes twice: one that throws ti::Error
 *   with the C call's status and name, one that takes a std::error_code&
 *   and throws nothing. A failure leaves the vector as the engine leaves
 *   it (see its rules: most operations change nothing when they fail).
 *   The destructor cannot report: call reset() where ending the elements
 *   may fail and it matters.
 */
#ifndef TYPEDIMAGE_CXX_VECTORS_HPP
#define TYPEDIMAGE_CXX_VECTORS_HPP

#include <cstddef>
#include <cstdint>
#include <system_error>
#include <type_traits>
#include <utility>

#include "typedimage/cxx/status.hpp"
#include "typedimage/tables.hpp"
#include "typedimage/vectors.h"

namespace ti {

template <class E>
class Vector;

namespace detail {

// The two families of a vector type: plain and shareable.
using VectorFlavour = tables::VectorFlavour;

/// What an element of type E is (the table's KIND: IMAGE, WINDOW, INNER),
/// and how set() gives an element a new value: through the same operation
/// as the element table's assign slot. View records assign through the
/// image core's assign of their type, inner vectors through their plain
/// family's (the engine's); window records are assigned as their bytes and
/// are the only writable records.
template <class E, bool Record = tables::Vector<E>::kKind == tables::ElementKind::WINDOW>
struct ElementOf {
    static constexpr bool kWritableRecords = false;
    static constexpr const char* kAssignName = tables::Vector<E>::kAssignName;
    static int32_t assign(E* element, const E* value) noexcept {
        return tables::Vector<E>::assign(element, value);
    }
};
template <class E>
struct ElementOf<E, true> {
    static constexpr bool kWritableRecords = true;
    static constexpr const char* kAssignName = "";
    static int32_t assign(E* element, const E* value) noexcept {
        *element = *value;
        return 0;
    }
};

// The operations of one family of element type E: op_<name> for every
// row of the family's table and op_<name>_name for its exported name.
template <class E, VectorFlavour F>
using VectorOps = tables::VectorOps<E, F>;

/// Whether T is one of the layer's objects over a record of type E (a view
/// or window record of ti, a ti::Vector as an inner vector): its c() gives
/// a const E*, or E is the read-only twin of its writable record (a
/// writable view or window record into a vector of read-only ones).
template <class T, class E, class = void>
struct HoldsRecord : std::false_type {};
template <class T, class E>
struct HoldsRecord<T, E, std::void_t<decltype(std::declval<const T&>().c())>>
    : std::is_same<decltype(std::declval<const T&>().c()), const E*> {};
template <class T, class E, class = void>
struct HoldsWritableTwin : std::false_type {};
template <class T, class E>
struct HoldsWritableTwin<T, E, std::void_t<typename T::const_record_type, decltype(std::declval<const T&>().c())>>
    : std::bool_constant<std::is_same_v<typename T::const_record_type, E> &&
                         !std::is_same_v<decltype(std::declval<const T&>().c()), const E*>> {};
template <class T>
struct IsVector : std::false_type {};
template <class Inner>
struct IsVector<Vector<Inner>> : std::true_type {};
template <class T, class E>
inline constexpr bool kTakesObject = HoldsRecord<T, E>::value || HoldsWritableTwin<T, E>::value;

/// An index or count as the engine takes it. A size_t beyond INTPTR_MAX
/// wraps to a negative value on purpose: the engine refuses it as out of
/// range.
inline intptr_t engineIndex(std::size_t i) noexcept { return static_cast<intptr_t>(i); }

/// A status and the name of what gave it: the exported call, or the
/// layer's function where its own check refused.
struct Outcome {
    int32_t status;
    const char* name;
};
inline bool report(Outcome outcome, std::error_code* ec) { return report(outcome.status, ec, outcome.name); }

/// The layer's names, by flavour, for its own checks.
template <VectorFlavour F>
struct VectorNames {
    static constexpr const char* kAt = F == VectorFlavour::PLAIN ? "ti::Vector::at" : "ti::ShareableVector::at";
};

/// What the plain and the shareable containers share: the heap vector, its
/// life, and the operations both families have.
template <class E, VectorFlavour F>
class BasicVector {
    using Ops = VectorOps<E, F>;
    static constexpr bool kWritable = ElementOf<E>::kWritableRecords;

public:
    /// The element type: the C record.
    using value_type = E;
    /// An element count or index.
    using size_type = std::size_t;
    /// The distance between two iterators.
    using difference_type = std::ptrdiff_t;
    /// Writable for window records; read-only for views and inner vectors
    /// (replace those with set()).
    using reference = std::conditional_t<kWritable, E&, const E&>;
    /// A read-only element.
    using const_reference = const E&;
    /// A pointer to an element, writable as reference is.
    using pointer = std::conditional_t<kWritable, E*, const E*>;
    /// A read-only pointer to an element.
    using const_pointer = const E*;
    /// An iterator: a pointer into the elements.
    using iterator = pointer;
    /// A read-only iterator.
    using const_iterator = const_pointer;
    /// The C vector type.
    using c_type = typename Ops::Record;

    /// An empty vector; allocates nothing and calls nothing.
    BasicVector() noexcept = default;

    /// A copy of a C vector of the same type (the family's newClone).
    explicit BasicVector(const c_type& source) { report(cloneOf(&source), nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    BasicVector(const c_type& source, std::error_code& ec) noexcept { report(cloneOf(&source), &ec); }

    /// A copy: every element copied through the element table (newClone);
    /// a copy of an empty vector allocates nothing.
    BasicVector(const BasicVector& other) { report(cloneOf(other.p_), nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    BasicVector(const BasicVector& other, std::error_code& ec) noexcept { report(cloneOf(other.p_), &ec); }

    /// Takes the other's vector over; the other is left empty. No call.
    BasicVector(BasicVector&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}

    /// The engine's assign: see assign().
    BasicVector& operator=(const BasicVector& other) {
        assign(other);
        return *this;
    }

    /// Ends this vector's elements and takes the other's vector over; the
    /// other is left empty.
    BasicVector& operator=(BasicVector&& other) noexcept {
        if (this != &other) {
            BasicVector old(std::move(*this));
            p_ = std::exchange(other.p_, nullptr);
        }
        return *this;
    }

    /// Ends the elements and frees the vector (the family's delete); a
    /// failure cannot be reported here (see reset()).
    ~BasicVector() {
        if (p_ != nullptr) {
            (void)Ops::op_delete(&p_);
        }
    }

    /// Gives this vector the other's elements by the engine's assign: the
    /// elements both hold are assigned in place (element table's assign),
    /// the other's further elements copied, this one's surplus ended; when
    /// the other holds more than this vector has room for, they are copied
    /// into new storage and the old elements ended. Assigning a vector to
    /// itself does nothing. When an in-place assign fails, the elements
    /// assigned so far keep their new values.
    void assign(const BasicVector& other) { report(assignStatus(other), nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    void assign(const BasicVector& other, std::error_code& ec) noexcept { report(assignStatus(other), &ec); }

    /// Replaces the elements with copies of count elements from first
    /// (assignElements, in place as assign()).
    void assign(const E* first, size_type count) { report(assignElementsStatus(first, count), nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    void assign(const E* first, size_type count, std::error_code& ec) noexcept {
        report(assignElementsStatus(first, count), &ec);
    }

    /// Exchanges the two vectors; no element is touched, nothing is called.
    void swap(BasicVector& other) noexcept { std::swap(p_, other.p_); }
    /// Exchanges the two vectors (swap()).
    friend void swap(BasicVector& a, BasicVector& b) noexcept { a.swap(b); }

    /// Ends the elements and frees the vector now (delete), reporting a
    /// failure: the vector is empty afterwards, unless ending an element
    /// failed (it then keeps that element and those before it).
    void reset() { report(resetStatus(), nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    void reset(std::error_code& ec) noexcept { report(resetStatus(), &ec); }

    /// The number of elements (from the vector's range).
    [[nodiscard]] size_type size() const { return sizeIn(nullptr); }
    /// The same, reporting a failure through ec instead of throwing (0).
    [[nodiscard]] size_type size(std::error_code& ec) const noexcept { return sizeIn(&ec); }
    /// Whether the vector has no element.
    [[nodiscard]] bool empty() const { return size() == 0; }
    /// The same, reporting a failure through ec instead of throwing.
    [[nodiscard]] bool empty(std::error_code& ec) const noexcept { return sizeIn(&ec) == 0; }

    /// Room for elements before the storage moves (getCapacity).
    [[nodiscard]] size_type capacity() const { return capacityIn(nullptr); }
    /// The same, reporting a failure through ec instead of throwing (0).
    [[nodiscard]] size_type capacity(std::error_code& ec) const noexcept { return capacityIn(&ec); }

    /// The elements, first to last (getBeginEnd, getBeginEndConst for the
    /// read-only ones): valid until the vector changes size or ends. The
    /// std::error_code forms give null after a failure.
    iterator begin() { return rangeIn<iterator>(nullptr).first; }
    /// The same, reporting a failure through ec instead of throwing.
    iterator begin(std::error_code& ec) noexcept { return rangeIn<iterator>(&ec).first; }
    /// Past the last element.
    iterator end() { return rangeIn<iterator>(nullptr).last; }
    /// The same, reporting a failure through ec instead of throwing.
    iterator end(std::error_code& ec) noexcept { return rangeIn<iterator>(&ec).last; }
    /// The first element, read-only.
    const_iterator begin() const { return rangeIn<const_iterator>(nullptr).first; }
    /// The same, reporting a failure through ec instead of throwing.
    const_iterator begin(std::error_code& ec) const noexcept { return rangeIn<const_iterator>(&ec).first; }
    /// Past the last element, read-only.
    const_iterator end() const { return rangeIn<const_iterator>(nullptr).last; }
    /// The same, reporting a failure through ec instead of throwing.
    const_iterator end(std::error_code& ec) const noexcept { return rangeIn<const_iterator>(&ec).last; }
    /// The first element, read-only.
    const_iterator cbegin() const { return begin(); }
    /// Past the last element, read-only.
    const_iterator cend() const { return end(); }
    /// The first element (null for a vector without storage).
    pointer data() { return begin(); }
    /// The same, reporting a failure through ec instead of throwing.
    pointer data(std::error_code& ec) noexcept { return begin(ec); }
    /// The first element, read-only.
    const_pointer data() const { return begin(); }
    /// The same, reporting a failure through ec instead of throwing.
    const_pointer data(std::error_code& ec) const noexcept { return begin(ec); }

    /// Element i (getElement of a plain vector; a shareable one's range);
    /// an index out of range throws ti::Error with the engine's
    /// CSYS_STATUS_OUT_OF_RANGE (the layer's, named ti::Vector::at, for a
    /// vector without storage or an index past a shareable one's range).
    /// at() is the same.
    reference operator[](size_type i) { return *elementIn<iterator>(i, nullptr); }
    /// The same, for a read-only vector.
    const_reference operator[](size_type i) const { return *elementIn<const_iterator>(i, nullptr); }
    /// The same as operator[].
    reference at(size_type i) { return *elementIn<iterator>(i, nullptr); }
    /// The same as operator[], for a read-only vector.
    const_reference at(size_type i) const { return *elementIn<const_iterator>(i, nullptr); }
    /// Element i, or null (ec set) when i is out of range.
    iterator at(size_type i, std::error_code& ec) noexcept { return elementIn<iterator>(i, &ec); }
    /// The same, for a read-only vector.
    const_iterator at(size_type i, std::error_code& ec) const noexcept {
        return elementIn<const_iterator>(i, &ec);
    }

    /// Appends a copy of value (pushBack: element table's copy).
    void push_back(const E& value) { report(pushBackStatus(value), nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    void push_back(const E& value, std::error_code& ec) noexcept { report(pushBackStatus(value), &ec); }

    /// Appends a copy of the record a layer object holds (a ti view or
    /// window record, writable ones into read-only elements too; for inner
    /// vectors a ti::Vector).
    template <class T, class = std::enable_if_t<kTakesObject<T, E>>>
    void push_back(const T& value) {
        report(pushBackStatus(recordOf(value)), nullptr);
    }
    /// The same, reporting a failure through ec instead of throwing.
    template <class T, class = std::enable_if_t<kTakesObject<T, E>>>
    void push_back(const T& value, std::error_code& ec) noexcept {
        withRecordOf(value, &ec, [&](const E& record) { return pushBackStatus(record); });
    }

    /// Makes room for count elements (reserve).
    void reserve(size_type count) { report(reserveStatus(count), nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    void reserve(size_type count, std::error_code& ec) noexcept { report(reserveStatus(count), &ec); }

    /// count elements (resize): new ones empty (element table's construct:
    /// unbound views and window records, empty inner vectors), the surplus
    /// ended.
    void resize(size_type count) { report(resizeStatus(count), nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    void resize(size_type count, std::error_code& ec) noexcept { report(resizeStatus(count), &ec); }

    /// Gives element i the value of value, through the operation of the
    /// element table's assign slot (the image core's assign for views, the
    /// engine's for inner vectors, the bytes for window records).
    void set(size_type i, const E& value) { report(setStatus(i, value), nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    void set(size_type i, const E& value, std::error_code& ec) noexcept { report(setStatus(i, value), &ec); }
    /// Gives element i the record a layer object holds (a ti view or window
    /// record, writable ones into read-only elements too).
    template <class T, class = std::enable_if_t<kTakesObject<T, E>>>
    void set(size_type i, const T& value) {
        report(setStatus(i, recordOf(value)), nullptr);
    }
    /// The same, reporting a failure through ec instead of throwing.
    template <class T, class = std::enable_if_t<kTakesObject<T, E>>>
    void set(size_type i, const T& value, std::error_code& ec) noexcept {
        withRecordOf(value, &ec, [&](const E& record) { return setStatus(i, record); });
    }

    /// Element i's record, writable, for C calls that change an element in
    /// place (window and transform operations). Never assign a record to it
    /// (that would bypass the element's copy): use set().
    E* element(size_type i) { return elementIn<E*>(i, nullptr); }
    /// The same, reporting a failure through ec instead of throwing (null).
    E* element(size_type i, std::error_code& ec) noexcept { return elementIn<E*>(i, &ec); }

    /// The C vector, for the calls this layer does not cover; made (empty,
    /// by the family's new) if this one holds none yet.
    c_type* c() {
        report(ensure(), nullptr);
        return p_;
    }
    /// The same, reporting a failure through ec instead of throwing (null).
    c_type* c(std::error_code& ec) noexcept { return report(ensure(), &ec) ? p_ : nullptr; }
    /// The C vector, or null while this one holds none (default-constructed,
    /// moved from, reset, never added to).
    const c_type* c() const noexcept { return p_; }

protected:
    /// \privatesection
    using Family = Ops;

    /// Makes the heap vector on first use.
    Outcome ensure() noexcept { return {p_ != nullptr ? 0 : Ops::op_new(&p_), Ops::op_new_name}; }

    /// The first and end pointers (getBeginEnd, or getBeginEndConst for
    /// read-only ones); a vector without storage has null ones.
    template <class P>
    Outcome rangeStatus(P* first, P* last) const noexcept {
        if constexpr (std::is_const_v<std::remove_pointer_t<P>>) {
            return {p_ == nullptr ? 0 : Ops::op_getBeginEndConst(p_, first, last), Ops::op_getBeginEndConst_name};
        } else {
            return {p_ == nullptr ? 0 : Ops::op_getBeginEnd(p_, first, last), Ops::op_getBeginEnd_name};
        }
    }
    template <class P>
    struct Range {
        P first;
        P last;
    };
    template <class P>
    Range<P> rangeIn(std::error_code* ec) const {
        Range<P> range{nullptr, nullptr};
        if (!report(rangeStatus(&range.first, &range.last), ec)) range = Range<P>{nullptr, nullptr};
        return range;
    }

    /// Element i: getElement for plain vectors. The shareable family has no
    /// such operation: the index is held against the vector's range, and
    /// one outside it gives the engine's status for that,
    /// CSYS_STATUS_OUT_OF_RANGE, as does any index of a vector without
    /// storage (both the layer's own check, named ti::Vector::at).
    template <class P>
    Outcome elementStatus(size_type i, P* e) const noexcept {
        if (p_ == nullptr) {
            return {CSYS_STATUS_OUT_OF_RANGE, VectorNames<F>::kAt};
        }
        if constexpr (F == VectorFlavour::PLAIN) {
            if constexpr (std::is_const_v<std::remove_pointer_t<P>>) {
                return {Ops::op_getElementConst(p_, engineIndex(i), e), Ops::op_getElementConst_name};
            } else {
                return {Ops::op_getElement(p_, engineIndex(i), e), Ops::op_getElement_name};
            }
        } else {
            P first = nullptr;
            P last = nullptr;
            const Outcome range = rangeStatus(&first, &last);
            if (range.status < 0) {
                return range;
            }
            if (i >= static_cast<size_type>(last - first)) {
                return {CSYS_STATUS_OUT_OF_RANGE, VectorNames<F>::kAt};
            }
            *e = first + i;
            return {0, nullptr};
        }
    }
    template <class P>
    P elementIn(size_type i, std::error_code* ec) const {
        P e = nullptr;
        return report(elementStatus(i, &e), ec) ? e : nullptr;
    }

    /// The record a layer object holds: a view's or window record's own
    /// (a writable one read as its read-only twin, one layout), a
    /// ti::Vector's C vector, or for one that holds none yet (its c() is
    /// null) an empty C vector made in a temporary that lives to the end of
    /// the full expression.
    template <class T>
    static const E& recordOf(const T& value) noexcept {
        return *reinterpret_cast<const E*>(value.c());
    }
    template <class Inner>
    static const E& recordOf(const Vector<Inner>& value, Vector<Inner>&& empty = Vector<Inner>()) {
        return value.c() != nullptr ? *value.c() : *empty.c();
    }
    /// An operation on the record a layer object holds, std::error_code form:
    /// the empty C vector of an inner vector that holds none is made here,
    /// its failure reported.
    template <class T, class Op>
    static void withRecordOf(const T& value, std::error_code* ec, Op op) noexcept {
        if constexpr (IsVector<T>::value) {
            if (value.c() == nullptr) {
                T empty;
                const E* record = empty.c(*ec);
                if (record != nullptr) report(op(*record), ec);
                return;
            }
        }
        report(op(recordOf(value)), ec);
    }

    c_type* p_ = nullptr;

private:
    Outcome cloneOf(const c_type* source) noexcept {
        return {source != nullptr ? Ops::op_newClone(&p_, source) : 0, Ops::op_newClone_name};
    }
    Outcome assignStatus(const BasicVector& other) noexcept {
        if (other.p_ == nullptr) {  // the engine's assign of an empty vector
            return {p_ != nullptr ? Ops::op_assignElements(p_, nullptr, 0) : 0, Ops::op_assignElements_name};
        }
        const Outcome made = ensure();
        return made.status < 0 ? made : Outcome{Ops::op_assign(p_, other.p_), Ops::op_assign_name};
    }
    Outcome assignElementsStatus(const E* first, size_type count) noexcept {
        const Outcome made = ensure();
        return made.status < 0
                   ? made
                   : Outcome{Ops::op_assignElements(p_, first, engineIndex(count)), Ops::op_assignElements_name};
    }
    Outcome resetStatus() noexcept { return {Ops::op_delete(&p_), Ops::op_delete_name}; }
    Outcome pushBackStatus(const E& value) noexcept {
        const Outcome made = ensure();
        return made.status < 0 ? made : Outcome{Ops::op_pushBack(p_, &value), Ops::op_pushBack_name};
    }
    Outcome reserveStatus(size_type count) noexcept {
        const Outcome made = ensure();
        return made.status < 0 ? made : Outcome{Ops::op_reserve(p_, engineIndex(count)), Ops::op_reserve_name};
    }
    Outcome resizeStatus(size_type count) noexcept {
        if (p_ == nullptr && count == 0) {
            return {0, nullptr};
        }
        const Outcome made = ensure();
        return made.status < 0 ? made : Outcome{Ops::op_resize(p_, engineIndex(count)), Ops::op_resize_name};
    }
    Outcome setStatus(size_type i, const E& value) noexcept {
        E* e = nullptr;
        const Outcome found = elementStatus(i, &e);
        return found.status < 0 ? found : Outcome{ElementOf<E>::assign(e, &value), ElementOf<E>::kAssignName};
    }
    size_type sizeIn(std::error_code* ec) const {
        const Range<const E*> range = rangeIn<const E*>(ec);
        return static_cast<size_type>(range.last - range.first);
    }
    size_type capacityIn(std::error_code* ec) const {
        intptr_t n = 0;
        if (!report(Outcome{p_ != nullptr ? Ops::op_getCapacity(p_, &n) : 0, Ops::op_getCapacity_name}, ec)) n = 0;
        return static_cast<size_type>(n);
    }
};

}  // namespace detail

/// A plain typed vector of E (`cstd_vector_<T>`) as a container.
template <class E>
class Vector : public detail::BasicVector<E, detail::VectorFlavour::PLAIN> {
    using Base = detail::BasicVector<E, detail::VectorFlavour::PLAIN>;
    using Ops = typename Base::Family;
    using Outcome = detail::Outcome;

public:
    using Base::Base;
    using typename Base::const_iterator;
    using typename Base::const_reference;
    using typename Base::iterator;
    using typename Base::reference;
    using typename Base::size_type;
    Vector() noexcept = default;

    /// count empty elements (resize).
    explicit Vector(size_type count) { this->resize(count); }
    /// The same, reporting a failure through ec instead of throwing (the
    /// vector is then as resize leaves it).
    Vector(size_type count, std::error_code& ec) noexcept { this->resize(count, ec); }

    /// Inserts a copy of value before pos (insertElement); returns the
    /// copy's position. value may be an element of this vector.
    iterator insert(const_iterator pos, const E& value) { return insertIn(pos, &value, 1, true, nullptr); }
    /// The same, reporting a failure through ec instead of throwing (null).
    iterator insert(const_iterator pos, const E& value, std::error_code& ec) noexcept {
        return insertIn(pos, &value, 1, true, &ec);
    }
    /// Inserts copies of the elements [first, last) before pos (insert);
    /// returns the first copy's position.
    iterator insert(const_iterator pos, const E* first, const E* last) {
        return insertIn(pos, first, last - first, false, nullptr);
    }
    /// The same, reporting a failure through ec instead of throwing (null).
    iterator insert(const_iterator pos, const E* first, const E* last, std::error_code& ec) noexcept {
        return insertIn(pos, first, last - first, false, &ec);
    }

    /// Ends and removes the element at pos (eraseElement); returns the
    /// position after it.
    iterator erase(const_iterator pos) { return eraseIn(pos, 1, true, nullptr); }
    /// The same, reporting a failure through ec instead of throwing (null).
    iterator erase(const_iterator pos, std::error_code& ec) noexcept { return eraseIn(pos, 1, true, &ec); }
    /// Ends and removes the elements [first, last) (erase); returns the position after them.
    iterator erase(const_iterator first, const_iterator last) {
        return eraseIn(first, last - first, false, nullptr);
    }
    /// The same, reporting a failure through ec instead of throwing (null).
    iterator erase(const_iterator first, const_iterator last, std::error_code& ec) noexcept {
        return eraseIn(first, last - first, false, &ec);
    }

    /// Ends and removes the last element (popBack).
    void pop_back() { detail::report(popBackStatus(), nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    void pop_back(std::error_code& ec) noexcept { detail::report(popBackStatus(), &ec); }

    /// Ends and removes every element; the capacity stays (clear).
    void clear() { detail::report(clearStatus(), nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    void clear(std::error_code& ec) noexcept { detail::report(clearStatus(), &ec); }

    /// Appends copies of the other's elements (append).
    void append(const Vector& other) { detail::report(appendStatus(other), nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    void append(const Vector& other, std::error_code& ec) noexcept { detail::report(appendStatus(other), &ec); }

private:
    // Positions are pointers into the elements, and a vector without
    // storage has only the null position: the index of a position, and the
    // position of an index once the storage may have moved, from the range.
    iterator insertIn(const_iterator pos, const E* first, std::ptrdiff_t count, bool one, std::error_code* ec) {
        const E* begin = this->template rangeIn<const E*>(ec).first;
        if (ec != nullptr && *ec) return nullptr;
        const intptr_t index = pos - begin;
        if (!detail::report(insertStatus(index, first, count, one), ec)) return nullptr;
        return positionAt(index, ec);
    }
    iterator eraseIn(const_iterator pos, std::ptrdiff_t count, bool one, std::error_code* ec) {
        const E* begin = this->template rangeIn<const E*>(ec).first;
        if (ec != nullptr && *ec) return nullptr;
        const intptr_t index = pos - begin;
        if (!detail::report(eraseStatus(index, count, one), ec)) return nullptr;
        return positionAt(index, ec);
    }
    iterator positionAt(intptr_t index, std::error_code* ec) {
        const iterator first = this->template rangeIn<iterator>(ec).first;
        return first == nullptr ? first : first + index;
    }
    Outcome insertStatus(intptr_t index, const E* first, std::ptrdiff_t count, bool one) noexcept {
        const Outcome made = this->ensure();
        if (made.status < 0) {
            return made;
        }
        return one ? Outcome{Ops::op_insertElement(this->p_, index, first), Ops::op_insertElement_name}
                   : Outcome{Ops::op_insert(this->p_, index, first, count), Ops::op_insert_name};
    }
    // A vector without storage erases nothing: an empty range is no change,
    // any other position the engine's out of range (the layer's own check).
    Outcome eraseStatus(intptr_t index, std::ptrdiff_t count, bool one) noexcept {
        if (this->p_ == nullptr) {
            return {count == 0 && !one ? 0 : CSYS_STATUS_OUT_OF_RANGE, "ti::Vector::erase"};
        }
        return one ? Outcome{Ops::op_eraseElement(this->p_, index), Ops::op_eraseElement_name}
                   : Outcome{Ops::op_erase(this->p_, index, count), Ops::op_erase_name};
    }
    Outcome popBackStatus() noexcept {
        return this->p_ != nullptr ? Outcome{Ops::op_popBack(this->p_), Ops::op_popBack_name}
                                   : Outcome{CSYS_STATUS_OUT_OF_RANGE, "ti::Vector::pop_back"};
    }
    Outcome clearStatus() noexcept {
        return {this->p_ != nullptr ? Ops::op_clear(this->p_) : 0, Ops::op_clear_name};
    }
    Outcome appendStatus(const Vector& other) noexcept {
        if (other.p_ == nullptr) {
            return {0, nullptr};
        }
        const Outcome made = this->ensure();
        return made.status < 0 ? made : Outcome{Ops::op_append(this->p_, other.p_), Ops::op_append_name};
    }
};

/// A shareable typed vector of E (`cstd_vector_<T>Shareable`) as a
/// container. Its family has no getElement, insert, erase or popBack:
/// elements are reached through its range, and a change in the middle goes
/// through a plain vector (assign from one).
template <class E>
class ShareableVector : public detail::BasicVector<E, detail::VectorFlavour::SHAREABLE> {
    using Base = detail::BasicVector<E, detail::VectorFlavour::SHAREABLE>;
    using Ops = typename Base::Family;
    using Outcome = detail::Outcome;

public:
    using Base::assign;
    using Base::Base;
    using typename Base::const_iterator;
    using typename Base::const_reference;
    using typename Base::iterator;
    using typename Base::reference;
    using typename Base::size_type;
    ShareableVector() noexcept = default;

    /// A shareable vector with copies of a plain vector's elements
    /// (assignVector).
    explicit ShareableVector(const Vector<E>& plain) { assign(plain); }
    /// The same, reporting a failure through ec instead of throwing.
    ShareableVector(const Vector<E>& plain, std::error_code& ec) noexcept { assign(plain, ec); }

    /// Replaces the elements with copies of a plain vector's (assignVector).
    void assign(const Vector<E>& plain) { detail::report(assignVectorStatus(plain), nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    void assign(const Vector<E>& plain, std::error_code& ec) noexcept {
        detail::report(assignVectorStatus(plain), &ec);
    }

    /// Ends every element and releases the element storage (reset: unlike a
    /// plain vector's clear, the capacity goes too).
    void clear() { detail::report(clearStatus(), nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    void clear(std::error_code& ec) noexcept { detail::report(clearStatus(), &ec); }

    /// The type's name, its identity for queryInterfaceByTypename
    /// (getTypename of its interface table: the same constant for every
    /// vector of the type).
    static const cstd_utf16* typeName() noexcept {
        const cstd_utf16* name = nullptr;
        (void)Ops::entry_getTypename(nullptr, &name);  // stores the name and returns 0, object or not
        return name;
    }

    /// Whether the vector answers to the type name name
    /// (queryInterfaceByTypename: the name of its own type and the engine's
    /// interface names do); makes the vector if this one holds none yet.
    bool queryInterface(const cstd_utf16* name) {
        void* found = nullptr;
        detail::check(Ops::op_queryInterfaceByTypename(this->c(), name, &found),
                      Ops::op_queryInterfaceByTypename_name);
        return found == static_cast<void*>(this->p_);
    }

private:
    Outcome assignVectorStatus(const Vector<E>& plain) noexcept {
        if (plain.c() == nullptr) {  // as assignVector of an empty vector
            return {this->p_ != nullptr ? Ops::op_assignElements(this->p_, nullptr, 0) : 0,
                    Ops::op_assignElements_name};
        }
        const Outcome made = this->ensure();
        return made.status < 0 ? made
                               : Outcome{Ops::op_assignVector(this->p_, plain.c()), Ops::op_assignVector_name};
    }
    Outcome clearStatus() noexcept {
        return {this->p_ != nullptr ? Ops::op_reset(this->p_) : 0, Ops::op_reset_name};
    }
};

}  // namespace ti

#endif
