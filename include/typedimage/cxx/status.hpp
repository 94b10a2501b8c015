/**
 * @file
 * @brief typedimage from C++: the error category of the module's and its
 * siblings' statuses, ti::Error, and the two ways every fallible operation of
 * the C++ layer reports a failure (an exception, or a std::error_code).
 *
 * The contract, as std::filesystem has it: every fallible operation has a
 * throwing form and a form with a trailing std::error_code& that is
 * noexcept, clears the code on success and returns what the throwing form
 * returns (the empty value after a failure). Statuses pass through
 * unchanged; what() names the exported C call that failed, or the layer's
 * function where the layer's own check refused.
 */
#ifndef TYPEDIMAGE_CXX_STATUS_HPP
#define TYPEDIMAGE_CXX_STATUS_HPP

#include <cstdint>
#include <string>
#include <system_error>

#include "typedimage/status.h"

namespace ti {

namespace detail {

/// The category behind ti::category(): names from ti_statusName()'s
/// library, messages from ti_statusText().
class StatusCategory final : public std::error_category {
public:
    constexpr StatusCategory() noexcept = default;
    const char* name() const noexcept override { return "typedimage"; }
    std::string message(int status) const override { return ti_statusText(status); }
};

/// The one instance, constant-initialised: no guard, nothing written on a
/// call path.
inline const StatusCategory statusCategory{};

}  // namespace detail

/// The error category of every status a call of the module can return: the
/// module's STATUS_ codes and the CSYS_, CSTD_, CMATH_ and CIMG_ codes of the
/// siblings, passed on unchanged. name() is "typedimage"; message() is
/// ti_statusText() of the value.
inline const std::error_category& category() noexcept { return detail::statusCategory; }

/// A status as a std::error_code of ti::category(); 0 and positive statuses
/// (success) give a code that tests false.
[[nodiscard]] inline std::error_code make_error_code(int32_t status) noexcept {
    return std::error_code(status >= 0 ? 0 : status, category());
}

/// The exception of the throwing forms: a std::system_error whose code() is
/// make_error_code(status) and whose what() starts with the name of what
/// failed: the exported C call (`cimg_image8_window`, `csImageCreate`), or,
/// where the layer's own check refused the arguments before any call, the
/// layer's function (`ti::Image::create`).
class Error : public std::system_error {
public:
    /// The failure status of the call named by what.
    explicit Error(int32_t status, const char* what = "") : std::system_error(make_error_code(status), what) {}
    /// The same with a name built at the throw.
    Error(int32_t status, const std::string& what) : std::system_error(make_error_code(status), what) {}
    /// The failing status as the C call returned it (or as the layer's
    /// check chose it, from the module's table).
    [[nodiscard]] int32_t status() const noexcept { return code().value(); }
};

namespace detail {

/// The throwing form: throws ti::Error(status, what) when status is
/// negative, else returns status unchanged.
inline int32_t check(int32_t status, const char* what) {
    if (status < 0) {
        throw Error(status, what);
    }
    return status;
}

/// The std::error_code form: sets ec to the failure (clears it on success)
/// and returns whether the call succeeded.
inline bool check(int32_t status, std::error_code& ec) noexcept {
    if (status < 0) {
        ec = make_error_code(status);
        return false;
    }
    ec.clear();
    return true;
}

/// Both forms in one body: the throwing form (ec null) throws
/// ti::Error(status, what) on a failure; the std::error_code form sets *ec
/// (clears it on success) and throws nothing. Returns whether the status is
/// a success.
inline bool report(int32_t status, std::error_code* ec, const char* what) {
    if (ec != nullptr) {
        return check(status, *ec);
    }
    (void)check(status, what);
    return true;
}

/// A type that is never true, for a static_assert that fires only when a
/// refused overload is chosen.
template <class...>
inline constexpr bool kRefused = false;

}  // namespace detail

}  // namespace ti

#endif
