// Typed vectors against std::vector of the same records: pushBack of 10^6
// window records and of 10^4 views into an empty vector, getElement over
// every element, the bulk read through getBeginSizeConst, and the copy of
// the whole vector. The std::vector of views holds each view through the
// image core's own copy and destruction, as the typed vector does.
#include <cstring>
#include <stdexcept>
#include <vector>

#include "registry.hpp"
#include "typedimage/tables.hpp"
#include "typedimage/typedimage.h"

namespace bench {
namespace {

// A bound 8-bit view over a fresh small root block, ended with the object.
class SourceView {
public:
    // The view is built as a cimg_image and its bytes then become view_, which takes over
    // ownership: the local record is not destructed, as that would end the same view twice. A
    // throw here leaves nothing for the destructor, which does not run for an object whose
    // constructor failed.
    SourceView() {
        cimg_image view{};
        if (cimg_image_constructAlloc(&view, 4, 3, 4, 1) < 0) {
            throw std::runtime_error("cimg_image_constructAlloc failed");
        }
        std::memcpy(&view_, &view, sizeof view_);
    }
    // Ends the view through a bytewise cimg_imageConst alias, so this relies on both record types
    // having the same layout.
    ~SourceView() {
        cimg_imageConst view;
        std::memcpy(&view, &view_, sizeof view);
        cimg_imageConst_destruct(&view);
    }
    SourceView(const SourceView&) = delete;
    SourceView& operator=(const SourceView&) = delete;

    const cimg_image8& get() const { return view_; }

    // The view's window as a window record.
    cimg_window8 window() const {
        // This alias borrows view_ without taking a share of its own, so it must not be destructed
        // here; the destructor of SourceView does that once.
        cimg_imageConst view;
        std::memcpy(&view, &view_, sizeof view);
        cimg_windowConst record{};
        if (cimg_windowConst_init(&record, &view) < 0) {
            throw std::runtime_error("cimg_windowConst_init failed");
        }
        cimg_window8 typed;
        std::memcpy(&typed, &record, sizeof typed);
        return typed;
    }

private:
    cimg_image8 view_{};
};

// A view element of a std::vector: copied and ended by the image core,
// moved by its bytes.
class HeldView {
public:
    explicit HeldView(const cimg_image8& source) {
        if (cimg_image8_constructCopy(&view_, &source) < 0) {
            throw std::runtime_error("cimg_image8_constructCopy failed");
        }
    }
    // Copying delegates to the constructor above, so every copied element costs one
    // cimg_image8_constructCopy and later one destruct.
    HeldView(const HeldView& other) : HeldView(other.view_) {}
    // Moving takes the bytes and clears the source's owned_, so one of the two objects destructs
    // the view. noexcept matters: std::vector moves elements on reallocation only if the move
    // cannot throw, and would otherwise copy and end every view each time it grows.
    HeldView(HeldView&& other) noexcept : view_(other.view_), owned_(other.owned_) { other.owned_ = false; }
    HeldView& operator=(const HeldView&) = delete;
    HeldView& operator=(HeldView&&) = delete;
    ~HeldView() {
        if (owned_) {
            cimg_image8_destruct(&view_);
        }
    }

