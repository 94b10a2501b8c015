/**
 * @file
 * @brief typedimage from C++: ti::span, the contiguous range that row access
 * returns: std::span where the standard library has it (C++20), a small
 * span of the same shape before that.
 */
#ifndef TYPEDIMAGE_CXX_SPAN_HPP
#define TYPEDIMAGE_CXX_SPAN_HPP

#include <cstddef>

#if __cplusplus >= 202002L && __has_include(<span>)
#include <span>
#define TYPEDIMAGE_CXX_STD_SPAN 1
#endif

namespace ti {

#if defined(TYPEDIMAGE_CXX_STD_SPAN)
/// A row of pixels: std::span (C++20).
template <class T>
using span = std::span<T>;
#else
/// A row of pixels before C++20: a pointer and a count, with the members of
/// std::span that row access needs.
template <class T>
class span {
public:
    using element_type = T;
    using size_type = std::size_t;
    using iterator = T*;

    constexpr span() noexcept = default;
    constexpr span(T* data, size_type size) noexcept : data_(data), size_(size) {}

    constexpr T* data() const noexcept { return data_; }
    constexpr size_type size() const noexcept { return size_; }
    constexpr bool empty() const noexcept { return size_ == 0; }
    constexpr T& operator[](size_type i) const noexcept { return data_[i]; }
    constexpr T* begin() const noexcept { return data_; }
    constexpr T* end() const noexcept { return data_ + size_; }

private:
    T* data_ = nullptr;
    size_type size_ = 0;
};
#endif

}  // namespace ti

#endif
