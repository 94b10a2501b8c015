/**
 * @file
 * @brief typedimage from C++: typed image views that own their view record
 * (ti::View, ti::ConstView), window records as values (ti::Window,
 * ti::ConstWindow), the linear transform value ti::Linear and the shared
 * transform handle ti::Xform.
 *
 * The pixel type P is one of uint8_t, uint16_t, int16_t, uint32_t, int32_t
 * and double (the families 8, 16, 16s, 32, 32s and D), or void for the
 * untyped records. Every operation calls the exported C operation of its
 * family and record, but pixel access, which computes addresses from the
 * record's fields; the throwing form reports a failure as ti::Error, the
 * form with a trailing std::error_code& sets the code and throws nothing.
 */
#ifndef TYPEDIMAGE_CXX_VIEWS_HPP
#define TYPEDIMAGE_CXX_VIEWS_HPP

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <system_error>
#include <type_traits>
#include <utility>

#include "typedimage/cxx/span.hpp"
#include "typedimage/cxx/status.hpp"
#include "typedimage/tables.hpp"
#include "typedimage/views.h"

namespace ti {

/// A rectangle {x, y, width, height} in image coordinates.
using Rect = cstd_rect32;

/// The legacy region of a rectangle: {x0, y0, width, height} := {x, y,
/// width, height}, field by field (no test of the sizes).
constexpr csIRegion toRegion(const Rect& rect) noexcept {
    return csIRegion{rect.x, rect.y, rect.width, rect.height};
}
/// The rectangle of a legacy region: {x, y, width, height} := {x0, y0,
/// width, height}, field by field (no test of the sizes).
constexpr Rect toRect(const csIRegion& region) noexcept {
    return Rect{region.x0, region.y0, region.width, region.height};
}

template <class P, bool Writable>
class BasicView;
template <class P, bool Writable>
class BasicWindow;

namespace detail {

// The records and exported operations of one pixel type P (void: the
// untyped records), from the family table: Family<P>::window(rec, ...) is
// cimg_image<T>_window or cimg_image<T>Const_window by the record passed,
// and so on for every view and window-record operation.
template <class P>
using Family = tables::Family<P>;

/// Bytes per pixel of P; 1 for the untyped records.
template <class P>
inline constexpr int32_t kPixelSize = static_cast<int32_t>(sizeof(P));
template <>
inline constexpr int32_t kPixelSize<void> = 1;

/// Whether a view of P may be seen as one of Q: pixels of one size, or
/// either untyped (an untyped view's size is held at run time).
template <class P, class Q>
inline constexpr bool kReinterpretable = std::is_void_v<P> || std::is_void_v<Q> || kPixelSize<P> == kPixelSize<Q>;

/// Whether V (as deduced from a forwarding reference) is a temporary view
/// of pixel type P, of either flavour.
template <class V, class P>
inline constexpr bool kTemporaryView =
    !std::is_lvalue_reference_v<V> &&
    (std::is_same_v<std::remove_cv_t<std::remove_reference_t<V>>, BasicView<P, true>> ||
     std::is_same_v<std::remove_cv_t<std::remove_reference_t<V>>, BasicView<P, false>>);

/// Every view type has one layout and every window-record type another, and
/// the image core declares them all may_alias: the layer hands a record to
/// the image core's untyped operations through these two conversions.
template <class Record>
inline cimg_imageConst* untypedView(Record* record) noexcept {
    return reinterpret_cast<cimg_imageConst*>(record);
}
template <class Record>
inline const cimg_imageConst* untypedView(const Record* record) noexcept {
    return reinterpret_cast<const cimg_imageConst*>(record);
}

/// Pixel (x, y) of a window whose first pixel is at first and whose rows
/// start pitch pixels apart: the address rule of the window record
/// (firstPixel + (y * pitchPixels + x) * pixelSize bytes), counted in
/// pixels of T, whose size is the record's pixelSize, in 64 bits.
template <class T>
constexpr T* pixelAt(T* first, std::ptrdiff_t pitch, int32_t x, int32_t y) noexcept {
    return first + static_cast<std::ptrdiff_t>(y) * pitch + x;
}

/// The check of at(): STATUS_UNBOUND without pixels, STATUS_BAD_ARGUMENT
/// for (x, y) outside a window of width x height pixels, else 0.
constexpr ti_status windowCoordinates(bool bound, int32_t width, int32_t height, int32_t x, int32_t y) noexcept {
    if (!bound) return STATUS_UNBOUND;
    return x < 0 || y < 0 || x >= width || y >= height ? STATUS_BAD_ARGUMENT : 0;
}

/// Where a view's root pixel block keeps its pixels: the address of root
/// pixel (0, 0) and the pitch in pixels. A block never moves its pixels, so
/// a view reads this once, when it gets its block, and copies it along with
/// the block; its window fields then give every address without a call.
template <bool Writable>
struct RootPixels {
    std::conditional_t<Writable, void*, const void*> origin = nullptr;
    std::ptrdiff_t pitch = 0;
};

}  // namespace detail


/// The common rectangle of two windows (gcr) and whether it is empty.
struct Overlap {
    /// The common rectangle in image coordinates.
    Rect common;
    /// Whether the common rectangle is empty.
    bool isNull;
};

/// A linear transform as a value: six doubles, the translation first, then
/// the matrix, so that (x, y) maps to (d[2] x + d[3] y + d[0], d[4] x + d[5] y
/// + d[1]).
class Linear {
public:
    /// The identity {0, 0, 1, 0, 0, 1}.
    constexpr Linear() noexcept : value_{{0, 0, 1, 0, 0, 1}} {}
    /// The value of a C linear transform.
    constexpr Linear(const cmath_xformLinear& value) noexcept : value_(value) {}  // NOLINT: implicit on purpose
    /// Element i of the six.
    constexpr double operator[](std::size_t i) const noexcept { return value_.d[i]; }
    /// The C value, for calls the layer does not cover.
    constexpr const cmath_xformLinear& c() const noexcept { return value_; }
    /// The C object, writable.
    cmath_xformLinear& c() noexcept { return value_; }
    /// The inverse (cmath_xformLinear_getInverse); CMATH_STATUS_SINGULAR when
    /// there is none.
    [[nodiscard]] Linear inverse() const { return inverse(nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    [[nodiscard]] Linear inverse(std::error_code& ec) const noexcept { return inverse(&ec); }

private:
    Linear inverse(std::error_code* ec) const {
        Linear out;
        detail::report(cmath_xformLinear_getInverse(&value_, &out.value_), ec, "cmath_xformLinear_getInverse");
        return out;
    }

    cmath_xformLinear value_;
};

/// An owning handle of a shared, immutable transform: a copy shares the
/// transform (the system library's shared handle), the destructor releases
/// this handle's share. A default handle holds the identity, as C's
/// cmath_xformPtrhConst_construct gives it.
class Xform {
public:
    /// The identity (cmath_xformPtrhConst_construct).
    Xform() { construct(nullptr); }
    /// The same, reporting a failure through ec instead of throwing (the
    /// handle is then empty).
    explicit Xform(std::error_code& ec) noexcept { construct(&ec); }
    /// A new transform of the linear value.
    explicit Xform(const Linear& linear) { constructLinear(linear, nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    Xform(const Linear& linear, std::error_code& ec) noexcept { constructLinear(linear, &ec); }
    /// Another share of other's transform (cstd_ptrhConst_constructCopy).
    Xform(const Xform& other) { copyFrom(other, nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    Xform(const Xform& other, std::error_code& ec) noexcept { copyFrom(other, &ec); }
    /// Takes other's share; other is given a new identity, as a default
    /// handle (left empty, as after a failed construction, when memory for it
    /// cannot be had).
    Xform(Xform&& other) noexcept : handle_(other.handle_) {
        other.handle_ = cmath_xformPtrhConst{};
        (void)cmath_xformPtrhConst_construct(&other.handle_);
    }
    /// This handle then shares other's transform (cstd_ptrhConst_assign).
    Xform& operator=(const Xform& other) {
        assign(other, nullptr);
        return *this;
    }
    /// The same, reporting a failure through ec instead of throwing.
    void assign(const Xform& other, std::error_code& ec) noexcept { assign(other, &ec); }
    /// Exchanges the two shares: other holds this handle's transform.
    Xform& operator=(Xform&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    /// Releases this handle's share; a status of the release is not reported.
    ~Xform() { cmath_xformPtrhConst_destruct(&handle_); }

    /// Whether the transform is linear (cmath_xformPtrhConst_getIsLinear).
    [[nodiscard]] bool isLinear() const { return isLinear(nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    [[nodiscard]] bool isLinear(std::error_code& ec) const noexcept { return isLinear(&ec); }
    /// The linear form (cmath_xformPtrhConst_getLinear); CMATH_STATUS_NOT_LINEAR for a
    /// transform without one.
    [[nodiscard]] Linear linear() const { return linear(nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    [[nodiscard]] Linear linear(std::error_code& ec) const noexcept { return linear(&ec); }

    /// A new projective transform of the row-major 3x3 matrix m
    /// (cmath_xformPtrhConst_constructPerspective).
    static Xform perspective(const double (&m)[9]) {
        Xform out;
        cmath_xformPtrhConst_destruct(&out.handle_);
        out.handle_ = cmath_xformPtrhConst{};
        detail::check(cmath_xformPtrhConst_constructPerspective(&out.handle_, m),
                      "cmath_xformPtrhConst_constructPerspective");
        return out;
    }
    /// A handle to a new transform, the inverse (cmath_xformPtrhConst_getInverseConst);
    /// CMATH_STATUS_SINGULAR when there is none.
    Xform inverse() const {
        Xform out;
        detail::check(cmath_xformPtrhConst_getInverseConst(&handle_, &out.handle_),
                      "cmath_xformPtrhConst_getInverseConst");
        return out;
    }
    /// A point of the plane.
    struct Point {
        /// The x coordinate.
        double x;
        /// The y coordinate.
        double y;
    };
    /// The point p mapped through the transform (cmath_xformPtrhConst_map);
    /// CMATH_STATUS_SINGULAR for a point a perspective sends to infinity,
    /// CMATH_STATUS_BAD_ARGUMENT for an empty handle.
    Point map(Point p) const {
        Point out{0, 0};
        detail::check(cmath_xformPtrhConst_map(&handle_, p.x, p.y, &out.x, &out.y), "cmath_xformPtrhConst_map");
        return out;
    }
    /// count points mapped from in to out, each as (x, y) pairs of doubles
    /// (in and out may be the same array). The first point that fails
    /// throws as map (Point) does; the points before it are written.
    void map(const double* in, double* out, std::size_t count) const {
        for (std::size_t i = 0; i < count; ++i) {
            const Point p = map(Point{in[2 * i], in[2 * i + 1]});
            out[2 * i] = p.x;
            out[2 * i + 1] = p.y;
        }
    }
    /// Whether this handle and other share one transform object
    /// (cstd_ptrhConst_getWholeShared), not merely equal values; empty
    /// handles share none.
    bool shares(const Xform& other) const {
        const void* mine = nullptr;
        const void* theirs = nullptr;
        detail::check(cstd_ptrhConst_getWholeShared(&handle_.handle, &mine), "cstd_ptrhConst_getWholeShared");
        detail::check(cstd_ptrhConst_getWholeShared(&other.handle_.handle, &theirs),
                      "cstd_ptrhConst_getWholeShared");
        return mine != nullptr && mine == theirs;
    }

    /// The C handle, for calls the layer does not cover.
    const cmath_xformPtrhConst* c() const noexcept { return &handle_; }
    /// The C object, writable: a live handle (a C constructor needs it
    /// destructed first).
    cmath_xformPtrhConst* c() noexcept { return &handle_; }

private:
    template <class, bool>
    friend class BasicView;
    struct Empty {};
    // An empty handle (cstd_ptrhConst_constructEmpty) for a C call to fill:
    // the transform getters assign into a live handle.
    Xform(Empty, std::error_code* ec) {
        detail::report(cstd_ptrhConst_constructEmpty(&handle_.handle), ec, "cstd_ptrhConst_constructEmpty");
    }

    void construct(std::error_code* ec) {
        detail::report(cmath_xformPtrhConst_construct(&handle_), ec, "cmath_xformPtrhConst_construct");
    }
    void constructLinear(const Linear& linear, std::error_code* ec) {
        detail::report(cmath_xformPtrhConst_constructLinear(&handle_, &linear.c()), ec,
                       "cmath_xformPtrhConst_constructLinear");
    }
    void copyFrom(const Xform& other, std::error_code* ec) {
        if (!detail::report(cstd_ptrhConst_constructCopy(&handle_.handle, &other.handle_.handle), ec,
                            "cstd_ptrhConst_constructCopy")) {
            handle_ = cmath_xformPtrhConst{};
        }
    }
    void assign(const Xform& other, std::error_code* ec) {
        detail::report(cstd_ptrhConst_assign(&handle_.handle, &other.handle_.handle), ec, "cstd_ptrhConst_assign");
    }
    bool isLinear(std::error_code* ec) const {
        int32_t answer = 0;
        return detail::report(cmath_xformPtrhConst_getIsLinear(&handle_, &answer), ec,
                              "cmath_xformPtrhConst_getIsLinear") &&
               answer != 0;
    }
    Linear linear(std::error_code* ec) const {
        Linear out;
        detail::report(cmath_xformPtrhConst_getLinear(&handle_, nullptr, &out.c()), ec,
                       "cmath_xformPtrhConst_getLinear");
        return out;
    }

    cmath_xformPtrhConst handle_{};
};

/// The rows of a window, top to bottom, each the span of its pixels: what
/// rows() of a view or a window record gives, for range-for and the
/// algorithms. It holds the window's first pixel, pitch and size, not the
/// pixels: it is valid while their owner lives and the window stays where it
/// was. T is the pixel type, const for read-only pixels.
template <class T>
class Rows {
public:
    /// An iterator over the rows; dereferenced, the span of a row.
    class iterator {
    public:
        /// A row: the span of its pixels.
        using value_type = span<T>;
        /// A row is handed out by value.
        using reference = span<T>;
        /// No pointer to a row.
        using pointer = void;
        /// The distance between two rows' indices.
        using difference_type = std::ptrdiff_t;
        /// An input iterator to the standard library before C++20 (a row is
        /// a value, not a reference).
        using iterator_category = std::input_iterator_tag;
        /// A forward iterator to C++20's ranges.
        using iterator_concept = std::forward_iterator_tag;

        /// An iterator of no window.
        constexpr iterator() noexcept = default;
        /// The row it is at.
        constexpr span<T> operator*() const noexcept {
            return span<T>(detail::pixelAt(first_, pitch_, 0, y_), static_cast<std::size_t>(width_));
        }
        /// The next row.
        constexpr iterator& operator++() noexcept {
            ++y_;
            return *this;
        }
        /// The next row; returns the iterator as it was.
        constexpr iterator operator++(int) noexcept {
            iterator old = *this;
            ++y_;
            return old;
        }
        /// Whether two iterators of one window are at the same row.
        friend constexpr bool operator==(const iterator& a, const iterator& b) noexcept { return a.y_ == b.y_; }
        /// Whether two iterators of one window are at different rows.
        friend constexpr bool operator!=(const iterator& a, const iterator& b) noexcept { return a.y_ != b.y_; }

    private:
        friend class Rows;
        constexpr iterator(T* first, std::ptrdiff_t pitch, int32_t width, int32_t y) noexcept
            : first_(first), pitch_(pitch), width_(width), y_(y) {}
        T* first_ = nullptr;
        std::ptrdiff_t pitch_ = 0;
        int32_t width_ = 0;
        int32_t y_ = 0;
    };

    /// The rows of a window of width x height pixels whose first pixel is at
    /// first and whose rows start pitch pixels apart.
    constexpr Rows(T* first, std::ptrdiff_t pitch, int32_t width, int32_t height) noexcept
        : first_(first), pitch_(pitch), width_(width), height_(height) {}
    /// The first row.
    constexpr iterator begin() const noexcept { return iterator(first_, pitch_, width_, 0); }
    /// Past the last row.
    constexpr iterator end() const noexcept { return iterator(first_, pitch_, width_, height_); }
    /// The number of rows (the window's height).
    constexpr std::size_t size() const noexcept { return static_cast<std::size_t>(height_); }
    /// Whether there is no row.
    constexpr bool empty() const noexcept { return height_ <= 0; }
    /// Row y (0 <= y < size()). Unchecked.
    constexpr span<T> operator[](int32_t y) const noexcept {
        return span<T>(detail::pixelAt(first_, pitch_, 0, y), static_cast<std::size_t>(width_));
    }

private:
    T* first_;
    std::ptrdiff_t pitch_;
    int32_t width_;
    int32_t height_;
};

namespace detail {

/// The window operations a view and a window record share, over
/// Derived::c(): one body each, for both records of pixel type P.
template <class Derived, class P>
class WindowOps {
    using Ops = Family<P>;

public:
    /// Moves the window to {x, y, width, height} in image coordinates
    /// clipped to the root pixel block; returns whether it was clipped
    /// (window).
    [[nodiscard]] bool window(int32_t x, int32_t y, int32_t width, int32_t height) {
        return windowIn(x, y, width, height, nullptr);
    }
    /// The same, reporting a failure through ec instead of throwing.
    [[nodiscard]] bool window(int32_t x, int32_t y, int32_t width, int32_t height, std::error_code& ec) noexcept {
        return windowIn(x, y, width, height, &ec);
    }
    /// The window {x0, y0, width, height} (getWindow).
    [[nodiscard]] Rect getWindow() const { return getWindowIn(nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    [[nodiscard]] Rect getWindow(std::error_code& ec) const noexcept { return getWindowIn(&ec); }
    /// The width in pixels.
    constexpr int32_t width() const noexcept { return self().c()->width; }
    /// The height in pixels.
    constexpr int32_t height() const noexcept { return self().c()->height; }

protected:
    /// \privatesection
    constexpr const Derived& self() const noexcept { return static_cast<const Derived&>(*this); }
    constexpr Derived& self() noexcept { return static_cast<Derived&>(*this); }

    /// A call that reports a status and a clipped flag.
    template <class Call>
    bool clippedBy(Call call, const char* name, std::error_code* ec) {
        int32_t clipped = 0;
        return report(call(&clipped), ec, name) && clipped != 0;
    }

private:
    bool windowIn(int32_t x, int32_t y, int32_t width, int32_t height, std::error_code* ec) {
        auto* record = self().c();
        return clippedBy([&](int32_t* clipped) { return Ops::window(record, x, y, width, height, clipped); },
                         Ops::window_name(record), ec);
    }
    Rect getWindowIn(std::error_code* ec) const {
        const auto* record = self().c();
        Rect rect{};
        report(Ops::getWindow(record, &rect), ec, Ops::getWindow_name(record));
        return rect;
    }
};

}  // namespace detail

/// A window record of pixel type P as a value: the flat form of a view's
/// window (geometry and the address of its first pixel). It holds no
/// reference to the pixels, so it is valid only while their owner lives; it
/// is trivially copyable and needs no destruction. Writable: pixels may be
/// written through it. Pixel access is in window coordinates: (0, 0) is the
/// window's first pixel.
template <class P, bool Writable>
class BasicWindow : public detail::WindowOps<BasicWindow<P, Writable>, P> {
    using Ops = detail::Family<P>;
    using Base = detail::WindowOps<BasicWindow<P, Writable>, P>;

public:
    /// The pixel type, const for the read-only flavour.
    using pixel_type = std::conditional_t<Writable, P, const P>;
    /// The C record type.
    using record_type = std::conditional_t<Writable, typename Ops::Window, typename Ops::ConstWindow>;
    /// The C record type of the read-only flavour (the same layout).
    using const_record_type = typename Ops::ConstWindow;
    /// The view type of the same pixel type and flavour.
    using view_type = BasicView<P, Writable>;

    /// A record without pixels (every field 0).
    constexpr BasicWindow() noexcept {}
    /// The window of a C record.
    constexpr explicit BasicWindow(const record_type& record) noexcept : record_(record) {}
    /// A read-only window record from a writable one.
    template <bool W = Writable, class = std::enable_if_t<!W>>
    constexpr BasicWindow(const BasicWindow<P, true>& other) noexcept  // NOLINT: implicit on purpose
    {
        const auto& from = *other.c();
        record_ = record_type{from.width,       from.height,     from.x0,        from.y0,
                              from.rootX,       from.rootY,      from.rootWidth, from.rootHeight,
                              from.pitchPixels, from.firstPixel, from.pixelSize};
    }

    /// The window record of rect of a view, clipped to its root pixel block
    /// (initWindow); clipped, when given, receives whether it was clipped.
    /// The view must outlive the record: a temporary view is refused.
    static BasicWindow of(const view_type& view, const Rect& rect, bool* clipped = nullptr) {
        return ofIn(view, rect, clipped, nullptr);
    }
    /// The same, reporting a failure through ec instead of throwing.
    static BasicWindow of(const view_type& view, const Rect& rect, bool* clipped, std::error_code& ec) noexcept {
        return ofIn(view, rect, clipped, &ec);
    }
    /// The whole window of a view.
    static BasicWindow of(const view_type& view) { return of(view, view.getWindow()); }
    /// The same, reporting a failure through ec instead of throwing.
    static BasicWindow of(const view_type& view, std::error_code& ec) noexcept {
        const Rect rect = view.getWindow(ec);
        return ec ? BasicWindow() : of(view, rect, nullptr, ec);
    }
    /// Refused: the record would point into a temporary view's pixels.
    template <class V, class... Rest, class = std::enable_if_t<detail::kTemporaryView<V, P>>>
    static BasicWindow of(V&&, Rest&&...) {
        static_assert(detail::kRefused<V, Rest...>,
                      "ti::Window::of: a window record of a temporary view would outlive its pixels; "
                      "name the view");
        return BasicWindow();
    }

    /// The same with a rectangle (windowRect).
    [[nodiscard]] bool windowRect(const Rect& rect) { return windowRectIn(rect, nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    [[nodiscard]] bool windowRect(const Rect& rect, std::error_code& ec) noexcept {
        return windowRectIn(rect, &ec);
    }

    /// Whether the record has pixels (firstPixel not null).
    constexpr bool bound() const noexcept { return record_.firstPixel != nullptr; }
    /// The image x of the window's first pixel: the window's origin is
    /// (x0(), y0()) in image coordinates.
    constexpr int32_t x0() const noexcept { return record_.x0; }
    /// The image y of the window's first pixel.
    constexpr int32_t y0() const noexcept { return record_.y0; }
    /// The column of the window's first pixel in the root pixel block: its
    /// origin in root pixel coordinates is (rootX(), rootY()).
    constexpr int32_t rootX() const noexcept { return record_.rootX; }
    /// The row of the window's first pixel in the root pixel block.
    constexpr int32_t rootY() const noexcept { return record_.rootY; }
    /// The width of the root pixel block in pixels.
    constexpr int32_t rootWidth() const noexcept { return record_.rootWidth; }
    /// The height of the root pixel block in pixels.
    constexpr int32_t rootHeight() const noexcept { return record_.rootHeight; }
    /// The distance between the starts of two rows, in pixels.
    constexpr int32_t pitchPixels() const noexcept { return record_.pitchPixels; }
    /// Bytes per pixel.
    constexpr int32_t pixelSize() const noexcept { return record_.pixelSize; }
    /// The address of the window's first pixel, image (x0(), y0()); null for
    /// a record without pixels.
    pixel_type* data() const noexcept { return static_cast<pixel_type*>(record_.firstPixel); }

    /// Row y of the window (0 <= y < height()): its width() pixels. Unchecked.
    template <class Q = P, class = std::enable_if_t<!std::is_void_v<Q>>>
    span<std::conditional_t<Writable, Q, const Q>> row(int32_t y) const noexcept {
        return rows()[y];
    }
    /// The window's rows, top to bottom, each the span of its width() pixels.
    template <class Q = P, class = std::enable_if_t<!std::is_void_v<Q>>>
    Rows<std::conditional_t<Writable, Q, const Q>> rows() const noexcept {
        return Rows<pixel_type>(data(), record_.pitchPixels, record_.width, record_.height);
    }
    /// Pixel (x, y) of the window (0 <= x < width(), 0 <= y < height()),
    /// (0, 0) its first pixel: its address from the record's fields, without
    /// a call. Unchecked.
    template <class Q = P, class = std::enable_if_t<!std::is_void_v<Q>>>
    std::conditional_t<Writable, Q, const Q>& operator()(int32_t x, int32_t y) const noexcept {
        return *detail::pixelAt(data(), record_.pitchPixels, x, y);
    }
    /// Pixel (x, y) of the window, checked: throws ti::Error with
    /// STATUS_BAD_ARGUMENT when (x, y) lies outside the window, with
    /// STATUS_UNBOUND for a record without pixels.
    template <class Q = P, class = std::enable_if_t<!std::is_void_v<Q>>>
    std::conditional_t<Writable, Q, const Q>& at(int32_t x, int32_t y) const {
        detail::check(detail::windowCoordinates(bound(), record_.width, record_.height, x, y), kAt);
        return (*this)(x, y);
    }
    /// The same as a pointer, null (ec set) when (x, y) lies outside the
    /// window or the record has no pixels.
    template <class Q = P, class = std::enable_if_t<!std::is_void_v<Q>>>
    std::conditional_t<Writable, Q, const Q>* at(int32_t x, int32_t y, std::error_code& ec) const noexcept {
        return detail::check(detail::windowCoordinates(bound(), record_.width, record_.height, x, y), ec)
                   ? &(*this)(x, y)
                   : nullptr;
    }

    /// The C record, for calls the layer does not cover.
    constexpr const record_type* c() const noexcept { return &record_; }
    /// The C object, writable.
    constexpr record_type* c() noexcept { return &record_; }

private:
    static BasicWindow ofIn(const view_type& view, const Rect& rect, bool* clipped, std::error_code* ec) {
        BasicWindow out;
        int32_t flag = 0;
        if (detail::report(Ops::initWindow(&out.record_, view.c(), &rect, &flag), ec,
                           Ops::initWindow_name(&out.record_)) &&
            clipped != nullptr) {
            *clipped = flag != 0;
        }
        return out;
    }
    bool windowRectIn(const Rect& rect, std::error_code* ec) {
        return this->clippedBy([&](int32_t* clipped) { return Ops::windowRect(&record_, &rect, clipped); },
                               Ops::windowRect_name(&record_), ec);
    }

    static constexpr const char* kAt = Writable ? "ti::Window::at" : "ti::ConstWindow::at";

    record_type record_{};
};

/// A view of pixel type P that owns its view record: the default is an
/// unbound view, a copy shares the pixels and the transform (the image core's
/// copy), assignment is the image core's assign, a move construction hands
/// the record on and leaves the source unbound with the identity transform,
/// as a default view, a move assignment exchanges the two records, and the
/// destructor destroys the record (the pixels live on while another view
/// shares them). Writable: pixels may be written through it. Pixel access
/// (operator(), row(), rows()) makes no call: the view reads where its root
/// pixel block keeps its pixels once, when it gets the block, and takes
/// every address from that and its window fields. A block changed under the
/// view through c() or untyped() (the image core's assign, destruct) is not
/// seen by it: change views with the layer's operations.
template <class P, bool Writable>
class BasicView : public detail::WindowOps<BasicView<P, Writable>, P> {
    using Ops = detail::Family<P>;

public:
    /// The pixel type, const for the read-only flavour.
    using pixel_type = std::conditional_t<Writable, P, const P>;
    /// The C record type.
    using record_type = std::conditional_t<Writable, typename Ops::View, typename Ops::ConstView>;
    /// The C record type of the read-only flavour (the same layout).
    using const_record_type = typename Ops::ConstView;
    /// The window-record type of the same pixel type and flavour.
    using window_type = BasicWindow<P, Writable>;

    /// An unbound view (cimg_imageConst_constructUnbound).
    BasicView() { constructUnbound(nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    explicit BasicView(std::error_code& ec) noexcept { constructUnbound(&ec); }
    /// A view over a new zero-filled block of width x height pixels, rows
    /// pitchPixels apart (a negative pitchPixels: width) (cimg_image_constructAlloc).
    static BasicView alloc(int32_t width, int32_t height, int32_t pitchPixels = -1,
                           int32_t pixelSize = detail::kPixelSize<P>) {
        return allocIn(width, height, pitchPixels, pixelSize, nullptr);
    }
    /// The same, reporting a failure through ec instead of throwing.
    static BasicView alloc(int32_t width, int32_t height, int32_t pitchPixels, int32_t pixelSize,
                           std::error_code& ec) noexcept {
        return allocIn(width, height, pitchPixels, pixelSize, &ec);
    }
    /// The same, reporting a failure through ec instead of throwing.
    static BasicView alloc(int32_t width, int32_t height, std::error_code& ec) noexcept {
        return allocIn(width, height, -1, detail::kPixelSize<P>, &ec);
    }
    /// A view over the caller's pixels, which stay the caller's and must
    /// outlive the view and everything made from it (cimg_image_constructWrap).
    static BasicView wrap(pixel_type* pixels, int32_t width, int32_t height, int32_t pitchPixels,
                          int32_t pixelSize = detail::kPixelSize<P>) {
        return wrapIn(pixels, width, height, pitchPixels, pixelSize, nullptr);
    }
    /// The same, reporting a failure through ec instead of throwing.
    static BasicView wrap(pixel_type* pixels, int32_t width, int32_t height, int32_t pitchPixels,
                          int32_t pixelSize, std::error_code& ec) noexcept {
        return wrapIn(pixels, width, height, pitchPixels, pixelSize, &ec);
    }
    /// The same with the pixel size of P, reporting a failure through ec.
    static BasicView wrap(pixel_type* pixels, int32_t width, int32_t height, int32_t pitchPixels,
                          std::error_code& ec) noexcept {
        return wrapIn(pixels, width, height, pitchPixels, detail::kPixelSize<P>, &ec);
    }

    /// A view of the same pixels, window and transform as a C record the
    /// layer does not hold (an element of a typed vector, a caller's record):
    /// cimg_imageConst_constructCopy, then where the record's root pixel
    /// block keeps its pixels; an unbound record gives an unbound view.
    [[nodiscard]] static BasicView copyOf(const record_type& record) { return copyOfIn(record, nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    [[nodiscard]] static BasicView copyOf(const record_type& record, std::error_code& ec) noexcept {
        return copyOfIn(record, &ec);
    }

    /// A second view of the same pixels and transform (cimg_imageConst_constructCopy).
    BasicView(const BasicView& other) { copyFrom(other.untyped(), other.pixels_, nullptr); }
    /// The same, reporting a failure through ec instead of throwing (an
    /// unbound view without a transform after a failure).
    BasicView(const BasicView& other, std::error_code& ec) noexcept {
        copyFrom(other.untyped(), other.pixels_, &ec);
    }
    /// A read-only view from a writable one; never the reverse.
    template <bool W = Writable, class = std::enable_if_t<!W>>
    BasicView(const BasicView<P, true>& other) {  // NOLINT: implicit on purpose
        copyFrom(other.untyped(), readOnly(other.pixels_), nullptr);
    }
    /// The same, reporting a failure through ec instead of throwing.
    template <bool W = Writable, class = std::enable_if_t<!W>>
    BasicView(const BasicView<P, true>& other, std::error_code& ec) noexcept {
        copyFrom(other.untyped(), readOnly(other.pixels_), &ec);
    }
    /// Takes other's record; other is left as a default view.
    template <bool W = Writable, class = std::enable_if_t<!W>>
    BasicView(BasicView<P, true>&& other) noexcept  // NOLINT: implicit on purpose
    {
        take(other);
    }
    /// Takes other's record; other is left as a default view.
    BasicView(BasicView&& other) noexcept { take(other); }
    /// The image core's assign: this view then shares other's pixels,
    /// window and transform.
    BasicView& operator=(const BasicView& other) {
        assignIn(other, nullptr);
        return *this;
    }
    /// The same, reporting a failure through ec instead of throwing.
    void assign(const BasicView& other, std::error_code& ec) noexcept { assignIn(other, &ec); }
    /// Exchanges the two records: other holds this view's old one.
    BasicView& operator=(BasicView&& other) noexcept {
        std::swap(record_, other.record_);
        std::swap(pixels_, other.pixels_);
        return *this;
    }
    /// Destroys the record (cimg_imageConst_destruct); a status of the
    /// destruction is not reported.
    ~BasicView() { cimg_imageConst_destruct(untyped()); }

    /// The view of the same record as another pixel type of the same size
    /// (or untyped): a named, explicit reinterpretation (a copy sharing the
    /// pixels). From an untyped view to a typed one the view must be bound
    /// and its block's pixel size sizeof(Q): STATUS_BAD_ARGUMENT otherwise.
    template <class Q>
    BasicView<Q, Writable> reinterpretAs() const {
        static_assert(detail::kReinterpretable<P, Q>, "ti::View::reinterpretAs: the pixel types differ in size");
        return reinterpretIn<Q>(nullptr);
    }
    /// The same, reporting a failure through ec instead of throwing.
    template <class Q>
    BasicView<Q, Writable> reinterpretAs(std::error_code& ec) const noexcept {
        static_assert(detail::kReinterpretable<P, Q>, "ti::View::reinterpretAs: the pixel types differ in size");
        return reinterpretIn<Q>(&ec);
    }

    // ---- windows ----
    /// The same as window() with x, y in root pixel coordinates (windowRootPixels).
    [[nodiscard]] bool windowRootPixels(int32_t x, int32_t y, int32_t width, int32_t height) {
        return windowRootPixelsIn(x, y, width, height, nullptr);
    }
    /// The same, reporting a failure through ec instead of throwing.
    [[nodiscard]] bool windowRootPixels(int32_t x, int32_t y, int32_t width, int32_t height,
                                        std::error_code& ec) noexcept {
        return windowRootPixelsIn(x, y, width, height, &ec);
    }
    /// The same as window() with a rectangle in image coordinates (setWindowRect).
    [[nodiscard]] bool setWindowRect(const Rect& rect) { return setWindowRectIn(rect, nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    [[nodiscard]] bool setWindowRect(const Rect& rect, std::error_code& ec) noexcept {
        return setWindowRectIn(rect, &ec);
    }
    /// Narrows the window without clipping (subWindow).
    void subWindow(int32_t dx, int32_t dy, int32_t width, int32_t height) {
        subWindowIn(dx, dy, width, height, nullptr);
    }
    /// The same, reporting a failure through ec instead of throwing.
    void subWindow(int32_t dx, int32_t dy, int32_t width, int32_t height, std::error_code& ec) noexcept {
        subWindowIn(dx, dy, width, height, &ec);
    }
    /// The window of the whole root pixel block in the view's image
    /// coordinates (getWindowEntire).
    [[nodiscard]] Rect getWindowEntire() const { return getWindowEntireIn(nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    [[nodiscard]] Rect getWindowEntire(std::error_code& ec) const noexcept { return getWindowEntireIn(&ec); }

    // ---- transforms ----
    /// Whether the image-from-client transform is linear (getIsLinearXform).
    [[nodiscard]] bool getIsLinearXform() const { return getIsLinearXformIn(nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    [[nodiscard]] bool getIsLinearXform(std::error_code& ec) const noexcept { return getIsLinearXformIn(&ec); }
    /// The image-from-client transform as a value (getLinearImageFromClientXform).
    [[nodiscard]] Linear getLinearImageFromClientXform() const {
        return linearIn([](auto* r, auto* o) { return Ops::getLinearImageFromClientXform(r, o); },
                        Ops::getLinearImageFromClientXform_name(&record_), nullptr);
    }
    /// The same, reporting a failure through ec instead of throwing.
    [[nodiscard]] Linear getLinearImageFromClientXform(std::error_code& ec) const noexcept {
        return linearIn([](auto* r, auto* o) { return Ops::getLinearImageFromClientXform(r, o); },
                        Ops::getLinearImageFromClientXform_name(&record_), &ec);
    }
    /// Its inverse as a value (getLinearClientFromImageXform).
    [[nodiscard]] Linear getLinearClientFromImageXform() const {
        return linearIn([](auto* r, auto* o) { return Ops::getLinearClientFromImageXform(r, o); },
                        Ops::getLinearClientFromImageXform_name(&record_), nullptr);
    }
    /// The same, reporting a failure through ec instead of throwing.
    [[nodiscard]] Linear getLinearClientFromImageXform(std::error_code& ec) const noexcept {
        return linearIn([](auto* r, auto* o) { return Ops::getLinearClientFromImageXform(r, o); },
                        Ops::getLinearClientFromImageXform_name(&record_), &ec);
    }
    /// Sets the image-from-client transform to the linear value (setLinearImageFromClientXform).
    void setLinearImageFromClientXform(const Linear& linear) {
        detail::report(Ops::setLinearImageFromClientXform(&record_, &linear.c()), nullptr,
                       Ops::setLinearImageFromClientXform_name(&record_));
    }
    /// The same, reporting a failure through ec instead of throwing.
    void setLinearImageFromClientXform(const Linear& linear, std::error_code& ec) noexcept {
        detail::check(Ops::setLinearImageFromClientXform(&record_, &linear.c()), ec);
    }
    /// Sets the client-from-image transform to the linear value (setLinearClientFromImageXform).
    void setLinearClientFromImageXform(const Linear& linear) {
        detail::report(Ops::setLinearClientFromImageXform(&record_, &linear.c()), nullptr,
                       Ops::setLinearClientFromImageXform_name(&record_));
    }
    /// The same, reporting a failure through ec instead of throwing.
    void setLinearClientFromImageXform(const Linear& linear, std::error_code& ec) noexcept {
        detail::check(Ops::setLinearClientFromImageXform(&record_, &linear.c()), ec);
    }
    /// Resets the transform to the identity (setImageFromClientXformIdentity).
    void setImageFromClientXformIdentity() {
        detail::report(Ops::setImageFromClientXformIdentity(&record_), nullptr,
                       Ops::setImageFromClientXformIdentity_name(&record_));
    }
    /// The same, reporting a failure through ec instead of throwing.
    void setImageFromClientXformIdentity(std::error_code& ec) noexcept {
        detail::check(Ops::setImageFromClientXformIdentity(&record_), ec);
    }
    /// Resets the transform to the identity (setClientFromImageXformIdentity).
    void setClientFromImageXformIdentity() {
        detail::report(Ops::setClientFromImageXformIdentity(&record_), nullptr,
                       Ops::setClientFromImageXformIdentity_name(&record_));
    }
    /// The same, reporting a failure through ec instead of throwing.
    void setClientFromImageXformIdentity(std::error_code& ec) noexcept {
        detail::check(Ops::setClientFromImageXformIdentity(&record_), ec);
    }
    /// The view's transform, shared (getImageFromClientXform).
    [[nodiscard]] Xform getImageFromClientXform() const {
        return xformIn([](auto* r, auto* o) { return Ops::getImageFromClientXform(r, o); },
                       Ops::getImageFromClientXform_name(&record_), nullptr);
    }
    /// The same, reporting a failure through ec instead of throwing.
    [[nodiscard]] Xform getImageFromClientXform(std::error_code& ec) const noexcept {
        return xformIn([](auto* r, auto* o) { return Ops::getImageFromClientXform(r, o); },
                       Ops::getImageFromClientXform_name(&record_), &ec);
    }
    /// A new transform, the inverse of the view's (getClientFromImageXform).
    [[nodiscard]] Xform getClientFromImageXform() const {
        return xformIn([](auto* r, auto* o) { return Ops::getClientFromImageXform(r, o); },
                       Ops::getClientFromImageXform_name(&record_), nullptr);
    }
    /// The same, reporting a failure through ec instead of throwing.
    [[nodiscard]] Xform getClientFromImageXform(std::error_code& ec) const noexcept {
        return xformIn([](auto* r, auto* o) { return Ops::getClientFromImageXform(r, o); },
                       Ops::getClientFromImageXform_name(&record_), &ec);
    }
    /// Shares xform as the image-from-client transform (setImageFromClientXform).
    void setImageFromClientXform(const Xform& xform) {
        detail::report(Ops::setImageFromClientXform(&record_, xform.c()), nullptr,
                       Ops::setImageFromClientXform_name(&record_));
    }
    /// The same, reporting a failure through ec instead of throwing.
    void setImageFromClientXform(const Xform& xform, std::error_code& ec) noexcept {
        detail::check(Ops::setImageFromClientXform(&record_, xform.c()), ec);
    }
    /// Stores the inverse of xform (setClientFromImageXform).
    void setClientFromImageXform(const Xform& xform) {
        detail::report(Ops::setClientFromImageXform(&record_, xform.c()), nullptr,
                       Ops::setClientFromImageXform_name(&record_));
    }
    /// The same, reporting a failure through ec instead of throwing.
    void setClientFromImageXform(const Xform& xform, std::error_code& ec) noexcept {
        detail::check(Ops::setClientFromImageXform(&record_, xform.c()), ec);
    }
    /// Shares source's transform (copyXforms).
    void copyXforms(const BasicView& source) {
        detail::report(Ops::copyXforms(&record_, &source.record_), nullptr, Ops::copyXforms_name(&record_));
    }
    /// The same, reporting a failure through ec instead of throwing.
    void copyXforms(const BasicView& source, std::error_code& ec) noexcept {
        detail::check(Ops::copyXforms(&record_, &source.record_), ec);
    }

    // ---- pixels ----
    /// The window record of the view's window (cimg_windowConst_init), for
    /// the C calls and the bridges that take one. The view must outlive the
    /// record: not for a temporary view.
    window_type pixels() const& { return pixelsIn(nullptr); }
    /// The same, reporting a failure through ec instead of throwing.
    window_type pixels(std::error_code& ec) const& noexcept { return pixelsIn(&ec); }
    /// Refused: the record would point into a temporary view's pixels.
    template <class... Ec>
    window_type pixels(Ec&...) const&& {
        static_assert(detail::kRefused<Ec...>,
                      "ti::View::pixels: the window record of a temporary view would outlive its pixels; "
                      "name the view");
        return window_type();
    }
    /// Row y of the window (0 <= y < height()): its width() pixels, without
    /// a call. Unchecked.
    template <class Q = P, class = std::enable_if_t<!std::is_void_v<Q>>>
    span<std::conditional_t<Writable, Q, const Q>> row(int32_t y) const noexcept {
        return rows()[y];
    }
    /// The window's rows, top to bottom, each the span of its width()
    /// pixels, without a call; valid until the window or the view changes.
    template <class Q = P, class = std::enable_if_t<!std::is_void_v<Q>>>
    Rows<std::conditional_t<Writable, Q, const Q>> rows() const noexcept {
        return Rows<pixel_type>(first(), pixels_.pitch, record_.width, record_.height);
    }
    /// Pixel (x, y) of the window (0 <= x < width(), 0 <= y < height()),
    /// (0, 0) its first pixel, without a call. Unchecked.
    template <class Q = P, class = std::enable_if_t<!std::is_void_v<Q>>>
    std::conditional_t<Writable, Q, const Q>& operator()(int32_t x, int32_t y) const noexcept {
        return *detail::pixelAt(first(), pixels_.pitch, x, y);
    }
    /// Pixel (x, y) of the window, checked: throws ti::Error with
    /// STATUS_BAD_ARGUMENT when (x, y) lies outside the window, with
    /// STATUS_UNBOUND for a view without pixels.
    template <class Q = P, class = std::enable_if_t<!std::is_void_v<Q>>>
    std::conditional_t<Writable, Q, const Q>& at(int32_t x, int32_t y) const {
        detail::check(detail::windowCoordinates(holdsPixels(), record_.width, record_.height, x, y), kAt);
        return (*this)(x, y);
    }
    /// The same as a pointer, null (ec set) when (x, y) lies outside the
    /// window or the view has no pixels.
    template <class Q = P, class = std::enable_if_t<!std::is_void_v<Q>>>
    std::conditional_t<Writable, Q, const Q>* at(int32_t x, int32_t y, std::error_code& ec) const noexcept {
        return detail::check(detail::windowCoordinates(holdsPixels(), record_.width, record_.height, x, y), ec)
                   ? &(*this)(x, y)
                   : nullptr;
    }

    /// The C record, for calls the layer does not cover; the view still owns it.
    constexpr const record_type* c() const noexcept { return &record_; }
    /// The C object, writable.
    constexpr record_type* c() noexcept { return &record_; }
    /// The record as the untyped read-only view of the image core's calls.
    const cimg_imageConst* untyped() const noexcept { return detail::untypedView(&record_); }
    /// The record as the untyped view, writable.
    cimg_imageConst* untyped() noexcept { return detail::untypedView(&record_); }

private:
    template <class, bool>
    friend class BasicView;
    struct Empty {};
    explicit BasicView(Empty) noexcept {}

    void constructUnbound(std::error_code* ec) {
        if (!detail::report(cimg_imageConst_constructUnbound(untyped()), ec, "cimg_imageConst_constructUnbound")) {
            record_ = record_type{};
        }
    }
    static BasicView allocIn(int32_t width, int32_t height, int32_t pitchPixels, int32_t pixelSize,
                             std::error_code* ec) {
        BasicView view{Empty{}};
        if (detail::report(cimg_image_constructAlloc(view.writableUntyped(), width, height,
                                                     pitchPixels < 0 ? width : pitchPixels, pixelSize),
                           ec, "cimg_image_constructAlloc") &&
            !detail::report(view.readPixels(), ec, "cimg_windowConst_init")) {
            view.unbind();
        }
        return view;
    }
    static BasicView wrapIn(pixel_type* pixels, int32_t width, int32_t height, int32_t pitchPixels,
                            int32_t pixelSize, std::error_code* ec) {
        BasicView view{Empty{}};
        if (detail::report(cimg_image_constructWrap(view.writableUntyped(), pixelsOf(pixels), width, height,
                                                    pitchPixels, pixelSize),
                           ec, "cimg_image_constructWrap")) {
            view.pixels_ = {pixelsOf(pixels), pitchPixels};
        }
        return view;
    }
    static BasicView copyOfIn(const record_type& record, std::error_code* ec) {
        BasicView view{Empty{}};
        if (!detail::report(cimg_imageConst_constructCopy(view.untyped(), detail::untypedView(&record)), ec,
                            "cimg_imageConst_constructCopy")) {
            view.record_ = record_type{};
            return view;
        }
        const ti_status status = view.readPixels();
        if (status != CIMG_STATUS_UNBOUND && !detail::report(status, ec, "cimg_windowConst_init")) view.unbind();
        return view;
    }
    // A copy of source's record, whose root pixel block keeps its pixels
    // where pixels says; after a failure the view holds no record.
    void copyFrom(const cimg_imageConst* source, const detail::RootPixels<Writable>& pixels, std::error_code* ec) {
        if (detail::report(cimg_imageConst_constructCopy(untyped(), source), ec,
                           "cimg_imageConst_constructCopy")) {
            pixels_ = pixels;
        } else {
            record_ = record_type{};
        }
    }
    static detail::RootPixels<false> readOnly(const detail::RootPixels<true>& pixels) noexcept {
        return {pixels.origin, pixels.pitch};
    }
    void assignIn(const BasicView& other, std::error_code* ec) {
        if (detail::report(this == &other ? 0 : cimg_imageConst_assign(untyped(), other.untyped()), ec,
                           "cimg_imageConst_assign")) {
            pixels_ = other.pixels_;
        }
    }
    // Takes the source's record and gives the source a new unbound one; when
    // that cannot be had, the source holds nothing (as destruct leaves a
    // record), which the destructor and assignment still accept.
    template <bool W>
    void take(BasicView<P, W>& source) noexcept {
        *untyped() = *source.untyped();
        pixels_ = {source.pixels_.origin, source.pixels_.pitch};
        *source.untyped() = cimg_imageConst{};
        source.pixels_ = {};
        if (cimg_imageConst_constructUnbound(source.untyped()) < 0) *source.untyped() = cimg_imageConst{};
    }
    template <class Q>
    BasicView<Q, Writable> reinterpretIn(std::error_code* ec) const {
        using Out = BasicView<Q, Writable>;
        Out out{typename Out::Empty{}};
        if constexpr (std::is_void_v<P> && !std::is_void_v<Q>) {
            // An untyped view's pixel size is its block's: held against Q's.
            cimg_windowConst window{};
            if (!detail::report(cimg_windowConst_init(&window, untyped()), ec, "cimg_windowConst_init")) {
                return out;
            }
            if (window.pixelSize != detail::kPixelSize<Q>) {
                detail::report(STATUS_BAD_ARGUMENT, ec, "ti::View::reinterpretAs");
                return out;
            }
        }
        out.copyFrom(untyped(), pixels_, ec);
        return out;
    }
    bool windowRootPixelsIn(int32_t x, int32_t y, int32_t width, int32_t height, std::error_code* ec) {
        return this->clippedBy(
            [&](int32_t* clipped) { return Ops::windowRootPixels(&record_, x, y, width, height, clipped); },
            Ops::windowRootPixels_name(&record_), ec);
    }
    bool setWindowRectIn(const Rect& rect, std::error_code* ec) {
        return this->clippedBy([&](int32_t* clipped) { return Ops::setWindowRect(&record_, &rect, clipped); },
                               Ops::setWindowRect_name(&record_), ec);
    }
    void subWindowIn(int32_t dx, int32_t dy, int32_t width, int32_t height, std::error_code* ec) {
        detail::report(Ops::subWindow(&record_, dx, dy, width, height), ec, Ops::subWindow_name(&record_));
    }
    Rect getWindowEntireIn(std::error_code* ec) const {
        Rect rect{};
        detail::report(Ops::getWindowEntire(&record_, &rect), ec, Ops::getWindowEntire_name(&record_));
        return rect;
    }
    bool getIsLinearXformIn(std::error_code* ec) const {
        int32_t answer = 0;
        return detail::report(Ops::getIsLinearXform(&record_, &answer), ec,
                              Ops::getIsLinearXform_name(&record_)) &&
               answer != 0;
    }
    template <class Get>
    Linear linearIn(Get get, const char* name, std::error_code* ec) const {
        Linear out;
        detail::report(get(&record_, &out.c()), ec, name);
        return out;
    }
    template <class Get>
    Xform xformIn(Get get, const char* name, std::error_code* ec) const {
        Xform out(Xform::Empty{}, ec);
        if (ec == nullptr || !*ec) detail::report(get(&record_, out.c()), ec, name);
        return out;
    }
    window_type pixelsIn(std::error_code* ec) const {
        window_type out;
        detail::report(cimg_windowConst_init(windowRecord(out), untyped()), ec, "cimg_windowConst_init");
        return out;
    }
    static constexpr const char* kAt = Writable ? "ti::View::at" : "ti::ConstView::at";

    // Where the new root pixel block keeps its pixels, from the view's window
    // record: the block starts at firstPixel - (rootY * pitchPixels + rootX) *
    // pixelSize bytes.
    ti_status readPixels() noexcept {
        cimg_windowConst window{};
        const ti_status status = cimg_windowConst_init(&window, untyped());
        if (status >= 0) {
            const std::ptrdiff_t offset =
                (static_cast<std::ptrdiff_t>(window.rootY) * window.pitchPixels + window.rootX) * window.pixelSize;
            pixels_ = {static_cast<unsigned char*>(const_cast<void*>(window.firstPixel)) - offset,
                       window.pitchPixels};
        }
        return status;
    }
    // The state a failed construction leaves: no record.
    void unbind() noexcept {
        cimg_imageConst_destruct(untyped());
        record_ = record_type{};
        pixels_ = {};
    }
    bool holdsPixels() const noexcept { return pixels_.origin != nullptr; }
    pixel_type* first() const noexcept {
        return detail::pixelAt(static_cast<pixel_type*>(pixels_.origin), pixels_.pitch, record_.rootX,
                               record_.rootY);
    }
    cimg_image* writableUntyped() noexcept { return reinterpret_cast<cimg_image*>(&record_); }
    static void* pixelsOf(pixel_type* pixels) noexcept {
        return const_cast<void*>(static_cast<const void*>(pixels));
    }
    static cimg_windowConst* windowRecord(window_type& window) noexcept {
        return reinterpret_cast<cimg_windowConst*>(window.c());
    }

    record_type record_{};
    detail::RootPixels<Writable> pixels_{};
};

namespace detail {
/// gcr of the read-only family C over two records of one layout (a writable
/// record is read as its read-only twin): throws when ec is null.
template <class P, class C, class A, class B>
Overlap overlap(const A* a, const B* b, std::error_code* ec) {
    Overlap out{};
    int32_t isNull = 0;
    const C* first = reinterpret_cast<const C*>(a);
    report(Family<P>::gcr(first, reinterpret_cast<const C*>(b), &out.common, &isNull), ec,
           Family<P>::gcr_name(first));
    out.isNull = isNull != 0;
    return out;
}
}  // namespace detail

/// The common rectangle of two views' windows and whether it is empty
/// (gcr of the read-only family; a writable view is read as its read-only
/// twin). Meaningful for views of one image only.
template <class P, bool A, bool B>
Overlap gcr(const BasicView<P, A>& a, const BasicView<P, B>& b) {
    return detail::overlap<P, typename detail::Family<P>::ConstView>(a.c(), b.c(), nullptr);
}
template <class P, bool A, bool B>
/// The same, reporting a failure through ec instead of throwing.
Overlap gcr(const BasicView<P, A>& a, const BasicView<P, B>& b, std::error_code& ec) noexcept {
    return detail::overlap<P, typename detail::Family<P>::ConstView>(a.c(), b.c(), &ec);
}
/// The same for two window records.
template <class P, bool A, bool B>
Overlap gcr(const BasicWindow<P, A>& a, const BasicWindow<P, B>& b) {
    return detail::overlap<P, typename detail::Family<P>::ConstWindow>(a.c(), b.c(), nullptr);
}
template <class P, bool A, bool B>
/// The same, reporting a failure through ec instead of throwing.
Overlap gcr(const BasicWindow<P, A>& a, const BasicWindow<P, B>& b, std::error_code& ec) noexcept {
    return detail::overlap<P, typename detail::Family<P>::ConstWindow>(a.c(), b.c(), &ec);
}

/// A writable view of pixel type P (void: untyped).
template <class P>
using View = BasicView<P, true>;
/// A read-only view of pixel type P (void: untyped).
template <class P>
using ConstView = BasicView<P, false>;
/// A writable window record of pixel type P.
template <class P>
using Window = BasicWindow<P, true>;
/// A read-only window record of pixel type P.
template <class P>
using ConstWindow = BasicWindow<P, false>;

}  // namespace ti

#endif