    int32_t width() const { return view_.width; }

private:
    // Left uninitialised until a constructor fills it. If constructCopy fails, the throw keeps the
    // destructor from seeing it, although owned_ is already true.
    cimg_image8 view_;
    bool owned_ = true;
};

// The typed vector operations and the std::vector element of one record
// type, and how an element is made from the source view.
template <class E>
struct VectorOf;

// The plain vector operations of element type E the cases call.
template <class E>
struct PlainOpsOf {
    using Ops = ti::tables::VectorOps<E, ti::tables::VectorFlavour::PLAIN>;
    using Vector = typename Ops::Record;
    // These are compile-time constants, so a call through Ops needs no table lookup at run time.
    // Callers treat a negative result as failure.
    static constexpr auto constructEmpty = Ops::op_constructEmpty;
    static constexpr auto constructCopy = Ops::op_constructCopy;
    static constexpr auto destruct = Ops::op_destruct;
    static constexpr auto pushBack = Ops::op_pushBack;
    static constexpr auto getElement = Ops::op_getElement;
    static constexpr auto getBeginSizeConst = Ops::op_getBeginSizeConst;
};

// The element count of a vector case (its one size in the table).
#define TI_BENCH_COUNT_(count) count

// Window records are held by std::vector as they are, so its copies are plain record copies with
// no call into the image core.
template <>
struct VectorOf<cimg_window8> : PlainOpsOf<cimg_window8> {
    using StdElement = cimg_window8;
    static constexpr Case kPushBack = Case::vector_window_pushBack;
    static constexpr Case kGetElement = Case::vector_window_getElement;
    static constexpr Case kGetBeginSize = Case::vector_window_getBeginSize;
    static constexpr Case kCopy = Case::vector_window_copy;
    // TI_BENCH_COUNT_ expands to its argument, so the table's list must hold exactly one count to
    // leave a valid initialiser.
    static constexpr int kCount = TI_BENCH_WINDOW_RECORDS(TI_BENCH_COUNT_);
    static cimg_window8 element(const SourceView& source) { return source.window(); }
    static StdElement stdElement(const cimg_window8& e, const SourceView&) { return e; }
    static int32_t width(const StdElement& e) { return e.width; }
};

template <>
struct VectorOf<cimg_image8> : PlainOpsOf<cimg_image8> {
    using StdElement = HeldView;
    static constexpr Case kPushBack = Case::vector_view_pushBack;
    static constexpr Case kGetElement = Case::vector_view_getElement;
    static constexpr Case kGetBeginSize = Case::vector_view_getBeginSize;
    static constexpr Case kCopy = Case::vector_view_copy;
    static constexpr int kCount = TI_BENCH_VIEWS(TI_BENCH_COUNT_);
    // Returns the record by value without constructCopy, so the result holds no share: it must not
    // be destructed, and the source has to outlive its use.
    static cimg_image8 element(const SourceView& source) { return source.get(); }
    // Builds from the source and ignores the element, because a HeldView needs a share of its own.
    static StdElement stdElement(const cimg_image8&, const SourceView& source) { return HeldView(source.get()); }
    static int32_t width(const StdElement& e) { return e.width(); }
};
#undef TI_BENCH_COUNT_

// A typed vector holding `count` copies of one element, ended with the
// object.
template <class E>
class FilledVector {
public:
    using Ops = VectorOf<E>;
    FilledVector(const E& element, int count) {
        if (Ops::constructEmpty(&vector_) < 0) {
            throw std::runtime_error("constructEmpty failed");
        }
        for (int i = 0; i < count; ++i) {
            if (Ops::pushBack(&vector_, &element) < 0) {
                // The destructor does not run when the constructor throws, so the elements pushed
                // so far are ended here.
                Ops::destruct(&vector_);
                throw std::runtime_error("pushBack failed");
            }
        }
    }
    ~FilledVector() { Ops::destruct(&vector_); }
    FilledVector(const FilledVector&) = delete;
    FilledVector& operator=(const FilledVector&) = delete;

    typename Ops::Vector* get() { return &vector_; }

private:
    typename Ops::Vector vector_;
};

// Registers eight benchmarks, ours and std_vector for each of four cases. The lambdas capture
// nothing: n and Ops are known at compile time. What they build before the measured loop stays out
// of the timing.
template <class E>
void registerVector() {
    using Ops = VectorOf<E>;
    using Std = std::vector<typename Ops::StdElement>;
    constexpr int n = Ops::kCount;
    constexpr Case pushBack = Ops::kPushBack;
    constexpr Case getElement = Ops::kGetElement;
    constexpr Case iterate = Ops::kGetBeginSize;
    constexpr Case copy = Ops::kCopy;

    add(pushBack, kOurs, n, [](benchmark::State& state) {
        const SourceView source;
        const E element = Ops::element(source);
        // Uninitialised on purpose of the loop: each iteration constructs it empty, grows it to n
        // elements and destructs it, so all three steps are timed.
        typename Ops::Vector v;
        for (auto _ : measured(state)) {
            if (Ops::constructEmpty(&v) < 0) {
                state.SkipWithError("constructEmpty failed");
                break;
            }
            bool failed = false;
            for (int i = 0; i < n; ++i) {
                // Failures are collected rather than acted on at once, so that destruct runs even
                // after a failed pushBack.
                failed |= Ops::pushBack(&v, &element) < 0;
            }
            failed |= Ops::destruct(&v) < 0;
            if (failed) {
                state.SkipWithError("pushBack or destruct failed");
                // SkipWithError does not leave the loop by itself, so the break is needed; the
                // MeasuredLoop's destructor then stops the collection.
                break;
            }
        }
        countItems(state, n);
    });
    add(pushBack, "std_vector", n, [](benchmark::State& state) {
        const SourceView source;
        const typename Ops::StdElement element = Ops::stdElement(Ops::element(source), source);
        for (auto _ : measured(state)) {
            // Declared inside the loop so that its growth from empty and its destruction are
            // timed, as they are for the typed vector.
            Std v;
            for (int i = 0; i < n; ++i) {
                v.push_back(element);
            }
            benchmark::DoNotOptimize(v.data());
        }
        countItems(state, n);
    });

    add(getElement, kOurs, n, [](benchmark::State& state) {
        const SourceView source;
        FilledVector<E> v(Ops::element(source), n);
        // All elements are copies of one, so the sum is known beforehand. With 10000 elements of
        // width 4 it is 40000; a getElement failing at index 10 ends the inner loop at 40, and the
        // comparison after it reports the failure.
        const int64_t expected = int64_t{n} * Ops::element(source).width;
        for (auto _ : measured(state)) {
            int64_t sum = 0;
            for (int i = 0; i < n; ++i) {
                E* e = nullptr;
                if (Ops::getElement(v.get(), i, &e) < 0) {
                    break;
                }
                sum += e->width;
            }
            if (sum != expected) {
                state.SkipWithError("getElement failed");
                break;
            }
            benchmark::DoNotOptimize(sum);
        }
        countItems(state, n);
    });
    add(getElement, "std_vector", n, [](benchmark::State& state) {
        const SourceView source;
        // Each element is copied from a temporary that ends with this statement, so for views the
        // vector holds n shares of its own.
        const Std v(n, Ops::stdElement(Ops::element(source), source));
        for (auto _ : measured(state)) {
            int64_t sum = 0;
            for (int i = 0; i < n; ++i) {
                sum += Ops::width(v[static_cast<size_t>(i)]);
            }
            benchmark::DoNotOptimize(sum);
        }
        countItems(state, n);
    });

    add(iterate, kOurs, n, [](benchmark::State& state) {
        const SourceView source;
        FilledVector<E> v(Ops::element(source), n);
        for (auto _ : measured(state)) {
            const E* first = nullptr;
            int32_t size = 0;
            // One call yields the address and the size, and the elements are then read through the
            // plain pointer, so the call's cost is spread over all n items. A size of 0 would skip
            // the loop.
            if (Ops::getBeginSizeConst(v.get(), &first, &size) < 0) {
                state.SkipWithError("getBeginSizeConst failed");
                break;
            }
            int64_t sum = 0;
            for (int32_t i = 0; i < size; ++i) {
                sum += first[i].width;
            }
            benchmark::DoNotOptimize(sum);
        }
        countItems(state, n);
    });
    add(iterate, "std_vector", n, [](benchmark::State& state) {
        const SourceView source;
        const Std v(n, Ops::stdElement(Ops::element(source), source));
        for (auto _ : measured(state)) {
            int64_t sum = 0;
            for (const auto& e : v) {
                sum += Ops::width(e);
            }
            benchmark::DoNotOptimize(sum);
        }
        countItems(state, n);
    });

    add(copy, kOurs, n, [](benchmark::State& state) {
        const SourceView source;
        FilledVector<E> v(Ops::element(source), n);
        // Holds a live vector only between constructCopy and destruct within one iteration, so
        // nothing is left to end after the loop or after a failed constructCopy.
        typename Ops::Vector target;
        for (auto _ : measured(state)) {
            if (Ops::constructCopy(&target, v.get()) < 0) {
                state.SkipWithError("constructCopy failed");
                break;
            }
            if (Ops::destruct(&target) < 0) {
                state.SkipWithError("destruct failed");
                break;
            }
        }
        countItems(state, n);
    });
    add(copy, "std_vector", n, [](benchmark::State& state) {
        const SourceView source;
        const Std v(n, Ops::stdElement(Ops::element(source), source));
        for (auto _ : measured(state)) {
            // The copy ends with the loop body, so its destruction is timed too, matching the
            // explicit destruct above. For views both go through the image core once per element.
            Std target(v);
            benchmark::DoNotOptimize(target.data());
        }
        countItems(state, n);
    });
}

}  // namespace

// Another element type needs its own VectorOf specialisation first, since the primary template is
// only declared.
void registerVectors() {
    registerVector<cimg_window8>();
    registerVector<cimg_image8>();
}

}  // namespace bench
